"""The payload files of the data modules, drawn from their names.

Pictures and CAD drawings go into directory 1 of the synthetic tree, where the
picture and CAD generators find them; the installer files into the build tree.
Only a manifest repeat shares the bytes of another payload: every other
payload's content is drawn from its own name. The JPEG pictures and the
compressed drawings are written by the compiled backend (one job a line).
"""
import hashlib
import os

from qngen import datamods, ico
from qngen.output import QnError, write_if_changed

CAD_VERSION = b"AC1018"
# The default build's CAD payloads: the version and a few lines of filler.
CAD_SMALL = 256
# Colours of the information files of the bitmaps, as the picture generator
# names them.
BITMAP_BACKGROUNDS = ("LIGHTWHITE", "LIGHTYELLOW", "LIGHTCYAN")


def seed(name):
    """64 bits drawn from a name."""
    return int.from_bytes(hashlib.sha256(name.encode()).digest()[:8], "little")


def stream(name, length):
    """`length` bytes drawn from a name."""
    out = bytearray()
    counter = 0
    while len(out) < length:
        out += hashlib.sha256(f"{name}:{counter}".encode()).digest()
        counter += 1
    return bytes(out[:length])


def filler_text(label, length, start=0):
    """ASCII lines naming `label` and their offsets, exactly `length` bytes."""
    out = []
    size = 0
    while size < length:
        line = f"{label} {start + size:010d}\n"
        out.append(line)
        size += len(line)
    text = "".join(out)[:length]
    return text.encode("ascii")


