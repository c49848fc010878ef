#!/usr/bin/env python3
"""Writes the delayed-import stubs of one library for one importer.

Each imported function becomes a hidden symbol of the importer: a jump through a
slot that first points at the library's resolver and, once resolved, at the
function itself.
"""
import argparse
import re

from exportlist import read_exports, write_if_changed

IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--library", required=True)
    ap.add_argument("--exports", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--only", default="")
    a = ap.parse_args()
    names = read_exports(a.exports)
    if a.only:
        wanted = a.only.split(",")
        missing = [n for n in wanted if n not in names]
        if missing:
            raise SystemExit(f"{a.library} does not export: {', '.join(missing)}")
        names = wanted
    lib = a.library
    if not IDENT.match(lib):
        raise SystemExit(f"bad library name {lib!r}")
    out = [
        "// Generated delayed-import stubs; do not edit.",
        '#include "dimp/dimp.h"',
        "",
        "namespace {",
        f'dimp::Library s_library{{"{lib}", nullptr}};',
        "}",
        "",
    ]
    for n in names:
        if not IDENT.match(n):
            raise SystemExit(f"bad symbol name {n!r}")
        out.append(f"DIMP_IMPORT({lib}, {n}, s_library)")
    write_if_changed(a.out, "\n".join(out) + "\n")


if __name__ == "__main__":
    main()
