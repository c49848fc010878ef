"""The manifest reader refuses a manifest that breaks the edition's rules,
naming the file, the line and the rule."""
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

from qngen import datamods  # noqa: E402
from qngen.output import QnError  # noqa: E402

with open(os.path.join(DATA, "manifest.tsv"), encoding="utf-8") as f:
    LINES = f.read().split("\n")


def line_of(accessor):
    """The 1-based line of an accessor's row."""
    return next(i for i, t in enumerate(LINES, 1) if t.split("\t")[2:3] == [accessor])


def edit(accessor, column, value):
    """The manifest with one field of one row changed."""
    def change(lines):
        n = line_of(accessor) - 1
        fields = lines[n].split("\t")
        fields[datamods.COLUMNS.index(column)] = value
        lines[n] = "\t".join(fields)
    return change


def replace(accessor, text):
    def change(lines):
        lines[line_of(accessor) - 1] = text
    return change


def drop(accessor):
    return replace(accessor, "# dropped")


def row(accessor):
    return LINES[line_of(accessor) - 1]


class Manifest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        for name in ("rules.tsv", "totals.tsv"):
            shutil.copy(os.path.join(DATA, name), self.folder)
        self.path = os.path.join(self.folder, "manifest.tsv")

    def tearDown(self):
        shutil.rmtree(self.folder)

    def read(self, *changes):
        lines = list(LINES)
        for c in changes:
            c(lines)
        with open(self.path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
        return datamods.read(self.path)

    def test_the_edition_manifest(self):
        rows = self.read()
        self.assertEqual(len(rows), 3640)
        by_accessor = {r.accessor: r for r in rows}
        # The named pictures, their modules and accessors, written by hand.
        for accessor, module in (("mq00hma010_img_1_datos_bitmap", "img_00"), ("ice_panel_dobl_datos_bitmap", "imgice"),
                                 ("_implem__datos_bitmap", "img__i"), ("_3tramos_alu_datos_bitmap", "img_3t"),
                                 ("_1lama_datos_bitmap", "img_1l"), ("sal_010_enc8060_datos_dwg_2d", "sal_cad2d"),
                                 ("pthreadvc_dll_datos", "setup_fds")):
            self.assertEqual(by_accessor[accessor].module, module)
        self.assertEqual(by_accessor["_1lama_datos_bitmap"].size, 1690)
        self.assertEqual(by_accessor["smokeview_ini_datos"].size, 6365)

    def test_pieces(self):
        for length, expected in ((5996544, [2998272, 2998272]), (9000448, [3000149, 3000149, 3000150]),
                                 (3062272, [3062272]), (datamods.PIECE_LIMIT, [datamods.PIECE_LIMIT]),
                                 (datamods.PIECE_LIMIT + 1, [2097152, 2097153]), (0, [0])):
            with self.subTest(length=length):
                self.assertEqual(datamods.pieces(length), expected)
        self.assertTrue(3644416 <= datamods.PIECE_LIMIT <= 4500223)

    def test_tree_paths(self):
        rows = {r.accessor: r for r in self.read()}
        for accessor, path in (("mq00hma010_img_1_datos_bitmap", "1/_maqui00/mq00hma010_img_1.jpg"),
                               ("ice_panel_dobl_datos_bitmap", "1/ice/ice_panel_dobl.jpg"),
                               ("_implem__datos_bitmap", "1/_bitmaps/_implem_.jpg"),
                               ("_1lama_datos_bitmap", "1/_bitmaps/1lama.bwg"),
                               ("sal_010_enc8060_datos_dwg_3d", "1/sal/sal_010_enc8060.3d.dwg")):
            with self.subTest(accessor=accessor):
                self.assertEqual(datamods.tree_path(rows[accessor]), path)

    def test_broken_rules(self):
        ice = "ice_panel_dobl_datos_bitmap"
        lama = "_1lama_datos_bitmap"
        enc2, enc3 = "sal_010_enc8060_datos_dwg_2d", "sal_010_enc8060_datos_dwg_3d"
        some_icon = next(t.split("\t")[2] for t in LINES if "\tico:8\t" in t and "\t100\t100\t" in t)
        some_repeat = next(t.split("\t")[2] for t in LINES if t.startswith("picture") and not t.endswith("\t-"))
        ice_line = line_of(ice)
        sal3 = [t.split("\t")[2] for t in LINES if t.startswith("cad\tsal_cad3d")]
        next3 = sal3[sal3.index(enc3) + 1 if sal3.index(enc3) + 1 < len(sal3) else 0]
        first_ice = next(i for i, t in enumerate(LINES, 1) if t.startswith("picture\timgice\t"))
        cr = [t.split("\t")[2] for t in LINES if t.startswith("picture\timg_cr\t")]
        sab2 = [t.split("\t")[2] for t in LINES if t.startswith("cad\tsab_cad2d\t")][:2]
        sab3 = [a[:-2] + "3d" for a in sab2]
        sab_low = next(t.split("\t")[2] for t in LINES if t.startswith("cad\tsab_cad2d\t") and t.endswith("\t28843\t-"))
        first_sab = next(i for i, t in enumerate(LINES, 1) if t.startswith("cad\tsab_cad2d\t"))
        cases = [
            # (what, changes, text in the message, line named or None)
            ("a column too few", [replace(ice, "\t".join(row(ice).split("\t")[:8]))], "8 columns, not 9", ice_line),
            ("a bad number", [edit(ice, "size", "12k")], "size '12k' is not a number", ice_line),
            ("an unknown kind", [edit(ice, "kind", "png")], "unknown picture kind 'png'", ice_line),
            ("an unknown family", [edit(ice, "family", "sound")], "unknown family", ice_line),
            ("an unknown module", [edit(ice, "module", "imgicw")], "unknown module imgicw", ice_line),
            ("a name outside the grammar",
             [edit(ice, "name", "ice_Panel_dobl"), edit(ice, "accessor", "ice_Panel_dobl_datos_bitmap")],
             "not lower-case letters", ice_line),
            ("a name in the wrong module",
             [edit(ice, "name", "icf_panel_dobl"), edit(ice, "accessor", "icf_panel_dobl_datos_bitmap")],
             "belongs in imgicf, not imgice", ice_line),
            ("an accessor not by the rule", [edit(lama, "accessor", "1lama_datos_bitmap")],
             "accessor of '1lama' is _1lama_datos_bitmap", line_of(lama)),
            ("a repeated accessor", [replace("_implem__datos_bitmap", row(ice))], f"accessor {ice} repeated (line {ice_line})",
             line_of("_implem__datos_bitmap")),
            ("a module count", [drop(ice)], "module imgice holds 517 accessors, not 518",
             first_ice if first_ice != ice_line else first_ice + 1),
            ("a kind not allowed in its module", [edit(lama, "kind", "jpeg:jfif:colour")],
             "kind jpeg:jfif:colour is not allowed in img_1l", line_of(lama)),
            ("a kind total", [edit(ice, "kind", "jpeg:jfif:grey")], "3297 jpeg:colour pictures, not 3298", None),
            ("a picture size outside its range", [edit(lama, "size", "1689")], "size 1689 outside 1690-3238", line_of(lama)),
            ("the picture byte total", [edit("_3lamas_datos_bitmap", "size", "2467")], "bytes, not 141591686", None),
            ("an icon length not its layout", [edit(some_icon, "size", "12687")], "is 12686 bytes", line_of(some_icon)),
            ("a JPEG pixel size outside the range", [edit(ice, "width", "1056")], "outside 39x17-1055x1095", ice_line),
            ("a repeat of another kind", [edit(some_repeat, "size", "1066")], "a repeat is a JPEG picture",
             line_of(some_repeat)),
            ("a repeat of a picture not of its module", [edit(some_repeat, "same", "1lama")], "not a picture of",
             line_of(some_repeat)),
            ("a repeat total", [edit(some_repeat, "same", "-")], "133 repeats, not 134", None),
            ("a CAD size outside its pair's range", [edit(enc2, "size", "28527")], "size 28527 outside 28528-386384",
             line_of(enc2)),
            ("a picture module out of byte order", [replace(cr[0], row(cr[1])), replace(cr[1], row(cr[0]))],
             "53 picture modules list their accessors in byte order, not 54", None),
            ("a CAD pair out of byte order",
             [replace(sab2[0], row(sab2[1])), replace(sab2[1], row(sab2[0])),
              replace(sab3[0], row(sab3[1])), replace(sab3[1], row(sab3[0]))],
             "sab_cad2d lists its bases in byte order", line_of(sab2[1])),
            ("a CAD range whose low end does not occur", [edit(sab_low, "size", "28844")],
             "module sab_cad2d sizes run 28844-49908, not 28843-49908", first_sab),
            ("an installer length beyond its module's range", [edit("pthreadvc_dll_datos", "size", "99999999999")],
             "size 99999999999 outside 6365-7288832", line_of("pthreadvc_dll_datos")),
            ("a CAD base in the other order", [replace(enc3, row(next3)), replace(next3, row(enc3))],
             "the 3-D module lists", min(line_of(enc3), line_of(next3))),
            ("an installer name out of rule", [edit("pthreadvc_dll_datos", "accessor", "pthreadVC_dll_datos")],
             "accessor of 'pthreadVC.dll' is pthreadvc_dll_datos", line_of("pthreadvc_dll_datos")),
            ("a pixel size on an installer row", [edit("pthreadvc_dll_datos", "width", "1")], "has no pixel size",
             line_of("pthreadvc_dll_datos")),
        ]
        for what, changes, message, line in cases:
            with self.subTest(what):
                with self.assertRaises(QnError) as e:
                    self.read(*changes)
                self.assertIn(message, str(e.exception))
                where = f"{self.path}:{line}: " if line is not None else f"{self.path}: "
                self.assertTrue(str(e.exception).startswith(where), str(e.exception))


if __name__ == "__main__":
    unittest.main()
