// The run's computation in JavaScript's BigInt, for the benchmarks to set beside
// the kernels in the same engine: rows 0 to rows - 1 of the triangle by Pascal's
// rule, exact, one BigInt addition per inner cell, and a remainder by |divisor|
// per cell, nothing drawn. Returns how many cells the divisor divides and the
// time taken in ms. Self-contained, so that a browser can be handed it as it is
// and run it in the page.
export function bigintCells({ divisor, rows }) {
    const start = performance.now();
    const d = BigInt(Math.abs(divisor));
    const row = new Array(rows).fill(0n);
    let divisible = 0;
    for (let n = 0; n < rows; ++n) {
        row[n] = 1n;
        for (let k = n - 1; k >= 1; --k)
            row[k] += row[k - 1];
        for (let k = 0; k <= n; ++k)
            if (row[k] % d === 0n)
                ++divisible;
    }
    return { divisible, ms: performance.now() - start };
}
