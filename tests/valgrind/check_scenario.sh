#!/usr/bin/env bash
# Runs a scenario in the headless host under valgrind's memcheck: no memory error and no lost block,
# in a fresh data directory. Arguments: valgrind, the program, the scenario, the assets. A `shot` in
# the scenario writes into the data directory: its FILE is written @DATA@ in the scenario. A killed
# write's temporary file is planted in private storage first and must be gone at the end.
set -uo pipefail
valgrind=$1
program=$2
scenario=$3
assets=$4
data=$(mktemp -d)
report=$(mktemp)
trap 'rm -rf "$data" "$report"' EXIT
sed "s|@DATA@|$data|g" "$scenario" >"$data/scenario.txt"
# What a killed export would have left: the start's clean-up removes it under memcheck too.
mkdir -m 700 "$data/files"
stale="$data/files/.cozy_cabin_furniture.mcpack.modcatalog-Killed"
printf 'half a copy' >"$stale"
"$valgrind" --error-exitcode=3 --leak-check=full --errors-for-leak-kinds=definite,indirect \
  --show-leak-kinds=definite,indirect --suppressions="$(dirname "$0")/loader.supp" \
  "$program" --headless --scenario "$data/scenario.txt" --data-dir "$data" --assets "$assets" >/dev/null 2>"$report"
code=$?
if [ "$code" -ne 0 ]; then
  echo "memcheck found faults (exit $code):"
  cat "$report"
  exit 1
fi
if [ -e "$stale" ]; then
  echo "the temporary file of a killed write is still there: $stale"
  exit 1
fi
grep -E "ERROR SUMMARY|definitely lost|indirectly lost" "$report"
