#!/usr/bin/env python3
"""Writes the two listing-permission icons of the detail categories: a tick and
a diagonal cross, 16 by 16 in 16 colours, with a silver shadow on a transparent
ground, as C++ byte arrays."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qngen import ico, literals, output  # noqa: E402

# The standard Windows 16-colour palette, (R, G, B).
WINDOWS16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255),
    (255, 255, 255),
]
GREEN, SILVER, RED = 2, 7, 9
SIZE = 16


def tick_points():
    pts = set()
    for i in range(5):           # the short stroke, down to the right
        for t in range(2):
            pts.add((2 + i, 7 + i + t))
    for i in range(9):           # the long stroke, up to the right
        for t in range(2):
            pts.add((6 + i, 11 - i + t))
    return pts


def cross_points():
    pts = set()
    for i in range(2, 13):
        for t in range(2):
            pts.add((i + t, i))
            pts.add((14 - i - t, i))
    return pts


def picture(points, colour):
    """Palette index per pixel (None: transparent), the shadow one pixel down right."""
    grid = {}
    for x, y in points:
        if x + 1 < SIZE and y + 1 < SIZE:
            grid[(x + 1, y + 1)] = SILVER
    for p in points:
        grid[p] = colour
    return grid


def icon(grid):
    pixels = bytearray()
    for y in range(SIZE - 1, -1, -1):
        for x in range(0, SIZE, 2):
            hi = grid.get((x, y), 0)
            lo = grid.get((x + 1, y), 0)
            pixels.append((hi << 4) | lo)
    mask = ico.mask_rows(SIZE, SIZE, lambda x, y: (x, y) not in grid)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in WINDOWS16)
    dib = ico.info_header(SIZE, SIZE * 2, 4, 0, len(pixels), 0, resolution=0)
    data = ico.ico_file([(SIZE, SIZE, 16, 0, 0, dib + palette + bytes(pixels) + mask)])
    if len(data) != 318:
        output.fail(f"icon of {len(data)} bytes, 318 expected")
    return data


def main(argv):
    ap = output.parser(__doc__)
    ap.add_argument("--out", required=True)
    a = ap.parse_args(argv)
    parts = [
        "// Generated icons of the detail listing permission; do not edit.",
        "#include <cstdint>",
        "",
        literals.byte_array("bpreldet_icono_tick", icon(picture(tick_points(), GREEN))),
        literals.byte_array("bpreldet_icono_cruz", icon(picture(cross_points(), RED))),
        "",
    ]
    output.write_if_changed(a.out, "\n".join(parts))


if __name__ == "__main__":
    output.run(main)
