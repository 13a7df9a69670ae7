#!/usr/bin/env bash
# The Debian package: CPack builds it from the build folder; unpacked, its program plays the demo as
# the build tree's does; its desktop entry, its metainfo and the package itself pass Debian's own
# checks, lintian with no error and no warning; and its version is the project's everywhere.
# Arguments: cpack, the build folder, the project's version, the expected trace, the theme colours.
set -uo pipefail
cpack=$1 build=$2 version=$3 expected=$4 theme=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_package: $*" >&2; exit 1; }

(cd "$work" && "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(find "$work/out" -maxdepth 1 -name "modcatalog_${version}_*.deb" | head -n 1)
[ -n "$deb" ] || fail "no modcatalog_${version}_ARCH.deb was made"
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2.0-0' || fail "the dependencies were not computed from the binaries: $(dpkg-deb -f "$deb" Depends)"

dpkg-deb -x "$deb" "$work/root"
# The packaged demo, with the packaged assets, compared as every scenario is.
bash "$(dirname "$0")/../scenarios/check.sh" "$work/root/usr/bin/modcatalog" \
  "$work/root/usr/share/modcatalog/scenarios/demo.txt" "${expected%.trace}" "" "$theme" ||
  fail "the packaged program's demo differs from the build tree's"
[ "$("$work/root/usr/bin/modcatalog" --version)" = "modcatalog $version" ] || fail "--version is not $version"

desktop=$(find "$work/root/usr/share/applications" -name '*.desktop')
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $desktop"
metainfo=$(find "$work/root/usr/share/metainfo" -name '*.metainfo.xml')
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses $metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/modcatalog.png" ] || fail "no ${size}x${size} icon"
done
zcat "$work/root/usr/share/man/man1/modcatalog.1.gz" | grep -q 'SCENARIO COMMANDS' || fail "the manual page lacks the scenario commands"

# The information tags that stay, each for its reason (docs/packaging.md).
lintian --fail-on error,warning --suppress-tags \
  binary-has-unneeded-section,hardening-no-bindnow,package-contains-documentation-outside-usr-share-doc \
  --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || { cat "$work/lintian"; fail "lintian reports errors or warnings"; }
echo "check_package: $(basename "$deb") passes its checks"
