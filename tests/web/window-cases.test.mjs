// The shared table of the window's behaviour, tests/lib/window-cases.json, on the
// page in each browser: every case on a freshly opened page.
//
// A field's own menu is the browser's, which a headless browser never shows: a
// step wanting it checks that the page left the key or the click to the browser,
// and the Escape that would close that menu is not sent, as the page would take it.
import assert from "node:assert/strict";
import fs from "node:fs";
import { after, before, describe, it } from "node:test";
import { browserNames, launch } from "./browsers.mjs";
import { differingPixels } from "./native.mjs";
import { click, clipboardPng, fill, keyName, pictureShown, press, stateOf, suiteTimeout, until, waitFor, wantedPicture,
    withKolbrin } from "./page.mjs";
import { decodePng } from "./png.mjs";

const cases = JSON.parse(fs.readFileSync(new URL("../lib/window-cases.json", import.meta.url), "utf-8")).cases;

// The browsers whose clipboard can be read back under test: Chromium's by the
// page, WebKit's from the X server's.
const clipboardReadable = new Set(["chromium", "webkit"]);

const canvasSize = (tab) => tab.evaluate(() => {
    const canvas = document.getElementById("Bild");
    return { width: canvas.width, height: canvas.height };
});

// The viewport made that size, and the canvas's size once the page has laid out
// for it, the same twice in a row.
async function resize(tab, [width, height]) {
    await tab.resize(width, height);
    let last = null;
    return waitFor(async () => {
        const fits = await tab.evaluate(([w, h]) => innerWidth === w && innerHeight === h, [width, height]);
        const now = fits ? await canvasSize(tab) : null;
        const settled = now && last && now.width === last.width && now.height === last.height;
        last = now;
        return settled && now;
    }, () => `the viewport did not become ${width}×${height}`);
}

async function act(tab, step, boxes) {
    if ("resize" in step)
        boxes.set(String(step.resize), await resize(tab, step.resize));
    else if ("press" in step)
        await press(tab, step.press);
    else if ("type" in step)
        await tab.keyboard.type(step.type);
    else if ("fill" in step)
        await fill(tab, step.fill);
    else if ("click" in step)
        await click(tab, step.click, { at: step.at });
    else if ("rightClick" in step)
        await click(tab, step.rightClick, { at: step.at, button: "right" });
}

// What of the step's expectations the page's state s does not show.
function mismatches(step, s) {
    const wrong = [];
    if ("focus" in step && s.focus !== step.focus)
        wrong.push(`the focus is on ${s.focus}`);
    if ("selection" in step) {
        const f = s.field;
        if (!f)
            wrong.push("the focus is in no field");
        else if (step.selection === "all" && (f.text === "" || f.start !== 0 || f.end !== f.text.length))
            wrong.push(`${f.start}..${f.end} of '${f.text}' is selected, not all`);
        else if (step.selection === "none" && f.start !== f.end)
            wrong.push(`${f.start}..${f.end} of '${f.text}' is selected`);
    }
    for (const [name, text] of Object.entries(step.texts ?? {}))
        if (s.texts[name] !== text)
            wrong.push(`${name} says '${s.texts[name]}'`);
    if (step.idle) {
        if (!s.goEnabled || !s.closeEnabled)
            wrong.push("Los or Ende is disabled");
        if (s.stopShown)
            wrong.push("Stop shows");
    }
    if (step.menu === "picture" && !s.pictureMenu)
        wrong.push("the picture's menu is not open");
    if ((step.menu === "field" || step.menu === "none") && s.pictureMenu)
        wrong.push("the picture's menu is open");
    if (step.menu === "field") {
        const seen = s.seen["press" in step ? "keydown" : "contextmenu"];
        if (!seen || seen.prevented)
            wrong.push("the page kept the field's menu from the browser");
    }
    // The page's menu ends with its own "Link kopieren", which can be chosen once a
    // run has finished, as "Bild kopieren" can.
    const entries = "entries" in step && [...step.entries, step.entries[0]];
    if (entries && JSON.stringify(s.entries) !== JSON.stringify(entries))
        wrong.push(`the menu's entries can be chosen: ${JSON.stringify(s.entries)}`);
    if (step.ended === false && s.ended)
        wrong.push("the program ended");
    return wrong;
}

