#!/usr/bin/env python3
"""Generates the work-item modules and the item engine's generated stand-ins.

Every command writes its libraries' sources, export lists, version scripts and
a CMake fragment (QN_SOURCES_<lib>, QN_IMPORTS_<lib>, QN_IMPORT_FUNCS_<lib>__<imported>):

  gen_items.py --out-dir D --exports-dir D --maps-dir D --cmake F <command> ...
    modules DATA...       item modules <name>_tarif from their data files
    sections, regulations --module NAME --codes FILE
                          the technical-section functions of itemspecs / the
                          regulation functions of itemrules, for a list of item codes
    options --module NAME --families FILE
                          an outside option module: <family>_anyade_seleccion per family

Data file of an item module (UTF-8 JSON):
  "module": module name; "texts": fillers by name, each {"es": ..., and any of
  "fr", "br", "ca", "gl"} (a slot left out shows its fallback: Portugues the
  Brasileiro text, the others the Castellano text); "part_lists": named part
  lists; "items": the items. See items/README.md for every key of an item.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qngen import lists, literals, output, texts  # noqa: E402
from qngen.output import QnError  # noqa: E402

DataError = QnError
# The slots a filler may give a text of its own.
OWN_KEYS = ("fr", "br", "ca", "gl")
# The formatter of the item texts.
FORMATTER = "concaten_nousar_printf"
UNITS = {"ud": "unidades_ud", "m2": "unidades_m2", "m": "unidades_m", "kg": "unidades_kg"}
GROUPS = ("materiales", "maquinaria", "mano_de_obra", "otros_conceptos", "residuos")
# Technical sections of words 9-18 and 22: (prefix, suffix) around the code.
SECCIONES = [
    ("compatib", "compatibilidad"), ("compprev", "cond_prev_soporte"),
    ("condambien", "cond_prev_ambientales"), ("condcontrat", "cond_prev_contratista"),
    ("incluye", "incluye"), ("ensaprue", "pruebas_de_servicio"), ("ensayos", "ensayos"),
    ("condterm", "condiciones_terminacion"), ("garancal", "conservacion_mantenimiento"),
    ("critmedi", "critmedi_proyecto"),
]
SECCION_OBRA = ("critmobr", "critmedi_obra")
IDENT = literals.IDENT
CODE = re.compile(r"^[A-Z]{3}[0-9]{3}$")


def c_text(s):
    """A C literal of the code-page-1252 bytes of s."""
    return literals.c_string(s)


def places(fmt):
    """Number of arguments of a format; a "%" the formatter does not consume is text."""
    return texts.placeholders(fmt, FORMATTER, strict=False)


def c_double(v):
    r = repr(float(v))
    if r in ("inf", "-inf", "nan"):
        raise DataError(f"bad quantity {v!r}")
    return r


def export_name(family):
    return family.replace(" ", "_")


def flag(v, what):
    if v not in (0, 1):
        raise DataError(f"{what}: a flag is 0 or 1, not {v!r}")
    return "CIERTO" if v else "FALSO"


class Module:
    """The generated code of one item module. Functions with the same body are
    made once and shared by every item that needs them."""

    def __init__(self, data):
        self.data = data
        self.name = data["module"]
        if not IDENT.match(self.name):
            raise DataError(f"bad module name {self.name!r}")
        self.texts = data.get("texts", {})
        self.part_lists = data.get("part_lists", {})
        self.decls = []     # declarations of imported functions
        self.statics = []   # static texts
        self.funcs = []     # private functions
        self.exports = []   # exported functions
        self.export_names = []
        self.bodies = {}    # body -> function name
        self.counter = {}
        self.fillers = {}   # filler name -> C name
        self.imports = {}   # library -> [function]
        self.static_texts = {}

    # -- helpers ---------------------------------------------------------
    def need(self, lib, fn):
        lst = self.imports.setdefault(lib, [])
        if fn not in lst:
            lst.append(fn)

    def func(self, kind, signature, body):
        """Name of a private function of `kind` with this signature and body."""
        key = (signature, body)
        if key in self.bodies:
            return self.bodies[key]
        n = self.counter.get(kind, 0) + 1
        self.counter[kind] = n
        name = f"{kind}_{n}"
        self.bodies[key] = name
        self.funcs.append(signature.format(name=name) + " {\n" + body + "}\n")
        return name

    def static_text(self, s):
        if s not in self.static_texts:
            name = f"kTexto_{len(self.static_texts) + 1}"
            self.static_texts[s] = name
            self.statics.append(f"const char {name}[] = {c_text(s)};")
        return self.static_texts[s]

    # -- texts -----------------------------------------------------------
    def filler(self, name):
        if name in self.fillers:
            return self.fillers[name]
        t = self.texts.get(name)
        if t is None:
            raise DataError(f"no filler named {name!r}")
        if "es" not in t:
            raise DataError(f"filler {name!r} has no Castellano text")
        unknown = set(t) - {"es", *OWN_KEYS}
        if unknown:
            raise DataError(f"filler {name!r}: unknown slots {sorted(unknown)}")
        where = f"filler {name!r}"
        texts.check_own(t, where)
        texts.check_placeholders(t, FORMATTER, where, strict=False)
        slot_texts = texts.resolve(t, where=where)
        cname = f"relleno_{len(self.fillers) + 1}"
        self.fillers[name] = cname
        lines = []
        for slot, text in zip(texts.C_SLOTS, slot_texts):
            lines.append(f"    t->textos[{slot}] = {self.static_text(text)};")
        self.funcs.append(f"// {name}\nvoid {cname}(TextosIdiomaC_t* t) {{\n" + "\n".join(lines) + "\n}\n")
        return cname

    def recipe_places(self, r):
        """Places of a recipe's format, or None when only known at run time."""
        if "filler" in r:
            return places(self.texts[r["filler"]]["es"])
        if "literal" in r:
            return places(r["literal"])
        return None

    def text_fn(self, r, what):
        """Private function returning the new text that recipe r describes."""
        if not isinstance(r, dict):
            raise DataError(f"{what}: a text recipe is an object, not {r!r}")
        if "wrap" in r:
            inner = self.text_fn(r["wrap"], what)
            body = (f"    char* interior = {inner}();\n"
                    f"    char* r = nousar_formatea(\"((%s))\", interior);\n"
                    f"    quonstr_destruye(&interior);\n    return r;\n")
            return self.func("texto", "char* {name}(void)", body)
        kinds = [k for k in ("filler", "literal", "phrase") if k in r]
        if len(kinds) != 1:
            raise DataError(f"{what}: a recipe has one of filler, literal, phrase or wrap: {r!r}")
        kind = kinds[0]
        if kind == "filler":
            fmt = f"nousar_msglocal_original({self.filler(r['filler'])})"
        elif kind == "literal":
            fmt = self.static_text(r["literal"])
        else:
            phrase = r["phrase"]
            if not IDENT.match(phrase):
                raise DataError(f"{what}: bad phrase name {phrase!r}")
            fn = f"CHOICEWORDS_TXT_{phrase}"
            self.need("choicewords", fn)
            self.decl(f"void {fn}(TextosIdiomaC_t* t);")
            fmt = f"nousar_original({fn})"
        args = r.get("args")
        if args is None:
            n = self.recipe_places(r)
            if n:
                raise DataError(f"{what}: format with {n} places and no arguments")
            return self.func("texto", "char* {name}(void)", f"    return cad_copia_cadena({fmt});\n")
        n = self.recipe_places(r)
        if n is not None and n != len(args):
            raise DataError(f"{what}: {n} places and {len(args)} arguments")
        lines, names, subs = [], [], []
        for i, a in enumerate(args):
            if isinstance(a, str):
                names.append(self.static_text(a))
            else:
                fn = self.text_fn(a, what)
                v = f"parte_{i + 1}"
                lines.append(f"    char* {v} = {fn}();\n")
                names.append(v)
                subs.append(v)
        lines.append(f"    const char* formato = {fmt};\n")
        lines.append("    char* r = concaten_nousar_printf(formato, " + ", ".join(names + ["static_cast<const char*>(nullptr)"]) + ");\n")
        for v in subs:
            lines.append(f"    quonstr_destruye(&{v});\n")
        lines.append("    return r;\n")
        return self.func("texto", "char* {name}(void)", "".join(lines))

    def decl(self, d):
        if d not in self.decls:
            self.decls.append(d)

    # -- definition parts ------------------------------------------------
    def division_call(self, node, what):
        for k in node:
            if k not in ("marca", "texto", "num", "marca_2", "children"):
                raise DataError(f"{what}: unknown division key {k!r}")
        texto = node.get("texto")
        texto_c = "nullptr" if texto is None else self.static_text(texto)
        hijos = node.get("children")
        if hijos is None:
            hijos_c = "nullptr"
        else:
            body = "    ArrPunteroConTipo_t* a = arr_CreaPunteroConTipo(0);\n"
            for h in hijos:
                body += f"    arr_AppendPunteroConTipo(a, {self.division_call(h, what)});\n"
            body += "    return a;\n"
            hijos_c = self.func("hijos", "ArrPunteroConTipo_t* {name}(void)", body)
        num = int(node.get("num", 0))
        if num < 0:
            raise DataError(f"{what}: negative division count")
        return (f"pnsubdiv_crea_generado({flag(node.get('marca', 0), what)}, {texto_c}, {num}u, "
                f"{flag(node.get('marca_2', 0), what)}, {hijos_c})")

    def expand_lines(self, lines, what):
        out = []
        for ln in lines:
            if isinstance(ln, list):
                if len(ln) != 2 or not isinstance(ln[0], str) or isinstance(ln[1], bool) \
                        or not isinstance(ln[1], (str, int, float)):
                    raise DataError(f"{what}: a yield line is [resource, quantity]: {ln!r}")
                out.append((ln[0], ln[1]))
            elif isinstance(ln, dict) and "parts" in ln:
                p = ln["parts"]
                fam = p["family"]
                if p.get("unit", True):
                    out.append((f"{fam}_unitario", 1.0))
                longitud = set(p.get("length", []))
                for part in self.parts(p.get("list", []), what):
                    word = "longitud" if part in longitud else "cant"
                    out.append((f"{fam}_unitario_{part}", f"{fam}_{word}_{part}"))
            else:
                raise DataError(f"{what}: bad yield line {ln!r}")
        return out

    def parts(self, lst, what):
        out = []
        for p in lst:
            if p.startswith("@"):
                if p[1:] not in self.part_lists:
                    raise DataError(f"{what}: no part list {p[1:]!r}")
                out.extend(self.parts(self.part_lists[p[1:]], what))
            else:
                out.append(p)
        return out

    def group_fn(self, lines, what):
        body = "    ArrPunteroConTipo_t* a = arr_CreaPunteroConTipo(0);\n"
        for res, q in self.expand_lines(lines, what):
            if isinstance(q, str):
                call = f"mtrendim_crea_valor_funcion(\"\", {self.static_text(res)}, {self.static_text(q)})"
            else:
                call = f"mtrendim_crea_valor_constante(\"\", {self.static_text(res)}, {c_double(q)})"
            body += f"    arr_AppendPunteroConTipo(a, {call});\n"
        body += "    return a;\n"
        return self.func("rendimientos", "ArrPunteroConTipo_t* {name}(void)", body)

    # -- items -----------------------------------------------------------
    def item(self, it):
        known = {"codigo", "codigo_base", "unidad", "families", "creates", "normativa", "marca", "bpvisproy",
                 "bpdefproy", "bprevis_marca", "mantenimiento_decenal", "detalle_constructivo", "fecha",
                 "titulo", "nombre", "descripcion", "nombre_corto", "divisiones", "rendimientos"}
        code = it.get("codigo", "")
        if not CODE.match(code):
            raise DataError(f"bad item code {code!r}")
        what = code
        unknown = set(it) - known
        if unknown:
            raise DataError(f"{what}: unknown keys {sorted(unknown)}")
        c = code.lower()
        base = it.get("codigo_base")
        if not isinstance(base, str) or (base and not CODE.match(base)):
            raise DataError(f"{what}: base code is a code or the empty text, not {base!r}")
        unit = UNITS.get(it.get("unidad"))
        if not unit:
            raise DataError(f"{what}: unit is one of {sorted(UNITS)}")
        families = it.get("families", [])
        if len(families) not in (1, 2):
            raise DataError(f"{what}: one or two selection families")
        crea = it.get("creates", True)
        k_code = self.static_text(code)
        k_base = self.static_text(base)
        k_chapter = self.static_text(code[:3])

        # Texts.
        titulo = self.text_fn(it["titulo"], f"{what} title")
        nombre = self.text_fn(it["nombre"], f"{what} name")
        descripcion = self.text_fn(it["descripcion"], f"{what} description")
        corto = self.text_fn(it.get("nombre_corto", {"literal": "Implementar!!!!"}), f"{what} short name")

        # Definition parts.
        body = "    ArrCADENA_t* a = arr_CreaCADENA(0);\n"
        for fam in families:
            body += f"    arr_AppendCADENA(a, {self.static_text(fam['name'])});\n"
        body += "    return a;\n"
        selectores = self.func("selectores", "ArrCADENA_t* {name}(void)", body)
        presentaciones = self.func(
            "presentaciones", "Keymap_t* {name}(void)",
            "    return keymap_nousar_crea_generado(presenta_destruye_generado, presenta_copia_generado);\n")
        div = it.get("divisiones", {"marca": 0, "texto": None, "num": 0, "marca_2": 0})
        divisiones = self.func("divisiones", "Pnsubdiv_t* {name}(void)",
                               f"    return {self.division_call(div, what)};\n")
        paramext = self.func("parametros_externos", "Paramext_t* {name}(void)",
                             "    return paramext_crea_generado(nullptr, nullptr, nullptr);\n")
        rend = it.get("rendimientos", {})
        unknown = set(rend) - set(GROUPS)
        if unknown:
            raise DataError(f"{what}: unknown yield groups {sorted(unknown)}")
        groups = [self.group_fn(rend.get(g, []), f"{what} {g}") for g in GROUPS]
        d = it["fecha"]
        if len(d) != 3 or not (1 <= d[0] <= 31 and 0 <= d[1] <= 11 and d[2] > 1900):
            raise DataError(f"{what}: date is [day, month from 0, year]")
        fecha = self.func("fecha", "Fecha_t* {name}(void)",
                          f"    return cbfecha_crea_generado({d[0]}, {d[1]}, {d[2]});\n")
        bprevis = self.func("bprevis", "Bprevis_t* {name}(void)",
                            f"    return bprevis_crea_generado({flag(it.get('bprevis_marca', 1), what)}, {fecha});\n")
        vis = it.get("bpvisproy", [1] * 13)
        dfl = it.get("bpdefproy", [1, 1, 0])
        if len(vis) != 13 or len(dfl) != 3:
            raise DataError(f"{what}: 13 bpvisproy and 3 bpdefproy flags")
        mant = it.get("mantenimiento_decenal")
        if not isinstance(mant, str):
            raise DataError(f"{what}: mantenimiento_decenal is a text")
        det = it.get("detalle_constructivo", "")
        words = [flag(it.get("marca", 1), what)] + [flag(v, what) for v in vis] + [flag(v, what) for v in dfl]
        words += ["nullptr", selectores, presentaciones, divisiones, paramext] + groups
        words += [self.static_text(mant), self.static_text(det), bprevis, "nullptr"]
        definicion = self.func("definicion", "Uodefgen_t* {name}(void)",
                               "    return uodefgen_crea_generado(" + ", ".join(words) + ");\n")

        # Technical sections and regulations.
        secciones = []
        for pre, suf in SECCIONES + [SECCION_OBRA]:
            fn = f"{pre}_{c}_{suf}"
            self.need("itemspecs", fn)
            self.decl(f"const char* {fn}(void);")
            secciones.append(fn)
        if it.get("normativa", False):
            normativa = f"normativ_{c}_normativa_de_aplicacion"
            self.need("itemrules", normativa)
            self.decl(f"const char* {normativa}(void);")
        else:
            normativa = "nullptr"
        self.need("utilbox", unit)

        # Exports.
        if crea:
            params = ", ".join(f"uintptr_t seleccion_{i + 1}" for i in range(len(families)))
            body = "    ArrPunteroConTipo_t* lista = arr_CreaPunteroConTipo(0);\n"
            for i, fam in enumerate(families):
                if not fam.get("module"):
                    raise DataError(f"{what}: family {fam['name']!r} needs its module")
                fn = export_name(fam["name"]) + "_anyade_seleccion"
                if not IDENT.match(fn):
                    raise DataError(f"{what}: bad family name {fam['name']!r}")
                self.need(fam["module"], fn)
                self.decl(f"uintptr_t {fn}(uintptr_t lista, uintptr_t seleccion);")
                body += f"    {fn}(reinterpret_cast<uintptr_t>(lista), seleccion_{i + 1});\n"
            body += "    VariablesNombre_t* variables = variable_crea_por_nombre();\n"
            body += f"    return brpartid_crea_generado({k_code}, {k_base}, &lista, nullptr, &variables);\n"
            self.exports.append(f"QN_EXPORT Brpartid_t* {c}_crea({params}) {{\n{body}}}\n")
            unused = ", ".join(["uintptr_t"] * len(families))
            self.exports.append(
                f"QN_EXPORT char* {c}_codigo_base({unused}, uintptr_t zona) {{\n"
                f"    return brpartid_codigo_segun_zona({k_code}, {k_base}, zona);\n}}\n")
            self.export_names += [f"{c}_crea", f"{c}_codigo_base"]
        w = [k_code, k_base, k_chapter, unit, titulo, nombre, descripcion, normativa] + secciones[:10]
        w += [definicion, "2.0", secciones[10], corto]
        self.exports.append(f"QN_EXPORT Partida_t* {c}_crea_partida(void) {{\n"
                            f"    return itemcore_crea_generado({', '.join(w)});\n}}\n")
        self.export_names.append(f"{c}_crea_partida")

    def generate(self):
        items = self.data.get("items", [])
        if not items:
            raise DataError("a module has at least one item")
        codes = [it.get("codigo") for it in items]
        if len(set(codes)) != len(codes):
            raise DataError("repeated item codes")
        for it in items:
            self.item(it)

    def cpp(self):
        return output.cpp_source(
            f"Generated from the data of {self.name}; do not edit.", ["cstdint"],
            ["common/qntypes.h", "constructores.h", "exprcalc/exprcalc.h", "itembase/itembase.h",
             "itemcore/itemcore.h", "keymap/keymap.h", "layoutkit/layoutkit.h", "quonmem/quonmem.h",
             "quonmsgs/quonmsgs.h", "quonstr/quonstr.h", "unitcost/unitcost.h", "utilbox/unidades.h",
             "utilbox2/utilbox2.h", "vectkit/vectkit.h"],
            self.decls, self.statics, self.funcs, self.exports)


