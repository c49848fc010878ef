"""Checks of the clause generator: the data it refuses, and the code it writes
for each kind of text."""
import copy
import json
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import gen_clauses  # noqa: E402
from qngen.output import QnError  # noqa: E402

DATA = os.path.join(HERE, "..", "clauses.json")
PHRASES = os.path.join(HERE, "..", "..", "platform", "clausewords", "clausewords.txt")
CW = "CLAUSEWORDS_TXT_"


def item(d, code):
    return next(i for i in d["items"] if i["code"] == code)


def line(d, code, phase, n):
    return next(p for p in item(d, code)["phases"] if p["phase"] == phase)["lines"][n - 1]


class Fixture(unittest.TestCase):
    def setUp(self):
        with open(DATA, encoding="utf-8") as f:
            self.data = json.load(f)
        with open(PHRASES, encoding="utf-8") as f:
            self.phrases = f.read()
        self.tmp = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.tmp.cleanup()

    def load(self, data=None, phrases=None):
        dp = os.path.join(self.tmp.name, "clauses.json")
        pp = os.path.join(self.tmp.name, "clausewords.txt")
        with open(dp, "w", encoding="utf-8") as f:
            json.dump(self.data if data is None else data, f, ensure_ascii=False)
        with open(pp, "w", encoding="utf-8") as f:
            f.write(self.phrases if phrases is None else phrases)
        return gen_clauses.Data(dp, pp)


class Refused(Fixture):
    def changed(self, change):
        d = copy.deepcopy(self.data)
        change(d)
        return d

    def test_bad_data(self):
        def set_(obj, key, value):
            obj[key] = value

        def armadura(d):
            return next(p for p in item(d, "PYB010")["phases"] if p["phase"] == "armadura")["lines"]

        cases = [
            ("a phase of six lines", lambda d: armadura(d).append(armadura(d)[0]), "1 to 5 lines"),
            ("a phase without lines", lambda d: armadura(d).clear(), "1 to 5 lines"),
            ("four rejections",
             lambda d: line(d, "PEM010", "previo_colocacion", 1)["rejections"].append(CW + "previo_coloc__0_rechz_0"),
             "1 to 3 rejections"),
            ("a template with two argument counts",
             lambda d: set_(line(d, "PEA010", "sellado", 1), "count",
                            {"phrase": CW + "sellado__0_nro", "with": ["10", "5"]}), "used with"),
            ("an unknown phrase",
             lambda d: set_(line(d, "PYA010", "sellado", 1), "check", CW + "nada_0_verif"), "no such phrase"),
            ("a check phrase as a count",
             lambda d: set_(line(d, "PYA010", "sellado", 1), "count", CW + "sellado__0b_verif"), "no _nro phrase"),
            ("a literal that is neither number nor variable",
             lambda d: set_(line(d, "PYB020", "uniones", 1), "count",
                            {"phrase": CW + "uniones_0_nro", "with": ["%s"]}), "literal argument"),
            ("an own table where the library has none",
             lambda d: set_(line(d, "PYA010", "sellado", 1), "count", "own table"), "has no own table"),
            ("an own table with a placeholder in one slot",
             lambda d: set_(d["libraries"]["pa_clauses"]["own_table"], "fr", "1 toutes les %s portes"),
             "the fr text takes %s"),
            ("an own table with a placeholder",
             lambda d: d["libraries"]["pr_clauses"].update(own_table={"es": "1 cada %s"}) or
             set_(line(d, "PRF010", "miras", 1), "count", "own table"), "takes no"),
            ("an own table with a stray percent",
             lambda d: set_(d["libraries"]["pd_clauses"]["own_table"], "ca", "1 per planta %d"), "stray"),
            ("an own text repeating another",
             lambda d: set_(d["libraries"]["pm_clauses"]["own_table"], "gl", "Colocação da porta."), "equals"),
            ("a twin in another library",
             lambda d: set_(item(d, "PML010"), "same_as", "PDB010"), "another library"),
            ("a twin of a twin",
             lambda d: set_(item(d, "PML010"), "same_as", "PDB030"), "no item with phases"),
            ("a repeated phase",
             lambda d: item(d, "PYF010")["phases"].append(copy.deepcopy(item(d, "PYF010")["phases"][0])),
             "phase given twice"),
            ("a phase key with a capital",
             lambda d: set_(item(d, "PYF010")["phases"][0], "phase", "Acopio"), "lower-case"),
            ("an item out of its library's order",
             lambda d: d["libraries"]["py_clauses"]["items"].reverse(), "the items of py_clauses"),
            ("a wrong line total",
             lambda d: set_(d["libraries"]["pr_clauses"], "lines", 7), "lines of pr_clauses"),
            ("a wrong phrase total",
             lambda d: set_(d["totals"], "phrases", 94), "phrases"),
            ("an unknown key",
             lambda d: set_(item(d, "PYF010"), "unit", "m2"), "unknown keys"),
        ]
        for what, change, message in cases:
            with self.subTest(what):
                with self.assertRaises(QnError) as e:
                    self.load(self.changed(change))
                self.assertIn(message, str(e.exception))

    def test_phrase_texts_must_take_what_their_uses_pass(self):
        def texts(name, es, fr, br):
            return f"{name}\n  es: {name}: {es}\n  fr: {name} : {fr}\n  br: {name}: {br}\n"

        cases = [
            ("a template without its place", CW + "sellado__0_nro",
             ("número de comprobaciones", "nombre de vérifications", "número de verificações"),
             "takes 0 arguments, its uses pass 1"),
            ("a two-argument template with one place", CW + "regleado__0_rechz_3",
             ("condición de rechazo (%s)", "condition de rejet (%s)", "condição de rejeição (%s)"),
             "takes 1 arguments, its uses pass 2"),
            ("a plain phrase with a place", CW + "curado_0_verif",
             ("comprobación %s", "vérification %s", "verificação %s"), "takes 1 arguments, its uses pass 0"),
            ("a stray %d", CW + "uniones_0_nro",
             ("número de comprobaciones (%d)", "nombre de vérifications (%d)", "número de verificações (%d)"),
             "stray"),
            ("one slot with another count", CW + "uniones_0_nro",
             ("número de comprobaciones (%s)", "nombre de vérifications", "número de verificações (%s)"),
             "languages differ"),
        ]
        for what, name, (es, fr, br), message in cases:
            with self.subTest(what):
                start = self.phrases.index(name + "\n")
                end = self.phrases.index("\n\n", start) + 1
                text = self.phrases[:start] + texts(name, es, fr, br) + self.phrases[end:]
                with self.assertRaises(QnError) as e:
                    self.load(phrases=text)
                self.assertIn(message, str(e.exception))


