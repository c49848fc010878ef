"""Reading of list files and writing of generated files: the generator core's,
under the names some build rules still name."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qngen.lists import read_exports, read_list  # noqa: E402,F401
from qngen.output import write_if_changed  # noqa: E402,F401
