#!/usr/bin/env python3
"""Checks that a shipped package names its content in the game languages the catalogue speaks.

Every pack lists en_US, ru_RU, es_ES, es_MX, pt_BR and pt_PT in texts/languages.json and has a
language file for each with the same keys, none empty; its manifest's name and description are
keys of those files. Every block, item, crafting table and message of the package is named either by
a key of a resource pack's language files or by plain text: the game looks names up only in resource
packs (a behaviour pack's language files name the pack itself and nothing else), and shows a key it
cannot find to the player as the raw key, in every language. An item's display name key is
written with dots alone: one holding a ':' is not looked up.

usage: check_languages.py PACKAGE            check a package
       check_languages.py --faults PACKAGE   check that each planted fault in it is caught
"""

import json
import re
import sys
import zipfile

LANGUAGES = ["en_US", "ru_RU", "es_ES", "es_MX", "pt_BR", "pt_PT"]
# A language key as the game writes them ("tile.modcat_clockwork:warm_lantern.name"); a name in words
# ("Carpenter's Bench") is shown as it is written.
KEY = re.compile(r"[a-z0-9_]+(\.[a-z0-9_:-]+)+")


def read(package):
    with zipfile.ZipFile(package) as archive:
        # Only the text files name anything; pictures are left out.
        return {name: archive.read(name).decode("utf-8") for name in archive.namelist()
                if name.endswith((".json", ".lang", ".mcfunction"))}


def roots(files):
    return sorted(path[: -len("manifest.json")] for path in files if path.rsplit("/", 1)[-1] == "manifest.json")


def is_resource_pack(manifest):
    return any(module.get("type") == "resources" for module in manifest.get("modules", []))


def parse_lang(text):
    keys = {}
    for line in text.splitlines():
        line = line.split("##", 1)[0].strip()
        if line:
            key, _, value = line.partition("=")
            keys[key] = value.strip()
    return keys


def needed_keys(files, root):
    """The keys the game looks up for what this pack defines: name -> where it is asked for."""
    needed = {}
    for path, text in files.items():
        if not path.startswith(root):
            continue
        inside = path[len(root):]
        if inside.startswith("blocks/") and path.endswith(".json"):
            block = json.loads(text).get("minecraft:block", {})
            identifier = block.get("description", {}).get("identifier")
            components = block.get("components", {})
            name = components.get("minecraft:display_name", f"tile.{identifier}.name")
            needed[name] = path
            table = components.get("minecraft:crafting_table")
            if table:
                needed[table.get("table_name", "")] = path + " (crafting table)"
        elif inside.startswith("items/") and path.endswith(".json"):
            item = json.loads(text).get("minecraft:item", {})
            identifier = item.get("description", {}).get("identifier")
            shown = item.get("components", {}).get("minecraft:display_name", {}).get("value", f"item.{identifier}")
            needed[shown] = path
        elif inside.startswith("functions/") and path.endswith(".mcfunction"):
            for key in re.findall(r'"translate"\s*:\s*"([^"]+)"', text):
                needed[key] = path
    return needed


def item_display_names(files, packs):
    """The names the items give themselves by their minecraft:display_name: name -> item file."""
    names = {}
    for root in packs:
        for path, text in files.items():
            if path.startswith(root + "items/") and path.endswith(".json"):
                shown = json.loads(text).get("minecraft:item", {}).get("components", {}).get("minecraft:display_name")
                if shown:
                    names[shown.get("value", "")] = path
    return names


def problems(files):
    found = []
    packs = roots(files)
    resource_names = set()
    for root in packs:
        manifest = json.loads(files[root + "manifest.json"])
        listed = files.get(root + "texts/languages.json")
        if listed is None or sorted(json.loads(listed)) != sorted(LANGUAGES):
            found.append(f"{root}texts/languages.json does not list exactly {', '.join(LANGUAGES)}")
        texts = {}
        for language in LANGUAGES:
            path = f"{root}texts/{language}.lang"
            if path not in files:
                found.append(f"{path} is missing")
                continue
            texts[language] = parse_lang(files[path])
            for key, value in texts[language].items():
                if not value:
                    found.append(f"{path}: {key} has no text")
        english = texts.get("en_US", {})
        for language, keys in texts.items():
            if set(keys) != set(english):
                found.append(f"{root}texts/{language}.lang has other keys than en_US: "
                             f"{sorted(set(keys) ^ set(english))}")
        for field in ("name", "description"):
            key = manifest.get("header", {}).get(field)
            if key not in english:
                found.append(f"{root}manifest.json: header.{field} '{key}' is not a key of its language files")
        if is_resource_pack(manifest):
            resource_names |= set(english)
    for root in packs:
        for name, where in needed_keys(files, root).items():
            if KEY.fullmatch(name) and name not in resource_names:
                found.append(f"{where}: the name key '{name}' is in no resource pack's language file")
    # An item's display name is looked up only when its key is written with dots alone.
    for name, where in item_display_names(files, packs).items():
        if KEY.fullmatch(name) and ":" in name:
            found.append(f"{where}: the display name key '{name}' holds a ':', so the game shows it as it is")
    return found


