#!/usr/bin/env bash
# The real program natively on Wayland, under weston. First on weston's headless
# back-end, which has no input devices: the window must show without a word on
# stderr. Then on weston's X11 back-end in a private Xvfb, whose window passes
# keys on to weston: Enter starts a run with the stored values, weston's own
# screenshot must show render-run's picture pixel for pixel, and Esc must end the
# program with exit code 0, again without a word on stderr.
#
# usage: wayland.sh KOLBRIN RENDER_RUN
set -euo pipefail
kolbrin=$1
render_run=$2

. "$(dirname "$0")/../lib/x-session.sh"

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR" "$work/shots"
export WAYLAND_DISPLAY=kolbrin-test QT_QPA_PLATFORM=wayland

# Takes weston's screenshot into $work/shot.png.
screenshot() {
    rm -f "$work"/shots/*.png
    (cd "$work/shots" && weston-screenshooter) && mv "$work"/shots/*.png "$work/shot.png"
}
# How many pixels of the screenshot have exactly this colour.
count_colour() {
    convert "$work/shot.png" -fill white -opaque "$1" -fill black +opaque white -format '%[fx:int(mean*w*h+0.5)]' info:
}
# The first and last black pixel of a strip of the screenshot, counted along it.
black_span() { # CROP x|y
    convert "$work/shot.png" -crop "$1" +repage txt:- | awk -F '[,:]' -v axis="$2" '
        / #000000 / { at = axis == "x" ? $1 : $2; if (first == "") first = at; last = at }
        END { print first, last }'
}
title_shown() { screenshot && [ "$(count_colour '#0000ff')" -gt 0 ]; }

# weston's desktop shell without its panel, whose launcher starts a terminal: a
# click that weston takes before the pointer has moved lands at 0, 0, on the
# launcher, and the terminal takes the program's keys. The file named here also
# keeps out any weston.ini of the user's.
printf '[shell]\npanel-position=none\n' >"$work/weston.ini"
start_weston() {
    weston --config="$work/weston.ini" --socket="$WAYLAND_DISPLAY" --use-pixman --width=1024 --height=700 --debug "$@" >"$work/weston.log" 2>&1 &
    weston=$!
    pids+=("$weston")
    wait_for test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start: $(cat "$work/weston.log")"
}
stop_weston() {
    kill "$weston"
    wait "$weston" || true
}
quiet() { [ ! -s "$work/stderr" ] || fail "the program wrote to stderr on $1: $(cat "$work/stderr")"; }

# Headless: the window shows, with its blue title.
start_weston --backend=headless-backend.so
"$kolbrin" 2>"$work/stderr" &
app=$!
pids+=("$app")
wait_for title_shown || fail "no window with the blue title on the headless back-end"
kill "$app"
wait "$app" || true
stop_weston
quiet "the headless back-end"

# X11 back-end: a run and Esc, through the keyboard.
start_xvfb
start_weston --backend=x11-backend.so
# weston's log names the X window that shows its output.
output=$(sed -n 's/.* x11 output .*, window id \([0-9]*\)$/\1/p' "$work/weston.log")
[ -n "$output" ] || fail "weston shows no window on the X server: $(cat "$work/weston.log")"
"$kolbrin" 2>"$work/stderr" &
app=$!
pids+=("$app")
wait_for title_shown || fail "no window with the blue title on the X11 back-end"
xdotool windowfocus --sync "$output"
# A click on the empty left column gives the window the keyboard (a key sent before
# that can be lost); the pointer, which weston draws into its screenshots, rests there.
xdotool mousemove --window "$output" 40 600 click 1

# Whether weston's screenshot shows render-run's whole picture.
picture_matches() {
    screenshot || return 1
    # The picture is a black area in a one-pixel white frame, right of the left
    # column; weston places the maximised window at the top, below Qt's title bar and
    # frame. Its first black column shows in a row low in the left column, which is
    # empty there; its height in that column, its width in its first black row.
    read -r first _ < <(black_span 10000x1+192+600 x)
    left=$((192 + first - 1))
    read -r first last < <(black_span "1x10000+$((left + 1))+0" y)
    top=$((first - 1)) height=$((last - first + 3))
    read -r first last < <(black_span "10000x1+$((left + 1))+$((top + 1))" x)
    width=$((last - first + 3))
    convert "$work/shot.png" -crop "${width}x${height}+${left}+${top}" +repage -depth 8 "ppm:$work/screen.ppm"
    "$render_run" 100 14 5 "$width" "$height" "$work/expected.ppm" >/dev/null
    differing=$(compare -metric AE "$work/screen.ppm" "$work/expected.ppm" null: 2>&1) || true
    [ "$differing" = 0 ]
}
xdotool key Return
wait_for picture_matches || fail "$differing pixels of the ${width}x${height} picture differ from render-run's"

esc_ends_program "$app"
quiet "the X11 back-end"
echo "PASS: shown on headless weston; on weston's X11 back-end the ${width}x${height} picture matches render-run, Esc ended the program with 0"
