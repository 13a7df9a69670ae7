# The statistics of tools/bench.sh's table, apart from the table so that they are tested
# (tests/bench/bench_stats_test.py): the raw result lines, median and 90th percentile, figures taken
# pair by pair from interleaved runs, and the rule that a failed run gives no figure at all.
import re
import statistics


class FailedRun(Exception):
    """A timed run that did not end as it should; the table stops instead of giving a figure."""


def fields(line):
    return {key: value for key, value in re.findall(r"(\w+)=(\S+)", line)}


def entries(text, source):
    """The key=value lines of one result file; any line with failures > 0 or copied=0 stops it."""
    found = [fields(line) for line in text.splitlines() if "=" in line]
    for number, entry in enumerate(found, 1):
        if int(entry.get("failures", 0)) != 0 or entry.get("copied", "1") == "0":
            raise FailedRun(f"{source}: run {number} failed ({' '.join(f'{k}={v}' for k, v in entry.items())})")
    return found


def values(found, key, source):
    taken = [float(entry[key]) for entry in found if key in entry]
    if not taken:
        raise FailedRun(f"{source}: no {key} in any run")
    return taken


def percentile(taken, fraction):
    """Linear between the two nearest ranks, as numpy's default: the median is percentile 0.5."""
    if not taken:
        raise ValueError("no values")
    ordered = sorted(taken)
    position = (len(ordered) - 1) * fraction
    below = int(position)
    above = min(below + 1, len(ordered) - 1)
    return ordered[below] + (ordered[above] - ordered[below]) * (position - below)


def median(taken):
    return statistics.median(taken)


def p90(taken):
    return percentile(taken, 0.9)


def paired(program, reference, combine, source):
    """One figure per round from runs taken program, reference, program, ...: a drift of the
    machine moves both runs of a round alike, so it cancels in the pair's ratio or difference."""
    if len(program) != len(reference):
        raise FailedRun(f"{source}: {len(program)} program runs against {len(reference)} reference runs")
    if not program:
        raise FailedRun(f"{source}: no rounds")
    return [combine(a, b) for a, b in zip(program, reference)]


def ratio(a, b):
    return a / b


def difference(a, b):
    return a - b
