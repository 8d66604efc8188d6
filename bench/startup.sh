#!/bin/sh
# bench/startup.sh [BUILD_DIR] [RUNS]
#
# Start-up to a shown window: the time from starting a program until its window is
# mapped, for kolbrin, an empty Qt window (bare_window) and a window with one label
# (label_window), on a private Xvfb display with jwm as the window manager. They
# take turns RUNS times (default 15); prints each one's median in milliseconds and
# the ratios between them. Needs Xvfb, jwm and xdotool.
set -eu

build=${1:-build}
runs=${2:-15}
programs="$build/src/app/kolbrin $build/bench/bare_window $build/bench/label_window"
for program in $programs; do
    [ -x "$program" ] || { echo "startup.sh: $program is not built" >&2; exit 2; }
done

display=:$((100 + $$ % 800))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
until xdotool getdisplaygeometry >/dev/null 2>&1; do sleep 0.05; done
jwm >/dev/null 2>&1 &
wm=$!
sleep 1
results=$(mktemp -d)
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$results"' EXIT

now_us() { echo $(($(date +%s%N) / 1000)); }

# One start: microseconds until a window of the process is viewable. xdotool's own
# --sync waits half a second between looks, so this polls instead. The pause after
# each start lets the ended program leave the machine idle for the next.
startup_us() {
    start=$(now_us)
    "$1" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do :; done
    end=$(now_us)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    sleep 0.1
    echo $((end - start))
}

median_ms() { sort -n | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / 1000 }'; }

i=0
while [ "$i" -lt "$runs" ]; do
    for program in $programs; do
        startup_us "$program" >>"$results/$(basename "$program")"
    done
    i=$((i + 1))
done

kolbrin=$(median_ms <"$results/kolbrin")
bare=$(median_ms <"$results/bare_window")
label=$(median_ms <"$results/label_window")
echo "start-up to a shown window, medians of $runs runs:"
echo "  kolbrin       $kolbrin ms"
echo "  bare window   $bare ms"
echo "  label window  $label ms"
awk -v k="$kolbrin" -v b="$bare" -v l="$label" 'BEGIN {
    printf "  kolbrin / bare window:      %.2f x\n", k / b
    printf "  label window / bare window: %.2f x\n", l / b
    printf "  kolbrin / label window:     %.2f x\n", k / l
}'
