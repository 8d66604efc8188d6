#!/usr/bin/env bash
# The Windows program under Wine, on a real X server with a window manager, where
# the window manager takes part: the picture stays through minimising and
# restoring, and keeps its place when the first restore, from the system menu,
# gives the window its stored bounds moved onto the screen. Esc then ends the
# program with exit code 0. What the window does with keys, clicks and its
# fields is in the shared cases (window-cases.sh).
#
# usage: end-to-end.sh KOLBRIN.EXE RENDER_RUN.EXE PEEK.EXE
set -euo pipefail
kolbrin=$1
render_run=$2
peek=$3

. "$(dirname "$0")/wine-session.sh"

start_xvfb
start_program "$kolbrin"

# Enter on "Los" runs the stored values. The picture area is everything right of
# the 192-pixel left column.
focus_is "Button Los"
xdotool key Return
expect_picture 192 100 14 5

# The picture stays through minimising and restoring, and keeps its place when the
# window is restored from maximised for the first time, into its stored bounds
# (919, 199, 567 x 485) moved onto the screen's work area: left at 1280 - 567.
xdotool windowminimize "$window"
minimised() { xwininfo -id "$window" | grep -q IsUnMapped; }
wait_for minimised || fail "the window did not minimise"
timeout 30 xdotool windowactivate --sync "$window" || fail "the minimised window did not come back"
expect_kept_picture 192
# Restore from the window's system menu.
xdotool key alt+space
menu_opens Alt+Space
xdotool key r
restored() { bounds=$(wine "$peek" bounds Kolbrin | tr -d '\r'); [ "$bounds" = "713 199 567 485" ] && window_is restored; }
wait_for restored || fail "the window was restored to $bounds, not to 713 199 567 485"
expect_kept_picture 192

esc_ends_program "$app"
echo "PASS: the picture matched render-run and stayed through minimising and restoring; Esc ended the program with 0"
