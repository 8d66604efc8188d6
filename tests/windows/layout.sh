#!/usr/bin/env bash
# The main window as the Win32 build lays it out at 96 dots per inch, control by
# control (layout-dump's lines: name, parent, place, size and text), and the font
# each control writes with, against the stored layout as stored-layout.py reads it
# on its own; the Linux build's dump is held against the same (stored-layout.sh),
# so the two builds agree.
#
# usage: layout.sh LAYOUT_DUMP.EXE LAYOUT.ui
set -euo pipefail
layout_dump=$1
ui=$2
stored_layout="$(dirname "$0")/../lib/stored-layout.py"

. "$(dirname "$0")/wine-session.sh"

python3 "$stored_layout" "$ui" >"$work/stored.txt"
python3 "$stored_layout" "$ui" --fonts win32 >"$work/stored-fonts.txt"
start_xvfb
wine "$layout_dump" | tr -d '\r' >"$work/layout.txt"
diff -u "$work/stored.txt" "$work/layout.txt" || fail "the Win32 build lays the window out otherwise than the stored layout (- stored, + Win32)"
wine "$layout_dump" --fonts | tr -d '\r' >"$work/fonts.txt"
diff -u "$work/stored-fonts.txt" "$work/fonts.txt" || fail "the Win32 build's fonts differ from the stored layout's (- stored, + Win32)"
echo "PASS: $(wc -l <"$work/layout.txt") controls where the stored layout puts them, in its fonts"