class Written(Fixture):
    def source(self, library):
        return gen_clauses.Writer(self.load(), library).source()

    def test_formatted_text_copies_arguments_fetches_template_last_and_frees_in_order(self):
        src = self.source("pr_clauses")
        want = (f"    char* argumento_1 = cad_copia_cadena(nousar_original({CW}colocacion_revestir__0_nro_0));\n"
                f"    char* argumento_2 = cad_copia_cadena(nousar_original({CW}nivelacion_0_nro));\n"
                f"    const char* formato = nousar_original({CW}replanteo_0_nro);\n"
                "    char* texto = concaten_nousar_printf(formato, argumento_1, argumento_2, "
                "static_cast<const char*>(nullptr));\n"
                "    quonstr_destruye(&argumento_1);\n"
                "    quonstr_destruye(&argumento_2);\n"
                "    return texto;\n")
        self.assertIn(want, src)

    def test_bracketed_variable_is_passed_as_the_static_literal(self):
        src = self.source("py_clauses")
        self.assertIn('= "[canto_cm]";', src)
        body = [b for b in src.split("\n\n") if f"nousar_original({CW}hormigon_0_rechz_0b)" in b]
        self.assertEqual(len(body), 1)
        self.assertNotIn("argumento", body[0])
        self.assertIn("concaten_nousar_printf(formato, kTexto_", body[0])

    def test_equal_builders_are_one_function_and_twins_share_them(self):
        src = self.source("pm_clauses")
        self.assertEqual(src.count("return arr_CreaPunteroConTipo(0);"), 1)
        exports = src.split("}  // namespace")[1]
        pma = exports.split("pma010_crea_pliego")[1].split("\n}\n")[0]
        pml = exports.split("pml010_crea_pliego")[1].split("\n}\n")[0]
        self.assertEqual(pma, pml)
        self.assertEqual(pma.count("keymap_nousar_anyade_generado"), 3)
        self.assertIn("keymap_nousar_crea_generado(bpclausu_destruye_generado, nullptr)", pma)

    def test_own_table_fills_fourteen_slots(self):
        src = self.source("pa_clauses")
        fill = src.split("void textos_propios")[1].split("}")[0]
        self.assertEqual(fill.count("t->textos["), 14)
        self.assertIn('"1 cada 5 portas"', src)
        self.assertEqual(src.count('"1 cada 5 portas"'), 1)  # Brasileiro, Portugues and Gallego share it


if __name__ == "__main__":
    unittest.main()
