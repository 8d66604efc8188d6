#!/usr/bin/env bash
# The real program on a real X server with a window manager, driven as a person
# would: values typed through the access keys, Enter, then the picture on screen
# compared pixel for pixel with what render-run draws for the same values and
# paint-box size. The picture is then copied through its menu, opened with the
# menu key, and read back from the X clipboard as PNG; and saved with Ctrl+S
# through the real file dialog, a path typed into it, and the file read by an
# independent decoder. Both must be render-run's picture. Esc must then end the
# program with exit code 0.
#
# usage: end-to-end.sh KOLBRIN RENDER_RUN
set -euo pipefail
kolbrin=$1
render_run=$2
png_decode=$(dirname "$0")/../lib/png-decode.py

. "$(dirname "$0")/../lib/x-session.sh"

start_xvfb
start_jwm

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

# Tab leads from the size field to "Los", which has no menu of its own: the menu
# key opens the picture's, and K is "Bild kopieren".
windows() { xdotool search --onlyvisible --classname '^kolbrin$' | wc -l; }
before=$(windows)
menu_open() { [ "$(windows)" -gt "$before" ]; }
xdotool key Tab Menu
wait_for menu_open || fail "the menu key opened no menu"
xdotool key k
clipboard_matches() {
    xclip -selection clipboard -t image/png -o >"$work/clipboard.png" 2>/dev/null || return 1
    differing=$(compare -metric AE "$work/clipboard.png" "$work/expected.ppm" null: 2>&1) || true
    [ "$differing" = 0 ]
}
wait_for clipboard_matches || fail "the clipboard holds no PNG of render-run's picture ($differing pixels differ)"

xdotool key ctrl+s
wait_for xdotool search --onlyvisible --name '^Bild speichern unter$' >/dev/null || fail "Ctrl+S opened no dialog"
dialog=$(xdotool search --onlyvisible --name '^Bild speichern unter$' | head -n 1)
xdotool windowactivate --sync "$dialog"
xdotool key ctrl+a type "$work/saved.png"
xdotool key Return
wait_for test -s "$work/saved.png" || fail "nothing was saved"
texts=$(python3 "$png_decode" "$work/saved.png" "$work/saved.ppm") || fail "the saved file is no valid PNG"
cmp -s "$work/saved.ppm" "$work/expected.ppm" || fail "the saved picture differs from render-run's"
grep -qx "Title=Pascal'sches Dreieck: $rows Zeilen, durch $divisor teilbare Zahlen markiert" <<<"$texts" \
    || fail "the saved file names something else: $texts"
wait_for bash -c "! xdotool search --onlyvisible --name '^Bild speichern unter\$'" || fail "the dialog stayed open"
xdotool windowactivate --sync "$window"

esc_ends_program "$app"
echo "PASS: the ${width}x${height} picture matches render-run on screen, on the clipboard and in the saved PNG; Esc ended the program with 0"
