#!/usr/bin/env python3
"""Writes the selection-parameter modules from their data files.

  gen_options.py --totals options.json --data DIR --out-dir D --exports-dir D
                 --maps-dir D --cmake F MODULE...

checks the data of every module against the system's totals and writes, per
module, <module>.cpp, its export list and version script, and the CMake
fragment F: QN_SOURCES_<module>, the engine functions each module imports
(QN_IMPORT_FUNCS_<module>__optcore) and QN_TABLES_<module> (1 when it has
value tables).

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

The 31 call forms (shapes) are described once, in SHAPES below: the export's
suffix, the engine function it calls, its number of caller words and how the
engine's arguments are built from the family, the caller's words and the
parameter descriptions.

The totals file holds the counts that the whole system must add up to; any
difference stops the build.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qngen import literals, output  # noqa: E402
from qngen.output import QnError  # noqa: E402

FORMS = {"zero": 0, "caller": 1, "double": 2, "whole": 1}


def fail(where, msg):
    raise QnError(msg, where)


# ---------------------------------------------------------------- call forms

def _w(first, last):
    return [f"w{i}" for i in range(first, last + 1)]


def _one_dato(c, op, first, last, quality=False):
    """Shapes 4, 5, 13, 14 (and 6 with quality): one parameter, fixed at 0 or the caller's w0."""
    (n, i, f), = op.datos
    if quality:
        return _w(0, last), [c.fam, "w1", "0", c.dato(n, i, "palabra32(w0)", "kSinNumero", "nullptr"),
                             "0"] + _w(2, last)
    value = "0" if f == "zero" else "palabra32(w0)"
    first = 0 if f == "zero" else 1
    return _w(0, last), [c.fam, "0", c.dato(n, i, value, "kSinNumero", "nullptr"), "0"] + _w(first, last)


def _two_datos(c, op, last):
    (n1, i1, _), (n2, i2, _) = op.datos
    return _w(0, last), [c.fam, "0", c.dato(n1, i1, "palabra32(w0)", "kSinNumero", "nullptr"),
                         c.dato(n2, i2, "palabra32(w1)", "kSinNumero", "nullptr"), "0"] + _w(2, last)


def _numeric(c, op, caller_w3):
    n, i = op.dato
    d = c.dato(n, i, "kSinValor", "w1_2", "nullptr")
    if caller_w3:
        return ["w0", "double w1_2"] + _w(3, 10), [c.fam, "w0", d, "w3"] + _w(4, 10)
    return ["w0", "double w1_2"] + _w(3, 9), [c.fam, "w0", d, "0"] + _w(3, 9)


def _dimensiona(c, op):
    params, ds, k = ["w0"], [], 1
    for name, index, form in op.datos:
        if form == "zero":
            ds.append(c.dato(name, index, "0", "kSinNumero", "nullptr"))
        elif form == "caller":
            ds.append(c.dato(name, index, f"palabra32(w{k})", "kSinNumero", "nullptr"))
            params.append(f"w{k}")
        elif form == "whole":
            ds.append(c.dato(name, index, "kSinValor", f"entero_a_double(w{k})", "nullptr"))
            params.append(f"w{k}")
        else:
            ds.append(c.dato(name, index, "kSinValor", f"w{k}_{k + 1}", "nullptr"))
            params.append(f"double w{k}_{k + 1}")
        k += FORMS[form]
    return params + _w(k, k + 6), [c.fam, "w0"] + ds + ["0"] + _w(k, k + 6)


class Shape:
    """One call form: the export's suffix ({d} the parameter's name, {v} the
    exported value's), the engine function (selecgen_<engine>; {k} the number
    of parameters), the caller's words (None when they follow from the
    parameters), the parameter forms of the standard operations that take
    some, and the builder of (export parameters, engine arguments)."""

    def __init__(self, suffix, engine, words, build, datos=None, alias=False):
        self.suffix = suffix
        self.engine = engine
        self.words = words
        self.build = build
        self.datos = datos      # forms of the standard operation's parameters
        self.alias = alias      # one function of the module under every family's name


