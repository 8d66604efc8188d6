#!/usr/bin/env python3
"""Turns a stored layout (a Qt Designer .ui file) into the C++ header that builds it
through the web component layer (see ../layout/write_setup.py). Each control's font
(TFont) names the face the Windows build shows first, then the layout's own family,
for the browser's font stack.

A font the Windows build has no face for is refused like the rest (main).

usage: generate-layout.py LAYOUT.ui OUTPUT.h
"""

import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "layout"))
from write_setup import cpp_color, cpp_string, main, windows_face  # noqa: E402


def cpp_font(font, where):
    face = windows_face(font, where)
    return (f"TFont{{{cpp_string(face)}, {cpp_string(font.family)}, {font.height}, {str(font.bold).lower()}, "
            f"{str(font.underline).lower()}, {cpp_color(font)}}}")


if __name__ == "__main__":
    sys.exit(main(sys.argv, cpp_font, __doc__.strip().splitlines()[-1]))
