"""The picture registry's generated parts: every picture of the manifest as
a key bound to the accessor of its module, through delayed-import stubs (one
assembly file, one library record per picture module), and the table of names
and creators that piclist registers.

usage: gen_datamods.py piclist-stubs --manifest <manifest.tsv> --stubs <file.s> --table <file.cpp>
"""
from qngen import datamods
from qngen.imports import stub_assembly
from qngen.literals import c_string
from qngen.output import QnError, parser, write_if_changed


def pictures(rows):
    """(name, module, accessor) of every picture, in byte order of the names."""
    out = [(r.name, r.module, r.accessor) for r in rows if r.family == "picture"]
    names = [n for n, _, _ in out]
    if len(set(names)) != len(names):
        raise QnError("a picture name is repeated")
    return sorted(out, key=lambda p: p[0].encode())


def stubs(pics):
    modules = {}
    for _, module, accessor in pics:
        modules.setdefault(module, []).append(accessor)
    return stub_assembly(modules, "Delayed-import stubs of the picture accessors")


def table(pics):
    out = ["// The pictures of the picture modules: name and accessor. Generated; do not edit.",
           '#include "piclist_imagenes.h"', "", 'extern "C" {']
    out += [f"const FicheroMemoria_t* {a}(void);" for _, _, a in pics]
    out += ["}", "", "namespace piclist {", "", "const Imagen kImagenes[] = {"]
    out += [f"    {{{c_string(n)}, {a}}}," for n, _, a in pics]
    out += ["};", f"const uint32_t kNumImagenes = {len(pics)};", "", "}  // namespace piclist", ""]
    return "\n".join(out)


def main(argv):
    p = parser(__doc__)
    p.add_argument("--manifest", required=True)
    p.add_argument("--stubs", required=True)
    p.add_argument("--table", required=True)
    a = p.parse_args(argv)
    pics = pictures(datamods.read(a.manifest))
    write_if_changed(a.stubs, stubs(pics))
    write_if_changed(a.table, table(pics))
