"""Tests of the generator core. Expectations are written out by hand; the
literal and stub tests compile what they emit and read the bytes back."""
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", ".."))

from qngen import imports, lists, literals, output, texts  # noqa: E402
from qngen.output import QnError  # noqa: E402


def compile_and_run(sources, workdir, flags=()):
    """Builds the C sources (name -> text) into a program and returns its output."""
    paths = []
    for name, text in sources.items():
        p = os.path.join(workdir, name)
        with open(p, "w", encoding="utf-8") as f:
            f.write(text)
        paths.append(p)
    exe = os.path.join(workdir, "prog")
    subprocess.run(["cc", "-std=c11", "-Wall", "-Werror", "-o", exe, *flags] + paths, check=True)
    return subprocess.run([exe], check=True, capture_output=True).stdout


DUMP_C = r"""
#include <stdio.h>
#include <stdint.h>
%s
int main(void) { %s return 0; }
"""


class Literals(unittest.TestCase):
    def test_c_string_cases(self):
        cases = [
            ("abc", '"abc"'),
            ('a"b\\c?', '"a\\042b\\134c\\077"'),
            ("é1", '"\\3511"'),              # escape of 3 digits, then a digit
            ("€", '"\\200"'),                # code page 1252, not Latin-1
            ("\t", '"\\011"'),
        ]
        for text, want in cases:
            with self.subTest(text=text):
                self.assertEqual(literals.c_string(text), want)
        self.assertEqual(literals.c_string("Ж", "cp1251"), '"\\306"')
        with self.assertRaises(QnError) as e:
            literals.c_string("aЖ", where="f.txt:3")
        self.assertEqual(str(e.exception), "f.txt:3: 'Ж' is not in code page 1252")

    def test_u_string_cases(self):
        cases = [
            ("abc", 'u"abc"'),
            ("é", 'u"\\x00e9"'),
            ("éa", 'u"\\x00e9" u"a"'),       # a hex digit after an escape
            ("ég", 'u"\\x00e9g"'),
            ("😀", 'u"\\xd83d\\xde00"'),
            ('"\\', 'u"\\x0022\\x005c"'),
        ]
        for text, want in cases:
            with self.subTest(text=text):
                self.assertEqual(literals.u_string(text), want)

    def test_identifiers(self):
        for name, ok in (("a_1", True), ("_x", True), ("1a", False), ("a-b", False), ("", False),
                         ("a b", False)):
            with self.subTest(name=name):
                self.assertEqual(literals.is_ident(name), ok)
        with self.assertRaises(QnError):
            literals.check_ident("1a")

    def test_pieces_and_incbin_give_back_the_bytes(self):
        payload = bytes(range(256)) * 3 + b"\0\0end"
        with tempfile.TemporaryDirectory() as d:
            bin_path = os.path.join(d, "payload bin")
            with open(bin_path, "wb") as f:
                f.write(payload)
            pieces = literals.octal_pieces(payload, 100)
            self.assertEqual(len(pieces), 8)
            self.assertTrue(all(p.count("\\") == 100 for p in pieces[:-1]))
            text = "€ñ\"?"
            c_defs = (literals.byte_array("arr", payload, "unsigned char", 100, storage="const")
                      + "\nextern const unsigned char bin[]; extern const uint32_t bin_longitud;\n"
                      + "static const char txt[] = " + literals.c_string(text) + ";\n")
            body = ("fwrite(arr, 1, arr_longitud, stdout); fwrite(bin, 1, bin_longitud, stdout);"
                    "fwrite(txt, 1, sizeof txt - 1, stdout);"
                    "printf(\"|%d|%d\", (int)((uintptr_t)bin % 4), bin[bin_longitud]);")
            out = compile_and_run({
                "m.c": DUMP_C % (c_defs, body),
                "d.s": literals.incbin_file([("bin", bin_path)]),
            }, d)
        self.assertEqual(out, payload + payload + text.encode("cp1252") + b"|0|0")


