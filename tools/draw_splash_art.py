#!/usr/bin/env python3
"""Draws the splash screens' pictures as pixel art and writes them as PNG files into assets/splash:
the emblem is the warm brass lantern of Clockwork Lanterns, drawn from its shipped model and
texture, and the row of faces is read from the five shipped skins, so the splash shows only what
the packages hold.

Only the standard library is used, so the art can be redrawn on any machine:
    python3 tools/draw_splash_art.py
"""
import json
from pathlib import Path

from draw_catalog_art import is_glass
from png import CLEAR, read_png, shade, write_png

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "splash"
SKINS = ROOT / "assets" / "skins"
LANTERN_RP = ROOT / "assets" / "packs" / "clockwork_lanterns" / "clockwork_lanterns_rp"


def scaled(grid, scale):
    rows = []
    for row in grid:
        wide = [pixel for pixel in row for _ in range(scale)]
        rows.extend([wide] * scale)
    return rows


def box_faces(u, v, w, h, d):
    """The three faces an isometric view shows of a w x h x d box whose UV origin is (u, v), in the
    box layout of the game's block models: the texture's rectangle and the face's light."""
    return {"top": ((u + d, v, w, d), 1.0), "front": ((u + d, v + d, w, h), 0.86),
            "side": ((u + d + w, v + d, d, h), 0.7)}


def lantern_emblem(size=64, unit=3, glow="warm"):
    """The standing lantern of the pack in an isometric view, one model pixel `unit` pixels wide
    across, centred on a size x size picture. Each cube's top, front and side are painted texel by
    texel from the shipped texture; the cubes go from the lowest up, so the cap overhangs the glass
    as in the game."""
    texture = read_png(LANTERN_RP / "textures" / "modcat" / "clockwork" / f"{glow}_lantern.png")
    geometry = json.loads((LANTERN_RP / "models" / "blocks" / "lantern.geo.json").read_text())
    model = next(g for g in geometry["minecraft:geometry"]
                 if g["description"]["identifier"] == "geometry.clockwork_lantern")
    cubes = sorted((cube for bone in model["bones"] for cube in bone["cubes"]), key=lambda c: c["origin"][1])

    def project(x, y, z):
        return ((x - z) * unit, (x + z) * unit / 2 - y * unit)

    corners = [project(x, y, z) for c in cubes for x in (c["origin"][0], c["origin"][0] + c["size"][0])
               for y in (c["origin"][1], c["origin"][1] + c["size"][1])
               for z in (c["origin"][2], c["origin"][2] + c["size"][2])]
    left, top = min(p[0] for p in corners), min(p[1] for p in corners)
    width, height = max(p[0] for p in corners) - left, max(p[1] for p in corners) - top
    shift = ((size - width) / 2 - left, (size - height) / 2 - top)
    grid = [[CLEAR] * size for _ in range(size)]

    def fill(origin, along, down, colour):
        """Paints the parallelogram origin + s * along + t * down, 0 <= s, t < 1, by pixel centres."""
        (ox, oy), (ax, ay), (dx, dy) = origin, along, down
        determinant = ax * dy - ay * dx
        xs = [ox, ox + ax, ox + dx, ox + ax + dx]
        ys = [oy, oy + ay, oy + dy, oy + ay + dy]
        for py in range(max(0, int(min(ys))), min(size, int(max(ys)) + 1)):
            for px in range(max(0, int(min(xs))), min(size, int(max(xs)) + 1)):
                cx, cy = px + 0.5 - ox, py + 0.5 - oy
                s = (cx * dy - cy * dx) / determinant
                t = (ax * cy - ay * cx) / determinant
                if 0 <= s < 1 and 0 <= t < 1:
                    grid[py][px] = colour

    def point(x, y, z):
        sx, sy = project(x, y, z)
        return (sx + shift[0], sy + shift[1])

    def step(a, b):
        return (b[0] - a[0], b[1] - a[1])

    for cube in cubes:
        (x0, y0, z0), (w, h, d), (u, v) = cube["origin"], cube["size"], cube["uv"]
        x1, y1, z1 = x0 + w, y0 + h, z0 + d
        for face, ((fu, fv, fw, fh), light) in box_faces(u, v, w, h, d).items():
            for row in range(fh):
                for column in range(fw):
                    texel = texture[fv + row][fu + column]
                    if texel[3] == 0:
                        continue
                    # The panes give their own light, so they keep their colour on the shaded sides.
                    colour = texel if is_glass(texel) else shade(texel, light)
                    if face == "top":  # rows run from the back towards the viewer
                        corner = (x0 + column, y1, z0 + row)
                        along, down = (1, 0, 0), (0, 0, 1)
                    elif face == "front":  # the face towards the viewer's left, at the box's near z
                        corner = (x0 + column, y1 - row, z1)
                        along, down = (1, 0, 0), (0, -1, 0)
                    else:  # the face towards the viewer's right, at the box's far x, front to back
                        corner = (x1, y1 - row, z1 - column)
                        along, down = (0, 0, -1), (0, -1, 0)
                    start_point = point(*corner)
                    across = point(*(corner[i] + along[i] for i in range(3)))
                    below = point(*(corner[i] + down[i] for i in range(3)))
                    fill(start_point, step(start_point, across), step(start_point, below), colour)
    return grid


def skin_heads(size=72, gap=24):
    """The faces of the five shipped skins side by side, each with its hat layer over it."""
    heads = []
    for number in range(1, 6):
        skin = read_png(SKINS / f"nudzusk{number}.png")
        face = [[skin[8 + y][40 + x] if skin[8 + y][40 + x][3] else skin[8 + y][8 + x] for x in range(8)]
                for y in range(8)]
        heads.append(scaled(face, size // 8))
    clear = (0, 0, 0, 0)
    return [sum((head[y] + ([clear] * gap if index < len(heads) - 1 else []) for index, head in enumerate(heads)),
                []) for y in range(size)]


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    emblem = scaled(lantern_emblem(), 4)
    write_png(OUT / "emblem.png", len(emblem[0]), len(emblem), emblem)
    heads = skin_heads()
    write_png(OUT / "skins.png", len(heads[0]), len(heads), heads)


if __name__ == "__main__":
    main()
