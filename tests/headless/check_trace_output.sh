#!/usr/bin/env bash
# A trace that cannot be written is never dropped in silence: standard output on a full device, closed,
# or a pipe whose reader has gone, ends the run with a message on stderr and exit 1; a run whose trace
# is written exits 0.
set -uo pipefail
binary=$1
assets=$2
workspace=$(mktemp -d)
trap 'rm -rf "$workspace"' EXIT
printf 'dump\n' >"$workspace/dump.txt"
# Enough trace to fill the output's buffer, and a pipe's at its largest (1 MiB), long before a wait
# that would run for hours of real time: a reader that has gone is then met by a write, however
# late it went.
{
  for _ in $(seq 10000); do printf 'dump\n'; done
  printf 'wait 100000000\ndump\n'
} >"$workspace/endless.txt"
status=0

# expect REASON CODE MESSAGE OUTPUT SCENARIO: OUTPUT is a file for standard output or "closed".
expect() {
  local reason=$1 code=$2 message=$3 output=$4 scenario=$5
  local command=(timeout 120 "$binary" --headless --scenario "$scenario" --assets "$assets" --data-dir "$workspace/data" --time-limit 1e9)
  local actual
  if [ "$output" = closed ]; then
    "${command[@]}" >&- 2>"$workspace/stderr"
  else
    "${command[@]}" >"$output" 2>"$workspace/stderr"
  fi
  actual=$?
  if [ "$actual" != "$code" ] || [ "$(cat "$workspace/stderr")" != "$message" ]; then
    printf '%s: exit %s, expected %s\n  stderr: %s\n  expected stderr: %s\n' \
      "$reason" "$actual" "$code" "$(head -c 300 "$workspace/stderr")" "$message"
    status=1
  fi
}

expect "a trace written whole" 0 '' "$workspace/trace" "$workspace/dump.txt"
grep -q '^0\.000 state scene=0 ' "$workspace/trace" || { echo "the written trace has no state line"; status=1; }
expect "a full device, the whole trace held back until the end" 1 \
  "modcatalog: cannot write the trace: No space left on device" /dev/full "$workspace/dump.txt"
expect "a full device ends a long run at once" 1 \
  "modcatalog: cannot write the trace: No space left on device" /dev/full "$workspace/endless.txt"
expect "a closed standard output" 1 "modcatalog: cannot write the trace: standard output is closed" closed \
  "$workspace/dump.txt"
# A reader that stops after the first line: the rest of the trace cannot be written, and the run says
# so instead of ending by the signal without a word (exit 141).
timeout 120 "$binary" --headless --scenario "$workspace/endless.txt" --assets "$assets" --data-dir "$workspace/data" \
  --time-limit 1e9 2>"$workspace/stderr" | head -1 >/dev/null
codes=("${PIPESTATUS[@]}")
if [ "${codes[0]}" != 1 ] || [ "$(cat "$workspace/stderr")" != "modcatalog: cannot write the trace: Broken pipe" ]; then
  printf 'a reader that stops early: exit %s, expected 1\n  stderr: %s\n' "${codes[0]}" "$(head -c 300 "$workspace/stderr")"
  status=1
fi
exit $status
