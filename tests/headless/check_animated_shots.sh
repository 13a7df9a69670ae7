#!/usr/bin/env bash
# A shot draws the loading dots at the virtual clock's time: the same frame gives the same picture in
# every run, and a later frame of the same still scene shows the dots moved on.
set -uo pipefail
binary=$1
assets=$2
workspace=$(mktemp -d)
trap 'rm -rf "$workspace"' EXIT
printf 'wait 10\nshot %s/first.png\nframe 20\nshot %s/later.png\n' "$workspace" "$workspace" >"$workspace/shots.txt"
status=0
for run in 1 2; do
  mkdir "$workspace/$run"
  if ! "$binary" --headless --scenario "$workspace/shots.txt" --assets "$assets" --data-dir "$workspace/data$run" \
    >"$workspace/$run/trace"; then
    echo "run $run failed"
    exit 1
  fi
  mv "$workspace/first.png" "$workspace/later.png" "$workspace/$run/"
done
cmp -s "$workspace/1/first.png" "$workspace/2/first.png" || { echo "two runs drew the same frame differently"; status=1; }
cmp -s "$workspace/1/later.png" "$workspace/2/later.png" || { echo "two runs drew the later frame differently"; status=1; }
cmp -s "$workspace/1/first.png" "$workspace/1/later.png" && { echo "the dots did not move in 20 frames"; status=1; }
cmp -s "$workspace/1/trace" "$workspace/2/trace" || { echo "the two runs' traces differ"; status=1; }
exit "$status"
