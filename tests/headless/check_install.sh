#!/usr/bin/env bash
# The installed program: `cmake --install` into a temporary DESTDIR, the installed tree moved to
# another prefix, and its headless demo run from there as the current user, from an empty folder.
# Its trace must be the build tree's, the files it opens must be the installed ones and none of the
# build tree's, and nothing may be written outside the data folder.
# Arguments: cmake, the build folder, strace, the source tree, the expected trace, the theme colours.
set -uo pipefail
cmake=$1 build=$2 strace=$3 source=$4 expected=$5 theme=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

DESTDIR="$work/stage" "$cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "the install failed"; }
for installed in usr/bin/modcatalog usr/share/modcatalog/scenes/main.json usr/share/modcatalog/scenarios/demo.txt \
                 usr/share/modcatalog/assets/clockwork_lanterns.mcaddon; do
  [ -e "$work/stage/$installed" ] || fail "the install has no $installed"
done
[ -n "$(find "$work/stage" -name modcatalog_drawing.so -path '*/lib*/modcatalog/*')" ] || fail "the install has no drawing module under lib/modcatalog/"

# The same tree under another prefix: the program finds its data relative to itself.
mkdir -p "$work/elsewhere" "$work/cwd" "$work/data"
mv "$work/stage/usr" "$work/elsewhere/prefix"
find "$work/elsewhere" -printf '%P %s %T@\n' | sort >"$work/before"
# The leak check cannot run under ptrace; the other runs of the demo have it.
(cd "$work/cwd" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$strace" -f -qq -e trace=openat -o "$work/opened" \
  "$work/elsewhere/prefix/bin/modcatalog" --headless --data-dir "$work/data" >"$work/trace" 2>"$work/stderr") ||
  { cat "$work/stderr"; fail "the installed program's demo failed"; }
while read -r entry colour; do sed -i "s/$colour\b/@$entry@/g" "$work/trace"; done <"$theme"
diff -u "$expected" "$work/trace" || fail "the installed program's trace differs from the build tree's"

grep -q "\"$work/elsewhere/prefix/bin/../share/modcatalog/scenes/main.json\"\|\"$work/elsewhere/prefix/share/modcatalog/scenes/main.json\"" "$work/opened" ||
  fail "the installed program did not read its installed scenes"
if grep -F "\"$source/" "$work/opened" | grep -v ENOENT >"$work/from_source"; then
  [ ! -s "$work/from_source" ] || { cat "$work/from_source"; fail "the installed program read the source tree"; }
fi
if grep -F "\"$build/" "$work/opened" | grep -v ENOENT >"$work/from_build"; then
  [ ! -s "$work/from_build" ] || { cat "$work/from_build"; fail "the installed program read the build tree"; }
fi

find "$work/elsewhere" -printf '%P %s %T@\n' | sort >"$work/after"
diff -u "$work/before" "$work/after" || fail "the installed program wrote into its install folder"
[ -z "$(ls -A "$work/cwd")" ] || fail "the installed program wrote into the folder it was started in: $(ls -A "$work/cwd")"
[ -n "$(ls -A "$work/data")" ] || fail "the demo saved nothing in the data folder"

# With part of its data gone, the installed program says what is missing and reads no build tree.
rm "$work/elsewhere/prefix/share/modcatalog/scenes/main.json"
(cd "$work/cwd" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$strace" -f -qq -e trace=openat,stat,newfstatat,statx,access -o "$work/opened_incomplete" \
  "$work/elsewhere/prefix/bin/modcatalog" --headless --data-dir "$work/data" >"$work/trace" 2>"$work/stderr")
code=$?
[ "$code" = 1 ] || fail "an installed program without its scenes exited $code, expected 1"
expected_message="modcatalog: the installed data is incomplete: $work/elsewhere/prefix/share/modcatalog/scenes/main.json is missing; install the program again"
[ "$(cat "$work/stderr")" = "$expected_message" ] || fail "an installed program without its scenes said: $(cat "$work/stderr")"
if grep -F -e "\"$source/" -e "\"$build/" "$work/opened_incomplete" >"$work/from_trees"; then
  cat "$work/from_trees"; fail "an installed program without its scenes looked into the build or source tree"
fi
echo "check_install: the installed program plays the demo from its own folder"
