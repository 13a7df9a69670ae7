#!/usr/bin/env python3
# Turns the raw results that tools/bench.sh collected into its one table (Markdown), so that the
# script itself stays a list of measurements: each figure with its reference, ratio, target and
# whether the target was met.
import json
import re
import statistics
import sys
from pathlib import Path

results = Path(sys.argv[1])
rows = []


def row(benchmark, figure, reference, ratio, target, met):
    rows.append((benchmark, figure, reference, ratio, target, met))


def verdict(ok):
    return "—" if ok is None else ("yes" if ok else "no")


def fields(line):
    return {key: value for key, value in re.findall(r"(\w+)=(\S+)", line)}


def lines(name):
    path = results / name
    return [fields(line) for line in path.read_text().splitlines() if "=" in line] if path.exists() else []


def median_of(name, key):
    # A run that failed (a crash before the moment it was meant to reach) is no figure at all.
    failed = sum(int(entry.get("failures", 0)) for entry in lines(name))
    if failed:
        sys.exit(f"bench_table.py: {failed} of the runs in {name} failed; no figure is taken from it")
    values = [float(entry[key]) for entry in lines(name) if key in entry]
    return statistics.median(values) if values else float("nan")


# The benchmark binary: the median of the repetitions where there were several.
benchmarks = {}
for entry in json.loads((results / "benchmarks.json").read_text())["benchmarks"]:
    if entry.get("run_type") == "aggregate" and entry.get("aggregate_name") != "median":
        continue
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[entry["time_unit"]]
    benchmarks[entry["run_name"]] = dict(entry, ns=entry["real_time"] * scale)


def ns(name):
    return benchmarks[name]["ns"]


def allocs(name):
    return benchmarks[name].get("allocs_per_iter", float("nan"))


def fmt_ns(value):
    if value >= 1e6:
        return f"{value / 1e6:.2f} ms"
    if value >= 1e3:
        return f"{value / 1e3:.1f} µs"
    return f"{value:.0f} ns"


