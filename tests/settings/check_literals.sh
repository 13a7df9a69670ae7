#!/usr/bin/env bash
# Builds the settings probe with an address and a path full of C++ escape characters and checks that
# the program prints them byte for byte: a backslash stays a backslash, a quote a quote.
set -euo pipefail
source_dir=$1
build_dir=$(mktemp -d)
trap 'rm -rf "$build_dir"' EXIT
address='https://example.org/a\tb\\c\x41?q=\n'
# The address check refuses a quote; an install path may have one, and a tab.
path=$(printf '/odd\\path/"quoted"/tab\there/\\0/??=')
cmake -S "$source_dir/tests/settings/probe" -B "$build_dir" -G Ninja -DMODCATALOG_SOURCE_DIR="$source_dir" \
      "-DMODCATALOG_PRIVACY_POLICY_URL=$address" "-DPROBE_PATH=$path" >"$build_dir/configure.log" 2>&1 ||
  { cat "$build_dir/configure.log"; exit 1; }
cmake --build "$build_dir" >"$build_dir/build.log" 2>&1 || { cat "$build_dir/build.log"; exit 1; }
expected=$(printf '%s\n%s' "$address" "$path")
actual=$("$build_dir/settings_probe")
if [ "$actual" != "$expected" ]; then
  echo "the program received other bytes than were set:"
  diff <(printf '%s\n' "$expected" | od -c) <(printf '%s\n' "$actual" | od -c) || true
  exit 1
fi
