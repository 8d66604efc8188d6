#!/usr/bin/env bash
# render-run --whole against render-run's ordinary run on a paint box of the
# triangle's size, pixel for pixel, the PNG file read by ImageMagick; and what it
# refuses, with its message line's text.
#
# usage: whole-triangle.sh [EMULATOR...] RENDER-RUN
set -euo pipefail
render_run=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Rows, divisor, marker size: the smallest triangle, the defaults, an odd pitch,
# the largest row count with a dot for each cell and a larger marker.
for run in "1 14 1" "100 14 5" "333 2 4" "1335 7 1" "500 10 6"; do
    read -r rows divisor size <<<"$run"
    answer=$("${render_run[@]}" --whole "$rows" "$divisor" "$size" "$work/ganz.png")
    dims=${answer#size=}
    "${render_run[@]}" "$rows" "$divisor" "$size" "${dims%x*}" "${dims#*x}" "$work/run.ppm" >/dev/null
    convert "$work/ganz.png" -depth 8 "$work/ganz.ppm"
    cmp -s "$work/ganz.ppm" "$work/run.ppm" || fail "$run: the whole triangle ($dims) differs from the run's picture"
    echo "PASS: $run, $dims, $(stat -c %s "$work/ganz.png") bytes"
done

refused() {
    local expected=$1
    shift
    rm -f "$work/refused.png"
    local answer status=0
    answer=$("${render_run[@]}" --whole "$@" "$work/refused.png") || status=$?
    [ "$status" = 1 ] || fail "$*: ended with $status, not 1"
    [ "$answer" = "$expected" ] || fail "$*: answered '$answer', not '$expected'"
    [ ! -e "$work/refused.png" ] || fail "$*: a file was written"
    [ -z "$(find "$work" -name '.kolbrin-*')" ] || fail "$*: a temporary file was left"
    echo "PASS: $* refused: $answer"
}
refused "msg=Zu groß: Bei 1335 Zeilen passt höchstens Größe 23." 1335 14 24
refused "msg=Zu groß: Bei 200 Zeilen passt höchstens Größe 162." 200 14 500
refused "msg=Die Größe muß mindestens 1 sein." 100 14 0
refused "msg=Es können höchstens 1335 Zeilen berechnet werden." 1336 14 1
refused "error=Division by zero" 5 0 5