def icon(row):
    """One image as a DIB at offset 22: header of doubled height, 256-colour
    palette for 8 bits, colour pixels, AND mask."""
    w, h, bits = row.width, row.height, int(row.kind[4:])
    rnd = stream("ico:" + row.name, 256 * 4 + 16)
    stride = ((w * bits + 31) // 32) * 4
    palette = b""
    if bits == 8:
        palette = b"".join(bytes((rnd[4 * i], rnd[4 * i + 1], rnd[4 * i + 2], 0)) for i in range(256))
    bands = 1 + rnd[1024] % 4
    pixels = bytearray()
    for y in range(h):
        band = y * bands // h
        if bits == 8:
            row_bytes = bytes((rnd[1025 + band] + x // 25) % 256 for x in range(w))
        else:
            b, g, r = rnd[1025 + band], rnd[1030 + band], rnd[1035 + band]
            row_bytes = b"".join(bytes((b, g, (r + x // 10) % 256)) for x in range(w))
        pixels += row_bytes + b"\0" * (stride - len(row_bytes))
    mask = ico.mask_rows(w, h, lambda x, y: (x + y) % 97 == 0)
    header = ico.info_header(w, 2 * h, bits, 0, len(pixels) + len(mask), 0)
    data = ico.ico_file([(w, h, 0, 1, bits, header + palette + bytes(pixels) + mask)])
    if len(data) != row.size:
        raise QnError(f"{row.accessor}: an icon of {len(data)} bytes, not {row.size}")
    return data


def cad(row, full):
    length = row.size if full else CAD_SMALL
    head = CAD_VERSION + f" {row.name} {row.kind[3:]}\n".encode("ascii")
    return head + filler_text(f"{row.name} {row.kind[3:]}", length - len(head), len(head))


# The drawing of a bitmap, in drawing units: 100 units a pixel once the picture
# generator fits it into 150 x 100 pixels with its margin (149 x 0.95 and
# 99 x 0.95 pixels). Every coordinate falls a quarter pixel or more from a
# rounding edge, so the pixels drawn are known exactly.
BITMAP_SPAN = (14155, 9405)
BITMAP_ROWS = 96          # rows between the bottom and the top of the drawing
BITMAP_COLUMNS = 69       # free columns for inner lines, every second one
# The saved bitmap: header and palette, four empty rows of one run, the 96
# drawn rows of five runs (the two edge lines), each 2 bytes with 2 for the
# row's end; every row an inner line crosses splits one run into three.
BITMAP_BASE = 118 + 4 * 4 + BITMAP_ROWS * 12


def bitmap_crossings(size):
    """How many row crossings of inner lines give a bitmap of `size` bytes."""
    extra = size - BITMAP_BASE
    if extra < 0 or extra % 4 or extra > 4 * BITMAP_ROWS * BITMAP_COLUMNS:
        raise QnError(f"no drawing gives a bitmap of {size} bytes")
    return extra // 4


def bitmap_sources(row):
    """The information file and the drawing (QNDWG text) of a drawn bitmap:
    two edge lines and inner vertical lines whose rows set the size of the
    bitmap the picture generator saves; where the lines stand is drawn from
    the name."""
    if (row.width, row.height) != (150, 100):
        raise QnError(f"{row.accessor}: a drawn bitmap is 150x100")
    s = seed(row.name)
    info = f"{row.width}\n{row.height}\n{BITMAP_BACKGROUNDS[s % len(BITMAP_BACKGROUNDS)]}\n"
    w, h = BITMAP_SPAN
    lines = ["QNDWG 1", "linetype CONTINUOUS", "layer BASE 7 CONTINUOUS",
             f"entity line after BASE 0 0 0 {h}", f"entity line after BASE {w} 0 {w} {h}"]
    full, rest = divmod(bitmap_crossings(row.size), BITMAP_ROWS)
    first = s >> 8
    for j in range(full + (1 if rest else 0)):
        x = 100 * (2 + 2 * ((first + j) % BITMAP_COLUMNS))
        if j < full:
            y0, y1 = 0, h
        else:
            y0 = 100 * ((s >> 16) % (BITMAP_ROWS - rest + 1))
            y1 = y0 + 100 * (rest - 1)
        lines.append(f"entity line after BASE {x} {y0} {x} {y1}")
    return info, "\n".join(lines) + "\n"


def tree_payloads(rows, tree, work, full):
    """Writes the non-JPEG tree payloads and returns the backend's jobs (JPEG
    pictures and compressed drawings)."""
    jobs = []
    by_name = {r.name: r for r in rows if r.family == "picture"}
    for r in rows:
        if r.family == "installer":
            continue
        path = os.path.join(tree, datamods.tree_path(r))
        if r.family == "cad":
            write_if_changed(path, cad(r, full))
        elif r.kind.startswith("ico:"):
            write_if_changed(path, icon(r))
        elif r.kind == "bmp":
            info, drawing = bitmap_sources(r)
            write_if_changed(path, info)
            text = os.path.join(work, f"{r.name}.dwg.txt")
            write_if_changed(text, drawing)
            jobs.append(("dwg", path[:-4] + ".dwg", text))
        else:
            _, first, coding = r.kind.split(":")
            source = by_name[r.same] if r.same != "-" else r
            os.makedirs(os.path.dirname(path), exist_ok=True)
            jobs.append(("jpeg", path, r.width, r.height, first, coding, r.size if full else 0,
                         f"{seed(source.name):016x}"))
    return jobs


def tree_files(rows, tree):
    """Every file the tree payloads put into the tree."""
    out = set()
    for r in rows:
        if r.family == "installer":
            continue
        path = os.path.join(tree, datamods.tree_path(r))
        out.add(path)
        if r.kind == "bmp":
            out.add(path[:-4] + ".dwg")
    return out


def prune(rows, tree):
    """Removes the files of directory 1 that the manifest no longer names:
    the payload tool owns that directory."""
    keep = tree_files(rows, tree)
    for folder, _, files in os.walk(os.path.join(tree, "1")):
        for f in files:
            if os.path.join(folder, f) not in keep:
                os.remove(os.path.join(folder, f))


def installer_file(row, doubles):
    """The bytes of one installer file, exactly its inventory length."""
    if row.module == "setup_fds" and row.kind == "exe":
        which = "smokeview" if row.name.startswith("smokeview") else "fds"
        with open(doubles[which], "rb") as f:
            data = f.read()
        if len(data) > row.size:
            raise QnError(f"{row.accessor}: the {which} double takes {len(data)} bytes, more than {row.size}")
        return data + b"\0" * (row.size - len(data))
    if row.kind == "text":
        return filler_text(f"# {row.name} line at", row.size - 1) + b"\n"
    if row.kind == "xml":
        head = b'<?xml version="1.0" encoding="ISO-8859-1"?>\n<datos>\n'
        tail = b"</datos>\n"
        body = filler_text(f"<!-- {row.name} -->", row.size - len(head) - len(tail) - 1) + b"\n"
        return head + body + tail
    return offset_bytes(row.name, row.size)


def offset_bytes(name, length):
    """Bytes that are a function of the file name and the offset: a 64 KiB
    pattern, shifted by the block number, so a piece out of place shows."""
    block = 65536
    base = bytes((j * 131 + (j >> 8) * 7) & 0xFF for j in range(block))
    s = seed(name)
    out = bytearray()
    for k in range((length + block - 1) // block):
        shift = (s + k * 29) & 0xFF
        table = bytes((i + shift) & 0xFF for i in range(256))
        out += base.translate(table)
    del out[length:]
    return bytes(out)


def installer_payloads(rows, out, doubles):
    for r in rows:
        if r.family != "installer":
            continue
        data = installer_file(r, doubles)
        if len(data) != r.size:
            raise QnError(f"{r.accessor}: {len(data)} bytes, not {r.size}")
        write_if_changed(os.path.join(out, r.module, r.name), data)

