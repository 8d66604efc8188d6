#!/usr/bin/env bash
# "Ganzes Dreieck speichern …" in the Windows program under Wine, and the message
# line it writes to. Ctrl+Shift+S after a run saves the run's whole triangle at
# its own size through Windows' save dialog, exactly render-run --whole's picture;
# a long file name saved with Ctrl+S is shortened in the message line, whose red
# text stays above the maker's blue notice on the screen; a triangle beyond the
# size limit is refused in the message line before any dialog opens; the largest
# one shows its progress, and Esc there cancels it, leaving no file behind.
#
# usage: whole-triangle.sh KOLBRIN.EXE RENDER_RUN.EXE PEEK.EXE PNG_DECODE.PY INK_ROWS.PY
set -euo pipefail
kolbrin=$1
render_run=$2
peek=$3
png_decode=$4
ink_rows=$5

. "$(dirname "$0")/wine-session.sh"

own_pictures_folder

shows() { xdotool search --onlyvisible --name "^$1\$" >/dev/null; }
status_is() { wine "$peek" texts Kolbrin | tr -d '\r' | grep -qxF "$1"; }
run() {
    xdotool key alt+z type "$1"
    xdotool key alt+p type "$2"
    xdotool key Return
}

start_xvfb
start_program "$kolbrin"

# 300 rows of markers of 3: 1202 x 1200 pixels, more than the window shows.
run 300 3
wait_for status_is "Neue Werte eingeben und ab geht die Post..." || fail "the run did not start"
xdotool key ctrl+shift+s
wait_long shows "Ganzes Dreieck speichern unter" || fail "Ctrl+Shift+S opened no save dialog"
xdotool key Return
whole="$work/Pictures/Pascal-Dreieck 300 Zeilen Teiler 14 ganz.png"
wait_for test -s "$whole" || fail "no '$(basename "$whole")' in the pictures folder"
python3 "$png_decode" "$whole" "$work/whole.ppm" >/dev/null
wine "$render_run" --whole 300 14 3 "$work/expected.png" >/dev/null
python3 "$png_decode" "$work/expected.png" "$work/expected.ppm" >/dev/null
differing=$(compare -metric AE "$work/whole.ppm" "$work/expected.ppm" null: 2>&1) || true
[ "$differing" = 0 ] || fail "$differing pixels of the saved whole triangle differ from render-run --whole's"

# A long name: shortened in its middle, the red message above the blue notice.
long="Ein Bild fuer die Wand im Klassenzimmer der siebten Klasse mit allen Zeilen bis zum Ende des Schuljahres"
xdotool key ctrl+s
wait_long shows "Bild speichern unter" || fail "Ctrl+S opened no save dialog"
xdotool key ctrl+a type "$long"
xdotool key Return
wait_for test -s "$work/Pictures/$long.png" || fail "the long name was not saved"
shortened() { wine "$peek" texts Kolbrin | tr -d '\r' | grep -q '^Bild gespeichert als „Ein Bild.*….*\.png“\.$'; }
wait_for shortened || fail "the message line does not shorten the long name: $(wine "$peek" texts Kolbrin | tr -d '\r' | grep gespeichert)"
import -window "$window" -depth 8 "ppm:$work/long.ppm"
cp "$work/long.ppm" "${KOLBRIN_SCREENSHOTS:-$work}/long-message.ppm"
read -r red blue <<<"$(python3 "$ink_rows" "$work/long.ppm" 192)"
[ "$red" -ge 0 ] && [ "$blue" -gt "$red" ] || fail "the message's red ink reaches row $red, the notice's blue starts at $blue"

# Beyond the limit: refused in the message line, and no dialog.
run 1335 24
refusal="Zu groß: Bei 1335 Zeilen passt höchstens Größe 23."
wait_long status_is "Neue Werte eingeben und ab geht die Post..." || fail "the largest run did not start"
xdotool key ctrl+shift+s
wait_for status_is "$refusal" || fail "no refusal in the message line"
shows "Ganzes Dreieck speichern unter" && fail "the save dialog opened for a triangle beyond the limit"

# The largest triangle: its progress, then Esc.
run 1335 23
wait_long status_is "Neue Werte eingeben und ab geht die Post..." || fail "the largest run did not start"
xdotool key ctrl+shift+s
wait_long shows "Ganzes Dreieck speichern unter" || fail "Ctrl+Shift+S opened no save dialog for the largest triangle"
xdotool key ctrl+a type "Groß"
xdotool key Return
wait_long shows Speichern || fail "the largest save shows no progress"
import -window root -depth 8 "ppm:${KOLBRIN_SCREENSHOTS:-$work}/progress.ppm"
progress=$(xdotool search --onlyvisible --name '^Speichern$' | head -n 1)
timeout 30 xdotool windowactivate --sync "$progress" key Escape || fail "the progress window did not become active"
wait_long status_is "Speichern abgebrochen, nichts geschrieben." || fail "cancelling says nothing in the message line"
left=$(find "$work/Pictures" -type f ! -name "$(basename "$whole")" ! -name "$long.png")
[ -z "$left" ] || fail "cancelling left files behind: $left"

esc_ends_program "$app"
echo "PASS: the whole triangle saved as render-run --whole draws it; a long name shortened above the notice; refused beyond the limit; the largest save's progress cancelled, leaving nothing"
