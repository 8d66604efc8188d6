// The canvas on the screen, device pixel for device pixel, at the ratios of common
// screens, and what a resize of the browser's window keeps of the picture.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { browserNames, launch } from "./browsers.mjs";
import { crop, differingPixels, nativePicture } from "./native.mjs";
import { pictureShown, press, runShown, shownPicture, suiteTimeout, until, viewport, waitFor, withKolbrin } from "./page.mjs";

const run = { rows: "100", divisor: "14", size: "5" };
// A triangle larger than the window, so that every part of the canvas holds some of it.
const filling = { rows: "400", divisor: "14", size: "2" };

// The canvas's CSS size in device pixels.
const cssSizeTimesRatio = (tab) => tab.evaluate(() => {
    const r = document.getElementById("Bild").getBoundingClientRect();
    return { width: Math.round(r.width * devicePixelRatio), height: Math.round(r.height * devicePixelRatio) };
});

for (const browserName of browserNames) {
    describe(`the picture on the screen in ${browserName}`, { timeout: suiteTimeout }, () => {
        let browser;
        before(async () => { browser = await launch(browserName); });
        after(() => browser?.close());

        const withPage = (name, options, test) => withKolbrin(browser, name, options, test);
        // Whether a page at that ratio cannot be had in this browser, skipped saying why.
        const unscalable = (t, scale) => {
            if (Number.isInteger(scale) || browser.fractionalScales)
                return false;
            t.skip(`${browserName} scales by whole numbers only`);
            return true;
        };

        // 1.1 puts the picture's left edge between two device pixels (pnlLeft is 192 pixels wide),
        // where Chromium resamples the canvas: its box's CSS size can only come near its device size.
        for (const scale of [1, 1.1, 1.25, 1.5, 2]) {
            it(`shows render-run's picture 1:1 at devicePixelRatio ${scale}`, (t) => unscalable(t, scale) ||
                withPage(`ratio-${scale}`, { scale }, async (tab) => {
                if (browserName === "chromium" && scale === 1.1)
                    return t.skip("Chromium resamples a canvas whose box does not fall on whole device pixels");
                const canvas = await tab.evaluate(() => {
                    const c = document.getElementById("Bild");
                    const r = c.getBoundingClientRect();
                    return { ratio: devicePixelRatio, width: c.width, height: c.height, cssWidth: r.width, cssHeight: r.height };
                });
                // The browsers hold the ratio as a single-precision float.
                if (Math.abs(canvas.ratio - scale) > 1e-6)
                    return t.skip(`${browserName} gives the page a ratio of ${canvas.ratio}`);
                // The canvas holds the box's device pixels and shows them at that CSS size.
                const { ratio } = canvas;
                assert.ok(Math.abs(canvas.cssWidth * ratio - canvas.width) < 1 && Math.abs(canvas.cssHeight * ratio - canvas.height) < 1,
                    `a canvas of ${canvas.width}×${canvas.height} shown at ${canvas.cssWidth}×${canvas.cssHeight} CSS pixels`);
                await press(tab, "Return");
                await pictureShown(tab, run);
            }));
        }

        // At a ratio above 1 the kept picture is in device pixels, as the canvas is.
        for (const scale of [1, 2]) {
            it(`keeps the whole picture across a shrink and a grow at devicePixelRatio ${scale}`, () =>
                withPage(`resize-${scale}`, { scale }, async (tab) => {
                    await runShown(tab, filling);
                    const drawn = await shownPicture(tab);
                    const original = nativePicture(filling, drawn.width, drawn.height);
                    await tab.resize(viewport.width - 300, viewport.height - 200);
                    let small;
                    await waitFor(async () => {
                        small = await shownPicture(tab);
                        return small.width < drawn.width && differingPixels(small, crop(original, 0, 0, small.width, small.height)) === 0;
                    }, () => `the smaller canvas of ${small.width}×${small.height} does not show the picture's top left`);
                    await tab.resize(viewport.width, viewport.height);
                    let large;
                    await waitFor(async () => {
                        large = await shownPicture(tab);
                        return large.width === drawn.width && differingPixels(large, original) === 0;
                    }, () => `the canvas grown back to ${large.width}×${large.height} does not show the whole picture again`);
                    assert.deepEqual(await cssSizeTimesRatio(tab), { width: large.width, height: large.height },
                        "the canvas is not shown 1:1");
                }));
        }

        // Viewports whose far edges fall on 0.5 and 0.75 of a device pixel: the
        // canvas reaches to the edge rounded to the nearest pixel, as the browser
        // snaps the box, and shows render-run's picture 1:1 up to the window's edge.
        const halfPixelEdges = [
            { scale: 1.5, width: 1281, height: 801 },
            { scale: 1.25, width: 1283, height: 803 },
        ];
        for (const { scale, width, height } of halfPixelEdges) {
            it(`at devicePixelRatio ${scale} in ${width}×${height} the canvas reaches the window's edges`, (t) =>
                unscalable(t, scale) || withPage(`edges-${scale}`, { scale, width, height }, async (tab) => {
                    const canvas = await tab.evaluate(() => {
                        const c = document.getElementById("Bild");
                        const r = c.getBoundingClientRect();
                        return { ratio: devicePixelRatio, left: r.left, top: r.top, width: c.width, height: c.height,
                            windowWidth: innerWidth, windowHeight: innerHeight };
                    });
                    if (Math.abs(canvas.ratio - scale) > 1e-6)
                        return t.skip(`${browserName} gives the page a ratio of ${canvas.ratio}`);
                    const left = Math.round(canvas.left * scale), top = Math.round(canvas.top * scale);
                    assert.deepEqual({ width: canvas.width, height: canvas.height },
                        { width: Math.round(canvas.windowWidth * scale) - left, height: Math.round(canvas.windowHeight * scale) - top },
                        `the canvas at ${left}, ${top} does not end at the window's edges rounded to device pixels`);
                    await runShown(tab, filling);
                }));
        }

        // A marker so large that its pitch overflows 32 bits puts the one cell far
        // outside, as in the native program, and its whole triangle is refused.
        it("a run with markers of 2147483647 pixels is render-run's", () => withPage("huge-marker", {}, async (tab) => {
            await runShown(tab, { rows: "1", divisor: "1", size: "2147483647" });
            await press(tab, "ctrl+shift+s");
            const refusal = "Zu groß: Bei 1 Zeilen passt höchstens Größe 21844.";
            await until(tab, (text) => document.getElementById("lblMsg").textContent === text, refusal,
                `the whole triangle is not refused with '${refusal}'`);
        }));
    });
}
