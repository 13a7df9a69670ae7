#!/usr/bin/env bash
# The drawing is a module the program opens at its first shot: a run without one loads none of
# SDL's libraries, a shot loads them and writes a PNG (or says why not), and a program whose module
# is missing says so at the shot and still runs scenarios that draw nothing.
set -uo pipefail
binary=$1
assets=$2
workspace=$(mktemp -d)
trap 'rm -rf "$workspace"' EXIT
printf 'frame\n' >"$workspace/frame.txt"
printf 'frame\nshot %s/home.png\n' "$workspace" >"$workspace/shot.txt"
status=0

fail() {
  printf '%s\n' "$1"
  status=1
}

# The dynamic loader lists on stderr every object it opens, and binds every symbol at once, so that
# one the module needs and the program does not export fails the run here.
run() {
  local program=$1 scenario=$2
  LD_BIND_NOW=1 LD_DEBUG=files "$program" --headless --scenario "$scenario" --assets "$assets" \
    --data-dir "$workspace/data" >"$workspace/stdout" 2>"$workspace/loaded"
}

run "$binary" "$workspace/frame.txt" || fail "a run without a shot failed: $(tail -3 "$workspace/loaded")"
if grep -q 'libSDL2\|modcatalog_drawing' "$workspace/loaded"; then
  fail "a run without a shot loaded the drawing: $(grep -o 'file=[^ ]*' "$workspace/loaded" | sort -u | tr '\n' ' ')"
fi

run "$binary" "$workspace/shot.txt" || fail "a shot failed: $(grep -v '^ *[0-9]*:' "$workspace/loaded")"
grep -q 'modcatalog_drawing.so' "$workspace/loaded" || fail "a shot did not load the drawing module"
grep -q 'libSDL2' "$workspace/loaded" || fail "a shot did not load SDL"
if [ "$(head -c 8 "$workspace/home.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
  fail "the shot wrote no PNG"
fi

# A shot that cannot be written: the renderer's reason may repeat the path, and the bytes of it
# that would act on a terminal are escaped there as in the quote before it, on one line.
printf 'frame\nshot %s/no\033[31mfolder/a\377.png\n' "$workspace" >"$workspace/unwritable.txt"
"$binary" --headless --scenario "$workspace/unwritable.txt" --assets "$assets" --data-dir "$workspace/data" \
  >/dev/null 2>"$workspace/stderr"
code=$?
[ "$code" = 2 ] || fail "a shot that cannot be written exited $code, expected 2"
[[ "$(cat "$workspace/stderr")" =~ ^scenario:2:\ shot\ .*no\\x1B\[31mfolder/a\\xFF\.png:\ .+$ ]] ||
  fail "a shot that cannot be written: $(cat -v "$workspace/stderr")"
[ "$(wc -l <"$workspace/stderr")" = 1 ] || fail "a shot that cannot be written: more than one line"
if LC_ALL=C grep -q '[^ -~]' "$workspace/stderr"; then
  fail "a shot that cannot be written: raw bytes in the message: $(cat -v "$workspace/stderr")"
fi

# One C++ runtime in the process: the program needs the shared libstdc++ that the module and SDL's
# libraries use, and carries no copy of the runtime's own code (a static copy defines these).
readelf -d "$binary" | grep -q 'NEEDED.*libstdc++' || fail "the program does not link the shared libstdc++"
runtime=$(nm --defined-only --format=just-symbols "$binary" |
  grep -xE '__cxa_throw|__cxa_begin_catch|_ZSt18uncaught_exceptionsv|_ZNSt6locale7classicEv' | head -5)
[ -z "$runtime" ] || fail "the program carries the C++ runtime's own code: $runtime"
copies=$(grep -o 'file=[^ ]*libstdc++[^ ]*' "$workspace/loaded" | sort -u | wc -l)
[ "$copies" = 1 ] || fail "a shot's process opened $copies files of libstdc++, expected 1"

# A failure thrown inside the module reaches the program as a value: with a video driver that does
# not exist, the canvas's start throws there, and the shot fails with SDL's reason, as a scenario
# error, while the run ends as any failed shot does.
SDL_VIDEODRIVER=no-such-driver "$binary" --headless --scenario "$workspace/shot.txt" --assets "$assets" \
  --data-dir "$workspace/data" >/dev/null 2>"$workspace/stderr"
code=$?
[ "$code" = 2 ] || fail "a canvas that cannot start exited $code, expected 2"
[[ "$(cat "$workspace/stderr")" == "scenario:2: shot $workspace/home.png: SDL could not start its video: "* ]] ||
  fail "a canvas that cannot start: $(cat "$workspace/stderr")"
# And so does the window's: the program names the reason and exits 1.
DISPLAY=:no-such-display SDL_VIDEODRIVER=no-such-driver "$binary" --assets "$assets" --data-dir "$workspace/data" \
  >/dev/null 2>"$workspace/stderr"
code=$?
[ "$code" = 1 ] || fail "a window that cannot start exited $code, expected 1"
[[ "$(cat "$workspace/stderr")" == "modcatalog: SDL could not start its video: "* ]] ||
  fail "a window that cannot start: $(cat "$workspace/stderr")"

# The program alone, without its module beside it, still a build tree's program with its marker.
mkdir "$workspace/alone"
cp "$binary" "$workspace/alone/modcatalog"
cp "$(dirname "$binary")/modcatalog-build-tree" "$workspace/alone/"
rm -f "$workspace/home.png"
"$workspace/alone/modcatalog" --headless --scenario "$workspace/frame.txt" --assets "$assets" \
  --data-dir "$workspace/data" >/dev/null 2>&1 || fail "without the module, a run without a shot failed"
"$workspace/alone/modcatalog" --headless --scenario "$workspace/shot.txt" --assets "$assets" \
  --data-dir "$workspace/data" >/dev/null 2>"$workspace/stderr"
code=$?
expected="scenario:2: shot $workspace/home.png: cannot load the drawing: there is no modcatalog_drawing.so beside the program ($workspace/alone/modcatalog_drawing.so) nor where it is installed ($workspace/lib/*modcatalog/modcatalog_drawing.so)"
[ "$code" = 2 ] || fail "without the module, a shot exited $code, expected 2"
# shellcheck disable=SC2053
[[ "$(cat "$workspace/stderr")" == $expected ]] || fail "without the module: $(cat "$workspace/stderr")"
[ ! -e "$workspace/home.png" ] || fail "without the module, a shot still wrote a file"

exit $status