SHAPES = {
    1: Shape("puede_crear_parametros_por_defecto", "puede_crear_seleccion_defecto", 2,
             lambda c, op: (_w(0, 1), [c.fam] + _w(0, 1))),
    2: Shape("parametros_por_defecto", "parametros_por_defecto_sin_datos", 7,
             lambda c, op: (_w(0, 6), [c.fam, "0"] + _w(0, 6)), datos=[]),
    3: Shape("parametros_por_defecto", "parametros_por_defecto_sin_datos_con_calidad", 8,
             lambda c, op: (_w(0, 7), [c.fam, "w0", "0"] + _w(1, 7)), datos=[]),
    4: Shape("parametros_por_defecto", "parametros_por_defecto_con_datos_1", 7,
             lambda c, op: _one_dato(c, op, 0, 6), datos=["zero"]),
    5: Shape("parametros_por_defecto", "parametros_por_defecto_con_datos_1", 8,
             lambda c, op: _one_dato(c, op, 1, 7), datos=["caller"]),
    6: Shape("parametros_por_defecto", "parametros_por_defecto_con_datos_1_con_calidad", 9,
             lambda c, op: _one_dato(c, op, 2, 8, quality=True), datos=["caller"]),
    7: Shape("parametros_por_defecto", "parametros_por_defecto_con_datos_2", 9,
             lambda c, op: _two_datos(c, op, 8), datos=["caller", "caller"]),
    8: Shape("panel_seleccion", "panel_seleccion", 12, lambda c, op: (_w(0, 11), [c.fam] + _w(0, 11))),
    9: Shape("anyade_seleccion", "anyade_seleccion", 2, lambda c, op: (_w(0, 1), _w(0, 1)), alias=True),
    10: Shape("copia", "copia_seleccion", 1, lambda c, op: (_w(0, 0), _w(0, 0)), alias=True),
    11: Shape("destruye", "destruye_seleccion", 1, lambda c, op: (_w(0, 0), _w(0, 0)), alias=True),
    12: Shape("lee", "lee_seleccion_sin_datos", 8,
              lambda c, op: (_w(0, 7), [c.fam, "0"] + _w(0, 7)), datos=[]),
    13: Shape("lee", "lee_seleccion_con_datos_1", 8, lambda c, op: _one_dato(c, op, 0, 7), datos=["zero"]),
    14: Shape("lee", "lee_seleccion_con_datos_1", 9, lambda c, op: _one_dato(c, op, 1, 8), datos=["caller"]),
    15: Shape("lee", "lee_seleccion_con_datos_2", 10, lambda c, op: _two_datos(c, op, 9),
              datos=["caller", "caller"]),
    16: Shape("es_correcta", "seleccion_es_correcta", 8, lambda c, op: (_w(0, 7), [c.fam] + _w(0, 7))),
    17: Shape("configura", "configura_seleccion", 8, lambda c, op: (_w(0, 7), [c.fam] + _w(0, 7))),
    18: Shape("graba", "graba_seleccion", 9, lambda c, op: (_w(0, 8), [c.fam] + _w(0, 8))),
    19: Shape("{v}", "valor_double_define_exportable", 8,
              lambda c, op: (_w(0, 7), [c.fam, "w0", c.text(op.suffix)] + _w(1, 7))),
    20: Shape("{v}", "valor_string_define_exportable", 8,
              lambda c, op: (_w(0, 7), [c.fam, "w0", c.text(op.suffix)] + _w(1, 7))),
    21: Shape("{d}_valores_compatibles", "valores_compatibles", 8,
              lambda c, op: (_w(0, 7), [c.fam, "w0", c.text(op.dato[0]), str(op.dato[1]),
                                        f"&{op.table.ident}_valor_a_indice"] + _w(1, 7))),
    22: Shape("{d}_dimensiona_compatible", "dimensiona_1", 9,
              lambda c, op: (_w(0, 8), [c.fam, "w0", c.dato(*op.dato, "palabra32(w1)", "kSinNumero",
                                                            f"&{op.table.ident}_indice_a_valor"),
                                        "0"] + _w(2, 8))),
    23: Shape("{d}_valores_extremo_compatibles", "valores_extremo_double_compatibles", 9,
              lambda c, op: (_w(0, 8), [c.fam, "w0", c.text(op.dato[0]), str(op.dato[1])] + _w(1, 8))),
    24: Shape("{d}_valores_extremo_compatibles", "valores_extremo_ulong_compatibles", 9,
              lambda c, op: (_w(0, 8), [c.fam, "w0", c.text(op.dato[0]), str(op.dato[1])] + _w(1, 8))),
    25: Shape("{d}_dimensiona_numerico_compatible", "dimensiona_1", 10, lambda c, op: _numeric(c, op, False)),
    26: Shape("{d}_dimensiona_numerico_compatible", "dimensiona_1", 11, lambda c, op: _numeric(c, op, True)),
    27: Shape("{d}_dimensiona_numerico_compatible", "dimensiona_1", 9,
              lambda c, op: (_w(0, 8), [c.fam, "w0", c.dato(*op.dato, "kSinValor", "entero_a_double(w1)",
                                                            "nullptr"), "0"] + _w(2, 8))),
    28: Shape("dimensiona", "dimensiona_{k}", None, _dimensiona),
    29: Shape("valor_{d}", "valor_seleccion", 6,
              lambda c, op: (_w(0, 5), [c.fam, "w0", c.text(op.dato[0]),
                                        f"&{op.table.ident}_valor_a_indice" if op.table else "nullptr"]
                             + _w(1, 5))),
    30: Shape("valor_minimo_{d}", "valor_minimo", 7,
              lambda c, op: (_w(0, 6), [c.fam, "0", c.text(op.dato[0]), "0"] + _w(0, 6))),
    31: Shape("valor_maximo_{d}", "valor_maximo", 7,
              lambda c, op: (_w(0, 6), [c.fam, "0", c.text(op.dato[0]), "0"] + _w(0, 6))),
}

# The standard set, in order: each operation with its shapes (the first its default).
STANDARD = {}
for _shape in sorted(k for k in SHAPES if k <= 18):
    STANDARD.setdefault(SHAPES[_shape].suffix, []).append(_shape)
