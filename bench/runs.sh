# Sourced by the whole-process benchmarks, with $build (a build folder) and $out
# (a scratch folder) set: the kernel sets this processor has, in $sets; millis,
# which prints how long a command takes; and median, of a file of such times.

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

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
