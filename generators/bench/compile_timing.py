#!/usr/bin/env python3
"""Timed tool run: compiling the accessor text of a 1 MiB file against the
same bytes written as a decimal brace list, both written and compiled in this
run. The goal: the accessor's text compiles in at most a tenth of the time.

usage: compile_timing.py --forgerun <forgerun> --cc <C compiler> --work <folder>
"""
import os
import random
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

from qngen.output import QnError, parser, run, write_if_changed  # noqa: E402

SIZE = 1 << 20
GOAL = 0.1


def brace_list(name, data):
    """The same accessor with its bytes as decimal values, 201 on the first
    line and 200 on each further one, separated by ", "."""
    lines = [f"const struct FicheroMemoria_t *{name}(void)", "{",
             "    static struct FicheroMemoria_t fichmem;", "",
             f"    static unsigned char bytes[{len(data)}] = ", "    {"]
    start = 0
    while start < len(data):
        end = min(len(data), 201 if start == 0 else start + 200)
        tail = ", " if end < len(data) else ""
        lines.append("        " + ", ".join(str(b) for b in data[start:end]) + tail)
        start = end
    lines += ["    };", "    fichmem.bitsArchivo = bytes;", f"    fichmem.longitud    = {len(data)};",
              "    return &fichmem;", "}"]
    return "\n".join(lines) + "\n"


def compile_seconds(cc, include, source, obj):
    t0 = time.perf_counter()
    r = subprocess.run([cc, "-std=c11", "-c", f"-I{include}", source, "-o", obj], capture_output=True, text=True)
    seconds = time.perf_counter() - t0
    if r.returncode != 0:
        raise QnError(f"{cc} failed on {source}: {r.stderr.strip()}")
    return seconds


def main(argv):
    ap = parser(__doc__)
    ap.add_argument("--forgerun", required=True)
    ap.add_argument("--cc", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--include", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                      "..", "..", "platform", "common"))
    a = ap.parse_args(argv)
    os.makedirs(a.work, exist_ok=True)
    data = bytes(random.Random(12345).getrandbits(8) for _ in range(SIZE))
    raw = os.path.join(a.work, "datos.bin")
    write_if_changed(raw, data)
    r = subprocess.run([a.forgerun, "embed", raw, "datos"], capture_output=True)
    if r.returncode != 0:
        raise QnError(f"forgerun embed failed: {r.stderr.decode(errors='replace').strip()}")
    head = '#include "fichmem.tlh"\n'
    literal = os.path.join(a.work, "literal.c")
    braces = os.path.join(a.work, "braces.c")
    write_if_changed(literal, head + r.stdout.decode("ascii"))
    write_if_changed(braces, head + brace_list("datos", data))
    t_lit = compile_seconds(a.cc, a.include, literal, literal + ".o")
    t_dec = compile_seconds(a.cc, a.include, braces, braces + ".o")
    ratio = t_lit / t_dec
    print(f"1 MiB accessor: string-literal pieces {t_lit:.3f} s "
          f"({os.path.getsize(literal)} bytes of text), decimal brace list {t_dec:.3f} s "
          f"({os.path.getsize(braces)} bytes); ratio {ratio:.3f} (goal <= {GOAL})")
    if ratio > GOAL:
        raise QnError(f"the accessor text takes {ratio:.3f} of the brace list's compile time, above {GOAL}")


if __name__ == "__main__":
    run(main)
