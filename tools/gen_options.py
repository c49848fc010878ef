#!/usr/bin/env python3
"""Writes the selection-parameter modules from their data files.

Usage:
  gen_options.py --totals options.json --data DIR --cmake OUT.cmake MODULE...
      (configure time) checks the data and writes, per module, the engine
      functions it imports and whether it has value tables.
  gen_options.py --totals options.json --data DIR --out DIR --exports DIR MODULE...
      (build time) checks the data and writes <module>.cpp and <module>.exports.

Every module's data file DIR/<module>/<module>.json (UTF-8) holds:

  {"module": "opt_zv", "exports": <count>, "tables": <count>,
   "engine_functions": <count of engine functions it imports, where known>,
   "families": [<family>, ...]}

and each family:

  {"family": "zvm_040",               name as passed to the engine (one blank at most)
   "exports": 19,                     count, where it is known (optional)
   "params": {"tipo": 0, ...},        parameter indexes (for the operations naming them)
   "standard": {                      the standard set; every key optional:
       "without": ["panel_seleccion", ...],
       "parametros_por_defecto": {"shape": 2..7, "datos": [[name, form], ...]},
       "lee": {"shape": 12..15, "datos": [[name, form], ...]}},
   "values": {"text": [...], "number": [...]},     exported values (shapes 20 and 19)
   "ops": [{"shape": 21..31, ...}, ...],             further operations
   "tables": [{"param": name, "values": [...],
               "indice_a_valor": line, "valor_a_indice": line}, ...]}

Further operations: shapes 21 to 27 and 29 name a parameter ("dato"); shape 28
lists its parameters ("datos", [name, form] in index order); shapes 30 and 31
name a parameter and say how the engine's double is returned ("result":
"double" or "truncated"). Forms: "zero" (fixed at 0), "caller" (the next caller
word), "double" (a number of two words), "whole" (one word, a 32-bit unsigned
whole number converted to double). A table without "indice_a_valor" has the
text-to-index function alone.

The shapes of an export: its suffix, its words and the engine call it makes
(F the family name as written, w0.. the caller's words, D(...) a parameter
description: name, index, value, number, indice_a_valor).

   1 puede_crear_parametros_por_defecto  2  puede_crear_seleccion_defecto(F, w0, w1)
   2 parametros_por_defecto           7  parametros_por_defecto_sin_datos(F, 0, w0..w6)
   3   with quality                   8  ..._sin_datos_con_calidad(F, w0, 0, w1..w7)
   4   one parameter fixed at 0       7  ..._con_datos_1(F, 0, D(n, i, 0), 0, w0..w6)
   5   one parameter from the caller  8  ..._con_datos_1(F, 0, D(n, i, w0), 0, w1..w7)
   6   one parameter and quality      9  ..._con_datos_1_con_calidad(F, w1, 0, D(n, i, w0), 0, w2..w8)
   7   two parameters                 9  ..._con_datos_2(F, 0, D(n1, 0, w0), D(n2, 1, w1), 0, w2..w8)
   8 panel_seleccion                 12  panel_seleccion(F, w0..w11)
   9 anyade_seleccion                 2  anyade_seleccion(w0, w1)
  10 copia                            1  copia_seleccion(w0)
  11 destruye                         1  destruye_seleccion(w0)
  12 lee                              8  lee_seleccion_sin_datos(F, 0, w0..w7)
  13   one parameter fixed at 0       8  lee_seleccion_con_datos_1(F, 0, D(n, i, 0), 0, w0..w7)
  14   one parameter from the caller  9  lee_seleccion_con_datos_1(F, 0, D(n, i, w0), 0, w1..w8)
  15   two parameters                10  lee_seleccion_con_datos_2(F, 0, D(n1, 0, w0), D(n2, 1, w1), 0, w2..w9)
  16 es_correcta                      8  seleccion_es_correcta(F, w0..w7)
  17 configura                        8  configura_seleccion(F, w0..w7)
  18 graba                            9  graba_seleccion(F, w0..w8)
  19 <value>, a number                8  valor_double_define_exportable(F, w0, value, w1..w7)
  20 <value>, a text                  8  valor_string_define_exportable(F, w0, value, w1..w7)
  21 <dato>_valores_compatibles       8  valores_compatibles(F, w0, n, i, valor_a_indice, w1..w7)
  22 <dato>_dimensiona_compatible     9  dimensiona_1(F, w0, D(n, i, w1, -, indice_a_valor), 0, w2..w8)
  23 <dato>_valores_extremo_compatibles  9  valores_extremo_double_compatibles(F, w0, n, i, w1..w8)
  24   whole numbers                  9  valores_extremo_ulong_compatibles(F, w0, n, i, w1..w8)
  25 <dato>_dimensiona_numerico_compatible 10  dimensiona_1(F, w0, D(n, i, -, w1-w2), 0, w3..w9)
  26   with the caller's w3          11  dimensiona_1(F, w0, D(n, i, -, w1-w2), w3, w4..w10)
  27   whole number                   9  dimensiona_1(F, w0, D(n, i, -, w1 as double), 0, w2..w8)
  28 dimensiona                    9-12  dimensiona_<k>(F, w0, D1..Dk, 0, seven words)
  29 valor_<dato>                     6  valor_seleccion(F, w0, n, valor_a_indice or null, w1..w5)
  30 valor_minimo_<dato>              7  valor_minimo(F, 0, n, 0, w0..w6), a double
  31 valor_maximo_<dato>              7  valor_maximo(F, 0, n, 0, w0..w6), a double

The totals file holds the counts that the whole system must add up to; any
difference stops the build.
"""
import argparse
import json
import os
import sys

