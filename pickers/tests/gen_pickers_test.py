#!/usr/bin/env python3
"""The selector generator rejects data that breaks the rules of the modules."""
import copy
import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
GEN = os.path.join(ROOT, "tools", "gen_pickers.py")
PHRASES = os.path.join(ROOT, "platform", "choicewords", "choicewords.txt")

BASE = {
    "modulo": "pick_zz",
    "tablas": {"t": {"es": "tipo %s", "fr": "type %s"}, "q": {"es": "pregunta", "fr": "question"}},
    "selectores": [{
        "nombre": "zz", "titulo": "Z", "modo": 1, "etiqueta": "",
        "disposicion": [2, 1, ["hoja", "hoja"]],
        "unidad": {"descriptivos": ["nombre"]},
        "parametros": ["p_a"],
        "codigos": [["unitario", "codigo_unitario a b"]],
        "textos": [["n", {"tabla": "t", "args": ["[a]"]}]],
        "niveles": [
            {"id": "a([p_a])", "pregunta": {"tabla": "q"}, "numericas": ["x"], "campos": [["c", 1]],
             "valores": [{"indice": 0, "id": "v", "codigo": "k", "numeros": [1.0], "textos": [""]},
                         {"indice": 5, "id": "w", "numeros": [2.0], "textos": [{"frase": "con_s", "args": ["y"]}]}],
             "funciones": [{"nombre": "f", "enteros": [5, 0, 0, 0], "valores": [5, 0], "siguientes": [1, 0]}]},
            {"id": "b", "pregunta": "",
             "valores": [{"indice": 0, "id": "u", "codigo": "z"}, {"indice": 1, "id": "s", "codigo": "a"}],
             "funciones": [{"nombre": "g", "valores": [0]}, {"nombre": "h", "enteros": [1, 0, 0, 0], "valores": [1, 0]}]}
        ]
    }]
}


def run(data, source=None):
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "pick_zz.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(data, f)
        p = subprocess.run([sys.executable, GEN, "--data", path, "--phrases", PHRASES,
                            "--out", os.path.join(d, "o.cpp"), "--exports", os.path.join(d, "o.exports"),
                            "--blobs", d], capture_output=True, text=True)
        blob = None
        if p.returncode == 0:
            with open(os.path.join(d, "zz.bin"), "rb") as f:
                blob = f.read()
            if source is not None:
                with open(os.path.join(d, "o.cpp"), encoding="utf-8") as f:
                    source.append(f.read())
        return p.returncode, p.stderr, blob


def sel(d):
    return d["selectores"][0]


CASES = [
    ("a table with a stray %d", lambda d: d["tablas"]["t"].update(fr="type %d"), "stray '%'"),
    ("a table slot without its %s", lambda d: d["tablas"]["t"].update(fr="type"), "takes"),
    ("a phrase given too many arguments",
     lambda d: sel(d)["niveles"][0]["valores"][1].update(textos=[{"frase": "con_s", "args": ["y", "z"]}]),
     "takes 1 arguments"),
    ("a literal format given too few arguments",
     lambda d: sel(d)["textos"].append(["m", {"literal": "%s %s", "args": ["y"]}]), "takes 2 arguments"),
    ("a value list naming a missing index",
     lambda d: sel(d)["niveles"][1]["funciones"][0].update(valores=[7]), "names 7"),
    ("a first integer other than the first index",
     lambda d: sel(d)["niveles"][1]["funciones"][1].update(enteros=[0, 0, 0, 0]), "first integer"),
    ("too few numbers", lambda d: sel(d)["niveles"][0]["valores"][0].update(numeros=[]), "0 numbers for 1"),
    ("numbers on a level without numeric variables",
     lambda d: sel(d)["niveles"][1]["valores"][0].update(numeros=[1.0]), "numbers given exactly"),
    ("missing texts on a level with value fields",
     lambda d: sel(d)["niveles"][0]["valores"][0].pop("textos"), "texts given exactly"),
    ("too many texts", lambda d: sel(d)["niveles"][0]["valores"][0].update(textos=["", ""]), "2 texts for 1"),
    ("a parameter that no level names", lambda d: sel(d)["parametros"].append("p_b"), "named by 0 levels"),
    ("a level naming no parameter", lambda d: sel(d).update(parametros=[]), "which is no parameter"),
    ("a wrong unit-code definition",
     lambda d: sel(d)["codigos"][0].__setitem__(1, "codigo_unitario a"), "unit-code variable"),
    ("a split with the wrong number of children",
     lambda d: sel(d).update(disposicion=[2, 2, ["hoja", "hoja"]]), "has 4 children"),
    ("a next function the next level lacks",
     lambda d: sel(d)["niveles"][0]["funciones"][0].update(siguientes=[2, 0]), "no next-level function"),
    ("a repeated value index",
     lambda d: sel(d)["niveles"][1]["valores"][1].update(indice=0), "given twice"),
    ("a text outside code page 1252", lambda d: sel(d).update(titulo="\u4e2d"), "code page 1252"),
]


class GenPickersTest(unittest.TestCase):
    def test_valid_data_gives_the_blob_of_its_levels_and_tree(self):
        rc, err, blob = run(BASE)
        self.assertEqual(rc, 0, err)
        # Root: function 0, codes of h after value 5 ("a", "z") and of g after value 0 ("z").
        def node(f, codes, children):
            out = b"\3" + f.to_bytes(4, "little") + len(codes).to_bytes(4, "little")
            for c in codes:
                out += len(c).to_bytes(2, "little") + c
            return out + len(children).to_bytes(4, "little") + b"".join(children)
        want = b"\0\1\0\0\0\0\0\0" + node(0, [b"a", b"z"], [node(1, [b"a", b"z"], []), node(0, [b"z"], [])])
        self.assertEqual(blob, want)

    def test_composed_texts_build_left_to_right_and_free_in_argument_order(self):
        d = copy.deepcopy(BASE)
        sel(d)["textos"].append(["m", {"literal": "%s, %s y %s", "args": [
            {"frase": "tipo"}, "[a]", {"tabla": "t", "args": [{"frase": "color"}]}]}])
        src = []
        rc, err, _ = run(d, src)
        self.assertEqual(rc, 0, err)
        body = src[0][:src[0].index("char* parte_3")]
        body = src[0][body.rindex("(void) {"):]
        body = body[:body.index("}")]
        order = [body.index(x) for x in ("char* parte_1 =", "char* parte_3 =", "concaten_nousar_printf(",
                                         "quonstr_destruye(&parte_1)", "quonstr_destruye(&parte_3)", "return r;")]
        self.assertEqual(order, sorted(order), body)
        self.assertIn("parte_1, kTexto_", body)
        self.assertIn("parte_3, static_cast<const char*>(nullptr));", body)
        self.assertNotIn("parte_2", body)

    def test_broken_rules_fail_the_build_by_name(self):
        for what, mutate, message in CASES:
            with self.subTest(what):
                d = copy.deepcopy(BASE)
                mutate(d)
                rc, err, _ = run(d)
                self.assertNotEqual(rc, 0, what)
                self.assertIn(message, err)


if __name__ == "__main__":
    unittest.main()
