#!/usr/bin/env bash
# Measures modcatalog on this machine and prints one table: every figure beside a reference taken in
# the same run, so that a busy machine slows both and a regression still shows in the ratio.
# docs/performance.md explains the figures and what the missed targets need.
#
# Usage: tools/bench.sh [--quick]   (about sixteen minutes; --quick: about four, shorter runs, fewer rounds)
#        tools/bench.sh --scenarios DIR ROUNDS RUNS   (the long scenarios alone, into DIR, after a build)
# Builds the optimised preset first; the raw results stay in build/optimised/bench-results/. A
# process measured against a reference runs in rounds, program and reference, and the table takes
# the ratio or difference round by round (the window's start and the long scenarios turn the order
# within a round from one round to the next); a timed run that fails stops the script.
set -Eeuo pipefail
source "$(dirname "$0")/setup.sh"
# A failed step, such as a timed run that did not end as it should, stops the whole measurement.
trap 'say "tools/bench.sh: stopped: \"$BASH_COMMAND\" failed (line $LINENO)"' ERR

build="$project_root/build/optimised"
programs="$build/bench"
app="$build/modcatalog"
timer="$programs/modcatalog_process_timer"

# The 1-minute load average and the CPUs, at the start or the end of one part of the measurement.
load_mark() {
  printf '%s_load=%s cpus=%s\n' "$2" "$(cut -d' ' -f1 /proc/loadavg)" "$(nproc)" >>"$1"
}

# One timed start of the app to its whole first frame, and one of the bare window to its first.
app_start() {
  LD_PRELOAD=$1 MODCATALOG_EXIT_AFTER_PRESENTS=2 MODCATALOG_START_LOG="$3/start_log_app.txt" \
    "$timer" 1 --quiet -- "$app" --data-dir "$2" >>"$3/whole_frame_app.txt"
}
bare_start() {
  LD_PRELOAD=$1 MODCATALOG_EXIT_AFTER_PRESENTS=1 MODCATALOG_START_LOG="$2/start_log_bare.txt" \
    "$timer" 1 --quiet -- "$programs/modcatalog_bare_window" >>"$2/first_present_bare.txt"
}

