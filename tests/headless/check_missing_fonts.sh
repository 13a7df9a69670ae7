#!/usr/bin/env bash
# Without a font (a fontconfig that lists none) every label would be blank: the run says so once, as
# an error line, and a shot that would show no text fails instead of passing for a good one.
set -uo pipefail
binary=$1
assets=$2
workspace=$(mktemp -d)
trap 'rm -rf "$workspace"' EXIT
cat >"$workspace/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$workspace/cache</cachedir></fontconfig>
CONF
printf 'wait 4\nframe 3\nshot %s/shot.png\n' "$workspace" >"$workspace/shot.txt"
status=0
FONTCONFIG_FILE="$workspace/fonts.conf" "$binary" --headless --scenario "$workspace/shot.txt" --assets "$assets" \
  --data-dir "$workspace/data" >"$workspace/trace" 2>"$workspace/stderr"
code=$?
expected="scenario:3: shot $workspace/shot.png: no font was found (fontconfig lists none), so the shot would show no text"
if [ "$code" != 2 ] || [ "$(cat "$workspace/stderr")" != "$expected" ]; then
  printf 'a shot without fonts: exit %s, expected 2\n  stderr: %s\n' "$code" "$(head -c 300 "$workspace/stderr")"
  status=1
fi
[ -e "$workspace/shot.png" ] && { echo "a shot without its texts was written"; status=1; }
said=$(grep -c ' error No font was found (fontconfig lists none): the texts cannot be drawn$' "$workspace/trace")
[ "$said" = 1 ] || { echo "the missing fonts were said $said times, not once"; status=1; }
exit "$status"
