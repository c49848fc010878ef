#!/usr/bin/env python3
"""The platform layer stands below every area: no file under platform/ includes a
header of an area above it, and no build file there adds such an area's folders
to an include path."""
import os
import re
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
# Folders that are not areas above the platform layer.
BELOW_OR_BESIDE = {"platform", "tests", "tools", "cmake"}
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)
SOURCE = (".c", ".cc", ".cpp", ".h", ".hpp", ".inc")


def areas_above(root):
    out = []
    for name in sorted(os.listdir(root)):
        path = os.path.join(root, name)
        if (os.path.isdir(path) and not name.startswith((".", "build")) and name not in BELOW_OR_BESIDE
                and os.path.exists(os.path.join(path, "CMakeLists.txt"))):
            out.append(name)
    return out


def headers_by_name(root, areas):
    """Every header of the areas above, by file name."""
    found = {}
    for area in areas:
        for folder, _, files in os.walk(os.path.join(root, area)):
            for f in files:
                if f.endswith((".h", ".hpp", ".inc")):
                    found.setdefault(f, []).append(os.path.join(folder, f))
    return found


def resolves_below(root, including, name):
    """Whether an include resolves where a platform file's compile finds it: its
    own folder, the platform folder, or (for tests) the shared test helpers."""
    candidates = [os.path.join(os.path.dirname(including), name), os.path.join(root, "platform", name)]
    if os.sep + "tests" + os.sep in including or os.sep + "fuzz" + os.sep in including:
        candidates.append(os.path.join(root, "tests", "support", name))
    return any(os.path.isfile(c) for c in candidates)


def violations(root):
    areas = areas_above(root)
    above = headers_by_name(root, areas)
    out = []
    area_ref = re.compile(r"\$\{CMAKE_SOURCE_DIR\}/(%s)\b" % "|".join(map(re.escape, areas))) if areas else None
    paths = [os.path.join(d, f) for d, _, fs in os.walk(os.path.join(root, "platform")) for f in fs]
    for path in sorted(paths):
        rel = os.path.relpath(path, root)
        if path.endswith(SOURCE):
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for m in INCLUDE.finditer(text):
                name = m.group(1)
                if resolves_below(root, path, name):
                    continue
                tail = name.replace("/", os.sep)
                hits = [h for h in above.get(os.path.basename(name), []) if h.endswith(os.sep + tail)]
                if hits:
                    line = text.count("\n", 0, m.start()) + 1
                    out.append("%s:%d: includes %s" % (rel, line, os.path.relpath(hits[0], root)))
        elif os.path.basename(path) == "CMakeLists.txt" or path.endswith(".cmake"):
            with open(path, encoding="utf-8") as f:
                for n, line in enumerate(f, 1):
                    if "include_directories" in line and area_ref and area_ref.search(line):
                        out.append("%s:%d: include folder of an area above: %s" % (rel, n, line.strip()))
    return out


def write(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class PlatformLayer(unittest.TestCase):
    def test_no_platform_file_reaches_an_area_above(self):
        self.assertIn("edition", areas_above(ROOT))
        self.assertEqual(violations(ROOT), [])

    def test_includes_and_include_folders_of_areas_above_are_found(self):
        with tempfile.TemporaryDirectory() as root:
            write(root, "firesim/CMakeLists.txt", "")
            write(root, "firesim/quonfds.h", "")
            write(root, "tests/support/qntest.h", "")
            write(root, "platform/common/qntypes.h", "")
            write(root, "platform/vectkit/vectkit.h", "")
            write(root, "platform/vectkit/vectkit.cpp",
                  '#include "vectkit.h"\n#include "common/qntypes.h"\n#include "generado.h"\n')
            write(root, "platform/vectkit/tests/t.cpp", '#include "qntest.h"\n')
            self.assertEqual(violations(root), [])
            write(root, "platform/vectkit/fuego.cpp", '#include <cstdio>\n\n#include "quonfds.h"\n')
            write(root, "platform/vectkit/CMakeLists.txt",
                  "target_include_directories(vectkit PRIVATE ${CMAKE_SOURCE_DIR}/firesim)\n")
            write(root, "platform/common/qntest_user.cpp", '#include "qntest.h"\n')
            self.assertEqual(violations(root), [
                "platform/vectkit/CMakeLists.txt:1: include folder of an area above: "
                "target_include_directories(vectkit PRIVATE ${CMAKE_SOURCE_DIR}/firesim)",
                "platform/vectkit/fuego.cpp:3: includes firesim/quonfds.h",
            ])


if __name__ == "__main__":
    unittest.main()