# The window part runs inside a virtual display that the outer run starts: `--window DIR ROUNDS`.
window_part() {
  local results=$1 rounds=$2 visit_runs=$3 wander_seconds=$4
  local shim="$programs/libmodcatalog_first_present.so"
  local data
  data=$(mktemp -d)
  # The app presents its scene's background first and its whole first frame second; the probe's
  # start log says how many threads there were at SDL's start and when each step was done. A start
  # after the first finds its fonts in the note that the one before left at its end: one start that
  # ends as a closed window does leaves it, and every round also times a first start, without one.
  timeout -s INT 3 "$app" --data-dir "$data" >/dev/null 2>&1 || true
  [ -f "$data/cache/fonts" ] || { echo "bench.sh: the app left no note of fonts in $data/cache" >&2; exit 1; }
  load_mark "$results/load_window_start.txt" start
  local round
  for round in $(seq "$rounds"); do
    # The app and the bare window take turns at coming first: in one X server the second start of a
    # pair is not timed like the first, and a fixed order put that difference into every pair.
    if [ $((round % 2)) -eq 1 ]; then
      app_start "$shim" "$data" "$results"
      bare_start "$shim" "$results"
    else
      bare_start "$shim" "$results"
      app_start "$shim" "$data" "$results"
    fi
    local first_data
    first_data=$(mktemp -d)
    LD_PRELOAD=$shim MODCATALOG_EXIT_AFTER_PRESENTS=2 MODCATALOG_START_LOG="$results/start_log_first.txt" \
      "$timer" 1 --quiet -- "$app" --data-dir "$first_data" >/dev/null
    rm -rf "$first_data"
  done
  load_mark "$results/load_window_start.txt" end

  # Each panel's first showing against its second in one window, and the resident memory at home
  # and after every panel; a bare SDL window's beside it.
  load_mark "$results/load_window_visits.txt" start
  for _ in $(seq "$visit_runs"); do
    rm -rf "$data" && mkdir -p "$data"
    "$programs/modcatalog_window_visits" "$data" 2>/dev/null >>"$results/window_visits.txt"
  done
  "$programs/modcatalog_bare_window" >/dev/null 2>&1 &
  local bare=$!
  sleep 3
  printf 'resident_kib=%s\n' "$(awk '/^VmRSS/ {print $2}' "/proc/$bare/status")" >"$results/bare_resident.txt"
  kill "$bare"
  wait "$bare" 2>/dev/null || true
  load_mark "$results/load_window_visits.txt" end

  # A person's presses for minutes on end: memory that grows, frames presented for nothing.
  rm -rf "$data" && mkdir -p "$data"
  load_mark "$results/load_window_wander.txt" start
  "$programs/modcatalog_window_wander" "$data" "$wander_seconds" 2>/dev/null >"$results/window_wander.txt"
  load_mark "$results/load_window_wander.txt" end

  # Still: the window after its start-up road, on the panel it rests on, beside a bare window. On
  # the way, the loading panel of the main scene (from 10 s to 24.5 s after the start) for 10 s.
  rm -rf "$data" && mkdir -p "$data"
  "$app" --data-dir "$data" >"$results/idle_window.log" 2>&1 &
  local pid=$!
  "$programs/modcatalog_bare_window" >/dev/null 2>&1 &
  bare=$!
  sleep 12
  load_mark "$results/load_window_loading.txt" start
  idle_sample "$pid" >"$results/loading_before.txt"
  sleep 10
  idle_sample "$pid" >"$results/loading_after.txt"
  load_mark "$results/load_window_loading.txt" end
  sleep 6
  settle "$pid" 5 60
  load_mark "$results/load_window_still.txt" start
  idle_sample "$pid" >"$results/idle_before.txt"
  idle_sample "$bare" >"$results/idle_bare_before.txt"
  sleep 20
  idle_sample "$pid" >"$results/idle_after.txt"
  idle_sample "$bare" >"$results/idle_bare_after.txt"
  load_mark "$results/load_window_still.txt" end
  kill "$pid" "$bare"
  wait "$pid" "$bare" 2>/dev/null || true
  rm -rf "$data"
}

# Waits until no thread of the process has switched for QUIET seconds in a row, at most LIMIT: the
# still window is measured on the panel it rests on, and one that never rests (an indicator left
# animating) is measured all the same, so that its wake-ups show.
settle() {
  local pid=$1 quiet=$2 limit=$3 still=0 waited=0 last now
  last=$(switches "$pid")
  while [ "$still" -lt "$quiet" ] && [ "$waited" -lt "$limit" ]; do
    sleep 1
    waited=$((waited + 1))
    now=$(switches "$pid")
    if [ "$now" = "$last" ]; then still=$((still + 1)); else still=0; fi
    last=$now
  done
}

switches() {
  cat "/proc/$1/task/"*/status 2>/dev/null | awk '/ctxt_switches/ {s += $2} END {print s}'
}

