// The page under a finger: a long press on the picture opens its menu once, where
// the finger is, and a shorter, moved or cancelled press opens nothing; the menu's
// entries big enough for a finger; a tap outside closes the menu; a tap on an entry
// chooses it; no scrolling, zooming or selecting on the picture and the buttons;
// the fields ask for a keyboard of digits.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { browserNames, launch } from "./browsers.mjs";
import { box, click, menuOpened, press, runShown, suiteTimeout, until, waitFor, withKolbrin } from "./page.mjs";

const run = { rows: "100", divisor: "14", size: "5" };
const shownName = "Pascal-Dreieck 100 Zeilen Teiler 14.png";

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// Well past the half second a long press takes, and well short of it.
const held = 800, brief = 150;

// A finger on the page, in CSS pixels of the viewport: Chromium's through the
// DevTools protocol, the others' through their driver's touch actions; null where
// the driver has none. cancel is null where the driver cannot cancel a touch.
async function fingerOf(browser, tab) {
    if (browser.name === "chromium") {
        const cdp = await tab.cdp();
        const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
        return {
            down: (x, y) => touch("touchStart", [{ x, y }]),
            move: (x, y) => touch("touchMove", [{ x, y }]),
            up: () => touch("touchEnd", []),
            cancel: () => touch("touchCancel", []),
        };
    }
    if (!tab.touchscreen?.touchStart)
        return null;
    let handle;
    return {
        down: async (x, y) => { handle = await tab.touchscreen.touchStart(x, y); },
        move: (x, y) => handle.move(x, y),
        up: () => handle.end(),
        cancel: null,
    };
}

// A pen, as Chromium's DevTools protocol gives one; null elsewhere.
async function penOf(browser, tab) {
    if (browser.name !== "chromium")
        return null;
    const cdp = await tab.cdp();
    const pen = (type, x, y) => cdp.send("Input.dispatchMouseEvent",
        { type, x, y, button: "left", buttons: type === "mouseReleased" ? 0 : 1, clickCount: 1, pointerType: "pen" });
    let at;
    return {
        down: (x, y) => pen("mousePressed", ...(at = [x, y])),
        move: (x, y) => pen("mouseMoved", ...(at = [x, y])),
        up: () => pen("mouseReleased", ...at),
        cancel: null,
    };
}

// A finger of pointer events made by the page's script, as a test harness may
// send them: it reaches the page's listeners in any browser, driver or none.
function scriptedFinger(tab) {
    const send = (type, x, y) => tab.evaluate(([name, clientX, clientY]) => {
        document.elementFromPoint(clientX, clientY).dispatchEvent(new PointerEvent(name, { bubbles: true,
            cancelable: true, pointerType: "touch", pointerId: 99, isPrimary: true, clientX, clientY }));
    }, [type, x, y]);
    let at;
    return {
        down: (x, y) => send("pointerdown", ...(at = [x, y])),
        move: (x, y) => send("pointermove", ...(at = [x, y])),
        up: () => send("pointerup", ...at),
        cancel: () => send("pointercancel", ...at),
    };
}

// Counts the menu's openings (each is a new #BildMenu) with their places, and the
// kinds of pointer pressed.
const watch = (tab) => tab.evaluate(() => {
    const seen = window.kolbrinTouchSeen = { opens: [], pointers: [] };
    new MutationObserver((changes) => {
        for (const added of changes.flatMap((change) => [...change.addedNodes]))
            if (added.id === "BildMenu") {
                const r = added.getBoundingClientRect();
                seen.opens.push([Math.round(r.left), Math.round(r.top)]);
            }
    }).observe(document.body, { childList: true, subtree: true });
    document.addEventListener("pointerdown", (event) => seen.pointers.push(event.pointerType), true);
});
const seen = (tab) => tab.evaluate(() => window.kolbrinTouchSeen);
const menuShown = (tab) => tab.evaluate(() => !!document.getElementById("BildMenu")?.getClientRects().length);
const menuClosed = (tab) => until(tab, () => !document.getElementById("BildMenu"), null, "the picture's menu stayed open");

