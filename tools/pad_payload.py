#!/usr/bin/env python3
"""Writes a payload of an exact length: the input file's bytes (none for "-")
followed by zero bytes.

pad_payload.py <input file or -> <length> <output file>
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qngen import output  # noqa: E402
from qngen.output import QnError  # noqa: E402


def main(argv):
    p = output.parser(__doc__)
    p.add_argument("entrada")
    p.add_argument("longitud", type=int)
    p.add_argument("salida")
    a = p.parse_args(argv)
    data = b""
    if a.entrada != "-":
        with open(a.entrada, "rb") as f:
            data = f.read()
    if len(data) > a.longitud:
        raise QnError(f"{len(data)} bytes do not fit in {a.longitud}", a.entrada)
    data += b"\0" * (a.longitud - len(data))
    with open(a.salida, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    output.run(main, sys.argv[1:])
