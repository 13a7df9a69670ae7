#!/usr/bin/env python3
"""Rewrites the expected files of the golden scenario traces from a run of the current build.

A change that is meant to change what the app does (a caption, a mod's paragraph, a step of a flow)
fails the scenario checks with a diff of each trace. Once the diffs are what the change means, this
writes the new expected files: each scenario.* test's .trace, its .stderr where the check compares
one, and its .exit (kept only for a code other than 0). It is a tool, not a test: the checks still
fail on any difference until the files are rewritten, and the rewrite is for a person to review
(git diff tests/scenarios).

It first brings the preset's build up to date, then asks ctest for the scenario tests and their
arguments, so that it runs each scenario exactly as its check does (tests/scenarios/run_scenario.sh),
with the test preset's environment. tests/scenarios/shipped_demo.trace, the shipped demo's trace,
is also what the installed program's, the Debian package's and the window's demo tests compare.

Run without names, it also brings the language columns of docs/texts.md up to the captions, as
tools/update_texts_doc.sh does, so that a changed caption is one edit and this one command.

Usage: tools/update_traces.py [--preset dev|optimised] [NAME ...]
NAME is a scenario test's name without "scenario." (back_key, shipped_demo); none means every one.
"""
import argparse
import json
import os
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
RUNNER = ROOT / "tests" / "scenarios" / "run_scenario.sh"
CHECKER = ROOT / "tests" / "scenarios" / "check.sh"


def say(text):
    print(text, file=sys.stderr)


def preset_environment(preset):
    """The environment the test preset gives its tests, as ctest would."""
    presets = json.loads((ROOT / "CMakePresets.json").read_text())
    for test_preset in presets.get("testPresets", []):
        if test_preset["name"] == preset:
            return {name: value.replace("${sourceDir}", str(ROOT))
                    for name, value in test_preset.get("environment", {}).items()}
    sys.exit(f"update_traces: CMakePresets.json has no test preset {preset!r}")


def build(preset):
    if not (ROOT / "build" / preset / "build.ninja").exists():
        subprocess.run(["cmake", "--preset", preset], cwd=ROOT, check=True, stdout=sys.stderr)
    subprocess.run(["cmake", "--build", "--preset", preset], cwd=ROOT, check=True, stdout=sys.stderr)


def scenario_tests(preset):
    """(name, check.sh's arguments) of every scenario test of the preset."""
    listing = subprocess.run(["ctest", "--preset", preset, "--show-only=json-v1", "-R", r"^scenario\."],
                             cwd=ROOT, check=True, capture_output=True, text=True).stdout
    for test in json.loads(listing)["tests"]:
        command = test.get("command", [])
        if len(command) >= 7 and pathlib.Path(command[1]) == CHECKER:
            yield test["name"].removeprefix("scenario."), command[2:7]


def write_if_changed(path, text):
    if path.exists() and path.read_text() == text:
        return False
    path.write_text(text)
    return True


def update(arguments, environment):
    """Runs one scenario and writes its expected files; the ones it changed."""
    binary, scenario, base, assets, theme = arguments
    base = pathlib.Path(base or scenario.removesuffix(".txt"))
    with tempfile.TemporaryDirectory() as run:
        subprocess.run(["bash", str(RUNNER), binary, scenario, assets, theme, run], env=environment, check=True)
        got = {kind: pathlib.Path(run, kind).read_text() for kind in ("trace", "stderr", "exit")}
    changed = []
    trace = base.with_name(base.name + ".trace")
    if write_if_changed(trace, got["trace"]):
        changed.append(trace)
    stderr = base.with_name(base.name + ".stderr")
    if stderr.exists():
        if write_if_changed(stderr, got["stderr"]):
            changed.append(stderr)
    elif got["stderr"]:
        say(f"  {base.name}: its messages are not compared (no {stderr.name}); left so")
    exit_file = base.with_name(base.name + ".exit")
    if got["exit"].strip() != "0":
        if write_if_changed(exit_file, got["exit"]):
            changed.append(exit_file)
    elif exit_file.exists():
        exit_file.unlink()
        changed.append(exit_file)
    return changed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preset", default="dev", help="the build whose program runs the scenarios (default dev)")
    parser.add_argument("names", nargs="*", help="scenario names (back_key, shipped_demo); none for every one")
    options = parser.parse_args()
    build(options.preset)
    environment = dict(os.environ, **preset_environment(options.preset))
    tests = dict(scenario_tests(options.preset))
    unknown = [name for name in options.names if name not in tests]
    if unknown:
        sys.exit(f"update_traces: no scenario test {', '.join(unknown)}; there are {', '.join(sorted(tests))}")
    changed = []
    for name in options.names or sorted(tests):
        changed += update(tests[name], environment)
    if not options.names:
        changed += update_texts_page(options.preset)
    for path in changed:
        say(f"rewrote {path.relative_to(ROOT)}" if path.exists() else f"removed {path.relative_to(ROOT)}")
    say(f"{len(changed)} expected file(s) changed; review them with: git diff tests/scenarios docs/texts.md")


def update_texts_page(preset):
    """Rewrites docs/texts.md from the texts; the page when it changed."""
    page = ROOT / "docs" / "texts.md"
    before = page.read_text()
    result = subprocess.run([str(ROOT / "build" / preset / "tests" / "modcatalog_texts_doc"), "--write", str(page)])
    if result.returncode != 0:
        say("  docs/texts.md: a new caption's row needs the words of where it shows")
    return [page] if page.read_text() != before else []


if __name__ == "__main__":
    main()
