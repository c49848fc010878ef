"""The delayed-import stubs, as assembly.

For each imported function `fn` of library `lib` the importer gets a hidden
function `fn` that jumps through its import record. The record (the layout of
dimp::Import: target, library, function name) first points at the function's
first-call code, which hands the record to the resolver's entry `dimp_thunk`;
once resolved it points at the function itself. Each library has one library
record (dimp::Library: name, handle).

Every function's code, record and name sit in sections of their own, so that
an importer linked with --gc-sections keeps only the stubs it calls, and one
stub object per library serves every importer.
"""
import re

from .literals import asm_string, check_ident, NOTE_GNU_STACK
from .output import QnError

# A library's base name: lib<name>.so
LIBRARY = re.compile(r"^[A-Za-z0-9_]+$")


def _library(lib, name):
    return [
        f'    .section .rodata.dimp_lib.{lib},"a",@progbits',
        f".Ldimp_name_{lib}:",
        f"    .asciz {asm_string(name)}",
        f'    .section .data.dimp_lib.{lib},"aw",@progbits',
        "    .balign 8",
        f".Ldimp_lib_{lib}:",
        f"    .quad .Ldimp_name_{lib}",
        "    .quad 0",
    ]


def _function(lib, fn):
    return [
        f'    .section .text.dimp.{fn},"ax",@progbits',
        f"    .globl {fn}",
        f"    .hidden {fn}",
        f"    .type {fn}, @function",
        f"{fn}:",
        "    endbr64",
        f"    jmp *.Ldimp_slot_{fn}(%rip)",
        f".Ldimp_first_{fn}:",
        "    endbr64",
        f"    leaq .Ldimp_slot_{fn}(%rip), %r11",
        "    jmp dimp_thunk",
        f"    .size {fn}, .-{fn}",
        f'    .section .rodata.dimp.{fn},"a",@progbits',
        f".Ldimp_fname_{fn}:",
        f"    .asciz {asm_string(fn)}",
        f'    .section .data.dimp.{fn},"aw",@progbits',
        "    .balign 8",
        f".Ldimp_slot_{fn}:",
        f"    .quad .Ldimp_first_{fn}",
        f"    .quad .Ldimp_lib_{lib}",
        f"    .quad .Ldimp_fname_{fn}",
    ]


def stub_assembly(libraries, title="Delayed-import stubs"):
    """Assembly of the stubs of every (library, functions) pair of `libraries`
    (a dict or a list of pairs). A library is found as lib<library>.so. A
    function name may appear under one library only."""
    items = libraries.items() if isinstance(libraries, dict) else libraries
    out = [f"# {title}. Generated; do not edit."]
    seen = {}
    for lib, funcs in items:
        if not LIBRARY.match(lib):
            raise QnError(f"bad library name {lib!r}")
        out += _library(lib, lib)
        for fn in funcs:
            check_ident(fn, lib, "function name")
            if fn in seen:
                raise QnError(f"{fn} is imported from {seen[fn]} and {lib}", lib)
            seen[fn] = lib
            out += _function(lib, fn)
    return "\n".join(out) + "\n" + NOTE_GNU_STACK


def select(exports, only, library=""):
    """The functions of `only` (all exports when empty), each checked to be exported."""
    if not only:
        return list(exports)
    known = set(exports)
    missing = [f for f in only if f not in known]
    if missing:
        raise QnError(f"does not export {', '.join(missing)}", library)
    return list(dict.fromkeys(only))
