#!/usr/bin/env python3
# Turns the raw results that tools/bench.sh collected into its one table (Markdown), so that the
# script itself stays a list of measurements: each figure's median and 90th percentile beside its
# reference, the figure taken round by round against it, the target, whether it was met, and the
# machine's load while that part ran. A failed timed run stops the table (exit 1).
import json
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from bench_stats import FailedRun, difference, entries, median, p90, paired, ratio, values  # noqa: E402

results = Path(sys.argv[1]) if len(sys.argv) == 2 else sys.exit("usage: bench_table.py RESULTS_DIR")
rows = []


def results_file(name):
    path = results / name
    if not path.exists():
        raise FailedRun(f"{name}: missing; the part that writes it did not run to its end")
    return path


def lines(name):
    return entries(results_file(name).read_text(), name)


def load(part):
    marks = {key: value for entry in lines(f"load_{part}.txt") for key, value in entry.items()}
    return f"{marks.get('start_load', '?')} → {marks.get('end_load', '?')} / {marks.get('cpus', '?')}"


def verdict(ok):
    return "—" if ok is None else ("yes" if ok else "no")


def fmt_ns(value):
    if abs(value) >= 1e6:
        return f"{value / 1e6:.2f} ms"
    if abs(value) >= 1e3:
        return f"{value / 1e3:.1f} µs"
    return f"{value:.0f} ns"


def fmt_ms(value):
    return fmt_ns(value * 1e6)


# A difference with its sign, a minus where the program came first.
def signed(show):
    return lambda value: ("+" if value >= 0 else "−") + show(abs(value))


def spread(taken, show):
    return f"{show(median(taken))} / {show(p90(taken))}"


def row(benchmark, figure, reference, pairs, target, met, part):
    rows.append((benchmark, figure, reference, pairs, target, verdict(met), load(part)))