class Texts(unittest.TestCase):
    def test_slots(self):
        self.assertEqual(len(texts.SLOTS), 14)
        self.assertEqual(texts.KEYS[:5], ("es", "fr", "br", "pt", "ca"))
        self.assertEqual(texts.C_SLOTS[9], "RANURA_GALLEGO")
        self.assertEqual(texts.NAMES[13], "aleman")

    def test_resolve_fallbacks_and_repeats(self):
        got = texts.resolve({"es": "E", "fr": "F", "br": "B"})
        self.assertEqual(got, ["E", "F", "B", "B"] + ["E"] * 10)
        got = texts.resolve({"es": "E", "fr": "F"}, {"ca": "fr", "gl": "br"})
        self.assertEqual(got[4], "F")
        self.assertEqual(got[9], "E")
        faults = [
            ({"fr": "F"}, {}, "no Castellano text"),
            ({"es": "E", "xx": "X"}, {}, "unknown language slot 'xx'"),
            ({"es": "E"}, {"fr": "ca"}, "fr can only repeat a lower slot, not ca"),
            ({"es": "E", "fr": "F"}, {"fr": "es"}, "fr has a text of its own and repeats es"),
        ]
        for own, same, msg in faults:
            with self.subTest(msg=msg), self.assertRaises(QnError) as e:
                texts.resolve(own, same)
            self.assertIn(msg, str(e.exception))

    def test_own_text_rule(self):
        texts.check_own({"es": "a", "fr": "b", "gl": "c"})
        with self.assertRaises(QnError) as e:
            texts.check_own({"es": "a", "fr": "b", "gl": "b"}, "x:1")
        self.assertEqual(str(e.exception), "x:1: the own gl text equals the fr text; "
                                           "write it as a repeat of fr if that is meant")

    def test_placeholders_count_what_the_formatter_consumes(self):
        cases = [
            ("%s y %s", "concaten_nousar_printf", 2),
            ("100%% de %s", "concaten_nousar_printf", 1),
            ("%%s", "concaten_nousar_printf", 0),
            ("%s: %d de %u", "nousar_formatea", 3),
            ("nada", "nousar_formatea", 0),
        ]
        for text, fmt, n in cases:
            with self.subTest(text=text, fmt=fmt):
                self.assertEqual(texts.placeholders(text, fmt), n)
        for text, fmt in (("%d", "concaten_nousar_printf"), ("50%", "nousar_formatea"),
                          ("%x", "nousar_formatea"), ("% s", "concaten_nousar_printf")):
            with self.subTest(stray=text), self.assertRaises(QnError):
                texts.placeholders(text, fmt)
        # not strict, a "%" the formatter does not consume is text
        for text, n in (("100 %", 0), ("%d de %s", 1), ("%", 0), ("%%%s", 1)):
            with self.subTest(lenient=text):
                self.assertEqual(texts.placeholders(text, strict=False), n)

    def test_every_slot_takes_the_same_conversions(self):
        self.assertEqual(texts.check_placeholders({"es": "%s-%d", "fr": "%s=%d"}, "nousar_formatea"), 2)
        with self.assertRaises(QnError):
            texts.check_placeholders({"es": "%s-%d", "fr": "%d-%s"}, "nousar_formatea")
        with self.assertRaises(QnError):
            texts.check_placeholders(["%s", "x"] + ["%s"] * 12)

    def test_encode(self):
        self.assertEqual(texts.encode("ñ"), b"\xf1")
        self.assertEqual(texts.encode("Жа", "bg", bulgaro_cp1251=True), b"\xc6\xe0")
        with self.assertRaises(QnError):
            texts.encode("Жа", "bg")
        self.assertEqual(texts.encode("中a", "zh", chino_hex=True), b"FFFF2d4e6100")
        with self.assertRaises(QnError):
            texts.encode("中", "es", chino_hex=True)
        with self.assertRaises(QnError):
            texts.encode("a\nb")
        self.assertEqual(texts.encode("a\nb", controls=True), b"a\nb")
        slots = texts.encode_slots(texts.resolve({"es": "a", "zh": "中"}), chino_hex=True)
        self.assertEqual(slots[12], b"FFFF2d4e")
        self.assertEqual(slots[13], b"a")


