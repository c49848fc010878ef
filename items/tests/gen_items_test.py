"""Checks of the item-module generator: the data it refuses, the slot rule of its
fillers, its text literals and the part-list rule."""
import copy
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
import gen_items  # noqa: E402

BASE = {
    "module": "prueba_tarif",
    "texts": {
        "t": {"es": "Título.", "fr": "Titre.", "br": "Título (br).", "ca": "Títol."},
        "n": {"es": "%s, %s.", "fr": "%s; %s."},
    },
    "items": [{
        "codigo": "ABC010", "codigo_base": "", "unidad": "m2",
        "families": [{"name": "abc_010", "module": "opt_ab"}],
        "mantenimiento_decenal": "2", "fecha": [11, 9, 2011],
        "titulo": {"filler": "t"},
        "nombre": {"filler": "n", "args": ["[abc_010_a]", "[abc_010_b]"]},
        "descripcion": {"literal": "%s.", "args": ["[abc_010_descripcion]"]},
    }],
}


def module(change=None):
    data = copy.deepcopy(BASE)
    if change:
        change(data)
    m = gen_items.Module(data)
    m.generate()
    return m


def item(data):
    return data["items"][0]


class Refused(unittest.TestCase):
    CASES = [
        ("own text equal to Castellano", lambda d: d["texts"]["t"].update(gl="Título.")),
        ("own text with other places", lambda d: d["texts"]["n"].update(ca="%s.")),
        ("unknown slot", lambda d: d["texts"]["t"].update(it="Titolo.")),
        ("fewer arguments than places", lambda d: item(d)["nombre"].update(args=["[abc_010_a]"])),
        ("format without arguments", lambda d: item(d).update(nombre={"filler": "n"})),
        ("literal with too many arguments", lambda d: item(d)["descripcion"]["args"].append("[x]")),
        ("recipe of two kinds", lambda d: item(d).update(titulo={"filler": "t", "literal": "x"})),
        ("unknown filler", lambda d: item(d).update(titulo={"filler": "zz"})),
        ("unknown item key", lambda d: item(d).update(descripcon={})),
        ("bad unit", lambda d: item(d).update(unidad="m3")),
        ("bad code", lambda d: item(d).update(codigo="abc010")),
        ("bad base code", lambda d: item(d).update(codigo_base=None)),
        ("three families", lambda d: item(d)["families"].extend([{"name": "b"}, {"name": "c"}])),
        ("family without module", lambda d: item(d)["families"][0].pop("module")),
        ("twelve flags", lambda d: item(d).update(bpvisproy=[1] * 12)),
        ("flag not 0 or 1", lambda d: item(d).update(marca=2)),
        ("month from 1", lambda d: item(d).update(fecha=[11, 12, 2011])),
        ("unknown yield group", lambda d: item(d).update(rendimientos={"materials": []})),
        ("bad yield line", lambda d: item(d).update(rendimientos={"materiales": [["x"]]})),
        ("text outside code page 1252", lambda d: d["texts"]["t"].update(fr="Titre \u0101.")),
    ]

    def test_refused(self):
        for name, change in self.CASES:
            with self.subTest(name):
                with self.assertRaises((gen_items.DataError, KeyError, TypeError)):
                    module(change)

    def test_base_is_accepted(self):
        m = module()
        self.assertEqual(m.export_names, ["abc010_crea", "abc010_codigo_base", "abc010_crea_partida"])
        m = module(lambda d: item(d).update(creates=False))
        self.assertEqual(m.export_names, ["abc010_crea_partida"])


class Fillers(unittest.TestCase):
    def slots(self, m, filler):
        code = m.cpp()
        body = code[code.index(f"// {filler}\n"):]
        body = body[:body.index("}\n")]
        return dict(re.findall(r"t->textos\[(RANURA_\w+)\] = (kTexto_\d+);", body))

    def test_slot_rule(self):
        m = module()
        s = self.slots(m, "t")
        self.assertEqual(len(s), 14)
        es, fr, br, ca = s["RANURA_CASTELLANO"], s["RANURA_FRANCES"], s["RANURA_BRASILEIRO"], s["RANURA_CATALAN"]
        self.assertEqual(len({es, fr, br, ca}), 4)
        self.assertEqual(s["RANURA_PORTUGUES"], br)
        self.assertEqual(s["RANURA_GALLEGO"], es)  # no Gallego text of its own
        for slot in ("ITALIANO", "ARGENTINO", "MEXICANO", "INGLES", "BULGARO", "RUMANO", "CHINO", "ALEMAN"):
            self.assertEqual(s["RANURA_" + slot], es, slot)
        n = self.slots(m, "n")
        self.assertEqual(n["RANURA_PORTUGUES"], n["RANURA_CASTELLANO"])  # no Brasileiro text either

    def test_literals(self):
        cases = [
            ("Título \"BRIXWALL\"", '"T\\355tulo \\042BRIXWALL\\042"'),
            ("m²", '"m\\262"'),
            ("\"1", '"\\0421"'),
            ("a\\b?", '"a\\134b\\077"'),
            ("col·locació €", '"col\\267locaci\\363 \\200"'),
        ]
        for text, literal in cases:
            with self.subTest(text):
                self.assertEqual(gen_items.c_text(text), literal)

    def test_places(self):
        for fmt, n in [("%s.", 1), ("20%% de %s", 1), ("%s, %s %s", 3), ("%%s", 0), ("100 %", 0), ("", 0)]:
            with self.subTest(fmt):
                self.assertEqual(gen_items.places(fmt), n)


class PartLists(unittest.TestCase):
    def test_expansion(self):
        m = gen_items.Module({"module": "m", "part_lists": {"Q": ["termostato", "cable", "tubo"]}})
        lines = m.expand_lines([
            {"parts": {"family": "icn_315", "list": ["filtro", "@Q"], "length": ["cable", "tubo"]}},
            ["oficial", 1.0],
            {"parts": {"family": "icx_cvr_control_bus", "unit": False, "list": []}},
        ], "test")
        self.assertEqual(lines, [
            ("icn_315_unitario", 1.0),
            ("icn_315_unitario_filtro", "icn_315_cant_filtro"),
            ("icn_315_unitario_termostato", "icn_315_cant_termostato"),
            ("icn_315_unitario_cable", "icn_315_longitud_cable"),
            ("icn_315_unitario_tubo", "icn_315_longitud_tubo"),
            ("oficial", 1.0),
        ])


if __name__ == "__main__":
    unittest.main()
