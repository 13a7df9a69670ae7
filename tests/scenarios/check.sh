#!/usr/bin/env bash
# Runs one scenario in the headless host and compares its trace with the expected trace beside it
# (same name, .trace), or at the base path given third ("" for beside it). Every run gets a fresh
# data directory and the assets directory given fourth (the built assets); a line "# options: ..."
# in the scenario adds the host's options. In the trace and stderr the two directories are written
# @DATA@ and @ASSETS@, so that expected traces do not depend on where the tree lies. A file .exit
# holds an expected exit code other than 0, and .stderr the expected message. The theme's colours,
# read from the file given fifth ("ENTRY #RRGGBBAA" lines), are written @ENTRY@, so that expected
# traces follow the configuration record instead of holding its colours.
set -uo pipefail
binary=$1
scenario=$2
base=${3:-${scenario%.txt}}
assets=${4:-}
theme=${5:-}
data=$(mktemp -d)
actual=$(mktemp)
errors=$(mktemp)
trap 'rm -rf "$data" "$actual" "$errors"' EXIT
options=$(sed -n 's/^# options: //p' "$scenario" | head -n 1)
places=(--data-dir "$data")
[ -n "$assets" ] && places+=(--assets "$assets")
# shellcheck disable=SC2086
"$binary" --headless --scenario "$scenario" "${places[@]}" $options >"$actual" 2>"$errors"
code=$?
placeholders() {
  local file=$1
  sed -i "s#$data#@DATA@#g" "$file"
  [ -n "$assets" ] && sed -i "s#$assets#@ASSETS@#g" "$file"
  if [ -n "$theme" ]; then
    while read -r entry colour; do
      sed -i "s/$colour\b/@$entry@/g" "$file"
    done <"$theme"
  fi
  return 0
}
placeholders "$actual"
placeholders "$errors"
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
