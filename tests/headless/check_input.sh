#!/usr/bin/env bash
# Scenario input that cannot be read is refused with the system's reason, never run as an empty
# scenario, and input past a scenario's bounds with the bound: each case runs the headless host and
# compares its exit code, stdout and stderr.
set -uo pipefail
binary=$1
workspace=$(mktemp -d)
trap 'rm -rf "$workspace"' EXIT
mkdir "$workspace/a-directory"
printf 'dump\n' >"$workspace/dump.txt"
status=0

# expect REASON CODE TRACE MESSAGE INPUT -- COMMAND...: TRACE is an extended regex the whole stdout
# must match ('' for none), MESSAGE the whole stderr, INPUT a file for standard input or "closed".
expect() {
  local reason=$1 code=$2 trace=$3 message=$4 input=$5
  shift 6
  local out err actual
  if [ "$input" = closed ]; then
    out=$("$@" 0<&- 2>"$workspace/stderr")
  else
    out=$("$@" <"$input" 2>"$workspace/stderr")
  fi
  actual=$?
  err=$(cat "$workspace/stderr")
  if [ "$actual" != "$code" ] || ! [[ "$out" =~ ^${trace}$ ]] || [ "$err" != "$message" ]; then
    printf '%s: exit %s, expected %s\n  stdout: %s\n  stderr: %s\n  expected stderr: %s\n' \
      "$reason" "$actual" "$code" "${out:0:200}" "$err" "$message"
    status=1
  fi
}

expect "a directory is not a scenario" 2 '' \
  "modcatalog: cannot read the scenario $workspace/a-directory: Is a directory" /dev/null -- \
  "$binary" --headless --scenario "$workspace/a-directory"
expect "a closed standard input is not an empty scenario" 2 '' \
  "modcatalog: cannot read the scenario -: Bad file descriptor" closed -- \
  "$binary" --headless --scenario -
expect "a missing file says why" 2 '' \
  "modcatalog: cannot read the scenario $workspace/none.txt: No such file or directory" /dev/null -- \
  "$binary" --headless --scenario "$workspace/none.txt"
expect "standard input that can be read runs" 0 '0\.000 scene 0.*0\.000 state scene=0.*' '' "$workspace/dump.txt" -- \
  "$binary" --headless --scenario -
expect "an empty standard input is an empty scenario" 0 '0\.000 scene 0.*' '' /dev/null -- \
  "$binary" --headless --scenario -
# Input without end, or far past what a scenario holds, is refused at its bound, not read until
# memory runs out.
mkfifo "$workspace/fifo"
head -c 2000000 /dev/zero >"$workspace/large.txt"
yes frame | head -n 100001 >"$workspace/many-lines.txt"
expect "a device is not a scenario file" 2 '' \
  "modcatalog: cannot read the scenario /dev/zero: it is not a regular file" /dev/null -- \
  "$binary" --headless --scenario /dev/zero
expect "a FIFO is not waited on" 2 '' \
  "modcatalog: cannot read the scenario $workspace/fifo: it is not a regular file" /dev/null -- \
  "$binary" --headless --scenario "$workspace/fifo"
expect "a file past the bytes a scenario may have" 2 '' \
  "modcatalog: cannot read the scenario $workspace/large.txt: it has more than the 1048576 bytes a scenario may have" \
  /dev/null -- "$binary" --headless --scenario "$workspace/large.txt"
expect "a file past the lines a scenario may have" 2 '' \
  "modcatalog: cannot read the scenario $workspace/many-lines.txt: it has more than the 100000 lines a scenario may have" \
  /dev/null -- "$binary" --headless --scenario "$workspace/many-lines.txt"
expect "standard input without end" 2 '' \
  "modcatalog: cannot read the scenario -: it has more than the 1048576 bytes a scenario may have" /dev/zero -- \
  "$binary" --headless --scenario -
exit $status
