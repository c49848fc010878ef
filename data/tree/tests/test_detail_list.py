"""The list reader refuses what the edition's list cannot hold."""
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import detail_list  # noqa: E402
from qngen.output import QnError  # noqa: E402


def read(text, check_totals=False):
    with tempfile.NamedTemporaryFile("w", suffix=".lis", delete=False) as f:
        f.write(text)
    try:
        return detail_list.read_details(f.name, check_totals)
    finally:
        os.unlink(f.name)


class DetailList(unittest.TestCase):
    def test_the_edition_list(self):
        details = detail_list.read_details()
        self.assertEqual(len(details), 272)
        by_code = {d.code: d for d in details}
        # Rows of the table, written by hand.
        self.assertEqual(by_code["qab012"].counts, (2, 2, 2, 2, 3, 4))
        self.assertEqual(by_code["qab012"].accessors, 194)
        self.assertEqual(by_code["isb011a"].counts, (1,))
        self.assertEqual(by_code["iss010"].accessors, 12)
        self.assertEqual(by_code["nif010"].source_name, "nif010.no_existe")
        self.assertEqual(by_code["qab020h"].source_name, "qab020h.5_3_2_3_2")
        self.assertFalse(by_code["nig210"].delivered)
        self.assertEqual(by_code["nig210"].counts, (2,))
        self.assertEqual(sum(d.delivered for d in details), 271)

    def test_a_code_may_begin_with_zero(self):
        self.assertEqual([d.code for d in read("0aa010 2\n")], ["0aa010"])

    def test_bad_lines(self):
        cases = [
            ("QAB020 2\n", "bad detail code"),          # upper case
            ("qab020abcd 2\n", "bad detail code"),      # four letters of suffix
            ("qa1020 2\n", "bad detail code"),
            ("1aa010 2\n", "bad detail code"),      # a leading digit other than 0
            ("qab020 0\n", "bad option count"),
            ("qab020 11\n", "bad option count"),
            ("qab020 2_x\n", "bad option count"),
            ("qab020 2__3\n", "bad option count"),
            ("qab020 1_1_1_1_1_1_1\n", "7 parameters"),
            ("qab020 2\nqab020 3\n", "repeated"),
            ("qab020 2 missing\n", "unknown mark"),
            ("qab020\n", "fields"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                with self.assertRaises(QnError) as e:
                    read(text)
                self.assertIn(message, str(e.exception))

    def test_totals_are_checked(self):
        with open(detail_list.LIST, encoding="utf-8") as f:
            lines = f.read().splitlines()
        # One module less, and one count changed: each breaks a total.
        less = [l for l in lines if not l.startswith("iss010 ")]
        with self.assertRaises(QnError) as e:
            read("\n".join(less) + "\n", True)
        self.assertIn("modules: 270", str(e.exception))
        changed = [("qab012 2_2_2_2_3_5" if l.startswith("qab012 ") else l) for l in lines]
        with self.assertRaises(QnError) as e:
            read("\n".join(changed) + "\n", True)
        self.assertIn("accessors", str(e.exception))


if __name__ == "__main__":
    unittest.main()
