#!/usr/bin/env python3
"""Region table and selector title of townpick.

gen_townpick.py <data file> <output .cpp>

The data file lists the sixteen regions ("region <code> <name>", codes 01 to 16
in order) and the title's language slots ("title <slot> <text>" or
"title <slot> = <lower slot>"). The output defines, in namespace townpick, the
codes and code page 1252 names of the regions, one creator of each region's
datum (a new 4-byte quonmem block holding its index), and the filler of the
title table.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qngen.lists import entry_lines  # noqa: E402
from qngen import literals, output, texts  # noqa: E402
from qngen.output import QnError, at  # noqa: E402

NUM_REGIONES = 16


def parse(path):
    regiones, propios, repetidos = [], {}, {}
    for n, linea in entry_lines(path):
        clave, _, resto = linea.partition(" ")
        where = at(path, n)
        if clave == "region":
            codigo, _, nombre = resto.partition(" ")
            esperado = "%02d" % (len(regiones) + 1)
            if codigo != esperado or not nombre:
                raise QnError(f"expected region {esperado} and its name", where)
            regiones.append((codigo, nombre, where))
        elif clave == "title":
            slot, _, texto = resto.partition(" ")
            texts.slot_index(slot, where)
            if slot in propios or slot in repetidos:
                raise QnError(f"slot {slot} given twice", where)
            if texto.startswith("= "):
                repetidos[slot] = texto[2:]
            elif texto:
                propios[slot] = texto
            else:
                raise QnError(f"slot {slot} without a text", where)
        else:
            raise QnError(f"unknown line {clave!r}", where)
    if len(regiones) != NUM_REGIONES:
        raise QnError(f"{len(regiones)} regions, there must be {NUM_REGIONES}", path)
    texts.check_own(propios, path)
    return regiones, texts.resolve(propios, repetidos, path)


def main(argv):
    p = output.parser(__doc__)
    p.add_argument("datos")
    p.add_argument("salida")
    a = p.parse_args(argv)
    regiones, titulo = parse(a.datos)
    nombres = [literals.c_string(nombre, "cp1252", where) for _, nombre, where in regiones]
    bytes_titulo = texts.encode_slots(titulo, bulgaro_cp1251=True, chino_hex=True, where=a.datos)
    lineas = [
        "// Region table and selector title of townpick, generated from townpick.txt.",
        '#include "townpick_datos.h"',
        "",
        '#include "quonmem/quonmem.h"',
        "",
        "namespace townpick {",
        "",
        "const char* const kCodigos[kNumRegiones] = {",
        *[f'    "{c}",' for c, _, _ in regiones],
        "};",
        "",
        "const char* const kNombres[kNumRegiones] = {",
        *[f"    {n}," for n in nombres],
        "};",
        "",
        "namespace {",
        "",
        "void* crea_dato(uint32_t indice) {",
        "    auto* d = static_cast<uint32_t*>(nousar_spy_malloc(4, nullptr, 0));",
        "    if (d) *d = indice;",
        "    return d;",
        "}",
        "",
        *[f"void* crea_dato_{i:02d}() {{ return crea_dato({i}); }}" for i in range(NUM_REGIONES)],
        "",
        "}  // namespace",
        "",
        "const CreaDatoSelector_t kCreaDato[kNumRegiones] = {",
        *[f"    crea_dato_{i:02d}," for i in range(NUM_REGIONES)],
        "};",
        "",
        "void rellena_titulo(TextosIdiomaC_t* t) {",
        *[f"    t->textos[{texts.C_SLOTS[i]}] = {literals.c_bytes(b)};" for i, b in enumerate(bytes_titulo)],
        "}",
        "",
        "}  // namespace townpick",
        "",
    ]
    output.write_if_changed(a.salida, "\n".join(lineas))


if __name__ == "__main__":
    output.run(main)
