#!/usr/bin/env python3
"""Writes the C++ source and the export list of one phrase module.

Usage: gen_phrases.py <phrases.txt> <module> <out.cpp> <out.exports>

The phrase file (UTF-8) is read whole and checked whole, so that every module
is generated from a consistent table:

    module <name> <chapter letter>    (or: standin <name>)
    <PREFIX>_TXT_<key>
      es: <Spanish text>
      fr: <own French text>        or  fr = es
      pt: <own Portuguese text>    or  pt = es | pt = fr
      ca: <own Catalan text>       or  ca = es | ca = fr | ca = pt
      gl: <own Galician text>      or  gl = es | gl = fr | gl = pt | gl = ca

A language without a line shows the Spanish text.  "<lang> = <lang>" states that
the text is that of a lower slot, whose pointer it then shares.  Texts are
printf-style formats as they are handed out: "%s" a placeholder, "%%" one
percent sign, a double-quote character stands for itself.

Each phrase function stores fourteen pointers: Castellano es, Frances fr,
Brasileiro and Portugues pt, Catalan ca, Gallego gl, every other slot es.  A slot
whose text equals that of a lower slot takes the lower slot's pointer, and every
distinct text of the module is stored once, as code page 1252 bytes.
"""
import os
import re
import sys

from exportlist import write_if_changed

LANGS = ("es", "fr", "pt", "ca", "gl")
# Language of each of the fourteen slots (Castellano .. Aleman).
SLOT_LANG = ("es", "fr", "pt", "pt", "ca", "es", "es", "es", "es", "gl", "es", "es", "es", "es")
NAME_RE = re.compile(r"^([A-Z]{1,3})_TXT_([A-Za-z0-9_]+)$")
STANDIN_NAME_RE = re.compile(r"^([A-Z][A-Z0-9]*)_TXT_([A-Za-z0-9_]+)$")
PERCENT_RE = re.compile(r"%(.?)")


class PhraseError(Exception):
    pass


class Phrase:
    def __init__(self, name, module, line):
        self.name = name
        self.module = module
        self.line = line
        self.own = {}    # lang -> text of its own
        self.same = {}   # lang -> lower lang whose text it repeats

    def text(self, lang):
        if lang in self.own:
            return self.own[lang]
        if lang in self.same:
            return self.text(self.same[lang])
        return self.own["es"]


def placeholders(text, where):
    """Number of "%s" of a text; any other conversion is an error."""
    count = 0
    for m in PERCENT_RE.finditer(text.replace("%%", "")):
        if m.group(1) != "s":
            raise PhraseError(f"{where}: stray '%' in {text!r}")
        count += 1
    return count


def cp1252(text, where):
    try:
        data = text.encode("cp1252")
    except UnicodeEncodeError as e:
        raise PhraseError(f"{where}: {text[e.start:e.end]!r} is not in code page 1252") from None
    if any(b < 0x20 or b == 0x7F for b in data):
        raise PhraseError(f"{where}: control character in {text!r}")
    return data


def parse(path):
    modules = {}   # name -> chapter letter
    phrases = []
    current_module = None
    current = None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            where = f"{path}:{number}"
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line != line.rstrip():
                raise PhraseError(f"{where}: trailing blank")
            if line.startswith("module ") or line.startswith("standin "):
                parts = line.split()
                if parts[0] == "standin":
                    if len(parts) != 2 or not re.fullmatch(r"[a-z][a-z0-9_]*", parts[1]):
                        raise PhraseError(f"{where}: expected 'standin <name>'")
                    parts.append(None)
                elif len(parts) != 3 or not re.fullmatch(r"[A-Z]", parts[2]):
                    raise PhraseError(f"{where}: expected 'module <name> <letter>'")
                if parts[1] in modules:
                    raise PhraseError(f"{where}: module {parts[1]} given twice")
                modules[parts[1]] = parts[2]
                current_module = parts[1]
                current = None
                continue
            if not line[0].isspace():
                if current_module is None:
                    raise PhraseError(f"{where}: phrase before any module line")
                letter = modules[current_module]
                m = (NAME_RE if letter else STANDIN_NAME_RE).match(line)
                if not m:
                    raise PhraseError(f"{where}: bad phrase name {line!r}")
                if letter and not m.group(1).startswith(letter):
                    raise PhraseError(f"{where}: {line} does not begin with the chapter letter "
                                      f"{modules[current_module]} of {current_module}")
                current = Phrase(line, current_module, number)
                phrases.append(current)
                continue
            if current is None:
                raise PhraseError(f"{where}: text outside a phrase")
            body = line.strip()
            own = re.fullmatch(r"([a-z]{2}): (.+)", body)
            m = own or re.fullmatch(r"([a-z]{2}) = ([a-z]{2})", body)
            if not m or m.group(1) not in LANGS:
                raise PhraseError(f"{where}: expected '<lang>: <text>' or '<lang> = <lang>'")
            lang = m.group(1)
            if lang in current.own or lang in current.same:
                raise PhraseError(f"{where}: {lang} given twice for {current.name}")
            if own:
                current.own[lang] = m.group(2)
            else:
                other = m.group(2)
                if other not in LANGS or LANGS.index(other) >= LANGS.index(lang):
                    raise PhraseError(f"{where}: {lang} can only repeat a lower language")
                current.same[lang] = other
    return modules, phrases


