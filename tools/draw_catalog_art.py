#!/usr/bin/env python3
"""Draws the catalogue's two screenshots and one preview of each mod as blocky game scenes, into
assets/catalog. The lanterns, scarecrows and characters are read from the shipped pack textures,
models and skins, so the pictures show what the packages really hold. Standard library only:
    python3 tools/draw_catalog_art.py
"""
import json
import math
import random
from pathlib import Path

from png import CLEAR, mix, read_png, rgb, shade, write_png

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "catalog"
PACKS = ROOT / "assets" / "packs"
SKINS = ROOT / "assets" / "skins"
LANTERN_RP = PACKS / "clockwork_lanterns" / "clockwork_lanterns_rp"
SCARECROW_RP = PACKS / "harvest_scarecrows" / "harvest_scarecrows_rp"

# Screenshots are 160 x 90 scene pixels shown three times over (480 x 270), previews 64 x 64 eight
# times over (512 x 512). Every preview has the same cells, so that the app, which draws pixel art
# in whole window pixels a cell, gives the previews of a list one size at every window size. One
# block is 16 scene pixels in every picture, as in the game's own textures, so a model is drawn one
# scene pixel for each of its own: nothing is larger beside a block or a player than the game draws it.
SHOT, SHOT_SCALE = (160, 90), 3
CLOSE_UP, CLOSE_UP_SCALE = (64, 64), 8


# --- Reading the shipped pictures --------------------------------------------------------------

def model_front(texture_path, geometry_path):
    """A block model seen straight from the front: each cube's front face from the texture, the
    cubes nearer the viewer drawn over those behind."""
    texture = read_png(texture_path)
    cubes = [cube for bone in json.loads(geometry_path.read_text())["minecraft:geometry"][0]["bones"]
             for cube in bone["cubes"]]
    left = min(c["origin"][0] for c in cubes)
    top = max(c["origin"][1] + c["size"][1] for c in cubes)
    width = max(c["origin"][0] + c["size"][0] for c in cubes) - left
    height = top - min(c["origin"][1] for c in cubes)
    grid = [[CLEAR] * width for _ in range(height)]
    for cube in sorted(cubes, key=lambda c: -c["origin"][2]):
        (x, y, _), (w, h, d), (u, v) = cube["origin"], cube["size"], cube["uv"]
        for row in range(h):
            for column in range(w):
                pixel = texture[v + d + row][u + d + column]
                if pixel[3]:
                    grid[top - y - h + row][x - left + column] = pixel
    return grid


def lantern(glow):
    return model_front(LANTERN_RP / "textures" / "modcat" / "clockwork" / f"{glow}_lantern.png",
                       LANTERN_RP / "models" / "blocks" / "lantern.geo.json")


def scarecrow():
    return model_front(SCARECROW_RP / "textures" / "modcat" / "harvest" / "scarecrow.png",
                       SCARECROW_RP / "models" / "blocks" / "scarecrow.geo.json")


# Front faces of a 64 x 64 skin (base, outer layer) and where they sit on the 16 x 32 figure; the
# character's right side is on the viewer's left.
SKIN_FRONT = [((8, 8), (40, 8), (8, 8), (4, 0)), ((20, 20), (20, 36), (8, 12), (4, 8)),
              ((44, 20), (44, 36), (4, 12), (0, 8)), ((36, 52), (52, 52), (4, 12), (12, 8)),
              ((4, 20), (4, 36), (4, 12), (4, 20)), ((20, 52), (4, 52), (4, 12), (8, 20))]


def character(number):
    skin = read_png(SKINS / f"nudzusk{number}.png")
    grid = [[CLEAR] * 16 for _ in range(32)]
    for (u, v), (ou, ov), (w, h), (x, y) in SKIN_FRONT:
        for row in range(h):
            for column in range(w):
                outer, base = skin[ov + row][ou + column], skin[v + row][u + column]
                grid[y + row][x + column] = base if outer[3] == 0 else mix(base, outer, outer[3] / 255)
    return grid


# --- The scene: pixels, which of them shine, and the light over the rest ------------------------

