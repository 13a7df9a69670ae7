#!/usr/bin/env python3
# The benchmark table's statistics: median and 90th percentile, figures taken pair by pair from
# interleaved rounds, and a failed timed run stopping the table instead of giving a figure.
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BENCH = Path(__file__).resolve().parents[2] / "bench"
sys.path.insert(0, str(BENCH))
import bench_stats  # noqa: E402


class Percentiles(unittest.TestCase):
    def test_median_and_p90(self):
        cases = [
            # values, median, p90
            ([7.0], 7.0, 7.0),
            ([2.0, 1.0], 1.5, 1.9),
            ([5.0, 1.0, 3.0], 3.0, 4.6),
            ([float(n) for n in range(10, 0, -1)], 5.5, 9.1),
            ([1.0] * 9 + [100.0], 1.0, 10.9),
        ]
        for taken, median, p90 in cases:
            with self.subTest(taken=taken):
                self.assertAlmostEqual(bench_stats.median(taken), median)
                self.assertAlmostEqual(bench_stats.p90(taken), p90)

    def test_no_values_is_an_error(self):
        with self.assertRaises(ValueError):
            bench_stats.p90([])


class Pairing(unittest.TestCase):
    def test_rounds_are_paired_in_order(self):
        cases = [
            # program, reference, combine, pairs
            ([10.0, 20.0], [9.0, 1.0], bench_stats.difference, [1.0, 19.0]),
            ([3.0, 8.0, 12.0], [2.0, 8.0, 6.0], bench_stats.ratio, [1.5, 1.0, 2.0]),
            # A machine that slows down over the run moves both runs of a round: the pairs see 2 ms
            # each time, the medians of the two lists 4 ms.
            ([3.0, 5.0, 13.0, 15.0, 17.0], [1.0, 3.0, 11.0, 13.0, 15.0], bench_stats.difference, [2.0] * 5),
        ]
        for program, reference, combine, pairs in cases:
            with self.subTest(program=program, reference=reference):
                self.assertEqual(bench_stats.paired(program, reference, combine, "case"), pairs)

    def test_unmatched_rounds_stop(self):
        for program, reference in [([1.0, 2.0], [1.0]), ([], [])]:
            with self.subTest(program=program, reference=reference):
                with self.assertRaises(bench_stats.FailedRun):
                    bench_stats.paired(program, reference, bench_stats.ratio, "case")


class FailedRuns(unittest.TestCase):
    def test_a_failed_line_stops(self):
        cases = [
            ("runs=1 median_ns=5 failures=0\nruns=1 median_ns=6 failures=0\n", None),
            ("runs=1 median_ns=5 failures=0\nruns=1 median_ns=6 failures=1\n", "run 2 failed"),
            ("copied=1 wall_ns=9\ncopied=0 wall_ns=3\n", "run 2 failed"),
            ("threads_at_video_init=1 present1_ms=4.5\n", None),
        ]
        for text, failure in cases:
            with self.subTest(text=text):
                if failure is None:
                    self.assertEqual(len(bench_stats.entries(text, "file.txt")), len(text.splitlines()))
                else:
                    with self.assertRaisesRegex(bench_stats.FailedRun, failure):
                        bench_stats.entries(text, "file.txt")


def timer_lines(medians):
    return "".join(f"runs=1 median_ns={value} min_ns={value} max_ns={value} peak_kib=9000 failures=0\n"
                   for value in medians)