from exportlist import write_if_changed

STANDARD = [
    "puede_crear_parametros_por_defecto", "parametros_por_defecto", "panel_seleccion",
    "anyade_seleccion", "copia", "destruye", "lee", "es_correcta", "configura", "graba",
]
STANDARD_SHAPE = {
    "puede_crear_parametros_por_defecto": 1, "parametros_por_defecto": 2, "panel_seleccion": 8,
    "anyade_seleccion": 9, "copia": 10, "destruye": 11, "lee": 12, "es_correcta": 16,
    "configura": 17, "graba": 18,
}
FORMS = {"zero": 0, "caller": 1, "double": 2, "whole": 1}
SUFFIX = {
    21: "{d}_valores_compatibles", 22: "{d}_dimensiona_compatible",
    23: "{d}_valores_extremo_compatibles", 24: "{d}_valores_extremo_compatibles",
    25: "{d}_dimensiona_numerico_compatible", 26: "{d}_dimensiona_numerico_compatible",
    27: "{d}_dimensiona_numerico_compatible", 28: "dimensiona", 29: "valor_{d}",
    30: "valor_minimo_{d}", 31: "valor_maximo_{d}",
}
# Forms of the parameters of the default-creation and reading shapes.
DATOS_SHAPES = {
    "parametros_por_defecto": {2: ([], False), 3: ([], True), 4: (["zero"], False), 5: (["caller"], False),
                               6: (["caller"], True), 7: (["caller", "caller"], False)},
    "lee": {12: [], 13: ["zero"], 14: ["caller"], 15: ["caller", "caller"]},
}


class DataError(Exception):
    pass


def fail(where, msg):
    raise DataError(f"{where}: {msg}")


# ---------------------------------------------------------------- reading

class Op:
    """One export: its name, shape, and what it passes."""

    def __init__(self, fam, shape, suffix, **kw):
        self.fam = fam
        self.shape = shape
        self.suffix = suffix
        self.name = fam.prefix + "_" + suffix
        self.dato = kw.get("dato")          # (name, index) or None
        self.datos = kw.get("datos", [])    # [(name, index, form)]
        self.result = kw.get("result")
        self.table = kw.get("table")        # Table or None


class Table:
    def __init__(self, fam, param, index, values, i2v, v2i):
        self.fam = fam
        self.param = param
        self.index = index
        self.values = values
        self.i2v = i2v
        self.v2i = v2i
        self.ident = f"{fam.prefix}_{param}"
        self.used_i2v = False
        self.used_v2i = False