def load(path):
    with open(path, encoding="utf-8") as f:
        try:
            return json.load(f)
        except ValueError as e:
            raise QnError(f"not JSON: {e}", path) from None


def cmd_modules(a):
    records = []
    for path in a.data:
        try:
            m = Module(load(path))
            m.generate()
        except QnError as e:
            raise QnError(e.message, e.where or path) if e.where else QnError(e.message, path)
        except (KeyError, TypeError, ValueError) as e:
            raise QnError(f"bad data: {e!r}", path)
        cpp = os.path.join(a.out_dir, m.name + ".cpp")
        output.write_if_changed(cpp, m.cpp())
        records.append(output.Library(m.name, m.export_names, [cpp],
                                      {lib: m.imports[lib] for lib in sorted(m.imports)}))
    output.write_libraries(records, a.exports_dir, a.maps_dir, a.cmake, "items")


def read_codes(path):
    return lists.read_list(path, CODE, "item code")


def section_functions(names, what):
    out = ['// Generated; do not edit.', '#include "common/qntypes.h"', "",
           f"// {what}: each returns its own name, so that a caller can tell them apart.", ""]
    for n in names:
        out.append(f'QN_EXPORT const char* {n}(void) {{ return "{n}"; }}')
    return "\n".join(out) + "\n"


