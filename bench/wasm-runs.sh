#!/usr/bin/env bash
# wasm-runs.sh BUILD WASM_BUILD [TURNS]
#
# The WebAssembly compare_runs under node against the native one with the
# portable kernels, and the same rows in JavaScript's BigInt (bigint-rows.mjs) in
# the same engine: the runs at the largest row count, timed inside each process,
# so node's start stays out. The three take turns, TURNS times (default 5), each
# turn seven rounds of every run; prints, for each divisor, the medians over the
# turns of the computation without drawing and of the whole run, natively with
# the portable set and in WebAssembly with the simd128 set, their ratios
# WebAssembly / native, the WebAssembly portable set's ratio, BigInt's time and
# its ratio to the simd128 set's computation, and the least and most of the
# turns' ratios of the computation. Every run must count the same cells.
set -euo pipefail
build=${1:?usage: wasm-runs.sh BUILD WASM_BUILD [TURNS]}
wasm=${2:?usage: wasm-runs.sh BUILD WASM_BUILD [TURNS]}
turns=${3:-5}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
node=(node --no-experimental-fetch)

. "$(dirname "$0")/runs.sh"

# "SYSTEM NAME DIVISOR WHOLE COMPUTATION TURN" for each line of compare_runs'
# table ("-" for the whole run where a line has only the computation), and
# "SYSTEM count DIVISOR CELLS - TURN" for each divisor's count.
table() {
    awk -v os="$1" -v turn="$2" '
        /^d = / { d = $3; sub(":", "", d); print os, "count", d, $4, "-", turn }
        /^  [a-z0-9]+ +[0-9.]+ ms/ { n = 0; for (i = 2; i < NF; ++i) if ($(i + 1) == "ms") v[++n] = $i
                                     if (n == 1) print os, $1, d, "-", v[1], turn
                                     else print os, $1, d, v[1], v[2], turn }'
}

for ((turn = 0; turn < turns; ++turn)); do
    KOLBRIN_KERNELS=portable "$build/bench/compare_runs" 7 | table native $turn >>"$out/times"
    "${node[@]}" "$wasm/bench/compare_runs.js" 7 | table wasm $turn >>"$out/times"
    "${node[@]}" "$(dirname "$0")/bigint-rows.mjs" 7 | table js $turn >>"$out/times"
done

if awk '$2 == "count" { if (($3 in c) && c[$3] != $4) bad = 1; c[$3] = $4 } END { exit !bad }' "$out/times"; then
    echo "FAIL: the runs count different cells:" >&2
    awk '$2 == "count"' "$out/times" | sort -u >&2
    exit 1
fi

# The median over the turns of SYSTEM NAME's COLUMN (4: whole run, 5: computation) at DIVISOR.
value() {
    awk -v sy="$1" -v n="$2" -v d="$3" -v c="$4" '$1 == sy && $2 == n && $3 == d { print $c }' "$out/times" \
        >"$out/column"
    median "$out/column"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }

printf '%11s  %27s  %27s  %27s  %9s  %20s  %s\n' "" "native portable, ms" "wasm simd128, ms" "simd128 / native" \
    "wasm" "BigInt" "simd128 / native,"
printf '%11s  %13s %13s  %13s %13s  %13s %13s  %9s  %9s %10s  %s\n' divisor computation "whole run" computation \
    "whole run" computation "whole run" portable ms "/ simd128" "turn by turn"
for d in $(awk '$1 == "native" && $2 == "count" { print $3 }' "$out/times" | awk '!seen[$0]++'); do
    native=$(value native portable "$d" 5)
    simd=$(value wasm simd128 "$d" 5)
    bigint=$(value js bigint "$d" 5)
    spread=$(awk -v d="$d" '$3 == d && ($1 == "native" && $2 == "portable" || $1 == "wasm" && $2 == "simd128") {
                               t[$6, $1] = $5 }
        END { for (i = 0; (i, "native") in t; ++i) { r = t[i, "wasm"] / t[i, "native"]
                                                     if (i == 0 || r < lo) lo = r; if (i == 0 || r > hi) hi = r }
              printf "%.2f-%.2f", lo, hi }' "$out/times")
    printf '%11s  %13.2f %13.2f  %13.2f %13.2f  %13s %13s  %9s  %9.2f %10s  %s\n' "$d" "$native" \
        "$(value native portable "$d" 4)" "$simd" "$(value wasm simd128 "$d" 4)" "$(ratio "$simd" "$native")" \
        "$(ratio "$(value wasm simd128 "$d" 4)" "$(value native portable "$d" 4)")" \
        "$(ratio "$(value wasm portable "$d" 5)" "$native")" "$bigint" "$(ratio "$bigint" "$simd")" "$spread"
done
