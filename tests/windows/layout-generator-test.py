#!/usr/bin/env python3
"""The layout generator refuses, with exit code 1 and a message that names the
cause, every layout that says something the Windows build would not show: each
case changes one thing in the program's own stored layout.

usage: layout-generator-test.py GENERATOR LAYOUT
"""

import pathlib
import subprocess
import sys
import tempfile
import unittest

GENERATOR, LAYOUT = sys.argv[1:3]

# (name, text to replace in the layout, its replacement, part of the message)
REFUSALS = [
    ("unknown property", "<string>&amp;Teiler</string>\n         </property>",
     "<string>&amp;Teiler</string>\n         </property>\n         <property name=\"toolTip\"><string>x</string>"
     "</property>", "property 'toolTip' is not one the generator knows for TLabel"),
    ("unknown class", 'class="TEdit" name="txtModul"', 'class="QSpinBox" name="txtModul"', "class 'QSpinBox'"),
    ("grid layout", 'class="QHBoxLayout"', 'class="QGridLayout"', "is a QGridLayout"),
    # A spacing between the items of a box layout, which the backend does not keep.
    ("spacing", '<property name="spacing">\n    <number>0</number>', '<property name="spacing">\n    <number>6</number>',
     "spacing, and 0"),
    ("font without Windows face", "<family>Liberation Sans</family>", "<family>Comic Neue</family>",
     "font family 'Comic Neue'"),
    ("buddy that is no control", "<cstring>txtModul</cstring>", "<cstring>txtNone</cstring>", "buddy 'txtNone'"),
    ("other alignment", "<set>Qt::AlignLeft|Qt::AlignTop</set>", "<set>Qt::AlignCenter</set>", "alignment"),
    ("unknown element", "<pixmapfunction>", "<resources/>\n <pixmapfunction>", "<ui> holds <resources>"),
    ("attribute of a value", "<string>Los</string>", '<string notr="true">Los</string>', "attribute 'notr'"),
    ("tab stop on a label", "<tabstop>txtPSize</tabstop>", "<tabstop>lblMsg</tabstop>", "tab stop 'lblMsg'"),
]


def generate(text):
    with tempfile.TemporaryDirectory() as folder:
        layout = pathlib.Path(folder, "fMain.ui")
        layout.write_text(text, encoding="utf-8")
        return subprocess.run([sys.executable, GENERATOR, str(layout), str(pathlib.Path(folder, "ui_fMain.h"))],
                              capture_output=True, text=True)


class Refusals(unittest.TestCase):
    def test_the_stored_layout_is_accepted(self):
        result = generate(pathlib.Path(LAYOUT).read_text(encoding="utf-8"))
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_each_change_outside_the_subset_is_refused(self):
        stored = pathlib.Path(LAYOUT).read_text(encoding="utf-8")
        for name, old, new, complaint in REFUSALS:
            with self.subTest(name):
                self.assertIn(old, stored, "the case no longer matches the stored layout")
                result = generate(stored.replace(old, new, 1))
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(complaint, result.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