class Scene:
    """Scene pixels, each marked whether it gives its own light (sky, flame, lantern glass), so the
    lighting darkens only what is lit from outside."""

    def __init__(self, size):
        self.width, self.height = size
        self.colour = [[(0, 0, 0, 255)] * self.width for _ in range(self.height)]
        self.shines = [[False] * self.width for _ in range(self.height)]
        # Every model, piece of furniture and figure drawn, as (what, height in scene pixels), so a
        # check can hold each against the size the game gives it.
        self.placed = []

    def put(self, x, y, colour, shines=False):
        if colour is None or colour[3] == 0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        if colour[3] < 255:
            colour = mix(self.colour[y][x], colour, colour[3] / 255)
        self.colour[y][x] = colour
        self.shines[y][x] = shines

    def fill(self, x, y, w, h, paint, shines=False):
        """paint: a colour, or a function of the position inside the rectangle."""
        for row in range(h):
            for column in range(w):
                self.put(x + column, y + row, paint(column, row) if callable(paint) else paint, shines)

    def stamp(self, grid, x, y, shines=None):
        """shines: a function of a pixel's colour telling whether it glows."""
        for row, line in enumerate(grid):
            for column, pixel in enumerate(line):
                if pixel[3] == 0:
                    continue
                self.put(x + column, y + row, pixel, bool(shines and shines(pixel)))

    def place(self, what, grid, x, y, shines=None):
        """A model or figure whose top left is at (x, y), one scene pixel to each of its own."""
        self.placed.append((what, len(grid)))
        self.stamp(grid, x, y, shines)

    def lit(self, ambient, lights, steps=7, halo_strength=28):
        """ambient: (r, g, b) multipliers; lights: (x, y, reach, (r, g, b), strength). Light falls
        off in a few steps, like the game's light levels, so it stays blocky; over the shining
        pixels it adds a faint halo instead."""
        rows = []
        for y in range(self.height):
            row = []
            for x in range(self.width):
                gain = list(ambient)
                halo = [0.0, 0.0, 0.0]
                for lx, ly, reach, tint, strength in lights:
                    d = math.hypot(x + 0.5 - lx, y + 0.5 - ly)
                    if d < reach:
                        level = math.ceil((1 - d / reach) * steps) / steps
                        for i in range(3):
                            gain[i] += tint[i] * strength * level * level
                            halo[i] += tint[i] * strength * level ** 3
                c = self.colour[y][x]
                if self.shines[y][x]:
                    row.append(tuple(min(255, int(c[i] + halo_strength * halo[i])) for i in range(3)) + (255,))
                else:
                    # Capped a little above daylight, so brass next to the flame keeps its colour.
                    row.append(tuple(min(255, int(c[i] * min(gain[i], 1.15))) for i in range(3)) + (255,))
            rows.append(row)
        return rows


def save(rows, scale, name):
    wide = []
    for row in rows:
        line = [pixel for pixel in row for _ in range(scale)]
        wide.extend([line] * scale)
    OUT.mkdir(parents=True, exist_ok=True)
    write_png(OUT / name, len(wide[0]), len(wide), wide)


# --- Blocks: 16 x 16 textures made from a seeded grain, so a redraw gives the same bytes ----------

def texture(seed, paint):
    rng = random.Random(seed)
    return [[paint(x, y, rng) for x in range(16)] for y in range(16)]


def stone(seed="stone"):
    base = rgb("#7d7d80")

    def paint(x, y, rng):
        blotch = 0.82 if (x * 7 + y * 3) % 11 < 2 or (x + 2 * y) % 13 == 0 else 1.0
        return shade(base, blotch * rng.uniform(0.88, 1.1))
    return texture(seed, paint)


def ore(seed, fleck):
    grid = stone(seed)
    rng = random.Random(seed + "-flecks")
    for _ in range(4):
        cx, cy = rng.randrange(2, 13), rng.randrange(2, 13)
        for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1), (2, 1)):
            grid[cy + dy][cx + dx] = shade(fleck, rng.uniform(0.85, 1.15))
    return grid


def dirt(seed="dirt"):
    return texture(seed, lambda x, y, rng: shade(rgb("#7a5334"), rng.choice((0.8, 0.95, 1.0, 1.0, 1.1))))


def grass_side(seed="grass"):
    soil = dirt(seed)
    edge = [3 + (x * 5 + 3) % 3 for x in range(16)]
    return [[shade(rgb("#5f9e3a"), 0.9 + 0.1 * ((x + y) % 2)) if y < edge[x] else soil[y][x] for x in range(16)]
            for y in range(16)]


