"""Texts of the fourteen language slots, one set of keys for every data file.

Slot order and keys:

   0 castellano es     5 italiano   it    10 bulgaro  bg
   1 frances    fr     6 argentino  ar    11 rumano   ro
   2 brasileiro br     7 mexicano   mx    12 chino    zh
   3 portugues  pt     8 ingles     en    13 aleman   de
   4 catalan    ca     9 gallego    gl

A slot without a text of its own shows its fallback: Portugues that of
Brasileiro, every other slot that of Castellano, which every entry must have.

The own-text rule: a text given as a slot's own must differ from every other
own text of the same entry (a repeat is written as a repeat, not as a copy).

The placeholder rule: a text is a format of one of the base library's
formatters; the check counts exactly the conversions that formatter consumes
("%%" is one percent sign and consumes nothing) and rejects any other "%".
Every slot of an entry has the same conversions in the same order.
"""
from .literals import encode as _encode
from .output import QnError

# (slot name, data key, fallback key)
SLOTS = (
    ("castellano", "es", None), ("frances", "fr", "es"), ("brasileiro", "br", "es"),
    ("portugues", "pt", "br"), ("catalan", "ca", "es"), ("italiano", "it", "es"),
    ("argentino", "ar", "es"), ("mexicano", "mx", "es"), ("ingles", "en", "es"),
    ("gallego", "gl", "es"), ("bulgaro", "bg", "es"), ("rumano", "ro", "es"),
    ("chino", "zh", "es"), ("aleman", "de", "es"),
)
KEYS = tuple(k for _, k, _ in SLOTS)
NAMES = tuple(n for n, _, _ in SLOTS)
FALLBACK = {k: f for _, k, f in SLOTS}
# The C name of each slot's index.
C_SLOTS = tuple("RANURA_" + n.upper() for n in NAMES)

# The conversions each formatter consumes, one argument each.
FORMATTERS = {
    "concaten_nousar_printf": "s",
    "nousar_formatea": "sud",
    "copiaforu_nousar_formatea": "s",
}


def slot_index(key, where=""):
    if key not in FALLBACK:
        raise QnError(f"unknown language slot {key!r} (one of {', '.join(KEYS)})", where)
    return KEYS.index(key)


def resolve(own, same=None, where=""):
    """The fourteen texts of an entry, in slot order, from its own texts (key ->
    text) and its repeats (key -> lower key whose text it shows)."""
    same = same or {}
    for k in list(own) + list(same):
        slot_index(k, where)
    for k, other in same.items():
        if k in own:
            raise QnError(f"{k} has a text of its own and repeats {other}", where)
        if slot_index(other, where) >= slot_index(k, where):
            raise QnError(f"{k} can only repeat a lower slot, not {other}", where)
    if "es" not in own:
        raise QnError("no Castellano text", where)

    def text(k):
        if k in own:
            return own[k]
        return text(same[k] if k in same else FALLBACK[k])
    return [text(k) for k in KEYS]


def check_own(own, where=""):
    """The own-text rule over an entry's own texts."""
    keys = [k for k in KEYS if k in own]
    for i, k in enumerate(keys):
        for other in keys[:i]:
            if own[k] == own[other]:
                raise QnError(f"the own {k} text equals the {other} text; "
                              f"write it as a repeat of {other} if that is meant", where)


def conversions(text, formatter="concaten_nousar_printf", where="", strict=True):
    """The conversion letters of a format, in order, as `formatter` consumes them.
    Any other "%" is an error when strict; otherwise it is text, as the
    formatter prints it."""
    if formatter not in FORMATTERS:
        raise QnError(f"unknown formatter {formatter!r}", where)
    consumed = FORMATTERS[formatter]
    out = []
    i = 0
    while i < len(text):
        if text[i] != "%":
            i += 1
            continue
        nxt = text[i + 1:i + 2]
        if nxt == "%":
            pass
        elif nxt and nxt in consumed:
            out.append(nxt)
        elif strict:
            raise QnError(f"stray '%' in {text!r} ({formatter} takes "
                          + ", ".join("%" + c for c in consumed) + " and %%)", where)
        else:
            i += 1
            continue
        i += 2
    return out


def placeholders(text, formatter="concaten_nousar_printf", where="", strict=True):
    """Number of arguments the format takes."""
    return len(conversions(text, formatter, where, strict))


def check_placeholders(texts, formatter="concaten_nousar_printf", where="", strict=True):
    """Number of arguments of an entry whose texts (a list in slot order, or a
    dict key -> text) must all take the same conversions."""
    items = texts.items() if isinstance(texts, dict) else zip(KEYS, texts)
    first = None
    for k, t in items:
        c = conversions(t, formatter, f"{where} {k}".strip() if where else k, strict)
        if first is None:
            first = (k, c)
        elif c != first[1]:
            raise QnError(f"languages differ in their placeholders: the {k} text takes "
                          f"{''.join('%' + x for x in c) or 'no arguments'}, the {first[0]} text "
                          f"{''.join('%' + x for x in first[1]) or 'none'}", where)
    return len(first[1]) if first else 0


def encode(text, key="es", bulgaro_cp1251=False, chino_hex=False, controls=False, where=""):
    """The 8-bit bytes a slot stores: code page 1252; the Bulgaro slot as code
    page 1251 when bulgaro_cp1251; the Chino slot as "FFFF" followed by the
    lower-case hex of its UTF-16LE bytes when chino_hex. Control characters are
    an error unless controls."""
    if key == "zh" and chino_hex:
        return b"FFFF" + text.encode("utf-16-le").hex().encode("ascii")
    codepage = "cp1251" if key == "bg" and bulgaro_cp1251 else "cp1252"
    data = _encode(text, codepage, where)
    if not controls and any(b < 0x20 or b == 0x7F for b in data):
        raise QnError(f"control character in {text!r}", where)
    return data


def encode_slots(texts, bulgaro_cp1251=False, chino_hex=False, controls=False, where=""):
    """The bytes of each of the fourteen texts (a list in slot order)."""
    if len(texts) != len(KEYS):
        raise QnError(f"{len(texts)} texts, there are {len(KEYS)} slots", where)
    return [encode(t, k, bulgaro_cp1251, chino_hex, controls, f"{where} {k}".strip())
            for k, t in zip(KEYS, texts)]
