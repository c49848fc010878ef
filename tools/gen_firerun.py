#!/usr/bin/env python3
"""Texts of the simulation folder, run monitor and results of the fire front end.

gen_firerun.py <texts file> <output .cpp>

The texts file holds entries of fourteen language slots:

    text <NAME>
      <slot>: <own text>
      <slot> = <lower slot>

A slot without a line shows its fallback (Portugues that of Brasileiro, every
other slot that of Castellano). The output defines the filler
quonfds_txt_<NAME> of every text and the bytes of the file-view icon.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qngen import literals, output, texts  # noqa: E402
from gen_progdata import ico_file  # noqa: E402
from qngen.output import QnError, at  # noqa: E402

NAME_RE = re.compile(r"^[A-Z][A-Z0-9_]*$")


def parse_texts(path):
    entries = {}
    current = None
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            where = at(path, n)
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line.startswith("text "):
                name = line[5:].strip()
                if not NAME_RE.match(name) or name in entries:
                    raise QnError(f"bad or repeated text name {name!r}", where)
                current = {"own": {}, "same": {}, "where": where}
                entries[name] = current
                continue
            m = re.match(r"^  ([a-z]{2})(:| =) ?(.*)$", line)
            if current is None or not m:
                raise QnError("expected 'text <NAME>', '  <slot>: <text>' or '  <slot> = <slot>'", where)
            slot, kind, rest = m.groups()
            texts.slot_index(slot, where)
            if slot in current["own"] or slot in current["same"]:
                raise QnError(f"slot {slot} given twice", where)
            if kind == ":":
                if not rest:
                    raise QnError(f"slot {slot} without a text", where)
                current["own"][slot] = rest
            else:
                current["same"][slot] = rest
    out = {}
    for name, e in entries.items():
        texts.check_own(e["own"], e["where"])
        slots = texts.resolve(e["own"], e["same"], e["where"])
        texts.check_placeholders(slots, "concaten_nousar_printf", e["where"])
        out[name] = [texts.encode(t, k, bulgaro_cp1251=k in e["own"], chino_hex=k in e["own"],
                                  where=f"{e['where']} {k}") for k, t in zip(texts.KEYS, slots)]
    return out


def main(argv):
    p = output.parser(__doc__)
    p.add_argument("textos")
    p.add_argument("salida")
    a = p.parse_args(argv)
    entries = parse_texts(a.textos)
    out = [
        "// Texts of the simulation folder, run and results, generated from their data file.",
        '#include "quonfds_textos_ejecucion.h"',
        "",
    ]
    for name, data in entries.items():
        out.append(f"void quonfds_txt_{name}(TextosIdiomaC_t* t) {{")
        out += [f"    t->textos[{texts.C_SLOTS[i]}] = {literals.c_bytes(b)};" for i, b in enumerate(data)]
        out += ["}", ""]
    # The file-view icon: one 256-colour image of 16 x 16 pixels.
    out.append(literals.byte_array("quonfds_icono_ver_fichero_datos", ico_file([(16, 8)])))
    output.write_if_changed(a.salida, "\n".join(out) + "\n")


if __name__ == "__main__":
    output.run(main, sys.argv[1:])
