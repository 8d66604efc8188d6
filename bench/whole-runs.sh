#!/usr/bin/env bash
# whole-runs.sh BUILD [ROUNDS]
#
# Whole processes: `render-run 1335 14 1 64 64 out.ppm 20` with each kernel set
# this processor has, beside gmp-run doing the same 20 runs with GMP. The
# programs take turns, ROUNDS times (default 21), so that a busy machine slows
# them alike; prints each one's median time and its ratio to GMP's.
set -euo pipefail
build=${1:?usage: whole-runs.sh BUILD [ROUNDS]}
rounds=${2:-21}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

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
    millis "$build/bench/gmp-run" 1335 14 20 >>"$out/gmp"
    for set in "${sets[@]}"; do
        KOLBRIN_KERNELS=$set millis "$build/tools/render-run" 1335 14 1 64 64 "$out/$set.ppm" 20 >>"$out/$set"
    done
done

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
gmp=$(median "$out/gmp")
printf '%-10s %9.1f ms\n' GMP "$gmp"
for set in "${sets[@]}"; do
    m=$(median "$out/$set")
    printf '%-10s %9.1f ms  %5.2f x GMP\n' "$set" "$m" "$(awk "BEGIN { print $m / $gmp }")"
done
