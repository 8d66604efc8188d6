// node bench/web-page-ready.mjs [TURNS]
//
// The web page in each browser the tests use (Chromium, Firefox ESR, WebKitGTK),
// TURNS times each (default 7), medians in ms:
// - how long from opening file://…/kolbrin.html until its fields can be typed
//   into;
// - per divisor, the run of the most rows (1335) at marker 1 in the page, from
//   its click to Los enabled again, drawing included; render-run at the canvas's
//   size with the portable kernels (KOLBRIN_KERNELS=portable, the set the page's
//   simd128 one is held to) and with the best set the processor has (the mean of
//   its runs in one process, less its start, the median of three processes);
//   and the same rows in JavaScript's BigInt in the same page (bigint-cells.mjs:
//   Pascal's rule with one BigInt addition per cell and a remainder per cell,
//   nothing drawn); with the ratios page/portable, page/best and BigInt/page;
// - per divisor, the first run of a page just opened, started as soon as its
//   fields take typing, against its warm runs (the median of the three after
//   it), over TURNS fresh pages;
// - the frames a second the page paints while it saves the whole triangle of
//   1335 rows, divisor 2, marker 23.
// The page comes from scripts/web.sh, render-run from the plain build
// (KOLBRIN_PAGE and KOLBRIN_RENDER_RUN as for the browser tests). Chromium and
// Firefox note the fields from before the page's own scripts; WebKit's driver
// cannot run a script that early, so there the fields are looked for from the
// end of the page's load, which notes them late by up to one look where they
// came before it. Firefox and WebKit give the page its clock in whole
// milliseconds.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { browserNames, launch } from "../tests/web/browsers.mjs";
import { renderRun } from "../tests/web/native.mjs";
import { bigintCells } from "./bigint-cells.mjs";
import { fill, pageUrl, press, until, viewport } from "../tests/web/page.mjs";

const turns = process.argv.length > 2 ? Number(process.argv[2]) : 7;
if (process.argv.length > 3 || !(turns >= 1)) {
    console.error("usage: web-page-ready.mjs [TURNS]");
    process.exit(2);
}
const divisors = ["14", "2", "1000003", "2147483647", "-2147483648"];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const ratio = (a, b) => (a / b).toFixed(2) + "x";

// Notes, in the page's own clock from the start of its navigation, when the row
// field is first there to type into.
function noteReady() {
    const ready = () => {
        const field = document.getElementById("txtZeilen");
        return field && !field.disabled && field.getClientRects().length > 0;
    };
    if (ready()) {
        window.kolbrinReadyAt ??= performance.now();
        return;
    }
    new MutationObserver((changes, observer) => {
        if (ready()) {
            window.kolbrinReadyAt = performance.now();
            observer.disconnect();
        }
    }).observe(document, { subtree: true, childList: true, attributes: true });
}

// A page just opened, once its fields take typing, and when that was.
async function openReady(browser) {
    const early = browser.name !== "webkit";
    const tab = await browser.open(pageUrl, { ...viewport, ...early ? { first: noteReady } : {} });
    if (!early)
        await tab.evaluate(noteReady);
    return { tab, readyAt: await until(tab, () => window.kolbrinReadyAt, null, "the page's fields never came") };
}

// One run from Los in the page, from its click to Los enabled again, in ms: the
// run itself, as render-run's, without the frame that then shows it.
function runOnce() {
    return new Promise((resolve) => {
        const go = document.getElementById("btnGo"), stop = document.getElementById("btnStop");
        const start = performance.now();
        const idle = () => !go.disabled && (stop.hidden || stop.getClientRects().length === 0);
        const done = () => resolve(performance.now() - start);
        go.click();
        if (idle())
            return done();
        new MutationObserver((changes, observer) => {
            if (idle()) {
                observer.disconnect();
                done();
            }
        }).observe(document, { subtree: true, attributes: true });
    });
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), "kolbrin-bench-"));
// render-run's time for `repeat` runs, process start included, with the given
// environment (the kernel set).
function nativeTime(d, width, height, repeat, env) {
    const start = process.hrtime.bigint();
    execFileSync(renderRun, ["1335", d, "1", String(width), String(height), path.join(work, "out.ppm"), String(repeat)],
        { stdio: "ignore", env });
    return Number(process.hrtime.bigint() - start) / 1e6;
}
// A run's own time: the process with turns + 1 runs less the one with a single
// run, the median of three such pairs, as one pair can catch the busy machine's
// other work.
const runTime = (d, width, height, env) => median([0, 1, 2].map(() =>
    (nativeTime(d, width, height, turns + 1, env) - nativeTime(d, width, height, 1, env)) / turns));
