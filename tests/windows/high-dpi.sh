#!/usr/bin/env bash
# The Windows program at 150 % (144 dots per inch, which Wine takes from the
# prefix's registry): every control's place and size is its place at 96 dots per
# inch times 1.5, give or take the rounding of two pixels, and so the left column
# is 288 device pixels wide; every font's height is 1.5 times its stored height,
# rounded, and the labels that are as large as their text grow with their font,
# by 1.25 to 1.75. And at 125 %, 150 % and 200 % (120, 144 and 192 dots per
# inch) the picture stays crisp, pixel for pixel render-run's at the paint box's
# size in device pixels.
#
# usage: high-dpi.sh KOLBRIN.EXE RENDER_RUN.EXE LAYOUT_DUMP.EXE PEEK.EXE
set -euo pipefail
kolbrin=$1
render_run=$2
layout_dump=$3
peek=$4

. "$(dirname "$0")/wine-session.sh"

set_dpi() {
    wineserver -k 2>/dev/null || true
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
    # The session reads the resolution when it starts.
    wineserver -k 2>/dev/null || true
}
trap 'cleanup; set_dpi 96' EXIT

start_xvfb
wine "$layout_dump" | tr -d '\r' >"$work/plain96.txt"
wine "$layout_dump" --measured | tr -d '\r' >"$work/measured96.txt"
wine "$layout_dump" --fonts | tr -d '\r' >"$work/fonts96.txt"
set_dpi 144
wine "$layout_dump" --measured | tr -d '\r' >"$work/measured144.txt"
wine "$layout_dump" --fonts | tr -d '\r' >"$work/fonts144.txt"

# Line by line: the four numbers of each control, exact ones within two pixels of
# 1.5 times, those of labels sized to their text ("*" at 96) by a factor of 1.25
# to 1.75.
paste -d '\n' "$work/plain96.txt" "$work/measured96.txt" "$work/measured144.txt" | awk '
    NR % 3 == 1 { split($0, plain); next }
    NR % 3 == 2 { split($0, at96); next }
    {
        for (i = 3; i <= 6; ++i) {
            if (plain[i] == "*") {
                ratio = at96[i] ? $i / at96[i] : 0
                ok = ratio >= 1.25 && ratio <= 1.75
            } else {
                ok = ($i - 1.5 * at96[i]) ^ 2 <= 4
            }
            if (!ok) { printf "%s: field %d is %s at 150 %%, %s at 100 %%\n", $1, i, $i, at96[i]; bad = 1 }
        }
    }
    $1 == "Bild" && $3 != 288 { printf "the picture starts at %s, not 288\n", $3; bad = 1 }
    END { exit bad }
' || fail "the layout does not scale by 1.5"
awk '{ $2 = int($2 * 1.5 + 0.5); print }' "$work/fonts96.txt" | diff -u - "$work/fonts144.txt" \
    || fail "the fonts do not scale by 1.5 (- expected, + at 150 %)"

# The left column is 192 logical pixels wide at every resolution.
for dpi in 120 144 192; do
    set_dpi "$dpi"
    start_program "$kolbrin"
    xdotool key Return
    expect_picture $(( 192 * dpi / 96 )) 100 14 5
    esc_ends_program "$app"
done
echo "PASS: the layout scales by 1.5 and the picture matches render-run at device size at 125, 150 and 200 %"