class Family:
    def __init__(self, module, d):
        where = f"{module.name}: family {d.get('family')!r}"
        self.where = where
        name = d.get("family")
        if not isinstance(name, str) or not name or name != name.strip() or "  " in name:
            fail(where, "bad family name")
        if name.count(" ") > 1:
            fail(where, "a family name holds one blank at most")
        for ch in name:
            if not (ch.islower() or ch.isdigit() or ch in "_ "):
                fail(where, f"bad character {ch!r} in the family name")
        if "opt_" + name[:2] != module.name:
            fail(where, f"belongs to opt_{name[:2]}, not to {module.name}")
        self.name = name
        self.prefix = name.replace(" ", "_")
        self.stated = d.get("exports")
        self.params = d.get("params", {})
        for p, i in self.params.items():
            if not isinstance(i, int) or i < 0:
                fail(where, f"bad index of {p!r}")
        if len(set(self.params.values())) != len(self.params):
            fail(where, "two parameters share an index")
        self.tables = {}
        for t in d.get("tables", []):
            p = t["param"]
            vals = t["values"]
            if p in self.tables:
                fail(where, f"two tables of {p!r}")
            if not (2 <= len(vals) <= 28):
                fail(where, f"table of {p!r}: {len(vals)} values")
            if len(set(vals)) != len(vals):
                fail(where, f"table of {p!r}: repeated value names")
            i2v = t.get("indice_a_valor")
            v2i = t.get("valor_a_indice")
            if not isinstance(v2i, int):
                fail(where, f"table of {p!r}: no valor_a_indice line")
            self.tables[p] = Table(self, p, self.params.get(p), vals, i2v, v2i)
        self.check_lines()
        self.ops = []
        self.read_standard(d.get("standard", {}))
        vals = d.get("values", {})
        for kind, shape in (("number", 19), ("text", 20)):
            for v in vals.get(kind, []):
                self.ops.append(Op(self, shape, v))
        for o in d.get("ops", []):
            self.read_op(o)
        names = [op.name for op in self.ops]
        if len(set(names)) != len(names):
            dups = sorted({n for n in names if names.count(n) > 1})
            fail(where, f"repeated exports {', '.join(dups)}")
        if self.stated is not None and self.stated != len(self.ops):
            fail(where, f"{len(self.ops)} exports, the family has {self.stated}")
        for t in self.tables.values():
            if not t.used_v2i or (t.i2v is not None and not t.used_i2v):
                fail(where, f"table of {t.param!r} is not handed to the engine by every function")
        self.check_pairs()

    def check_lines(self):
        """Report lines follow the layout of the family's source: within one family the
        two functions of each enumerated parameter stand in parameter order."""
        both = sorted((t for t in self.tables.values() if t.i2v is not None), key=lambda t: t.i2v)
        prev = None
        for t in both:
            n = len(t.values)
            if t.v2i != t.i2v + 7 + 3 * n:
                fail(self.where, f"table of {t.param!r}: lines {t.i2v}, {t.v2i} do not fit {n} values")
            if prev is not None and t.i2v != prev.v2i + 11 + 2 * n:
                fail(self.where, f"table of {t.param!r}: line {t.i2v} does not follow {prev.param!r}")
            if prev is not None and t.index is not None and prev.index is not None and t.index <= prev.index:
                fail(self.where, f"tables of {prev.param!r} and {t.param!r} out of parameter order")
            prev = t

    def index_of(self, p):
        if p not in self.params:
            fail(self.where, f"parameter {p!r} has no index")
        return self.params[p]

    def read_datos(self, datos, forms, where):
        if [f for _, f in datos] != forms:
            fail(self.where, f"{where}: parameters {datos} do not fit the shape")
        return [(n, self.index_of(n), f) for n, f in datos]

    def read_standard(self, std):
        without = std.get("without", [])
        for w in without:
            if w not in STANDARD:
                fail(self.where, f"{w!r} is not an operation of the standard set")
        for op in STANDARD:
            if op in without:
                continue
            shape = STANDARD_SHAPE[op]
            datos = []
            if op in DATOS_SHAPES:
                entrada = std.get(op, {"shape": shape})
                shape = entrada["shape"]
                if shape not in DATOS_SHAPES[op]:
                    fail(self.where, f"shape {shape} is no form of {op}")
                forms = DATOS_SHAPES[op][shape]
                if isinstance(forms, tuple):
                    forms = forms[0]
                datos = self.read_datos(entrada.get("datos", []), forms, op)
                if shape in (7, 15) and [i for _, i, _ in datos] != [0, 1]:
                    fail(self.where, f"{op}: the two parameters take the indexes 0 and 1")
            self.ops.append(Op(self, shape, op, datos=datos))
        for k in std:
            if k not in ("without", "parametros_por_defecto", "lee"):
                fail(self.where, f"unknown key {k!r} of the standard set")

    def read_op(self, o):
        shape = o.get("shape")
        if shape not in SUFFIX:
            fail(self.where, f"bad shape {shape!r}")
        if shape == 28:
            datos = o.get("datos", [])
            if not (1 <= len(datos) <= 5):
                fail(self.where, "dimensiona takes one to five parameters")
            out = []
            for k, (n, f) in enumerate(datos):
                if f not in FORMS:
                    fail(self.where, f"dimensiona: bad form {f!r}")
                if n in self.params and self.params[n] != k:
                    fail(self.where, f"dimensiona: {n!r} stands at {k}, its index is {self.params[n]}")
                out.append((n, k, f))
            self.ops.append(Op(self, 28, "dimensiona", datos=out))
            return
        d = o.get("dato")
        if not isinstance(d, str) or not d:
            fail(self.where, f"shape {shape}: no parameter")
        table = self.tables.get(d)
        kw = {}
        if shape in (21, 22):
            if table is None or table.i2v is None:
                fail(self.where, f"shape {shape}: {d!r} has no table in both directions")
            if shape == 21:
                table.used_v2i = True
            else:
                table.used_i2v = True
            kw["table"] = table
        if shape == 29:
            if table is not None:
                if table.i2v is not None:
                    fail(self.where, f"valor_{d}: its table has both directions")
                table.used_v2i = True
            kw["table"] = table
        if shape in (30, 31):
            if o.get("result") not in ("double", "truncated"):
                fail(self.where, f"shape {shape}: result must be 'double' or 'truncated'")
            kw["result"] = o["result"]
        index = None if shape in (29, 30, 31) else self.index_of(d)
        self.ops.append(Op(self, shape, SUFFIX[shape].format(d=d), dato=(d, index), **kw))

    def check_pairs(self):
        """Every shape-21 parameter has its shape 22, every shape-23/24 one its shape 25/26/27."""
        by_shape = {}
        for op in self.ops:
            if op.dato:
                by_shape.setdefault(op.shape, set()).add(op.dato)
        r21, r22 = by_shape.get(21, set()), by_shape.get(22, set())
        if r21 != r22:
            fail(self.where, "valores_compatibles and dimensiona_compatible do not pair")
        ext = by_shape.get(23, set()) | by_shape.get(24, set())
        num = by_shape.get(25, set()) | by_shape.get(26, set()) | by_shape.get(27, set())
        if ext != num:
            fail(self.where, "valores_extremo_compatibles and dimensiona_numerico_compatible do not pair")
        if by_shape.get(24, set()) != by_shape.get(27, set()):
            fail(self.where, "the whole-number forms do not pair")


