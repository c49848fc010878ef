#!/usr/bin/env python3
"""Texts and standard materials of the fire simulation front end.

gen_firesim.py <texts file> <materials file> <output .cpp>

The texts file holds entries of fourteen language slots:

    text <NAME>
      <slot>: <own text>
      <slot> = <lower slot>

A slot without a line shows its fallback (Portugues that of Brasileiro, every
other slot that of Castellano). Texts are formats of concaten_nousar_printf.
An own Bulgaro text is written in code page 1251, an own Chino text as "FFFF"
and the hexadecimal digits of its UTF-16LE units.

The materials file holds one row a material:

    combustible <function> <TEXT> density conductivity specific_heat emissivity A E heat_of_reaction N_S heat_of_combustion
    incombustible <function> <TEXT> density conductivity specific_heat emissivity

An emissivity or N_S written "-" is not given (0 is passed); "-(v)" is not
given and passes v. TEXT names the entry of the
material's name in the texts file.

The output defines, for every text, the filler quonfds_txt_<NAME> and, for
every material, the exported factory quonfdsmat_crea_<function>, and the bytes of
the FDS, Smokeview and file-view icons.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qngen.lists import entry_lines  # noqa: E402
from qngen import literals, output, texts  # noqa: E402
from gen_progdata import ico_file  # noqa: E402
from qngen.output import QnError, at  # noqa: E402

NAME_RE = re.compile(r"^[A-Z][A-Z0-9_]*$")
FUNC_RE = re.compile(r"^[a-z][a-z_]*$")


def parse_texts(path):
    entries = {}
    current = None
    for n, line in entry_lines(path):
        where = at(path, n)
        if line.startswith("text "):
            name = line[5:].strip()
            if not NAME_RE.match(name) or name in entries:
                raise QnError(f"bad or repeated text name {name!r}", where)
            current = {"own": {}, "same": {}, "where": where}
            entries[name] = current
            continue
        if current is None or not line.startswith("  "):
            raise QnError("expected 'text <NAME>' or an indented slot line", where)
        body = line.strip()
        m = re.match(r"^([a-z]{2})(:| =) ?(.*)$", body)
        if not m:
            raise QnError("expected '<slot>: <text>' or '<slot> = <slot>'", where)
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
        # Only a slot's own Bulgaro or Chino text takes that slot's encoding; a
        # repeat of another slot keeps the bytes of the text it repeats.
        out[name] = [texts.encode(t, k, bulgaro_cp1251=k in e["own"], chino_hex=k in e["own"],
                                  where=f"{e['where']} {k}") for k, t in zip(texts.KEYS, slots)]
    return out


def number(text, where):
    try:
        return float(text)
    except ValueError:
        raise QnError(f"not a number: {text!r}", where) from None


def optional(text, where):
    """(given, value): "-" is not given (0 passed), "-(v)" not given with v passed."""
    if text == "-":
        return (False, 0.0)
    if text.startswith("-(") and text.endswith(")"):
        return (False, number(text[2:-1], where))
    return (True, number(text, where))


def parse_materials(path, names):
    rows = []
    for n, line in entry_lines(path):
        line = line.strip()
        where = at(path, n)
        parts = line.split()
        kind = parts[0]
        expected = {"combustible": 12, "incombustible": 7}.get(kind)
        if expected is None or len(parts) != expected:
            raise QnError("expected a combustible row of 12 fields or an incombustible one of 7", where)
        func, text = parts[1], parts[2]
        if not FUNC_RE.match(func):
            raise QnError(f"bad function name {func!r}", where)
        if text not in names:
            raise QnError(f"no text {text!r}", where)
        vals = parts[3:]
        row = {"kind": kind, "func": func, "text": text, "where": where,
               "density": number(vals[0], where), "conductivity": number(vals[1], where),
               "specific_heat": number(vals[2], where), "emissivity": optional(vals[3], where)}
        if kind == "combustible":
            row.update(A=number(vals[4], where), E=number(vals[5], where), heat=number(vals[6], where),
                       n_s=optional(vals[7], where), combustion=number(vals[8], where))
        rows.append(row)
    if any(r["func"] == o["func"] for i, r in enumerate(rows) for o in rows[:i]):
        raise QnError("a material function is given twice", path)
    return rows


def c_double(v):
    return repr(float(v))


def c_bool(flag):
    return "CIERTO" if flag else "FALSO"


def main(argv):
    p = output.parser(__doc__)
    p.add_argument("textos")
    p.add_argument("materiales")
    p.add_argument("salida")
    p.add_argument("--jpeg", action="append", default=[], metavar="NAME=PATH",
                   help="embed the file at PATH as the bytes NAME")
    a = p.parse_args(argv)
    entries = parse_texts(a.textos)
    rows = parse_materials(a.materiales, entries)
    out = [
        "// Texts and standard materials of the fire model, generated from their data files.",
        '#include "quonfds.h"',
        '#include "quonfds_textos.h"',
        "",
        '#include "quonmsgs/quonmsgs.h"',
        "",
    ]
    for name, data in entries.items():
        out.append(f"void quonfds_txt_{name}(TextosIdiomaC_t* t) {{")
        out += [f"    t->textos[{texts.C_SLOTS[i]}] = {literals.c_bytes(b)};" for i, b in enumerate(data)]
        out += ["}", ""]
    for r in rows:
        con_e, e = r["emissivity"]
        out.append(f"QN_EXPORT quonfds_material_t* quonfdsmat_crea_{r['func']}("
                   + ("double espesor" if r["kind"] == "incombustible" else "void") + ") {")
        out.append(f"    const char* nombre = nousar_original(quonfds_txt_{r['text']});")
        if r["kind"] == "incombustible":
            out.append(f"    return quonfds_crea_material_no_combustible(nombre, espesor, {c_double(r['density'])}, "
                       f"{c_double(r['conductivity'])}, {c_double(r['specific_heat'])}, {c_bool(con_e)}, "
                       f"{c_double(e)});")
        else:
            con_n, n_s = r["n_s"]
            out.append(f"    quonfds_material_t* m = quonfds_crea_material_combustible(nombre, "
                       f"{c_double(r['density'])}, {c_double(r['conductivity'])}, {c_double(r['specific_heat'])}, "
                       f"{c_bool(con_e)}, {c_double(e)});")
            out.append(f"    quonfds_append_reaccion_a_material_sin_residuo(m, {c_double(r['A'])}, {c_double(r['E'])}, "
                       f"{c_double(r['heat'])}, {c_bool(con_n)}, {c_double(n_s)}, "
                       f"1.0, FALSO, 0.0, {c_double(r['combustion'])});")
            out.append("    return m;")
        out += ["}", ""]
    # The icons: FDS with a 256-colour and a 24-bit image, Smokeview with one
    # 256-colour image, all of 16 x 16 pixels.
    out.append(literals.byte_array("quonfds_icono_fds_datos", ico_file([(16, 8), (16, 24)])))
    out.append(literals.byte_array("quonfds_icono_smokeview_datos", ico_file([(16, 8)])))
    # The file-view icon of the run monitor's file buttons: one 256-colour image.
    out.append(literals.byte_array("quonfds_icono_ver_fichero_datos", ico_file([(16, 8)])))
    for item in a.jpeg:
        name, _, path = item.partition("=")
        with open(path, "rb") as f:
            data = f.read()
        if data[:2] != b"\xff\xd8" or data[6:11] != b"JFIF\0":
            raise QnError("not a JFIF picture", path)
        out.append(literals.byte_array(literals.check_ident(name), data))
    output.write_if_changed(a.salida, "\n".join(out) + "\n")


if __name__ == "__main__":
    output.run(main)
