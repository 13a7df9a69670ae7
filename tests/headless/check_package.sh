#!/usr/bin/env bash
# The Debian package: dpkg-buildpackage builds it from a copy of the source tree, twice, in two
# folders of different names, and the two builds must give the same bytes (SOURCE_DATE_EPOCH comes
# from debian/changelog). Unpacked, its program plays the demo as the build tree's does, as an
# ordinary user where the test runs as root; its desktop entry, its metainfo, the package and the
# .changes pass Debian's own checks, lintian with no error and no warning; its version is the
# project's everywhere, and its binaries carry Debian's hardening.
# Arguments: the source tree, the project's version, the expected trace, the theme colours.
set -uo pipefail
source=$1 version=$2 expected=$3 theme=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_package: $*" >&2; exit 1; }

source "$(dirname "$0")/copy_source.sh"

build_in() {
  local folder=$1
  copy_source "$source" "$folder/modcatalog"
  (cd "$folder/modcatalog" && dpkg-buildpackage -us -uc -b -j"$(nproc)") >"$folder/build.log" 2>&1 ||
    { tail -40 "$folder/build.log"; fail "dpkg-buildpackage failed in $folder"; }
}
build_in "$work/one" &
first=$!
build_in "$work/a-second-folder/deeper" &
second=$!
wait "$first" || exit 1
wait "$second" || exit 1

arch=$(dpkg --print-architecture)
deb="$work/one/modcatalog_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no modcatalog_${version}_${arch}.deb was made"
for made in "modcatalog_${version}_${arch}.deb" "modcatalog-dbgsym_${version}_${arch}.deb"; do
  cmp "$work/one/$made" "$work/a-second-folder/deeper/$made" ||
    fail "$made differs between two builds in two folders: not reproducible"
done
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2.0-0' || fail "the dependencies were not computed from the binaries: $(dpkg-deb -f "$deb" Depends)"

dpkg-deb -x "$deb" "$work/root"
# The checker and what it compares, copied where the ordinary user below can read them: the checkout
# may lie in a folder that only its owner can enter.
mkdir -p "$work/checks"
cp "$(dirname "$0")/../scenarios/check.sh" "$(dirname "$0")/../scenarios/run_scenario.sh" "$work/checks/"
for kind in trace stderr exit; do
  if [ -f "${expected%.trace}.$kind" ]; then cp "${expected%.trace}.$kind" "$work/checks/expected.$kind"; fi
done
if [ -n "$theme" ]; then cp "$theme" "$work/checks/theme"; fi
chmod -R a+rX "$work"
# An ordinary user plays the packaged demo, when the test can become one.
as_user=()
if [ "$(id -u)" = 0 ] && id nobody >/dev/null 2>&1 && command -v setpriv >/dev/null; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$work/home")
  mkdir -p "$work/home" && chown nobody "$work/home"
fi
# The packaged demo, with the packaged assets, compared as every scenario is.
"${as_user[@]}" bash "$work/checks/check.sh" "$work/root/usr/bin/modcatalog" \
  "$work/root/usr/share/modcatalog/scenarios/demo.txt" "$work/checks/expected" "" "${theme:+$work/checks/theme}" ||
  fail "the packaged program's demo differs from the build tree's"
[ "$("$work/root/usr/bin/modcatalog" --version)" = "modcatalog $version" ] || fail "--version is not $version"

# Read whole before they are searched: grep -q would close the pipe early, which pipefail counts.
for binary in usr/bin/modcatalog "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/modcatalog/modcatalog_drawing.so"; do
  readelf -dlW "$work/root/$binary" >"$work/headers"
  nm -D "$work/root/$binary" >"$work/symbols"
  grep -q 'FLAGS.*NOW' "$work/headers" || fail "$binary is not bound at once (bindnow)"
  grep -q GNU_RELRO "$work/headers" || fail "$binary has no relro"
  grep -q '__stack_chk_fail' "$work/symbols" || fail "$binary has no stack protector"
  grep -q '__[a-z]*_chk@' "$work/symbols" || fail "$binary calls no fortified function"
done

desktop=$(find "$work/root/usr/share/applications" -name '*.desktop')
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $desktop"
metainfo=$(find "$work/root/usr/share/metainfo" -name '*.metainfo.xml')
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses $metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
grep -q '^StartupWMClass=modcatalog$' "$desktop" || fail "the desktop entry does not name the window's class"
[ -f "$work/root/usr/share/mime/packages/modcatalog.xml" ] || fail "the package has no add-on file types"
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/modcatalog.png" ] || fail "no ${size}x${size} icon"
done
zcat "$work/root/usr/share/man/man1/modcatalog.1.gz" >"$work/manual"
grep -q 'SCENARIO COMMANDS' "$work/manual" || fail "the manual page lacks the scenario commands"
for section in ENVIRONMENT FILES 'EXIT STATUS'; do
  grep -q "^\.SH \"\?$section\"\?$" "$work/manual" || fail "the manual page has no $section"
done
grep -q '/usr/share/modcatalog/assets' "$work/manual" || fail "the manual page does not name the installed assets"
if grep -F -e "$work" -e "$source" "$work/manual"; then fail "the manual page names a build folder"; fi
[ -f "$work/root/usr/share/doc/modcatalog/headless.md" ] || fail "the package has no headless reference"

lintian --fail-on error,warning --tag-display-limit 0 "$work/one/modcatalog_${version}_${arch}.changes" >"$work/lintian" 2>&1 ||
  { cat "$work/lintian"; fail "lintian reports errors or warnings"; }
echo "check_package: $(basename "$deb") passes its checks, and two builds gave the same bytes"
