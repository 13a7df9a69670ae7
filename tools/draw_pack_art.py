#!/usr/bin/env python3
"""Draws the pictures of the add-on packages and the five character skins as pixel art.

The textures and pack icons go into the package sources under assets/packs, the skins into
assets/skins. The PNG files are kept in the tree, so a build needs no Python; run this only to
redraw them (standard library only):
    python3 tools/draw_pack_art.py
"""
import random
from pathlib import Path

from png import CLEAR, mix, rgb, shade, write_png

ROOT = Path(__file__).resolve().parent.parent
PACKS = ROOT / "assets" / "packs"
SKINS = ROOT / "assets" / "skins"



def canvas(width, height, fill=CLEAR):
    return [[fill] * width for _ in range(height)]


def scaled(grid, scale):
    rows = []
    for row in grid:
        wide = [pixel for pixel in row for _ in range(scale)]
        rows.extend([list(wide) for _ in range(scale)])
    return rows


def save(grid, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    write_png(path, len(grid[0]), len(grid), grid)


class Grain:
    """A small brightness jitter per pixel, seeded per picture, so that flat areas read as cloth,
    wood or straw and a redraw gives the same bytes."""

    def __init__(self, seed, spread=0.06):
        self.rng = random.Random(seed)
        self.spread = spread

    def __call__(self, colour):
        if colour is None or colour[3] == 0:
            return colour
        return shade(colour, self.rng.uniform(1 - self.spread, 1 + self.spread))


# --- Box UV: the layout that both the skins and the block models use ------------------------------

def box_faces(u, v, w, h, d):
    """Where each face of a w x h x d box lies in a texture when the box's UV origin is (u, v)."""
    return {
        "top": (u + d, v, w, d),
        "bottom": (u + d + w, v, w, d),
        "right": (u, v + d, d, h),
        "front": (u + d, v + d, w, h),
        "left": (u + d + w, v + d, d, h),
        "back": (u + 2 * d + w, v + d, w, h),
    }


def paint_box(grid, origin, size, painter, grain=None):
    """painter(face, x, y, face_width, face_height) gives a colour, or None to leave it clear."""
    u, v = origin
    w, h, d = size
    for face, (fx, fy, fw, fh) in box_faces(u, v, w, h, d).items():
        for y in range(fh):
            for x in range(fw):
                colour = painter(face, x, y, fw, fh)
                if colour is not None:
                    grid[fy + y][fx + x] = grain(colour) if grain else colour


def from_front(face, x, width):
    """How many columns a side-face pixel lies from the edge it shares with the front face."""
    if face == "right":
        return width - 1 - x
    if face == "left":
        return x
    return 0


# --- Clockwork Lanterns ------------------------------------------------------------------------

BRASS = rgb("#b58a3a")
BRASS_DARK = rgb("#7a5a22")
BRASS_LIGHT = rgb("#e6c170")
LANTERN_GLOW = {"warm": rgb("#ffc85a"), "cold": rgb("#aadcff"), "green": rgb("#7cf08c")}

# The lantern model: a base plate, the glass body, a cap and a hanging knob, and the arms that hold
# it out from a wall, one running east-west and one north-south (sizes in pixels).
LANTERN_PARTS = {
    "body": ((0, 0), (6, 8, 6)),
    "base": ((24, 0), (8, 1, 8)),
    "cap": ((24, 9), (8, 2, 8)),
    "knob": ((56, 0), (2, 2, 2)),
    "arm_x": ((0, 14), (7, 1, 2)),
    "arm_z": ((0, 17), (2, 1, 7)),
}


def lantern_texture(glow_name):
    glow = LANTERN_GLOW[glow_name]
    grain = Grain(f"lantern-{glow_name}", 0.05)
    grid = canvas(64, 32)

    def body(face, x, y, w, h):
        if face in ("top", "bottom"):
            return BRASS_DARK
        if x in (0, w - 1) or y in (0, h - 1):
            return BRASS_LIGHT if x == 0 and y < h - 1 else BRASS
        # A little gear sits in each pane: the clockwork that winds the lantern at dusk.
        if (x, y) in ((2, 5), (3, 5), (2, 6), (3, 6)):
            return BRASS_DARK
        if (x, y) in ((2, 4), (3, 4), (1, 5), (4, 6), (2, 7), (1, 6), (4, 5), (3, 7)) and y < h - 1:
            return BRASS
        return mix(glow, (255, 255, 255, 255), 0.35) if y < 3 else glow

    def plate(face, x, y, w, h):
        edge = face in ("top", "bottom") and (x in (0, w - 1) or y in (0, h - 1))
        return BRASS_DARK if edge else BRASS

    def knob(face, x, y, w, h):
        return BRASS_LIGHT if face == "top" else BRASS

    def arm(face, x, y, w, h):
        return BRASS_LIGHT if face == "top" else BRASS_DARK

    painters = {"body": body, "base": plate, "cap": plate, "knob": knob, "arm_x": arm, "arm_z": arm}
    for name, (origin, size) in LANTERN_PARTS.items():
        paint_box(grid, origin, size, painters[name], grain)
    return grid


def tuning_wrench():
    """A brass-handled wrench lying corner to corner, its open jaw at the top right."""
    grid = canvas(16, 16)
    steel, steel_dark, steel_light = rgb("#9aa3ad"), rgb("#5d646c"), rgb("#d7dde3")
    for i in range(11):
        x, y = 1 + i, 14 - i
        body, edge, light = (BRASS, BRASS_DARK, BRASS_LIGHT) if i < 5 else (steel, steel_dark, steel_light)
        grid[y][x] = body
        grid[y][x + 1] = edge
        grid[y - 1][x] = light
    for y in range(0, 7):
        for x in range(9, 16):
            d = ((x - 12) ** 2 + (y - 3) ** 2) ** 0.5
            if 1.6 <= d <= 3.3:
                grid[y][x] = steel_light if y < 3 else steel
    # The jaw opens towards the top right corner.
    for (x, y) in ((13, 1), (14, 1), (14, 2), (15, 0), (13, 0), (14, 0), (15, 1), (15, 2)):
        grid[y][x] = CLEAR
    return grid


def lantern_icon():
    grid = canvas(32, 32)
    sky_top, sky_bottom = rgb("#101a3a"), rgb("#2b3a6b")
    for y in range(32):
        for x in range(32):
            grid[y][x] = mix(sky_top, sky_bottom, y / 31)
    for (x, y) in ((4, 4), (26, 6), (8, 24), (27, 25), (21, 3), (3, 15)):
        grid[y][x] = rgb("#f4f0d0")
    glow = LANTERN_GLOW["warm"]
    for y in range(32):
        for x in range(32):
            distance = ((x - 15.5) ** 2 + (y - 18) ** 2) ** 0.5
            if distance < 14:
                grid[y][x] = mix(grid[y][x], glow, 0.45 * (1 - distance / 14))
    for y in range(1, 7):
        grid[y][15] = grid[y][16] = rgb("#5a5a60")
    for x in range(13, 19):
        grid[7][x] = BRASS_LIGHT
        grid[8][x] = BRASS
    for y in range(9, 11):
        for x in range(10, 22):
            grid[y][x] = BRASS if x not in (10, 21) else BRASS_DARK
    for y in range(11, 25):
        for x in range(11, 21):
            frame = x in (11, 20) or y in (11, 24) or x == 15 or x == 16 and y in (11, 24)
            grid[y][x] = BRASS if frame else mix(glow, (255, 255, 255, 255), 0.5 if y < 15 else 0.15)
    for (x, y) in ((13, 19), (14, 19), (13, 20), (14, 20), (18, 16), (17, 16), (18, 17), (17, 17)):
        grid[y][x] = BRASS_DARK
    for y in range(25, 27):
        for x in range(10, 22):
            grid[y][x] = BRASS_DARK if y == 26 else BRASS
    return grid


# --- Harvest Scarecrows ------------------------------------------------------------------------

STRAW = rgb("#d9b64a")
STRAW_DARK = rgb("#a8862c")
BURLAP = rgb("#b89868")
BURLAP_DARK = rgb("#8a6e45")
HAT_BROWN = rgb("#6b4a2a")
POLE = rgb("#7a5533")

SCARECROW_PARTS = {
    "head": ((0, 0), (6, 6, 6)),
    "tunic": ((24, 0), (6, 5, 4)),
    "post": ((44, 0), (2, 10, 2)),
    "crossbar": ((0, 12), (14, 2, 2)),
    "brim": ((0, 16), (10, 1, 10)),
    "crown": ((40, 16), (4, 2, 4)),
}


def scarecrow_texture():
    grain = Grain("scarecrow", 0.07)
    grid = canvas(64, 32)
    patch = rgb("#7b5c9e")

    def head(face, x, y, w, h):
        if face == "front":
            if (x, y) in ((1, 2), (4, 2)):
                return rgb("#1c1c1c")
            if y == 4 and 1 <= x <= 4:
                return rgb("#3a2a18") if x % 2 else BURLAP_DARK
        if face == "bottom":
            return STRAW
        return BURLAP_DARK if (x + y) % 5 == 0 else BURLAP

    def tunic(face, x, y, w, h):
        if y == h - 1 and face not in ("top", "bottom"):
            return STRAW if x % 2 == 0 else STRAW_DARK
        if face == "front" and 3 <= x <= 4 and 1 <= y <= 2:
            return patch
        return rgb("#5e7d3a") if (x // 2 + y) % 2 == 0 else rgb("#4f6b30")

    def post(face, x, y, w, h):
        return shade(POLE, 0.85) if face in ("top", "bottom") else POLE

    def crossbar(face, x, y, w, h):
        if face == "front" and (x < 2 or x >= w - 2):
            return STRAW
        return POLE

    def brim(face, x, y, w, h):
        return STRAW_DARK if face == "bottom" or (x + y) % 3 == 0 else STRAW

    def crown(face, x, y, w, h):
        if face in ("front", "back", "left", "right") and y == h - 1:
            return rgb("#b83a2a")
        return STRAW

    painters = {"head": head, "tunic": tunic, "post": post, "crossbar": crossbar, "brim": brim, "crown": crown}
    for name, (origin, size) in SCARECROW_PARTS.items():
        paint_box(grid, origin, size, painters[name], grain)
    return grid


# The hat as a player wears it: a brim twice as wide as the head, and a crown over the head's top
# (the attachable's geometry, models/entity/straw_hat.geo.json).
WORN_HAT_PARTS = {
    "brim": ((0, 0), (14, 1, 14)),
    "crown": ((0, 15), (8, 3, 8)),
}


def worn_hat_texture():
    grain = Grain("worn-hat", 0.07)
    grid = canvas(64, 32)

    def brim(face, x, y, w, h):
        return STRAW_DARK if face == "bottom" or (x + y) % 3 == 0 else STRAW

    def crown(face, x, y, w, h):
        if face in ("front", "back", "left", "right") and y == h - 1:
            return rgb("#b83a2a")
        return STRAW_DARK if (x + 2 * y) % 4 == 0 else STRAW

    painters = {"brim": brim, "crown": crown}
    for name, (origin, size) in WORN_HAT_PARTS.items():
        paint_box(grid, origin, size, painters[name], grain)
    return grid


def straw_hat():
    grid = canvas(16, 16)
    grain = Grain("straw-hat", 0.08)
    band = rgb("#b83a2a")
    for y in range(16):
        for x in range(16):
            brim = 9 <= y <= 11 and abs(x - 7.5) <= 7.5 - (y - 9) * 0.5
            crown = 4 <= y <= 8 and abs(x - 7.5) <= 4 - (4 - (y - 4)) * 0.25
            if crown:
                grid[y][x] = grain(band if y == 8 else (STRAW if (x + y) % 3 else STRAW_DARK))
            elif brim:
                grid[y][x] = grain(STRAW_DARK if y == 11 or (x + y) % 4 == 0 else STRAW)
    return grid


def scarecrow_icon():
    grid = canvas(32, 32)
    grain = Grain("scarecrow-icon", 0.08)
    for y in range(32):
        for x in range(32):
            if y < 20:
                grid[y][x] = mix(rgb("#f2b36b"), rgb("#8fc4e8"), 1 - y / 19)
            else:
                grid[y][x] = grain(STRAW if (x + y // 2) % 3 else STRAW_DARK)
    for y in range(3, 7):
        for x in range(24, 28):
            if (x - 25.5) ** 2 + (y - 4.5) ** 2 < 4:
                grid[y][x] = rgb("#fff2b0")
    for y in range(12, 30):
        grid[y][15] = grid[y][16] = POLE
    for x in range(6, 26):
        grid[14][x] = grid[15][x] = POLE
    for (x, y) in ((6, 16), (7, 17), (25, 16), (24, 17), (6, 13), (25, 13)):
        grid[y][x] = STRAW
    for y in range(13, 21):
        for x in range(12, 20):
            grid[y][x] = grain(rgb("#5e7d3a"))
    for y in range(6, 13):
        for x in range(12, 20):
            grid[y][x] = grain(BURLAP)
    grid[8][13] = grid[8][18] = rgb("#1c1c1c")
    for x in range(14, 18):
        grid[11][x] = rgb("#3a2a18")
    for x in range(9, 23):
        grid[5][x] = STRAW_DARK
    for y in range(2, 5):
        for x in range(12, 20):
            grid[y][x] = STRAW if y < 4 else rgb("#b83a2a")
    # Ripe ears stand in the field around it: the crops it helps, and nothing that flies.
    for x in (3, 7, 24, 28):
        for y in range(22, 27):
            grid[y][x] = grain(rgb("#d9b64a") if y < 24 else rgb("#8a9a3a"))
    return grid


# --- Cozy Cabin Furniture and the starter kit ----------------------------------------------------

WOOD = rgb("#a2713f")
WOOD_DARK = rgb("#6e4a28")
WOOD_LIGHT = rgb("#c99a5e")


def cabin_icon():
    grid = canvas(32, 32)
    grain = Grain("cabin-icon", 0.07)
    for y in range(32):
        for x in range(32):
            grid[y][x] = mix(rgb("#2c4f3a"), rgb("#9cc7a4"), 1 - y / 31) if y < 26 else grain(rgb("#e8eef2"))
    for y in range(4, 12):
        grid[y][23] = grid[y][24] = rgb("#7d7d85")
    for (x, y) in ((22, 2), (24, 1), (25, 3), (23, 0)):
        grid[y][x] = rgb("#d5d8dc")
    for y in range(7, 15):
        half = y - 7
        for x in range(15 - half - 2, 17 + half + 2):
            if 0 <= x < 32:
                grid[y][x] = grain(rgb("#8a3b2c") if (x + y) % 4 else rgb("#6d2c21"))
    for y in range(15, 27):
        for x in range(6, 26):
            grid[y][x] = grain(WOOD_DARK if y % 3 == 2 else WOOD)
        grid[y][6] = grid[y][25] = WOOD_DARK
    for y in range(17, 22):
        for x in range(9, 14):
            grid[y][x] = rgb("#ffd77a") if x != 11 and y != 19 else WOOD_DARK
    for y in range(18, 27):
        for x in range(17, 22):
            grid[y][x] = grain(WOOD_LIGHT) if x != 19 else WOOD_DARK
    grid[22][20] = BRASS_LIGHT
    return grid


def starter_icon():
    """The starter kit's crate: logs, a ball of wool and an iron ingot on a wooden crate."""
    grid = canvas(32, 32)
    grain = Grain("starter-icon", 0.07)
    for y in range(32):
        for x in range(32):
            grid[y][x] = mix(rgb("#3b2f4a"), rgb("#6a5a7e"), y / 31)
    for y in range(14, 29):
        for x in range(4, 28):
            edge = x in (4, 27) or y in (14, 28) or x - 4 == y - 14 or 27 - x == y - 14
            grid[y][x] = grain(WOOD_DARK if edge else WOOD)
    for cx in (9, 16):
        for y in range(7, 14):
            for x in range(cx - 3, cx + 4):
                d = ((x - cx) ** 2 + (y - 10) ** 2) ** 0.5
                if d <= 3.2:
                    grid[y][x] = WOOD_LIGHT if d < 1.2 else (rgb("#d9b07a") if d < 2.3 else rgb("#5b3d22"))
    for y in range(6, 14):
        for x in range(20, 28):
            if (x - 23.5) ** 2 + (y - 10) ** 2 <= 12:
                grid[y][x] = grain(rgb("#f0f0f0") if (x + y) % 3 else rgb("#c9c9d0"))
    for x in range(12, 20):
        grid[12][x] = rgb("#d7dde3")
        grid[13][x] = rgb("#9aa3ad")
    return grid


# --- The five skins ----------------------------------------------------------------------------

# (UV origin of the base box, UV origin of its overlay box, box size w, h, d) for each part.
SKIN_PARTS = {
    "head": ((0, 0), (32, 0), (8, 8, 8)),
    "body": ((16, 16), (16, 32), (8, 12, 4)),
    "right_arm": ((40, 16), (40, 32), (4, 12, 4)),
    "left_arm": ((32, 48), (48, 48), (4, 12, 4)),
    "right_leg": ((0, 16), (0, 32), (4, 12, 4)),
    "left_leg": ((16, 48), (0, 48), (4, 12, 4)),
}


class Character:
    """A skin: a base painter and an optional overlay painter for each of the six box parts.

    Base painters are called for every pixel of every face and must return an opaque colour;
    overlay painters return None wherever the outer layer is left open."""

    def __init__(self, name, skin, hair, eyes):
        self.name = name
        self.skin = skin
        self.hair = hair
        self.eyes = eyes
        self.base = {}
        self.overlay = {}

    def face(self, face, x, y, w, h, fringe=2, side_hair=3, beard=None, brows=True):
        """A head of hair and a face with eyes and a mouth, shared by the human characters."""
        if face == "top":
            return self.hair
        if face == "bottom":
            return beard or self.skin
        if face == "back":
            return shade(self.hair, 0.9) if y == h - 1 else self.hair
        if face in ("right", "left"):
            depth = from_front(face, x, w)
            if y < side_hair or depth >= 5:
                return self.hair
            if beard and y >= 4 and depth <= 4:
                return beard
            if depth == 3 and 3 <= y <= 5:
                return shade(self.skin, 0.85)
            return self.skin
        if y < fringe:
            return self.hair
        if brows and y == 3 and x in (1, 2, 5, 6):
            return shade(self.hair, 0.8)
        if y == 4 and x in (1, 6):
            return (245, 245, 245, 255)
        if y == 4 and x in (2, 5):
            return self.eyes
        if beard and y >= 5 and not (y == 6 and 3 <= x <= 4):
            return beard
        if y == 6 and 3 <= x <= 4:
            return shade(self.skin, 0.62)
        if y == 5 and 3 <= x <= 4:
            return shade(self.skin, 0.9)
        return self.skin

    def draw(self):
        grid = canvas(64, 64)
        grain = Grain(self.name, 0.05)
        for part, (origin, overlay_origin, size) in SKIN_PARTS.items():
            paint_box(grid, origin, size, self.base[part], grain)
            if part in self.overlay:
                paint_box(grid, overlay_origin, size, self.overlay[part], grain)
        return grid


def sleeve_arm(sleeve, skin, sleeve_rows, cuff=None, hand=None):
    """An arm: a sleeve down to sleeve_rows, an optional cuff row, then the forearm and hand."""
    def paint(face, x, y, w, h):
        if face == "top":
            return sleeve
        if face == "bottom":
            return hand or skin
        if y < sleeve_rows:
            return sleeve
        if cuff and y == sleeve_rows:
            return cuff
        return hand if hand and y >= h - 3 else skin
    return paint


def trouser_leg(trousers, boots, boot_rows=3, sole=None, seam=None):
    def paint(face, x, y, w, h):
        if face == "top":
            return trousers
        if face == "bottom":
            return sole or shade(boots, 0.7)
        if y >= h - boot_rows:
            return shade(boots, 0.8) if y == h - 1 else boots
        if seam and face in ("right", "left") and x == 1:
            return seam
        return trousers
    return paint


def lantern_keeper():
    """The keeper of the lanterns: a navy greatcoat with brass buttons and goggles over grey hair."""
    c = Character("lantern-keeper", rgb("#d9a77f"), rgb("#8c8c92"), rgb("#3b6ea5"))
    coat, coat_dark = rgb("#24345c"), rgb("#1a2644")
    c.base["head"] = lambda f, x, y, w, h: c.face(f, x, y, w, h, fringe=1, beard=rgb("#b4b4ba"))

    def body(face, x, y, w, h):
        if face in ("top", "bottom"):
            return coat
        if y == 8:
            return rgb("#3a2a1a")
        if face == "front":
            if x in (3, 4):
                return BRASS_LIGHT if y in (2, 5, 10) else coat_dark
            if y < 2 and x in (2, 5):
                return rgb("#d8d8d8")
        return coat
    c.base["body"] = body
    c.base["right_arm"] = c.base["left_arm"] = sleeve_arm(coat, c.skin, 9, cuff=BRASS, hand=rgb("#4a3422"))
    c.base["right_leg"] = c.base["left_leg"] = trouser_leg(rgb("#3c3c44"), rgb("#1e1e22"))

    def goggles(face, x, y, w, h):
        if face == "top" or face == "bottom" or y not in (2, 3):
            return None
        if face == "front" and x in (1, 2, 5, 6):
            return rgb("#ffb347") if y == 3 else BRASS_LIGHT
        return rgb("#4a3422")
    c.overlay["head"] = goggles

    def coat_collar(face, x, y, w, h):
        if face in ("top", "bottom"):
            return None
        if y == 0 and face != "front":
            return coat_dark
        if face == "front" and y == 0 and x not in (3, 4):
            return coat_dark
        if face != "front" and y >= 9:
            return coat_dark
        return None
    c.overlay["body"] = coat_collar
    return c


def cabin_carpenter():
    """The carpenter: a red plaid flannel shirt with rolled sleeves, a leather apron and a beard."""
    c = Character("cabin-carpenter", rgb("#e0b08a"), rgb("#6b3f1f"), rgb("#3d7a3a"))
    red, black = rgb("#b3262a"), rgb("#2a1a1a")

    def plaid(x, y):
        if x % 4 == 1 or y % 4 == 1:
            return black if (x % 4 == 1 and y % 4 == 1) else shade(red, 0.7)
        return red

    c.base["head"] = lambda f, x, y, w, h: c.face(f, x, y, w, h, fringe=2, beard=rgb("#a4552a"))

    def body(face, x, y, w, h):
        if face in ("top", "bottom"):
            return plaid(x, y)
        if y >= 10:
            return rgb("#3b5e8c")
        return plaid(x, y)
    c.base["body"] = body

    def arm(face, x, y, w, h):
        if face == "bottom":
            return c.skin
        if face == "top" or y < 5:
            return plaid(x, y)
        if y == 5:
            return shade(red, 0.8)
        return c.skin
    c.base["right_arm"] = c.base["left_arm"] = arm
    c.base["right_leg"] = c.base["left_leg"] = trouser_leg(rgb("#3b5e8c"), rgb("#5a3a1e"), seam=rgb("#2f4c74"))

    leather, leather_dark = rgb("#8a5a2b"), rgb("#5e3b1a")

    def apron(face, x, y, w, h):
        if face in ("top", "bottom"):
            return None
        if face == "front":
            if y >= 4:
                if y == 7 and x in (1, 2, 5, 6):
                    return leather_dark
                return leather
            if x in (1, 6):
                return leather_dark
            return None
        if face == "back" and x in (1, 6) and y < 4:
            return leather_dark
        return leather_dark if y == 6 else None
    c.overlay["body"] = apron

    def pencil(face, x, y, w, h):
        if face == "right" and y == 3 and 2 <= x <= 5:
            return rgb("#f2c744") if x < 5 else rgb("#3a3a3a")
        return None
    c.overlay["head"] = pencil
    return c


def straw_hat_farmer():
    """The farmer: a wide straw hat, freckles, a green shirt under denim overalls."""
    c = Character("straw-hat-farmer", rgb("#f0c8a0"), rgb("#e3c25a"), rgb("#6a4a2a"))
    shirt, denim, denim_dark = rgb("#4f9a4a"), rgb("#3f6fb0"), rgb("#2f5590")

    def head(face, x, y, w, h):
        if face == "front" and y == 5 and x in (1, 6):
            return rgb("#d2946a")
        return c.face(face, x, y, w, h, fringe=2, side_hair=4)
    c.base["head"] = head

    def body(face, x, y, w, h):
        if face in ("top", "bottom"):
            return denim if face == "bottom" else shirt
        if face == "front":
            if y >= 3 and 1 <= x <= 6:
                return BRASS_LIGHT if y == 3 and x in (1, 6) else denim
            if x in (1, 6):
                return denim_dark
        if face == "back" and x in (1, 6) and y < 7:
            return denim_dark
        if y >= 7:
            return denim
        return shirt if (x + y) % 4 else shade(shirt, 0.85)
    c.base["body"] = body
    c.base["right_arm"] = c.base["left_arm"] = sleeve_arm(shirt, c.skin, 4)
    c.base["right_leg"] = c.base["left_leg"] = trouser_leg(denim, rgb("#4a3322"), seam=denim_dark)

    def hat(face, x, y, w, h):
        if face == "top":
            return STRAW if (x + y) % 3 else STRAW_DARK
        if face == "bottom":
            return None
        if y == 0:
            return STRAW
        if y == 1:
            return rgb("#b83a2a")
        if y == 2:
            return STRAW_DARK
        return None
    c.overlay["head"] = hat
    return c


def scarecrow():
    """The scarecrow: a burlap head with button eyes, a patched coat and straw at every cuff."""
    c = Character("scarecrow", BURLAP, HAT_BROWN, rgb("#1c1c1c"))
    coat, patch_a, patch_b = rgb("#5e4a7a"), rgb("#c08a3a"), rgb("#4f7a4a")

    def head(face, x, y, w, h):
        if face == "bottom":
            return STRAW
        if face == "front":
            if y in (3, 4) and x in (1, 2, 5, 6):
                return rgb("#5a5a5a") if y == 3 and x in (1, 5) else c.eyes
            if y == 6 and 1 <= x <= 6:
                return rgb("#3a2a18") if x % 2 else BURLAP_DARK
        if face == "top":
            return BURLAP_DARK if (x * y) % 5 == 0 else BURLAP
        return BURLAP_DARK if (x + 2 * y) % 6 == 0 else BURLAP
    c.base["head"] = head

    def body(face, x, y, w, h):
        if face == "top":
            return STRAW
        if face == "bottom":
            return coat
        if face == "front":
            if 1 <= x <= 2 and 6 <= y <= 8:
                return patch_a
            if x == 4 and y in (2, 5, 8):
                return rgb("#d8d8d8")
        if face == "back" and 4 <= x <= 6 and 2 <= y <= 4:
            return patch_b
        return rgb("#6b4a2a") if y == 9 else coat
    c.base["body"] = body

    def arm(face, x, y, w, h):
        if face == "bottom" or y >= 10:
            return STRAW if (x + y) % 2 else STRAW_DARK
        if face == "front" and 3 <= y <= 4 and x >= 1:
            return patch_b
        return coat
    c.base["right_arm"] = c.base["left_arm"] = arm
    trousers = rgb("#6a5a3a")

    def leg(face, x, y, w, h):
        if face == "bottom" or y >= 10:
            return STRAW if (x + y) % 2 else STRAW_DARK
        if face == "front" and 5 <= y <= 6 and 1 <= x <= 2:
            return patch_a
        return trousers
    c.base["right_leg"] = c.base["left_leg"] = leg

    def hat(face, x, y, w, h):
        if face == "top":
            return HAT_BROWN if (x + y) % 4 else shade(HAT_BROWN, 0.8)
        if face == "bottom" or y > 1:
            return None
        return shade(HAT_BROWN, 0.85) if y == 1 else HAT_BROWN
    c.overlay["head"] = hat

    def tufts(face, x, y, w, h):
        if face in ("top", "bottom") or y < 10:
            return None
        return STRAW if (x + y) % 2 == 0 else None
    c.overlay["right_arm"] = c.overlay["left_arm"] = tufts
    c.overlay["right_leg"] = c.overlay["left_leg"] = tufts
    return c


def lamplighter():
    """The lamplighter: a long dark braid, a mustard knitted sweater and a green glow scarf."""
    c = Character("lamplighter", rgb("#a9724e"), rgb("#2a1c18"), rgb("#2f8a5a"))
    sweater = rgb("#d9a531")
    scarf, scarf_dark = rgb("#3fbf6a"), rgb("#2a8a4a")

    def knit(x, y):
        return shade(sweater, 0.82) if (x + (y // 2)) % 2 == 0 and y % 2 == 0 else sweater

    c.base["head"] = lambda f, x, y, w, h: c.face(f, x, y, w, h, fringe=2, side_hair=8 if f != "front" else 3)

    def body(face, x, y, w, h):
        if face in ("top", "bottom"):
            return sweater
        if y == h - 1:
            return shade(sweater, 0.7)
        return knit(x, y)
    c.base["body"] = body

    def arm(face, x, y, w, h):
        if face == "bottom":
            return c.skin
        if face == "top" or y < 10:
            return knit(x, y)
        if y == 10:
            return shade(sweater, 0.7)
        return c.skin
    c.base["right_arm"] = c.base["left_arm"] = arm
    c.base["right_leg"] = c.base["left_leg"] = trouser_leg(rgb("#1f3b2c"), rgb("#6a3f22"), boot_rows=4)

    def scarf_wrap(face, x, y, w, h):
        if face in ("top", "bottom"):
            return None
        if y <= 1:
            return scarf if y == 0 else scarf_dark
        if face == "front" and x in (5, 6) and y <= 6:
            return scarf_dark if y == 6 else scarf
        # The braid hangs down the back over the sweater.
        if face == "back" and x in (3, 4) and y <= 8:
            return c.hair if y % 2 else shade(c.hair, 1.3)
        return None
    c.overlay["body"] = scarf_wrap

    def hair_clip(face, x, y, w, h):
        if face == "front" and y == 1 and x == 6:
            return scarf
        return None
    c.overlay["head"] = hair_clip
    return c


SKIN_ORDER = [lantern_keeper, cabin_carpenter, straw_hat_farmer, scarecrow, lamplighter]


def main():
    lanterns = PACKS / "clockwork_lanterns"
    # Each pack's textures lie in a folder of the maker's and the pack's short names, so that no
    # other add-on in the same world can shadow them.
    lantern_textures = lanterns / "clockwork_lanterns_rp" / "textures" / "modcat" / "clockwork"
    icon = scaled(lantern_icon(), 4)
    save(icon, lanterns / "clockwork_lanterns_bp" / "pack_icon.png")
    save(icon, lanterns / "clockwork_lanterns_rp" / "pack_icon.png")
    for glow in LANTERN_GLOW:
        save(lantern_texture(glow), lantern_textures / f"{glow}_lantern.png")
    save(tuning_wrench(), lantern_textures / "tuning_wrench.png")

    save(scaled(cabin_icon(), 4), PACKS / "cozy_cabin_furniture" / "pack_icon.png")

    scarecrows = PACKS / "harvest_scarecrows"
    scarecrow_textures = scarecrows / "harvest_scarecrows_rp" / "textures" / "modcat" / "harvest"
    icon = scaled(scarecrow_icon(), 4)
    save(icon, scarecrows / "harvest_scarecrows_bp" / "pack_icon.png")
    save(icon, scarecrows / "harvest_scarecrows_rp" / "pack_icon.png")
    save(scarecrow_texture(), scarecrow_textures / "scarecrow.png")
    save(straw_hat(), scarecrow_textures / "straw_hat.png")
    save(worn_hat_texture(), scarecrow_textures / "worn_straw_hat.png")

    save(scaled(starter_icon(), 4), PACKS / "furn" / "pack_icon.png")

    for number, character in enumerate(SKIN_ORDER, start=1):
        save(character().draw(), SKINS / f"nudzusk{number}.png")


if __name__ == "__main__":
    main()
