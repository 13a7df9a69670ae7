#!/usr/bin/env python3
"""Draws the app's icon for the hicolor theme from the emblem's pixel art: whole cells from 64
pixels up, each pixel the average of the cells it covers below. Standard library only:
    python3 tools/draw_icons.py EMBLEM OUTPUT_FOLDER
writes OUTPUT_FOLDER/SIZExSIZE/apps/modcatalog.png for each size the theme lists.
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from png import read_png, write_png  # noqa: E402

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def cells_of(rows):
    """The art's cells: the largest grid on which every change of colour lies."""
    grid = 0
    for row in rows:
        for x in range(1, len(row)):
            if row[x] != row[x - 1]:
                grid = math.gcd(grid, x)
    for x in range(len(rows[0])):
        for y in range(1, len(rows)):
            if rows[y][x] != rows[y - 1][x]:
                grid = math.gcd(grid, y)
    grid = grid or 1
    return [[rows[y][x] for x in range(0, len(rows[0]), grid)] for y in range(0, len(rows), grid)]


def drawn(cells, size):
    count = len(cells)
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            # The cells under this pixel, weighted by how much of it each covers.
            x0, x1 = x * count / size, (x + 1) * count / size
            y0, y1 = y * count / size, (y + 1) * count / size
            total = [0.0, 0.0, 0.0, 0.0]
            for cy in range(int(y0), min(count, math.ceil(y1))):
                for cx in range(int(x0), min(count, math.ceil(x1))):
                    weight = (min(x1, cx + 1) - max(x0, cx)) * (min(y1, cy + 1) - max(y0, cy))
                    r, g, b, a = cells[cy][cx]
                    total[0] += r * a * weight
                    total[1] += g * a * weight
                    total[2] += b * a * weight
                    total[3] += a * weight
            area = (x1 - x0) * (y1 - y0)
            alpha = total[3] / area
            row.append(tuple(int(round(c / total[3])) if total[3] else 0 for c in total[:3]) + (int(round(alpha)),))
        pixels.append(row)
    return pixels


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    cells = cells_of(read_png(Path(sys.argv[1])))
    if len(cells) != len(cells[0]):
        sys.exit("draw_icons: the emblem is not square")
    for size in SIZES:
        target = Path(sys.argv[2]) / f"{size}x{size}" / "apps" / "modcatalog.png"
        target.parent.mkdir(parents=True, exist_ok=True)
        write_png(target, size, size, drawn(cells, size))


if __name__ == "__main__":
    main()
