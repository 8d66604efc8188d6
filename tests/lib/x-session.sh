# Sourced by the shell tests: a scratch folder ($work) and processes ($pids)
# cleaned up at exit, fail and wait_for; and for those that run the real program
# on an X server of their own, start_xvfb, which sets DISPLAY.

work=$(mktemp -d)
pids=()
xvfb=""
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    # An X server removes its socket as it ends: ending after the next test's
    # server has taken the same display number, it would take that one's away.
    [ -z "$xvfb" ] || wait "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to $1 seconds for the command that follows to succeed, trying it at
# least once: by the clock, as on a busy machine each try takes longer.
wait_up_to() {
    local end=$(( ${EPOCHREALTIME//[!0-9]/} + $1 * 1000000 ))
    shift
    until "$@"; do
        (( ${EPOCHREALTIME//[!0-9]/} < end )) || return 1
        sleep 0.1
    done
}

# Waits up to ten seconds for a command to succeed.
wait_for() { wait_up_to 10 "$@"; }

# The screen is 1280 x 800 unless $1 gives another size (WIDTHxHEIGHT).
start_xvfb() {
    # A server started before may have left its number there.
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${1:-1280x800}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    pids+=("$xvfb")
    wait_for test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work/display")"
}

# Whether a window manager runs on the display: xprop alone succeeds without one,
# saying that the root window lacks the property.
wm_running() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]]; }

# Starts jwm, again should it end without managing the display; none where one
# runs already: a second would take the display over, and the first hands every
# window back at its restored size as it goes, which can come after the test has
# seen the window maximised.
start_jwm() {
    wm_running && return 0
    for _ in 1 2 3; do
        jwm 2>/dev/null &
        pids+=($!)
        wait_for wm_running && return 0
    done
    fail "the window manager did not start"
}

# Presses Esc, which must end the program with process id $1 with exit code 0.
esc_ends_program() {
    xdotool key Escape
    local status=0
    # A program that hangs as it ends would hold the test until ctest gives up.
    timeout 30 tail --pid="$1" -f /dev/null || fail "the program had not ended 30 s after Esc"
    wait "$1" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with exit code $status"
}
