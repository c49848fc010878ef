#!/usr/bin/env python3
"""Generates a product-selector module from its data file.

Usage: gen_pickers.py --data <pick_xx.json> --phrases <choicewords.txt>
                      --out <pick_xx.cpp> --exports <pick_xx.exports>

Each export hands pickcore the whole description of one selector in one call;
every part is a function of the module that builds the part when the engine
calls it, and each selector's tree blob is computed here from its levels and
its tree. The data file (UTF-8 JSON) holds:

  "modulo"      the module's name
  "tablas"      the module's own text tables: name -> {"es": ..., and any of
                "fr", "br", "ca", "gl"}; Portugues shows Brasileiro, every other
                slot Castellano (a table of one text in every slot gives "es" alone)
  "selectores"  the selectors, each:
    "nombre", "titulo", "modo", "etiqueta" (the blob's label)
    "disposicion"  "hoja", or [first count, second count, [children]]
    "unidad"       field usage of the unit binding {"descriptivos": [...]}
    "parametros"   parameter names
    "uso"          field usage {"unitarios", "descriptivos", "numericos"}
    "codigos", "textos", "expresiones"  [[name, text], ...]
    "dos_numeros"  [{"nombre", "enteros": [a, b], "valores": [...]}]
    "curvas"       [{"nombre", "nivel", "puntos": [[x, y], ...]}]
    "niveles"      [{"id", "pregunta", "numericas": [names],
                     "campos": [[name, kind] or [name, kind, flag]],
                     "evaluadas": [[name, component]],
                     "valores": [{"indice", "id", "texto", "codigo", "referencia",
                                  "numeros": [x or {"repite": n, "valor": x}],
                                  "textos": [text]}],
                     "funciones": [{"nombre", "enteros", "valores": [indexes],
                                    "aspecto": {"<word>": value},
                                    "siguientes": [next-level function per value]}]}]

A text is a string (a static literal) or one of
  {"frase": name}  {"tabla": name}   a copy of the current-language text
  {"frase"|"tabla"|"literal": format, "args": [arg, ...]}
                   composed by concaten_nousar_printf; an argument is a string
                   (passed as it is) or a text (built, then freed)
  {"formatea": format, "args": [arg]}  composed by nousar_formatea
  {"copia": literal}                 a copy of a literal, as an argument
  {"ensayo": text, "clave": keyword} the test-and-trial text of textsplit
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gen_phrases  # noqa: E402
from qngen import texts as qtexts  # noqa: E402
from qngen.literals import c_string, check_ident, octal_pieces  # noqa: E402
from qngen.output import QnError, export_list, parser, run, write_if_changed  # noqa: E402

OWN_KEYS = ("es", "fr", "br", "ca", "gl")
# Words of a display aspect: (type, common value), in call order.
ASPECT = ([("i", v) for v in (3, 0, 1, 1, 1, 0, 5, 3, 0, 0, 1, 0, 1)] +
          [("d", v) for v in (0.0, 1.0, 0.0, 1.0)] + [("i", 0), ("i", 0), ("d", 1.0)] +
          [("i", v) for v in (1, 1, 50, 0, 0)] + [("t", ""), ("t", "")] +
          [("i", 0)] * 3 + [("t", "")])
FIELD_KINDS = (0, 1, 2, 3)
NODE_KIND = 3


def c_double(v, where):
    if isinstance(v, bool) or not isinstance(v, (int, float)):
        raise QnError(f"a number, not {v!r}", where)
    r = repr(float(v))
    if r in ("inf", "-inf", "nan"):
        raise QnError(f"bad number {v!r}", where)
    return r


def c_int(v, where):
    if isinstance(v, bool) or not isinstance(v, int) or not -2**31 <= v < 2**31:
        raise QnError(f"a 32-bit integer, not {v!r}", where)
    return str(v)


def known(obj, keys, where):
    if not isinstance(obj, dict):
        raise QnError(f"an object, not {obj!r}", where)
    unknown = set(obj) - set(keys)
    if unknown:
        raise QnError(f"unknown keys {sorted(unknown)}", where)


def strings(v, where):
    if not isinstance(v, list) or not all(isinstance(s, str) for s in v):
        raise QnError(f"a list of texts, not {v!r}", where)
    return v


def base_id(ident):
    """A level identifier without its "([p_...])" suffix, and the parameter it names."""
    if ident.endswith("])") and "([" in ident:
        head, _, rest = ident.partition("([")
        return head, rest[:-2]
    return ident, None


class Phrases:
    """The shared phrases' texts in every slot, to check compositions against."""

    def __init__(self, path):
        try:
            modules, phrases = gen_phrases.parse(path)
            gen_phrases.check(modules, phrases)
        except gen_phrases.PhraseError as e:
            raise QnError(str(e), path) from None
        self.by_name = {p.name: p for p in phrases}

    def slots(self, name, where):
        p = self.by_name.get("CHOICEWORDS_TXT_" + name)
        if p is None:
            raise QnError(f"no shared phrase CHOICEWORDS_TXT_{name}", where)
        return {lang: p.text(lang) for lang in gen_phrases.LANGS}


