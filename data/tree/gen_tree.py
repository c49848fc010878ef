#!/usr/bin/env python3
"""Writes the synthetic price-database tree that the generators run over.

For every detail of details.lis, in local directory 19, project folder = the
first three letters of its code:
  {code}.{counts}        the detail source, which is the detail model
  {code}.dwg             the detail drawing
  {code}_imgasoc.jpg     the associated picture (a placeholder)
All names are lower case; every file is written only when its bytes change.
The formats are described in README.md beside this script. A manifest of the
files written (one path a line, relative to the tree) ends the run.

usage: gen_tree.py --out <tree folder> [--list details.lis]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))

import detail_list  # noqa: E402
from qngen.output import parser, run, write_if_changed  # noqa: E402

DETAIL_DIR = 19

# How the shared parts of the delivered details come out, and how often: both
# empty (the first or the second flag set), only "_sl" empty (the third flag
# alone), neither empty (no flag).
SHARED_PART_CASES = (("both_empty", 152), ("sl_empty", 18), ("neither_empty", 101))


def shared_part_cases(codes):
    """The case of each delivered detail (in byte order of code), spread evenly
    over the list: at each step the case furthest behind its share."""
    total = len(codes)
    given = {name: 0 for name, _ in SHARED_PART_CASES}
    out = {}
    for i, code in enumerate(sorted(codes)):
        best = max(SHARED_PART_CASES, key=lambda c: (c[1] * (i + 1) / total - given[c[0]], c[1]))
        given[best[0]] += 1
        out[code] = best[0]
    return out


def flags_of(case, serial):
    if case == "both_empty":
        return ((1, 0, 0), (0, 1, 0), (1, 0, 1), (0, 1, 1))[serial % 4]
    if case == "sl_empty":
        return (0, 0, 1)
    return (0, 0, 0)


def model_text(detail, flags):
    return (f"QNDETAIL 1\n"
            f"code {detail.code}\n"
            f"counts {' '.join(str(c) for c in detail.counts)}".rstrip() + "\n"
            f"flags {flags[0]} {flags[1]} {flags[2]}\n")


def drawing_text(detail):
    """A small drawing: line types, blocks, layers (one left empty) and at least
    one entity of every tag the draw steps select."""
    seed = sum(detail.code.encode())
    w, h = 100 + seed % 50, 60 + seed % 30
    out = ["QNDWG 1",
           "linetype CONTINUOUS",
           "linetype DASHED",
           "block BOLT",
           "block ANCHOR",
           "layer BASE 7 CONTINUOUS",
           "layer HATCH 8 CONTINUOUS",
           "layer CUT 1 DASHED",
           "layer NOTES 3 CONTINUOUS",
           "layer SPARE 5 CONTINUOUS",
           f"entity line before BASE 0 0 {w} 0",
           f"entity line before BASE {w} 0 {w} {h}",
           f"entity hatch before HATCH 0 0 {w} 10",
           f"entity line after BASE 0 {h} {w} {h}",
           f"entity hatch after HATCH 0 {h - 10} {w} {h}",
           f"entity cut after CUT 10 10 {w - 10} {h - 10}",
           f"entity insert after BASE BOLT {w // 2} {h // 2}",
           f"entity text note NOTES 5 {h + 5} {detail.code.upper()}"]
    for p, n in enumerate(detail.counts, 1):
        for c in range(1, n + 1):
            x = 10 * c
            y = 10 * p
            out.append(f"entity line variant:{p}:{c} BASE {x} {y} {x + 5} {y + 5}")
            out.append(f"entity insert variant:{p}:{c} BASE ANCHOR {x} {y}")
            out.append(f"entity text variant_note:{p}:{c} NOTES {x} {y + 7} P{p}={c}")
    return "\n".join(out) + "\n"


def picture_bytes(detail):
    """A JPEG start marker, a comment segment naming the detail and the end
    marker: enough to tell the file apart, not a picture."""
    comment = f"imgasoc {detail.code}".encode()
    n = len(comment) + 2
    return b"\xff\xd8\xff\xfe" + bytes([n >> 8, n & 0xFF]) + comment + b"\xff\xd9"


def main(argv):
    ap = parser(__doc__)
    ap.add_argument("--out", required=True)
    ap.add_argument("--list", default=detail_list.LIST)
    a = ap.parse_args(argv)
    details = detail_list.read_details(a.list)
    cases = shared_part_cases([d.code for d in details if d.delivered])
    serial = {}
    written = []
    for d in sorted(details, key=lambda d: d.code):
        case = cases.get(d.code, "neither_empty")
        serial[case] = serial.get(case, -1) + 1
        folder = os.path.join(str(DETAIL_DIR), d.chapter)
        files = {d.source_name: model_text(d, flags_of(case, serial[case])),
                 f"{d.code}.dwg": drawing_text(d),
                 f"{d.code}_imgasoc.jpg": picture_bytes(d)}
        for name, content in files.items():
            rel = os.path.join(folder, name)
            write_if_changed(os.path.join(a.out, rel), content)
            written.append(rel)
    # Files of a detail no longer listed go: the writer owns directory 19.
    keep = set(written)
    for folder, _, files in os.walk(os.path.join(a.out, str(DETAIL_DIR))):
        for f in files:
            rel = os.path.relpath(os.path.join(folder, f), a.out)
            if rel not in keep:
                os.remove(os.path.join(folder, f))
    write_if_changed(os.path.join(a.out, "tree.manifest"), "".join(p + "\n" for p in sorted(written)))


if __name__ == "__main__":
    run(main)
