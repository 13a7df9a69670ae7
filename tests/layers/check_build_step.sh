#!/usr/bin/env bash
# The build itself refuses an upward include that the compiler would find beside the including
# file: a copy of the tree with one planted is configured, and building its lowest library fails
# at the layer check, naming the include, before anything is compiled.
set -uo pipefail
cmake=$1 source_root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -C "$source_root" --exclude=./build --exclude=./.git -cf - . | tar -C "$work" -xf - || exit 1
printf '#include "../../app/AdsDemo.h"\n' >>"$work/platform/engine/Clock.cpp"
"$cmake" -S "$work" -B "$work/out" -G Ninja -DMODCATALOG_BUILD_TESTS=OFF >"$work/configure.log" 2>&1 ||
  { echo "the copy does not configure:"; tail -5 "$work/configure.log"; exit 1; }
if "$cmake" --build "$work/out" --target modcatalog_engine >"$work/build.log" 2>&1; then
  echo "the build compiled a library of a tree with an upward include"
  exit 1
fi
grep -q 'platform/engine/Clock.cpp:[0-9]*: includes ../../app/AdsDemo.h, but platform/engine may not include app' "$work/build.log" ||
  { echo "the build failed, but not at the layer check:"; tail -5 "$work/build.log"; exit 1; }
if grep -q 'Building CXX' "$work/build.log"; then
  echo "the build compiled before the layer check"
  exit 1
fi
