#!/usr/bin/env python3
"""Constants, tables and texts of honduras.

gen_honduras.py <data file> <output .cpp>

Reads honduras.txt (its header says the format) and writes, in namespace
honduras, the constants, the static-pressure and combined-coefficient tables,
and one filler of a TextosIdioma_t per text table (UTF-16 in every slot).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qngen.lists import entry_lines  # noqa: E402
from qngen import literals, output, texts  # noqa: E402
from qngen.output import QnError, at  # noqa: E402

CONSTANTES = {"precision": 1, "importancia": 4, "altura_cq_edificio": 1, "cq_edificio_alto": 1,
              "cq_edificio_bajo": 1, "cq_fachada_barlovento": 1, "velocidad_minima": 1, "velocidad_maxima": 1}
TABLAS = ["titulo"] + [f"nombre_{i}" for i in range(1, 5)] + [f"descripcion_{i}" for i in range(1, 5)] + \
    [f"exposicion_{e}" for e in "BCD"]
FILAS_QS, FILAS_CE = 12, 14


def numero(s, where):
    try:
        return float(s)
    except ValueError:
        raise QnError(f"{s!r} is not a number", where) from None


def parse(path):
    constantes, qs, ce = {}, [], []
    propios = {t: {} for t in TABLAS}
    repetidos = {t: {} for t in TABLAS}
    for n, linea in entry_lines(path):
        where = at(path, n)
        clave, _, resto = linea.partition(" ")
        if clave == "constante":
            nombre, *valores = resto.split()
            if CONSTANTES.get(nombre) != len(valores) or nombre in constantes:
                raise QnError(f"bad constant {nombre!r}", where)
            constantes[nombre] = [numero(v, where) for v in valores]
        elif clave == "qs":
            qs.append([numero(v, where) for v in resto.split()])
            if len(qs[-1]) != 2:
                raise QnError("a qs row is a speed and a value", where)
        elif clave == "ce":
            ce.append([numero(v, where) for v in resto.split()])
            if len(ce[-1]) != 4:
                raise QnError("a ce row is a height and three values", where)
        elif clave == "texto":
            tabla, _, resto = resto.partition(" ")
            slot, _, texto = resto.partition(" ")
            if tabla not in propios:
                raise QnError(f"unknown text table {tabla!r}", where)
            texts.slot_index(slot, where)
            if slot in propios[tabla] or slot in repetidos[tabla]:
                raise QnError(f"{tabla} {slot} given twice", where)
            if texto.startswith("= "):
                repetidos[tabla][slot] = texto[2:]
            elif texto:
                propios[tabla][slot] = texto
            else:
                raise QnError(f"{tabla} {slot} without a text", where)
        else:
            raise QnError(f"unknown line {clave!r}", where)
    if set(constantes) != set(CONSTANTES):
        raise QnError(f"constants missing: {sorted(set(CONSTANTES) - set(constantes))}", path)
    if len(qs) != FILAS_QS or len(ce) != FILAS_CE:
        raise QnError(f"{len(qs)} qs rows and {len(ce)} ce rows; there must be {FILAS_QS} and {FILAS_CE}", path)
    for nombre, filas in (("qs", qs), ("ce", ce)):
        if any(b[0] <= a[0] for a, b in zip(filas, filas[1:])):
            raise QnError(f"the {nombre} abscissae must rise", path)
    tablas = {}
    for t in TABLAS:
        texts.check_own(propios[t], f"{path} {t}")
        tablas[t] = texts.resolve(propios[t], repetidos[t], f"{path} {t}")
    return constantes, qs, ce, tablas


def doubles(valores):
    return ", ".join(repr(float(v)) for v in valores)


def main(argv):
    p = output.parser(__doc__)
    p.add_argument("datos")
    p.add_argument("salida")
    a = p.parse_args(argv)
    constantes, qs, ce, tablas = parse(a.datos)
    out = ["// Constants, tables and texts of honduras, generated from honduras.txt.",
           '#include "honduras_datos.h"', "", "namespace honduras {", ""]
    for nombre, valores in constantes.items():
        if len(valores) == 1:
            out.append(f"const double k_{nombre} = {doubles(valores)};")
        else:
            out.append(f"const double k_{nombre}[{len(valores)}] = {{{doubles(valores)}}};")
    out += ["",
            f"const double kQsVelocidades[kFilasQs] = {{{doubles(r[0] for r in qs)}}};",
            f"const double kQsValores[kFilasQs] = {{{doubles(r[1] for r in qs)}}};",
            f"const double kCeAlturas[kFilasCe] = {{{doubles(r[0] for r in ce)}}};",
            "const double kCeValores[3][kFilasCe] = {"]
    out += [f"    {{{doubles(r[1 + e] for r in ce)}}}," for e in range(3)]
    out += ["};", ""]
    for t in TABLAS:
        out.append(f"void rellena_{t}(TextosIdioma_t* t) {{")
        out += [f"    t->textos[{texts.C_SLOTS[i]}] = {literals.u_string(x)};" for i, x in enumerate(tablas[t])]
        out += ["}", ""]
    out += ["}  // namespace honduras", ""]
    output.write_if_changed(a.salida, "\n".join(out))


if __name__ == "__main__":
    output.run(main)
