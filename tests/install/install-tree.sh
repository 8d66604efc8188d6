#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a user gets: exactly
# the files listed in installed-files.txt, a program, a valid menu entry that names
# that program and its icon, the icon at every size pixel for pixel the window's
# own XPM icon drawn larger by whole numbers with a white outline as wide as one of
# its pixels, and the installed program's window tied to the menu entry.
#
# usage: install-tree.sh BUILD_DIR IMAGES_DIR
set -euo pipefail
build=$1
images=$2
here=$(dirname "$0")

. "$here/../lib/x-session.sh"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

diff <(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) "$here/installed-files.txt" \
    || fail "the installed files (<) differ from installed-files.txt (>)"

[ -x "$prefix/bin/kolbrin" ] && file -b "$prefix/bin/kolbrin" | grep -q '^ELF .* executable' \
    || fail "bin/kolbrin is not an executable program"

desktop=$(echo "$prefix"/share/applications/*.desktop)
desktop-file-validate "$desktop" || fail "$(basename "$desktop") is not valid"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Name)" = Kolbrin ] || fail "the menu entry is not named Kolbrin"
[ -n "$(entry Comment)" ] && [ -n "$(entry 'Comment\[de\]')" ] || fail "an English or German comment is missing"
[ -x "$prefix/bin/$(entry Exec)" ] || fail "Exec does not name the installed program"
[ -f "$prefix/share/icons/hicolor/48x48/apps/$(entry Icon).png" ] || fail "Icon does not name the installed icon"

# A picture's pixels as bytes, transparent ones all alike.
pixels() {
    convert -background none "$1" -alpha background -depth 8 rgba:-
}

# The window's XPM icon enlarged by a whole-number percentage, its squares over a
# white ground that reaches one enlarged pixel beyond them, as a PNG.
outlined() {
    local xpm=$1 percent=$2 out=$3
    convert "$xpm" -sample "$percent%" "PNG32:$work/squares.png"
    convert "$work/squares.png" -alpha extract -morphology Dilate "Square:$((percent / 100))" \
        -background white -alpha shape "$work/squares.png" -composite "$out"
}

icons=$prefix/share/icons/hicolor
while read -r size xpm percent; do
    png=$icons/${size}x${size}/apps/kolbrin.png
    [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x${size}" ] \
        || fail "the ${size}x${size} icon is $(identify -format '%m %wx%h' "$png")"
    outlined "$images/$xpm" "$percent" "$work/expected.png"
    cmp -s <(pixels "$png") <(pixels "$work/expected.png") \
        || fail "the ${size}x${size} icon is not $xpm enlarged $percent% and outlined"
done <<'TABLE'
16 kolbrin-16.xpm 100
32 kolbrin-32.xpm 100
48 kolbrin-16.xpm 300
64 kolbrin-32.xpm 200
128 kolbrin-32.xpm 400
256 kolbrin-32.xpm 800
TABLE

# The scalable icon as a desktop renders it, at its own size and larger.
for factor in 1 8; do
    rsvg-convert -w $((32 * factor)) -h $((32 * factor)) "$icons/scalable/apps/kolbrin.svg" -o "$work/svg.png"
    outlined "$images/kolbrin-32.xpm" "$((100 * factor))" "$work/expected.png"
    cmp -s <(pixels "$work/svg.png") <(pixels "$work/expected.png") \
        || fail "the scalable icon drawn at $((32 * factor)) pixels is not kolbrin-32.xpm enlarged"
done

# On a bare X server the window keeps its caption, and its class names the program
# (instance, from the executable's name) and the menu entry's StartupWMClass
# (class), which is how X11 desktops tie the window to the entry and its icon.
start_xvfb
"$prefix/bin/kolbrin" 2>/dev/null &
pids+=($!)
wait_for xdotool search --onlyvisible --name '^Kolbrin$' >/dev/null || fail "no window captioned Kolbrin"
window=$(xdotool search --onlyvisible --name '^Kolbrin$' | head -n 1)
wm_class=$(xprop -id "$window" WM_CLASS)
expected="WM_CLASS(STRING) = \"$(entry Exec)\", \"$(entry StartupWMClass)\""
[ "$wm_class" = "$expected" ] || fail "the window's $wm_class does not match the menu entry's $expected"

echo "PASS: program, menu entry, icons at 16 to 256 pixels and scalable, window class $wm_class"
