#!/usr/bin/env python3
"""A layout generator (the Windows one, the web one) takes the program's own stored
layout and refuses, with exit code 1 and a message that names the cause, a layout
that says something the Windows build would not show, nor the web page, which
names the Windows faces first: each case changes one thing in the stored layout.

usage: layout-generator-test.py GENERATOR LAYOUT
"""

import pathlib
import subprocess
import sys
import tempfile
import unittest

GENERATOR, LAYOUT = sys.argv[1:3]

# (name, text to replace in the layout, its replacement, part of the message): the
# generator's own refusal, and one of the reader's (read-layout-test.py has them all).
REFUSALS = [
    ("font without Windows face", "<family>Liberation Sans</family>", "<family>Comic Neue</family>",
     "font family 'Comic Neue'"),
    ("unknown class", 'class="TEdit" name="txtModul"', 'class="QSpinBox" name="txtModul"', "class 'QSpinBox'"),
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
