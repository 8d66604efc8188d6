// node bigint-rows.mjs [ROUNDS]
//
// The run's computation at the largest row count in JavaScript's BigInt: every
// row by Pascal's rule, exact, and a remainder per cell, nothing drawn. Prints,
// for each divisor of compare_runs, how many cells it divides and the median
// time of ROUNDS rounds (default 11), in compare_runs' format, for wasm-runs.sh
// to set beside the WebAssembly kernels in the same engine.
import { bigintCells } from "./bigint-cells.mjs";

const MaxRows = 1335;
const rounds = process.argv.length > 2 ? Number(process.argv[2]) : 11;
if (process.argv.length > 3 || !(rounds >= 1)) {
    console.error("usage: bigint-rows.mjs [ROUNDS]");
    process.exit(2);
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const mid = sorted.length >> 1;
    return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

console.log(`${MaxRows} rows in BigInt: medians of ${rounds} rounds`);
for (const d of [14, 2, 1000003, 2147483647, -2147483648]) {
    const ms = [];
    let divisible = 0;
    for (let round = 0; round < rounds; ++round) {
        const cells = bigintCells({ divisor: d, rows: MaxRows });
        divisible = cells.divisible;
        ms.push(cells.ms);
    }
    console.log(`d = ${d}: ${divisible} of ${MaxRows * (MaxRows + 1) / 2} cells divisible`);
    console.log(`  bigint         ${median(ms).toFixed(2).padStart(13)} ms`);
}
