#!/usr/bin/env bash
# wine-runs.sh BUILD WINDOWS_BUILD [ROUNDS]
#
# The Windows render-run.exe under Wine against the Linux render-run on the same
# work, `render-run 1335 14 1 64 64 out.ppm 100`, with each kernel set this
# processor has. The two take turns, ROUNDS times (default 21); prints each one's
# median time and the ratio Windows / Linux. The kernels are the same code, so the
# ratio shows what the other compiler, its runtime and Wine cost. Wine's own
# start, about a tenth of a second once its server runs, is part of the time,
# which the hundred runs make small.
set -euo pipefail
build=${1:?usage: wine-runs.sh BUILD WINDOWS_BUILD [ROUNDS]}
windows=${2:?usage: wine-runs.sh BUILD WINDOWS_BUILD [ROUNDS]}
rounds=${3:-21}
out=$(mktemp -d)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$out/prefix"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$out"' EXIT
# One Wine server for every start, kept until the end.
mkdir -p "$WINEPREFIX"
wineserver -p
wineboot -i >/dev/null 2>&1

sets=()
for set in avx512 avx2 portable; do
    if KOLBRIN_KERNELS=$set "$build/tools/render-run" 1 14 1 8 8 "$out/probe.ppm" >/dev/null 2>&1; then
        sets+=("$set")
    else
        echo "$set: not on this processor"
    fi
done

# Milliseconds that the command takes.
millis() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo "$(((end - start) / 1000000))"
}

for ((round = 0; round < rounds; ++round)); do
    for set in "${sets[@]}"; do
        KOLBRIN_KERNELS=$set millis "$build/tools/render-run" 1335 14 1 64 64 "$out/linux.ppm" 100 >>"$out/$set-linux"
        KOLBRIN_KERNELS=$set millis wine "$windows/tools/render-run.exe" 1335 14 1 64 64 "$out/windows.ppm" 100 >>"$out/$set-windows"
    done
done

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
for set in "${sets[@]}"; do
    linux=$(median "$out/$set-linux")
    win=$(median "$out/$set-windows")
    printf '%-10s Linux %9.1f ms  Windows under Wine %9.1f ms  %5.2f x Linux\n' "$set" "$linux" "$win" \
        "$(awk "BEGIN { print $win / $linux }")"
done
