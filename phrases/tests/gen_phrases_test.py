"""Checks of the phrase generator's stand-in sections: any upper-case prefix,
no chapter letter, the same text rules as the phrase modules."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import gen_phrases  # noqa: E402

STANDIN = """standin clausewords

CLAUSEWORDS_TXT_a_verif
  es: comprobación
  fr: vérification

PDB_TXT_b_nro
  es: uno cada %s
"""


class StandinSections(unittest.TestCase):
    def parse(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as f:
            f.write(text)
        try:
            modules, phrases = gen_phrases.parse(f.name)
            return modules, phrases, gen_phrases.check(modules, phrases)
        finally:
            os.unlink(f.name)

    def test_any_prefix_without_a_chapter_letter(self):
        modules, phrases, resolved = self.parse(STANDIN)
        self.assertEqual(modules, {"clausewords": None})
        self.assertEqual([p.name for p in phrases], ["CLAUSEWORDS_TXT_a_verif", "PDB_TXT_b_nro"])
        self.assertEqual(phrases[0].text("pt"), "comprobación")
        src = gen_phrases.generate("clausewords", phrases, resolved, "x.txt")
        self.assertIn('QN_EXPORT void PDB_TXT_b_nro(TextosIdiomaC_t* tabla)', src)
        self.assertIn(r'"v\351rification"', src)

    def test_refused(self):
        cases = [
            ("a stand-in with a letter", STANDIN.replace("standin clausewords", "standin clausewords C"),
             "expected 'standin <name>'"),
            ("a lower-case prefix", STANDIN.replace("PDB_TXT_b_nro", "pdb_TXT_b_nro"), "bad phrase name"),
            ("a module keeps its letter", "module m_tarif M\n\nP_TXT_a\n  es: a\n", "chapter letter"),
            ("a stray percent", STANDIN.replace("uno cada %s", "uno cada %d"), "stray"),
        ]
        for what, text, message in cases:
            with self.subTest(what):
                with self.assertRaises(gen_phrases.QnError) as e:
                    self.parse(text)
                self.assertIn(message, str(e.exception))


if __name__ == "__main__":
    unittest.main()
