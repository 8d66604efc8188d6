#!/usr/bin/env bash
# The Windows program under Wine, on a real X server with a window manager, driven
# as a person would. Enter right after the start runs the stored values; Tab and
# Shift+Tab go through the tab order; values typed through the access keys, and
# Enter in a field, run those; each time the screen must come to show exactly
# render-run's picture for the paint box's size. The picture stays through
# minimising and restoring, and keeps its place when the first restore gives the
# window its stored bounds. A click into a field keeps its text. A divisor that is
# no whole number brings up the error box, captioned with the application's
# title, with the conversion's message and its full stop. Esc then ends the
# program with exit code 0.
#
# usage: end-to-end.sh KOLBRIN.EXE RENDER_RUN.EXE PEEK.EXE
set -euo pipefail
kolbrin=$1
render_run=$2
peek=$3

. "$(dirname "$0")/wine-session.sh"

start_xvfb
start_program "$kolbrin"

# The focus starts on "Los", so Enter runs the stored values. The picture area is
# everything right of the 192-pixel left column.
focus_is "Button Los"
xdotool key Return
expect_picture 192 100 14 5
# The run disabled the focused button, which left the focus on the window itself.
focus_is "KolbrinForm Kolbrin"

# The tab order, "Stop" passed over while hidden, and back.
for control in "Button Los" "Button Ende" "Edit 100" "Edit 14" "Edit 5" "Button Los"; do
    xdotool key Tab
    focus_is "$control"
done
xdotool key shift+Tab
focus_is "Edit 5"

# A bare access key on a button moves into its field with the whole text selected,
# as Alt with the letter does anywhere; Enter in a field runs.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
focus_is "Button Los"
xdotool key z type 60
focus_is "Edit 60"
xdotool key alt+t type 6
xdotool key alt+p type 2
focus_is "Edit 2"
xdotool key Return
expect_picture 192 60 6 2

# The picture stays through minimising and restoring, and keeps its place when the
# window is restored from maximised for the first time, into its stored bounds
# (919, 199, 567 x 485) moved onto the screen's work area: left at 1280 - 567.
xdotool windowminimize "$window"
minimised() { xwininfo -id "$window" | grep -q IsUnMapped; }
wait_for minimised || fail "the window did not minimise"
xdotool windowactivate --sync "$window"
expect_kept_picture 192
# Restore from the window's system menu.
xdotool key alt+space
menu_opens Alt+Space
xdotool key r
restored() { bounds=$(wine "$peek" bounds Kolbrin | tr -d '\r'); [ "$bounds" = "713 199 567 485" ]; }
wait_for restored || fail "the window was restored to $bounds, not to 713 199 567 485"
expect_kept_picture 192

# A click into a field only places the caret: here after the divisor's "6", which
# the typed digit then follows. The field lies at 0, 184 in the fields' panel,
# which starts at 5, 54 in the client area.
xdotool mousemove --window "$window" 150 248 click 1
xdotool type 7
focus_is "Edit 67"

xdotool key alt+t type 1.5
xdotool key Return
box_shows() { message=$(wine "$peek" box Vevedede | tr -d '\r') && [ -n "$message" ]; }
wait_long box_shows || fail "no error box captioned Vevedede"
[ "$message" = "'1.5' is not a valid integer value." ] || fail "the error box says '$message'"
# Its OK button has the focus.
xdotool key Return
wait_for eval '! wine "$peek" box Vevedede >/dev/null' || fail "Enter did not close the error box"

esc_ends_program "$app"
echo "PASS: the tab order holds, both pictures match render-run, the error box said '$message', Esc ended the program with 0"