OWN_DATO_SHAPES = sorted(k for k in SHAPES if k > 20)


def engine_function(op):
    return "selecgen_" + SHAPES[op.shape].engine.format(k=len(op.datos))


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
                self.ops.append(Op(self, shape, SHAPES[shape].suffix.format(v=v)))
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
        for op, shapes in STANDARD.items():
            if op in without:
                continue
            shape = shapes[0]
            datos = []
            if len(shapes) > 1:
                entrada = std.get(op, {"shape": shape})
                shape = entrada["shape"]
                if shape not in shapes:
                    fail(self.where, f"shape {shape} is no form of {op}")
                datos = self.read_datos(entrada.get("datos", []), SHAPES[shape].datos, op)
                if len(datos) == 2 and [i for _, i, _ in datos] != [0, 1]:
                    fail(self.where, f"{op}: the two parameters take the indexes 0 and 1")
            self.ops.append(Op(self, shape, op, datos=datos))
        for k in std:
            if k != "without" and not (k in STANDARD and len(STANDARD[k]) > 1):
                fail(self.where, f"unknown key {k!r} of the standard set")

    def read_op(self, o):
        shape = o.get("shape")
        if shape not in OWN_DATO_SHAPES:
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
            self.ops.append(Op(self, 28, SHAPES[28].suffix, datos=out))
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
        self.ops.append(Op(self, shape, SHAPES[shape].suffix.format(d=d), dato=(d, index), **kw))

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
            raise QnError(f"the selection modules have {got} {what}, the system has {want}")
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
        raise QnError("a family lives in two modules")



# ---------------------------------------------------------------- writing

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

    def dato(self, name, index, value, number, names):
        return f"dato({self.text(name)}, {index}, {value}, {number}, {names})"

    def signature_and_call(self, op):
        """Parameters of the export and the engine arguments, in order, checked
        against the shape's number of caller words."""
        self.fam = self.text(op.fam.name)
        shape = SHAPES[op.shape]
        params, args = shape.build(self, op)
        words = sum(2 if p.startswith("double ") else 1 for p in params)
        want = shape.words if shape.words is not None else 8 + sum(FORMS[f] for _, _, f in op.datos)
        if words != want:
            raise AssertionError(f"{op.name}: {words} words, shape {op.shape} takes {want}")
        return params, args

    @staticmethod
    def params_decl(params):
        out = []
        for p in params:
            out.append(p if p.startswith("double ") else f"uintptr_t {p}")
        return ", ".join(out)

    def write(self):
        m = self.m
        body = []
        # One function of the module under every family's name.
        shared = {}
        for number, shape in SHAPES.items():
            if shape.alias:
                ws, _ = shape.build(self, None)
                shared[number] = (shape.suffix, ws)
                body.append(f"extern \"C\" __attribute__((visibility(\"hidden\"))) uintptr_t "
                            f"{m.name}_{shape.suffix}({self.params_decl(ws)}) {{")
                body.append(f"    return selecgen_{shape.engine}({', '.join(ws)});")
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
                              f"{literals.c_string(fam.name + ' (' + m.label_module + ')')};")
            lab = labels[fam.name]
            tables.append(f"// {fam.name}, \"{t.param}\"")
            tables.append(f"constexpr const char* {t.ident}_nombres[] = {{")
            for v in t.values:
                tables.append(f"    {literals.c_string(v)},")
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
            '#include "support/modulo_opciones.h"',
        ]
        if m.tables:
            head.append('#include "support/tablas.h"')
        head += ["", "using namespace opciones;", "", "namespace {", ""]
        texts = [f"constexpr char {ident}[] = {literals.c_string(t)};" for t, ident in self.texts.items()]
        out = head + texts + [""] + tables + ["", "}  // namespace", ""] + body
        return "\n".join(out)


def main(argv):
    ap = output.parser(__doc__)
    for opt in ("--totals", "--data", "--out-dir", "--exports-dir", "--maps-dir", "--cmake"):
        ap.add_argument(opt, required=True)
    ap.add_argument("modules", nargs="+")
    a = ap.parse_args(argv)
    with open(a.totals, encoding="utf-8") as f:
        totals = json.load(f)
    modules = [Module(n, os.path.join(a.data, n, n + ".json")) for n in a.modules]
    check_totals(modules, totals)
    records, extra = [], []
    for m in modules:
        cpp = os.path.join(a.out_dir, m.name + ".cpp")
        output.write_if_changed(cpp, Writer(m).write())
        records.append(output.Library(m.name, [op.name for op in m.ops], [cpp],
                                      {"optcore": m.engine_functions()}))
        extra.append(f"set(QN_TABLES_{m.name} {1 if m.tables else 0})")
    output.write_libraries(records, a.exports_dir, a.maps_dir, a.cmake, "options", "\n".join(extra) + "\n")


if __name__ == "__main__":
    try:
        output.run(main)
    except (ValueError, KeyError, TypeError) as e:
        sys.exit(f"gen_options.py: unreadable data: {e!r}")
