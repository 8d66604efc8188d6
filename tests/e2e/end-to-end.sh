#!/usr/bin/env bash
# The real program on a real X server with a window manager, driven as a person
# would: values typed through the access keys, Enter, then the picture on screen
# compared pixel for pixel with what render-run draws for the same values and
# paint-box size. Esc must then end the program with exit code 0.
#
# usage: end-to-end.sh KOLBRIN RENDER_RUN
set -euo pipefail
kolbrin=$1
render_run=$2

. "$(dirname "$0")/../lib/x-session.sh"

start_xvfb
jwm 2>/dev/null &
pids+=($!)
wait_for xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || fail "the window manager did not start"

"$kolbrin" &
app=$!
pids+=("$app")

window_field() { xwininfo -id "$window" | awk -v key="$1" '$0 ~ key { print $NF }'; }
wait_for xdotool search --onlyvisible --name '^Kolbrin$' >/dev/null || fail "no window named Kolbrin"
window=$(xdotool search --onlyvisible --name '^Kolbrin$' | head -n 1)
maximised() { [ "$(window_field 'Width:')" -gt 1200 ]; }
wait_for maximised || fail "the window did not open maximised"
xdotool windowactivate --sync "$window"

rows=60 divisor=6 size=2
xdotool key alt+z type "$rows"
xdotool key alt+t type "$divisor"
xdotool key alt+p type "$size"
xdotool key Return

# The picture area is everything right of the 192-pixel left column.
left=$(( $(window_field 'Absolute upper-left X:') + 192 ))
top=$(window_field 'Absolute upper-left Y:')
width=$(( $(window_field 'Width:') - 192 ))
height=$(window_field 'Height:')
"$render_run" "$rows" "$divisor" "$size" "$width" "$height" "$work/expected.ppm" >/dev/null

# The run draws row by row; the screen must come to show exactly render-run's picture.
picture_matches() {
    import -window root -depth 8 -crop "${width}x${height}+${left}+${top}" +repage "ppm:$work/screen.ppm"
    differing=$(compare -metric AE "$work/screen.ppm" "$work/expected.ppm" null: 2>&1) || true
    [ "$differing" = 0 ]
}
wait_for picture_matches || fail "$differing pixels of the ${width}x${height} picture differ from render-run's"

esc_ends_program "$app"
echo "PASS: the ${width}x${height} picture matches render-run, Esc ended the program with 0"
