"""The data-module manifest: its reader and every rule it must keep.

The manifest (data/datamods/manifest.tsv) has one row per accessor, nine
tab-separated columns, '#' lines and empty lines ignored:
    family module accessor name kind width height size same
Beside it, rules.tsv lists the modules (family, accessor count, kinds allowed,
CAD size range) and totals.tsv the totals over the whole manifest. `read`
checks every row and total and raises QnError naming file, line and rule.
"""
import collections
import os
import re

from qngen.output import QnError, at

COLUMNS = ("family", "module", "accessor", "name", "kind", "width", "height", "size", "same")
Row = collections.namedtuple("Row", COLUMNS + ("line",))
Module = collections.namedtuple("Module", "name family count kinds low high line")

FAMILIES = ("picture", "cad", "installer")
KINDS = {
    "picture": {f"jpeg:{c}:{m}" for c in ("jfif", "exif") for m in ("colour", "grey", "progressive")}
    | {"ico:8", "ico:24", "bmp"},
    "cad": {"dwg2d", "dwg3d"},
    "installer": {"exe", "dll", "text", "xml", "data"},
}

# The installer's piece limit: a file longer than this is stored in pieces.
PIECE_LIMIT = 4194304

PICTURE_NAME = re.compile(r"[a-z0-9_]+")
CAD_BASE = re.compile(r"(sab|sad|sae|sai|sal|sau|sav)_[a-z0-9_]+")
INSTALLER_NAME = re.compile(r"[A-Za-z0-9_][A-Za-z0-9_.]*")
UNIT_CODE_LENGTH = 10


