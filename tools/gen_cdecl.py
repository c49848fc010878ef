#!/usr/bin/env python3
"""Writes the C++ tables of the lexical analyser and the C declaration parser
from their data files: the shown names of the token kinds, the parser's
reserved words with the types they give, and the parsed type and star count to
field kind table.

  gen_cdecl.py --tokens anlex_tokens.txt --words gencleestruct_palabras.txt
               --types gencleestruct_tipos.txt --out cdecl_tablas_datos.h
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qngen.literals import c_string, check_ident  # noqa: E402
from qngen.lists import read_rows, entry_lines  # noqa: E402
from qngen.output import QnError, at, parser, run, write_if_changed  # noqa: E402

TOKEN_LINE = re.compile(r'^(\d+)\s+"((?:[^"\\]|\\.)*)"\s*([A-Z_][A-Z0-9_]*)?\s*$')
FOLLOWS = {"-": "CDECL_SOLA", "name": "CDECL_NOMBRE", "(name)": "CDECL_NOMBRE_ENTRE_PARENTESIS",
           "(array)": "CDECL_ARRAY_ENTRE_PARENTESIS"}


def number(value, where, empty="CDECL_NINGUNO"):
    if value == "-":
        return empty
    if not value.isdigit():
        raise QnError(f"not a number: {value!r}", where)
    return value + "u"


def read_tokens(path, expect):
    names, enums = [], []
    for n, line in entry_lines(path):
        m = TOKEN_LINE.match(line.strip())
        if not m:
            raise QnError("expected: kind \"name\" [ENUMERATOR]", at(path, n))
        if int(m.group(1)) != len(names):
            raise QnError(f"kind {m.group(1)} out of order (expected {len(names)})", at(path, n))
        names.append((re.sub(r"\\(.)", r"\1", m.group(2)), at(path, n)))
        if m.group(3):
            enums.append((m.group(3), len(names) - 1))
    if len(names) != expect:
        raise QnError(f"{len(names)} kinds, expected {expect}", at(path))
    return names, enums


def main(argv):
    ap = parser(__doc__)
    ap.add_argument("--tokens", required=True)
    ap.add_argument("--words", required=True)
    ap.add_argument("--types", required=True)
    ap.add_argument("--out", required=True)
    a = ap.parse_args(argv)

    names, enums = read_tokens(a.tokens, 45)
    out = ["// Generated from " + ", ".join(os.path.basename(p) for p in (a.tokens, a.words, a.types)) +
           "; do not edit.", "#pragma once", "", '#include "cdecl_tablas.h"', ""]
    out.append("enum : uint32_t {")
    out += [f"    {e} = {k}u," for e, k in enums]
    out += ["};", "", f"inline constexpr const char* kNombresToken[{len(names)}] = {{"]
    out += [f"    {c_string(t, where=w)}," for t, w in names]
    out += ["};", ""]

    words = read_rows(a.words, 6, 6)
    out.append(f"inline constexpr PalabraCDecl kPalabrasCDecl[{len(words)}] = {{")
    for i, (n, (ident, word, tipo, unsigned, follows, element)) in enumerate(words):
        where = at(a.words, n)
        if ident != str(i):
            raise QnError(f"id {ident} out of order (expected {i})", where)
        check_ident(word, where, "word")
        if follows not in FOLLOWS:
            raise QnError(f"unknown follower {follows!r}", where)
        out.append(f"    {{{c_string(word, where=where)}, {number(tipo, where)}, {number(unsigned, where)}, "
                   f"{FOLLOWS[follows]}, {number(element, where)}}},")
    out += ["};", ""]
    if len(words) != 28:
        raise QnError(f"{len(words)} reserved words, expected 28", at(a.words))

    pairs = read_rows(a.types, 4, 4)
    seen = set()
    out.append(f"inline constexpr ConversionCDecl kConversionesCDecl[{len(pairs)}] = {{")
    for n, (tipo, stars, element, kind) in pairs:
        where = at(a.types, n)
        key = (tipo, stars, element)
        if key in seen:
            raise QnError("repeated pair", where)
        seen.add(key)
        s = "CDECL_CUALQUIERA" if stars == "any" else number(stars, where)
        out.append(f"    {{{number(tipo, where)}, {s}, {number(element, where)}, {number(kind, where)}}},")
    out += ["};", ""]
    write_if_changed(a.out, "\n".join(out))


if __name__ == "__main__":
    run(main)
