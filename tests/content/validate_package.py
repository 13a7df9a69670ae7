#!/usr/bin/env python3
"""Runs the game maker's add-on validator on one shipped package, as the game would receive it, in
one of its suites: 'main', its default, or 'addon', its stricter checks of an add-on's packaging.

The package is unzipped into folders named *_bp / *_rp, which is how the validator tells a behaviour
pack from a resource pack, in a fresh folder of its own: the validator's answer depends on what
earlier runs left in its working folder. Its report is read from the file it writes there, which
names the suite that ran, so a run of another suite than the one asked for fails; the validator's
own --json output would run the default suite whatever the argument. Any error or warning fails the
check unless the accepted list names it with a reason, and so does any recommendation; an accepted
entry that the validator no longer reports fails it too, so the list cannot go stale. The report is
kept beside the build.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

HARMLESS = {"info", "testPass", "featureAggregate", "unknown"}
# The validator's kinds of finding, by the number its report file gives them.
ITEM_TYPES = ["testFail", "testPass", "info", "error", "warning", "internalProcessingError", "recommendation",
              "featureAggregate", "unknown"]
# The suites by the argument that runs them and the number the report names them by.
SUITES = {"main": 0, "addon": 2}
# The game versions the packs are judged against: those the pinned validator falls back to without
# a network. Pinned, so that a machine with a network, where it would ask for the latest release,
# judges the same packs the same way.
GAME_VERSIONS = {"MCT_TEST_PINNED_MC_VERSION": "1.26.0", "MCT_TEST_PINNED_MC_PREVIEW_VERSION": "1.26.10.27"}


def fail(message):
    print(f"validate_package: {message}", file=sys.stderr)
    sys.exit(1)


def read_accepted(path):
    """Lines 'GENERATOR | /pack_folder/path | reason'; a line starting with '#' is a comment. GENERATOR
    is the validator's generator, alone or with the number of its test (CADDONREQ164); the path is a
    file, or a pack folder alone for what the validator says of a pack as a whole."""
    accepted = []
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        parts = [part.strip() for part in line.split("|")]
        if len(parts) != 3 or not all(parts):
            fail(f"{path}:{number}: expected 'GENERATOR | /path | reason', got: {line}")
        if not parts[1].startswith("/") or parts[1] == "/":
            fail(f"{path}:{number}: the path '{parts[1]}' is not /PACK_FOLDER[/FILE] as the validator reports it")
        accepted.append({"generator": parts[0], "path": parts[1], "reason": parts[2], "line": number})
    return accepted


def pack_suffix(manifest):
    kinds = {module.get("type") for module in manifest.get("modules", [])}
    if kinds & {"data", "script"}:
        return "_bp"
    if "resources" in kinds:
        return "_rp"
    fail(f"a pack whose modules are {sorted(kinds)} is neither a behaviour nor a resource pack")


def unpack(package, into):
    """Unzips the package so that every pack sits in a folder ending in _bp or _rp; returns them."""
    with zipfile.ZipFile(package) as archive:
        archive.extractall(into)
    if (into / "manifest.json").is_file():
        manifest = json.loads((into / "manifest.json").read_text(encoding="utf-8"))
        folder = into / (package.stem + pack_suffix(manifest))
        members = list(into.iterdir())
        folder.mkdir()
        for member in members:
            shutil.move(str(member), folder / member.name)
    folders = sorted(path for path in into.iterdir())
    for folder in folders:
        if not folder.is_dir() or not folder.name.endswith(("_bp", "_rp")):
            fail(f"{package.name}: {folder.name} at the top is not a pack folder ending in _bp or _rp")
    return [folder.name for folder in folders]


def run_validator(node, validator, project, scratch, suite):
    cli = Path(validator).resolve() / "node_modules" / "@minecraft" / "creator-tools" / "cli" / "index.mjs"
    if not cli.is_file():
        fail(f"the add-on validator is not installed at {cli}; ./test installs it (tools/setup.sh)")
    # The validator writes an output folder into its working directory and settings under HOME.
    env = dict(os.environ, HOME=str(scratch), **GAME_VERSIONS)
    result = subprocess.run([node, str(cli), "validate", suite, "-i", str(project), "--offline", "-y"],
                            cwd=scratch, env=env, capture_output=True, text=True, timeout=600)
    written = scratch / "out" / f"{project.name}.mcr.json"
    if not written.is_file():
        fail(f"the validator wrote no report at {written} (exit {result.returncode}):\n{result.stdout}\n{result.stderr}")
    report = json.loads(written.read_text(encoding="utf-8"))
    if report.get("suite") != SUITES[suite]:
        fail(f"asked for the '{suite}' suite, the validator ran suite number {report.get('suite')}")
    return report


def as_finding(item, summary):
    """One item of the report file, under the names the validator prints it with."""
    kind = item.get("iTp")
    finding = {"type": ITEM_TYPES[kind] if isinstance(kind, int) and 0 <= kind < len(ITEM_TYPES) else "unknown",
               "generatorId": item.get("gId", ""), "test": item.get("gIx")}
    message = item.get("m") or summary.get(finding["generatorId"], {}).get(str(finding["test"]), {}).get(
        "defaultMessage")
    for key, value in (("path", item.get("p")), ("message", message), ("data", item.get("d"))):
        if value not in (None, ""):
            finding[key] = value
    return finding


def findings(report):
    """What the report finds wrong. A failed test is left out where its own errors or warnings are
    listed, since each of those is judged on its own."""
    summary = report.get("info", {}).get("summary", {})
    items = [as_finding(item, summary) for item in report.get("items", [])]
    explained = {item["generatorId"] for item in items if item["type"] in ("error", "warning")}
    for item in items:
        if item["type"] in HARMLESS or (item["type"] == "testFail" and item["generatorId"] in explained):
            continue
        yield item


def describe(item):
    data = f" ({item['data']})" if item.get("data") else ""
    return (f"{item.get('type')} {item.get('generatorId')}{item.get('test', '')} {item.get('path', '')}: "
            f"{item.get('message')}{data}")


def accepts(entry, item, folders):
    if entry["generator"] not in (item["generatorId"], f"{item['generatorId']}{item.get('test')}"):
        return False
    # What the validator says of a whole pack comes without a path; the entry names the pack's folder.
    return entry["path"] == item.get("path", "/" + "/".join(folders))


def judge(report, folders, accepted):
    """The problems that fail the package, as lines; empty when it passes."""
    problems = []
    mine = [entry for entry in accepted if entry["path"].split("/")[1] in folders]
    used = set()
    accepted_counts = {"error": 0, "warning": 0}
    for item in findings(report):
        entry = next((entry for entry in mine if accepts(entry, item, folders)), None)
        if entry is None:
            problems.append(describe(item))
        else:
            used.add(entry["line"])
            if item["type"] in accepted_counts:
                accepted_counts[item["type"]] += 1
    for entry in mine:
        if entry["line"] not in used:
            problems.append(f"accepted line {entry['line']} ({entry['generator']} {entry['path']}) is no longer "
                            "reported: remove it")
    info = report.get("info", {})
    errors, warnings = info.get("errorCount", 0), info.get("warningCount", 0)
    if not problems and (errors > accepted_counts["error"] or warnings > accepted_counts["warning"]):
        problems.append(f"the report counts {errors} errors and {warnings} warnings, of which "
                        f"{accepted_counts['error']} and {accepted_counts['warning']} are accepted")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--node", required=True)
    parser.add_argument("--validator", required=True, help="folder the validator is installed in")
    parser.add_argument("--package", required=True, type=Path)
    parser.add_argument("--suite", choices=sorted(SUITES), default="main")
    parser.add_argument("--accepted", required=True, help="findings kept, with their reasons")
    parser.add_argument("--report", required=True, type=Path, help="where the JSON report is kept")
    parser.add_argument("--expect", help="the check must fail with a problem holding this text")
    parser.add_argument("--plant", help="PACK_FOLDER/PATH=FILE: copy FILE into the unpacked package first")
    args = parser.parse_args()

    if not args.package.is_file():
        fail(f"no package at {args.package}")
    accepted = read_accepted(args.accepted)
    with tempfile.TemporaryDirectory(prefix="validate-") as scratch_name:
        scratch = Path(scratch_name)
        project = scratch / args.package.stem
        project.mkdir()
        folders = unpack(args.package, project)
        if args.plant:
            inside, _, source = args.plant.partition("=")
            if not inside or not Path(source).is_file():
                fail(f"--plant wants PACK_FOLDER/PATH=FILE with an existing FILE, got {args.plant}")
            target = project / inside
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, target)
        report = run_validator(args.node, args.validator, project, scratch, args.suite)
    args.report.parent.mkdir(parents=True, exist_ok=True)
    args.report.write_text(json.dumps(report, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    problems = judge(report, folders, accepted)

    if args.expect is not None:
        if not any(args.expect in problem for problem in problems):
            fail(f"{args.package.name}: expected a problem holding '{args.expect}', found:\n  "
                 + "\n  ".join(problems or ["none"]))
        print(f"{args.package.name}: the planted fault is reported")
        return
    if problems:
        fail(f"{args.package.name} (report: {args.report}):\n  " + "\n  ".join(problems))
    print(f"{args.package.name}: no error, no warning, no recommendation in the '{args.suite}' suite but those "
          "accepted with a reason")


if __name__ == "__main__":
    main()
