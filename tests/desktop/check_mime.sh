#!/usr/bin/env bash
# The add-on file types: with the shared-mime-info package file installed in a scratch data home,
# xdg-mime names each exported package's own type (not a zip archive), and the other kinds by
# their names; a zip of another name stays a zip. Without the file the same packages are zips,
# which is what the file is for.
# Arguments: the shared-mime-info package file, the built assets folder.
set -uo pipefail
package=$1 assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_mime: $*" >&2; exit 1; }

mkdir -p "$work/data/mime/packages" "$work/files"
cp "$package" "$work/data/mime/packages/modcatalog.xml"
update-mime-database "$work/data/mime" || fail "update-mime-database refuses $package"
# The generic lookup, as on a desktop that xdg-mime does not know: shared-mime-info's own database.
query() {
  env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u GNOME_DESKTOP_SESSION_ID -u KDE_FULL_SESSION -u KDE_SESSION_VERSION \
    XDG_DATA_HOME="$1" XDG_DATA_DIRS=/usr/share xdg-mime query filetype "$2"
}
exported=0
for file in "$assets"/*.mcpack "$assets"/*.mcaddon; do
  [ -f "$file" ] || continue
  exported=$((exported + 1))
  expected="application/x-${file##*.}"
  [ "$(query "$work/data" "$file")" = "$expected" ] || fail "$(basename "$file") is $(query "$work/data" "$file"), expected $expected"
  [ "$(query "$work/empty" "$file")" = application/zip ] || fail "without the package file $(basename "$file") is not a plain zip"
done
[ "$exported" -ge 2 ] || fail "found only $exported exported packages in $assets"
any=$(ls "$assets"/*.mcpack | head -n 1)
for kind in mcworld mctemplate; do
  cp "$any" "$work/files/a world.$kind"
  [ "$(query "$work/data" "$work/files/a world.$kind")" = "application/x-$kind" ] || fail "a .$kind is not application/x-$kind"
done
cp "$any" "$work/files/archive.zip"
[ "$(query "$work/data" "$work/files/archive.zip")" = application/zip ] || fail "a plain .zip is no longer a zip"
echo "check_mime: every add-on file is its own type"
