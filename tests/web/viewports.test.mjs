// The page on a phone's and a tablet's screen: narrower than the stored window the
// column stands above the picture, which takes the whole width, every control
// usable without zooming; wide enough, the stored layout as on a desktop. Lower
// than the layout needs (a phone on its side), the page scrolls, nothing hidden
// or overlapped. Chromium
// is asked for a touch screen (where its open() knows the touch option), the other
// browsers get the viewport's size alone.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { browserNames, launch } from "./browsers.mjs";
import { box, click, fill, openKolbrin, pictureShown, press, suiteTimeout, until, withKolbrin } from "./page.mjs";

const run = { rows: "100", divisor: "14", size: "5" };

const viewports = [
    { name: "a phone", width: 390, height: 844, scale: 3, narrow: true },
    { name: "a small phone", width: 360, height: 640, scale: 2, narrow: true },
    { name: "a tablet upright", width: 768, height: 1024, scale: 2, narrow: false },
    { name: "a tablet turned", width: 1024, height: 768, scale: 2, narrow: false },
    { name: "a phone on its side", width: 844, height: 390, scale: 3, narrow: false, low: true },
    { name: "a small phone on its side", width: 667, height: 375, scale: 2, narrow: false, low: true },
    // As on a phone whose browser shrinks the viewport for its keyboard.
    { name: "a small phone with its keyboard up", width: 360, height: 320, scale: 2, narrow: true, low: true },
];

// Every control the page shows, with its rectangle in CSS pixels of the scrolled
// page (a label's that of its text, which is what can overlap), whether its text
// is cut, and its font; the page's size is what can be scrolled to, which is the
// window's where it does not scroll.
const shownControls = (tab) => tab.evaluate(() => {
    const form = document.getElementById("frmMain");
    const rect = (r) => ({ left: r.left, top: r.top + form.scrollTop, right: r.right, bottom: r.bottom + form.scrollTop });
    const controls = [...document.querySelectorAll(".form .label, .form input, .form button, .form canvas, .form .panel")]
        .filter((e) => e.id && !e.closest("[hidden]") && e.getClientRects().length > 0);
    return {
        window: { width: innerWidth, height: innerHeight },
        page: { width: form.clientWidth, height: form.scrollHeight },
        coarse: matchMedia("(any-pointer: coarse)").matches,
        controls: controls.map((e) => {
            const text = document.createRange();
            text.selectNodeContents(e);
            const kind = e.classList.contains("panel") ? "panel" : e.classList.contains("label") ? "label" : e.tagName.toLowerCase();
            return {
                id: e.id, kind,
                box: rect(e.getBoundingClientRect()),
                text: kind === "label" ? rect(text.getBoundingClientRect()) : null,
                cut: kind !== "canvas" && (e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight),
                font: parseFloat(getComputedStyle(e).fontSize),
            };
        }),
    };
});

const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
    Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;

