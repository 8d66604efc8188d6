// node bench/web-page-ready.mjs [TURNS]
//
// The web page in each browser the tests use (Chromium, Firefox ESR, WebKitGTK):
// how long from opening file://…/kolbrin.html until its fields can be typed
// into, and the run of the most rows at marker 1 in the page against the native
// render-run at the canvas's size. TURNS (default 7) page starts, and as many
// runs of each divisor in the page and natively; prints the page's medians in
// ms, the native mean (its runs in one process, less its start) and the ratio
// page / native, then the same for render-run with the portable kernels
// (KOLBRIN_KERNELS=portable), the set the page's simd128 one is held to. Last,
// the frames a second the page paints while it saves the whole triangle of 1335
// rows, divisor 2, marker 23. The page comes from scripts/web.sh, render-run
// from the plain build (KOLBRIN_PAGE and KOLBRIN_RENDER_RUN as for the browser
// tests). Chromium and Firefox note the fields from before the page's own
// scripts; WebKit's driver cannot run a script that early, so there the fields
// are looked for from the end of the page's load, which notes them late by up
// to one look where they came before it.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { browserNames, launch } from "../tests/web/browsers.mjs";
import { renderRun } from "../tests/web/native.mjs";
import { fill, pageUrl, press, until, viewport } from "../tests/web/page.mjs";

const turns = process.argv.length > 2 ? Number(process.argv[2]) : 7;
if (process.argv.length > 3 || !(turns >= 1)) {
    console.error("usage: web-page-ready.mjs [TURNS]");
    process.exit(2);
}
const divisors = ["14", "2", "1000003", "2147483647", "-2147483648"];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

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

async function pageReady(browser) {
    const early = browser.name !== "webkit";
    const starts = [];
    for (let turn = 0; turn < turns; ++turn) {
        const tab = await browser.open(pageUrl, { ...viewport, ...early ? { first: noteReady } : {} });
        if (!early)
            await tab.evaluate(noteReady);
        starts.push(await until(tab, () => window.kolbrinReadyAt, null, "the page's fields never came"));
        await tab.close();
    }
    console.log(`page ready: ${median(starts).toFixed(1)} ms (${Math.min(...starts).toFixed(1)}-${Math.max(...starts).toFixed(1)})`);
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
// A run's own time: the process with turns + 1 runs less the one with a single run.
const runTime = (d, width, height, env) =>
    (nativeTime(d, width, height, turns + 1, env) - nativeTime(d, width, height, 1, env)) / turns;
const portable = { ...process.env, KOLBRIN_KERNELS: "portable" };

async function runsAndSave(browser) {
    const tab = await browser.open(pageUrl, viewport);
    await until(tab, () => !!document.getElementById("txtZeilen"), null, "the page's fields never came");
    const { width, height } = await tab.evaluate(() => {
        const canvas = document.getElementById("Bild");
        return { width: canvas.width, height: canvas.height };
    });
    console.log(`1335 rows at marker 1 on ${width}×${height} device pixels, ${turns} runs each:`);
    console.log(`${"divisor".padStart(12)}  ${"page, ms".padStart(10)}  ${"native, ms".padStart(10)}  page / native`
        + `  ${"portable, ms".padStart(12)}  page / portable`);
    for (const d of divisors) {
        await fill(tab, { txtZeilen: "1335", txtModul: d, txtPSize: "1" });
        const page = [];
        for (let turn = 0; turn < turns; ++turn)
            page.push(await tab.evaluate(runOnce));
        const native = runTime(d, width, height, process.env), slow = runTime(d, width, height, portable);
        const ratio = (median(page) / native).toFixed(2) + "x", slowRatio = (median(page) / slow).toFixed(2) + "x";
        console.log(`${d.padStart(12)}  ${median(page).toFixed(2).padStart(10)}  ${native.toFixed(2).padStart(10)}  `
            + `${ratio.padStart(13)}  ${slow.toFixed(2).padStart(12)}  ${slowRatio.padStart(15)}`);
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

for (const name of browserNames) {
    console.log(`== ${name}`);
    const browser = await launch(name);
    try {
        await pageReady(browser);
        await runsAndSave(browser);
    } finally {
        await browser.close();
    }
}
fs.rmSync(work, { recursive: true, force: true });
