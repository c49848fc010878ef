#!/usr/bin/env python3
"""The data modules' generator: reads and checks the manifest and writes what
the build needs from it.

Subcommands:
  cmake --manifest M --out DIR
      DIR/datamods.cmake (the module lists, accessors and payload files as
      CACHE INTERNAL variables) and DIR/<module>.exports.
  payloads --manifest M --set tree --tree DIR --backend EXE --work DIR --stamp S [--full]
      the picture and CAD payloads, written into the tree.
  payloads --manifest M --set installer --out DIR --fds-double F --smokeview-double F --stamp S
      the installer files, written into DIR/<module>/<file name>.
  installer-sources ...   the installer modules' sources (tools/datamods/installer.py)
  piclist-stubs ...       the picture registry's stubs (tools/datamods/piclist.py)
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qngen import datamods, output  # noqa: E402
from qngen.output import QnError  # noqa: E402
from datamods import payloads  # noqa: E402


def cmake_list(items):
    return ";".join(items)


def cmd_cmake(argv):
    p = output.parser(__doc__)
    p.add_argument("--manifest", required=True)
    p.add_argument("--out", required=True)
    a = p.parse_args(argv)
    rows = datamods.read(a.manifest)
    order = datamods.module_order(rows)
    lines = ["# Written by gen_datamods.py from the data-module manifest.",
             f'set(QN_DATAMOD_PICTURE_MODULES "{cmake_list(order["picture"])}" CACHE INTERNAL "")',
             f'set(QN_DATAMOD_CAD_MODULES "{cmake_list(order["cad"])}" CACHE INTERNAL "")',
             f'set(QN_DATAMOD_INSTALLER_MODULES "{cmake_list(order["installer"])}" CACHE INTERNAL "")']
    for family in datamods.FAMILIES:
        for module in order[family]:
            mine = [r for r in rows if r.module == module]
            if family == "installer":
                files = ["${CMAKE_BINARY_DIR}/datamods/installer/" + f"{module}/{r.name}" for r in mine]
            else:
                files = [datamods.tree_path(r) for r in mine]
            lines.append(f'set(QN_DATAMOD_{module}_ACCESSORS "{cmake_list(r.accessor for r in mine)}" CACHE INTERNAL "")')
            lines.append(f'set(QN_DATAMOD_{module}_FILES "{cmake_list(files)}" CACHE INTERNAL "")')
            output.write_if_changed(os.path.join(a.out, f"{module}.exports"),
                                    "".join(r.accessor + "\n" for r in mine))
    output.write_if_changed(os.path.join(a.out, "datamods.cmake"), "\n".join(lines) + "\n")


def cmd_payloads(argv):
    p = output.parser(__doc__)
    p.add_argument("--manifest", required=True)
    p.add_argument("--set", choices=("tree", "installer"), required=True)
    p.add_argument("--tree")
    p.add_argument("--backend")
    p.add_argument("--work")
    p.add_argument("--full", action="store_true")
    p.add_argument("--out")
    p.add_argument("--fds-double")
    p.add_argument("--smokeview-double")
    p.add_argument("--stamp", required=True)
    a = p.parse_args(argv)
    rows = datamods.read(a.manifest)
    if a.set == "tree":
        if not (a.tree and a.backend and a.work):
            raise QnError("--set tree takes --tree, --backend and --work")
        jobs = payloads.tree_payloads(rows, a.tree, a.work, a.full)
        job_file = os.path.join(a.work, "jobs.tsv")
        output.write_if_changed(job_file, "".join("\t".join(str(x) for x in j) + "\n" for j in jobs))
        done = subprocess.run([a.backend, job_file])
        if done.returncode != 0:
            raise QnError(f"{a.backend} failed (status {done.returncode})")
        payloads.prune(rows, a.tree)
    else:
        if not (a.out and a.fds_double and a.smokeview_double):
            raise QnError("--set installer takes --out, --fds-double and --smokeview-double")
        payloads.installer_payloads(rows, a.out, {"fds": a.fds_double, "smokeview": a.smokeview_double})
    os.makedirs(os.path.dirname(os.path.abspath(a.stamp)), exist_ok=True)
    with open(a.stamp, "w", encoding="utf-8") as f:
        f.write("done\n")


def dispatch(module_name):
    def run(argv):
        import importlib
        importlib.import_module(f"datamods.{module_name}").main(argv)
    return run


COMMANDS = {"cmake": cmd_cmake, "payloads": cmd_payloads,
            "installer-sources": dispatch("installer"), "piclist-stubs": dispatch("piclist")}


def main(argv):
    if not argv or argv[0] not in COMMANDS:
        raise QnError(f"usage: gen_datamods.py {{{','.join(COMMANDS)}}} ...")
    COMMANDS[argv[0]](argv[1:])


if __name__ == "__main__":
    output.run(main)
