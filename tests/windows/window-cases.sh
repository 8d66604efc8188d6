#!/usr/bin/env bash
# The window's cases (tests/lib/window-cases.json) on the Windows program under
# Wine, on a real X server with a window manager, one Wine session for them all
# and the program started afresh for each (window-cases.py).
#
# usage: window-cases.sh KOLBRIN.EXE RENDER_RUN.EXE PEEK.EXE LAYOUT_DUMP.EXE
set -euo pipefail

. "$(dirname "$0")/wine-session.sh"

start_xvfb
start_jwm
python3 "$(dirname "$0")/window-cases.py" "$@" "$work"