const portable = { ...process.env, KOLBRIN_KERNELS: "portable" };

const runs = (d) => ({ txtZeilen: "1335", txtModul: d, txtPSize: "1" });

async function runsAndSave(browser) {
    const tab = await browser.open(pageUrl, viewport);
    await until(tab, () => !!document.getElementById("txtZeilen"), null, "the page's fields never came");
    const { width, height } = await tab.evaluate(() => {
        const canvas = document.getElementById("Bild");
        return { width: canvas.width, height: canvas.height };
    });
    console.log(`1335 rows at marker 1 on ${width}×${height} device pixels, medians of ${turns} runs, ms:`);
    console.log(`${"divisor".padStart(12)}  ${"page".padStart(7)}  ${"portable".padStart(8)}  ${"best".padStart(7)}`
        + `  ${"BigInt".padStart(7)}  page/portable  page/best  BigInt/page`);
    for (const d of divisors) {
        await fill(tab, runs(d));
        const page = [], bigint = [];
        for (let turn = 0; turn < turns; ++turn)
            page.push(await tab.evaluate(runOnce));
        for (let turn = 0; turn < turns; ++turn)
            bigint.push((await tab.evaluate(bigintCells, { divisor: Number(d), rows: 1335 })).ms);
        const slow = runTime(d, width, height, portable), best = runTime(d, width, height, process.env);
        const run = median(page), big = median(bigint);
        console.log(`${d.padStart(12)}  ${run.toFixed(2).padStart(7)}  ${slow.toFixed(2).padStart(8)}  `
            + `${best.toFixed(2).padStart(7)}  ${big.toFixed(2).padStart(7)}  ${ratio(run, slow).padStart(13)}  `
            + `${ratio(run, best).padStart(9)}  ${ratio(big, run).padStart(11)}`);
    }

    // The save yields to the page every frame; its progress window shows after half a second.
    await fill(tab, { txtZeilen: "1335", txtModul: "2", txtPSize: "23" });
    await tab.evaluate(runOnce);
    await press(tab, "ctrl+shift+s");
    await until(tab, () => document.getElementById("progress")?.open, null, "no progress window");
    const frames = await tab.evaluate(() => new Promise((resolve) => {
        let count = 0;
        const start = performance.now();
        const frame = (now) => (now - start < 2000 ? (++count, requestAnimationFrame(frame)) : resolve(count / 2));
        requestAnimationFrame(frame);
    }));
    await press(tab, "Escape");
    console.log(`during the whole triangle's save: ${frames} frames a second`);
    await tab.close();
}

// Fresh pages, one after another, per divisor: when each took typing, its first
// run, started at once, and its warm runs.
async function firstRuns(browser) {
    const ready = [];
    console.log(`the first run of a fresh page against its warm runs, medians over ${turns} pages, ms:`);
    console.log(`${"divisor".padStart(12)}  ${"first".padStart(7)}  ${"warm".padStart(7)}  first/warm`);
    for (const d of divisors) {
        const first = [], warm = [];
        for (let turn = 0; turn < turns; ++turn) {
            const { tab, readyAt } = await openReady(browser);
            ready.push(readyAt);
            await fill(tab, runs(d));
            first.push(await tab.evaluate(runOnce));
            const next = [];
            for (let run = 0; run < 3; ++run)
                next.push(await tab.evaluate(runOnce));
            warm.push(median(next));
            await tab.close();
        }
        console.log(`${d.padStart(12)}  ${median(first).toFixed(2).padStart(7)}  ${median(warm).toFixed(2).padStart(7)}  `
            + `${ratio(median(first), median(warm)).padStart(10)}`);
    }
    console.log(`page ready: ${median(ready).toFixed(1)} ms (${Math.min(...ready).toFixed(1)}-${Math.max(...ready).toFixed(1)})`);
}

for (const name of browserNames) {
    console.log(`== ${name}`);
    const browser = await launch(name);
    try {
        await firstRuns(browser);
        await runsAndSave(browser);
    } finally {
        await browser.close();
    }
}
fs.rmSync(work, { recursive: true, force: true });
