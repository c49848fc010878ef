#!/usr/bin/env python3
"""The build cost of the drawing variant data modules, from a build's own log
(.ninja_log): the time of the steps that generate (one forgerun process per
detail), compile and link the modules, against the time of every step of the
build. Times are the steps' durations summed (the CPU time each step took on
its core, waits for the disk aside).

usage: build_cost.py <build folder>
"""
import os
import sys


def main(argv):
    if len(argv) != 1:
        sys.exit(__doc__)
    build = os.path.abspath(argv[0])
    log = os.path.join(build, ".ninja_log")
    last = {}
    with open(log) as f:
        for line in f:
            if line.startswith("#"):
                continue
            start, end, _, out, _ = line.rstrip("\n").split("\t")
            if out.startswith(build + "/"):
                out = out[len(build) + 1:]
            last[out] = int(end) - int(start)  # the newest run of each output
    total = sum(last.values())
    gen = sum(t for o, t in last.items() if o.startswith("plotvar_stamps/"))
    mods = sum(t for o, t in last.items()
               if "/CMakeFiles/" in o and "_plotvar.dir/" in o or o.startswith("stage/Dlls/lib") and o.endswith("_plotvar.so"))
    steps = sum(1 for o in last if o.startswith("plotvar_stamps/"))
    print(f"whole build: {total / 1000:.1f} s in {len(last)} steps")
    print(f"module generation: {gen / 1000:.1f} s in {steps} forgerun runs")
    print(f"module compile and link: {mods / 1000:.1f} s")
    share = 100.0 * (gen + mods) / total if total else 0.0
    print(f"modules' share: {share:.1f}% (goal: at most 10%)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
