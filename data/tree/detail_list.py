"""The list of construction details whose drawings the edition carries
(details.lis beside this file): one detail a line, its detail code, its option
counts joined by "_" ("-" for none) and, for a detail that the drawing registry
names but the edition does not carry, the word "undelivered".

The reader checks the grammar (a work-item code in lower case, three letters
and three digits, then up to three lower-case letters; one to six counts, each
1 to 10; no repeated code) and the list's totals; any fault is a QnError that
fails the build.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

from qngen.lists import read_rows  # noqa: E402
from qngen.output import QnError, at  # noqa: E402

LIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "details.lis")

# A work-item code (a letter or "0", two letters, three digits) and up to three letters.
CODE = re.compile(r"[a-z0][a-z]{2}[0-9]{3}[a-z]{0,3}")
MAX_PARAMETERS = 6
MAX_COUNT = 10

# What the edition carries: modules by number of parameters, accessors, work
# items and chapters; and the keys of the registry with the undelivered details.
TOTALS = {
    "modules": 271,
    "modules_by_parameters": (80, 87, 32, 18, 31, 17, 6),
    "accessors": 5568,
    "work_items": 106,
    "chapters": 34,
    "registry_keys": 5572,
}


class Detail:
    """One detail: its code, option counts (a tuple) and whether it is delivered."""

    def __init__(self, code, counts, delivered=True):
        self.code = code
        self.counts = tuple(counts)
        self.delivered = delivered

    @property
    def work_item(self):
        return self.code[:6]

    @property
    def chapter(self):
        return self.code[:3]

    @property
    def variants(self):
        n = 1
        for c in self.counts:
            n *= c
        return n

    @property
    def accessors(self):
        """One per variant and one per shared part."""
        return self.variants + 2

    @property
    def source_name(self):
        """The detail source of the tree: {code}.{counts}, or {code}.no_existe."""
        ext = "_".join(str(c) for c in self.counts) if self.counts else "no_existe"
        return f"{self.code}.{ext}"


def parse_counts(text, where):
    if text == "-":
        return ()
    parts = text.split("_")
    if len(parts) > MAX_PARAMETERS:
        raise QnError(f"{len(parts)} parameters, at most {MAX_PARAMETERS}", where)
    counts = []
    for p in parts:
        if not re.fullmatch(r"[1-9][0-9]*", p) or not 1 <= int(p) <= MAX_COUNT:
            raise QnError(f"bad option count {p!r} (1 to {MAX_COUNT})", where)
        counts.append(int(p))
    return tuple(counts)


def read_details(path=LIST, check_totals=True):
    """The details of the list, in list order."""
    details, seen = [], {}
    for n, fields in read_rows(path, 2, 3):
        where = at(path, n)
        code = fields[0]
        if not CODE.fullmatch(code):
            raise QnError(f"bad detail code {code!r}", where)
        if code in seen:
            raise QnError(f"detail {code} repeated (first at line {seen[code]})", where)
        seen[code] = n
        delivered = True
        if len(fields) == 3:
            if fields[2] != "undelivered":
                raise QnError(f"unknown mark {fields[2]!r}", where)
            delivered = False
        details.append(Detail(code, parse_counts(fields[1], where), delivered))
    if check_totals:
        check(details, path)
    return details


def check(details, where):
    delivered = [d for d in details if d.delivered]
    got = {
        "modules": len(delivered),
        "modules_by_parameters": tuple(sum(1 for d in delivered if len(d.counts) == k)
                                       for k in range(MAX_PARAMETERS + 1)),
        "accessors": sum(d.accessors for d in delivered),
        "work_items": len({d.work_item for d in delivered}),
        "chapters": len({d.chapter for d in delivered}),
        "registry_keys": sum(d.accessors for d in details),
    }
    for key, want in TOTALS.items():
        if got[key] != want:
            raise QnError(f"{key.replace('_', ' ')}: {got[key]}, the edition has {want}", where)
