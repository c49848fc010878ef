#!/usr/bin/env python3
"""Writes the C++ table of the schema type codes of recforge's schema readers
from its data file: one constant record per code, in code order, and the XSD
type names with the code each gives."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qngen.lists import read_rows  # noqa: E402
from qngen.literals import c_string  # noqa: E402
from qngen.output import QnError, at, parser, run, write_if_changed  # noqa: E402

COLUMNS = ["code", "ctext", "blank", "kind", "tagged", "xsd"]


def main(argv):
    ap = parser(__doc__)
    ap.add_argument("data")
    ap.add_argument("out")
    ap.add_argument("--expect-codes", type=int, required=True)
    a = ap.parse_args(argv)
    rows, header = [], None
    for n, cells in read_rows(a.data, sep="|"):
        if header is None:
            if cells != COLUMNS:
                raise QnError(f"columns must be {COLUMNS}", at(a.data, n))
            header = cells
            continue
        if len(cells) != len(COLUMNS):
            raise QnError(f"{len(cells)} cells, expected {len(COLUMNS)}", at(a.data, n))
        if cells[0] != str(len(rows)):
            raise QnError(f"code {cells[0]} out of order", at(a.data, n))
        for c in (2, 4):
            if cells[c] not in ("y", "-"):
                raise QnError(f"'y' or '-' expected: {cells[c]!r}", at(a.data, n))
        if not cells[3].isdigit():
            raise QnError(f"not a kind: {cells[3]!r}", at(a.data, n))
        rows.append((n, cells))
    if len(rows) != a.expect_codes:
        raise QnError(f"{len(rows)} codes, expected {a.expect_codes}", at(a.data))
    out = ["// Generated from " + os.path.basename(a.data) + "; do not edit.", "#pragma once", "",
           '#include "gencxml_tipos.h"', "",
           "inline constexpr TipoSchemaDatos kTiposSchema[%d] = {" % len(rows)]
    xsd = []
    for n, cells in rows:
        where = at(a.data, n)
        out.append("    {%s, %s, %su, %s}," % (c_string(cells[1], where=where), "true" if cells[2] == "y" else "false",
                                             cells[3], "true" if cells[4] == "y" else "false"))
        if cells[5] != "-":
            xsd += [(t, cells[0]) for t in cells[5].split()]
    out += ["};", "", "inline constexpr TipoXsd kTiposXsd[%d] = {" % len(xsd)]
    out += ["    {%s, %su}," % (c_string(t), c) for t, c in xsd]
    out += ["};", ""]
    write_if_changed(a.out, "\n".join(out))


if __name__ == "__main__":
    run(main)
