#!/usr/bin/env python3
"""Writes the data embedded in a program: its picture (BMP), its icon (ICO) and
its component list, as C++ byte arrays initialised from string-literal pieces.

The artwork is drawn here: a brick wall under a roof line, in the palette of
each format. Everything is deterministic, so the bytes only change with the
inputs.
"""
import os
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qngen import ico, lists, literals, output  # noqa: E402
from qngen.output import QnError  # noqa: E402

# 16-colour palette (B, G, R, 0) used by every palette image.
PALETTE16 = [
    (0x00, 0x00, 0x00), (0x80, 0x80, 0x80), (0xC0, 0xC0, 0xC0), (0xFF, 0xFF, 0xFF),
    (0x1E, 0x3C, 0xA0), (0x2A, 0x52, 0xC8), (0x3C, 0x6E, 0xE6), (0x28, 0x28, 0x6E),
    (0x50, 0x8C, 0xB4), (0x8C, 0xB4, 0xD2), (0xC8, 0x96, 0x3C), (0x96, 0x64, 0x1E),
    (0x3C, 0xA0, 0x50), (0x28, 0x64, 0x28), (0xDC, 0xDC, 0xF0), (0x50, 0x50, 0x50),
]


def colour_index(x, y, w, h):
    """Palette index of the artwork at (x, y) of a w x h picture, y from the top."""
    roof = h * 3 // 10
    if y < roof:
        # sky, and a roof that rises to the middle
        if abs(x - w / 2) < (roof - y) * (w / 2) / max(roof, 1) * 0.9 + w * 0.05 and y > roof // 4:
            return 7
        return 9 if (x + y) % 11 else 14
    brick_h = max(h // 12, 2)
    brick_w = max(w // 6, 4)
    row = (y - roof) // brick_h
    off = (brick_w // 2) if row % 2 else 0
    if (y - roof) % brick_h == 0 or (x + off) % brick_w == 0:
        return 2  # mortar
    shade = (row * 7 + (x + off) // brick_w * 3) % 3
    return (4, 5, 6)[shade]


def rgb(x, y, w, h):
    b, g, r = PALETTE16[colour_index(x, y, w, h)]
    return b, g, r


def bmp_rows(w, h, bits, pixel):
    """Bottom-up rows of a bitmap, each padded to 4 bytes."""
    rows = []
    for yy in range(h - 1, -1, -1):
        row = bytearray()
        if bits == 24:
            for x in range(w):
                row += bytes(pixel(x, yy))
        elif bits == 32:
            for x in range(w):
                row += bytes(pixel(x, yy)) + b"\xff"
        elif bits == 8:
            for x in range(w):
                row.append(pixel(x, yy))
        elif bits == 4:
            for x in range(0, w, 2):
                hi = pixel(x, yy)
                lo = pixel(x + 1, yy) if x + 1 < w else 0
                row.append((hi << 4) | lo)
        while len(row) % 4:
            row.append(0)
        rows.append(bytes(row))
    return rows


info_header = ico.info_header


def palette_bytes(n):
    pal = bytearray()
    for i in range(n):
        b, g, r = PALETTE16[i] if i < 16 else ((i * 37) % 256, (i * 59) % 256, (i * 83) % 256)
        pal += bytes((b, g, r, 0))
    return bytes(pal)


# The artwork's colours as colour numbers, for the 4-bit bitmap that widgetkit
# writes in the palette of the colour numbers: roof GRAY, sky LIGHTCYAN and
# LIGHTWHITE, mortar LIGHTGRAY, bricks RED, LIGHTRED and BROWN.
COLOUR_NUMBERS = {7: 8, 9: 11, 14: 15, 2: 0, 4: 4, 5: 12, 6: 6}


def rle4_bitmap(w, h, writer, scratch):
    """The artwork as a 4-bit run-length encoded BMP file, written by the
    bitmap writer `writer` (bmpforge) from its colour numbers."""
    rows = ["".join("%x" % COLOUR_NUMBERS[colour_index(x, y, w, h)] for x in range(w)) for y in range(h)]
    pixels, bmp = scratch + ".pixels", scratch + ".bmp"
    output.write_if_changed(pixels, f"{w} {h}\n" + "".join(r + "\n" for r in rows))
    done = subprocess.run([writer, pixels, bmp])
    if done.returncode != 0:
        raise QnError(f"{writer} failed (status {done.returncode})")
    with open(bmp, "rb") as f:
        data = f.read()
    os.remove(bmp)
    return data


def bmp_file(w, h, kind, writer=None, scratch=None):
    if kind == "bmp4rle":
        if not writer:
            raise QnError("a run-length encoded picture takes --bmp-writer")
        return rle4_bitmap(w, h, writer, scratch)
    if kind != "bmp24":
        raise QnError(f"unknown picture format {kind}")
    pixels = b"".join(bmp_rows(w, h, 24, lambda x, y: rgb(x, y, w, h)))
    dib = info_header(w, h, 24, 0, len(pixels), 0)
    offset = 14 + len(dib)
    head = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return head + dib + pixels


def icon_image(size, bits):
    if bits == 8:
        pixels = b"".join(bmp_rows(size, size, 8, lambda x, y: colour_index(x, y, size, size)))
        pal = palette_bytes(256)
    else:
        pixels = b"".join(bmp_rows(size, size, bits, lambda x, y: rgb(x, y, size, size)))
        pal = b""
    mask_row = ((size + 31) // 32) * 4
    mask = bytes(mask_row * size)  # every pixel opaque
    dib = info_header(size, size * 2, bits, 0, len(pixels) + len(mask), 0)
    return dib + pal + pixels + mask


def ico_file(images):
    """An icon file of square images, each (size, bit count), opaque."""
    return ico.ico_file([(size, size, 0, 1, bits, icon_image(size, bits)) for size, bits in images])


ICONS = {
    "ico3": [(16, 8), (32, 8), (48, 8)],
    "ico8": [(16, 8), (32, 8), (48, 8), (16, 24), (32, 24), (48, 24), (32, 32), (48, 32)],
}


def counted(text):
    b = literals.encode(text)
    if len(b) > 0xFFFF:
        raise QnError(f"text too long: {text[:40]}")
    return struct.pack("<H", len(b)) + b


def component_block(program, names, date):
    names = sorted(set(names), key=lambda s: s.encode("cp1252"))
    out = counted(">>>>>" + program + ">>>>>")
    out += struct.pack("<I", len(names)) + b"".join(struct.pack("<I", date) for _ in names)
    out += b"".join(counted(n) for n in names)
    out += counted("<<<<<" + program + "<<<<<")
    return out


def main(argv):
    ap = output.parser(__doc__)
    ap.add_argument("--program", required=True)
    ap.add_argument("--picture", required=True, choices=["bmp24", "bmp4rle"])
    ap.add_argument("--icon", required=True, choices=sorted(ICONS))
    ap.add_argument("--components", required=True, help="file with one installed file name a line")
    ap.add_argument("--date", required=True, type=int, help="file date, seconds since 1970 UTC")
    ap.add_argument("--out", required=True)
    ap.add_argument("--bmp-writer", help="the bitmap writer of 4-bit run-length encoded pictures (bmpforge)")
    a = ap.parse_args(argv)
    names = [n.lower() for n in lists.read_list(a.components, what="file name")]
    parts = [
        "// Generated data of the program; do not edit.",
        "#include <cstdint>",
        "",
        "namespace progdata {",
        literals.byte_array("kImagen", bmp_file(120, 120, a.picture, a.bmp_writer, a.out)),
        literals.byte_array("kIcono", ico_file(ICONS[a.icon])),
        literals.byte_array("kComponentes", component_block(a.program, names, a.date)),
        "}  // namespace progdata",
        "",
    ]
    output.write_if_changed(a.out, "\n".join(parts))


if __name__ == "__main__":
    output.run(main)
