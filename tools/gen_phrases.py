#!/usr/bin/env python3
"""Writes the phrase modules from one table of phrases.

  gen_phrases.py --data phrases.txt --out-dir D --exports-dir D --maps-dir D --cmake F MODULE...

writes, for every module (which must be exactly those named), <module>.cpp, its
export list and version script, and the CMake fragment F (QN_SOURCES_<module>).

  gen_phrases.py <phrases.txt> <module> <out.cpp> <out.exports>

writes the source and export list of one module (at build time).

The phrase file (UTF-8) is read whole and checked whole, so that every module
is generated from a consistent table:

    module <name> <chapter letter>     (or: standin <name>)
    <PREFIX>_TXT_<key>
      es: <Castellano text>
      fr: <own Frances text>       or  fr = es
      br: <own Brasileiro text>    or  br = es | br = fr
      ca: <own Catalan text>       or  ca = es | ca = fr | ca = br
      gl: <own Gallego text>       or  gl = es | gl = fr | gl = br | gl = ca

Every export of a module begins with its chapter letter; a stand-in's exports
have a prefix of capitals and digits. A slot without a line shows its fallback (Portugues the Brasileiro text, every
other slot the Castellano text). "<slot> = <slot>" states that the text is that
of a lower slot. Texts are formats of concaten_nousar_printf as they are handed
out: "%s" a placeholder, "%%" one percent sign.

Each phrase function stores fourteen pointers, one per slot; every distinct
text of a module is stored once, as code page 1252 bytes.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qngen import literals, output, texts  # noqa: E402
from qngen.output import QnError, at  # noqa: E402

KEYS = ("es", "fr", "br", "ca", "gl")      # the slots a phrase may give
LANGS = KEYS
NAME_RE = re.compile(r"^([A-Z]{1,3})_TXT_([A-Za-z0-9_]+)$")
STANDIN_NAME_RE = re.compile(r"^([A-Z][A-Z0-9]*)_TXT_([A-Za-z0-9_]+)$")
PhraseError = QnError
FORMATTER = "concaten_nousar_printf"


class Phrase:
    def __init__(self, name, module, where):
        self.name = name
        self.module = module
        self.where = where
        self.own = {}    # key -> text of its own
        self.same = {}   # key -> lower key whose text it repeats

    def text(self, key):
        """The text the slot of `key` shows."""
        return texts.resolve(self.own, self.same, self.where)[texts.slot_index(key, self.where)]


def parse(path):
    modules = {}   # name -> chapter letter
    phrases = []
    current_module = None
    current = None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            where = at(path, number)
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line != line.rstrip():
                raise QnError("trailing blank", where)
            if line.startswith("module ") or line.startswith("standin "):
                parts = line.split()
                if parts[0] == "standin":
                    if len(parts) != 2 or not re.fullmatch(r"[a-z][a-z0-9_]*", parts[1]):
                        raise QnError("expected 'standin <name>'", where)
                    parts.append(None)
                elif len(parts) != 3 or not re.fullmatch(r"[A-Z]", parts[2]):
                    raise QnError("expected 'module <name> <letter>'", where)
                if parts[1] in modules:
                    raise QnError(f"module {parts[1]} given twice", where)
                literals.check_ident(parts[1], where, "module name")
                modules[parts[1]] = parts[2]
                current_module = parts[1]
                current = None
                continue
            if not line[0].isspace():
                if current_module is None:
                    raise QnError("phrase before any module line", where)
                letter = modules[current_module]
                m = (NAME_RE if letter else STANDIN_NAME_RE).match(line)
                if not m:
                    raise QnError(f"bad phrase name {line!r}", where)
                if letter and not m.group(1).startswith(letter):
                    raise QnError(f"{line} does not begin with the chapter letter "
                                  f"{modules[current_module]} of {current_module}", where)
                current = Phrase(line, current_module, where)
                phrases.append(current)
                continue
            if current is None:
                raise QnError("text outside a phrase", where)
            body = line.strip()
            own = re.fullmatch(r"([a-z]{2}): (.+)", body)
            m = own or re.fullmatch(r"([a-z]{2}) = ([a-z]{2})", body)
            if not m or m.group(1) not in KEYS:
                raise QnError(f"expected '<slot>: <text>' or '<slot> = <slot>', slots {', '.join(KEYS)}",
                              where)
            key = m.group(1)
            if key in current.own or key in current.same:
                raise QnError(f"{key} given twice for {current.name}", where)
            if own:
                current.own[key] = m.group(2)
            else:
                if m.group(2) not in KEYS:
                    raise QnError(f"{key} can only repeat one of {', '.join(KEYS)}", where)
                current.same[key] = m.group(2)
    return modules, phrases


def check(modules, phrases):
    """Every phrase's fourteen texts, checked: slot rules, own-text rule, the same
    placeholders in every slot, code page 1252."""
    seen = {}
    resolved = {}
    for p in phrases:
        if p.name in seen:
            raise QnError(f"{p.name} also at {seen[p.name]}", p.where)
        seen[p.name] = p.where
        for key, other in p.same.items():
            if other != "es" and other not in p.own and other not in p.same:
                raise QnError(f"{key} = {other} has nothing to repeat", p.where)
        slots = texts.resolve(p.own, p.same, p.where)
        texts.check_own(p.own, p.where)
        texts.check_placeholders(slots, FORMATTER, p.where)
        resolved[p.name] = texts.encode_slots(slots, where=p.where)
    used = {p.module for p in phrases}
    for m in modules:
        if m not in used:
            raise QnError(f"module {m} has no phrases")
    return resolved


def generate(module, phrases, resolved, data_name):
    pool = {}      # bytes -> identifier
    lines = []
    functions = []
    for p in phrases:
        body = []
        for slot, data in zip(texts.C_SLOTS, resolved[p.name]):
            if data not in pool:
                pool[data] = f"k{len(pool)}"
                lines.append(f"const char {pool[data]}[] = {literals.c_bytes(data)};")
            body.append(f"    tabla->textos[{slot}] = {pool[data]};\n")
        functions.append(f"QN_EXPORT void {p.name}(TextosIdiomaC_t* tabla) {{\n{''.join(body)}}}\n")
    return (f"// Generated by gen_phrases.py from {data_name}: the phrase functions of {module}.\n"
            "// Each stores the fourteen pointers of its phrase, one per language slot.\n"
            '#include "common/qntypes.h"\n\n'
            "namespace {\n" + "\n".join(lines) + "\n}  // namespace\n\n" + "\n".join(functions))


def one_module(argv):
    """The build-time form: one module's source and export list."""
    data, module, out_cpp, out_exports = argv
    modules, phrases = parse(data)
    resolved = check(modules, phrases)
    if module not in modules:
        raise QnError(f"unknown module {module}", data)
    mine = [p for p in phrases if p.module == module]
    data_name = os.path.basename(data)
    output.write_if_changed(out_cpp, generate(module, mine, resolved, data_name))
    output.write_if_changed(out_exports, output.export_list(
        [p.name for p in mine], f"Phrase functions of {module}, generated from {data_name}."))


def main(argv):
    if len(argv) == 4 and not argv[0].startswith("-"):
        return one_module(argv)
    ap = output.parser(__doc__)
    for opt in ("--data", "--out-dir", "--exports-dir", "--maps-dir", "--cmake"):
        ap.add_argument(opt, required=True)
    ap.add_argument("modules", nargs="+")
    a = ap.parse_args(argv)
    modules, phrases = parse(a.data)
    resolved = check(modules, phrases)
    if sorted(modules) != sorted(a.modules):
        raise QnError(f"the table has the modules {', '.join(sorted(modules))}, "
                      f"the build names {', '.join(sorted(a.modules))}", a.data)
    data_name = os.path.basename(a.data)
    records = []
    for module in a.modules:
        mine = [p for p in phrases if p.module == module]
        cpp = os.path.join(a.out_dir, module + ".cpp")
        output.write_if_changed(cpp, generate(module, mine, resolved, data_name))
        records.append(output.Library(module, [p.name for p in mine], [cpp],
                                      title=f"Phrase functions of {module}, generated from {data_name}."))
    output.write_libraries(records, a.exports_dir, a.maps_dir, a.cmake, "phrases")


if __name__ == "__main__":
    output.run(main)