def main():
    # The benchmark binary: every repetition of a benchmark, for its median and 90th percentile.
    repetitions = {}
    for entry in json.loads((results / "benchmarks.json").read_text())["benchmarks"]:
        if entry.get("run_type") == "aggregate":
            continue
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[entry["time_unit"]]
        repetitions.setdefault(entry["run_name"], []).append(dict(entry, ns=entry["real_time"] * scale))

    def ns(name):
        return [run["ns"] for run in repetitions[name]]

    def allocs(name):
        return max(run.get("allocs_per_iter", float("nan")) for run in repetitions[name])

    # Idle frames of the main scene, against an empty engine frame.
    empty = ns("BM_EmptyEngineFrame")
    empty_text = f"{fmt_ns(median(empty))} (empty engine frame)"
    idle = ["BM_IdleMainSceneFirstPanel"] + sorted(
        (name for name in repetitions if name.startswith("BM_IdleStillPanel/")),
        key=lambda name: [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", name)],
    )
    for name in idle:
        time, count = ns(name), allocs(name)
        label = "1 idle frame, first panel after the road" if name == "BM_IdleMainSceneFirstPanel" else \
            "1 idle frame, " + name.split("/", 1)[1]
        over = median(time) - median(empty)
        row(label, f"{spread(time, fmt_ns)}, {count:g} allocs", empty_text, f"+{fmt_ns(over)}",
            "≤ ref + 0.5 µs, 0 allocs", over <= 500 and count == 0, "benchmarks")

    # The task machinery.
    for name, label in [("BM_TaskStartSuspendResume", "2 task started, suspended once, resumed"),
                        ("BM_TaskAwaitingTask", "2 task awaiting a task (one frame)")]:
        row(label, f"{spread(ns(name), fmt_ns)}, {allocs(name):g} allocs", empty_text, "—", "—", None, "benchmarks")
    waits = "BM_ConcurrentWaitsResumedPerFrame/1000"
    row("2 1000 waits resumed in one frame", f"{spread(ns(waits), fmt_ns)}, {allocs(waits):g} allocs", empty_text,
        "—", "—", None, "benchmarks")

    # The busy panel, against the same pixels drawn with plain SDL calls in the same iterations:
    # each repetition gives one pair, the two sides' mean time a round.
    panel = {}
    for entry in json.loads(results_file("busy_panel.json").read_text())["benchmarks"]:
        if entry.get("error_occurred"):
            raise FailedRun(f"busy_panel.json: {entry['run_name']} failed ({entry.get('error_message', '')})")
        if entry.get("run_type") != "aggregate":
            panel.setdefault(entry["run_name"], []).append(entry)

    def sides(name):
        if name not in panel:
            raise FailedRun(f"busy_panel.json: no {name}")
        return [run["program_ns"] for run in panel[name]], [run["reference_ns"] for run in panel[name]]

    for kind, label, judged in [("cached", "5 busy panel s5 (mod 1, Arabic), cached", True),
                                ("uncached", "5 busy panel s5, uncached (new Renderer)", False)]:
        drawn, plain = sides(f"BM_RenderBusyPanelPaired/{kind}")
        rounds = paired(drawn, plain, ratio, "busy_panel.json")
        row(label, spread(drawn, fmt_ns), f"{spread(plain, fmt_ns)} (plain SDL)",
            spread(rounds, lambda value: f"{value:.2f} ×"),
            "≤ 1.5 ms and ≤ 1.2 × ref (median of pairs)" if judged else "—",
            median(drawn) <= 1.5e6 and median(rounds) <= 1.2 if judged else None, "busy_panel")

    # The headless host: its fixed cost in rounds with `true`.
    app = values(lines("start_app.txt"), "median_ns", "start_app.txt")
    true = values(lines("start_true.txt"), "median_ns", "start_true.txt")
    over = paired(app, true, difference, "start_app.txt")
    row("3 headless one-frame run, start to exit", spread(app, fmt_ns), f"{spread(true, fmt_ns)} (`true`)",
        spread(over, signed(fmt_ns)), "≤ ref + 2 ms (median of pairs)", median(over) <= 2e6, "headless")
    # The floor of any C++ program: an empty main linked to the same shared libraries, in the same rounds.
    empty = values(lines("start_empty_program.txt"), "median_ns", "start_empty_program.txt")
    ours = paired(app, empty, difference, "start_app.txt")
    row("3 headless one-frame run against an empty C++ program linked like it", spread(app, fmt_ns),
        f"{spread(empty, fmt_ns)} (empty main)", spread(ours, signed(fmt_ns)), "≤ ref + 1 ms (median of pairs)",
        median(ours) <= 1e6, "headless")
    linked = values(lines("start_linked_empty.txt"), "median_ns", "start_linked_empty.txt")
    row("3 (where) empty main linked to the drawing's libraries", fmt_ns(median(linked)), "—", "—", "—", None,
        "headless")
    virtual = float((results / "demo_last_line.txt").read_text().split()[0])
    demo = median(values(lines("demo.txt"), "median_ns", "demo.txt")) / 1e9
    row("3 demo scenario, virtual s per wall s", f"{virtual / demo:.0f} ({virtual:.1f} s in {demo * 1e3:.1f} ms)",
        "1 (real time)", "—", "—", None, "headless")
    font = re.compile(r'"[^"]+\.(ttf|otf|ttc|pfb)"', re.IGNORECASE)
    for scenario, label, judged in [("one_frame", "without `shot`", True), ("one_shot", "with `shot` (control)", False)]:
        text = (results / f"opened_{scenario}.txt").read_text().splitlines()
        opened = {match.group(0) for line in text if "ENOENT" not in line for match in font.finditer(line)}
        config = sum(1 for line in text if "fonts.conf" in line and "ENOENT" not in line)
        row(f"3 font files opened, scenario {label}", f"{len(opened)} fonts, {config} fontconfig files", "—", "—",
            "0" if judged else "—", (len(opened) == 0 and config == 0) if judged else None, "headless")

    # Long scenarios: linear when the cost of a line is the same from 10k to 100k lines as from 1k
    # to 10k (the differences drop the fixed cost of a run). The sizes run in rounds, each size once
    # a round, so each cost of a line is a difference within one round, where a drift cancels; the
    # two costs are compared by their medians, as a ratio of one round's differences swings wide
    # when its 1k and 10k runs come close.
    long_runs = {}
    for entry in lines("long_scenarios.txt"):
        long_runs.setdefault(int(entry["lines"]), {})[int(entry["round"])] = entry
    sizes = (1000, 10000, 100000)
    if set(long_runs) != set(sizes) or any(set(long_runs[count]) != set(long_runs[1000]) for count in sizes):
        raise FailedRun("long_scenarios.txt: not one run of each size in every round")
    taken = {count: [float(long_runs[count][r]["median_ns"]) for r in sorted(long_runs[count])] for count in sizes}
    peak = {count: max(float(entry["peak_kib"]) for entry in long_runs[count].values()) for count in sizes}
    for count in sizes:
        row(f"7 scenario of {count // 1000}k lines", f"{spread(taken[count], fmt_ns)}, "
            f"{peak[count] / 1024:.1f} MiB peak", "—", "—", "—", None, "scenarios")
    slope_low = paired(taken[10000], taken[1000], lambda a, b: (a - b) / 9000, "long_scenarios.txt")
    slope_high = paired(taken[100000], taken[10000], lambda a, b: (a - b) / 90000, "long_scenarios.txt")
    growth = median(slope_high) / median(slope_low)
    row("7 long scenarios: a line's cost, 10k–100k against 1k–10k", f"{spread(slope_high, fmt_ns)} a line",
        f"{spread(slope_low, fmt_ns)} a line", f"{growth:.2f} ×", "linear (≤ 1.25 ×, medians of the rounds' costs)",
        growth <= 1.25, "scenarios")
    grown = (peak[100000] - peak[1000]) * 1024 / 99000
    above = (peak[100000] - peak[1000]) / 1024
    row("7 memory for 100k lines (peak, over 1k lines)", f"{above:.1f} MiB ({grown:.0f} bytes a line)", "—", "—",
        "< 8 MiB", above < 8, "scenarios")

    # The scenario reader alone, where the benchmark binary has it: a line's time and bytes.
    parses = {int(name.split("/")[1]): runs for name, runs in repetitions.items() if name.startswith("BM_ParseLongScenario/")}
    if {1000, 100000} <= parses.keys():
        for count, runs in sorted(parses.items()):
            per_line = [run["ns"] / count for run in runs]
            memory = max(run.get("bytes_per_line", float("nan")) for run in runs)
            row(f"7 reading a scenario of {count // 1000}k lines (benchmark)", f"{spread(per_line, fmt_ns)} a line, "
                f"{memory:.0f} bytes a line", "—", "—", "—", None, "benchmarks")
    if {1000, 10000, 100000} <= parses.keys():
        # As for the whole runs, a line's cost from the differences, 10k to 100k lines against 1k to
        # 10k: a line's time at 1k lines alone is that of a scenario held in the processor's cache.
        small_ns, middle_ns, large_ns = (median([run["ns"] for run in parses[count]]) for count in (1000, 10000, 100000))
        growth = ((large_ns - middle_ns) / 90000) / ((middle_ns - small_ns) / 9000)
        row("7 reading long scenarios: a line's cost, 10k–100k against 1k–10k (benchmark)", f"{growth:.2f} ×", "—",
            "—", "linear (≤ 1.25 ×)", growth <= 1.25, "benchmarks")
        held = max(run.get("bytes_per_line", float("nan")) for run in parses[100000]) * 100000 / 2**20
        row("7 memory of 100k parsed lines (benchmark)", f"{held:.1f} MiB", "—", "—", "< 8 MiB", held < 8, "benchmarks")

    # Exporting a 256 MiB package, in rounds with `cp` and `sync FILE`.
    size_kib = int((results / "export_size.txt").read_text()) / 1024
    exports = lines("export_app.txt")
    export = values(exports, "wall_ns", "export_app.txt")
    cp_sync = values(lines("export_cp_sync.txt"), "median_ns", "export_cp_sync.txt")
    cp = values(lines("export_cp.txt"), "median_ns", "export_cp.txt")
    against = paired(export, cp_sync, ratio, "export_app.txt")
    row("4 export of 256 MiB (read + safe write)", spread(export, fmt_ns), f"{spread(cp_sync, fmt_ns)} (cp + sync FILE)",
        f"{spread(against, lambda value: f'{value:.2f} ×')}", "≤ 1.0 × median, ≤ 1.3 × p90",
        median(against) <= 1.0 and p90(against) <= 1.3, "export")
    row("4 export of 256 MiB, against cp alone (no fsync)", spread(export, fmt_ns), f"{spread(cp, fmt_ns)} (cp)",
        f"{spread(paired(export, cp, ratio, 'export_cp.txt'), lambda value: f'{value:.2f} ×')}", "—", None, "export")
    # The probe's own figure for what the export added to the process, where it gives one; else
    # the high-water mark's growth over the export.
    given = next((key for key in ("peak_rss_delta_kib", "hwm_delta_kib") if all(key in entry for entry in exports)), None)
    if given is not None:
        grown_kib, how = max(float(entry[given]) for entry in exports), f"the probe's {given}"
    else:
        grown_kib = max(float(entry["hwm_after_kib"]) - float(entry["hwm_before_kib"]) for entry in exports)
        how = "VmHWM after − before"
    before_kib = max(float(entry["hwm_before_kib"]) for entry in exports)
    row(f"4 export peak memory ({how})", f"+{grown_kib / 1024:.1f} MiB ({before_kib / 1024:.1f} MiB before)",
        f"{size_kib / 1024:.0f} MiB (the file)", "—", "≤ 16 MiB above the program's own", grown_kib <= 16 * 1024, "export")

    # The window: start to its first whole splash frame, in rounds with a bare SDL window's first
    # present, both from the moment the timer started the run to the moment the present returned.
    starts = lines("start_log_app.txt")
    whole = values(starts, "present2_ms", "start_log_app.txt")
    bare = values(lines("start_log_bare.txt"), "present1_ms", "start_log_bare.txt")
    over = paired(whole, bare, difference, "start_log_app.txt")
    rounds = paired(whole, bare, ratio, "start_log_app.txt")
    row("6 window: start to the first whole splash frame (picture and texts)", spread(whole, fmt_ms),
        f"{spread(bare, fmt_ms)} (bare SDL window, same renderer, first present)",
        f"{spread(over, signed(fmt_ms))}; {spread(rounds, lambda value: f'{value:.2f} ×')}",
        "≤ bare + 8 ms (median of pairs)", median(over) <= 8, "window_start")
    first = values(lines("start_log_first.txt"), "present2_ms", "start_log_first.txt")
    row("6 (where) window: a first start, before the app has a note of its fonts", spread(first, fmt_ms),
        f"{spread(bare, fmt_ms)} (bare SDL window)",
        spread(paired(first, bare, difference, "start_log_first.txt"), signed(fmt_ms)),
        "—", None, "window_start")
    lifetime = values(lines("whole_frame_app.txt"), "median_ns", "whole_frame_app.txt")
    bare_lifetime = values(lines("first_present_bare.txt"), "median_ns", "first_present_bare.txt")
    row("6 (where) window: start to the process's end right after that frame", spread(lifetime, fmt_ns),
        f"{spread(bare_lifetime, fmt_ns)} (bare SDL window)",
        f"{spread(paired(lifetime, bare_lifetime, ratio, 'whole_frame_app.txt'), lambda value: f'{value:.2f} ×')}",
        "—", None, "window_start")
    backdrop = values(starts, "present1_ms", "start_log_app.txt")
    after = paired(whole, backdrop, difference, "start_log_app.txt")
    row("6 (where) window: the splash's background (first present) to the whole frame", spread(after, fmt_ms), "—",
        "—", "—", None, "window_start")
    threads = max(values(starts, "threads_at_video_init", "start_log_app.txt"))
    row("6 window: threads when SDL's video starts", f"{threads:.0f}", "1 (bare SDL window)", "—", "1", threads == 1,
        "window_start")

    # The still window, beside a bare SDL window over the same seconds.
    def still(prefix):
        first, last = (lines(f"{prefix}_{when}.txt")[0] for when in ("before", "after"))
        seconds = float(last["time"]) - float(first["time"])
        ticks = int(last["ticks"]) - int(first["ticks"])
        woken = int(last["all_threads"]) - int(first["all_threads"])
        return seconds, ticks, woken, last["threads"]

    seconds, ticks, woken, count = still("idle")
    _, bare_ticks, bare_woken, bare_count = still("idle_bare")
    row(f"6 still window, {seconds:.0f} s", f"{woken} wake-ups of {count} threads, {ticks} CPU ticks",
        f"{bare_woken} wake-ups of {bare_count} threads, {bare_ticks} ticks (bare SDL window)", "—",
        "0 wake-ups, 0 CPU ticks", woken == 0 and ticks == 0, "window_still")

    # The loading panel's share of a core over 10 s, against the still window's over its seconds.
    first, last = lines("loading_before.txt")[0], lines("loading_after.txt")[0]
    loading_seconds = float(last["time"]) - float(first["time"])
    loading_share = (int(last["ticks"]) - int(first["ticks"])) / 100 / loading_seconds
    row(f"7 loading panel: CPU over {loading_seconds:.0f} s", f"{loading_share * 100:.1f} % of a core",
        f"{ticks / 100 / seconds * 100:.1f} % (the still home panel, row 6)", "—", "≤ 2 % of a core",
        loading_share <= 0.02, "window_loading")

    # Each panel's first showing and its second, press to presented frame, in one window each run.
    visits = lines("window_visits.txt")
    firsts = [float(entry["first_us"]) / 1e3 for entry in visits if "first_us" in entry]
    seconds_ = [float(entry["second_us"]) / 1e3 for entry in visits if "second_us" in entry]
    if not firsts:
        raise FailedRun("window_visits.txt: no visit")
    row(f"7 window: press to the whole new panel, first showing ({len(firsts)} showings of 13 panels)",
        spread(firsts, fmt_ms), f"{spread(seconds_, fmt_ms)} (the same panels' second showing)",
        f"{spread(paired(firsts, seconds_, ratio, 'window_visits.txt'), lambda value: f'{value:.2f} ×')}",
        "≤ 16.7 ms (90th percentile)", p90(firsts) <= 16.7, "window_visits")
    home = values(visits, "resident_at_home_kib", "window_visits.txt")
    after = values(visits, "resident_kib", "window_visits.txt")
    bare_resident = values(lines("bare_resident.txt"), "resident_kib", "bare_resident.txt")[0]
    row("7 window: resident memory at home / after showing every panel",
        f"{median(home) / 1024:.1f} / {median(after) / 1024:.1f} MiB",
        f"{bare_resident / 1024:.1f} MiB (bare SDL window, same renderer)",
        f"+{(median(after) - bare_resident) / 1024:.1f} MiB", "≤ bare + 24 MiB", median(after) - bare_resident <= 24 * 1024,
        "window_visits")

    # Minutes of a person's presses in one window: the resident memory each minute, and the frames
    # presented that showed the same pixels as the one before.
    wander = lines("window_wander.txt")
    minutes = [float(entry["kib"]) for entry in wander if "minute" in entry]
    presented = [entry for entry in wander if "wander_presents" in entry]
    if len(minutes) < 2 or not presented:
        raise FailedRun("window_wander.txt: fewer than two minutes, or no count of presents")
    # The first minutes visit panels and scenes for the first time; the second half must stay flat.
    half = len(minutes) // 2
    growth = (minutes[-1] - minutes[half - 1]) / 1024
    row(f"7 window: resident memory over {len(minutes)} minutes of presses",
        f"{minutes[0] / 1024:.1f} MiB at minute 1, {minutes[half - 1] / 1024:.1f} at minute {half}, "
        f"{minutes[-1] / 1024:.1f} at minute {len(minutes)}", "—", f"{growth:+.1f} MiB in the second half",
        "flat in the second half (≤ +1 MiB)", growth <= 1, "window_wander")
    identical = presented[-1]["identical"]
    row(f"7 window: presents identical to the one before, {len(minutes)} minutes of presses",
        f"{identical} of {presented[-1]['wander_presents']}", "—", "—", "0",
        identical == "0" if identical != "unknown" else None, "window_wander")

    machine = dict(line.split("=", 1) for line in (results / "machine.txt").read_text().splitlines())
    print(f"Machine: {machine['cpu']}, nproc {machine['nproc']}, load average {machine['load']}; {machine['date']}; "
          f"`{machine['command'].strip()}`, {machine['seconds']} s")
    print()
    print("Figures are median / 90th percentile; a paired column is taken round by round (program and reference "
          "in each, the window's and the long scenarios' in an order that turns each round); load is the 1-minute average at the start → end of the part, over the CPUs.")
    print()
    print("| benchmark | figure | reference | paired | target | met | load |")
    print("|---|---|---|---|---|---|---|")
    for cells in rows:
        print("| " + " | ".join(cells) + " |")


try:
    main()
except FailedRun as failure:
    sys.exit(f"bench_table.py: {failure}; no table is made from a failed run")
