#!/usr/bin/env python3
"""Turns a stored layout (a Qt Designer .ui file) into the C++ header that builds it
through the Win32 component layer (see ../layout/write_setup.py), each control's
font (TFont) with Windows' faces.

A font the Windows build has no face for is refused like the rest (main).

usage: generate-layout.py LAYOUT.ui OUTPUT.h
"""

import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "layout"))
from write_setup import cpp_color, main, windows_face  # noqa: E402


def cpp_font(font, where):
    face = windows_face(font, where)
    return (f'TFont{{L"{face}", {font.height}, {str(font.bold).lower()}, {str(font.underline).lower()}, '
            f'{cpp_color(font)}}}')


if __name__ == "__main__":
    sys.exit(main(sys.argv, cpp_font, __doc__.strip().splitlines()[-1]))
