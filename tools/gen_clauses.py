#!/usr/bin/env python3
"""Generates the clause libraries from their data file.

Commands:
  cmake    --data clauses.json --phrases clausewords.txt --out <file.cmake>
           the libraries and what each imports, for CMake (checks the data)
  library  --data clauses.json --phrases clausewords.txt --library <name>
           --out-cpp <file.cpp> --out-exports <file.exports>
           the C++ source and export list of one library (checks the data)

The data (UTF-8 JSON, see clauses/README.md) is checked whole on every run,
against its own totals and against the phrase data of clausewords: every
phrase named must exist there, and every slot of every phrase must take
exactly as many "%s" as its uses pass arguments (no other '%' than "%%").
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qngen import literals, texts  # noqa: E402
from qngen.output import QnError, cmake_list, export_list, parser, run, write_if_changed  # noqa: E402

import gen_phrases  # noqa: E402

CODE = re.compile(r"^[A-Z]{3}[0-9]{3}$")
LIBRARY = re.compile(r"^[a-z]{2}_clauses$")
PHASE = re.compile(r"^[a-z_]+$")
PHRASE = re.compile(r"^(CLAUSEWORDS|P|PM|PDB)_TXT_[A-Za-z0-9_]+$")
NUMBER = re.compile(r"^[0-9]+(,[0-9]+)?$")
VARIABLE = re.compile(r"^\[[a-z_]+\]$")
OWN = "own table"
# The role a phrase's name gives it, and the column it serves.
ROLES = {"check": "verif", "count": "nro", "rejections": "rechz"}
OWN_KEYS = ("es", "fr", "br", "ca", "gl")
MAX_LINES, MAX_REJECTIONS, MAX_ARGS = 5, 3, 2
FORMATTER = "concaten_nousar_printf"


def role(name):
    found = [t for t in name.split("_TXT_", 1)[1].split("_") if t in ROLES.values()]
    return found[0] if len(found) == 1 else None


def keys(obj, allowed, required, where):
    if not isinstance(obj, dict):
        raise QnError(f"expected an object, not {obj!r}", where)
    unknown = set(obj) - set(allowed)
    if unknown:
        raise QnError(f"unknown keys {sorted(unknown)}", where)
    missing = [k for k in required if k not in obj]
    if missing:
        raise QnError(f"missing {', '.join(missing)}", where)


def count(obj, key, where):
    v = obj[key]
    if not isinstance(v, int) or isinstance(v, bool) or v < 0:
        raise QnError(f"{key} is a count, not {v!r}", where)
    return v


class Data:
    """The checked clause data: libraries in order, items in order, and for each
    phrase the argument count of its uses."""

    def __init__(self, data_path, phrases_path):
        self.path = data_path
        with open(data_path, encoding="utf-8") as f:
            try:
                d = json.load(f)
            except json.JSONDecodeError as e:
                raise QnError(f"not JSON: {e}", data_path) from None
        keys(d, ("about", "totals", "libraries", "items"), ("totals", "libraries", "items"), data_path)
        self.phrase_args = {}     # phrase -> argument count of its uses
        self.libraries = {}       # name -> {"items": [...], "own": [14 texts] or None, totals}
        self.items = {}           # code -> {"library", "phases"}, twins resolved
        self.order = []
        self.read_libraries(d["libraries"])
        self.read_items(d["items"])
        self.check_phrases(phrases_path)
        self.check_totals(d["totals"])

    # -- reading ---------------------------------------------------------
    def read_libraries(self, libs):
        if not isinstance(libs, dict) or not libs:
            raise QnError("libraries is an object of libraries", self.path)
        for name, lib in libs.items():
            where = f"{self.path}: library {name}"
            if not LIBRARY.match(name):
                raise QnError("a library is named <two letters>_clauses", where)
            keys(lib, ("items", "phases", "lines", "phrases", "own_table"), ("items", "phases", "lines", "phrases"), where)
            codes = lib["items"]
            if not isinstance(codes, list) or not codes or not all(isinstance(c, str) for c in codes):
                raise QnError("items is a list of item codes", where)
            own = None
            if "own_table" in lib:
                t = lib["own_table"]
                keys(t, OWN_KEYS + ("same",), ("es",), f"{where} own_table")
                same = t.get("same", {})
                own_texts = {k: v for k, v in t.items() if k != "same"}
                if not isinstance(same, dict) or any(k not in OWN_KEYS or v not in OWN_KEYS for k, v in same.items()):
                    raise QnError(f"same maps a slot of {', '.join(OWN_KEYS)} to a lower one", where)
                if not all(isinstance(v, str) and v for v in own_texts.values()):
                    raise QnError("an own text is a non-empty string", where)
                texts.check_own(own_texts, where)
                own = texts.resolve(own_texts, same, where)
                texts.check_placeholders(own, FORMATTER, f"{where} own_table")
                if texts.placeholders(own[0], FORMATTER):
                    raise QnError("an own table is copied, never formatted: it takes no '%s'", where)
                texts.encode_slots(own, where=f"{where} own_table")
            self.libraries[name] = {"items": codes, "own": own, "phases": count(lib, "phases", where),
                                    "lines": count(lib, "lines", where), "phrases": count(lib, "phrases", where),
                                    "own_used": False}

    def read_items(self, items):
        if not isinstance(items, list):
            raise QnError("items is a list", self.path)
        raw = {}
        for it in items:
            code = it.get("code") if isinstance(it, dict) else None
            where = f"{self.path}: item {code}"
            keys(it, ("code", "library", "phases", "same_as"), ("code", "library"), where)
            if not isinstance(code, str) or not CODE.match(code):
                raise QnError("an item code is three capitals and three digits", where)
            if code in raw:
                raise QnError("given twice", where)
            if it["library"] not in self.libraries:
                raise QnError(f"unknown library {it['library']!r}", where)
            if ("phases" in it) == ("same_as" in it):
                raise QnError("an item has either phases or same_as", where)
            raw[code] = it
            self.order.append(code)
        for code in self.order:
            it = raw[code]
            where = f"{self.path}: item {code}"
            lib = it["library"]
            if "same_as" in it:
                twin = raw.get(it["same_as"])
                if twin is None or "phases" not in twin:
                    raise QnError(f"same_as names {it['same_as']!r}, which is no item with phases", where)
                if twin["library"] != lib:
                    raise QnError(f"same_as names {it['same_as']}, an item of another library", where)
                phases = self.phases(twin["phases"], lib, f"{self.path}: item {twin['code']}", count_uses=False)
            else:
                phases = self.phases(it["phases"], lib, where)
            self.items[code] = {"library": lib, "phases": phases, "same_as": it.get("same_as")}
        for name, lib in self.libraries.items():
            mine = [c for c in self.order if self.items[c]["library"] == name]
            if mine != lib["items"]:
                raise QnError(f"the items of {name} are {lib['items']}, the data has {mine}", self.path)
            if lib["own"] is not None and not lib["own_used"]:
                raise QnError(f"{name} has an own table that no line uses", self.path)

    def phases(self, phases, lib, where, count_uses=True):
        if not isinstance(phases, list) or not phases:
            raise QnError("phases is a non-empty list", where)
        out, seen = [], set()
        for ph in phases:
            keys(ph, ("phase", "lines"), ("phase", "lines"), where)
            key = ph["phase"]
            w = f"{where} phase {key}"
            if not isinstance(key, str) or not PHASE.match(key):
                raise QnError("a phase key is lower-case letters and underscores", w)
            if key in seen:
                raise QnError("phase given twice", w)
            seen.add(key)
            lines = ph["lines"]
            if not isinstance(lines, list) or not 1 <= len(lines) <= MAX_LINES:
                raise QnError(f"a phase has 1 to {MAX_LINES} lines", w)
            out.append((key, [self.line(ln, lib, f"{w} line {i + 1}", count_uses) for i, ln in enumerate(lines)]))
        return out

    def line(self, ln, lib, where, count_uses):
        keys(ln, ("check", "count", "rejections"), ("check", "count", "rejections"), where)
        rej = ln["rejections"]
        if not isinstance(rej, list) or not 1 <= len(rej) <= MAX_REJECTIONS:
            raise QnError(f"a line has 1 to {MAX_REJECTIONS} rejections", where)
        return (self.cell(ln["check"], "check", lib, f"{where} check", count_uses),
                self.cell(ln["count"], "count", lib, f"{where} count", count_uses),
                [self.cell(c, "rejections", lib, f"{where} rejection {i + 1}", count_uses)
                 for i, c in enumerate(rej)])

    def phrase(self, name, column, args, where, count_uses):
        if not isinstance(name, str) or not PHRASE.match(name):
            raise QnError(f"bad phrase name {name!r}", where)
        if role(name) != ROLES[column]:
            raise QnError(f"{name} is no _{ROLES[column]} phrase", where)
        if count_uses:
            before = self.phrase_args.setdefault(name, args)
            if before != args:
                raise QnError(f"{name} is used with {args} and with {before} arguments", where)
        return name

    def cell(self, c, column, lib, where, count_uses):
        """A text: ("phrase", name) | ("own",) | ("format", name, [args]); an
        argument is ("copy", literal) | ("static", literal) | ("phrase", name)."""
        if c == OWN:
            if self.libraries[lib]["own"] is None:
                raise QnError(f"{lib} has no own table", where)
            self.libraries[lib]["own_used"] = True
            return ("own",)
        if isinstance(c, str):
            return ("phrase", self.phrase(c, column, 0, where, count_uses))
        keys(c, ("phrase", "with"), ("phrase", "with"), where)
        args = c["with"]
        if not isinstance(args, list) or not 1 <= len(args) <= MAX_ARGS:
            raise QnError(f"a formatted phrase takes 1 to {MAX_ARGS} arguments", where)
        out = []
        for a in args:
            if isinstance(a, str):
                if NUMBER.match(a):
                    out.append(("copy", a))
                elif VARIABLE.match(a):
                    out.append(("static", a))
                else:
                    raise QnError(f"a literal argument is a number or a [variable], not {a!r}", where)
            else:
                keys(a, ("text_of",), ("text_of",), where)
                out.append(("phrase", self.phrase(a["text_of"], column, 0, where, count_uses)))
        return ("format", self.phrase(c["phrase"], column, len(args), where, count_uses), out)

    # -- checks ----------------------------------------------------------
    def library_phrases(self, name):
        found = set()
        for code in self.order:
            if self.items[code]["library"] != name:
                continue
            for _, lines in self.items[code]["phases"]:
                for check, cnt, rej in lines:
                    for c in [check, cnt] + rej:
                        if c[0] != "own":
                            found.add(c[1])
                        if c[0] == "format":
                            found.update(a[1] for a in c[2] if a[0] == "phrase")
        return found

    def check_totals(self, totals):
        where = f"{self.path}: totals"
        keys(totals, ("items", "lines", "phrases", "phrase_prefixes"), ("items", "lines", "phrases", "phrase_prefixes"), where)

        def same(what, got, want):
            if got != want:
                raise QnError(f"{what}: the data gives {got}, the totals say {want}", where)
        same("items", len(self.order), totals["items"])
        lines = 0
        every = set()
        for name, lib in self.libraries.items():
            mine = [self.items[c] for c in lib["items"]]
            same(f"phases of {name}", sum(len(i["phases"]) for i in mine), lib["phases"])
            n = sum(len(ls) for i in mine for _, ls in i["phases"])
            same(f"lines of {name}", n, lib["lines"])
            lines += n
            p = self.library_phrases(name)
            same(f"phrases of {name}", len(p), lib["phrases"])
            every |= p
        same("lines", lines, totals["lines"])
        same("phrases", len(every), totals["phrases"])
        for prefix, want in totals["phrase_prefixes"].items():
            same(f"{prefix} phrases", sum(p.startswith(prefix) for p in every), want)
        same("phrases by prefix", sum(totals["phrase_prefixes"].values()), len(every))

    def check_phrases(self, phrases_path):
        """Every phrase named exists in the phrase data, and every slot of it
        takes as many "%s" as its uses pass arguments, and no other '%'."""
        try:
            modules, phrases = gen_phrases.parse(phrases_path)
            gen_phrases.check(modules, phrases)
        except gen_phrases.PhraseError as e:
            raise QnError(str(e), phrases_path) from None
        known = {p.name: p for p in phrases}
        for name, args in sorted(self.phrase_args.items()):
            p = known.get(name)
            where = f"{self.path}: {name}"
            if p is None:
                raise QnError(f"no such phrase in {os.path.basename(phrases_path)}", where)
            for lang in gen_phrases.LANGS:
                got = texts.placeholders(p.text(lang), FORMATTER, f"{where} {lang}")
                if got != args:
                    raise QnError(f"the {lang} text takes {got} arguments, its uses pass {args}", where)

    # -- results ---------------------------------------------------------
    def library_items(self, name):
        return self.libraries[name]["items"]


class Writer:
    """The C++ source of one library. Builders with the same body are one function."""

    def __init__(self, data, name):
        self.data = data
        self.name = name
        self.statics = {}   # bytes literal -> identifier
        self.static_lines = []
        self.funcs = []
        self.bodies = {}
        self.counter = {}
        self.phrases = []
        self.needs = {"keymap": ["keymap_nousar_crea_generado", "keymap_nousar_anyade_generado"],
                      "clausecore": ["bpclausu_crea_generado", "bpclausu_destruye_generado"],
                      "clauselines": ["bplinea_crea_generado", "bpverclau_crea_texto_generado"],
                      "vectkit": ["arr_CreaPunteroConTipo", "arr_AppendPunteroConTipo", "arr_CreaCADENA",
                                  "arr_AppendCADENAOriginal"],
                      "quonmsgs": [], "quonstr": [], "exprcalc": [], "clausewords": []}
        self.exports = []
        self.export_funcs = []

    def need(self, lib, fn):
        if fn not in self.needs[lib]:
            self.needs[lib].append(fn)

    def func(self, kind, signature, body):
        key = (signature, body)
        if key not in self.bodies:
            n = self.counter.get(kind, 0) + 1
            self.counter[kind] = n
            self.bodies[key] = f"{kind}_{n}"
            self.funcs.append(signature.format(name=self.bodies[key]) + " {\n" + body + "}\n")
        return self.bodies[key]

    def static(self, text, prefix="kTexto"):
        data = texts.encode(text, where=self.name)
        if data not in self.statics:
            n = self.counter.get(prefix, 0) + 1
            self.counter[prefix] = n
            ident = f"{prefix}_{n}"
            self.statics[data] = ident
            self.static_lines.append(f"const char {ident}[] = {literals.c_bytes(data)};")
        return self.statics[data]

    def phrase_fn(self, name):
        if name not in self.phrases:
            self.phrases.append(name)
        self.need("clausewords", name)
        self.need("quonmsgs", "nousar_original")
        return name

    def copy_of_phrase(self, name):
        self.need("quonstr", "cad_copia_cadena")
        return f"cad_copia_cadena(nousar_original({self.phrase_fn(name)}))"

    def text(self, cell):
        if cell[0] == "phrase":
            return self.func("texto", "char* {name}(void)", f"    return {self.copy_of_phrase(cell[1])};\n")
        if cell[0] == "own":
            self.need("quonmsgs", "nousar_msglocal_original")
            self.need("quonstr", "cad_copia_cadena")
            return self.func("texto", "char* {name}(void)",
                             "    return cad_copia_cadena(nousar_msglocal_original(textos_propios));\n")
        _, template, args = cell
        body, names, owned = [], [], []
        for i, (kind, value) in enumerate(args):
            if kind == "static":
                names.append(self.static(value))
                continue
            v = f"argumento_{i + 1}"
            if kind == "copy":
                self.need("quonstr", "cad_copia_cadena")
                body.append(f"    char* {v} = cad_copia_cadena({self.static(value)});\n")
            else:
                body.append(f"    char* {v} = {self.copy_of_phrase(value)};\n")
            names.append(v)
            owned.append(v)
        body.append(f"    const char* formato = nousar_original({self.phrase_fn(template)});\n")
        self.need("exprcalc", "concaten_nousar_printf")
        body.append("    char* texto = concaten_nousar_printf(formato, "
                    + ", ".join(names + ["static_cast<const char*>(nullptr)"]) + ");\n")
        for v in owned:
            self.need("quonstr", "quonstr_destruye")
            body.append(f"    quonstr_destruye(&{v});\n")
        body.append("    return texto;\n")
        return self.func("texto", "char* {name}(void)", "".join(body))

    def rejections(self, cells):
        body = "    ArrCADENA_t* rechazos = arr_CreaCADENA(0);\n"
        for i, c in enumerate(cells):
            body += (f"    char* rechazo_{i + 1} = {self.text(c)}();\n"
                     f"    arr_AppendCADENAOriginal(rechazos, rechazo_{i + 1});\n")
        body += "    return rechazos;\n"
        return self.func("rechazos", "ArrCADENA_t* {name}(void)", body)

    def line(self, ln):
        check, cnt, rej = ln
        verif = self.func("verificacion", "Bpverclau_t* {name}(void)",
                          f"    return bpverclau_crea_texto_generado(&identidad_modulo, {self.text(check)}, "
                          f"{self.text(cnt)}, {self.rejections(rej)});\n")
        return self.func("linea", "Bplinea_t* {name}(void)",
                         f"    return bplinea_crea_generado(0, &identidad_modulo, {verif});\n")

    def clause(self, lines):
        body = "    ArrPunteroConTipo_t* lineas = arr_CreaPunteroConTipo(0);\n"
        for ln in lines:
            body += f"    arr_AppendPunteroConTipo(lineas, {self.line(ln)}());\n"
        body += "    return lineas;\n"
        builder = self.func("lineas", "ArrPunteroConTipo_t* {name}(void)", body)
        return self.func("clausula", "void* {name}(void)",
                         f"    return bpclausu_crea_generado(&identidad_modulo, lista_vacia, {builder});\n")

    def item(self, code):
        it = self.data.items[code]
        body = "    Keymap_t* pliego = keymap_nousar_crea_generado(bpclausu_destruye_generado, nullptr);\n"
        for key, lines in it["phases"]:
            body += f"    keymap_nousar_anyade_generado(pliego, {self.static(key, 'kFase')}, {self.clause(lines)});\n"
        body += "    return pliego;\n"
        name = code.lower() + "_crea_pliego"
        self.exports.append(name)
        note = f"// {code}: the same phases, lines and texts as {it['same_as']}.\n" if it["same_as"] else ""
        self.export_funcs.append(f"{note}QN_EXPORT Keymap_t* {name}(void) {{\n{body}}}\n")

    def source(self):
        for code in self.data.library_items(self.name):
            self.item(code)
        own = self.data.libraries[self.name]["own"]
        own_fn = ""
        if own is not None:
            slots = "".join(f"    t->textos[{slot}] = {self.static(text, 'kPropio')};\n"
                            for slot, text in zip(texts.C_SLOTS, own))
            own_fn = ("// The library's own table of texts.\n"
                      f"void textos_propios(TextosIdiomaC_t* t) {{\n{slots}}}\n\n")
        decls = "".join(f"void {p}(TextosIdiomaC_t* t);\n" for p in self.phrases)
        data_name = os.path.basename(self.data.path)
        return (f"// Generated from {data_name}: the clause library {self.name}; do not edit.\n"
                "#include <cstdint>\n\n"
                '#include "clausecore/clausecore.h"\n'
                '#include "clauselines/clauselines.h"\n'
                '#include "common/qntypes.h"\n'
                '#include "exprcalc/exprcalc.h"\n'
                '#include "keymap/keymap.h"\n'
                '#include "quonmsgs/quonmsgs.h"\n'
                '#include "quonstr/quonstr.h"\n'
                '#include "vectkit/vectkit.h"\n\n'
                "// Shared phrases of clausewords.\n"
                f'extern "C" {{\n{decls}}}\n\n'
                "namespace {\n\n"
                "// The module identity: its address goes to every clause, line and\n"
                "// verification text made here; its value is never read or written.\n"
                "uint32_t identidad_modulo = 0;\n\n"
                + "\n".join(self.static_lines) + "\n\n" + own_fn
                + "ArrPunteroConTipo_t* lista_vacia(void) {\n    return arr_CreaPunteroConTipo(0);\n}\n\n"
                + "\n".join(self.funcs) + "\n}  // namespace\n\n" + "\n".join(self.export_funcs))


def imports_of(data, name):
    w = Writer(data, name)
    w.source()
    return {lib: fns for lib, fns in w.needs.items() if fns}


def main(argv):
    ap = parser(__doc__)
    sub = ap.add_subparsers(dest="command", required=True)
    c = sub.add_parser("cmake")
    c.add_argument("--data", required=True)
    c.add_argument("--phrases", required=True)
    c.add_argument("--out", required=True)
    lib = sub.add_parser("library")
    lib.add_argument("--data", required=True)
    lib.add_argument("--phrases", required=True)
    lib.add_argument("--library", required=True)
    lib.add_argument("--out-cpp", required=True)
    lib.add_argument("--out-exports", required=True)
    a = ap.parse_args(argv)
    data = Data(a.data, a.phrases)
    if a.command == "cmake":
        lines = ["# Generated from the clause data; do not edit.",
                 f"set(QN_CLAUSE_LIBRARIES {cmake_list(data.libraries)})"]
        for name in data.libraries:
            imports = imports_of(data, name)
            lines.append(f"set(QN_CLAUSE_IMPORTS_{name} {cmake_list(imports)})")
            for imp, fns in imports.items():
                lines.append(f"set(QN_CLAUSE_FUNCS_{name}__{imp} {cmake_list(fns)})")
        write_if_changed(a.out, "\n".join(lines) + "\n")
        return
    if a.library not in data.libraries:
        raise QnError(f"unknown library {a.library!r}", a.data)
    w = Writer(data, a.library)
    write_if_changed(a.out_cpp, w.source())
    write_if_changed(a.out_exports, export_list(w.exports, f"Exports of {a.library}, generated from the clause data."))


if __name__ == "__main__":
    run(main)
