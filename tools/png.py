"""The one PNG writer of the drawing tools, so every picture they make is encoded the same way.

It writes the plainest form a decoder can be asked to read: 8-bit RGBA (colour type 6), no
interlacing, one IDAT chunk and filter type 0 on every row, compressed at zlib's level 9 so that
the same pixels always give the same bytes and a redraw shows in a diff only where a picture changed.
"""
import struct
import zlib


def write_png(path, width, height, pixels):
    """pixels: list of rows, each a list of (r, g, b, a)."""
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# Colours as (r, g, b, a) tuples, shared by the drawing tools.
CLEAR = (0, 0, 0, 0)


def rgb(hex_colour):
    value = int(hex_colour.lstrip("#"), 16)
    return (value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF, 255)


def shade(colour, amount):
    return tuple(max(0, min(255, int(c * amount))) for c in colour[:3]) + (colour[3],)


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3)) + (255,)
