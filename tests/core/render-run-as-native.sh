#!/usr/bin/env bash
# render-run of another build (the WebAssembly one under node) against the native
# render-run of the same source: with every kernel set the other build has, each
# run must answer alike, message line, readout or error and exit code, and leave
# the same picture byte for byte: the whole triangle's PNG file too, from the same
# encoder and zlib streams.
#
# usage: render-run-as-native.sh NATIVE_RENDER_RUN SETS... -- COMMAND...
#   COMMAND... starts the other render-run; SETS are its kernel sets.
set -euo pipefail
native=$1
shift
sets=()
while [ "$1" != -- ]; do sets+=("$1"); shift; done
shift
other=("$@")
[ -x "$native" ] || { echo "FAIL: no native render-run at $native: build it first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ROWS DIVISOR SIZE WIDTH HEIGHT: the default run, the largest with the narrowest
# and the widest weights, a power of two, INT_MIN, a large marker, a refusal and
# texts the run does not take; then --whole ROWS DIVISOR SIZE: the smallest
# triangle, the defaults, the largest with a dot for each cell, and a marker too
# large for it.
runs=(
    "100 14 5 200 120"
    "1335 14 1 1400 844"
    "1335 2 1 640 480"
    "1335 1000003 1 640 480"
    "1335 2147483647 1 640 480"
    "1335 -2147483648 1 640 480"
    "60 7 9 400 300"
    "1336 14 1 64 64"
    "abc 14 1 64 64"
    "9 0 2 64 64"
    "--whole 1 14 1"
    "--whole 100 14 5"
    "--whole 1335 7 1"
    "--whole 1335 14 24"
)
failures=0
for set in "${sets[@]}"; do
    for run in "${runs[@]}"; do
        read -r -a args <<<"$run"
        expected=$("$native" "${args[@]}" "$work/native.out" 2>&1; echo "exit $?")
        actual=$(KOLBRIN_KERNELS=$set "${other[@]}" "${args[@]}" "$work/other.out" 2>&1; echo "exit $?")
        if [ "$expected" != "$actual" ]; then
            echo "FAIL: $set, render-run $run: native said '$expected', the other '$actual'" >&2
            failures=$((failures + 1))
        elif [ -e "$work/native.out" ] && ! cmp -s "$work/native.out" "$work/other.out"; then
            echo "FAIL: $set, render-run $run: the pictures differ" >&2
            failures=$((failures + 1))
        fi
        rm -f "$work/native.out" "$work/other.out"
    done
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS: ${#runs[@]} runs with each of ${sets[*]} answered as natively"
