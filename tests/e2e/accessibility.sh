#!/usr/bin/env bash
# The real program under a screen reader's eyes: on a private X server with jwm
# and a private accessibility bus, atspi-check.py reads the window's accessible
# tree and events and drives it by keyboard. Esc then ends the program with 0.
# Runs under dbus-run-session, which gives it a session bus of its own.
#
# usage: dbus-run-session -- accessibility.sh KOLBRIN
set -euo pipefail
kolbrin=$1
here=$(dirname "$0")

. "$here/../lib/x-session.sh"

start_xvfb
start_jwm
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$kolbrin" &
app=$!
pids+=("$app")
wait_for xdotool search --onlyvisible --name '^Kolbrin$' >/dev/null || fail "no window named Kolbrin"
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^Kolbrin$' | head -n 1)"

# Debian's own Python, which has the AT-SPI bindings.
timeout 60 /usr/bin/python3 "$here/atspi-check.py"

esc_ends_program "$app"
