#!/usr/bin/env python3
"""Draws the splash screens' pictures as pixel art and writes them as PNG files into assets/splash.

Only the standard library is used, so the art can be redrawn on any machine:
    python3 tools/draw_splash_art.py
"""
import random
from pathlib import Path

from png import write_png

OUT = Path(__file__).resolve().parent.parent / "assets" / "splash"


def scaled(grid, scale):
    rows = []
    for row in grid:
        wide = [pixel for pixel in row for _ in range(scale)]
        rows.extend([wide] * scale)
    return rows


def shade(colour, amount):
    return tuple(max(0, min(255, int(c * amount))) for c in colour[:3]) + (255,)


def grass_block(size=32):
    """An isometric block: grass on top, dirt on two sides, each face with a little texture."""
    rng = random.Random(7)
    clear = (0, 0, 0, 0)
    grid = [[clear] * size for _ in range(size)]
    grass, dirt = (94, 168, 52), (134, 92, 56)
    half = size // 2
    quarter = size // 4
    for y in range(size):
        for x in range(size):
            # Top rhombus: centre (half, quarter), half-width half, half-height quarter.
            dx, dy = abs(x - half + 0.5), abs(y - quarter + 0.5)
            if dx / half + dy / quarter <= 1.0:
                grid[y][x] = shade(grass, rng.uniform(0.85, 1.1))
                continue
            below_top_edge = y + 1 >= quarter + (quarter * (1 - abs(x - half + 0.5) / half))
            if not below_top_edge or y >= size - quarter * abs(x - half + 0.5) / half:
                continue
            left = x < half
            depth = y - (quarter + quarter * (1 - abs(x - half + 0.5) / half))
            colour = grass if depth < 3 else dirt
            grid[y][x] = shade(colour, (0.78 if left else 0.62) * rng.uniform(0.85, 1.1))
    return grid


def skin_heads(count=5, size=12, gap=4):
    """Five character heads side by side, each with its own hair, skin and eyes."""
    palette = [((86, 52, 30), (233, 189, 150)), ((240, 200, 80), (246, 214, 180)),
               ((30, 30, 34), (168, 112, 76)), ((170, 60, 40), (238, 196, 160)),
               ((90, 160, 220), (120, 200, 120))]
    clear = (0, 0, 0, 0)
    width = count * size + (count - 1) * gap
    grid = [[clear] * width for _ in range(size)]
    for index, (hair, face) in enumerate(palette[:count]):
        left = index * (size + gap)
        for y in range(size):
            for x in range(size):
                colour = hair + (255,) if y < 4 or (y < 7 and (x < 1 or x > size - 2)) else face + (255,)
                grid[y][left + x] = colour
        for eye in (3, size - 5):
            grid[6][left + eye] = (255, 255, 255, 255)
            grid[6][left + eye + 1] = (40, 60, 160, 255)
        for mouth in range(4, size - 4):
            grid[9][left + mouth] = shade(face, 0.7)
    return grid


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    emblem = scaled(grass_block(), 8)
    write_png(OUT / "emblem.png", len(emblem[0]), len(emblem), emblem)
    heads = scaled(skin_heads(), 6)
    write_png(OUT / "skins.png", len(heads[0]), len(heads), heads)


if __name__ == "__main__":
    main()