# CPU ticks of the whole process, the main thread's voluntary and involuntary switches, the switches
# of every thread, the clock reading.
idle_sample() {
  local pid=$1 stat
  stat=$(cat "/proc/$pid/stat")
  stat=${stat##*) }
  read -r -a fields <<<"$stat"
  local ticks=$((fields[11] + fields[12]))
  local voluntary involuntary
  voluntary=$(awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/status")
  involuntary=$(awk '/^nonvoluntary_ctxt_switches/ {print $2}' "/proc/$pid/status")
  printf 'ticks=%s voluntary=%s involuntary=%s all_threads=%s threads=%s time=%s\n' "$ticks" "$voluntary" \
    "$involuntary" "$(switches "$pid")" "$(ls "/proc/$pid/task" | wc -l)" "$(date +%s.%N)"
}

# Scenarios of 1k, 10k and 100k lines: `--scenarios DIR ROUNDS RUNS` runs this part alone, into DIR.
scenario_part() {
  local results=$1 rounds=$2 runs=$3 lines_dir
  lines_dir=$(mktemp -d)
  mkdir -p "$lines_dir/data"
  load_mark "$results/load_scenarios.txt" start
  # Lines of several commands that run no frame, so that the figure is the reading of the lines and
  # not what the app does over the virtual time that frames would take; one frame at the end.
  local sizes=(1000 10000 100000) lines round at
  for lines in "${sizes[@]}"; do
    awk -v lines="$lines" 'BEGIN {
      split("lang en|consent answer TRUE|ad ready 3 yes|# a comment", kinds, "|")
      for (i = 0; i < lines; i++) print kinds[i % 4 + 1]
      print "frame"
    }' >"$lines_dir/lines_$lines.txt"
  done
  # In rounds of each size once, the order turned by one each round, so that a drift of the
  # machine's speed reaches every size alike and a round's differences between sizes cancel it. A
  # size's figure in a round is the median of a few runs: 1k and 10k lines differ by less than one
  # run's noise.
  for round in $(seq 0 $((rounds - 1))); do
    for at in 0 1 2; do
      lines=${sizes[$(((round + at) % 3))]}
      printf 'round=%s lines=%s ' "$round" "$lines" >>"$results/long_scenarios.txt"
      "$timer" "$runs" --quiet -- "$app" --headless --scenario "$lines_dir/lines_$lines.txt" \
        --data-dir "$lines_dir/data" >>"$results/long_scenarios.txt"
    done
  done
  load_mark "$results/load_scenarios.txt" end
  rm -rf "$lines_dir"
}

if [ "${1:-}" = "--scenarios" ]; then
  rm -f "$2/long_scenarios.txt" "$2/load_scenarios.txt"
  scenario_part "$2" "$3" "$4"
  exit 0
fi

if [ "${1:-}" = "--window" ]; then
  window_part "$2" "$3" "$4" "$5"
  exit 0
fi

quick=false
[ "${1:-}" = "--quick" ] && quick=true
started=$(date +%s)

# Beyond the build's packages: strace for what a run opens.
required_packages+=(strace)
ensure_packages
build_preset optimised >&2

results="$build/bench-results"
rm -rf "$results" && mkdir -p "$results"
scratch=$(mktemp -d /tmp/modcatalog-bench-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

if $quick; then
  repetitions=2 min_time=0.1 starts=40 demo_runs=3 export_rounds=3 window_rounds=8 scenario_rounds=5 scenario_runs=3
  panel_rounds=5
  visit_runs=2 wander_seconds=130
else
  repetitions=5 min_time=0.5 starts=200 demo_runs=10 export_rounds=9 window_rounds=40 scenario_rounds=21 scenario_runs=5
  panel_rounds=20
  visit_runs=6 wander_seconds=600
fi

say "Idle frames, tasks, the busy panel: the benchmark binary ..."
load_mark "$results/load_benchmarks.txt" start
"$programs/modcatalog_bench" --benchmark_format=json --benchmark_repetitions="$repetitions" \
  --benchmark_report_aggregates_only=false --benchmark_min_time="$min_time" \
  --benchmark_filter=-BM_RenderBusyPanelPaired >"$results/benchmarks.json"
load_mark "$results/load_benchmarks.txt" end
load_mark "$results/load_busy_panel.txt" start
# The busy panel draws its reference within each iteration, so each repetition is one pair of
# figures taken side by side; more, shorter repetitions give the table its rounds.
"$programs/modcatalog_bench" --benchmark_format=json --benchmark_repetitions="$panel_rounds" \
  --benchmark_report_aggregates_only=false --benchmark_min_time=0.2 \
  --benchmark_filter=BM_RenderBusyPanelPaired >"$results/busy_panel.json"
load_mark "$results/load_busy_panel.txt" end

say "The headless host ..."
# The starts are timed on a copy of the program, as it would be installed: a file the linker has just
# written sits in the page cache in small pieces and starts about 0.3 ms slower than the same bytes
# copied, which is a cost of the build, not of the program.
installed="$scratch/installed"
mkdir -p "$installed"
cp "$app" "$build/modcatalog_drawing.so" "$installed/"
printf 'frame\n' >"$scratch/one_frame.txt"
printf 'frame\nshot %s/shot.png\n' "$scratch" >"$scratch/one_shot.txt"
mkdir -p "$scratch/data"
load_mark "$results/load_headless.txt" start
for _ in $(seq "$starts"); do
  "$timer" 1 --quiet -- "$installed/modcatalog" --headless --scenario "$scratch/one_frame.txt" \
    --assets "$build/assets" --data-dir "$scratch/data" >>"$results/start_app.txt"
  "$timer" 1 --quiet -- "$programs/modcatalog_empty_program" >>"$results/start_empty_program.txt"
  "$timer" 1 --quiet -- true >>"$results/start_true.txt"
done
load_mark "$results/load_headless.txt" end
"$timer" "$starts" --quiet -- "$programs/modcatalog_linked_empty" >"$results/start_linked_empty.txt"
"$timer" "$demo_runs" --quiet -- "$app" --headless --scenario "$project_root/scenarios/demo.txt" \
  --data-dir "$scratch/data" >"$results/demo.txt"
"$app" --headless --scenario "$project_root/scenarios/demo.txt" --data-dir "$scratch/data" | tail -1 \
  >"$results/demo_last_line.txt"
for scenario in one_frame one_shot; do
  strace -f -e trace=open,openat -o "$results/opened_$scenario.txt" \
    "$app" --headless --scenario "$scratch/$scenario.txt" --data-dir "$scratch/data" >/dev/null
done

say "Long scenarios ..."
scenario_part "$results" "$scenario_rounds" "$scenario_runs"

say "Exporting a 256 MiB package ..."
mkdir -p "$scratch/assets"
head -c $((256 * 1024 * 1024)) /dev/urandom >"$scratch/assets/package.bin"
sync "$scratch/assets/package.bin"
# Every run reads from the page cache, as the app's own assets usually are.
cat "$scratch/assets/package.bin" >/dev/null
load_mark "$results/load_export.txt" start
for _ in $(seq "$export_rounds"); do
  "$programs/modcatalog_export_probe" "$scratch/assets" package.bin >>"$results/export_app.txt"
  # Each run's own file is written back before the next starts, so that none pays for another's
  # dirty pages.
  sync
  "$timer" 1 --remove "$scratch/cp.bin" -- sh -c 'cp "$1" "$2" && sync "$2"' sh "$scratch/assets/package.bin" \
    "$scratch/cp.bin" >>"$results/export_cp_sync.txt"
  "$timer" 1 --remove "$scratch/cp.bin" -- cp "$scratch/assets/package.bin" "$scratch/cp.bin" >>"$results/export_cp.txt"
  sync "$scratch/cp.bin"
  rm -f "$scratch/cp.bin"
done
load_mark "$results/load_export.txt" end
stat -c %s "$scratch/assets/package.bin" >"$results/export_size.txt"
rm -f "$scratch/assets/package.bin"

say "The window host under Xvfb ..."
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --window "$results" "$window_rounds" "$visit_runs" "$wander_seconds"

{
  echo "nproc=$(nproc)"
  echo "cpu=$(awk -F': ' '/^model name/ {print $2; exit}' /proc/cpuinfo)"
  echo "date=$(date -u +%Y-%m-%dT%H:%MZ)"
  echo "load=$load_before before, $(cut -d' ' -f1-3 /proc/loadavg) after"
  echo "seconds=$(($(date +%s) - started))"
  echo "command=tools/bench.sh $*"
} >"$results/machine.txt"

python3 "$project_root/bench/bench_table.py" "$results" | tee "$results/table.md"
