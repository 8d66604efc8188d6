#!/usr/bin/env bash
# The real program on a real X server scaled to 125 %, 150 % and 200 %
# (QT_SCALE_FACTOR): the picture on screen must be render-run's, pixel for pixel,
# at the paint box's size in device pixels, right of the left column's 192 logical
# pixels, and the picture its menu copies must be exactly what the screen shows.
# First on a screen whose size makes the maximised window a whole number of
# logical pixels at each scale, so that no device pixel is shared by two widgets;
# then at 125 % in a window that is not, which Qt rounds to whole logical pixels
# one device pixel beyond the window's edge.
#
# usage: high-dpi.sh KOLBRIN RENDER_RUN
set -euo pipefail
kolbrin=$1
render_run=$2

. "$(dirname "$0")/../lib/x-session.sh"

# Up to thirty seconds: a busy machine may take longer than ten to map and maximise.
wait_long() {
    for _ in 1 2 3; do
        wait_for "$@" && return 0
    done
    return 1
}
window_field() { xwininfo -id "$window" | awk -v key="$1" '$0 ~ key { print $NF }'; }
picture_matches() {
    import -window root -depth 8 -crop "${width}x${height}+${left}+${top}" +repage "ppm:$work/screen.ppm"
    differing=$(compare -metric AE "$work/screen.ppm" "$work/expected.ppm" null: 2>&1) || true
    [ "$differing" = 0 ]
}
windows() { xdotool search --onlyvisible --classname '^kolbrin$' | wc -l; }
menu_open() { [ "$(windows)" -gt "$before" ]; }
copied() { xclip -selection clipboard -t image/png -o >"$work/copied.png" 2>/dev/null; }
whole() { awk -v w="$width" -v h="$height" -v s="$scale" 'BEGIN { exit !(w / s == int(w / s) && h / s == int(h / s)) }'; }

# Runs the stored values at $scale and checks the screen and the copied picture.
check_scale() {
    QT_SCALE_FACTOR=$scale "$kolbrin" &
    app=$!
    pids+=("$app")
    wait_long xdotool search --onlyvisible --name '^Kolbrin$' >/dev/null || fail "no window named Kolbrin at $scale"
    window=$(xdotool search --onlyvisible --name '^Kolbrin$' | head -n 1)
    maximised() { [ "$(window_field 'Width:')" -gt 1200 ]; }
    wait_long maximised || fail "the window did not open maximised at $scale: $(window_field "Width:") wide"
    xdotool windowactivate --sync "$window"
    xdotool key Return

    column=$(awk -v s="$scale" 'BEGIN { print 192 * s }')
    left=$(( $(window_field 'Absolute upper-left X:') + column ))
    top=$(window_field 'Absolute upper-left Y:')
    width=$(( $(window_field 'Width:') - column ))
    height=$(window_field 'Height:')
    "$render_run" 100 14 5 "$width" "$height" "$work/expected.ppm" >/dev/null
    wait_for picture_matches || fail "$differing pixels of the ${width}x${height} picture differ from render-run's at $scale"

    # K in the picture's menu is "Bild kopieren".
    rm -f "$work/copied.png"
    before=$(windows)
    xdotool mousemove $((left + 20)) $((top + 20)) click 3
    wait_for menu_open || fail "a right click on the picture opened no menu at $scale"
    xdotool key k
    wait_for copied || fail "nothing was copied at $scale"
    copied_size=$(identify -format '%wx%h' "$work/copied.png")
    [ "$copied_size" = "${width}x${height}" ] \
        || fail "the copied picture is $copied_size, the screen shows ${width}x${height} at $scale"
    differing=$(compare -metric AE "$work/copied.png" "$work/screen.ppm" null: 2>&1) || true
    [ "$differing" = 0 ] || fail "$differing pixels of the copied picture differ from the screen at $scale"

    xdotool key Escape
    status=0
    wait "$app" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with exit code $status at $scale"
}

# Under jwm, a maximised window's client area is 8 pixels narrower and 56 lower
# than the screen: 1260 x 720, divisible by 4, 5 and 6.
start_xvfb 1268x776
start_jwm
for scale in 1.25 1.5 2; do
    check_scale
    whole || fail "the picture's ${width}x${height} device pixels are no whole number of logical pixels at $scale"
done

# 1262 x 722: 1009.6 x 577.6 logical pixels, which Qt takes as 1010 x 578.
kill "$xvfb"
wait "$xvfb" || true
start_xvfb 1270x778
start_jwm
scale=1.25
check_scale
! whole || fail "the picture's ${width}x${height} device pixels are a whole number of logical pixels at $scale"
echo "PASS: at 125, 150 and 200 % the picture on screen and copied is render-run's at the paint box's size in device pixels, also in a window of part logical pixels"
