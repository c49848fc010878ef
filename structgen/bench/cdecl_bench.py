#!/usr/bin/env python3
"""Timed run of the structure description from C declarations against
pycparser on one generated header of structures.

  cdecl_bench.py --tool <recforge_cdecl_bench> [--lines 30000] [--keep <file.h>]

The header holds structures of char *, unsigned long, unsigned short, double,
QNBOOL, enum and struct members and ArrDouble * (what both sides read).
pycparser (Debian python3-pycparser, used here only) parses the same text
behind a prelude of typedefs, in the same run; the lines per second of both and
their ratio are printed, and the run fails below ten times pycparser's rate.
Without pycparser the script says so and compares with 170,000 lines/s.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

FALLBACK = 170000.0
GOAL = 10.0

MEMBERS = ["    char *nombre_{i};", "    unsigned long numero_{i};", "    unsigned short corto_{i};",
           "    double medida_{i};", "    QNBOOL activo_{i};", "    enum color_t color_{i};",
           "    struct hoja_t *hoja_{i};", "    ArrDouble *medidas_{i};"]


def header(lines):
    out = ["enum color_t { COLOR_ROJO, COLOR_VERDE, COLOR_AZUL };", ""]
    k = 0
    while len(out) < lines:
        out += [f"struct estructura_{k}_t", "{"]
        for j, m in enumerate(MEMBERS):
            if j == 4:
                out.append("")
            out.append(m.format(i=j))
        out += ["};", ""]
        k += 1
    return "\n".join(out) + "\n", len(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--tool", required=True)
    ap.add_argument("--lines", type=int, default=30000)
    ap.add_argument("--keep")
    a = ap.parse_args()
    text, n = header(a.lines)
    path = a.keep or os.path.join(tempfile.mkdtemp(prefix="cdecl_bench_"), "estructuras.h")
    with open(path, "w", encoding="ascii") as f:
        f.write(text)
    r = subprocess.run([a.tool, path, "5"], capture_output=True, text=True)
    if r.returncode != 0:
        print(r.stdout + r.stderr, file=sys.stderr)
        return 1
    fields = r.stdout.split()
    ours = float(fields[fields.index("lines_per_second") + 1])
    print(f"recforge: {n} lines, {ours:,.0f} lines/s")
    try:
        from pycparser import c_parser
    except ImportError:
        print(f"pycparser is not installed: compared with {FALLBACK:,.0f} lines/s")
        theirs = FALLBACK / GOAL
    else:
        prelude = "typedef int QNBOOL;\ntypedef struct ArrDouble ArrDouble;\n"
        best = None
        for _ in range(2):
            parser = c_parser.CParser()
            t0 = time.perf_counter()
            parser.parse(prelude + text)
            s = time.perf_counter() - t0
            best = s if best is None else min(best, s)
        theirs = n / best
        print(f"pycparser: {n} lines, {theirs:,.0f} lines/s")
    ratio = ours / theirs
    print(f"ratio: {ratio:.1f}x (goal {GOAL:.0f}x)")
    return 0 if ratio >= GOAL else 1


if __name__ == "__main__":
    sys.exit(main())