// What of the rules for the viewport the page breaks; only a low one may scroll.
function faults({ window, page, coarse, controls }, narrow, low = false) {
    const wrong = [];
    if (!low && (page.width !== window.width || page.height !== window.height))
        wrong.push(`the page of ${page.width} × ${page.height} scrolls in the window`);
    for (const c of controls) {
        const { left, top, right, bottom } = c.box;
        if (left < -0.5 || top < -0.5 || right > page.width + 0.5 || bottom > page.height + 0.5)
            wrong.push(`${c.id} reaches outside the page: ${JSON.stringify(c.box)}`);
        if (c.cut)
            wrong.push(`${c.id}'s text is cut`);
    }
    // The picture keeps the height that a low window leaves it below the column.
    const picture = controls.find((c) => c.id === "Bild");
    if (picture.box.bottom - picture.box.top < 200)
        wrong.push(`the picture is ${picture.box.bottom - picture.box.top} pixels high`);
    const leaves = controls.filter((c) => c.kind !== "panel");
    for (let i = 0; i < leaves.length; ++i)
        for (const other of leaves.slice(i + 1))
            if (overlap(leaves[i].text ?? leaves[i].box, other.text ?? other.box))
                wrong.push(`${leaves[i].id} overlaps ${other.id}`);
    if (!narrow)
        return wrong;
    // Lighthouse counts text below 12 pixels as too small to read on a phone.
    for (const c of leaves.filter((l) => l.kind === "label" && l.font < 12))
        wrong.push(`${c.id}'s font is ${c.font} pixels, below 12`);
    const least = coarse ? 44 : 24;
    for (const c of leaves.filter((l) => l.kind === "input" || l.kind === "button")) {
        if (c.box.bottom - c.box.top < least - 0.01)
            wrong.push(`${c.id} is ${c.box.bottom - c.box.top} pixels high, below ${least}`);
        if (c.kind === "input" && c.font < 16)
            wrong.push(`${c.id}'s font is ${c.font} pixels, below 16`);
    }
    const column = controls.find((c) => c.id === "pnlLeft");
    if (Math.abs(picture.box.left) > 0.5 || Math.abs(picture.box.right - page.width) > 0.5)
        wrong.push(`the picture is not the whole width: ${JSON.stringify(picture.box)}`);
    if (picture.box.top < column.box.bottom - 0.5)
        wrong.push("the picture is not below the column");
    return wrong;
}

// Resizes the viewport and waits for the page to lay itself out for it.
async function resize(tab, width, height) {
    await tab.resize(width, height);
    await until(tab, ([w, h]) => {
        const form = document.getElementById("frmMain").getBoundingClientRect();
        return innerWidth === w && form.width === w && form.height === h;
    }, [width, height], `the page did not take the size ${width} × ${height}`);
}

async function checkLayout(tab, narrow, where, low = false) {
    const seen = await shownControls(tab);
    assert.deepEqual(faults(seen, narrow, low), [], where);
    return seen;
}

// The controls that scrolling cannot bring into the window whole (or, for one
// higher than the window, filling it), or that then lie under another at the
// middle of their visible part (a label's of its text, which may stand a pixel out
// of its box); the page scrolled back to its top afterwards.
const unreachable = (tab) => tab.evaluate(() => {
    const form = document.getElementById("frmMain");
    const wrong = [];
    for (const e of form.querySelectorAll(".label, input, button, canvas")) {
        if (!e.id || e.closest("[hidden]") || e.getClientRects().length === 0)
            continue;
        e.scrollIntoView({ block: "nearest", inline: "nearest" });
        const r = e.getBoundingClientRect();
        const text = document.createRange();
        text.selectNodeContents(e);
        const t = e.classList.contains("label") ? text.getBoundingClientRect() : r;
        if (t.width === 0 || t.height === 0)
            continue;
        const top = Math.max(r.top, 0), bottom = Math.min(r.bottom, innerHeight);
        if (r.left < -0.5 || r.right > form.clientWidth + 0.5 || bottom - top < Math.min(r.height, innerHeight) - 0.5) {
            wrong.push(`${e.id} cannot be scrolled into the window: ${JSON.stringify(r)}`);
            continue;
        }
        const middle = (Math.max(t.top, top) + Math.min(t.bottom, bottom)) / 2;
        const hit = document.elementFromPoint((t.left + t.right) / 2, middle);
        if (!e.contains(hit))
            wrong.push(`${e.id} lies under ${hit?.id || hit?.tagName}`);
    }
    form.scrollTop = 0;
    return wrong;
});

