#!/usr/bin/env bash
# Builds a throwaway project through the set-up's build_preset a few times, with a change before
# each build, and checks that a build configures again exactly when it has to: after a configure
# that failed and after an edit of the presets, but not when nothing changed.
# The first argument is the set-up script to check.
set -uo pipefail
setup_script=$(realpath "$1")
work_dir=$(mktemp -d)
trap 'rm -rf "$work_dir"' EXIT

# The probe records each configure that gets through, and fails while a file "broken" exists or
# while its preset gives it the value "bad".
write_probe() {
  local dir=$1
  mkdir -p "$dir"
  cat >"$dir/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(probe NONE)
if(EXISTS "${CMAKE_SOURCE_DIR}/broken" OR PROBE_VALUE STREQUAL "bad")
  message(FATAL_ERROR "the probe is broken")
endif()
file(APPEND "${CMAKE_BINARY_DIR}/configures" "${PROBE_VALUE}\n")
add_custom_target(probe ALL COMMAND "${CMAKE_COMMAND}" -E touch "${CMAKE_BINARY_DIR}/built")
CMAKE
  cat >"$dir/CMakePresets.json" <<'JSON'
{
  "version": 6,
  "configurePresets": [
    {
      "name": "probe",
      "generator": "Ninja",
      "binaryDir": "${sourceDir}/build/${presetName}",
      "cacheVariables": { "PROBE_VALUE": "one" }
    }
  ],
  "buildPresets": [ { "name": "probe", "configurePreset": "probe" } ]
}
JSON
}

change_probe() {
  local dir=$1 change=$2
  case $change in
    same) ;;
    broken) touch "$dir/broken" ;;
    repaired) rm -f "$dir/broken" ;;
    preset=*) sed -i "s/\"PROBE_VALUE\": \"[a-z]*\"/\"PROBE_VALUE\": \"${change#preset=}\"/" \
                "$dir/CMakePresets.json" ;;
  esac
}

# As ./run does it: a fresh shell with errexit that sources the set-up, here aimed at the probe.
build_probe() {
  local dir=$1
  rm -f "$dir/build/probe/built"
  (cd "$dir" && bash -c 'set -euo pipefail; source "$1"; project_root=$2; build_preset probe' \
    build_probe "$setup_script" "$dir") >>"$dir/log" 2>&1 || return 1
  [ -f "$dir/build/probe/built" ]
}

# name, configures that got through in all, PROBE_VALUE in the cache at the end, then the builds:
# the change made before each and whether it succeeds
cases=(
  "failed-configure    1 one  broken:fails  repaired:succeeds"
  "edited-preset       2 two  same:succeeds preset=two:succeeds"
  "failed-reconfigure  2 one  same:succeeds preset=bad:fails    preset=one:succeeds"
  "nothing-changed     1 one  same:succeeds same:succeeds"
)

status=0
for entry in "${cases[@]}"; do
  read -r name configures value steps <<<"$entry"
  dir="$work_dir/$name"
  write_probe "$dir"
  failure=""
  number=0
  for step in $steps; do
    number=$((number + 1))
    change_probe "$dir" "${step%%:*}"
    if build_probe "$dir"; then outcome=succeeds; else outcome=fails; fi
    if [ "$outcome" != "${step#*:}" ]; then
      failure="build $number (${step%%:*}) $outcome, expected it to be ${step#*:}"
      break
    fi
  done
  if [ -z "$failure" ]; then
    actual_configures=$(wc -l <"$dir/build/probe/configures")
    actual_value=$(sed -n 's/^PROBE_VALUE:[A-Z]*=//p' "$dir/build/probe/CMakeCache.txt")
    if [ "$actual_configures" -ne "$configures" ]; then
      failure="configured $actual_configures times, expected $configures"
    elif [ "$actual_value" != "$value" ]; then
      failure="PROBE_VALUE is '$actual_value' in the cache, expected '$value'"
    fi
  fi
  if [ -n "$failure" ]; then
    echo "$name: $failure; the builds' output:"
    cat "$dir/log"
    status=1
  fi
done
exit "$status"