def write_results(folder):
    names = ["BM_EmptyEngineFrame", "BM_IdleMainSceneFirstPanel", "BM_IdleStillPanel/s1", "BM_TaskStartSuspendResume",
             "BM_TaskAwaitingTask", "BM_ConcurrentWaitsResumedPerFrame/1000"]
    runs = [{"run_name": name, "run_type": "iteration", "real_time": 100 + rep, "time_unit": "ns", "allocs_per_iter": 0}
            for name in names for rep in range(3)]
    # The scenario reader: 2 µs a line at 1k lines, 2.1 µs at 10k, 2.2 µs at 100k; 60 bytes a line.
    runs += [{"run_name": f"BM_ParseLongScenario/{lines}", "run_type": "iteration", "real_time": lines * per_line,
              "time_unit": "ns", "bytes_per_line": 60} for lines, per_line in ((1000, 2000), (10000, 2100), (100000, 2200))]
    runs.append({"run_name": "BM_ParseLongScenario_BigO", "run_type": "aggregate", "aggregate_name": "BigO",
                 "real_time": 2.1, "time_unit": "ns"})
    (folder / "benchmarks.json").write_text(json.dumps({"benchmarks": runs}))
    # The busy panel's repetitions, each a pair of its two sides' time a round: 1.10, 1.10 and 1.26 ×
    # in pairs, where the lists' own medians (1.32 ms against 1.05 ms) would give 1.26 ×.
    (folder / "busy_panel.json").write_text(json.dumps({"benchmarks": [
        {"run_name": f"BM_RenderBusyPanelPaired/{kind}", "run_type": "iteration", "program_ns": program,
         "reference_ns": reference}
        for kind, pairs in (("cached", ((1.1e6, 1.0e6), (1.43e6, 1.3e6), (1.32e6, 1.05e6))),
                            ("uncached", ((9e6, 1e6), (10e6, 1e6))))
        for program, reference in pairs]}))
    files = {
        # The program 1.5 ms over `true` in every round, though the medians of the lists differ by 3 ms.
        "start_app.txt": timer_lines([2_500_000, 5_500_000, 8_500_000]),
        "start_true.txt": timer_lines([1_000_000, 4_000_000, 7_000_000]),
        # Against the empty program of the same rounds: 0.7, 0.6 and 0.9 ms over it.
        "start_empty_program.txt": timer_lines([1_800_000, 4_900_000, 7_600_000]),
        "start_linked_empty.txt": timer_lines([5_000_000]),
        "demo.txt": timer_lines([10_000_000]),
        "demo_last_line.txt": "58.7 frame\n",
        "opened_one_frame.txt": "",
        "opened_one_shot.txt": 'openat(AT_FDCWD, "/fonts/NotoSans-Regular.ttf", O_RDONLY) = 3\n',
        # Three rounds, each size once in each, in an order that turns: a line's cost up to 10k lines
        # is 1000, 1000 and 1889 ns round by round, beyond it 1100, 1522 and 1111 ns: 1111 against
        # 1000 ns at the medians, 1.11 ×; the sizes' own medians (3, 13 and 120 ms) would give 1.07 ×.
        "long_scenarios.txt": "".join(
            f"round={r} lines={n} " + timer_lines([times[n]])
            for r, times in enumerate(({1000: 2_000_000, 10000: 11_000_000, 100000: 110_000_000},
                                       {10000: 13_000_000, 100000: 150_000_000, 1000: 4_000_000},
                                       {100000: 120_000_000, 1000: 3_000_000, 10000: 20_000_000}))
            for n in times),
        "export_size.txt": str(256 * 1024 * 1024),
        "export_app.txt": "".join(f"copied=1 wall_ns={ns} hwm_before_kib=4000 hwm_after_kib=5000 hwm_delta_kib={delta}\n"
                                  for ns, delta in ((90, 1000), (100, 20000), (110, 24))),
        "export_cp_sync.txt": timer_lines([100, 100, 100]),
        "export_cp.txt": timer_lines([50, 50, 50]),
        "whole_frame_app.txt": timer_lines([110, 112, 114]),
        "first_present_bare.txt": timer_lines([100, 100, 100]),
        "start_log_app.txt": "".join(f"threads_at_video_init=1 present1_ms=90 present2_ms={ms}\n" for ms in (120, 99, 130)),
        "start_log_bare.txt": "".join(f"threads_at_video_init=1 present1_ms={ms}\n" for ms in (100, 90, 130)),
        # Quicker than the bare window in two rounds of three: 15 and 10 ms before it, then 5 ms after.
        "start_log_first.txt": "".join(f"threads_at_video_init=1 present1_ms=90 present2_ms={ms}\n" for ms in (85, 80, 135)),
        "idle_before.txt": "ticks=5 all_threads=40 threads=30 time=100.0\n",
        "idle_after.txt": "ticks=5 all_threads=40 threads=30 time=120.0\n",
        "idle_bare_before.txt": "ticks=3 all_threads=20 threads=20 time=100.0\n",
        "idle_bare_after.txt": "ticks=3 all_threads=20 threads=20 time=120.0\n",
        # 15 ticks over 10 s on the loading panel: 1.5 % of a core, met.
        "loading_before.txt": "ticks=100 all_threads=40 threads=30 time=50.0\n",
        "loading_after.txt": "ticks=115 all_threads=90 threads=30 time=60.0\n",
        # Two runs of two panels: first showings 4, 6, 5 and 20 ms against 2 ms each.
        "window_visits.txt": "resident_at_home_kib=100000\nvisit s3 first_us=4000 second_us=2000\n"
                             "visit s4 first_us=6000 second_us=2000\nresident_kib=110000\n"
                             "resident_at_home_kib=100000\nvisit s3 first_us=5000 second_us=2000\n"
                             "visit s4 first_us=20000 second_us=2000\nresident_kib=112000\n",
        "bare_resident.txt": "resident_kib=90000\n",
        # Four minutes: 30, 31, 31.5 and 32.5 MiB, +1.5 MiB in the second half; no frame presented twice.
        "window_wander.txt": "wander_resident minute=1 kib=30720\nwander_resident minute=2 kib=31744\n"
                             "wander_resident minute=3 kib=32256\nwander_resident minute=4 kib=33280\n"
                             "wander_presents=400 identical=0\n",
        "machine.txt": "nproc=2\ncpu=test\ndate=today\nload=1 1 1 before, 2 2 2 after\nseconds=5\ncommand=tools/bench.sh\n",
    }
    for part in ("benchmarks", "busy_panel", "headless", "scenarios", "export", "window_start", "window_still",
                 "window_loading", "window_visits", "window_wander"):
        files[f"load_{part}.txt"] = "start_load=1.00 cpus=2\nend_load=2.00 cpus=2\n"
    for name, text in files.items():
        (folder / name).write_text(text)


