#!/usr/bin/env python3
"""Type-checks the scripts a shipped package carries against the script API version its manifest
names, with the game maker's published types, strictly (every parameter typed, in JSDoc): a call
the API does not have is caught here, inside a helper too, where the game would only stop the
script when it runs. The add-on validator does not check this.

usage: check_scripts.py NODE TOOLS_DIR PACKAGE            check the package's scripts
       check_scripts.py NODE TOOLS_DIR PACKAGE --faults   a call the API lacks must be caught
"""

import json
import os
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

API = "@minecraft/server"


def fail(message):
    print(f"check_scripts: {message}", file=sys.stderr)
    sys.exit(1)


def scripts_and_versions(package):
    """The script files of each pack with a script module, and the API versions the packs name."""
    with zipfile.ZipFile(package) as archive:
        names = archive.namelist()
        scripts, versions = {}, set()
        for manifest in (name for name in names if name.rsplit("/", 1)[-1] == "manifest.json"):
            root = manifest[: -len("manifest.json")]
            data = json.loads(archive.read(manifest))
            if not any(module.get("type") == "script" for module in data.get("modules", [])):
                continue
            versions |= {d.get("version") for d in data.get("dependencies", []) if d.get("module_name") == API}
            for name in names:
                if name.startswith(root + "scripts/") and name.endswith(".js"):
                    scripts[name] = archive.read(name).decode("utf-8")
    return scripts, versions


def type_errors(node, tools, scripts):
    with tempfile.TemporaryDirectory(prefix="scripts-") as scratch_name:
        scratch = Path(scratch_name)
        # The checker finds the API's types the way the scripts import them: from node_modules.
        os.symlink(tools / "node_modules", scratch / "node_modules")
        files = []
        for name, text in scripts.items():
            path = scratch / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
            files.append(str(path))
        checker = tools / "node_modules" / "typescript" / "bin" / "tsc"
        result = subprocess.run([node, str(checker), "--noEmit", "--allowJs", "--checkJs", "--target", "es2022",
                                 "--module", "es2022", "--moduleResolution", "bundler", "--strict", *files],
                                capture_output=True, text=True, timeout=600)
        return result.returncode, (result.stdout + result.stderr).replace(str(scratch) + "/", "")


def main():
    arguments = sys.argv[1:]
    if len(arguments) not in (3, 4) or arguments[3:] not in ([], ["--faults"]):
        fail(__doc__)
    node, tools, package = arguments[0], Path(arguments[1]).resolve(), Path(arguments[2])
    installed = tools / "node_modules" / "@minecraft" / "server" / "package.json"
    if not installed.is_file():
        fail(f"the script API's types are not installed in {tools}; ./test installs them (tools/setup.sh)")
    scripts, versions = scripts_and_versions(package)
    if not scripts:
        fail(f"{package.name} has no scripts to check")
    typed = json.loads(installed.read_text())["version"]
    if versions != {typed}:
        fail(f"{package.name} names {API} {sorted(versions)}, the types installed are {typed}")
    if arguments[3:] == ["--faults"]:
        # A call the API lacks, planted at the top level and inside a helper, where only typed
        # parameters let the checker see it.
        first = sorted(scripts)[0]
        planted = {"top level": (first, scripts[first] + "\nsystem.runEverySecond();\n", "runEverySecond")}
        for name, text in sorted(scripts.items()):
            helper = text.find("function ")
            body = text.find("{", helper)
            if helper >= 0 and body >= 0:
                inside = text[: body + 1] + "\n  block.permutation.getStateNoSuchMethod();" + text[body + 1:]
                planted["a helper"] = (name, inside, "getStateNoSuchMethod")
                break
        if "a helper" not in planted:
            fail(f"{package.name} has no helper to plant a fault in")
        for where, (name, text, call) in planted.items():
            code, output = type_errors(node, tools, {**scripts, name: text})
            if code == 0 or call not in output:
                fail(f"{package.name}: a call the API lacks, planted in {where} of {name}, was not caught:\n{output}")
            print(f"{package.name}: the call planted in {where} of {name} is caught")
        return
    code, output = type_errors(node, tools, scripts)
    if code != 0:
        fail(f"{package.name}: its scripts do not fit {API} {typed}:\n{output}")
    print(f"{package.name}: {len(scripts)} scripts fit {API} {typed}")


if __name__ == "__main__":
    main()
