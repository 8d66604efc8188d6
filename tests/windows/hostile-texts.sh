#!/usr/bin/env bash
# The field texts that the Linux tests throw at the window (tests/lib), given to
# render-run.exe under Wine and to the Linux render-run: both must answer alike,
# message line, readout or error, and picture, so the Windows program reads every
# text as the Linux one does.
#
# usage: hostile-texts.sh RENDER_RUN_EXE LINUX_RENDER_RUN
set -euo pipefail
windows=$1
linux=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Wine reads the command line in the locale's character set.
export LC_ALL=C.UTF-8

mapfile -d '' texts < <(python3 "$(dirname "$0")/../lib/hostile-texts.py")
[ "${#texts[@]}" -gt 0 ] || { echo "FAIL: no hostile texts read" >&2; exit 1; }
failures=0
# render-run.exe's answer, its output and exit code, in $actual. Into a file rather
# than a pipe: the first program of a Wine session starts Wine's services, which
# keep the pipe open after it has ended. A Windows program ends its lines with a
# carriage return and a line feed.
windows_answer() {
    local status=0
    wine "$windows" "$@" "$work/windows.ppm" >"$work/windows.out" 2>&1 || status=$?
    actual=$(tr -d '\r' <"$work/windows.out"; echo "exit $status")
}
check() {
    local expected actual
    expected=$("$linux" "$@" "$work/linux.ppm" 2>&1; echo "exit $?")
    windows_answer "$@"
    # Now and then, on a busy machine, Wine loses a program's output; a second
    # start tells that from an answer of the program's own.
    [ "$expected" = "$actual" ] || windows_answer "$@"
    if [ "$expected" != "$actual" ]; then
        echo "FAIL: render-run $*: Linux said '$expected', Windows '$actual'" >&2
        failures=$((failures + 1))
    elif [ -e "$work/linux.ppm" ] && ! cmp -s "$work/linux.ppm" "$work/windows.ppm"; then
        echo "FAIL: render-run $*: the pictures differ" >&2
        failures=$((failures + 1))
    fi
    rm -f "$work/linux.ppm" "$work/windows.ppm"
}
for text in "${texts[@]}"; do
    check "$text" 14 5 64 64
    check 9 "$text" 2 64 64
    check 9 3 "$text" 64 64
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS: ${#texts[@]} texts in each of the three fields answered alike"
