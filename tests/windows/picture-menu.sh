#!/usr/bin/env bash
# The picture's menu in the Windows program under Wine. Before a run has drawn
# anything, Ctrl+S and the menu's save entry open no dialog. After one, a field
# keeps its own menu, and Ctrl+S, also from a field, opens Windows' save dialog
# on the suggested name in the user's pictures folder, and Enter saves there; a
# path typed in its place saves there, and the menu key's "Bild speichern unter
# …" then starts in that folder. Each file is exactly render-run's picture at
# the paint box's size, with its title, and the status line names it. "Bild
# kopieren" from a right click on the picture puts the same pixels on the
# clipboard, which X programs read as a BMP image and as PNG.
#
# usage: picture-menu.sh KOLBRIN.EXE RENDER_RUN.EXE PEEK.EXE PNG_DECODE.PY
set -euo pipefail
kolbrin=$1
render_run=$2
peek=$3
png_decode=$4

. "$(dirname "$0")/wine-session.sh"

own_pictures_folder

dialog_shows() { xdotool search --onlyvisible --name '^Bild speichern unter$' >/dev/null; }

start_xvfb
start_program "$kolbrin"

# Nothing drawn yet: neither Ctrl+S nor the menu's disabled entry opens the
# dialog; its letter closes the menu. Each time a Tab or Shift+Tab after it
# moves the focus once the keys before it are done, unless a dialog took them.
no_dialog_after() {
    settled() { dialog_shows || [ "$(wine "$peek" focus Kolbrin | tr -d '\r')" = "$1" ]; }
    wait_long settled "$1" || fail "the focus is on '$(wine "$peek" focus Kolbrin | tr -d '\r')', not on '$1'"
    ! dialog_shows || fail "$2 opened the save dialog before anything was drawn"
}
focus_is "Button Los"
xdotool key ctrl+s Tab
no_dialog_after "Button Ende" Ctrl+S
xdotool key shift+F10
menu_opens Shift+F10
xdotool key s
menu_closes "The disabled entry's letter"
xdotool key shift+Tab
no_dialog_after "Button Los" "The menu's disabled save entry"

# Back on "Los", Enter runs the stored values.
xdotool key Return
expect_picture 192 100 14 5

# In a field, Shift+F10 opens the field's own menu: its "Select All" (A), which
# the picture's menu lacks, closes it, and a digit typed then replaces the text.
# Ctrl+S still saves the picture.
xdotool key alt+z shift+F10
menu_opens "Shift+F10 in a field"
xdotool key a
menu_closes "A, the field's \"Select All\","
xdotool type 7
focus_is "Edit 7"
xdotool key alt+z type 100
focus_is "Edit 100"

# Ctrl+S and Enter: the suggested name in the pictures folder.
xdotool key ctrl+s
wait_long dialog_shows || fail "Ctrl+S opened no save dialog"
xdotool key Return
suggested="$work/Pictures/Pascal-Dreieck 100 Zeilen Teiler 14.png"
wait_for test -s "$suggested" || fail "no '$(basename "$suggested")' in the pictures folder"

# Ctrl+S again, with a path typed over the name (Wine's Z: drive is /).
xdotool key ctrl+s
wait_long dialog_shows || fail "the second Ctrl+S opened no save dialog"
xdotool key ctrl+a type "Z:${work//\//\\}\\Bild"
xdotool key Return
wait_for test -s "$work/Bild.png" || fail "the typed path got no Bild.png (the default extension added)"
status() { wine "$peek" texts Kolbrin | tr -d '\r' | grep -qxF "Bild gespeichert als „Bild.png“."; }
wait_for status || fail "the status line does not name Bild.png"

python3 "$png_decode" "$work/Bild.png" "$work/saved.ppm" >"$work/texts.txt"
differing=$(compare -metric AE "$work/saved.ppm" "$work/expected.ppm" null: 2>&1) || true
[ "$differing" = 0 ] || fail "$differing pixels of the saved picture differ from render-run's"
grep -qxF "Title=Pascal'sches Dreieck: 100 Zeilen, durch 14 teilbare Zahlen markiert" "$work/texts.txt" \
    || fail "the saved title is: $(grep Title= "$work/texts.txt")"
cmp -s "$suggested" "$work/Bild.png" || fail "the two saves of one picture differ"

# Out of the field onto "Ende": the menu key's save entry, in the folder of the
# last save.
xdotool key shift+Tab
focus_is "Button Ende"
xdotool key Menu
menu_opens "The menu key"
xdotool key s
wait_long dialog_shows || fail "the menu key's save entry opened no save dialog"
xdotool key ctrl+a type Nochmal
xdotool key Return
wait_for test -s "$work/Nochmal.png" || fail "the second dialog did not start in the folder of the last save"
cmp -s "$work/Nochmal.png" "$work/Bild.png" || fail "the third save differs"

# A right click on the picture, its copy entry: the clipboard as X programs read it.
xdotool mousemove --window "$window" 700 400 click 3
menu_opens "A right click on the picture"
xdotool key k
# xclip waits for the selection's owner to answer, with no limit of its own.
clipboard() { timeout 10 xclip -selection clipboard -t "$1" -o; }
copied() { clipboard TARGETS 2>/dev/null | grep -qx image/bmp; }
wait_for copied || fail "the clipboard offers no image/bmp: $(clipboard TARGETS 2>&1 | tr '\n' ' ')"
clipboard image/bmp >"$work/copied.bmp" || fail "the clipboard gave no image/bmp within 10 s"
convert "$work/copied.bmp" -depth 8 "ppm:$work/copied.ppm"
differing=$(compare -metric AE "$work/copied.ppm" "$work/expected.ppm" null: 2>&1) || true
[ "$differing" = 0 ] || fail "$differing pixels of the copied bitmap differ from render-run's picture"
clipboard image/png >"$work/copied.png" || fail "the clipboard gave no image/png within 10 s"
cmp -s "$work/copied.png" "$work/Bild.png" || fail "the clipboard's PNG is not the saved file"

esc_ends_program "$app"
echo "PASS: disabled before a run; saved under the suggested name in the pictures folder, a typed path and then in its folder, each render-run's picture; copied as BMP and PNG"
