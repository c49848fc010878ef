#!/usr/bin/env python3
"""Writes the linker version script that exports exactly the symbols of an export list."""
import sys

from exportlist import read_exports, write_if_changed


def main():
    src, out = sys.argv[1], sys.argv[2]
    names = read_exports(src)
    body = "".join(f"    {n};\n" for n in names)
    text = "{\n" + ("  global:\n" + body if names else "") + "  local: *;\n};\n"
    write_if_changed(out, text)


if __name__ == "__main__":
    main()
