#!/usr/bin/env bash
# The main window as the Win32 build lays it out at 96 dots per inch, control by
# control (layout-dump's lines: name, parent, place, size and text), against the
# same window built on Qt by the Linux build: the two must agree. And the font
# each control writes with on Windows: the faces the window was designed with at
# the stored heights.
#
# usage: layout.sh LAYOUT_DUMP.EXE QT_LAYOUT_DUMP EXPECTED_FONTS
set -euo pipefail
layout_dump=$1
qt_layout_dump=$2
expected_fonts=$3

. "$(dirname "$0")/wine-session.sh"

expected=$work/qt-layout.txt
QT_QPA_PLATFORM=offscreen "$qt_layout_dump" >"$expected" 2>/dev/null
start_xvfb
wine "$layout_dump" | tr -d '\r' >"$work/layout.txt"
diff -u "$expected" "$work/layout.txt" || fail "the Win32 build lays the window out otherwise than the Qt build (- Qt, + Win32)"
wine "$layout_dump" --fonts | tr -d '\r' >"$work/fonts.txt"
diff -u "$expected_fonts" "$work/fonts.txt" || fail "the Win32 build's fonts differ (- expected, + Win32)"
echo "PASS: $(wc -l <"$work/layout.txt") controls where the layout puts them, in their fonts"
