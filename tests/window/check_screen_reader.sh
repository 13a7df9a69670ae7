#!/usr/bin/env bash
# The window read by a screen reader's client for real: a private session bus, whose accessibility
# bus and registry at-spi2-core starts on demand, a virtual display, and the client
# (screen_reader_client.py), once in English and once in Arabic. Skipped, with the reason, only
# when one of those packages is missing (exit 77, which ctest counts as skipped).
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PROGRAM" >&2; exit 2; }
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

skip() { echo "skipped: $1; the set-up (tools/setup.sh) installs it" >&2; exit 77; }
command -v dbus-run-session >/dev/null || skip "dbus-run-session (dbus) is missing"
command -v xvfb-run >/dev/null || skip "xvfb-run (xvfb) is missing"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the accessibility bus (at-spi2-core) is missing"
# Debian's client library is for Debian's own Python, whatever python3 is first on the PATH.
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
  skip "the client library (python3-pyatspi) is missing"

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

read_window() {
  local lang=$1
  shift
  mkdir -p "$data/$lang"
  # No address of the machine's own session may leak in: the client and the window meet on this one.
  env -u AT_SPI_BUS_ADDRESS -u NO_AT_BRIDGE dbus-run-session -- \
    xvfb-run -a -s "-screen 0 1280x1024x24" \
    /usr/bin/python3 "$here/screen_reader_client.py" "$program" "$lang" "data=$data/$lang" "$@"
}

read_window en "home=Block Mods & Skins" mods=Mods skins=Skins share=Share "policy=Privacy policy" \
  "copied=Link copied to the clipboard" list=Mods back=Back
read_window ar "home=Block Mods & Skins" mods=المودات skins=المظاهر share=مشاركة "policy=سياسة الخصوصية" \
  "copied=تم نسخ الرابط إلى الحافظة" list=المودات back=رجوع
echo "the window's accessible tree was read and pressed in en and ar" >&2
