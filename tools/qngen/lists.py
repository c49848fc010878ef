"""The reader of list files: one entry a line, '#' starts a comment, blank
lines are skipped. An entry is the whole line (read_list) or its blank-separated
fields (read_rows). Repeated entries are an error."""
import re

from .output import QnError, at


def read_rows(path, min_fields=1, max_fields=None, sep=None, comments=True):
    """(line number, fields) of every entry line; fields are separated by blanks,
    or by `sep` (each field without the blanks around it; with comments False a
    line is taken whole, '#' included)."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0] if comments else raw
            line = line.rstrip("\n")
            fields = line.split() if sep is None else [x.strip() for x in line.split(sep)]
            if sep is not None and not line.strip():
                fields = []
            if not fields:
                continue
            if len(fields) < min_fields or (max_fields is not None and len(fields) > max_fields):
                want = str(min_fields) if max_fields == min_fields else \
                    f"{min_fields} to {max_fields}" if max_fields else f"at least {min_fields}"
                raise QnError(f"{len(fields)} fields, expected {want}", at(path, n))
            rows.append((n, fields))
    return rows


def read_list(path, pattern=None, what="entry"):
    """The entries of a list file, in order; each must match `pattern` (a regular
    expression or its text) when given."""
    if isinstance(pattern, str):
        pattern = re.compile(pattern)
    names, first = [], {}
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            if pattern is not None and not pattern.fullmatch(line):
                raise QnError(f"bad {what} {line!r}", at(path, n))
            if line in first:
                raise QnError(f"{what} {line} repeated (first at line {first[line]})", at(path, n))
            first[line] = n
            names.append(line)
    return names


def read_exports(path):
    """The symbols of an export list."""
    from .literals import IDENT
    return read_list(path, IDENT, "symbol")


def entry_lines(path):
    """(line number, line without its newline) of every line that is neither blank
    nor a comment line (first non-blank character '#'): for files whose entries
    may hold '#'."""
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if line.strip() and not line.lstrip().startswith("#"):
                yield n, line