class Module:
    def __init__(self, name, path):
        self.name = name
        self.path = path
        with open(path, encoding="utf-8") as f:
            d = json.load(f)
        if d.get("module") != name:
            fail(path, f"the file is of module {d.get('module')!r}")
        self.families = [Family(self, fd) for fd in d["families"]]
        fnames = [f.name for f in self.families]
        if len(set(fnames)) != len(fnames):
            fail(name, "repeated family")
        self.ops = [op for f in self.families for op in f.ops]
        names = [op.name for op in self.ops]
        if len(set(names)) != len(names):
            fail(name, "two families export the same name")
        if d.get("exports") != len(self.ops):
            fail(name, f"{len(self.ops)} exports, the module has {d.get('exports')}")
        self.tables = [t for f in self.families for t in f.tables.values()]
        if d.get("tables", 0) != len(self.tables):
            fail(name, f"{len(self.tables)} value tables, the module has {d.get('tables', 0)}")
        self.label_module = name.upper() + ".DLX"
        stated = d.get("engine_functions")
        if stated is not None and stated != len(self.engine_functions()):
            fail(name, f"calls {len(self.engine_functions())} engine functions, the module imports {stated}")

    def engine_functions(self):
        out = []
        for op in self.ops:
            fn = engine_function(op)
            if fn not in out:
                out.append(fn)
        return out


def check_totals(modules, totals):
    def same(what, got, want):
        if got != want:
            raise DataError(f"the selection modules have {got} {what}, the system has {want}")
    fams = [f for m in modules for f in m.families]
    ops = [op for m in modules for op in m.ops]
    tables = [t for m in modules for t in m.tables]
    same("modules", len(modules), totals["modules"])
    same("families", len(fams), totals["families"])
    same("families with a blank", sum(" " in f.name for f in fams), totals["families_with_blank"])
    same("exports", len(ops), totals["exports"])
    same("value tables", len(tables), totals["value_tables"])
    same("value tables in both directions", sum(t.i2v is not None for t in tables), totals["value_tables_both"])
    same("exported values", sum(op.shape in (19, 20) for op in ops), totals["exported_values"])
    same("valor_<dato> exports with a table", sum(op.shape == 29 and op.table is not None for op in ops),
         totals["shape29_with_table"])
    for shape, want in totals["shapes"].items():
        same(f"exports of shape {shape}", sum(op.shape == int(shape) for op in ops), want)
    allnames = [f.name for f in fams]
    if len(set(allnames)) != len(allnames):
        raise DataError("a family lives in two modules")


