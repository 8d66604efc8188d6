# Sourced by the tests of the Windows program: x-session.sh's helpers, and Wine in
# the prefix that the test run made (WINEPREFIX), quiet and never asking to
# install Mono or Gecko. Each test starts a Wine session of its own on its own X
# server (start_xvfb), as a session keeps the display it started on, and ends it
# at exit.

. "$(dirname "${BASH_SOURCE[0]}")/../lib/x-session.sh"

[ -d "${WINEPREFIX:-}" ] || fail "WINEPREFIX must name the Wine prefix that the test run made"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine's own menus in English, whose access keys the tests press ("&Restore").
export LC_ALL=C.UTF-8
wineserver -k 2>/dev/null || true
trap 'cleanup; wineserver -k 2>/dev/null || true' EXIT

# Waits up to thirty seconds: a Windows program's first window takes Wine a while.
wait_long() { wait_up_to 30 "$@"; }

# Starts the window manager and then the Windows program $1 with the arguments
# that follow; sets app (its process) and window (its X window, the client area)
# once the window shows maximised and the program has its size. The tests that
# call it set peek.
start_program() {
    start_jwm
    wine "$@" &
    app=$!
    pids+=("$app")
    wait_long xdotool search --onlyvisible --name '^Kolbrin$' >/dev/null || fail "no window named Kolbrin"
    window=$(xdotool search --onlyvisible --name '^Kolbrin$' | head -n 1)
    timeout 30 xdotool windowactivate --sync "$window" || fail "the window did not become active"
    # Wine takes the window manager's sizes from X events that can come late and
    # undo a size already taken; a key's effect, once peek sees it, shows that
    # the program has had every event sent before the key. Tab and back, twice.
    focus_is "Button Los"
    for keys in Tab:"Button Ende" shift+Tab:"Button Los"; do
        press_until_focus "${keys%%:*}" "${keys#*:}"
        wait_for maximised || fail "the window did not open maximised: X shows $(window_field 'Width:') x \
$(window_field 'Height:'), Windows has it $(wine "$peek" client Kolbrin | tr -d '\r')"
    done
}

# Presses the key $1 until the focus is on $2: while the window manager is still
# busy with a new window, X may hand a key to no window at all.
press_until_focus() {
    focused_on() { [ "$(wine "$peek" focus Kolbrin | tr -d '\r')" = "$1" ]; }
    for _ in 1 2 3; do
        xdotool key "$1"
        wait_up_to 5 focused_on "$2" && return 0
        timeout 30 xdotool windowactivate --sync "$window" || true
    done
    fail "$1 did not move the focus to '$2': it is on '$(wine "$peek" focus Kolbrin | tr -d '\r')'"
}

# Whether Windows has the program's window $1 ("maximised", "restored") at the
# size that X shows: the window manager resizes the X window first, and a key
# pressed before Wine has passed the size on runs at the old one.
window_is() {
    [ "$(wine "$peek" client Kolbrin | tr -d '\r')" = "$1 $(window_field 'Width:') $(window_field 'Height:')" ]
}

maximised() { [ "$(window_field 'Width:')" -gt 1200 ] && window_is maximised; }

window_field() { xwininfo -id "$window" | awk -v key="$1" '$0 ~ key { print $NF }'; }

# Waits until the screen shows, from client x $1 on, render-run's picture for rows
# $2, divisor $3 and marker size $4 at the size of the rest of the client area.
expect_picture() {
    local column=$1 rows=$2 divisor=$3 size=$4
    local left=$(( $(window_field 'Absolute upper-left X:') + column ))
    local top width height
    top=$(window_field 'Absolute upper-left Y:')
    width=$(( $(window_field 'Width:') - column ))
    height=$(window_field 'Height:')
    wine "$render_run" "$rows" "$divisor" "$size" "$width" "$height" "$work/expected.ppm" >/dev/null
    wait_long picture_matches "$left" "$top" "$width" "$height" \
        || fail "$differing pixels of the ${width}x${height} picture of $rows $divisor $size differ from render-run's"
}

# Waits until the paint box, from client x $1 on, shows the last expected picture
# in its place, cut to the paint box's present size.
expect_kept_picture() {
    local left=$(( $(window_field 'Absolute upper-left X:') + $1 ))
    local top width height
    top=$(window_field 'Absolute upper-left Y:')
    width=$(( $(window_field 'Width:') - $1 ))
    height=$(window_field 'Height:')
    convert "$work/expected.ppm" -crop "${width}x${height}+0+0" +repage "$work/expected.ppm"
    wait_long picture_matches "$left" "$top" "$width" "$height" \
        || fail "$differing pixels of the ${width}x${height} picture differ from what was drawn there"
}

# Whether the screen's rectangle $3 x $4 at $1, $2 shows exactly expected.ppm;
# sets differing.
picture_matches() {
    import -window root -depth 8 -crop "${3}x${4}+${1}+${2}" +repage "ppm:$work/screen.ppm"
    differing=$(compare -metric AE "$work/screen.ppm" "$work/expected.ppm" null: 2>&1) || true
    [ "$differing" = 0 ]
}

# Waits until the control that has the focus in
# the window Kolbrin is $1, as Windows names its class, with its text ("Edit 100").
focus_is() {
    focused() { [ "$(wine "$peek" focus Kolbrin | tr -d '\r')" = "$1" ]; }
    wait_for focused "$1" || fail "the focus is on '$(wine "$peek" focus Kolbrin | tr -d '\r')', not on '$1'"
}

# Waits until a menu of the window Kolbrin is open; fails saying that $1 opened
# none.
menu_opens() {
    menu_open() { wine "$peek" menu Kolbrin >/dev/null; }
    wait_long menu_open || fail "$1 opened no menu"
}

# Waits until no menu of the window Kolbrin is open; fails saying that $1 left
# it open.
menu_closes() {
    no_menu() { ! wine "$peek" menu Kolbrin >/dev/null; }
    wait_for no_menu || fail "$1 left the menu open"
}

# The prefix's pictures folder is a link into the home folder: for this test, a
# folder of its own ($work/Pictures), linked back at exit.
own_pictures_folder() {
    pictures="$WINEPREFIX/drive_c/users/$(id -un)/Pictures"
    [ -L "$pictures" ] || fail "the prefix's pictures folder is no link"
    home_pictures=$(readlink "$pictures")
    mkdir "$work/Pictures"
    ln -sfn "$work/Pictures" "$pictures"
    trap 'ln -sfn "$home_pictures" "$pictures"; cleanup; wineserver -k 2>/dev/null || true' EXIT
}
