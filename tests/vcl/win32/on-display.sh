#!/usr/bin/env bash
# Runs the Windows test program $1 under Wine on an X server of its own: Windows
# paints, places and focuses windows only on a display.
set -euo pipefail
. "$(dirname "$0")/../../windows/wine-session.sh"
start_xvfb
wine "$@"