# ---------------------------------------------------------------- writing

def c_string(text):
    """A C literal of the text's code page 1252 bytes; other than printable ASCII as octal."""
    out = []
    for b in text.encode("cp1252"):
        c = chr(b)
        if c in '"\\':
            out.append("\\" + c)
        elif 0x20 <= b < 0x7F:
            out.append(c)
        else:
            out.append(f"\\{b:03o}")
    return '"' + "".join(out) + '"'


def engine_function(op):
    r = op.shape
    if r == 1:
        return "selecgen_puede_crear_seleccion_defecto"
    if r == 2:
        return "selecgen_parametros_por_defecto_sin_datos"
    if r == 3:
        return "selecgen_parametros_por_defecto_sin_datos_con_calidad"
    if r in (4, 5):
        return "selecgen_parametros_por_defecto_con_datos_1"
    if r == 6:
        return "selecgen_parametros_por_defecto_con_datos_1_con_calidad"
    if r == 7:
        return "selecgen_parametros_por_defecto_con_datos_2"
    if r == 8:
        return "selecgen_panel_seleccion"
    if r == 9:
        return "selecgen_anyade_seleccion"
    if r == 10:
        return "selecgen_copia_seleccion"
    if r == 11:
        return "selecgen_destruye_seleccion"
    if r == 12:
        return "selecgen_lee_seleccion_sin_datos"
    if r in (13, 14):
        return "selecgen_lee_seleccion_con_datos_1"
    if r == 15:
        return "selecgen_lee_seleccion_con_datos_2"
    if r == 16:
        return "selecgen_seleccion_es_correcta"
    if r == 17:
        return "selecgen_configura_seleccion"
    if r == 18:
        return "selecgen_graba_seleccion"
    if r == 19:
        return "selecgen_valor_double_define_exportable"
    if r == 20:
        return "selecgen_valor_string_define_exportable"
    if r == 21:
        return "selecgen_valores_compatibles"
    if r in (22, 25, 26, 27):
        return "selecgen_dimensiona_1"
    if r == 23:
        return "selecgen_valores_extremo_double_compatibles"
    if r == 24:
        return "selecgen_valores_extremo_ulong_compatibles"
    if r == 28:
        return f"selecgen_dimensiona_{len(op.datos)}"
    if r == 29:
        return "selecgen_valor_seleccion"
    if r == 30:
        return "selecgen_valor_minimo"
    if r == 31:
        return "selecgen_valor_maximo"
    raise AssertionError(r)


