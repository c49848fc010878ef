"""The installer data modules' sources, from the manifest's installer rows.

  gen_datamods.py installer-sources --manifest M --payload-dir D --out-dir O --cmake F

For each installer module, O/<module>.c: one accessor per file in the order of
the manifest, written in C. A file within the piece limit gets a plain
accessor over its embedded bytes; a longer one is embedded as consecutive byte
ranges of its payload file (qngen.datamods.pieces), each behind a static
accessor of the plain form, and its exported accessor joins them through
quonio at its first call and registers the release at exit. F is the CMake
fragment: per module QN_SOURCES_<module>, QN_IMPORTS_<module> (quonio for a
module with a file in pieces), QN_IMPORT_FUNCS_<module>__quonio and
QN_PAYLOADS_<module> (the qn_data_module payloads: <symbol>[:<skip>:<count>]=<file>,
the files being D/<module>/<file name>).
"""
import os

from qngen import datamods, literals, output

JOINS = {2: "fichmem_genera_contenido2", 3: "fichmem_genera_contenido3"}
RELEASE = "fichmem_registra_atexit_contenido"

PLAIN = """\
{storage}const struct FicheroMemoria_t *{name}(void)
{{
    static struct FicheroMemoria_t fichmem;

    fichmem.bitsArchivo = {symbol};
    fichmem.longitud = {symbol}_longitud;
    return &fichmem;
}}"""

SPLIT = """\
/* Joined from its {n} pieces at the first call, released at process exit. The
   first call is not guarded against two threads: it must not be made from two
   at once. */
QN_EXPORTADA const struct FicheroMemoria_t *{name}(void)
{{
    static struct FicheroMemoria_t *contenido = NULL;

    if (contenido == NULL)
    {{
        {join}(&contenido, {pieces});
        {release}(&contenido);
    }}
    return contenido;
}}"""


def symbol(row, piece=None):
    """The hidden symbol of a file's bytes, or of one of its pieces (from 1)."""
    return f"{row.accessor}_bits" + ("" if piece is None else f"_{piece}")


def piece_accessor(row, piece):
    return f"i_{row.accessor}_{piece}"


def module_source(module, rows):
    """The C source of one installer module."""
    split = any(len(datamods.pieces(r.size)) > 1 for r in rows)
    out = [f"/* Installer data module {module}: the accessor of each embedded file. Generated; do not edit. */",
           "#include <stddef.h>", "#include <stdint.h>", "", '#include "common/fichmem.tlh"']
    if split:
        out.append('#include "quonio/fichmem_piezas.h"')
    out += ["", '#define QN_EXPORTADA __attribute__((visibility("default")))',
            '#define QN_OCULTA __attribute__((visibility("hidden")))', "",
            "/* The embedded bytes (.incbin) and their lengths. */"]
    for r in rows:
        n = len(datamods.pieces(r.size))
        for s in ([symbol(r)] if n == 1 else [symbol(r, k) for k in range(1, n + 1)]):
            out.append(f"extern QN_OCULTA const unsigned char {s}[];")
            out.append(f"extern QN_OCULTA const uint32_t {s}_longitud;")
    for r in rows:
        n = len(datamods.pieces(r.size))
        if n == 1:
            out += ["", PLAIN.format(storage="QN_EXPORTADA ", name=r.accessor, symbol=symbol(r))]
            continue
        for k in range(1, n + 1):
            out += ["", PLAIN.format(storage="static ", name=piece_accessor(r, k), symbol=symbol(r, k))]
        out += [""]
        out.append(SPLIT.format(n=n, name=r.accessor, join=JOINS[n], release=RELEASE,
                                pieces=", ".join(piece_accessor(r, k) for k in range(1, n + 1))))
    return "\n".join(out).rstrip() + "\n"


def module_payloads(module, rows, payload_dir):
    """qn_data_module's payload entries of one module."""
    entries = []
    for r in rows:
        path = os.path.join(payload_dir, module, r.name)
        lengths = datamods.pieces(r.size)
        if len(lengths) == 1:
            entries.append(f"{symbol(r)}={path}")
            continue
        skip = 0
        for k, length in enumerate(lengths, 1):
            entries.append(f"{symbol(r, k)}:{skip}:{length}={path}")
            skip += length
    return entries


def main(argv):
    p = output.parser(__doc__)
    for opt in ("--manifest", "--payload-dir", "--out-dir", "--cmake"):
        p.add_argument(opt, required=True)
    a = p.parse_args(argv)
    rows = [r for r in datamods.read(a.manifest) if r.family == "installer"]
    libraries, extra = [], []
    for module in datamods.module_order(rows)["installer"]:
        mine = [r for r in rows if r.module == module]
        for r in mine:
            literals.check_ident(r.accessor, output.at(a.manifest, r.line), "accessor")
            if len(datamods.pieces(r.size)) not in (1, *JOINS):
                raise output.QnError(f"{r.accessor}: {len(datamods.pieces(r.size))} pieces",
                                     output.at(a.manifest, r.line))
        source = os.path.join(a.out_dir, module + ".c")
        output.write_if_changed(source, module_source(module, mine))
        split = [r for r in mine if len(datamods.pieces(r.size)) > 1]
        funcs = sorted({JOINS[len(datamods.pieces(r.size))] for r in split} | ({RELEASE} if split else set()))
        libraries.append(output.Library(module, [r.accessor for r in mine], [source],
                                        {"quonio": funcs} if split else {}))
        extra.append(f"set(QN_PAYLOADS_{module} {output.cmake_list(module_payloads(module, mine, a.payload_dir))})")
    output.write_fragment(a.cmake, libraries, "installer", "\n".join(extra) + "\n")
