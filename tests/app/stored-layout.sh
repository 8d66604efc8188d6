#!/usr/bin/env bash
# The Qt build's main window as layout_dump prints it, against the stored layout
# as stored-layout.py reads it on its own: every control's place, size and text,
# and the font it writes with.
#
# usage: stored-layout.sh LAYOUT_DUMP LAYOUT.ui
set -euo pipefail
dump=$1
ui=$2
stored_layout="$(dirname "$0")/../lib/stored-layout.py"

. "$(dirname "$0")/../lib/x-session.sh"

python3 "$stored_layout" "$ui" >"$work/stored.txt"
"$dump" >"$work/dump.txt"
diff -u "$work/stored.txt" "$work/dump.txt" || fail "the Qt build lays the window out otherwise than the stored layout (- stored, + Qt)"
python3 "$stored_layout" "$ui" --fonts qt >"$work/stored-fonts.txt"
"$dump" --fonts >"$work/fonts.txt"
diff -u "$work/stored-fonts.txt" "$work/fonts.txt" || fail "the Qt build's fonts differ from the stored layout's (- stored, + Qt)"
echo "PASS: $(wc -l <"$work/dump.txt") controls where the stored layout puts them, in its fonts"