class Writer:
    def __init__(self, module):
        self.m = module
        self.texts = {}      # text -> identifier
        self.lines = []

    def text(self, t):
        """The module's constant holding text t, named after it."""
        if t not in self.texts:
            base = "k_" + "".join(c if c.isalnum() else "_" for c in t)
            ident, k = base, 1
            while ident in self.texts.values():
                k += 1
                ident = f"{base}_{k}"
            self.texts[t] = ident
        return self.texts[t]

    def words(self, first, last):
        return [f"w{i}" for i in range(first, last + 1)]

    def dato(self, name, index, value, number, names):
        return f"dato({self.text(name)}, {index}, {value}, {number}, {names})"

    def signature_and_call(self, op):
        """Parameters of the export and the engine arguments, in order."""
        r = op.shape
        fam = self.text(op.fam.name)
        W = self.words
        if r == 1:
            return W(0, 1), [fam] + W(0, 1)
        if r == 2:
            return W(0, 6), [fam, "0"] + W(0, 6)
        if r == 3:
            return W(0, 7), [fam, "w0", "0"] + W(1, 7)
        if r in (4, 5, 13, 14):
            (n, i, f), = op.datos
            value = "0" if f == "zero" else "palabra32(w0)"
            first = 0 if f == "zero" else 1
            last = first + (6 if r in (4, 5) else 7)
            return W(0, last), [fam, "0", self.dato(n, i, value, "kSinNumero", "nullptr"), "0"] + W(first, last)
        if r == 6:
            (n, i, _), = op.datos
            return W(0, 8), [fam, "w1", "0", self.dato(n, i, "palabra32(w0)", "kSinNumero", "nullptr"),
                             "0"] + W(2, 8)
        if r in (7, 15):
            (n1, i1, _), (n2, i2, _) = op.datos
            last = 8 if r == 7 else 9
            return W(0, last), [fam, "0", self.dato(n1, i1, "palabra32(w0)", "kSinNumero", "nullptr"),
                                self.dato(n2, i2, "palabra32(w1)", "kSinNumero", "nullptr"), "0"] + W(2, last)
        if r == 8:
            return W(0, 11), [fam] + W(0, 11)
        if r == 12:
            return W(0, 7), [fam, "0"] + W(0, 7)
        if r in (16, 17):
            return W(0, 7), [fam] + W(0, 7)
        if r == 18:
            return W(0, 8), [fam] + W(0, 8)
        if r in (19, 20):
            return W(0, 7), [fam, "w0", self.text(op.suffix)] + W(1, 7)
        n, i = op.dato if op.dato else (None, None)
        if r == 21:
            return W(0, 7), [fam, "w0", self.text(n), str(i), f"&{op.table.ident}_valor_a_indice"] + W(1, 7)
        if r == 22:
            return W(0, 8), [fam, "w0", self.dato(n, i, "palabra32(w1)", "kSinNumero",
                                                  f"&{op.table.ident}_indice_a_valor"), "0"] + W(2, 8)
        if r in (23, 24):
            return W(0, 8), [fam, "w0", self.text(n), str(i)] + W(1, 8)
        if r == 25:
            return ["w0", "double w1_2"] + W(3, 9), [
                fam, "w0", self.dato(n, i, "kSinValor", "w1_2", "nullptr"), "0"] + W(3, 9)
        if r == 26:
            return ["w0", "double w1_2"] + W(3, 10), [
                fam, "w0", self.dato(n, i, "kSinValor", "w1_2", "nullptr"), "w3"] + W(4, 10)
        if r == 27:
            return W(0, 8), [fam, "w0", self.dato(n, i, "kSinValor", "entero_a_double(w1)", "nullptr"),
                             "0"] + W(2, 8)
        if r == 28:
            params = ["w0"]
            ds = []
            k = 1
            for name, index, form in op.datos:
                if form == "zero":
                    ds.append(self.dato(name, index, "0", "kSinNumero", "nullptr"))
                elif form == "caller":
                    ds.append(self.dato(name, index, f"palabra32(w{k})", "kSinNumero", "nullptr"))
                    params.append(f"w{k}")
                    k += 1
                elif form == "whole":
                    ds.append(self.dato(name, index, "kSinValor", f"entero_a_double(w{k})", "nullptr"))
                    params.append(f"w{k}")
                    k += 1
                else:
                    ds.append(self.dato(name, index, "kSinValor", f"w{k}_{k + 1}", "nullptr"))
                    params.append(f"double w{k}_{k + 1}")
                    k += 2
            params += W(k, k + 6)
            return params, [fam, "w0"] + ds + ["0"] + W(k, k + 6)
        if r == 29:
            t = f"&{op.table.ident}_valor_a_indice" if op.table else "nullptr"
            return W(0, 5), [fam, "w0", self.text(n), t] + W(1, 5)
        if r in (30, 31):
            return W(0, 6), [fam, "0", self.text(n), "0"] + W(0, 6)
        raise AssertionError(r)

    @staticmethod
    def params_decl(params):
        out = []
        for p in params:
            out.append(p if p.startswith("double ") else f"uintptr_t {p}")
        return ", ".join(out)

    def write(self):
        m = self.m
        body = []
        # Shapes 9 to 11: one function of the module under every family's name.
        shared = {9: ("anyade_seleccion", ["w0", "w1"]), 10: ("copia", ["w0"]), 11: ("destruye", ["w0"])}
        for shape, (suffix, ws) in shared.items():
            body.append(f"extern \"C\" __attribute__((visibility(\"hidden\"))) uintptr_t {m.name}_{suffix}("
                        f"{self.params_decl(ws)}) {{")
            body.append(f"    return {engine_function_by_shape(shape)}({', '.join(ws)});")
            body.append("}")
        body.append("")
        for fam in m.families:
            body.append(f"// {fam.name}")
            for op in fam.ops:
                if op.shape in shared:
                    suffix, ws = shared[op.shape]
                    decl = ", ".join("uintptr_t" for _ in ws)
                    body.append(f"QN_EXPORT uintptr_t {op.name}({decl}) "
                                f"__attribute__((alias(\"{m.name}_{suffix}\")));")
                    continue
                params, args = self.signature_and_call(op)
                call = f"{engine_function(op)}({', '.join(args)})"
                if op.shape in (30, 31) and op.result == "double":
                    body.append(f"QN_EXPORT double {op.name}({self.params_decl(params)}) {{")
                    body.append(f"    return {call};")
                elif op.shape in (30, 31):
                    body.append(f"QN_EXPORT int32_t {op.name}({self.params_decl(params)}) {{")
                    body.append(f"    return trunca_a_entero({call});")
                else:
                    body.append(f"QN_EXPORT uintptr_t {op.name}({self.params_decl(params)}) {{")
                    body.append(f"    return {call};")
                body.append("}")
            body.append("")

        tables = []
        labels = {}
        for t in m.tables:
            fam = t.fam
            if fam.name not in labels:
                labels[fam.name] = f"kEtiqueta{len(labels)}"
                tables.append(f"constexpr char {labels[fam.name]}[] = "
                              f"{c_string(fam.name + ' (' + m.label_module + ')')};")
            lab = labels[fam.name]
            tables.append(f"// {fam.name}, \"{t.param}\"")
            tables.append(f"constexpr const char* {t.ident}_nombres[] = {{")
            for v in t.values:
                tables.append(f"    {c_string(v)},")
            tables.append("};")
            if t.i2v is not None:
                tables.append(f"const char* {t.ident}_indice_a_valor(uint32_t indice) {{")
                tables.append(f"    return tabla_indice_a_valor({t.ident}_nombres, indice, {lab}, {t.i2v});")
                tables.append("}")
            tables.append(f"int32_t {t.ident}_valor_a_indice(const char* valor) {{")
            tables.append(f"    return tabla_valor_a_indice({t.ident}_nombres, valor, {lab}, {t.v2i});")
            tables.append("}")

        head = [
            f"// Generated by gen_options.py from {m.name}.json; do not edit.",
            "#include <cstdint>",
            "",
            '#include "common/qntypes.h"',
            '#include "optcore/optcore.h"',
            '#include "support/opciones.h"',
        ]
        if m.tables:
            head.append('#include "support/tablas.h"')
        head += ["", "using namespace opciones;", "", "namespace {", ""]
        texts = [f"constexpr char {ident}[] = {c_string(t)};" for t, ident in self.texts.items()]
        out = head + texts + [""] + tables + ["", "}  // namespace", ""] + body
        return "\n".join(out)


