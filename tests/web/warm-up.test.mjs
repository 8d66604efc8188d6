// The page warms its run in its idle time after the start: nothing of that shows,
// and a run typed before, during or after it draws the exact picture.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { browserNames, launch } from "./browsers.mjs";
import { differingPixels } from "./native.mjs";
import { runShown, shownPicture, suiteTimeout, withKolbrin } from "./page.mjs";

// Counts, from before the page's own scripts, the canvas's draws and the
// address's changes; the page's start is over once its form is there.
function countChanges() {
    window.kolbrinChanges = { draws: 0, addresses: 0 };
    const count = (owner, name, kind) => {
        const original = owner[name];
        owner[name] = function (...args) {
            ++window.kolbrinChanges[kind];
            return original.apply(this, args);
        };
    };
    for (const name of ["putImageData", "drawImage", "fillRect", "clearRect"])
        count(CanvasRenderingContext2D.prototype, name, "draws");
    for (const name of ["pushState", "replaceState"])
        count(History.prototype, name, "addresses");
}

// All the page shows besides the canvas: the fields, the message line, the
// readout, the picture's facts, the address and the focus.
const visible = (tab) => tab.evaluate(() => {
    const byId = (id) => document.getElementById(id);
    return {
        fields: ["txtZeilen", "txtModul", "txtPSize"].map((id) => byId(id).value),
        message: byId("lblMsg").textContent,
        readout: byId("lblMaxUsed")?.textContent ?? null,
        facts: byId("Bild").getAttribute("aria-description"),
        address: location.href,
        focus: document.activeElement?.id ?? null,
        body: document.body.innerHTML.length,
    };
});

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// Well past the end of the warming, which takes its idle time within a few frames.
const idleTime = 1000;

// A run typed at once takes the page's start-up code as it is; later ones the warmed.
const runs = [
    { when: "typed as soon as the fields are there", wait: 0, run: { rows: "1335", divisor: "14", size: "1" } },
    { when: "typed after the page's idle time", wait: idleTime, run: { rows: "1335", divisor: "1000003", size: "1" } },
    { when: "of a divisor of a power of 10000", wait: idleTime, run: { rows: "700", divisor: "-2147483648", size: "1" } },
];

for (const browserName of browserNames) {
    describe(`the warming after the start in ${browserName}`, { timeout: suiteTimeout }, () => {
        let browser;
        before(async () => { browser = await launch(browserName); });
        after(() => browser?.close());

        // WebKit's driver cannot run a script before the page's: there the screen and
        // the texts are compared alone.
        const early = browserName !== "webkit";
        it(`changes nothing to be seen${early ? "" : " (the canvas's draws not counted: no script before the page's)"}`, () =>
            withKolbrin(browser, "warming-unseen", early ? { first: countChanges } : {}, async (tab) => {
                const changes = () => early ? tab.evaluate(() => ({ ...window.kolbrinChanges })) : null;
                const [texts, picture, counted] = [await visible(tab), await shownPicture(tab), await changes()];
                await pause(idleTime);
                assert.deepEqual(await visible(tab), texts);
                assert.deepEqual(await changes(), counted);
                assert.equal(differingPixels(await shownPicture(tab), picture), 0, "pixels of the canvas changed");
            }));

        for (const { when, wait, run } of runs)
            it(`draws a run ${when} exactly`, () => withKolbrin(browser, `warming-${wait}`, {}, async (tab) => {
                await pause(wait);
                await runShown(tab, run);
            }));
    });
}