class Lists(unittest.TestCase):
    def write(self, d, text):
        p = os.path.join(d, "l.txt")
        with open(p, "w", encoding="utf-8") as f:
            f.write(text)
        return p

    def test_read_list(self):
        with tempfile.TemporaryDirectory() as d:
            p = self.write(d, "# head\nalpha\n\n  beta  # note\n")
            self.assertEqual(lists.read_list(p), ["alpha", "beta"])
            p = self.write(d, "a\nb\na\n")
            with self.assertRaises(QnError) as e:
                lists.read_list(p)
            self.assertEqual(str(e.exception), f"{p}:3: entry a repeated (first at line 1)")
            p = self.write(d, "ok_1\n2bad\n")
            with self.assertRaises(QnError) as e:
                lists.read_exports(p)
            self.assertEqual(str(e.exception), f"{p}:2: bad symbol '2bad'")

    def test_read_rows(self):
        with tempfile.TemporaryDirectory() as d:
            p = self.write(d, "ABC 001 002\n# x\nDEF 003\n")
            self.assertEqual(lists.read_rows(p, 2), [(1, ["ABC", "001", "002"]), (3, ["DEF", "003"])])
            p = self.write(d, "kind | name\n 0 | a b  # note\n")
            self.assertEqual(lists.read_rows(p, 2, sep="|"), [(1, ["kind", "name"]), (2, ["0", "a b"])])
            p = self.write(d, "ABC\n")
            with self.assertRaises(QnError) as e:
                lists.read_rows(p, 2)
            self.assertEqual(str(e.exception), f"{p}:1: 1 fields, expected at least 2")

    def test_entry_lines_keep_hashes_and_indentation(self):
        with tempfile.TemporaryDirectory() as d:
            p = self.write(d, "# head\n\ntext A  \n  es: n.º #1\n   # note\n\t\n")
            self.assertEqual(list(lists.entry_lines(p)), [(3, "text A  "), (4, "  es: n.º #1")])


