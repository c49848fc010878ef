#!/usr/bin/env python3
"""Writes, for every detail of details.lis, the translation unit of its drawing
variant module (one #include of each accessor source the detail generator
writes: the variants in byte order of their names, then "_sln", then "_sl")
and a CMake fragment that lists the details.

usage: gen_units.py --list details.lis --out-dir <folder> --cmake <fragment>
"""
import itertools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tree"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))

import detail_list  # noqa: E402
from qngen.output import parser, run, write_if_changed  # noqa: E402


def drawing_names(detail):
    code, counts = detail.code, detail.counts
    variants = []
    for choice in itertools.product(*(range(1, n + 1) for n in counts)):
        variants.append(code + "".join(f"_{n}_{c}" for n, c in zip(counts, choice)) + "_plotvar")
    shared = code + "".join(f"_{n}" for n in counts)
    return sorted(variants) + [shared + "_sln_plotvar", shared + "_sl_plotvar"]


def main(argv):
    ap = parser(__doc__)
    ap.add_argument("--list", required=True)
    ap.add_argument("--out-dir", required=True)
    ap.add_argument("--cmake", required=True)
    a = ap.parse_args(argv)
    details = detail_list.read_details(a.list)
    lines = ["# Written by gen_units.py: code, chapter, source file, delivered (1/0)."]
    entries = []
    for d in sorted(details, key=lambda d: d.code):
        unit = [f"/* Drawing variant module {d.code}_plotvar: the accessor of every drawing of the detail. */"]
        unit += [f'#include "{n}.dgzc"' for n in drawing_names(d)]
        write_if_changed(os.path.join(a.out_dir, f"{d.code}_plotvar.c"), "\n".join(unit) + "\n")
        entries.append(f"{d.code} {d.chapter} {d.source_name} {1 if d.delivered else 0}")
    lines.append("set(QN_PLOTVAR_DETAILS")
    lines += [f"  {e}" for e in entries]
    lines.append(")")
    write_if_changed(a.cmake, "\n".join(lines) + "\n")


if __name__ == "__main__":
    run(main)