def pieces(length):
    """The piece lengths of an installer file: the fewest pieces within
    PIECE_LIMIT, each length // n and the last the rest."""
    if length < 0:
        raise ValueError(length)
    n = 1
    while length - (n - 1) * (length // n) > PIECE_LIMIT:
        n += 1
    return [length // n] * (n - 1) + [length - (n - 1) * (length // n)]


def picture_module(name):
    """The picture module of a picture name."""
    if (len(name) > UNIT_CODE_LENGTH and name[UNIT_CODE_LENGTH] == "_" and name[3:4] != "_"
            and name[:2] in ("mq", "mt")):
        return ("img_" + name[2:4]).lower()
    if name[:2].lower() == "ic":
        return ("imgic" + name[2:3]).lower()
    return ("img_" + name[:2]).lower()


def picture_accessor(name):
    return ("_" if name[:1].isdigit() else "") + name + "_datos_bitmap"


def cad_accessor(base, kind):
    return f"{base}_datos_dwg_{kind[3:]}"


def installer_accessor(name):
    return name.lower().replace(".", "_") + "_datos"


def picture_folder(name):
    """The project folder of a picture in directory 1 of the tree."""
    if len(name) >= 4 and name[3] == "_":
        return name[:3]
    if name[3:4] != "_" and len(name) > UNIT_CODE_LENGTH and name[UNIT_CODE_LENGTH] == "_":
        if name.startswith("mq"):
            return "_maqui" + name[2:4]
        if name.startswith("mt"):
            return "_mater" + name[2:4]
    return "_bitmaps"


def picture_extension(kind):
    return {"jpeg": "jpg", "ico": "ico", "bmp": "bwg"}[kind.split(":")[0]]


def tree_path(row):
    """Where a picture or CAD payload lies, relative to the tree root (for a
    bitmap, its information file; its drawing is the same path with .dwg)."""
    if row.family == "picture":
        return f"1/{picture_folder(row.name)}/{row.name}.{picture_extension(row.kind)}"
    if row.family == "cad":
        return f"1/{row.name[:3]}/{row.name}.{row.kind[3:]}.dwg"
    raise ValueError(f"{row.accessor} is not in the tree")


def ico_length(width, height, bits):
    """The length of an icon file of one image stored as a DIB."""
    row = ((width * bits + 31) // 32) * 4
    mask = ((width + 31) // 32) * 4
    return 6 + 16 + 40 + (4 << bits if bits <= 8 else 0) + (row + mask) * height


def _table(path, ncols):
    """(line, fields) of a tab-separated file, '#' and empty lines skipped."""
    with open(path, encoding="utf-8") as f:
        for number, text in enumerate(f, 1):
            text = text.rstrip("\n")
            if not text.strip() or text.startswith("#"):
                continue
            fields = text.split("\t")
            if len(fields) != ncols:
                raise QnError(f"{len(fields)} columns, not {ncols}", at(path, number))
            yield number, fields


def _int(text, where, what):
    if not re.fullmatch(r"[0-9]+", text):
        raise QnError(f"{what} '{text}' is not a number", where)
    return int(text)


def _range(text, where):
    m = re.fullmatch(r"([0-9]+)-([0-9]+)", text)
    if not m or int(m.group(1)) > int(m.group(2)):
        raise QnError(f"'{text}' is not a range low-high", where)
    return int(m.group(1)), int(m.group(2))


def _pixels(text, where):
    m = re.fullmatch(r"([0-9]+)x([0-9]+)", text)
    if not m:
        raise QnError(f"'{text}' is not a pixel size WxH", where)
    return int(m.group(1)), int(m.group(2))


def read_rules(path):
    modules = collections.OrderedDict()
    for line, f in _table(path, 5):
        name, family, count, kinds, sizes = f
        where = at(path, line)
        if family not in FAMILIES:
            raise QnError(f"unknown family '{family}'", where)
        if name in modules:
            raise QnError(f"module {name} listed twice", where)
        low, high = _range(sizes, where) if sizes != "-" else (None, None)
        modules[name] = Module(name, family, _int(count, where, "count"), tuple(kinds.split(",")), low, high, line)
    return modules


def read_totals(path):
    totals = {}
    for line, (key, value) in _table(path, 2):
        totals[key] = (value, at(path, line))
    return totals


def read_rows(path):
    """The rows of a manifest, each field parsed; no cross-row rule."""
    rows = []
    for line, f in _table(path, len(COLUMNS)):
        where = at(path, line)
        family, module, accessor, name, kind, width, height, size, same = f
        if family not in FAMILIES:
            raise QnError(f"unknown family '{family}'", where)
        if kind not in KINDS[family]:
            raise QnError(f"unknown {family} kind '{kind}'", where)
        if family == "picture":
            width, height = _int(width, where, "width"), _int(height, where, "height")
        elif width != "-" or height != "-":
            raise QnError(f"a {family} row has no pixel size", where)
        else:
            width = height = None
        if family != "picture" and same != "-":
            raise QnError(f"a {family} row repeats no payload", where)
        rows.append(Row(family, module, accessor, name, kind, width, height, _int(size, where, "size"), same, line))
    return rows


def _check_row(path, row, modules):
    where = at(path, row.line)

    def bad(message):
        raise QnError(f"{row.accessor}: {message}", where)

    mod = modules.get(row.module)
    if mod is None:
        bad(f"unknown module {row.module}")
    if mod.family != row.family:
        bad(f"module {row.module} is a {mod.family} module")
    base_kind = row.kind.split(":")[0]
    allowed = ("jpeg", "ico") if mod.kinds == ("mixed",) else mod.kinds
    if base_kind not in allowed:
        bad(f"kind {row.kind} is not allowed in {row.module}")
    if row.family == "picture":
        if not PICTURE_NAME.fullmatch(row.name):
            bad(f"picture name '{row.name}' is not lower-case letters, digits and '_'")
        if picture_module(row.name) != row.module:
            bad(f"picture '{row.name}' belongs in {picture_module(row.name)}, not {row.module}")
        expected = picture_accessor(row.name)
    elif row.family == "cad":
        if not CAD_BASE.fullmatch(row.name):
            bad(f"drawing base '{row.name}' is not a chapter code, '_' and a reference")
        if row.module != f"{row.name[:3]}_cad{row.kind[3:]}":
            bad(f"drawing '{row.name}' belongs in {row.name[:3]}_cad{row.kind[3:]}, not {row.module}")
        expected = cad_accessor(row.name, row.kind)
    else:
        if not INSTALLER_NAME.fullmatch(row.name):
            bad(f"file name '{row.name}' is not letters, digits, '_' and '.'")
        expected = installer_accessor(row.name)
    if mod.low is not None and not mod.low <= row.size <= mod.high:
        bad(f"size {row.size} outside {mod.low}-{mod.high}")
    if row.accessor != expected:
        bad(f"accessor of '{row.name}' is {expected}")


def _check_pictures(path, rows, totals):
    def total(key):
        value, _ = totals[key]
        return value

    def where_total(key):
        return totals[key][1]

    def fail(key, message):
        raise QnError(f"{message} (rule {key} at {where_total(key)})", at(path))

    pics = [r for r in rows if r.family == "picture"]
    by_name = {}
    for r in pics:
        if r.name in by_name:
            raise QnError(f"{r.accessor}: picture '{r.name}' listed twice (line {by_name[r.name].line})",
                          at(path, r.line))
        by_name[r.name] = r
    ranges = {k: _range(total(f"{k}.size"), where_total(f"{k}.size")) for k in ("jpeg", "ico", "bmp")}
    for r in pics:
        low, high = ranges[r.kind.split(":")[0]]
        if not low <= r.size <= high:
            raise QnError(f"{r.accessor}: size {r.size} outside {low}-{high}", at(path, r.line))
    (w0, h0), (w1, h1) = (_pixels(p, where_total("jpeg.pixels")) for p in total("jpeg.pixels").split("-"))
    jpegs = [r for r in pics if r.kind.startswith("jpeg")]
    for r in jpegs:
        if not (w0 <= r.width <= w1 and h0 <= r.height <= h1):
            raise QnError(f"{r.accessor}: {r.width}x{r.height} outside {w0}x{h0}-{w1}x{h1}", at(path, r.line))
    for w, h in ((w0, h0), (w1, h1)):
        if not any((r.width, r.height) == (w, h) for r in jpegs):
            fail("jpeg.pixels", f"no JPEG picture of {w}x{h}")
    common, n = total("jpeg.commonest").split(":")
    cw, ch = _pixels(common, where_total("jpeg.commonest"))
    sizes = collections.Counter((r.width, r.height) for r in jpegs)
    if sizes[(cw, ch)] != int(n) or sizes.most_common(1)[0][1] != int(n):
        fail("jpeg.commonest", f"{sizes[(cw, ch)]} JPEG pictures of {common}, not {n}, or another size as common")
    bw, bh = _pixels(total("bmp.pixels"), where_total("bmp.pixels"))
    icons = collections.Counter()
    for r in pics:
        if r.kind == "bmp" and (r.width, r.height) != (bw, bh):
            raise QnError(f"{r.accessor}: a bitmap is {bw}x{bh}", at(path, r.line))
        if r.kind.startswith("ico:"):
            icons[f"{r.width}x{r.height}"] += 1
            length = ico_length(r.width, r.height, int(r.kind[4:]))
            if r.size != length:
                raise QnError(f"{r.accessor}: an icon of {r.width}x{r.height} at {r.kind[4:]} bits is {length} bytes",
                              at(path, r.line))
    repeats = [r for r in pics if r.same != "-"]
    for r in repeats:
        where = at(path, r.line)
        o = by_name.get(r.same)
        if o is None or o.module != r.module:
            raise QnError(f"{r.accessor}: repeats '{r.same}', not a picture of {r.module}", where)
        if o.same != "-":
            raise QnError(f"{r.accessor}: repeats '{r.same}', itself a repeat", where)
        if not r.kind.startswith("jpeg") or (o.kind, o.width, o.height, o.size) != (r.kind, r.width, r.height, r.size):
            raise QnError(f"{r.accessor}: a repeat is a JPEG picture of the kind, pixels and size of '{r.same}'", where)
    counts = collections.Counter()
    for r in pics:
        parts = r.kind.split(":")
        counts[parts[0]] += 1
        for p in parts[1:]:
            if parts[0] == "jpeg":
                counts[f"jpeg:{p}"] += 1
    for key in ("jpeg", "jpeg:colour", "jpeg:grey", "jpeg:progressive", "jpeg:jfif", "jpeg:exif", "ico", "bmp"):
        if counts[key] != int(total(key)):
            fail(key, f"{counts[key]} {key} pictures, not {total(key)}")
    for kind in ("jpeg", "ico", "bmp"):
        low, high = ranges[kind]
        sizes = [r.size for r in pics if r.kind.startswith(kind)]
        if sizes and (min(sizes) != low or max(sizes) != high):
            fail(f"{kind}.size", f"{kind} sizes run {min(sizes)}-{max(sizes)}, not {low}-{high}")
    if sum(r.size for r in pics) != int(total("picture.bytes")):
        fail("picture.bytes", f"picture payloads hold {sum(r.size for r in pics)} bytes, not {total('picture.bytes')}")
    wanted = {k: int(v) for k, v in (p.split(":") for p in total("ico.pixels").split(","))}
    if dict(icons) != wanted:
        fail("ico.pixels", f"icon sizes {dict(sorted(icons.items()))}")
    if len(repeats) != int(total("repeats")):
        fail("repeats", f"{len(repeats)} repeats, not {total('repeats')}")
    if len({r.module for r in repeats}) != int(total("repeat.modules")):
        fail("repeat.modules", f"repeats in {len({r.module for r in repeats})} modules, not {total('repeat.modules')}")
    lists = collections.OrderedDict()
    for r in pics:
        lists.setdefault(r.module, []).append(r.accessor.encode())
    in_order = sum(v == sorted(v) for v in lists.values())
    if in_order != int(total("picture.byte_order_modules")):
        fail("picture.byte_order_modules",
             f"{in_order} picture modules list their accessors in byte order, not {total('picture.byte_order_modules')}")


def _check_cad(path, rows, modules, totals):
    cad = [r for r in rows if r.family == "cad"]
    if sum(r.size for r in cad) != int(totals["cad.bytes"][0]):
        raise QnError(f"CAD payloads hold {sum(r.size for r in cad)} bytes, not {totals['cad.bytes'][0]}", at(path))
    largest = max(cad, key=lambda r: r.size, default=None)
    want = int(totals["cad.largest"][0])
    if largest is None or largest.size != want or largest.module != "sad_cad3d":
        raise QnError(f"the largest CAD payload is not a sad 3-D drawing of {want} bytes", at(path))
    for name, mod in modules.items():
        if mod.family != "cad" or not name.endswith("_cad2d"):
            continue
        two = [r for r in cad if r.module == name]
        three = [r for r in cad if r.module == name[:-2] + "3d"]
        for a, b in zip(two, three):
            if a.name != b.name:
                raise QnError(f"{b.accessor}: the 3-D module lists '{b.name}' where the 2-D one lists '{a.name}'"
                              f" (line {a.line})", at(path, b.line))
        if len({r.name for r in two}) != len(two):
            raise QnError(f"{name} lists a base twice", at(path, two[0].line))
        if name[:3] in totals["cad.byte_order"][0].split(","):
            for a, b in zip(two, two[1:]):
                if b.name.encode() < a.name.encode():
                    raise QnError(f"{b.accessor}: {name} lists its bases in byte order, '{b.name}' comes before"
                                  f" '{a.name}' (rule cad.byte_order at {totals['cad.byte_order'][1]})", at(path, b.line))


def check(path, rows, modules, totals):
    seen = {}
    for r in rows:
        if r.accessor in seen:
            raise QnError(f"accessor {r.accessor} repeated (line {seen[r.accessor]})", at(path, r.line))
        seen[r.accessor] = r.line
        _check_row(path, r, modules)
    per_module = collections.Counter(r.module for r in rows)
    for name, mod in modules.items():
        if per_module[name] != mod.count:
            first = next((r.line for r in rows if r.module == name), None)
            raise QnError(f"module {name} holds {per_module[name]} accessors, not {mod.count}", at(path, first))
        sizes = [r.size for r in rows if r.module == name]
        if mod.low is not None and (min(sizes) != mod.low or max(sizes) != mod.high):
            first = next(r.line for r in rows if r.module == name)
            raise QnError(f"module {name} sizes run {min(sizes)}-{max(sizes)}, not {mod.low}-{mod.high}",
                          at(path, first))
        if mod.kinds == ("mixed",):
            kinds = {r.kind.split(":")[0] for r in rows if r.module == name}
            if kinds != {"jpeg", "ico"}:
                first = next(r.line for r in rows if r.module == name)
                raise QnError(f"module {name} mixes icons and JPEG pictures", at(path, first))
    _check_pictures(path, rows, totals)
    _check_cad(path, rows, modules, totals)


def read(path, rules=None, totals=None):
    """The checked rows of the manifest at path; rules.tsv and totals.tsv are
    read from its folder unless given."""
    folder = os.path.dirname(os.path.abspath(path))
    modules = read_rules(rules or os.path.join(folder, "rules.tsv"))
    sums = read_totals(totals or os.path.join(folder, "totals.tsv"))
    rows = read_rows(path)
    check(path, rows, modules, sums)
    return rows


def module_order(rows):
    """The modules of each family in the order of their first row."""
    out = {f: [] for f in FAMILIES}
    for r in rows:
        if r.module not in out[r.family]:
            out[r.family].append(r.module)
    return out