class Module:
    def __init__(self, data, phrases, where):
        known(data, ("modulo", "tablas", "selectores"), where)
        self.where = where
        self.name = check_ident(data["modulo"], where, "module name")
        self.phrases = phrases
        self.tables = data.get("tablas", {})
        self.decls = []
        self.statics = []
        self.static_names = {}
        self.funcs = []
        self.bodies = {}
        self.counter = {}
        self.fillers = {}
        self.exports = []
        self.export_names = []
        self.blobs = {}   # selector -> bytes

    # -- shared machinery -------------------------------------------------
    def func(self, kind, ret, body):
        """Name of a module function returning `ret` with this body; equal bodies share one."""
        key = (ret, body)
        if key not in self.bodies:
            n = self.counter[kind] = self.counter.get(kind, 0) + 1
            name = f"{kind}_{n}"
            self.bodies[key] = name
            self.funcs.append(f"{ret} {name}(void) {{\n{body}}}\n")
        return self.bodies[key]

    def static_text(self, s, where=""):
        if not isinstance(s, str):
            raise QnError(f"a text, not {s!r}", where)
        if s not in self.static_names:
            name = f"kTexto_{len(self.static_names) + 1}"
            self.static_names[s] = name
            self.statics.append(f"const char {name}[] = {c_string(s, where=where)};")
        return self.static_names[s]

    def decl(self, d):
        if d not in self.decls:
            self.decls.append(d)

    # -- texts --------------------------------------------------------------
    def table_slots(self, name, where):
        t = self.tables.get(name)
        if t is None:
            raise QnError(f"no text table {name!r}", where)
        w = f"{self.where} table {name!r}"
        known(t, OWN_KEYS, w)
        qtexts.check_own(t, w)
        own = dict(t)
        return own, qtexts.resolve(own, where=w)

    def filler(self, name, where):
        if name in self.fillers:
            return self.fillers[name]
        _, slots = self.table_slots(name, where)
        qtexts.encode_slots(slots, where=f"table {name!r}")
        cname = f"tabla_{len(self.fillers) + 1}"
        self.fillers[name] = cname
        lines = "".join(f"    t->textos[{qtexts.C_SLOTS[i]}] = {self.static_text(s)};\n"
                        for i, s in enumerate(slots))
        self.funcs.append(f"// {name}\nvoid {cname}(TextosIdiomaC_t* t) {{\n{lines}}}\n")
        return cname

    def format_slots(self, r, where):
        """The texts of a format in every slot it can show."""
        if "frase" in r:
            return self.phrases.slots(r["frase"], where)
        if "tabla" in r:
            return {str(i): s for i, s in enumerate(self.table_slots(r["tabla"], where)[1])}
        return {"literal": r["literal"]}

    def format_expr(self, r, where):
        if "frase" in r:
            fn = "CHOICEWORDS_TXT_" + check_ident(r["frase"], where, "phrase")
            self.decl(f"void {fn}(TextosIdiomaC_t* t);")
            return f"nousar_original({fn})"
        if "tabla" in r:
            return f"nousar_msglocal_original({self.filler(r['tabla'], where)})"
        return self.static_text(r["literal"], where)

    def text_fn(self, r, where):
        """A module function returning the new text that r describes."""
        if isinstance(r, str):
            return self.func("texto", "char*", f"    return cad_copia_cadena({self.static_text(r, where)});\n")
        if not isinstance(r, dict):
            raise QnError(f"a text, not {r!r}", where)
        if "copia" in r:
            known(r, ("copia",), where)
            return self.text_fn(r["copia"], where)
        if "ensayo" in r:
            known(r, ("ensayo", "clave"), where)
            inner = self.text_fn(r["ensayo"], where)
            clave = self.static_text(r["clave"], where)
            return self.func("texto", "char*",
                             f"    return bpensypru_crea_generado_1({inner}, 0, 0, {clave}, 0, 0);\n")
        if "formatea" in r:
            known(r, ("formatea", "args"), where)
            args = r.get("args")
            if not isinstance(args, list) or len(args) != 1:
                raise QnError("nousar_formatea takes one argument", where)
            n = qtexts.check_placeholders({"literal": r["formatea"]}, "nousar_formatea", where)
            if n != 1 or qtexts.conversions(r["formatea"], "nousar_formatea", where) != ["s"]:
                raise QnError(f"the format {r['formatea']!r} takes one text", where)
            return self.composed(self.static_text(r["formatea"], where), "nousar_formatea", args, where)
        kinds = [k for k in ("frase", "tabla", "literal") if k in r]
        if len(kinds) != 1:
            raise QnError(f"a text names one of frase, tabla, literal: {r!r}", where)
        known(r, (kinds[0], "args"), where)
        args = r.get("args")
        n = qtexts.check_placeholders(self.format_slots(r, where), where=where)
        if args is None:
            if n:
                raise QnError(f"a format with {n} places and no arguments", where)
            if kinds[0] == "literal":
                return self.text_fn(r["literal"], where)
            return self.func("texto", "char*", f"    return cad_copia_cadena({self.format_expr(r, where)});\n")
        if not isinstance(args, list) or not 1 <= len(args) <= 4:
            raise QnError("a composed text takes one to four arguments", where)
        if n != len(args):
            raise QnError(f"the format takes {n} arguments, {len(args)} given", where)
        return self.composed(self.format_expr(r, where), "concaten_nousar_printf", args, where)

    def composed(self, fmt, formatter, args, where):
        """Arguments built left to right, the composition, the built ones freed in argument order."""
        lines, names, built = [], [], []
        for i, a in enumerate(args):
            if isinstance(a, str):
                names.append(self.static_text(a, where))
            else:
                v = f"parte_{i + 1}"
                lines.append(f"    char* {v} = {self.text_fn(a, where)}();\n")
                names.append(v)
                built.append(v)
        lines.append(f"    const char* formato = {fmt};\n")
        if formatter == "concaten_nousar_printf":
            names.append("static_cast<const char*>(nullptr)")
        lines.append(f"    char* r = {formatter}(formato, {', '.join(names)});\n")
        lines += [f"    quonstr_destruye(&{v});\n" for v in built]
        lines.append("    return r;\n")
        return self.func("texto", "char*", "".join(lines))

    # -- lists ----------------------------------------------------------------
    def string_list(self, items, where, kind="cadenas"):
        """A function returning a new string array of the texts, or "nullptr" for None."""
        if items is None:
            return "nullptr"
        if not isinstance(items, list):
            raise QnError(f"a list, not {items!r}", where)
        body = "    ArrCADENA_t* a = arr_CreaCADENA(0);\n"
        for i, t in enumerate(items):
            if isinstance(t, str):
                body += f"    arr_AppendCADENA(a, {self.static_text(t, where)});\n"
            else:
                body += (f"    {{\n        char* t = {self.text_fn(t, f'{where} [{i}]')}();\n"
                         "        arr_AppendCADENAOriginal(a, t);\n    }\n")
        body += "    return a;\n"
        return self.func(kind, "ArrCADENA_t*", body)

    def pointer_list(self, calls, kind):
        body = "    ArrPunteroConTipo_t* a = arr_CreaPunteroConTipo(0);\n"
        body += "".join(f"    arr_AppendPunteroConTipo(a, {c});\n" for c in calls)
        body += "    return a;\n"
        return self.func(kind, "ArrPunteroConTipo_t*", body)

    def reals(self, items, where):
        body = "    ArrDouble_t* a = arr_CreaDouble(0);\n"
        count = 0
        for x in items:
            if isinstance(x, dict):
                known(x, ("repite", "valor"), where)
                n = x.get("repite")
                if isinstance(n, bool) or not isinstance(n, int) or n < 1:
                    raise QnError(f"a run repeats a positive count, not {n!r}", where)
                body += f"    arr_AppendNDoubles(a, {n}u, {c_double(x.get('valor'), where)});\n"
                count += n
            else:
                body += f"    arr_AppendDouble(a, {c_double(x, where)});\n"
                count += 1
        body += "    return a;\n"
        return self.func("reales", "ArrDouble_t*", body), count

    def indexes(self, items):
        body = "    ArrULong_t* a = arr_CreaULong(0);\n"
        body += "".join(f"    arr_AppendULong(a, {v}u);\n" for v in items)
        body += "    return a;\n"
        return self.func("indices", "ArrULong_t*", body)

    def name_fn(self, ident, text, where):
        k = self.static_text(ident, where)
        if text is None or isinstance(text, str):
            call = f"namexlate_crea_generado({k}, {self.static_text(text or '', where)})"
        else:
            call = f"namexlate_crea_generado_con_funcion({k}, {self.text_fn(text, where)})"
        return self.func("nombre", "Namexlate_t*", f"    return {call};\n")

    # -- parts --------------------------------------------------------------------
    def layout_call(self, node, where):
        if node == "hoja":
            return "pnsubdiv_crea_generado(0, nullptr, 0u, 0u, nullptr)"
        if not isinstance(node, list) or len(node) != 3 or not isinstance(node[2], list):
            raise QnError(f"a layout is \"hoja\" or [first count, second count, [children]]: {node!r}", where)
        a, b, children = node
        for c in (a, b):
            if isinstance(c, bool) or not isinstance(c, int) or c < 1:
                raise QnError(f"a split count is a positive integer, not {c!r}", where)
        if len(children) != a * b:
            raise QnError(f"a split {a} x {b} has {a * b} children, not {len(children)}", where)
        hijos = self.pointer_list([self.layout_call(c, where) for c in children], "hijos")
        return f"pnsubdiv_crea_generado(1, {self.static_text('')}, {a}u, {b}u, {hijos})"

    def usage_call(self, u, where):
        known(u, ("unitarios", "descriptivos", "numericos"), where)
        un = self.string_list(u.get("unitarios"), where)
        de = self.string_list(strings(u.get("descriptivos", []), where), where)
        nu = self.string_list(u.get("numericos"), where)
        return f"selusado_crea_generado({self.static_text('')}, {un}, {de}, {nu})"

    def variables(self, items, where):
        if items is None:
            return "nullptr"
        calls = []
        for v in items:
            if not isinstance(v, list) or len(v) != 2 or not isinstance(v[0], str):
                raise QnError(f"a string variable is [name, text]: {v!r}", where)
            fn = self.text_fn(v[1], f"{where} {v[0]}")
            calls.append(f"pickfunc_crea_generado({self.static_text(v[0], where)}, 0, {fn})")
        return self.pointer_list(calls, "variables")

    def aspect_fn(self, diffs, where):
        diffs = diffs or {}
        words = []
        for i, (t, v) in enumerate(ASPECT, 1):
            v = diffs.get(str(i), v)
            w = f"{where} aspect word {i}"
            words.append(c_int(v, w) if t == "i" else c_double(v, w) if t == "d" else self.static_text(v, w))
        bad = set(diffs) - {str(i) for i in range(1, len(ASPECT) + 1)}
        if bad:
            raise QnError(f"no aspect words {sorted(bad)}", where)
        return self.func("aspecto", "Selaspec_t*", f"    return selaspec_crea_generado({', '.join(words)});\n")

    def level_call(self, lv, k, where):
        known(lv, ("id", "pregunta", "numericas", "campos", "evaluadas", "valores", "funciones"), where)
        ident = lv["id"]
        numericas = lv.get("numericas")
        campos = lv.get("campos")
        nnum = len(strings(numericas, where)) if numericas is not None else 0
        ncampos = 0
        if numericas is None:
            num_fn = "nullptr"
        else:
            num_fn = self.pointer_list([f"selfndbl_crea_generado({self.static_text(n)}, 0)" for n in numericas],
                                       "numericas")
        if campos is None:
            campos_fn = "nullptr"
        else:
            calls = []
            for c in campos:
                if not isinstance(c, list) or len(c) not in (2, 3) or c[1] not in FIELD_KINDS:
                    raise QnError(f"a value field is [name, kind 0-3] or [name, kind, flag]: {c!r}", where)
                marca = c[2] if len(c) == 3 else 0
                if marca not in (0, 1) or (marca == 1) != (c[1] == 2 and len(c) == 3):
                    raise QnError(f"only a picture field may carry flag 1: {c!r}", where)
                calls.append(f"selusova_crea_generado({self.static_text(c[0], where)}, {c[1]}, {marca}, 0)")
            ncampos = len(campos)
            campos_fn = self.pointer_list(calls, "campos")
        evaluadas = lv.get("evaluadas")
        if evaluadas is None:
            eval_fn = "nullptr"
        else:
            calls = []
            for e in evaluadas:
                if not isinstance(e, list) or len(e) != 2 or e[1] not in (0, 1, 2):
                    raise QnError(f"an evaluated variable is [name, component 0-2]: {e!r}", where)
                calls.append(f"selfeval_crea_generado({self.static_text(e[0], where)}, {e[1]}, 0)")
            eval_fn = self.pointer_list(calls, "evaluadas")

        values = lv.get("valores")
        if not isinstance(values, list) or not values:
            raise QnError("a level offers at least one value", where)
        calls, seen = [], {}
        for v in values:
            known(v, ("indice", "id", "texto", "codigo", "referencia", "numeros", "textos"), where)
            idx = v.get("indice")
            if isinstance(idx, bool) or not isinstance(idx, int) or not 0 <= idx < 2**32:
                raise QnError(f"a value index is an unsigned 32-bit number: {idx!r}", where)
            w = f"{where} value {idx}"
            if idx in seen:
                raise QnError("value index given twice", w)
            seen[idx] = v.get("codigo", "")
            nums = v.get("numeros")
            if (nums is None) != (nnum == 0):
                raise QnError(f"numbers given exactly when the level has numeric variables ({nnum})", w)
            nums_fn = "nullptr"
            if nums is not None:
                nums_fn, count = self.reals(nums, w)
                if count != nnum:
                    raise QnError(f"{count} numbers for {nnum} numeric variables", w)
            txts = v.get("textos")
            if (txts is None) != (ncampos == 0):
                raise QnError(f"texts given exactly when the level has value fields ({ncampos})", w)
            if txts is not None and len(txts) != ncampos:
                raise QnError(f"{len(txts)} texts for {ncampos} value fields", w)
            ref = v.get("referencia")
            ref_fn = "nullptr" if ref is None else self.string_list([ref], w, "referencias")
            calls.append(f"selvapni_crea_generado({idx}u, {self.name_fn(v['id'], v.get('texto'), w)}, "
                         f"{self.static_text(seen[idx], w)}, {ref_fn}, {nums_fn}, "
                         f"{self.string_list(txts, w, 'textos')})")
        values_fn = self.pointer_list(calls, "valores")

        funcs = lv.get("funciones")
        if not isinstance(funcs, list) or not funcs:
            raise QnError("a level has at least one selection function", where)
        calls = []
        for i, f in enumerate(funcs):
            known(f, ("nombre", "enteros", "valores", "aspecto", "siguientes"), where)
            w = f"{where} function {i}"
            lst = f.get("valores")
            if not isinstance(lst, list) or not lst:
                raise QnError("a function offers at least one value", w)
            for x in lst:
                if x not in seen:
                    raise QnError(f"the value list names {x!r}, which the level has not", w)
            ints = f.get("enteros", [0, 0, 0, 0])
            if not isinstance(ints, list) or len(ints) != 4:
                raise QnError("four integers", w)
            if ints[0] != lst[0]:
                raise QnError(f"the first integer {ints[0]} is not the first value index {lst[0]}", w)
            calls.append(f"selfncni_crea_generado({i}u, {self.aspect_fn(f.get('aspecto'), w)}, "
                         f"{self.static_text(f['nombre'], w)}, {', '.join(c_int(x, w) for x in ints)}, "
                         f"{self.indexes(lst)})")
        funcs_fn = self.pointer_list(calls, "funciones")
        return (f"selnivel_crea_generado({self.name_fn(ident, lv.get('pregunta'), where)}, 0, 0, 0, 0, "
                f"{self.static_text('')}, 0, {num_fn}, {campos_fn}, {eval_fn}, 0, {values_fn}, {funcs_fn})"), seen

    # -- tree -------------------------------------------------------------------
    def tree_node(self, levels, codes, k, f, where):
        """(codes, bytes) of the node of level k naming function f."""
        fn = levels[k]["funciones"][f]
        last = k == len(levels) - 1
        nexts = fn.get("siguientes")
        if last:
            if nexts is not None:
                raise QnError("a function of the last level names no next functions", f"{where} level {k + 1}")
            mine = {codes[k][v] for v in fn["valores"]}
            children = []
        else:
            if nexts is None:
                nexts = [0] * len(fn["valores"])
            if not isinstance(nexts, list) or len(nexts) != len(fn["valores"]):
                raise QnError("one next function per value of the list", f"{where} level {k + 1} function {f}")
            children = []
            for x in nexts:
                if isinstance(x, bool) or not isinstance(x, int) or not 0 <= x < len(levels[k + 1]["funciones"]):
                    raise QnError(f"no next-level function {x!r}", f"{where} level {k + 1} function {f}")
                children.append(self.tree_node(levels, codes, k + 1, x, where))
            mine = set().union(*(c for c, _ in children))
        mine = sorted((c for c in mine if c), key=lambda c: c.encode("cp1252"))
        out = bytearray([NODE_KIND]) + f.to_bytes(4, "little") + len(mine).to_bytes(4, "little")
        for c in mine:
            b = c.encode("cp1252")
            out += len(b).to_bytes(2, "little") + b
        out += len(children).to_bytes(4, "little")
        for _, b in children:
            out += b
        return set(mine), bytes(out)

    def blob(self, sel, levels, codes, where):
        if len(levels[0]["funciones"]) != 1:
            raise QnError("the first level has one selection function", where)
        label = sel.get("etiqueta", "").encode("cp1252")
        head = bytes([0]) + (1).to_bytes(4, "little") + bytes([0]) + len(label).to_bytes(2, "little") + label
        return head + self.tree_node(levels, codes, 0, 0, where)[1]

    # -- selectors ----------------------------------------------------------------
    def selector(self, sel):
        known(sel, ("nombre", "titulo", "modo", "etiqueta", "disposicion", "unidad", "parametros", "uso",
                    "codigos", "textos", "expresiones", "dos_numeros", "curvas", "niveles"), self.where)
        name = check_ident(sel.get("nombre"), self.where, "selector name")
        where = f"{self.where} {name}"
        if sel.get("modo") not in (0, 1, 2):
            raise QnError("the mode word is 0, 1 or 2", where)
        levels = sel.get("niveles")
        if not isinstance(levels, list) or not levels:
            raise QnError("a selector has at least one level", where)
        level_calls, codes = [], []
        for k, lv in enumerate(levels):
            call, seen = self.level_call(lv, k, f"{where} level {k + 1}")
            level_calls.append(call)
            codes.append(seen)
        niveles = self.pointer_list(level_calls, "niveles")

        # Every parameter is named by exactly one level identifier.
        params = strings(sel.get("parametros", []), where)
        named = [base_id(lv["id"])[1] for lv in levels]
        for p in params:
            if named.count(p) != 1:
                raise QnError(f"parameter {p!r} is named by {named.count(p)} levels", where)
        for p in named:
            if p is not None and p not in params:
                raise QnError(f"a level names {p!r}, which is no parameter", where)
        parametros = self.string_list(params, where, "parametros")

        unidad = sel.get("unidad")
        if unidad is None:
            unidades = "nullptr"
        else:
            uso = self.func("uso", "Selusado_t*", f"    return {self.usage_call(unidad, where)};\n")
            unidades = self.pointer_list(
                [f"selvauni_crea_generado({self.static_text('codigo_unitario')}, {uso})"], "unidades")
        usos = "nullptr" if sel.get("uso") is None else \
            self.pointer_list([self.usage_call(sel["uso"], where)], "usos")

        cod = sel.get("codigos")
        if cod is not None:
            want = " ".join(["codigo_unitario"] + [base_id(lv["id"])[0] for lv in levels]) if unidad else ""
            for v in cod:
                if v[1] != want:
                    raise QnError(f"unit-code variable {v[0]!r} is defined by {v[1]!r}, not {want!r}", where)
        codigos = self.variables(cod, f"{where} unit codes")
        textos = self.variables(sel.get("textos"), f"{where} texts")
        expresiones = self.variables(sel.get("expresiones"), f"{where} expressions")

        dos = sel.get("dos_numeros")
        if dos is None:
            dos_numeros = "nullptr"
        else:
            calls = []
            for v in dos:
                known(v, ("nombre", "enteros", "valores"), where)
                ints = v.get("enteros")
                if not isinstance(ints, list) or len(ints) != 2:
                    raise QnError("a two-number variable has two integers", where)
                fn, _ = self.reals(v.get("valores", []), where)
                calls.append(f"self2dbl_crea_generado({self.static_text(v['nombre'])}, "
                             f"{c_int(ints[0], where)}, {c_int(ints[1], where)}, {fn})")
            dos_numeros = self.pointer_list(calls, "dos_numeros")

        cur = sel.get("curvas")
        if cur is None:
            curvas = "nullptr"
        else:
            calls = []
            for v in cur:
                known(v, ("nombre", "nivel", "puntos"), where)
                if v.get("nivel") not in [base_id(lv["id"])[0] for lv in levels]:
                    raise QnError(f"curve over {v.get('nivel')!r}, which is no level", where)
                body = "    ArrPunto2D_t* a = arr_CreaPunto2D(0);\n"
                for p in v.get("puntos", []):
                    if not isinstance(p, list) or len(p) != 2:
                        raise QnError(f"a point is [x, y]: {p!r}", where)
                    body += f"    arr_AppendPunto2D(a, {c_double(p[0], where)}, {c_double(p[1], where)});\n"
                body += "    return a;\n"
                pts = self.func("puntos", "ArrPunto2D_t*", body)
                e = self.static_text("")
                calls.append(f"selfncal_crea_generado({self.static_text(v['nombre'])}, "
                             f"{self.static_text(v['nivel'])}, 0, {e}, {e}, {pts})")
            curvas = self.pointer_list(calls, "curvas")

        presentaciones = self.func(
            "presentaciones", "Keymap_t*",
            "    return keymap_nousar_crea_generado(presenta_destruye_generado, presenta_copia_generado);\n")
        disposicion = self.func("disposicion", "Pnsubdiv_t*",
                                f"    return {self.layout_call(sel.get('disposicion'), where)};\n")

        data = self.blob(sel, levels, codes, where)
        self.blobs[name] = data
        arr = f"kArbol_{name}"
        pieces = "\n    ".join(octal_pieces(data, 64))
        self.statics.append(f"constexpr uint8_t {arr}[{len(data) + 1}] =\n    {pieces};")
        self.statics.append(f"constinit const FicheroMemoria_t s_registro_{name} = {{{arr}, {len(data)}u}};")
        self.funcs.append(f"const FicheroMemoria_t* registro_{name}(void) {{ return &s_registro_{name}; }}\n")
        arboles = self.func("arboles", "Arboles_t*", f"    return arboles_crea_generado(registro_{name});\n")

        args = [self.static_text(sel.get("titulo", ""), where), presentaciones, disposicion, str(sel["modo"]),
                unidades, parametros, usos, codigos, textos, expresiones, "nullptr", "nullptr", dos_numeros,
                "nullptr", curvas, "nullptr", niveles, arboles]
        export = f"{name}_crea_generado"
        self.exports.append(f"QN_EXPORT Selector_t* {export}(void) {{\n"
                            f"    return pickcore_crea_generado({', '.join(args)});\n}}\n")
        self.export_names.append(export)

    def generate(self, data):
        sels = data.get("selectores")
        if not isinstance(sels, list) or not sels:
            raise QnError("a module has at least one selector", self.where)
        for s in sels:
            self.selector(s)

    def cpp(self):
        return "\n".join([
            f"// Generated from the data of {self.name}; do not edit.",
            "#include <cstdint>",
            "",
            '#include "common/qntypes.h"',
            '#include "exprcalc/exprcalc.h"',
            '#include "keymap/keymap.h"',
            '#include "layoutkit/layoutkit.h"',
            '#include "namexlate/namexlate.h"',
            '#include "pickcore/pickcore.h"',
            '#include "pickfunc/pickfunc.h"',
            '#include "pickview/pickview.h"',
            '#include "quonmsgs/quonmsgs.h"',
            '#include "quonstr/quonstr.h"',
            '#include "textsplit/textsplit.h"',
            '#include "vectkit/vectkit.h"',
            "",
            'extern "C" {',
            *self.decls,
            "}",
            "",
            "namespace {",
            "",
            *self.statics,
            "",
            *self.funcs,
            "}  // namespace",
            "",
            *self.exports,
        ])


def main(argv):
    ap = parser(__doc__)
    ap.add_argument("--data", required=True)
    ap.add_argument("--phrases", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--exports", required=True)
    ap.add_argument("--blobs", help="folder to write each selector's blob into, as <selector>.bin")
    a = ap.parse_args(argv)
    with open(a.data, encoding="utf-8") as f:
        try:
            data = json.load(f)
        except json.JSONDecodeError as e:
            raise QnError(f"line {e.lineno}: {e.msg}", a.data) from None
    m = Module(data, Phrases(a.phrases), a.data)
    m.generate(data)
    write_if_changed(a.out, m.cpp())
    write_if_changed(a.exports, export_list(m.export_names, f"Selectors of {m.name}; generated."))
    if a.blobs:
        for name, b in m.blobs.items():
            write_if_changed(os.path.join(a.blobs, name + ".bin"), b)


if __name__ == "__main__":
    run(main)
