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

. "$(dirname "$0")/runs.sh"

for ((round = 0; round < rounds; ++round)); do
    millis "$build/bench/gmp-run" 1335 14 20 >>"$out/gmp"
    for set in "${sets[@]}"; do
        KOLBRIN_KERNELS=$set millis "$build/tools/render-run" 1335 14 1 64 64 "$out/$set.ppm" 20 >>"$out/$set"
    done
done

gmp=$(median "$out/gmp")
printf '%-10s %9.1f ms\n' GMP "$gmp"
for set in "${sets[@]}"; do
    m=$(median "$out/$set")
    printf '%-10s %9.1f ms  %5.2f x GMP\n' "$set" "$m" "$(awk "BEGIN { print $m / $gmp }")"
done