# 1. Idle frames of the main scene.
empty = ns("BM_EmptyEngineFrame")
empty_text = f"{fmt_ns(empty)} (empty engine frame)"
idle = ["BM_IdleMainSceneFirstPanel"] + sorted(
    (name for name in benchmarks if name.startswith("BM_IdleStillPanel/")),
    key=lambda name: [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", name)],
)
for name in idle:
    time, count = ns(name), allocs(name)
    label = "1 idle frame, first panel after the road" if name == "BM_IdleMainSceneFirstPanel" else \
        "1 idle frame, " + name.split("/", 1)[1]
    row(label, f"{fmt_ns(time)}, {count:g} allocs", empty_text, f"{time / empty:.1f}",
        "≤ ref + 0.5 µs, 0 allocs", verdict(time <= empty + 500 and count == 0))

# 2. The task machinery.
for name, label in [("BM_TaskStartSuspendResume", "2 task started, suspended once, resumed"),
                    ("BM_TaskAwaitingTask", "2 task awaiting a task (one frame)")]:
    row(label, f"{fmt_ns(ns(name))}, {allocs(name):g} allocs", empty_text, f"{ns(name) / empty:.1f}", "—", "—")
waits = "BM_ConcurrentWaitsResumedPerFrame/1000"
row("2 1000 waits resumed in one frame", f"{fmt_ns(ns(waits))} ({ns(waits) / 1000:.1f} ns a wait), "
    f"{allocs(waits):g} allocs", empty_text, f"{ns(waits) / empty:.0f}", "—", "—")

# 3. The headless host.
last = (results / "demo_last_line.txt").read_text().split()
virtual = float(last[0])
demo_wall = median_of("demo.txt", "median_ns") / 1e9
speed = virtual / demo_wall
row("3 demo scenario, virtual s per wall s", f"{speed:.0f} ({virtual:.1f} s in {demo_wall * 1e3:.1f} ms)",
    "1 (real time)", f"{speed:.0f}", "—", "—")
true_ns = median_of("start_true.txt", "median_ns")
start_ns = median_of("start_app.txt", "median_ns")
linked_ns = median_of("start_linked_empty.txt", "median_ns")
# The runs alternate with `true`'s; the cost over it is the median of the pairs' differences.
over_true = statistics.median(float(app["median_ns"]) - float(reference["median_ns"])
                              for app, reference in zip(lines("start_app.txt"), lines("start_true.txt")))
row("3 fixed cost: one-frame scenario, start to exit", f"{fmt_ns(start_ns)} ({fmt_ns(over_true)} over `true` in pairs)",
    f"{fmt_ns(true_ns)} (`true`)", f"{start_ns / true_ns:.1f}", "≤ ref + 2 ms", verdict(over_true <= 2e6))
row("3 (where) empty main linked to the drawing's libraries", fmt_ns(linked_ns), f"{fmt_ns(true_ns)} (`true`)",
    f"{linked_ns / true_ns:.1f}", "—", "—")
font = re.compile(r'"[^"]+\.(ttf|otf|ttc|pfb)"', re.IGNORECASE)
for scenario, label, want in [("one_frame", "without `shot`", 0), ("one_shot", "with `shot` (control)", None)]:
    text = (results / f"opened_{scenario}.txt").read_text()
    opened = {match.group(0) for line in text.splitlines() if "ENOENT" not in line for match in font.finditer(line)}
    config = sum(1 for line in text.splitlines() if "fonts.conf" in line and "ENOENT" not in line)
    row(f"3 font files opened, scenario {label}", f"{len(opened)} fonts, {config} fontconfig files", "0",
        "—", "0" if want == 0 else "—", verdict(len(opened) == 0 and config == 0) if want == 0 else "—")

# 4. Exporting a 256 MiB package.
size_kib = int((results / "export_size.txt").read_text()) / 1024
export_ns = median_of("export_app.txt", "wall_ns")
cp_ns = median_of("export_cp.txt", "median_ns")
cp_sync_ns = median_of("export_cp_sync.txt", "median_ns")
row("4 export 256 MiB (copy in the kernel + safe write), vs cp + sync", fmt_ns(export_ns),
    f"{fmt_ns(cp_sync_ns)} (cp + sync FILE)", f"{export_ns / cp_sync_ns:.2f}", "≤ 1.0 × ref",
    verdict(export_ns <= cp_sync_ns))
row("4 export 256 MiB, vs cp alone (no fsync)", fmt_ns(export_ns), f"{fmt_ns(cp_ns)} (cp)",
    f"{export_ns / cp_ns:.2f}", "— (cp does not fsync)", "—")
peak = max(float(entry["hwm_after_kib"]) for entry in lines("export_app.txt"))
before = max(float(entry["hwm_before_kib"]) for entry in lines("export_app.txt"))
delta = max(float(entry["hwm_after_kib"]) - float(entry["hwm_before_kib"]) for entry in lines("export_app.txt"))
row("4 export peak memory (VmHWM), above the program's own", f"{delta / 1024:.1f} MiB ({peak / 1024:.1f} MiB in all)",
    f"{size_kib / 1024:.0f} MiB (the file)", f"{delta / size_kib:.3f}", "≤ 16 MiB above",
    verdict(delta <= 16 * 1024))

# 5. Rendering the busy panel.
cached, uncached, plain = (ns(f"BM_RenderBusyPanel{kind}") for kind in ("Cached", "Uncached", "PlainSdl"))
row("5 busy panel s5 (mod 1, Arabic), cached", fmt_ns(cached), f"{fmt_ns(plain)} (plain SDL)",
    f"{cached / plain:.2f}", "≤ 1.5 ms and ≤ 1.2 × ref", verdict(cached <= 1.5e6 and cached <= 1.2 * plain))
row("5 busy panel s5, uncached (new Renderer)", fmt_ns(uncached), f"{fmt_ns(plain)} (plain SDL)",
    f"{uncached / plain:.2f}", "—", "—")
each, once = (ns(f"BM_BusyPanelPictures/{kind}") for kind in ("scaled_each_frame", "scaled_once"))
row("5 (where) s5's pictures scaled on every draw", fmt_ns(each), f"{fmt_ns(once)} (scaled once)",
    f"{each / once:.1f}", "—", "—")

# 6. The window host.
app_first = median_of("first_present_app.txt", "median_ns")
bare_first = median_of("first_present_bare.txt", "median_ns")
app_whole = median_of("whole_frame_app.txt", "median_ns")
row("6 window: start to first presented frame (the scene's background)", fmt_ns(app_first),
    f"{fmt_ns(bare_first)} (bare SDL window)", f"{app_first / bare_first:.2f}", "≤ 1.1 × ref",
    verdict(app_first <= 1.1 * bare_first))
row("6 window: start to the whole first frame (texts and pictures)", fmt_ns(app_whole),
    f"{fmt_ns(bare_first)} (bare SDL window)", f"{app_whole / bare_first:.2f}", "—", "—")
before, after = (lines(name)[0] for name in ("idle_before.txt", "idle_after.txt"))
seconds = float(after["time"]) - float(before["time"])
ticks = int(after["ticks"]) - int(before["ticks"])
core = ticks / 100 / seconds * 100
row(f"6 window idle on the home panel, {seconds:.0f} s: CPU", f"{core:.3f} % of a core ({ticks} ticks of 10 ms)",
    "0", "—", "< 0.2 %", verdict(core < 0.2))
main_switches = sum(int(after[k]) - int(before[k]) for k in ("voluntary", "involuntary"))
all_switches = int(after["all_threads"]) - int(before["all_threads"])
row(f"6 window idle, {seconds:.0f} s: wake-ups", f"{main_switches} main thread, {all_switches} all {after['threads']} threads",
    "0", "—", "0", verdict(main_switches == 0 and all_switches == 0))

machine = dict(line.split("=", 1) for line in (results / "machine.txt").read_text().splitlines())
print(f"Machine: {machine['cpu']}, nproc {machine['nproc']}, load average {machine['load']}; {machine['date']}; "
      f"`{machine['command'].strip()}`")
print()
print("| benchmark | figure | reference | ratio | target | met |")
print("|---|---|---|---|---|---|")
for cells in rows:
    print("| " + " | ".join(cells) + " |")