// A point of the picture, from its top left corner or (negative) from its far edges.
async function pictureAt(tab, [dx, dy]) {
    const r = await box(tab, "Bild");
    return [r.left + (dx < 0 ? r.width + dx : dx), r.top + (dy < 0 ? r.height + dy : dy)];
}

// The menu's request as Chrome on Android makes it of a long press, at the point.
const browsersOwnRequest = (tab, [x, y]) => tab.evaluate(([clientX, clientY]) => {
    document.getElementById("Bild").dispatchEvent(new MouseEvent("contextmenu",
        { bubbles: true, cancelable: true, clientX, clientY, button: 2 }));
}, [x, y]);

const entryHeights = (tab) => tab.evaluate(() =>
    [...document.querySelectorAll('#BildMenu [role="menuitem"]')].map((item) => item.getBoundingClientRect().height));

const inViewport = (tab) => tab.evaluate(() => {
    const r = document.getElementById("BildMenu").getBoundingClientRect();
    // Within a fraction of a pixel, as Chromium lays the menu out.
    return r.left > -0.5 && r.top > -0.5 && r.right < innerWidth + 0.5 && r.bottom < innerHeight + 0.5;
});

for (const browserName of browserNames) {
    describe(`touch on the page in ${browserName}`, { timeout: suiteTimeout }, () => {
        let browser;
        before(async () => { browser = await launch(browserName); });
        after(() => browser?.close());

        // A page with a run's picture and a finger on it (a pen, or a script's
        // finger, as asked), or the reason there is none.
        const withFinger = (name, test, options = {}, kind = "finger") => async (context) => {
            await withKolbrin(browser, name, { touch: true, ...options }, async (tab) => {
                const finger = kind === "script" ? scriptedFinger(tab)
                    : await (kind === "pen" ? penOf : fingerOf)(browser, tab);
                if (!finger)
                    return context.skip(`${browserName}'s driver has no ${kind === "pen" ? "pen" : "touch input"}`);
                await runShown(tab, run);
                await watch(tab);
                if (kind !== "finger")
                    return test(tab, finger);
                // A driver may take a touch for a mouse (WebKitGTK's does).
                await finger.down(...await pictureAt(tab, [-20, 20]));
                await finger.up();
                const made = await until(tab, () => window.kolbrinTouchSeen.pointers[0], null, "the touch never came");
                if (made !== "touch")
                    return context.skip(`${browserName}'s driver gives its touches as a ${made}`);
                await pause(held);
                assert.deepEqual((await seen(tab)).opens, [], "a tap opened the menu");
                await test(tab, finger);
            });
        };

        const presses = [
            { name: "held still opens the menu once, where the finger is", opens: true },
            { name: "held, moving 6 px, opens the menu once, where it went down", moves: [[3, 4], [6, 0]], opens: true },
            { name: "released early opens nothing", hold: brief, opens: false },
            { name: "moved 20 px while held opens nothing", moves: [[10, 0], [20, 0]], opens: false },
            { name: "cancelled opens nothing", cancel: true, opens: false },
            { name: "of a pen, held still, opens the menu once, where it went down", kind: "pen", opens: true },
            { name: "of a pen moved 20 px while held opens nothing", kind: "pen", moves: [[10, 0], [20, 0]], opens: false },
            { name: "of a script's pointer events, held still, opens the menu once", kind: "script", opens: true },
            { name: "of a script's pointer events, released early, opens nothing", kind: "script", hold: brief,
                opens: false },
        ];
        for (const { name, hold = held, moves = [], cancel, kind = "finger", opens } of presses) {
            it(`a press on the picture ${name}`, (context) => withFinger(`touch-${name}`, async (tab, finger) => {
                if (cancel && !finger.cancel)
                    return context.skip(`${browserName}'s driver cannot cancel a touch`);
                const [x, y] = await pictureAt(tab, [40, 40]);
                await finger.down(x, y);
                for (const [dx, dy] of moves)
                    await finger.move(x + dx, y + dy);
                await (cancel ? finger.cancel() : pause(hold));
                if (!cancel)
                    await finger.up();
                await pause(held);
                assert.deepEqual((await seen(tab)).opens, opens ? [[Math.round(x), Math.round(y)]] : []);
                assert.equal(await menuShown(tab), opens, "the menu is not as the press left it");
            }, {}, kind)(context));
        }

        it("a long press where the menu opens under the finger chooses nothing when it lifts", (context) =>
            withFinger("touch-corner", async (tab, finger) => {
                await finger.down(...await pictureAt(tab, [-12, -12]));
                await pause(held);
                await finger.up();
                await pause(held);
                assert.equal((await seen(tab)).opens.length, 1);
                assert.ok(await menuShown(tab), "the lift chose an entry");
                assert.deepEqual(await tab.downloads(), []);
                assert.ok(!(await tab.evaluate(() => !!document.getElementById("progress"))), "the lift started a save");
            })(context));

        // Chrome on Android asks for the menu itself too; Safari on iOS does not.
        const requests = [
            { when: "before the long press is due", at: brief },
            { when: "after the long press asked, the finger still down", at: held },
            { when: "after the finger lifted", at: "lifted" },
        ];
        for (const { when, at } of requests) {
            it(`the browser's own request of the menu ${when} gives no second menu`, (context) =>
                withFinger(`touch-request-${when}`, async (tab, finger) => {
                    const point = await pictureAt(tab, [40, 40]);
                    await finger.down(...point);
                    await pause(at === "lifted" ? held : at);
                    if (at !== "lifted")
                        await browsersOwnRequest(tab, point);
                    await pause(held);
                    await finger.up();
                    if (at === "lifted")
                        await browsersOwnRequest(tab, point);
                    await pause(held);
                    assert.deepEqual((await seen(tab)).opens, [point.map(Math.round)]);
                    assert.ok(await menuShown(tab), "the menu closed");
                })(context));
        }

        it("after a long press a right click opens the menu anew, where the mouse is", (context) =>
            withFinger("touch-then-mouse", async (tab, finger) => {
                const point = await pictureAt(tab, [40, 40]);
                await finger.down(...point);
                await pause(held);
                await finger.up();
                await menuOpened(tab);
                await press(tab, "Escape");
                await menuClosed(tab);
                await click(tab, "Bild", { at: [60, 90], button: "right" });
                await menuOpened(tab);
                const picture = await box(tab, "Bild");
                assert.deepEqual((await seen(tab)).opens,
                    [point.map(Math.round), [Math.round(picture.left + 60), Math.round(picture.top + 90)]]);
            })(context));

        const taps = [
            { on: "the picture, away from the menu", where: (tab) => pictureAt(tab, [-20, -20]) },
            { on: "the rows' field", where: async (tab) => {
                const r = await box(tab, "txtZeilen");
                return [r.left + r.width / 2, r.top + r.height / 2];
            } },
        ];
        for (const { on, where } of taps) {
            it(`a finger down on ${on} closes the menu, and its tap opens nothing`, (context) =>
                withFinger(`touch-tap-${on}`, async (tab, finger) => {
                    await finger.down(...await pictureAt(tab, [40, 40]));
                    await pause(held);
                    await finger.up();
                    await menuOpened(tab);
                    await finger.down(...await where(tab));
                    await menuClosed(tab);
                    await finger.up();
                    await pause(held);
                    assert.equal((await seen(tab)).opens.length, 1);
                    assert.equal(await menuShown(tab), false);
                })(context));
        }

        it("a tap on Bild speichern unter … downloads the shown picture", (context) =>
            withFinger("touch-save", async (tab, finger) => {
                await finger.down(...await pictureAt(tab, [40, 40]));
                await pause(held);
                await finger.up();
                await menuOpened(tab);
                const entry = await tab.evaluate(() => {
                    const found = [...document.querySelectorAll('#BildMenu [role="menuitem"]')]
                        .find((item) => item.textContent.trim() === "Bild speichern unter …");
                    const r = found.getBoundingClientRect();
                    return [r.left + r.width / 2, r.top + r.height / 2];
                });
                await tab.touchscreen.tap(...entry);
                const files = await waitFor(async () => {
                    const all = await tab.downloads();
                    return all.length && all;
                }, () => "no download came");
                assert.deepEqual(files.map((file) => file.name), [shownName]);
                assert.equal(await menuShown(tab), false);
            })(context));

        // Opened by a right click, by a long press, and by a right click on a device
        // whose pointer is a finger; on a phone's viewport too, at its right edge.
        const sizes = [
            { how: "a right click", least: 24, open: async (tab) => click(tab, "Bild", { at: [40, 40], button: "right" }) },
            { how: "a long press on a phone", least: 44, finger: true, viewport: { width: 390, height: 844, scale: 3 },
                open: async (tab, finger) => {
                    await finger.down(...await pictureAt(tab, [-5, 60]));
                    await pause(held);
                    await finger.up();
                } },
            { how: "a right click where the pointer is coarse", least: 44, coarse: true,
                viewport: { width: 1024, height: 768, scale: 2 },
                open: async (tab) => click(tab, "Bild", { at: [40, 40], button: "right" }) },
        ];
        for (const { how, least, finger, coarse, viewport, open } of sizes) {
            it(`the menu opened by ${how} has entries at least ${least} px high, inside the viewport`, async (context) => {
                const check = async (tab, touch) => {
                    await open(tab, touch);
                    await menuOpened(tab);
                    const heights = await entryHeights(tab);
                    assert.ok(heights.every((height) => height >= least), `entries of ${heights.join(", ")} px`);
                    assert.ok(await inViewport(tab), "the menu leaves the viewport");
                };
                if (finger)
                    return withFinger(`touch-size-${how}`, check, viewport)(context);
                await withKolbrin(browser, `touch-size-${how}`, { ...viewport, touch: coarse }, async (tab) => {
                    if (coarse && !(await tab.evaluate(() => matchMedia("(pointer: coarse)").matches)))
                        return context.skip(`${browserName}'s driver cannot make its pointer coarse`);
                    await runShown(tab, run);
                    await check(tab);
                });
            });
        }

        it("the picture and the buttons neither scroll, zoom nor select; the fields select", () =>
            withKolbrin(browser, "touch-styles", {}, async (tab) => {
                const styles = await tab.evaluate(() => Object.fromEntries(["Bild", "btnGo", "btnClose", "txtZeilen"]
                    .map((id) => {
                        const style = getComputedStyle(document.getElementById(id));
                        // WebKitGTK knows the property by its prefixed name only.
                        return [id, { touchAction: style.touchAction, selects: (style.userSelect ?? style.webkitUserSelect) !== "none" }];
                    })));
                assert.deepEqual(styles, {
                    Bild: { touchAction: "pan-y", selects: false },
                    btnGo: { touchAction: "manipulation", selects: false },
                    btnClose: { touchAction: "manipulation", selects: false },
                    txtZeilen: { touchAction: "auto", selects: true },
                });
            }));

        it("the fields ask for a keyboard of digits and the minus sign, with a Go key", () =>
            withKolbrin(browser, "touch-fields", {}, async (tab) => {
                const fields = await tab.evaluate(() => ["txtZeilen", "txtModul", "txtPSize"].map((id) => {
                    const field = document.getElementById(id);
                    // WebKitGTK has no enterKeyHint property; Safari reads the attribute.
                    return { id, type: field.type, inputMode: field.inputMode,
                        enterKeyHint: field.enterKeyHint ?? field.getAttribute("enterkeyhint"),
                        spellcheck: field.spellcheck, autocapitalize: field.getAttribute("autocapitalize"),
                        autocorrect: field.getAttribute("autocorrect") };
                }));
                assert.deepEqual(fields, ["txtZeilen", "txtModul", "txtPSize"].map((id) => ({ id, type: "text",
                    inputMode: "numeric", enterKeyHint: "go", spellcheck: false, autocapitalize: "off", autocorrect: "off" })));
            }));
    });
}
