#!/usr/bin/env python3
"""Writes a country's item registry: one straight-line registration of every
item code, each with a forwarder that binds `<item>_crea_partida` of the
module `<subchapter>_tarif` at its first call.

Input: a sub-chapter a line followed by the last three digits of each of its
codes ('#' comments). The expected totals are checked, so that a mistaken list
fails the build.
"""
import argparse
import re

from exportlist import write_if_changed

SUBCHAPTER = re.compile(r"^[0-9A-Z][A-Z]{2}$")
DIGITS = re.compile(r"^[0-9]{3}$")


def read_codes(path):
    codes = []
    subchapters = []
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].split()
            if not line:
                continue
            sub, rest = line[0], line[1:]
            if not SUBCHAPTER.match(sub) or not rest or not all(DIGITS.match(d) for d in rest):
                raise SystemExit(f"{path}:{n}: bad line")
            subchapters.append(sub)
            codes.extend(sub + d for d in rest)
    if len(set(codes)) != len(codes):
        raise SystemExit(f"{path}: repeated codes")
    if len(set(subchapters)) != len(subchapters):
        raise SystemExit(f"{path}: repeated sub-chapters")
    return subchapters, codes


def constructor(code):
    name = code.lower() + "_crea_partida"
    return "_" + name if code[0].isdigit() else name


def split(items, parts):
    """`parts` consecutive runs, as equal in length as can be."""
    base, extra = divmod(len(items), parts)
    out, at = [], 0
    for i in range(parts):
        n = base + (1 if i < extra else 0)
        out.append(items[at:at + n])
        at += n
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--codes", required=True)
    ap.add_argument("--export", required=True, help="name of the registry's export")
    ap.add_argument("--expect-codes", type=int, required=True)
    ap.add_argument("--expect-subchapters", type=int, required=True)
    ap.add_argument("--runs", type=int, default=20)
    ap.add_argument("--out", required=True)
    a = ap.parse_args()
    subchapters, codes = read_codes(a.codes)
    if len(codes) != a.expect_codes or len(subchapters) != a.expect_subchapters:
        raise SystemExit(f"{a.codes}: {len(codes)} codes in {len(subchapters)} sub-chapters, "
                         f"expected {a.expect_codes} in {a.expect_subchapters}")
    codes.sort(key=lambda c: c.encode("ascii"))

    out = [
        "// Generated item registry; do not edit.",
        '#include "common/qntypes.h"',
        '#include "dimp/dimp.h"',
        '#include "itemindex/itemindex.h"',
        "",
        "namespace {",
    ]
    for sub in sorted(set(c[:3] for c in codes)):
        out.append(f'dimp::Library s_{sub.lower()}{{"{sub.lower()}_tarif", nullptr}};')
    out.append("}  // namespace")
    out.append("")
    out.append("// The forwarder of each code: the item's constructor, bound at its first call.")
    for c in codes:
        fn = constructor(c)
        out.append(f"DIMP_IMPORT(tarif_{c[:3].lower()}, {fn}, s_{c[:3].lower()})")
        out.append(f'extern "C" __attribute__((visibility("hidden"))) void* {fn}(void);')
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
    write_if_changed(a.out, "\n".join(out) + "\n")


if __name__ == "__main__":
    main()
