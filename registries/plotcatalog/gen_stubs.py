#!/usr/bin/env python3
"""Writes, from the drawing registry's generated part sources, the
delayed-import stubs of every accessor they call (one assembly file, one
library record per drawing module) and a flat folder of links to the accessor
headers they include, so that the parts are compiled with one include folder.

For each callback i_crea_<entry> the stub file also names its accessor's stub
i_crea_<entry>_directo: that is what the registry is given (include/resindex.h),
so that a lookup jumps from the registry through the stub straight into the
accessor.

usage: gen_stubs.py --parts <folder> --tree <code folder> --stubs <file.s> --headers <folder>
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))

from qngen.imports import stub_assembly  # noqa: E402
from qngen.output import QnError, parser, run, write_if_changed  # noqa: E402

PARTS = 20
CALLBACK = re.compile(
    r"^static const struct FicheroMemoria_t \*i_crea_([a-z0-9_]+)\(void\) \{ return ([a-z0-9_]+)\(\); \}$")
INCLUDE = re.compile(r'^#include "([a-z0-9_]+)\.dgzh"$')
# An entry name: the detail code (six characters, the first a letter or 0, then
# letters), then "_"-joined numbers or parts.
ENTRY = re.compile(r"^([a-z0][a-z]{2}[0-9]{3}[a-z]{0,3})(_[0-9a-z_]*)?_plotvar$")


def accessor_of(entry):
    """The accessor of an entry as its module defines it: a C identifier, so a
    name that begins with a digit gets a leading "_"."""
    name = entry + "_crea_variante_dgz"
    return "_" + name if name[0].isdigit() else name


def main(argv):
    p = parser(__doc__)
    p.add_argument("--parts", required=True)
    p.add_argument("--tree", required=True)
    p.add_argument("--stubs", required=True)
    p.add_argument("--headers", required=True)
    a = p.parse_args(argv)
    modules = {}
    includes = []
    for n in range(PARTS):
        path = os.path.join(a.parts, f"plotcatalog{n:02d}.gec")
        with open(path, encoding="latin-1") as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip("\n")
                m = INCLUDE.match(line)
                if m:
                    includes.append(m.group(1))
                    continue
                m = CALLBACK.match(line)
                if not m:
                    continue
                entry, accessor = m.group(1), m.group(2)
                e = ENTRY.match(entry)
                if not e or accessor != accessor_of(entry):
                    raise QnError(f"{path}:{number}: a callback that calls no accessor of its entry")
                modules.setdefault(e.group(1) + "_plotvar", []).append((entry, accessor))
    aliases = []
    for pairs in modules.values():
        for entry, accessor in pairs:
            # Named after the callback i_crea_<entry> (include/resindex.h).
            alias = "i_crea_" + entry + "_directo"
            aliases += [f"    .globl {alias}", f"    .hidden {alias}", f"    .type {alias}, @function",
                        f"    .set {alias}, {accessor}"]
    text = stub_assembly({m: [a for _, a in pairs] for m, pairs in modules.items()},
                         "Delayed-import stubs of the drawing accessors")
    write_if_changed(a.stubs, text + "\n".join(aliases) + "\n")
    os.makedirs(a.headers, exist_ok=True)
    wanted = set()
    for name in includes:
        e = ENTRY.match(name)
        if not e:
            raise QnError(f"{name}.dgzh: not a drawing entry")
        target = os.path.join(a.tree, e.group(1) + "_plotvar.dli", name + ".dgzh")
        link = os.path.join(a.headers, name + ".dgzh")
        wanted.add(name + ".dgzh")
        if os.path.islink(link) and os.readlink(link) == target:
            continue
        if os.path.lexists(link):
            os.remove(link)
        os.symlink(target, link)
    for old in os.listdir(a.headers):
        if old not in wanted:
            os.remove(os.path.join(a.headers, old))


if __name__ == "__main__":
    run(main)
