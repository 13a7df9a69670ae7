#!/usr/bin/env bash
# The arm64 Debian package, from the same debian/rules: dpkg-buildpackage -a arm64 cross-builds it
# from a copy of the sources (its manual page written by the program under qemu-user); lintian
# passes it and its .changes, its binaries are arm64 ones, and under qemu-user its program plays
# the shipped demo as the build tree's does.
# Arguments: the source tree, the project's version, the expected trace, the theme colours.
set -uo pipefail
source=$1 version=$2 expected=$3 theme=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_cross_package: $*" >&2; exit 1; }
source "$(dirname "$0")/copy_source.sh"

copy_source "$source" "$work/modcatalog"
(cd "$work/modcatalog" && dpkg-buildpackage -a arm64 -us -uc -b -j"$(nproc)") >"$work/build.log" 2>&1 ||
  { tail -40 "$work/build.log"; fail "dpkg-buildpackage -a arm64 failed"; }
deb="$work/modcatalog_${version}_arm64.deb"
[ -f "$deb" ] || fail "no modcatalog_${version}_arm64.deb was made"
dpkg-deb -x "$deb" "$work/root"
readelf -h "$work/root/usr/bin/modcatalog" >"$work/kind"
grep -q 'Machine:.*AArch64' "$work/kind" || fail "the packaged program is not an arm64 one: $(grep Machine "$work/kind")"
[ -f "$work/root/usr/lib/aarch64-linux-gnu/modcatalog/modcatalog_drawing.so" ] || fail "no arm64 drawing module"
zcat "$work/root/usr/share/man/man1/modcatalog.1.gz" >"$work/manual"
grep -q '/usr/share/modcatalog/assets' "$work/manual" || fail "the manual page does not name the installed assets"

# The packaged program under the emulator, with the multi-arch loader beside the multi-arch C library.
printf '#!/bin/sh\nexec qemu-aarch64-static -L / "%s" "$@"\n' "$work/root/usr/bin/modcatalog" >"$work/emulated"
chmod +x "$work/emulated"
bash "$(dirname "$0")/../scenarios/check.sh" "$work/emulated" "$work/root/usr/share/modcatalog/scenarios/demo.txt" \
  "${expected%.trace}" "" "$theme" || fail "the arm64 package's demo differs from the build tree's"

lintian --fail-on error,warning --tag-display-limit 0 "$work/modcatalog_${version}_arm64.changes" >"$work/lintian" 2>&1 ||
  { cat "$work/lintian"; fail "lintian reports errors or warnings"; }
echo "check_cross_package: $(basename "$deb") passes its checks"