// The box size an 'in' names: the canvas's after that resize of the case.
function drawnIn(picture, boxes) {
    if (!("in" in picture))
        return undefined;
    if (!boxes.has(String(picture.in)))
        throw new Error(`window-cases.json: no resize to ${picture.in} before`);
    return boxes.get(String(picture.in));
}

async function check(tab, step, boxes) {
    const names = Object.keys(step.texts ?? {});
    if ("errorBox" in step) {
        const shown = await until(tab, () => {
            const box = document.getElementById("errorBox");
            return box?.open && { caption: box.querySelector(".caption")?.textContent, text: box.querySelector(".message")?.textContent };
        }, null, `no error box captioned ${step.errorBox.caption}`);
        assert.deepEqual(shown, step.errorBox, "the error box");
        await press(tab, "Return");
        await until(tab, () => !document.getElementById("errorBox").open, null, "Return did not close the error box");
    }
    if (step.ended) {
        const ended = async () => tab.closed() || (await stateOf(tab, []).catch(() => ({ ended: tab.closed() }))).ended;
        await waitFor(ended, () => "the program had not ended 10 s later");
        return;
    }
    if (step.ended === false && tab.closed())
        throw new Error("the page closed");
    let last = [];
    const holds = async () => (last = mismatches(step, await stateOf(tab, names))).length === 0;
    await waitFor(holds, () => last.join("; "));
    // A key that the page has yet to act on must not pass for one it ignored.
    await new Promise((resolve) => setTimeout(resolve, 50));
    if (!(await holds()))
        throw new Error(`${last.join("; ")}, a moment later`);
    if ("picture" in step)
        await pictureShown(tab, step.picture, drawnIn(step.picture, boxes));
    if ("saved" in step) {
        // The last file the browser saved: each save comes under a name of its own.
        const files = await waitFor(async () => {
            const all = await tab.downloads();
            return all.length > 0 && all;
        }, () => "no file was saved");
        const saved = decodePng(files[files.length - 1].bytes);
        const wanted = wantedPicture(step.saved, await canvasSize(tab), drawnIn(step.saved, boxes));
        assert.equal(differingPixels(saved, wanted), 0, "the saved file's pixels differ from render-run's picture");
    }
    if ("copied" in step) {
        // The browser hands back its own encoding of the image: the pixels count.
        const copied = decodePng(await clipboardPng(tab));
        const wanted = wantedPicture(step.copied, await canvasSize(tab), drawnIn(step.copied, boxes));
        assert.equal(differingPixels(copied, wanted), 0, "the clipboard's pixels differ from render-run's picture");
    }
}

for (const browserName of browserNames) {
    describe(`the window's cases in ${browserName}`, { timeout: suiteTimeout }, () => {
        let browser;
        before(async () => { browser = await launch(browserName); });
        after(() => browser?.close());

        for (const c of cases) {
            it(c.name, async (t) => {
                const lacking = c.steps.map((step) => keyName(step.press ?? "")).find((key) => browser.keysLacking.has(key));
                if (lacking)
                    return t.skip(`${browserName}'s driver cannot press ${lacking}`);
                if (c.steps.some((step) => "copied" in step) && !clipboardReadable.has(browserName))
                    return t.skip(`${browserName}'s page may not read the clipboard back`);
                await withKolbrin(browser, c.name, {}, async (tab) => {
                    let number = 0;
                    const boxes = new Map();
                    try {
                        await fill(tab, c.fields ?? {});
                        let browserMenu = false;
                        for (const step of c.steps) {
                            ++number;
                            if (!(browserMenu && step.press === "Escape"))
                                await act(tab, step, boxes);
                            browserMenu = step.menu === "field";
                            await check(tab, step, boxes);
                        }
                    } catch (failure) {
                        failure.message = `step ${number} ${JSON.stringify(c.steps[number - 1] ?? {})}: ${failure.message}`;
                        throw failure;
                    }
                });
            });
        }
    });
}