def write_standin(a, text, names):
    cpp = os.path.join(a.out_dir, a.module + ".cpp")
    output.write_if_changed(cpp, text)
    output.write_libraries([output.Library(a.module, names, [cpp])], a.exports_dir, a.maps_dir, a.cmake)


def cmd_sections(a):
    names = [f"{p}_{c.lower()}_{s}" for c in read_codes(a.codes) for p, s in SECCIONES + [SECCION_OBRA]]
    write_standin(a, section_functions(names, "Technical sections of the work items"), names)


def cmd_regulations(a):
    names = [f"normativ_{c.lower()}_normativa_de_aplicacion" for c in read_codes(a.codes)]
    write_standin(a, section_functions(names, "Regulations of the work items"), names)

def cmd_options(a):
    mod = a.module
    if not IDENT.match(mod):
        raise DataError(f"bad module name {mod!r}")
    fams = lists.read_list(a.families, re.compile(r"[a-z0-9_]+( [a-z0-9_]+)?"), "family")
    out = [
        "// Generated; do not edit.",
        "#include <cstdint>",
        "#include <mutex>",
        "#include <vector>",
        "",
        '#include "common/qntypes.h"',
        '#include "vectkit/vectkit.h"',
        "",
        "namespace {",
        "struct Llamada { const char* familia; uintptr_t lista; uintptr_t seleccion; };",
        "std::mutex s_mutex;",
        "std::vector<Llamada> s_llamadas;",
        "",
        "// Appends the selection to the list and records the call.",
        "uintptr_t anyade(const char* familia, uintptr_t lista, uintptr_t seleccion) {",
        "    arr_AppendPunteroConTipo(reinterpret_cast<ArrPunteroConTipo_t*>(lista),",
        "                             reinterpret_cast<void*>(seleccion));",
        "    std::lock_guard<std::mutex> g(s_mutex);",
        "    s_llamadas.push_back({familia, lista, seleccion});",
        "    return CIERTO;",
        "}",
        "}  // namespace",
        "",
    ]
    names = []
    for fam in fams:
        fn = export_name(fam) + "_anyade_seleccion"
        names.append(fn)
        out.append(f"QN_EXPORT uintptr_t {fn}(uintptr_t lista, uintptr_t seleccion) {{")
        out.append(f"    return anyade({c_text(fam)}, lista, seleccion);")
        out.append("}")
    out += [
        "",
        f"QN_EXPORT uint32_t {mod}_probe_num_llamadas(void) {{",
        "    std::lock_guard<std::mutex> g(s_mutex);",
        "    return static_cast<uint32_t>(s_llamadas.size());",
        "}",
        f"QN_EXPORT logico_t {mod}_probe_llamada(uint32_t i, const char** familia, uintptr_t* lista,",
        "                                      uintptr_t* seleccion) {",
        "    std::lock_guard<std::mutex> g(s_mutex);",
        "    if (i >= s_llamadas.size()) return FALSO;",
        "    if (familia) *familia = s_llamadas[i].familia;",
        "    if (lista) *lista = s_llamadas[i].lista;",
        "    if (seleccion) *seleccion = s_llamadas[i].seleccion;",
        "    return CIERTO;",
        "}",
        f"QN_EXPORT void {mod}_probe_borra(void) {{",
        "    std::lock_guard<std::mutex> g(s_mutex);",
        "    s_llamadas.clear();",
        "}",
    ]
    names += [f"{mod}_probe_num_llamadas", f"{mod}_probe_llamada", f"{mod}_probe_borra"]
    write_standin(a, "\n".join(out) + "\n", names)


def main(argv):
    ap = output.parser(__doc__)
    for opt in ("--out-dir", "--exports-dir", "--maps-dir", "--cmake"):
        ap.add_argument(opt, required=True)
    sub = ap.add_subparsers(dest="command", required=True)
    p = sub.add_parser("modules")
    p.add_argument("data", nargs="+")
    p.set_defaults(fn=cmd_modules)
    for name, fn in (("sections", cmd_sections), ("regulations", cmd_regulations)):
        p = sub.add_parser(name)
        p.add_argument("--module", required=True)
        p.add_argument("--codes", required=True)
        p.set_defaults(fn=fn)
    p = sub.add_parser("options")
    p.add_argument("--module", required=True)
    p.add_argument("--families", required=True)
    p.set_defaults(fn=cmd_options)
    a = ap.parse_args(argv)
    a.fn(a)


if __name__ == "__main__":
    output.run(main)
