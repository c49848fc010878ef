#!/usr/bin/env python3
"""Install steps of quonfds_instala_programa from the install list.

gen_instalacion.py <list file> <output .cpp>

Each row: destination pattern, accessor, version MS and LS, local date and
time. The file time is the count of 100 ns intervals since 1601-01-01 of that
local date and time. The accessors of setup_fds are bound by name at their
first call, so the data module is loaded only by an installation.
"""
import datetime
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qngen.lists import entry_lines  # noqa: E402
from qngen import output  # noqa: E402
from qngen.output import QnError, at  # noqa: E402

ROW_RE = re.compile(r"^(\S+)\s+([a-z][a-z0-9_]*)\s+(0x[0-9A-Fa-f]{8})\s+(0x[0-9A-Fa-f]{8})\s+"
                    r"(\d{4})-(\d{2})-(\d{2})\s+(\d{2}):(\d{2}):(\d{2})$")
EPOCH = datetime.datetime(1601, 1, 1)


def c_string(text, where):
    if any(ord(c) < 0x20 or ord(c) > 0x7e for c in text):
        raise QnError("destination outside printable ASCII", where)
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main(argv):
    p = output.parser(__doc__)
    p.add_argument("lista")
    p.add_argument("salida")
    a = p.parse_args(argv)
    rows = []
    for n, line in entry_lines(a.lista):
        line = line.strip()
        m = ROW_RE.match(line)
        where = at(a.lista, n)
        if not m:
            raise QnError("expected: destination accessor 0xMS 0xLS YYYY-MM-DD HH:MM:SS", where)
        dest, acc, ms, ls = m.group(1), m.group(2), int(m.group(3), 16), int(m.group(4), 16)
        when = datetime.datetime(*(int(g) for g in m.groups()[4:]))
        delta = when - EPOCH
        filetime = (delta.days * 86400 + delta.seconds) * 10_000_000
        rows.append((c_string(dest, where), acc, ms, ls, filetime))
    if len(rows) != 13:
        raise QnError(f"{len(rows)} install steps, 13 expected", a.lista)
    out = ["// Install steps of quonfds_instala_programa, generated from the install list.",
           "#include <cstdint>", "", '#include "dimp/dimp.h"', '#include "dllcarga.h"', "", "namespace {", "",
           'dimp::Library s_setup_fds{"setup_fds", {nullptr}};', "",
           "const FicheroMemoria_t* accede(dimp::Import* i) {",
           "    void* f = __atomic_load_n(&i->target, __ATOMIC_ACQUIRE);",
           "    if (!f) f = dimp_resolve(i);",
           "    return reinterpret_cast<const FicheroMemoria_t* (*)(void)>(f)();",
           "}", ""]
    for acc in dict.fromkeys(r[1] for r in rows):
        out.append(f'dimp::Import s_{acc}{{nullptr, &s_setup_fds, "{acc}"}};')
        out.append(f"const FicheroMemoria_t* {acc}() {{ return accede(&s_{acc}); }}")
    out.append("")
    for i, (dest, acc, ms, ls, ft) in enumerate(rows, 1):
        out.append(f"uint32_t paso_{i:02d}() {{")
        out.append(f"    return dllcarga_instala({acc}, {dest}, 0, nullptr, 0x{ms:08X}u, 0x{ls:08X}u, 0ull, "
                   f"0x{ft:016X}ull);")
        out.append("}")
    out += ["", "}  // namespace", "", "// The result of the last step.",
            'extern "C" __attribute__((visibility("default"))) uint32_t quonfds_instala_programa(void) {',
            "    uint32_t r = 0;"]
    out += [f"    r = paso_{i:02d}();" for i in range(1, len(rows) + 1)]
    out += ["    return r;", "}"]
    output.write_if_changed(a.salida, "\n".join(out) + "\n")


if __name__ == "__main__":
    output.run(main, sys.argv[1:])
