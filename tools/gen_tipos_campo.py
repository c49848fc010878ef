#!/usr/bin/env python3
"""Writes the C++ table of the field kinds of the C structure generator from
its data file: one constant record per kind, in kind order.

The data file is a "|"-separated table whose first entry line names the
columns; "-" marks an empty cell. Each known column becomes one member of the
record (see COLUMNS); an unknown column is an error, so that a column added to
the data file is added here too.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qngen.lists import read_rows  # noqa: E402
from qngen.literals import c_string  # noqa: E402
from qngen.output import QnError, at, parser, run, write_if_changed  # noqa: E402

FLAGS = "TPACLI"
FLAG_MEMBERS = ["nombra_tipo", "es_puntero", "requiere_traspaso", "admite_const", "es_array", "funciones_internas"]


def text(value, where):
    return c_string("" if value == "-" else value, where=where)


def number(value, where):
    if not value.isdigit():
        raise QnError(f"not a number: {value!r}", where)
    return value + "u"


def flags(value, where):
    if value == "-":
        value = "-" * len(FLAGS)
    if len(value) != len(FLAGS) or any(c not in ("-", f) for c, f in zip(value, FLAGS)):
        raise QnError(f"flags must be {FLAGS} with '-' for absent ones: {value!r}", where)
    return [(m, "true" if c != "-" else "false") for m, c in zip(FLAG_MEMBERS, value)]


# column: (member, converter); flags expand into several members.
COLUMNS = {
    "ctext": ("texto_c", text),
    "flags": (None, flags),
    "callback": ("tipo_callback", number),
    "includes": ("includes", text),
    "destroy": ("destruye", text),
    "copy": ("copia", text),
    "copy_extra": ("copia_extra", text),
    "save_read": ("lee", text),
    "release": ("libera", text),
    "release_opt": ("libera_opcional", text),
    "save_write": ("graba", text),
    "xml_read": ("lee_xml", text),
    "xml_write": ("graba_xml", text),
    "equal": ("iguales", text),
}


def read_table(path):
    header, rows = None, []
    for n, cells in read_rows(path, sep="|"):
        if header is None:
            header = cells
            if header[0] != "kind":
                raise QnError("the first column is 'kind'", at(path, n))
            for c in header[1:]:
                if c not in COLUMNS:
                    raise QnError(f"unknown column {c!r}", at(path, n))
            continue
        if len(cells) != len(header):
            raise QnError(f"{len(cells)} cells, expected {len(header)}", at(path, n))
        if cells[0] != str(len(rows)):
            raise QnError(f"kind {cells[0]} out of order (expected {len(rows)})", at(path, n))
        rows.append((n, cells))
    if header is None:
        raise QnError("no table", at(path))
    return header, rows


def main(argv):
    ap = parser(__doc__)
    ap.add_argument("data")
    ap.add_argument("out")
    ap.add_argument("--expect-kinds", type=int, required=True)
    a = ap.parse_args(argv)
    header, rows = read_table(a.data)
    if len(rows) != a.expect_kinds:
        raise QnError(f"{len(rows)} kinds, expected {a.expect_kinds}", at(a.data))
    out = ["// Generated from " + os.path.basename(a.data) + "; do not edit.",
           "#pragma once", "", '#include "tipos_campo.h"', "",
           "inline constexpr TipoCampoDatos kTiposCampo[%d] = {" % len(rows)]
    for n, cells in rows:
        where = at(a.data, n)
        members = []
        for col, value in zip(header[1:], cells[1:]):
            member, conv = COLUMNS[col]
            if member is None:
                members.extend(conv(value, where))
            else:
                members.append((member, conv(value, where)))
        out.append("    {" + ", ".join(f".{m} = {v}" for m, v in members) + "},")
    out += ["};", ""]
    write_if_changed(a.out, "\n".join(out))


if __name__ == "__main__":
    run(main)