class Output(unittest.TestCase):
    def test_write_if_changed(self):
        with tempfile.TemporaryDirectory() as d:
            p = os.path.join(d, "sub", "f.txt")
            self.assertTrue(output.write_if_changed(p, "x"))
            os.utime(p, (1, 1))
            self.assertFalse(output.write_if_changed(p, "x"))
            self.assertEqual(os.stat(p).st_mtime, 1)
            self.assertTrue(output.write_if_changed(p, b"y"))

    def test_library_record_writes_list_script_and_fragment(self):
        lib = output.Library("libx", ["f", "g"], ["/g/x.cpp"], {"quonstr": ["a"], "vectkit": None})
        with tempfile.TemporaryDirectory() as d:
            cm = os.path.join(d, "area.cmake")
            output.write_libraries([lib], d, d, cm, "demo", "set(EXTRA 1)\n")
            with open(os.path.join(d, "libx.exports")) as f:
                self.assertEqual(f.read(), "f\ng\n")
            with open(os.path.join(d, "libx.map")) as f:
                self.assertEqual(f.read(), "{\n  global:\n    f;\n    g;\n  local: *;\n};\n")
            with open(cm) as f:
                self.assertEqual(f.read(), "# Generated; do not edit.\n"
                                 "set(QN_LIBRARIES_demo libx)\n"
                                 "set(QN_SOURCES_libx /g/x.cpp)\n"
                                 "set(QN_IMPORTS_libx quonstr vectkit)\n"
                                 "set(QN_IMPORT_FUNCS_libx__quonstr a)\n"
                                 "set(QN_IMPORT_FUNCS_libx__vectkit )\n"
                                 "set(EXTRA 1)\n")
        self.assertEqual(output.version_script([]), "{\n  local: *;\n};\n")
        with self.assertRaises(QnError):
            output.Library("x", ["f", "f"])

    def test_cpp_source(self):
        got = output.cpp_source("T", ["cstdint"], ["a.h", "b.h", "a.h"], ["void f(void);"],
                                ["const char k[] = \"x\";"], ["int g() { return 1; }"], ["QN_EXPORT int h();"])
        self.assertEqual(got, "// T\n#include <cstdint>\n\n#include \"a.h\"\n#include \"b.h\"\n\n"
                              "extern \"C\" {\nvoid f(void);\n}\n\nnamespace {\n\nconst char k[] = \"x\";\n\n"
                              "int g() { return 1; }\n}  // namespace\n\nQN_EXPORT int h();")

    def test_error_style(self):
        r = subprocess.run([sys.executable, "-c",
                            "import sys; sys.path.insert(0, %r)\n"
                            "from qngen import output\n"
                            "def m(a): raise output.QnError('broken', output.at('d.json', 7))\n"
                            "output.run(m)" % os.path.join(os.path.dirname(__file__), "..", "..")],
                           capture_output=True, text=True)
        self.assertEqual((r.returncode, r.stderr), (1, "d.json:7: broken\n"))


STUB_MAIN = r"""
#include <stdio.h>
#include <string.h>
#include <stdint.h>
struct Library { const char* name; void* handle; };
struct Import { void* target; struct Library* library; const char* function; };
int uno(int); int dos(int);
static int real_uno(int x) { return x + 1; }
static int real_dos(int x) { return x * 2; }
void* dimp_resolve(struct Import* imp) {
    printf("[%s.%s]", imp->library->name, imp->function);
    imp->target = strcmp(imp->function, "uno") == 0 ? (void*)real_uno : (void*)real_dos;
    return imp->target;
}
__asm__(".text\n.globl dimp_thunk\ndimp_thunk:\n push %rdi\n mov %r11, %rdi\n"
        " call dimp_resolve\n pop %rdi\n jmp *%rax\n");
int main(void) {
    int a = uno(1), b = uno(2), c = dos(5);
    printf("%d %d %d\n", a, b, c);
    return 0;
}
"""


class Imports(unittest.TestCase):
    def test_stubs_bind_at_first_call(self):
        asm = imports.stub_assembly({"ejemplo": ["uno", "dos"], "0tra": ["tres"]})
        with tempfile.TemporaryDirectory() as d:
            out = compile_and_run({"m.c": STUB_MAIN, "s.s": asm}, d, ["-Wl,--gc-sections"])
            syms = subprocess.run(["nm", os.path.join(d, "prog")], capture_output=True, text=True).stdout
        # uno binds once, dos at its own first call; the record names library and function
        self.assertEqual(out, b"[ejemplo.uno][ejemplo.dos]2 3 10\n")
        # the linker keeps only the stubs that are called
        self.assertNotIn("tres", syms.split())
        self.assertIn("uno", syms.split())
        for fault in ({"a-b": ["f"]}, {"a": ["f g"]}, [("a", ["f"]), ("b", ["f"])]):
            with self.subTest(fault=fault), self.assertRaises(QnError):
                imports.stub_assembly(fault)

    def test_select(self):
        self.assertEqual(imports.select(["a", "b"], []), ["a", "b"])
        self.assertEqual(imports.select(["a", "b"], ["b", "b"]), ["b"])
        with self.assertRaises(QnError) as e:
            imports.select(["a"], ["c"], "lib")
        self.assertEqual(str(e.exception), "lib: does not export c")


if __name__ == "__main__":
    unittest.main()