def engine_function_by_shape(shape):
    return {9: "selecgen_anyade_seleccion", 10: "selecgen_copia_seleccion", 11: "selecgen_destruye_seleccion"}[shape]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--totals", required=True)
    ap.add_argument("--data", required=True)
    ap.add_argument("--cmake")
    ap.add_argument("--out")
    ap.add_argument("--exports")
    ap.add_argument("modules", nargs="+")
    a = ap.parse_args()
    try:
        with open(a.totals, encoding="utf-8") as f:
            totals = json.load(f)
        modules = [Module(n, os.path.join(a.data, n, n + ".json")) for n in a.modules]
        check_totals(modules, totals)
    except DataError as e:
        sys.exit(f"gen_options.py: {e}")
    except (OSError, ValueError, KeyError, TypeError) as e:
        sys.exit(f"gen_options.py: unreadable data: {e!r}")
    if a.cmake:
        lines = ["# Written by gen_options.py; do not edit."]
        for m in modules:
            lines.append(f"set(QN_OPTCORE_FUNCS_{m.name} {' '.join(m.engine_functions())})")
            lines.append(f"set(QN_TABLES_{m.name} {1 if m.tables else 0})")
        write_if_changed(a.cmake, "\n".join(lines) + "\n")
    if a.out:
        for m in modules:
            write_if_changed(os.path.join(a.out, m.name + ".cpp"), Writer(m).write())
            write_if_changed(os.path.join(a.exports, m.name + ".exports"),
                             "\n".join(op.name for op in m.ops) + "\n")


if __name__ == "__main__":
    main()
