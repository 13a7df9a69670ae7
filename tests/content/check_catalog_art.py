#!/usr/bin/env python3
"""Draws every catalogue picture again, without writing it, and holds each model and figure placed in
it against the size the game gives it: a block is 16 scene pixels, so a lantern or a scarecrow is as
many pixels tall as its geometry, a piece of furniture one block and a player two. Then checks that
the committed pictures are what the drawing gives, so a picture cannot drift from its check. With
--faults it draws a scarecrow twice its height and must catch it.

usage: check_catalog_art.py TOOLS_DIR [--faults]
"""

import json
import sys
from pathlib import Path


def fail(message):
    print(f"check_catalog_art: {message}", file=sys.stderr)
    sys.exit(1)


def geometry_height(path, identifier):
    for geometry in json.loads(path.read_text())["minecraft:geometry"]:
        if geometry["description"]["identifier"] == identifier:
            cubes = [cube for bone in geometry["bones"] for cube in bone.get("cubes", [])]
            return max(c["origin"][1] + c["size"][1] for c in cubes) - min(c["origin"][1] for c in cubes)
    fail(f"{path} has no {identifier}")


def sizes_in_the_game(art):
    models = lambda pack: art.PACKS / pack / f"{pack}_rp" / "models" / "blocks"
    return {
        "lantern": geometry_height(models("clockwork_lanterns") / "lantern.geo.json", "geometry.clockwork_lantern"),
        "scarecrow": geometry_height(models("harvest_scarecrows") / "scarecrow.geo.json", "geometry.harvest_scarecrow"),
        "block": 16,
        "player": 2 * 16,
    }


def draw_all(art):
    """Each picture's placed models by the function that draws it, and the pictures by file name."""
    scenes, drawn, placed = [], {}, {}

    class RecordedScene(art.Scene):
        def __init__(self, size):
            super().__init__(size)
            scenes.append(self)

    art.Scene = RecordedScene
    art.save = lambda rows, scale, name: drawn.__setitem__(name, (rows, scale))
    for draw in art.PICTURES:
        scenes.clear()
        draw()
        placed[draw.__name__] = [entry for scene in scenes for entry in scene.placed]
    return placed, drawn


def scale_faults(placed, expected):
    faults = []
    for picture, entries in placed.items():
        if not entries:
            faults.append(f"{picture} places no model, furniture or figure")
        for what, height in entries:
            if what not in expected:
                faults.append(f"{picture} places a {what}, whose size the check does not know")
            elif height != expected[what]:
                faults.append(f"{picture} draws a {what} {height} scene pixels tall; the game draws it {expected[what]}")
    return faults


def drift_faults(art, drawn):
    faults = []
    for name, (rows, scale) in sorted(drawn.items()):
        committed = art.read_png(art.OUT / name)
        wide = [[pixel for pixel in row for _ in range(scale)] for row in rows]
        if len(committed) != len(rows) * scale or committed[::scale] != wide:
            faults.append(f"{art.OUT / name} is not what tools/draw_catalog_art.py draws; run it again")
    return faults


def main():
    if len(sys.argv) not in (2, 3) or sys.argv[2:] not in ([], ["--faults"]):
        fail("usage: check_catalog_art.py TOOLS_DIR [--faults]")
    sys.dont_write_bytecode = True
    sys.path.insert(0, sys.argv[1])
    import draw_catalog_art as art

    expected = sizes_in_the_game(art)
    if sys.argv[2:] == ["--faults"]:
        drawn_once = art.scarecrow
        art.scarecrow = lambda: [row for row in drawn_once() for _ in (0, 1)]
        placed, _ = draw_all(art)
        if not any("scarecrow" in fault for fault in scale_faults(placed, expected)):
            fail("a scarecrow drawn twice its height went through")
        print("check_catalog_art: a scarecrow at twice its height is caught")
        return
    placed, drawn = draw_all(art)
    faults = scale_faults(placed, expected) + drift_faults(art, drawn)
    if faults:
        fail("\n  ".join(["the pictures do not keep the game's scale:"] + faults))
    print(f"check_catalog_art: {len(drawn)} pictures at the game's scale")


if __name__ == "__main__":
    main()
