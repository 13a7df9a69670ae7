#!/usr/bin/env bash
# Configures the project with one bad build setting and expects the configure to fail with a
# message that names the setting.
set -uo pipefail
source_dir=$1
flag=$2
setting=$3
build_dir=$(mktemp -d)
trap 'rm -rf "$build_dir"' EXIT
output=$(cmake -S "$source_dir" -B "$build_dir" -G Ninja -DMODCATALOG_BUILD_TESTS=OFF "$flag" 2>&1)
if [ $? -eq 0 ]; then
  echo "configure accepted $flag"; exit 1
fi
if ! grep -q "$setting" <<<"$output"; then
  echo "the message does not name $setting:"; echo "$output"; exit 1
fi
