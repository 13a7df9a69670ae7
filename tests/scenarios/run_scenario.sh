#!/usr/bin/env bash
# Runs one scenario in the headless host as the golden-trace check does, and writes what it gave, in
# the form the expected files hold, into a folder: `trace`, `stderr` and `exit`. The check
# (check.sh) compares these with the expected files; tools/update_traces.py writes them over the
# expected files when a change is meant to change them.
# Arguments: the program, the scenario, the assets directory ("" for the program's own), the theme's
# colours ("ENTRY #RRGGBBAA" lines, "" for none), the folder to write into.
# Every run gets a fresh data directory; a line "# options: ..." in the scenario adds the host's
# options. In the trace and stderr the two directories are written @DATA@ and @ASSETS@, and each
# theme colour @ENTRY@, so that expected traces depend neither on where the tree lies nor on the
# configuration record's colours.
set -uo pipefail
binary=$1
scenario=$2
assets=${3:-}
theme=${4:-}
out=$5
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
options=$(sed -n 's/^# options: //p' "$scenario" | head -n 1)
places=(--data-dir "$data")
[ -n "$assets" ] && places+=(--assets "$assets")
# shellcheck disable=SC2086
"$binary" --headless --scenario "$scenario" "${places[@]}" $options >"$out/trace" 2>"$out/stderr"
echo $? >"$out/exit"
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
placeholders "$out/trace"
placeholders "$out/stderr"
