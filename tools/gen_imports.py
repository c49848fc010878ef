#!/usr/bin/env python3
"""Bookkeeping of the libraries: version scripts, delayed-import stubs and the
payload files of data modules.

  gen_imports.py bookkeeping --manifest FILE --exports-dir D --maps-dir D --stubs-dir D
      (once at the end of the configuration, and once at build time for the
      lists written then) each line of FILE, tab-separated:
        map <lib>                    version script <maps-dir>/<lib>.map
        stub <lib>                   stub assembly <stubs-dir>/<lib>.s
        check <lib> <f,g,..> <who>   <who> imports f, g, .. of <lib>: each must be exported
        incbin <out.s> <sym>[:<skip>:<count>]=<file>...  assembly embedding each file
                                   (or that byte range of it) under its symbol
      from the export lists <exports-dir>/<lib>.exports.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qngen import imports, lists, literals, output  # noqa: E402
from qngen.output import QnError, at  # noqa: E402


def bookkeeping(a):
    cache = {}

    def exports(lib, where):
        if lib not in cache:
            path = os.path.join(a.exports_dir, lib + ".exports")
            if not os.path.exists(path):
                raise QnError(f"no export list of {lib} ({path})", where)
            cache[lib] = lists.read_exports(path)
        return cache[lib]

    for n, fields in lists.read_rows(a.manifest, 2, sep="\t", comments=False):
        where = at(a.manifest, n)
        kind, lib = fields[0], fields[1]
        if kind == "map":
            output.write_if_changed(os.path.join(a.maps_dir, lib + ".map"),
                                    output.version_script(exports(lib, where)))
        elif kind == "stub":
            output.write_if_changed(os.path.join(a.stubs_dir, lib + ".s"),
                                    imports.stub_assembly({lib: exports(lib, where)}, f"Stubs of {lib}"))
        elif kind == "check" and len(fields) == 4:
            try:
                imports.select(exports(lib, where), fields[2].split(","), lib)
            except QnError as e:
                raise QnError(f"{fields[3]} imports what {lib} does not export: {e.message}", where)
        elif kind == "incbin" and len(fields) >= 3:
            entries = []
            for f in fields[2:]:
                # <symbol>=<path>, or <symbol>:<skip>:<count>=<path> for a byte range
                sym, _, path = f.partition("=")
                sym, *span = sym.split(":")
                if span and (len(span) != 2 or not all(x.isdigit() for x in span)):
                    raise QnError(f"bad byte range in {f!r}", where)
                entries.append((sym, path, *map(int, span)))
            output.write_if_changed(lib, literals.incbin_file(entries))
        else:
            raise QnError(f"bad line {' '.join(fields)!r}", where)


def main(argv):
    ap = output.parser(__doc__)
    sub = ap.add_subparsers(dest="command", required=True)
    p = sub.add_parser("bookkeeping")
    for opt in ("--manifest", "--exports-dir", "--maps-dir", "--stubs-dir"):
        p.add_argument(opt, required=True)
    bookkeeping(ap.parse_args(argv))


if __name__ == "__main__":
    output.run(main)
