#!/usr/bin/env bash
# Every text of the Windows program against its real background, as drawn on the
# screen, under the colours Wine comes with and under system colour schemes set
# in the prefix's registry, as a user sets them in Windows (a dark one, Windows'
# "High Contrast Black" and a light high-contrast one, black on white): the Win32
# build takes its face, its bevels and every text without a colour of its own
# from the system. Labels, field captions, the description, the title, the
# notice, the red message line, button captions and field texts need a contrast
# of 4.5 : 1 (WCAG's ratio for normal text). The screenshots are kept in
# $KOLBRIN_SHOTS if set.
#
# usage: contrast.sh KOLBRIN.EXE LAYOUT_DUMP.EXE PEEK.EXE
set -euo pipefail
kolbrin=$1
layout_dump=$2
peek=$3
text_contrast="$(dirname "$0")/../lib/text-contrast.py"

. "$(dirname "$0")/wine-session.sh"

colours='HKCU\Control Panel\Colors'
wine reg export "$colours" "$work/colours.reg" /y >/dev/null
# That session started without a display, which it would keep: the program is
# started in a new one.
wineserver -k 2>/dev/null || true
restore_colours() {
    wineserver -k 2>/dev/null || true
    wine reg delete "$colours" /f >/dev/null 2>&1 || true
    wine reg import "$work/colours.reg" >/dev/null 2>&1 || true
    wineserver -k 2>/dev/null || true
}
trap 'restore_colours; cleanup' EXIT

# Sets the system colours named in "Name=R G B" arguments; the next session
# starts with them.
set_colours() {
    wineserver -k 2>/dev/null || true
    local setting
    for setting in "$@"; do
        wine reg add "$colours" /v "${setting%%=*}" /t REG_SZ /d "${setting#*=}" /f >/dev/null
    done
    wineserver -k 2>/dev/null || true
}

dark=(ButtonFace="32 32 32" ButtonText="255 255 255" WindowText="255 255 255" Window="25 25 25"
      ButtonHilight="96 96 96" ButtonLight="64 64 64" ButtonShadow="16 16 16" ButtonDkShadow="0 0 0"
      GrayText="160 160 160" MenuText="255 255 255" Menu="32 32 32")
high_contrast_black=(ButtonFace="0 0 0" ButtonText="255 255 255" WindowText="255 255 255" Window="0 0 0"
      ButtonHilight="255 255 255" ButtonLight="255 255 255" ButtonShadow="128 128 128" ButtonDkShadow="255 255 255"
      GrayText="63 242 63" MenuText="255 255 255" Menu="0 0 0")
high_contrast_white=(ButtonFace="255 255 255" ButtonText="0 0 0" WindowText="0 0 0" Window="255 255 255"
      ButtonHilight="255 255 255" ButtonLight="255 255 255" ButtonShadow="128 128 128" ButtonDkShadow="0 0 0"
      GrayText="96 96 96" MenuText="0 0 0" Menu="255 255 255")

start_xvfb
failures=0
for scheme in wine dark high_contrast_black high_contrast_white; do
    case $scheme in
        dark) set_colours "${dark[@]}" ;;
        high_contrast_black) set_colours "${high_contrast_black[@]}" ;;
        high_contrast_white) set_colours "${high_contrast_white[@]}" ;;
    esac
    # Where each text lies when the client area is the stored 559 x 458.
    wine "$layout_dump" --text-boxes | tr -d '\r' >"$work/boxes.txt"
    start_program "$kolbrin"
    # Restored to the stored bounds, the client area is that size.
    xdotool key alt+space
    menu_opens Alt+Space
    xdotool key r
    restored() { [ "$(window_field 'Width:')" = 559 ] && [ "$(window_field 'Height:')" = 458 ] && window_is restored; }
    wait_for restored || fail "the window was not restored to a client area of 559 x 458: X shows \
$(window_field 'Width:') x $(window_field 'Height:'), Windows has it $(wine "$peek" client Kolbrin | tr -d '\r')"
    # The system menu gone; where the focus lies does not matter, as every area
    # measured lies inside the focus frame of a button.
    menu_closes "R"
    left=$(window_field 'Absolute upper-left X:')
    top=$(window_field 'Absolute upper-left Y:')
    import -window root -depth 8 -crop "559x458+${left}+${top}" +repage "ppm:$work/$scheme.ppm"
    [ -z "${KOLBRIN_SHOTS:-}" ] || convert "$work/$scheme.ppm" "$KOLBRIN_SHOTS/contrast-$scheme.png"

    # Inside frames and bevels, except on labels, which are only their text; a
    # button's caption lies right of its middle, beside the glyph; the message
    # line's lower part lies under the notice.
    notice_top=$(awk '$1 == "lblMorvane" { print $4 }' "$work/boxes.txt")
    awk -v notice_top="$notice_top" '
        { name = $1; class = $2; x = $3; y = $4; w = $5; h = $6 }
        class != "Static" { x += 6; y += 6; w -= 12; h -= 12 }
        class == "Button" { w = int(w / 2); x += w }
        name == "lblMsg" { h = notice_top - y }
        { print name, x, y, w, h, 4.5 }' "$work/boxes.txt" >"$work/areas.txt"
    echo "$scheme:"
    python3 "$text_contrast" "$work/$scheme.ppm" <"$work/areas.txt" || failures=$((failures + 1))
    # Ended with the session; how the program ends is the end-to-end test's.
    wineserver -k 2>/dev/null || true
    wait "$app" 2>/dev/null || true
done
[ "$failures" -eq 0 ] || fail "texts fall below their contrast in $failures of the colour schemes"
echo "PASS: every text stands out under Wine's colours, a dark scheme and both high-contrast ones"
