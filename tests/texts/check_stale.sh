#!/usr/bin/env bash
# The texts page's check must refuse a page that has gone stale: a caption's word changed in one
# language, a fixed text's, a step of the guide, a caption's row gone. Each is planted in a copy.
# Arguments: the generator, the page, which must be up to date.
set -uo pipefail
generator=$1 page=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for plant in 's/| Загрузка |/| Загрузкa |/' 's/| Salvo na Galeria |/| Salva na Galeria |/' \
             's/| Play and find the new blocks in your inventory. |/| Play. |/' '/^| `noThanks` |/d'; do
  sed "$plant" "$page" >"$work/texts.md"
  if cmp -s "$page" "$work/texts.md"; then
    echo "the plant '$plant' changed nothing: the page no longer holds what it edits"; status=1; continue
  fi
  if "$generator" --check "$work/texts.md" >"$work/out" 2>&1; then
    echo "the check passed a page planted with '$plant'"; status=1
  elif ! grep -q '^[-+] ' "$work/out"; then
    echo "the check of a page planted with '$plant' shows no changed line:"; cat "$work/out"; status=1
  fi
done
# Rewritten, a page with a stale word is the page again; one without a caption's row gets the row
# back with the texts, and still fails until it says where the caption shows.
sed 's/| Загрузка |/| Загрузкa |/; s/| Salvo na Galeria |/| Salva na Galeria |/' "$page" >"$work/texts.md"
"$generator" --write "$work/texts.md" && cmp -s "$page" "$work/texts.md" || { echo "a rewritten page is not the page"; status=1; }
sed '/^| `noThanks` |/d' "$page" >"$work/texts.md"
"$generator" --write "$work/texts.md" >/dev/null 2>&1
grep -q '^| `noThanks` | | No, thanks | Нет, спасибо |' "$work/texts.md" || { echo "a rewrite does not add a missing caption's row"; status=1; }
if "$generator" --check "$work/texts.md" >"$work/out" 2>&1 || ! grep -q 'say where the caption `noThanks` shows' "$work/out"; then
  echo "a caption's row that does not say where it shows passes:"; cat "$work/out"; status=1
fi
exit $status
