#!/usr/bin/env bash
# Runs one scenario in the headless host and compares its trace with the expected trace beside it
# (same name, .trace), or at the base path given third. A line "# options: ..." in the scenario
# gives the host's options; a file .exit holds an expected exit code other than 0, and .stderr the
# expected message.
set -uo pipefail
binary=$1
scenario=$2
base=${3:-${scenario%.txt}}
options=$(sed -n 's/^# options: //p' "$scenario" | head -n 1)
actual=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$actual" "$errors"' EXIT
# shellcheck disable=SC2086
"$binary" --headless --scenario "$scenario" $options >"$actual" 2>"$errors"
code=$?
expected_code=0
[ -f "$base.exit" ] && expected_code=$(cat "$base.exit")
status=0
if [ "$code" != "$expected_code" ]; then
  echo "exit code $code, expected $expected_code; stderr:"; cat "$errors"; status=1
fi
if ! diff -u "$base.trace" "$actual"; then
  echo "the trace differs from $base.trace"; status=1
fi
if [ -f "$base.stderr" ] && ! diff -u "$base.stderr" "$errors"; then
  echo "stderr differs from $base.stderr"; status=1
fi
exit $status