def planks(base=rgb("#a2713f"), seed="planks"):
    def paint(x, y, rng):
        if y % 4 == 3:
            return shade(base, 0.66)
        if x == (5 if (y // 4) % 2 else 12):
            return shade(base, 0.72)
        return shade(base, rng.uniform(0.9, 1.06) * (0.94 if (x + y * 3) % 7 == 0 else 1.0))
    return texture(seed, paint)


def bookshelf(seed="books"):
    wood = planks(seed=seed)
    rng = random.Random(seed)
    colours = [rgb(c) for c in ("#8a2f2f", "#2f4f8a", "#3f7a3a", "#b08a2a", "#6a3a7a", "#c8c0a8", "#2a6a6a")]
    grid = [list(row) for row in wood]
    for shelf in (1, 9):
        x = 1
        while x < 15:
            width, colour, lean = rng.choice((1, 2, 2)), rng.choice(colours), rng.randrange(0, 2)
            for column in range(x, min(15, x + width)):
                for y in range(shelf + lean, shelf + 6):
                    grid[y][column] = shade(colour, 1.15 if column == x else 0.95)
                grid[shelf + 2][column] = shade(colour, 1.4)
            x += width
        for column in range(16):
            grid[shelf - 1][column] = shade(wood[0][column], 0.8)
    return grid


def hay_bale(seed="hay"):
    def paint(x, y, rng):
        if y in (3, 4, 11, 12):
            return shade(rgb("#8a3a22"), rng.uniform(0.9, 1.1))
        return shade(rgb("#d9b64a"), rng.uniform(0.8, 1.05) * (0.85 if x % 3 == 0 else 1))
    return texture(seed, paint)


def farmland(seed="farmland"):
    return texture(seed, lambda x, y, rng: shade(rgb("#4d3220"), rng.uniform(0.85, 1.1) * (0.7 if y % 4 == 0 else 1)))


def log_side(seed="log"):
    return texture(seed, lambda x, y, rng: shade(rgb("#6a4a2a"), rng.uniform(0.85, 1.05) * (0.7 if x % 4 == 1 else 1)))


def note_block(seed="note"):
    grid = planks(rgb("#6e4a28"), seed)
    for y in range(4, 12):
        for x in range(4, 12):
            grid[y][x] = rgb("#2a1c12") if (x + y) % 2 else rgb("#3a281a")
    return grid


def furnace_front_lit(seed="stove-front"):
    """The game's lit furnace front, which the cabin's stove wears on its four sides: cobbled grey
    stone around a dark mouth with the fire burning in it."""
    def paint(x, y, rng):
        if 4 <= x <= 11 and 8 <= y <= 13:
            flame = 1.0 - (y - 8) / 8
            return mix(rgb("#ffb040"), rgb("#e0501a"), flame * rng.uniform(0.6, 1.0)) if y >= 10 else rgb("#2a2622")
        if 4 <= x <= 11 and y == 7:
            return rgb("#4a4642")
        return shade(rgb("#8a8a8a"), rng.uniform(0.78, 1.12) * (0.85 if (x + 3 * y) % 7 == 0 else 1.0))
    return texture(seed, paint)


def crafting_table_side(seed="bench-side"):
    """The side the carpenter's bench borrows from the game's crafting table: oak planks with a saw
    and a hammer hung on them."""
    grid = planks(rgb("#b8864a"), seed)
    for x in range(3, 12):
        grid[5][x] = rgb("#c8ccd0")
        grid[6][x] = rgb("#9aa0a6") if x % 2 else rgb("#c8ccd0")
    grid[5][2] = grid[6][2] = rgb("#6e4a28")
    for y in range(9, 14):
        grid[y][10] = rgb("#6e4a28")
    for x in range(8, 13):
        grid[9][x] = rgb("#9aa0a6")
    return grid


def crafting_table_top(seed="bench-top"):
    """The top the carpenter's bench borrows from the game's crafting table, seen along its edge."""
    wood = planks(rgb("#b8864a"), seed)
    return [[shade(wood[y][x], 0.7) if x % 5 == 0 else wood[y][x] for x in range(16)] for y in range(3)]


def tile(scene, grid, x, y, amount=1.0):
    scene.stamp([[shade(p, amount) for p in row] for row in grid], x, y)


# --- Sprites and scenery shared by the scenes --------------------------------------------------

def fence(scene, x, ground, wood=rgb("#9a6a3a")):
    """One fence post with its two rails reaching the next post, a block to the right."""
    scene.fill(x, ground - 16, 4, 16, lambda c, r: shade(wood, 1.15 if c == 0 else 0.8 if c == 3 else 1))
    for rail in (ground - 13, ground - 7):
        scene.fill(x + 4, rail, 12, 3, lambda c, r: shade(wood, 1.1 if r == 0 else 0.75 if r == 2 else 0.95))


# The game gives block light a level and no colour of its own: a lantern of any glass, the stove and
# a lamp behind a window all light their surroundings alike. Moonlight through a window is as plain.
BLOCK_LIGHT = (1.0, 0.86, 0.62)
WINDOW_LIGHT = (0.7, 0.7, 0.72)


BRASS = [rgb("#b58a3a"), rgb("#7a5a22"), rgb("#e6c170")]


def is_glass(pixel):
    """The lantern's panes glow; its brass frame, gear and cap are lit like anything else."""
    return min(sum(abs(pixel[i] - brass[i]) for i in range(3)) for brass in BRASS) > 60


def stand(scene, what, model, x, ground):
    """A model standing on the block whose top is at `ground`: its lowest row just above it."""
    scene.place(what, model, x, ground - len(model))


def hanging_lantern(scene, glow, x, y, lights=None, reach=56, strength=1.6):
    """A lantern whose top centre is at (x, y): standing on a block there, or hung under one, where
    the game draws the same model with its hook against the block; its light joins `lights`."""
    model = lantern(glow)
    scene.place("lantern", model, x - len(model[0]) // 2, y, shines=is_glass)
    if lights is not None:
        lights.append((x, y + len(model) * 0.55, reach, BLOCK_LIGHT, strength))
    return len(model)


def sky(scene, horizon, colours, seed=None, stars=0):
    """A sky of bands from the top colour down to the horizon's, and a few stars in its dark top."""
    bands = len(colours) - 1

    def paint(c, r):
        t = r / max(1, horizon - 1) * bands
        i = min(bands - 1, int(t))
        return mix(colours[i], colours[i + 1], t - i)
    scene.fill(0, 0, scene.width, horizon, paint, True)
    rng = random.Random(seed)
    for _ in range(stars):
        colour = rgb("#f0ecd0") if rng.random() < 0.7 else rgb("#a8b0e0")
        scene.put(rng.randrange(scene.width), rng.randrange(horizon // 2), colour, True)


def treeline(scene, ground, seed, colour):
    """Far-off blocky trees and hills, flat and hazy."""
    rng = random.Random(seed)
    x = 0
    while x < scene.width:
        width, height = rng.choice((8, 12, 16)), rng.randrange(6, 18)
        scene.fill(x, ground - height, width, height, lambda c, r: shade(colour, 1.08 if r < 2 else 1))
        x += width


def square_moon(scene, x, y, size=8):
    scene.fill(x, y, size, size, lambda c, r: rgb("#dcdcc8") if (c * 3 + r) % 7 else rgb("#b8b8a8"), True)


# --- Clockwork Lanterns -------------------------------------------------------------------------

def shadow_edges(scene, solid, size=16):
    """Darkens the air along every solid block face, so the rock stands out from the wall behind."""
    rows, columns = len(solid), len(solid[0])
    for row in range(rows):
        for column in range(columns):
            if solid[row][column]:
                continue
            x0, y0 = column * size, row * size
            for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
                r, c = row + dy, column + dx
                if not (0 <= r < rows and 0 <= c < columns and solid[r][c]):
                    continue
                for depth, amount in enumerate((0.5, 0.66, 0.82)):
                    for along in range(size):
                        x = x0 + (along if dx == 0 else (0 if dx < 0 else size - 1) - dx * depth)
                        y = y0 + (along if dy == 0 else (0 if dy < 0 else size - 1) - dy * depth)
                        if 0 <= x < scene.width and 0 <= y < scene.height:
                            scene.colour[y][x] = shade(scene.colour[y][x], amount)


def lantern_cave():
    """Night in a cave: the three tunings of the lantern hang from the stone ceiling."""
    scene = Scene(SHOT)
    rock = stone("cave")
    wall = [[mix(p, rgb("#1a2040"), 0.25) for p in line] for line in stone("cave-wall")]
    ores = {(3, 1): ore("coal", rgb("#1e1e22")), (8, 0): ore("coal-2", rgb("#1e1e22")),
            (7, 4): ore("iron", rgb("#d8a77e")), (0, 5): ore("iron-2", rgb("#d8a77e"))}
    ceiling = [2, 1, 1, 2, 2, 1, 1, 1, 2, 2]
    floor = [4, 4, 5, 4, 5, 5, 5, 4, 4, 3]
    solid = [[row < ceiling[column] or row >= floor[column] for column in range(10)] for row in range(6)]
    for row in range(6):
        for column in range(10):
            if solid[row][column]:
                tile(scene, ores.get((column, row), rock), column * 16, row * 16)
            else:
                tile(scene, wall, column * 16, row * 16, 0.55)
    shadow_edges(scene, solid)
    for column, height in enumerate(floor):
        scene.fill(column * 16, height * 16, 16, 1, lambda c, r: shade(scene.colour[height * 16][column * 16 + c], 1.3))
    lights = []
    for glow, x, top in (("warm", 40, 16), ("cold", 96, 16), ("green", 136, 32)):
        hanging_lantern(scene, glow, x, top, lights=lights, reach=64, strength=1.9)
    scene.place("player", character(1), 64, 48)
    save(scene.lit((0.26, 0.27, 0.38), lights), SHOT_SCALE, "mod1_screen1.png")


def house(scene, x, top, ground, width):
    """A plank house front with log corners, a lit window and a stepped roof."""
    wood, corner = planks(seed="house"), log_side("house-log")
    for by in range(top, ground, 16):
        for bx in range(x, x + width, 16):
            tile(scene, corner if bx in (x, x + width - 16) else wood, bx, by)
    roof = planks(rgb("#5e3c22"), "roof")
    for step in range(4):
        y = top - 6 * (step + 1)
        scene.fill(x - 8 + step * 10, y, width + 16 - step * 20, 6,
                   lambda c, r: shade(roof[r + 2][c % 16], 1.1 if r == 0 else 1))
    wx, wy = x + width // 2 - 8, top + 8
    scene.fill(wx - 2, wy - 2, 20, 20, shade(rgb("#5e3c22"), 0.9))
    scene.fill(wx, wy, 16, 16, lambda c, r: rgb("#5e3c22") if c in (7, 8) or r in (7, 8) else rgb("#ffd27a"), True)
    return wx + 8, wy + 8


def lantern_village():
    """Dusk in a village, the sun just down: the lanterns standing on the fence posts and on the note
    block and the one under the eaves have wound themselves up and glow."""
    scene = Scene(SHOT)
    ground = 74
    sky(scene, ground, [rgb("#1c2658"), rgb("#4a4a88"), rgb("#b0708a"), rgb("#e89a6a")], "dusk", stars=10)
    treeline(scene, ground, "village-trees", rgb("#2e3a3a"))
    lights = []
    window = house(scene, 0, 34, ground, 64)
    lights.append((window[0], window[1], 34, BLOCK_LIGHT, 0.8))
    hanging_lantern(scene, "warm", 58, 34, lights=lights)
    for x in range(72, 136, 16):
        fence(scene, x, ground)
    for glow, x in (("cold", 74), ("green", 106)):
        hanging_lantern(scene, glow, x, ground - 16 - 13, lights=lights)
    tile(scene, note_block(), 136, ground - 16)
    hanging_lantern(scene, "warm", 144, ground - 16 - 13, lights=lights)
    for bx in range(0, 160, 16):
        tile(scene, grass_side(f"grass-{bx}"), bx, ground)
    scene.place("player", character(5), 118, ground - 32)
    save(scene.lit((0.5, 0.46, 0.52), lights), SHOT_SCALE, "mod1_screen2.png")


def lantern_preview():
    """Close up at night: the cold, the warm and the green lantern hung under an oak beam."""
    scene = Scene(CLOSE_UP)
    sky(scene, 48, [rgb("#070b22"), rgb("#18224e"), rgb("#2e3a72")], "preview-night", stars=14)
    square_moon(scene, 48, 12, 6)
    beam = planks(rgb("#6e4a28"), "beam")
    for bx in range(0, 64, 16):
        scene.fill(bx, 0, 16, 8, lambda c, r: shade(beam[r + 8][c], 0.75 if r == 7 else 1))
    lights = []
    for glow, x in (("cold", 12), ("warm", 32), ("green", 52)):
        hanging_lantern(scene, glow, x, 8, lights, reach=22, strength=1.4)
    for bx in range(0, 64, 16):
        tile(scene, grass_side(f"preview-grass-{bx}"), bx, 48)
    save(scene.lit((0.34, 0.34, 0.4), lights, halo_strength=40), CLOSE_UP_SCALE, "mod1_preview.png")


# --- Cozy Cabin Furniture -----------------------------------------------------------------------

OAK = rgb("#a2713f")
SPRUCE = rgb("#6e4a2c")
BIRCH = rgb("#d2b98a")
LOG = rgb("#86582f")


def log_wall(scene, x, y, w, h, wood):
    """Round logs laid one on another, a dark seam between them."""
    rng = random.Random(f"logs-{wood}")
    for row in range(h):
        band = (y + row) % 8
        amount = (1.2, 1.08, 1.0, 1.0, 0.94, 0.86, 0.74, 0.45)[band]
        for column in range(w):
            streak = 0.9 if (column * 5 + (y + row) // 8 * 7) % 13 < 2 else 1.0
            scene.put(x + column, y + row, shade(wood, amount * streak * rng.uniform(0.95, 1.04)))

def plank_floor(scene, top, wood, seed="floor"):
    rng = random.Random(seed)
    for y in range(top, scene.height):
        board = (y - top) // 4
        seam = (board * 23 + 7) % 32
        for x in range(scene.width):
            edge = (y - top) % 4 == 3 or (x - seam) % 32 == 0
            # Darker towards the wall, as the boards further away catch less light.
            nearness = (y - top) / max(1, scene.height - top - 1)
            scene.put(x, y, shade(wood, (0.7 if edge else rng.uniform(0.92, 1.04)) * (0.8 + 0.2 * nearness)))

def snowy_window(scene, x, y, w, h, seed, frame=SPRUCE, night=True):
    scene.fill(x - 2, y - 2, w + 4, h + 4, shade(frame, 0.85))
    rng = random.Random(seed)
    top, bottom = (rgb("#0e1838"), rgb("#34508a")) if night else (rgb("#6aa8e8"), rgb("#bfe0ff"))
    scene.fill(x, y, w, h, lambda c, r: rgb("#e8f0f8") if r >= h - 3 else mix(top, bottom, r / h), True)
    for _ in range(w * h // 14):
        scene.put(x + rng.randrange(w), y + rng.randrange(h - 3), rgb("#f4f8ff"), True)
    scene.fill(x + w // 2 - 1, y, 2, h, frame)
    scene.fill(x, y + h // 2 - 1, w, 2, frame)
    scene.fill(x - 3, y + h + 2, w + 6, 2, shade(frame, 1.2))

def shadow(scene, x, y, w, h=2, amount=0.6):
    for row in range(h):
        for column in range(w):
            if 0 <= x + column < scene.width and 0 <= y + row < scene.height:
                scene.colour[y + row][x + column] = shade(scene.colour[y + row][x + column], amount)

def cabin_stove(scene, x, ground, lights):
    """The cast-iron stove as the game draws it: the game's lit furnace front, giving off light."""
    scene.place("block", furnace_front_lit(), x, ground - 16)
    lights.append((x + 8, ground - 8, 78, BLOCK_LIGHT, 1.9))


def cabin_bench(scene, x, ground, seed="bench"):
    """The carpenter's bench as the game draws it: the crafting table's side under its top."""
    front = crafting_table_side(seed)
    top = crafting_table_top(seed)
    scene.place("block", top + front[3:], x, ground - 16)


def bookshelves(scene, x, ground, seed):
    shelf = bookshelf(seed)
    shadow(scene, x, ground - 1, 16, 3)
    scene.place("block", shelf, x, ground - 32)
    scene.place("block", shelf, x, ground - 16)


def cabin_evening():
    """Evening in the cabin: the stove is lit, snow falls past the window, two bookshelves against
    the log wall and the carpenter's bench by the fire."""
    scene = Scene(SHOT)
    floor_top, ground = 64, 76
    log_wall(scene, 0, 0, 160, floor_top, LOG)
    plank_floor(scene, floor_top, OAK)
    scene.fill(0, 0, 160, 5, lambda c, r: shade(SPRUCE, 0.9 if r < 4 else 0.6))
    for post in (0, 154):
        scene.fill(post, 5, 6, floor_top - 5, lambda c, r: shade(SPRUCE, 1.1 if c == 0 else 0.85))
    lights = []
    snowy_window(scene, 18, 16, 22, 20, "cabin-snow")
    lights.append((29, 26, 30, WINDOW_LIGHT, 0.6))
    bookshelves(scene, 52, ground, "books")
    shadow(scene, 100, ground - 1, 16, 3)
    cabin_stove(scene, 100, ground, lights)
    shadow(scene, 124, ground - 1, 16, 3)
    cabin_bench(scene, 124, ground)
    scene.place("player", character(2), 76, ground - 32)
    save(scene.lit((0.5, 0.44, 0.42), lights), SHOT_SCALE, "mod2_screen1.png")


def cabin_workshop():
    """Daylight in a spruce cabin: the carpenter's bench, and what is made at it: a bookshelf and the
    stove. Nothing else stands on the floor, so that no block reads as a fourth piece."""
    scene = Scene(SHOT)
    floor_top, ground = 64, 76
    log_wall(scene, 0, 0, 160, floor_top, SPRUCE)
    plank_floor(scene, floor_top, BIRCH, "birch-floor")
    scene.fill(0, 0, 160, 4, shade(SPRUCE, 0.7))
    lights = [(120, 0, 150, (1.0, 0.95, 0.85), 0.35)]
    snowy_window(scene, 98, 30, 14, 12, "day", SPRUCE, night=False)
    bookshelves(scene, 16, ground, "workshop-books")
    shadow(scene, 48, ground - 1, 16, 3)
    cabin_stove(scene, 48, ground, lights)
    shadow(scene, 116, ground - 1, 16, 3)
    cabin_bench(scene, 116, ground, "workshop-bench")
    scene.place("player", character(2), 84, ground - 32)
    save(scene.lit((0.95, 0.92, 0.88), lights), SHOT_SCALE, "mod2_screen2.png")


def cabin_preview():
    """Close up by the fire: the stove lit, a bookshelf, the carpenter's bench and the snow outside."""
    scene = Scene(CLOSE_UP)
    floor_top, ground = 44, 55
    log_wall(scene, 0, 0, 64, floor_top, LOG)
    plank_floor(scene, floor_top, OAK, "preview-floor")
    lights = []
    snowy_window(scene, 44, 7, 14, 14, "preview-snow")
    lights.append((51, 14, 20, WINDOW_LIGHT, 0.6))
    bookshelves(scene, 0, ground, "preview-books")
    shadow(scene, 22, ground - 1, 16, 3)
    cabin_stove(scene, 22, ground, lights)
    shadow(scene, 44, ground - 1, 16, 3)
    cabin_bench(scene, 44, ground, "preview-bench")
    save(scene.lit((0.46, 0.4, 0.4), lights), CLOSE_UP_SCALE, "mod2_preview.png")


# --- Harvest Scarecrows -------------------------------------------------------------------------

def crop(kind, seed):
    """A full-grown crop, 16 x 16 with clear air around its stalks."""
    rng = random.Random(seed)
    grid = [[CLEAR] * 16 for _ in range(16)]
    stem, leaf = rgb("#6a9a2a"), rgb("#3f7a22")
    for x in range(1, 16, 2 if kind == "wheat" else 3):
        x += rng.randrange(-1, 1)
        height = rng.randrange(9, 14)
        for y in range(16 - height, 16):
            if kind == "wheat":
                grid[y][x] = shade(rgb("#d9b64a") if y < 16 - height + 5 else rgb("#a8a23a"), rng.uniform(0.85, 1.1))
                if y < 16 - height + 5 and y % 2:
                    grid[y][x + 1 if x < 15 else x - 1] = shade(rgb("#c8a23a"), rng.uniform(0.9, 1.1))
            elif y < 13:
                grid[y][x] = shade(leaf if (x + y) % 2 else stem, rng.uniform(0.9, 1.1))
                if (y + x) % 3 == 0 and x < 15:
                    grid[y][x + 1] = shade(leaf, 1.1)
                if kind == "beetroot" and y > 16 - height + 2 and y % 2:
                    grid[y][x] = rgb("#8a1e2e")
            else:
                root = rgb("#f08a1e") if kind == "carrots" else rgb("#9a1e34")
                grid[y][x] = shade(root, 1.1 if y == 13 else 0.95)
                if x < 15:
                    grid[y][x + 1] = shade(root, 0.8)
    return grid


def sunset_sky(scene, horizon, seed):
    sky(scene, horizon, [rgb("#3a5aa8"), rgb("#8a7ab8"), rgb("#f0a070"), rgb("#ffd27a")], seed)


def farm_row(scene, kind, x0, x1, ground, seed, every=16):
    for x in range(x0, x1, every):
        scene.stamp(crop(kind, f"{seed}-{x}"), x, ground - 16)


def farmland_row(scene, x0, x1, top, seed):
    soil = farmland(seed)
    for x in range(x0, x1, 16):
        tile(scene, soil, x, top)


def wheat_field(scene, top, seed):
    """Rows of ripe wheat from the far edge of the field to the front, the far ones smaller."""
    scene.fill(0, top, scene.width, scene.height - top, lambda c, r: shade(rgb("#4d3220"), 0.8 + 0.2 * ((r // 3) % 2)))
    for row, y in enumerate(range(top, top + 12, 4)):
        for x in range(-(row * 3) % 8, scene.width, 6):
            scene.stamp([line[::2] for line in crop("wheat", f"{seed}-far-{row}-{x}")[::2]], x, y)
    return top + 12


def scarecrow_field():
    """Sunset over the wheat: three scarecrows stand on the grass along the edge of the field."""
    scene = Scene(SHOT)
    horizon, ground = 46, 74
    sunset_sky(scene, horizon, "field-sky")
    scene.fill(108, 28, 14, 14, rgb("#fff0b0"), True)
    treeline(scene, horizon, "field-trees", rgb("#4a5a48"))
    near = wheat_field(scene, horizon, "field")
    for row, y in enumerate(range(near - 6, ground - 8, 8)):
        farm_row(scene, "wheat", -(row * 5) % 16 - 16, 160, y + 16, f"near-{row}", every=10)
    for bx in range(0, 160, 16):
        tile(scene, grass_side(f"field-grass-{bx}"), bx, ground)
    for x in (20, 72, 126):
        stand(scene, "scarecrow", scarecrow(), x, ground)
    save(scene.lit((1.0, 0.9, 0.8), []), SHOT_SCALE, "mod3_screen1.png")


def clouds(scene, seed, count, top, bottom):
    rng = random.Random(seed)
    for _ in range(count):
        x, y, w = rng.randrange(-10, scene.width), rng.randrange(top, bottom), rng.randrange(14, 30)
        scene.fill(x, y, w, 4, rgb("#f4f6fa"), True)
        scene.fill(x + 4, y - 3, w - 10, 3, rgb("#ffffff"), True)
        scene.fill(x, y + 4, w, 1, rgb("#d8e0ec"), True)


def scarecrow_farm():
    """A farm by day: scarecrows stand over carrots, wheat and beetroot, with the hay bales and
    sticks to build more beside the field."""
    scene = Scene(SHOT)
    ground = 72
    sky(scene, ground, [rgb("#5a9ae8"), rgb("#9ccaf4"), rgb("#d6ecfa")])
    clouds(scene, "farm-clouds", 5, 6, 30)
    treeline(scene, ground - 8, "farm-trees", rgb("#5a8a5a"))
    scene.fill(0, ground - 8, 160, 8, lambda c, r: shade(rgb("#6aa844"), 0.9 + 0.04 * (c // 16 % 2)))
    bale = hay_bale()
    for x, y in ((128, ground - 16), (144, ground - 16), (136, ground - 32)):
        tile(scene, bale, x, y)
    farmland_row(scene, 0, 120, ground, "farm-soil")
    for bx in range(112, 160, 16):
        tile(scene, grass_side(f"farm-grass-{bx}"), bx, ground)
    for bx in range(0, 160, 16):
        tile(scene, dirt(f"farm-dirt-{bx}"), bx, ground + 16, 0.8)
    model = scarecrow()
    for kind, x0, x1 in (("carrots", 0, 40), ("wheat", 40, 80), ("beetroot", 80, 120)):
        farm_row(scene, kind, x0, x1, ground + 2, f"farm-{kind}", every=8)
        stand(scene, "scarecrow", model, x0 + 13, ground)
    scene.place("player", character(3), 116, ground - 32)
    save(scene.lit((1.0, 1.0, 1.0), []), SHOT_SCALE, "mod3_screen2.png")


def scarecrow_preview():
    """Close up at sunset: two scarecrows in their straw hats on the grass before the ripe wheat,
    a hay bale beside them."""
    scene = Scene(CLOSE_UP)
    horizon = 26
    sunset_sky(scene, horizon, "preview-sky")
    scene.fill(40, 12, 8, 8, rgb("#fff0b0"), True)
    ground = wheat_field(scene, horizon, "preview-field") + 4
    farm_row(scene, "wheat", -12, 64, ground, "preview-near", every=6)
    for bx in range(0, 64, 16):
        tile(scene, grass_side(f"preview-grass-{bx}"), bx, ground)
        tile(scene, dirt(f"preview-dirt-{bx}"), bx, ground + 16, 0.8)
    tile(scene, hay_bale("preview-hay"), 46, ground - 16)
    model = scarecrow()
    for x in (6, 26):
        stand(scene, "scarecrow", model, x, ground)
    save(scene.lit((1.0, 0.92, 0.82), []), CLOSE_UP_SCALE, "mod3_preview.png")


PICTURES = (lantern_cave, lantern_village, lantern_preview, cabin_evening, cabin_workshop, cabin_preview,
            scarecrow_field, scarecrow_farm, scarecrow_preview)


def main():
    for draw in PICTURES:
        draw()


if __name__ == "__main__":
    main()
