"""C and C++ literals of generated code.

Bytes are written as ordinary string literals: printable ASCII as itself, every
other byte (and the double quote, backslash and question mark) as a 3-digit
octal escape, which never runs into the next character. Binary payloads are
string-literal pieces of 3-digit octal escapes, or an .incbin of the file;
never brace initialiser lists, which the compiler reads a hundred times slower.
"""
import re

from .output import QnError

IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")

_PLAIN = frozenset(b for b in range(0x20, 0x7F) if b not in b'"\\?')


def is_ident(name):
    """Whether name is a C identifier."""
    return isinstance(name, str) and IDENT.match(name) is not None


def check_ident(name, where="", what="name"):
    """name itself, or QnError when it is no C identifier."""
    if not is_ident(name):
        raise QnError(f"bad {what} {name!r}", where)
    return name


def c_bytes(data):
    """A C string literal of the bytes (without the terminating null)."""
    return '"' + "".join(chr(b) if b in _PLAIN else "\\%03o" % b for b in data) + '"'


def encode(text, codepage="cp1252", where=""):
    """The code-page bytes of text, or QnError naming the first character outside it."""
    try:
        return text.encode(codepage)
    except UnicodeEncodeError as e:
        raise QnError(f"{text[e.start:e.end]!r} is not in code page {codepage[2:]}", where) from None


def c_string(text, codepage="cp1252", where=""):
    """A C string literal of the code-page bytes of text."""
    return c_bytes(encode(text, codepage, where))


def u_string(text):
    """A u"..." literal of the UTF-16 code units of text. Units outside printable
    ASCII are hex escapes; a literal is closed and reopened after one when the
    next character is a hex digit, so that the escape ends where it should."""
    units = text.encode("utf-16-le")
    out = ['u"']
    escaped = False
    for i in range(0, len(units), 2):
        u = units[i] | (units[i + 1] << 8)
        if u in _PLAIN:
            c = chr(u)
            if escaped and c in "0123456789abcdefABCDEF":
                out.append('" u"')
            out.append(c)
            escaped = False
        else:
            out.append("\\x%04x" % u)
            escaped = True
    out.append('"')
    return "".join(out)


def octal_pieces(data, size=4096):
    """The payload as string-literal pieces of `size` bytes each, every byte a
    3-digit octal escape."""
    if size < 1:
        raise ValueError("piece size")
    return ['"' + "".join("\\%03o" % b for b in data[i:i + size]) + '"'
            for i in range(0, len(data), size)] or ['""']


def byte_array(name, data, type_name="uint8_t", size=4096, storage="extern const"):
    """Definition of the array `name` holding data (plus one null after it, the
    string literal's), and of `name`_longitud, its length without the null."""
    check_ident(name)
    lines = [f"{storage} {type_name} {name}[{len(data) + 1}] ="]
    lines += ["    " + p for p in octal_pieces(data, size)]
    lines[-1] += ";"
    lines.append(f"{storage} uint32_t {name}_longitud = {len(data)};")
    return "\n".join(lines)


def asm_string(text):
    """An assembler string of text (for .incbin and .asciz)."""
    return '"' + "".join(chr(b) if 0x20 <= b < 0x7F and b not in b'"\\' else "\\%03o" % b
                         for b in text.encode("utf-8")) + '"'


def incbin(symbol, path, section=".rodata", align=4, length_symbol=True, skip=None, count=None):
    """Assembly that embeds the file at path under the hidden symbol `symbol`, in
    a read-only section of its own, aligned to `align` bytes and followed by one
    null byte; with length_symbol, `symbol`_longitud is a hidden 32-bit length
    (without the null). With skip and count, only the `count` bytes from byte
    `skip` of the file are embedded."""
    check_ident(symbol, what="symbol")
    span = ""
    if skip is not None or count is not None:
        if not (isinstance(skip, int) and isinstance(count, int) and skip >= 0 and count >= 0):
            raise QnError(f"bad byte range {skip!r}, {count!r} of {symbol}")
        span = f", {skip}, {count}"
    out = [
        f'    .section {section}.{symbol},"a",@progbits',
        f"    .balign {align}",
        f"    .globl {symbol}",
        f"    .hidden {symbol}",
        f"    .type {symbol}, @object",
        f"{symbol}:",
        f"    .incbin {asm_string(path)}{span}",
        f".L{symbol}_fin:",
        "    .byte 0",
        f"    .size {symbol}, .-{symbol}",
    ]
    if length_symbol:
        out += [
            "    .balign 4",
            f"    .globl {symbol}_longitud",
            f"    .hidden {symbol}_longitud",
            f"    .type {symbol}_longitud, @object",
            f"{symbol}_longitud:",
            f"    .long .L{symbol}_fin - {symbol}",
            f"    .size {symbol}_longitud, 4",
        ]
    return "\n".join(out) + "\n"


NOTE_GNU_STACK = '    .section .note.GNU-stack,"",@progbits\n'


def incbin_file(entries, section=".rodata", align=4):
    """A whole assembly file embedding each (symbol, path) or (symbol, path,
    skip, count) of entries."""
    return ("# Generated; do not edit.\n"
            + "".join(incbin(e[0], e[1], section, align, skip=e[2] if len(e) > 2 else None,
                             count=e[3] if len(e) > 2 else None) for e in entries) + NOTE_GNU_STACK)