def check(modules, phrases):
    seen = {}
    for p in phrases:
        where = f"{p.name} (line {p.line})"
        if p.name in seen:
            raise PhraseError(f"{where}: also at line {seen[p.name]}")
        seen[p.name] = p.line
        if "es" not in p.own:
            raise PhraseError(f"{where}: no Spanish text")
        for lang, other in p.same.items():
            if other != "es" and other not in p.own and other not in p.same:
                raise PhraseError(f"{where}: {lang} = {other} has nothing to repeat")
        counts = {placeholders(p.text(lang), f"{where} {lang}") for lang in LANGS}
        if len(counts) != 1:
            raise PhraseError(f"{where}: languages differ in their number of '%s'")
        for lang in LANGS:
            cp1252(p.text(lang), f"{where} {lang}")
        # A text of its own must not repeat another language's text by accident.
        for lang, text in p.own.items():
            for other in p.own:
                if other != lang and p.own[other] == text:
                    raise PhraseError(f"{where}: own {lang} text equals the {other} text; "
                                      f"write '{max(lang, other, key=LANGS.index)} = "
                                      f"{min(lang, other, key=LANGS.index)}' if that is meant")
    used = {p.module for p in phrases}
    for m in modules:
        if m not in used:
            raise PhraseError(f"module {m} has no phrases")


def c_literal(data):
    out = []
    for b in data:
        if 0x20 <= b < 0x7F and chr(b) not in '"\\?':
            out.append(chr(b))
        else:
            out.append(f"\\{b:03o}")
    return '"' + "".join(out) + '"'


def generate(module, phrases, data_name):
    pool = {}      # cp1252 bytes -> identifier
    literals = []
    functions = []
    for p in phrases:
        slots = []
        for lang in SLOT_LANG:
            data = p.text(lang).encode("cp1252")
            if data not in pool:
                pool[data] = f"k{len(pool)}"
                literals.append(f"const char {pool[data]}[] = {c_literal(data)};")
            slots.append(pool[data])
        body = "".join(f"    tabla->textos[{i}] = {ident};\n" for i, ident in enumerate(slots))
        functions.append(f"QN_EXPORT void {p.name}(TextosIdiomaC_t* tabla) {{\n{body}}}\n")
    return (f"// Generated by gen_phrases.py from {data_name}: the phrase functions of {module}.\n"
            "// Each stores the fourteen pointers of its phrase, one per language slot.\n"
            '#include "common/qntypes.h"\n\n'
            "namespace {\n" + "\n".join(literals) + "\n}  // namespace\n\n" + "\n".join(functions))


def main():
    if len(sys.argv) != 5:
        raise SystemExit(__doc__.split("\n\n")[1])
    data_path, module, out_cpp, out_exports = sys.argv[1:]
    try:
        modules, phrases = parse(data_path)
        check(modules, phrases)
        if module not in modules:
            raise PhraseError(f"unknown module {module}")
    except PhraseError as e:
        raise SystemExit(f"gen_phrases: {e}")
    mine = [p for p in phrases if p.module == module]
    data_name = os.path.basename(data_path)
    write_if_changed(out_cpp, generate(module, mine, data_name))
    write_if_changed(out_exports, f"# Phrase functions of {module}, generated from {data_name}.\n"
                     + "".join(p.name + "\n" for p in mine))


if __name__ == "__main__":
    main()