class Table(unittest.TestCase):
    def run_table(self, folder):
        return subprocess.run([sys.executable, str(BENCH / "bench_table.py"), str(folder)], capture_output=True, text=True)

    def test_the_table_from_whole_results(self):
        with tempfile.TemporaryDirectory() as folder:
            write_results(Path(folder))
            done = self.run_table(folder)
        self.assertEqual(done.returncode, 0, done.stderr)
        headless = next(line for line in done.stdout.splitlines() if "headless one-frame run" in line)
        self.assertIn("+1.50 ms / +1.50 ms", headless)
        self.assertTrue(headless.endswith("| yes | 1.00 → 2.00 / 2 |"), headless)
        floor = next(line for line in done.stdout.splitlines() if "against an empty C++ program" in line)
        self.assertIn("| +700.0 µs / +860.0 µs | ≤ ref + 1 ms (median of pairs) | yes |", floor)
        export = next(line for line in done.stdout.splitlines() if "export of 256 MiB (read" in line)
        self.assertIn("1.00 × / 1.08 ×", export)
        # The probe's largest figure, over 16 MiB: missed.
        peak = next(line for line in done.stdout.splitlines() if "export peak memory" in line)
        self.assertIn("hwm_delta_kib) | +19.5 MiB", peak)
        self.assertIn("| no |", peak)
        # A line's cost from the differences: (220 - 21) ms over 90k lines against (21 - 2) ms over 9k.
        reading = next(line for line in done.stdout.splitlines() if "reading long scenarios: a line's cost" in line)
        self.assertIn("| 1.05 × | — | — | linear (≤ 1.25 ×) | yes |", reading)
        scenarios = next(line for line in done.stdout.splitlines() if "long scenarios: a line's cost" in line
                         and "benchmark" not in line)
        self.assertIn("| 1.1 µs / 1.4 µs a line | 1.0 µs / 1.7 µs a line | 1.11 × | linear (≤ 1.25 ×, medians of "
                      "the rounds' costs) | yes |", scenarios)
        memory = next(line for line in done.stdout.splitlines() if "memory of 100k parsed lines" in line)
        self.assertIn("| 5.7 MiB |", memory)
        panel = next(line for line in done.stdout.splitlines() if "busy panel s5 (mod 1, Arabic), cached" in line)
        self.assertIn("| 1.10 × / 1.23 × | ≤ 1.5 ms and ≤ 1.2 × ref (median of pairs) | yes |", panel)
        uncached = next(line for line in done.stdout.splitlines() if "busy panel s5, uncached" in line)
        self.assertIn("| 9.50 × / 9.90 × | — | — |", uncached)
        # The window's rounds: +20, +9 and 0 ms over the bare window, 1.20, 1.10 and 1.00 ×; the
        # difference's median +9 ms misses; the lists' own medians, 120 against 100 ms, would give +20 ms.
        window = next(line for line in done.stdout.splitlines() if "first whole splash frame" in line)
        self.assertIn("| +9.00 ms / +17.80 ms; 1.10 × / 1.18 × | ≤ bare + 8 ms (median of pairs) | no |", window)
        # A first start's differences keep their sign: −10 ms in the middle, +2 ms at the 90th percentile.
        first = next(line for line in done.stdout.splitlines() if "a first start, before" in line)
        self.assertIn("| −10.00 ms / +2.00 ms | — | — |", first)
        loading = next(line for line in done.stdout.splitlines() if "loading panel: CPU" in line)
        self.assertIn("| 1.5 % of a core |", loading)
        self.assertIn("| ≤ 2 % of a core | yes |", loading)
        # First showings 4, 5, 6 and 20 ms: the median 5.50 ms, the 90th percentile 15.80 ms, met.
        visits = next(line for line in done.stdout.splitlines() if "first showing" in line)
        self.assertIn("| 5.50 ms / 15.80 ms |", visits)
        self.assertIn("| 2.75 × / 7.90 × | ≤ 16.7 ms (90th percentile) | yes |", visits)
        resident = next(line for line in done.stdout.splitlines() if "resident memory" in line)
        self.assertIn("| 97.7 / 108.4 MiB | 87.9 MiB (bare SDL window, same renderer) | +20.5 MiB | ≤ bare + 24 MiB | yes |",
                      resident)
        growth = next(line for line in done.stdout.splitlines() if "minutes of presses" in line and "resident" in line)
        self.assertIn("| 30.0 MiB at minute 1, 31.0 at minute 2, 32.5 at minute 4 | — | +1.5 MiB in the second half |",
                      growth)
        self.assertIn("| flat in the second half (≤ +1 MiB) | no |", growth)
        identical = next(line for line in done.stdout.splitlines() if "presents identical" in line)
        self.assertIn("| 0 of 400 | — | — | 0 | yes |", identical)

    def test_a_failed_run_stops_the_table(self):
        cases = [
            # file, its text, what the message says
            ("whole_frame_app.txt", timer_lines([110]) + timer_lines([0]).replace("failures=0", "failures=1"),
             "whole_frame_app.txt: run 2 failed"),
            ("start_log_bare.txt", "threads_at_video_init=1 present1_ms=100\n", "3 program runs against 1 reference runs"),
            ("export_app.txt", "copied=0 wall_ns=5 hwm_before_kib=1 hwm_after_kib=2\n", "export_app.txt: run 1 failed"),
            ("start_true.txt", timer_lines([1_000_000, 4_000_000]), "3 program runs against 2 reference runs"),
            ("idle_after.txt", None, "idle_after.txt: missing"),
            ("busy_panel.json", None, "busy_panel.json: missing"),
            ("busy_panel.json", json.dumps({"benchmarks": [{"run_name": "BM_RenderBusyPanelPaired/cached",
                                                            "error_occurred": True, "error_message": "no canvas"}]}),
             "BM_RenderBusyPanelPaired/cached failed (no canvas)"),
            ("busy_panel.json", json.dumps({"benchmarks": []}), "no BM_RenderBusyPanelPaired/cached"),
            ("window_wander.txt", "wander_resident minute=1 kib=30720\n", "window_wander.txt: fewer than two minutes"),
            ("long_scenarios.txt", "round=0 lines=1000 " + timer_lines([1]) + "round=0 lines=10000 " + timer_lines([2]),
             "long_scenarios.txt: not one run of each size in every round"),
        ]
        for name, text, message in cases:
            with self.subTest(name=name), tempfile.TemporaryDirectory() as folder:
                write_results(Path(folder))
                if text is None:
                    (Path(folder) / name).unlink()
                else:
                    (Path(folder) / name).write_text(text)
                done = self.run_table(folder)
                self.assertEqual(done.returncode, 1)
                self.assertIn(message, done.stderr)
                self.assertEqual(done.stdout, "")


if __name__ == "__main__":
    unittest.main()
