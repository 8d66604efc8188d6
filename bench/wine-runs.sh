#!/usr/bin/env bash
# wine-runs.sh BUILD WINDOWS_BUILD [TURNS]
#
# The Windows compare_runs.exe under Wine against the Linux compare_runs: the
# same runs at the largest row count with each kernel set this processor has,
# timed inside each process, so Wine's start stays out of the ratio. The two
# take turns, TURNS times (default 5), each turn seven rounds of every run
# (a process's first rounds are slower while its memory is mapped);
# prints, for each set and divisor, the median over the turns of the computation
# without drawing and of the whole run, on Linux and under Wine, with the ratio
# Windows / Linux and the least and most of the turns' ratios, and then Wine's
# start on its own (a run of no rows).
# The kernels are the same code, so the ratio shows what the other compiler and
# its runtime cost.
set -euo pipefail
build=${1:?usage: wine-runs.sh BUILD WINDOWS_BUILD [TURNS]}
windows=${2:?usage: wine-runs.sh BUILD WINDOWS_BUILD [TURNS]}
turns=${3:-5}
out=$(mktemp -d)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$out/prefix"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$out"' EXIT
# One Wine server for every start, kept until the end; it holds on to every pipe
# it inherits, so its output goes nowhere.
mkdir -p "$WINEPREFIX"
wineserver -p >/dev/null 2>&1
wineboot -i >/dev/null 2>&1

. "$(dirname "$0")/runs.sh"

# "SYSTEM SET DIVISOR WHOLE COMPUTATION TURN" for each line of compare_runs' table.
table() {
    awk -v os="$1" -v turn="$2" '
        /^d = / { d = $3; sub(":", "", d) }
        /^  [a-z0-9]+ +[0-9.]+ ms/ { n = 0; for (i = 2; i < NF; ++i) if ($(i + 1) == "ms") v[++n] = $i
                                     print os, $1, d, v[1], v[2], turn }'
}

for ((turn = 0; turn < turns; ++turn)); do
    "$build/bench/compare_runs" 7 | table linux $turn >>"$out/times"
    wine "$windows/bench/compare_runs.exe" 7 | tr -d '\r' | table windows $turn >>"$out/times"
done

printf '%-9s %11s  %29s  %29s  %s\n' "" "" "computation, ms" "whole run, ms" "computation's ratio"
printf '%-9s %11s  %9s %9s %9s  %9s %9s %9s  %s\n' set divisor Linux Windows ratio Linux Windows ratio \
    "turn by turn, least-most"
for set in "${sets[@]}"; do
    for d in $(awk -v s="$set" '$2 == s && $1 == "linux" { print $3 }' "$out/times" | awk '!seen[$0]++'); do
        values=()
        for system in linux windows; do
            for column in 5 4; do
                awk -v sy=$system -v s="$set" -v d="$d" -v c=$column '$1 == sy && $2 == s && $3 == d { print $c }' \
                    "$out/times" >"$out/column"
                values+=("$(median "$out/column")")
            done
        done
        spread=$(awk -v s="$set" -v d="$d" '$2 == s && $3 == d { t[$6, $1] = $5 }
            END { for (i = 0; (i, "linux") in t; ++i) { r = t[i, "windows"] / t[i, "linux"]
                                                        if (i == 0 || r < lo) lo = r; if (i == 0 || r > hi) hi = r }
                  printf "%.2f-%.2f", lo, hi }' "$out/times")
        printf '%-9s %11s  %9.2f %9.2f %8.3fx  %9.2f %9.2f %8.3fx  %s\n' "$set" "$d" "${values[0]}" "${values[2]}" \
            "$(awk "BEGIN { print ${values[2]} / ${values[0]} }")" "${values[1]}" "${values[3]}" \
            "$(awk "BEGIN { print ${values[3]} / ${values[1]} }")" "$spread"
    done
done

for ((i = 0; i < 11; ++i)); do
    millis wine "$windows/tools/render-run.exe" 0 14 1 8 8 "$out/start.ppm" >>"$out/start"
done
echo "Wine's start (render-run.exe of no rows, median of 11): $(median "$out/start") ms"
