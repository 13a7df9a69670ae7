#!/usr/bin/env bash
# Runs one scenario in the headless host (run_scenario.sh) and compares its trace with the expected
# trace beside it (same name, .trace), or at the base path given third ("" for beside it), line for
# line. The assets directory is given fourth (the built assets, "" for the program's own) and the
# theme's colours fifth. A file .exit holds an expected exit code other than 0, and .stderr the
# expected message; without a .stderr the messages are not compared. A difference fails the check:
# when it is meant, tools/update_traces.py writes the new expected files (see README.md here).
set -uo pipefail
binary=$1
scenario=$2
base=${3:-${scenario%.txt}}
assets=${4:-}
theme=${5:-}
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
bash "$(dirname "${BASH_SOURCE[0]}")/run_scenario.sh" "$binary" "$scenario" "$assets" "$theme" "$run"
code=$(cat "$run/exit")
expected_code=0
[ -f "$base.exit" ] && expected_code=$(cat "$base.exit")
status=0
if [ "$code" != "$expected_code" ]; then
  echo "exit code $code, expected $expected_code; stderr:"; cat "$run/stderr"; status=1
fi
if ! diff -u "$base.trace" "$run/trace"; then
  echo "the trace differs from $base.trace"; status=1
fi
if [ -f "$base.stderr" ] && ! diff -u "$base.stderr" "$run/stderr"; then
  echo "stderr differs from $base.stderr"; status=1
fi
[ "$status" = 0 ] || echo "if the change is meant: tools/update_traces.py rewrites the expected files from this build"
exit $status