for (const browserName of browserNames) {
    describe(`the page on a phone's and a tablet's screen in ${browserName}`, { timeout: suiteTimeout }, () => {
        let browser;
        before(async () => { browser = await launch(browserName); });
        after(() => browser?.close());

        const device = (v) => ({ width: v.width, height: v.height, scale: v.scale, touch: true });

        for (const v of viewports) {
            it(`${v.name}, ${v.width} × ${v.height} at ratio ${v.scale}: ${v.narrow ? "the narrow layout" : "the stored layout"}, usable and exact`,
                () => withKolbrin(browser, `viewport-${v.width}x${v.height}`, device(v), async (tab) => {
                    const where = `${v.width} × ${v.height}`;
                    await checkLayout(tab, v.narrow, `${where} at start`, v.low);
                    assert.deepEqual(await unreachable(tab), [], `${where} at start`);
                    await press(tab, "Return");
                    // As far as the page scrolls, the picture's top in the window.
                    await tab.evaluate(() => document.getElementById("Bild").scrollIntoView({ block: "start" }));
                    await pictureShown(tab, run);
                    await checkLayout(tab, v.narrow, `${where} after a run`, v.low);
                    assert.deepEqual(await unreachable(tab), [], `${where} after a run`);
                }));
        }

        // Wide enough, the stored layout is the desktop's, control for control.
        for (const v of viewports.filter((each) => !each.narrow)) {
            it(`${v.width} × ${v.height} places every control as a desktop window of that size does`, async () => {
                const desktop = await openKolbrin(browser, { width: v.width, height: v.height });
                let stored;
                try {
                    stored = (await shownControls(desktop)).controls.map(({ id, box }) => ({ id, box }));
                } finally {
                    await desktop.close();
                }
                await withKolbrin(browser, `stored-${v.width}x${v.height}`, device(v), async (tab) => {
                    const shown = (await shownControls(tab)).controls.map(({ id, box }) => ({ id, box }));
                    assert.deepEqual(shown, stored);
                });
            });
        }

        it("on a touch screen the error box's button is of a finger's height", (t) =>
            withKolbrin(browser, "error-box", device(viewports[0]), async (tab) => {
                if (!await tab.evaluate(() => matchMedia("(any-pointer: coarse)").matches))
                    return t.skip(`${browserName} is given no touch screen here`);
                await fill(tab, { txtModul: "0" });
                await press(tab, "Return");
                await until(tab, () => document.getElementById("errorBox")?.open, null, "no error box");
                const ok = await tab.evaluate(() => document.querySelector("#errorBox button").getBoundingClientRect().height);
                assert.ok(ok >= 44, `OK is ${ok} pixels high`);
            }));

        // As on a phone whose browser shrinks the viewport for its keyboard.
        it("a narrow window lower than the column scrolls to its last controls, which work", () =>
            withKolbrin(browser, "low", { width: 360, height: 320, touch: true }, async (tab) => {
                // A page can scroll what hides its overflow, a user cannot.
                const scrolls = await tab.evaluate(() => {
                    const form = document.getElementById("frmMain");
                    form.scrollTop = form.scrollHeight;
                    return ["auto", "scroll"].includes(getComputedStyle(form).overflowY) && form.scrollTop > 0;
                });
                assert.ok(scrolls, "the user cannot scroll the page");
                const go = await box(tab, "btnGo");
                assert.ok(go.top >= 0 && go.top + go.height <= 320, `Los at ${JSON.stringify(go)} is not in the window`);
                await click(tab, "btnGo");
                await until(tab, (text) => document.getElementById("lblMsg").textContent === text,
                    "Neue Werte eingeben und ab geht die Post...", "Los did not run");
            }));

        it("a phone turned on its side and back keeps the layout of each and draws the run exactly", () =>
            withKolbrin(browser, "turn", device(viewports[0]), async (tab) => {
                await press(tab, "Return");
                await pictureShown(tab, run);
                await resize(tab, 844, 390);
                const turned = await shownControls(tab);
                const picture = turned.controls.find((c) => c.id === "Bild");
                const column = turned.controls.find((c) => c.id === "pnlLeft");
                assert.equal(picture.box.left, column.box.right, "turned, the picture is not beside the column");
                await press(tab, "Return");
                await pictureShown(tab, run);
                await resize(tab, 390, 844);
                await checkLayout(tab, true, "turned back");
                await press(tab, "Return");
                await pictureShown(tab, run);
            }));
    });
}