def drop_line(files, path, key):
    files[path] = "".join(line + "\n" for line in files[path].splitlines() if not line.startswith(key + "="))


def first_block(files, packs):
    """The first block of the package: its pack, its file and the key the game names it by when it
    gives no name of its own."""
    for root in packs:
        for path in sorted(files):
            if path.startswith(root + "blocks/") and path.endswith(".json"):
                identifier = json.loads(files[path])["minecraft:block"]["description"]["identifier"]
                return root, path, f"tile.{identifier}.name"
    return None


def named_by_the_behaviour_pack(files, packs, root, path, key):
    """The block loses any name of its own, and its key moves into its behaviour pack's language
    files, where the game never looks."""
    block = json.loads(files[path])
    block["minecraft:block"]["components"].pop("minecraft:display_name", None)
    files[path] = json.dumps(block)
    for pack in packs:
        for language in LANGUAGES:
            if f"{pack}texts/{language}.lang" in files:
                drop_line(files, f"{pack}texts/{language}.lang", key)
    for language in LANGUAGES:
        files[f"{root}texts/{language}.lang"] += f"{key}=A name the game never finds\n"


def faults(files):
    """Planted faults, each on a copy of the package: what it does, and the text its report holds."""
    packs = roots(files)
    named = [root for root in packs for name in needed_keys(files, root) if KEY.fullmatch(name)]
    first = packs[0]
    lang_root = next(root for root in packs if parse_lang(files.get(root + "texts/ru_RU.lang", "")))
    some_key = next(iter(parse_lang(files[lang_root + "texts/ru_RU.lang"])))
    cases = [
        ("a language missing from the list", lambda f: f.__setitem__(first + "texts/languages.json", '["en_US"]'),
         "languages.json"),
        ("a language file missing", lambda f: f.pop(first + "texts/pt_PT.lang"), "pt_PT.lang is missing"),
        ("a key missing in Russian", lambda f: drop_line(f, lang_root + "texts/ru_RU.lang", some_key),
         "ru_RU.lang has other keys"),
        ("a manifest name that is no key",
         lambda f: f.__setitem__(first + "manifest.json", f[first + "manifest.json"].replace('"pack.name"', '"Pack"')),
         "header.name"),
    ]
    block = first_block(files, packs)
    if block:
        root, path, key = block
        cases.append(("a block named only in its behaviour pack",
                      lambda f, root=root, path=path, key=key: named_by_the_behaviour_pack(
                          f, packs, root, path, key),
                      f"the name key '{key}' is in no resource pack's language file"))
    items = item_display_names(files, packs)
    if items:
        shown, path = next(iter(items.items()))
        colon = shown.replace(".", ":", 2).replace(":", ".", 1)
        def with_a_colon(f, shown=shown, path=path, colon=colon):
            f[path] = f[path].replace(f'"{shown}"', f'"{colon}"')
            for lang in [name for name in f if name.endswith(".lang")]:
                f[lang] = f[lang].replace(shown + "=", colon + "=")
        cases.append(("an item's display name key with a ':'", with_a_colon, f"'{colon}' holds a ':'"))
    if named:
        key = next(name for name in needed_keys(files, named[0]) if KEY.fullmatch(name))
        def unnamed(f, key=key):
            for root in packs:
                for language in LANGUAGES:
                    path = f"{root}texts/{language}.lang"
                    if path in f:
                        drop_line(f, path, key)
        cases.append(("content without a name", unnamed,
                      f"the name key '{key}' is in no resource pack's language file"))
    return cases


def main():
    arguments = sys.argv[1:]
    if arguments[:1] == ["--faults"] and len(arguments) == 2:
        files = read(arguments[1])
        for name, plant, expected in faults(files):
            broken = dict(files)
            plant(broken)
            report = problems(broken)
            if not any(expected in line for line in report):
                sys.exit(f"check_languages: {arguments[1]}: {name} is not caught (expected '{expected}'): {report}")
        print(f"{arguments[1]}: every planted fault is caught")
        return
    if len(arguments) != 1:
        sys.exit(__doc__)
    report = problems(read(arguments[0]))
    if report:
        sys.exit(f"check_languages: {arguments[0]}:\n  " + "\n  ".join(report))
    print(f"{arguments[0]}: every name in {', '.join(LANGUAGES)}")


if __name__ == "__main__":
    main()
