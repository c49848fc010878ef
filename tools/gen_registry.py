#!/usr/bin/env python3
"""Writes a country's item registry: one straight-line registration of every
item code, each with a forwarder that binds `<item>_crea_partida` of the
module `<subchapter>_tarif` at its first call.

  gen_registry.py --out-dir D --exports-dir D --maps-dir D --cmake F --library NAME
                  --codes FILE --export NAME --expect-codes N --expect-subchapters N [--runs N]

writes NAME.cpp (the registration), NAME_forwarders.s (the forwarders, as
delayed-import stubs) and the fragment F (QN_SOURCES_NAME); the library's export
list is its own, hand-written.

Input: a sub-chapter a line followed by the last three digits of each of its
codes ('#' comments). The expected totals are checked, so that a mistaken list
fails the build.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qngen import imports, lists, literals, output  # noqa: E402
from qngen.output import QnError, at  # noqa: E402

SUBCHAPTER = re.compile(r"^[0-9A-Z][A-Z]{2}$")
DIGITS = re.compile(r"^[0-9]{3}$")


def read_codes(path):
    codes, subchapters, first = [], [], {}
    for n, fields in lists.read_rows(path, 2):
        sub, rest = fields[0], fields[1:]
        if not SUBCHAPTER.match(sub) or not all(DIGITS.match(d) for d in rest):
            raise QnError("bad line", at(path, n))
        if sub in first:
            raise QnError(f"sub-chapter {sub} repeated (first at line {first[sub]})", at(path, n))
        first[sub] = n
        subchapters.append(sub)
        for d in rest:
            if sub + d in codes:
                raise QnError(f"code {sub + d} repeated", at(path, n))
            codes.append(sub + d)
    return subchapters, codes


def constructor(code):
    name = code.lower() + "_crea_partida"
    return "_" + name if code[0].isdigit() else name


def split(items, parts):
    """`parts` consecutive runs, as equal in length as can be."""
    base, extra = divmod(len(items), parts)
    out, at_ = [], 0
    for i in range(parts):
        n = base + (1 if i < extra else 0)
        out.append(items[at_:at_ + n])
        at_ += n
    return out


def main(argv):
    ap = output.parser(__doc__)
    for opt in ("--out-dir", "--exports-dir", "--maps-dir", "--cmake", "--library", "--codes", "--export"):
        ap.add_argument(opt, required=True)
    ap.add_argument("--expect-codes", type=int, required=True)
    ap.add_argument("--expect-subchapters", type=int, required=True)
    ap.add_argument("--runs", type=int, default=20)
    a = ap.parse_args(argv)
    literals.check_ident(a.library, what="library name")
    literals.check_ident(a.export, what="export")
    subchapters, codes = read_codes(a.codes)
    if len(codes) != a.expect_codes or len(subchapters) != a.expect_subchapters:
        raise QnError(f"{len(codes)} codes in {len(subchapters)} sub-chapters, "
                      f"expected {a.expect_codes} in {a.expect_subchapters}", a.codes)
    codes.sort(key=lambda c: c.encode("ascii"))

    forwarders = {}
    for c in codes:
        forwarders.setdefault(c[:3].lower() + "_tarif", []).append(constructor(c))
    stubs = os.path.join(a.out_dir, a.library + "_forwarders.s")
    output.write_if_changed(stubs, imports.stub_assembly(
        sorted(forwarders.items()), "The forwarder of each code: the item's constructor, bound at its first call"))

    out = [
        "// Generated item registry; do not edit.",
        '#include "common/qntypes.h"',
        '#include "itemindex/itemindex.h"',
        "",
        "// The forwarders (delayed-import stubs).",
        'extern "C" {',
    ]
    for c in codes:
        out.append(f'__attribute__((visibility("hidden"))) void* {constructor(c)}(void);')
    out.append("}")
    out.append("")
    out.append("namespace {")
    runs = split(codes, a.runs)
    for i, run in enumerate(runs):
        out.append(f"void registra_{i:02d}(RegistroPartidas_t* r, void* conjunto) {{")
        for c in run:
            out.append(f'    crgepart_anyade_generado(r, conjunto, "{c}", {constructor(c)});')
        out.append("}")
    out.append("}  // namespace")
    out.append("")
    out.append(f"QN_EXPORT RegistroPartidas_t* {a.export}(void* conjunto_fabricante) {{")
    out.append("    RegistroPartidas_t* r = crgepart_crea_generado();")
    for i in range(len(runs)):
        out.append(f"    registra_{i:02d}(r, conjunto_fabricante);")
    out.append("    return r;")
    out.append("}")
    cpp = os.path.join(a.out_dir, a.library + ".cpp")
    output.write_if_changed(cpp, "\n".join(out) + "\n")
    output.write_fragment(a.cmake, [output.Library(a.library, [a.export], [cpp, stubs])])


if __name__ == "__main__":
    output.run(main)
