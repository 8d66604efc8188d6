#!/usr/bin/env bash
# The Windows program under Wine, on a real X server with a window manager, driven
# as a person would: Enter right after the start runs the stored values; values
# typed through the access keys and Enter run those; each time the screen must
# come to show exactly render-run's picture for the paint box's size. A divisor
# that is no whole number brings up the error box, captioned with the
# application's title, with the conversion's message and its full stop. Esc then
# ends the program with exit code 0.
#
# usage: end-to-end.sh KOLBRIN.EXE RENDER_RUN.EXE BOX_TEXT.EXE
set -euo pipefail
kolbrin=$1
render_run=$2
box_text=$3

. "$(dirname "$0")/wine-session.sh"

start_xvfb
start_program "$kolbrin"

# The picture area is everything right of the 192-pixel left column.
xdotool key Return
expect_picture 192 100 14 5

xdotool key alt+z type 60
xdotool key alt+t type 6
xdotool key alt+p type 2
xdotool key Return
expect_picture 192 60 6 2

xdotool key alt+t type 1.5
xdotool key Return
box_shows() { message=$(wine "$box_text" Vevedede | tr -d '\r') && [ -n "$message" ]; }
wait_long box_shows || fail "no error box captioned Vevedede"
[ "$message" = "'1.5' is not a valid integer value." ] || fail "the error box says '$message'"
# Its OK button has the focus.
xdotool key Return
wait_for eval '! wine "$box_text" Vevedede >/dev/null' || fail "Enter did not close the error box"

esc_ends_program "$app"
echo "PASS: both pictures match render-run, the error box said '$message', Esc ended the program with 0"
