#!/usr/bin/env python3
"""Checks every quoted #include of the tree against the layers that the build declares.

The build writes its layers to layers.txt (one line a target: its name, its folders, the targets it
may include). A file of a folder may include headers of its own folder, of the folders its target
names before it, and of every folder of the targets it may include, directly or through them; the
targets may not name each other in a circle, so neither can the folders. Any other include is named
with its file and line.

An include is resolved as the compiler does: a quoted one beside the including file first, so that
"../app/AdsDemo.h" or "views/SetAbout1.h" is the file it reaches, whatever the include paths are. An
include in angle brackets is checked when it names a folder of the layers. The build runs this check
before it compiles anything.

Usage: check_layers.py SOURCE_ROOT LAYERS_TXT [STAMP]
"""
import os
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
SOURCE_SUFFIXES = (".h", ".cpp", ".h.in")


def read_layers(path):
    """(folder of each target, targets each target may include, target of each folder)."""
    folders, dependencies, owner = {}, {}, {}
    for number, line in enumerate(pathlib.Path(path).read_text().splitlines(), 1):
        fields = line.split()
        if not fields:
            continue
        if len(fields) not in (2, 3):
            sys.exit(f"{path}:{number}: expected 'target folders [targets]', got {line!r}")
        target = fields[0]
        folders[target] = fields[1].split(",")
        dependencies[target] = fields[2].split(",") if len(fields) == 3 else []
        for folder in folders[target]:
            owner[folder] = target
    return folders, dependencies, owner


def allowed_folders(folders, dependencies, owner):
    """For each folder, the folders its files may include."""
    reachable = {}

    def folders_below(target, seen=()):
        if target in seen:
            sys.exit(f"layers: the targets {' -> '.join(seen + (target,))} link in a circle")
        if target not in reachable:
            result = set()
            for dependency in dependencies[target]:
                if dependency not in folders:
                    sys.exit(f"layers: {target} names {dependency}, which declares no layer")
                result |= set(folders[dependency]) | folders_below(dependency, seen + (target,))
            reachable[target] = result
        return reachable[target]

    allowed = {}
    for folder, target in owner.items():
        own = folders[target]
        allowed[folder] = set(own[: own.index(folder) + 1]) | folders_below(target)
    return allowed


def resolved(root, including, quote, included):
    """The included file's path from the root, as the compiler finds it; None for one outside the tree."""
    if quote == '"':
        beside = os.path.normpath(os.path.join(os.path.dirname(including), included))
        if (root / beside).is_file():
            return None if beside.startswith("..") else pathlib.PurePosixPath(beside)
    path = os.path.normpath(included)
    return None if path.startswith("..") or os.path.isabs(path) else pathlib.PurePosixPath(path)


def included_edges(root, owner):
    """(folder, file, line number, include as written, folder it reaches or None) of every include."""
    for folder in sorted(owner):
        for path in sorted((root / folder).iterdir()):
            if not path.is_file() or not path.name.endswith(SOURCE_SUFFIXES):
                continue
            including = str(path.relative_to(root))
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                quote, included = match.groups()
                target = resolved(root, including, quote, included)
                if quote == "<" and (target is None or str(target.parent) not in owner):
                    continue
                yield folder, including, number, included, None if target is None else str(target.parent)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__.strip().splitlines()[-1])
    root = pathlib.Path(sys.argv[1])
    folders, dependencies, owner = read_layers(sys.argv[2])
    allowed = allowed_folders(folders, dependencies, owner)
    faults = []
    for folder, path, number, included, included_folder in included_edges(root, owner):
        if included_folder is None:
            faults.append(f"{path}:{number}: includes {included}, which lies outside the source tree")
        elif included_folder == folder:
            continue
        elif included_folder not in owner:
            faults.append(f"{path}:{number}: includes {included}, which is in no layer of the build")
        elif included_folder not in allowed[folder]:
            faults.append(f"{path}:{number}: includes {included}, but {folder} may not include {included_folder}")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    if len(sys.argv) == 4:
        pathlib.Path(sys.argv[3]).touch()
    return 0


if __name__ == "__main__":
    sys.exit(main())
