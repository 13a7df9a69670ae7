#!/usr/bin/env bash
# Fuzzes the parsers of untrusted text for a bounded time each, on a copy of the seed corpus so that
# the repository's corpus stays as committed; not part of ./test, since a fuzz run finds new inputs
# each time instead of passing or failing the same way.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]   SECONDS per target (default 60); TARGET: scenario, color, scene, picture
set -euo pipefail
source "$(dirname "$0")/setup.sh"

seconds=${1:-60}
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  say "usage: tools/fuzz.sh [SECONDS] [TARGET...]; SECONDS is a whole number above 0, got '$seconds'"
  exit 2
fi
shift $(($# > 0 ? 1 : 0))
targets=("$@")
[ "${#targets[@]}" -gt 0 ] || targets=(scenario color scene picture)

# libFuzzer comes with clang's runtime, which Debian 12 ships apart from the compiler; llvm brings
# llvm-symbolizer, without which a crash's stack has no function names.
required_packages+=(clang libclang-rt-14-dev llvm)
ensure_packages
build_preset fuzz

work=$(mktemp -d "${TMPDIR:-/tmp}/modcatalog-fuzz.XXXXXX")
status=0
for target in "${targets[@]}"; do
  binary="$project_root/build/fuzz/tests/fuzz/modcatalog_fuzz_$target"
  seeds="$project_root/tests/fuzz/corpus/$target"
  if [ ! -x "$binary" ] || [ ! -d "$seeds" ]; then
    say "no fuzz target '$target' (expected $binary and $seeds)"
    status=1
    continue
  fi
  corpus="$work/$target/corpus"
  artifacts="$work/$target/artifacts/"
  mkdir -p "$corpus" "$artifacts"
  cp -R "$seeds/." "$corpus/"
  # The shipped scenes are seeds as they stand, not copies that would fall behind them.
  if [ "$target" = scene ]; then cp "$project_root"/scenes/*.json "$corpus/"; fi
  say "Fuzzing $target for $seconds s ..."
  # The sanitizers stop at the first fault so that libFuzzer writes out the input that caused it; an
  # input that takes ten seconds or a gibibyte (with the sanitizers' own share) is a fault too.
  if ASAN_OPTIONS="abort_on_error=0:detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$artifacts" \
    "$corpus" >"$work/$target/log" 2>&1; then
    say "  $target: clean; $(grep -m1 '^Done ' "$work/$target/log" || true); $(find "$corpus" -type f | wc -l) inputs in the corpus"
  else
    status=1
    say "  $target: FAILED; the fuzzer's log is $work/$target/log; its last lines:"
    tail -n 40 "$work/$target/log" >&2
    for input in "$artifacts"*; do
      [ -e "$input" ] && say "  crash input: $input"
    done
  fi
done

if [ "$status" -eq 0 ]; then
  rm -rf "$work"
else
  say "The inputs and logs are kept in $work"
fi
exit "$status"
