#!/usr/bin/env bash
# Rewrites the language columns of docs/texts.md from the texts the app shows (the captions table,
# the saved notice, the install label), keeping the page's own words; the test docs.texts fails
# until the page is up to date. A caption that is new to the page gets a row whose second cell, where
# it shows, is for you to write. Usage: tools/update_texts_doc.sh [PRESET] (default dev).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${1:-dev}
cd "$root"
[ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >&2
cmake --build --preset "$preset" --target modcatalog_texts_doc >&2
status=0
"build/$preset/tests/modcatalog_texts_doc" --write docs/texts.md || status=$?
git --no-pager diff --stat -- docs/texts.md >&2 || true
exit "$status"
