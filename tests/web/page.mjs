// Kolbrin's page in a browser, seen only through what the page promises: the
// controls' ids, focus, selection, hidden/disabled, the error box, the picture's
// menu, the end page and the canvas's pixels on the screen.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { crop, differingPixels, inBox, nativePicture } from "./native.mjs";
import { decodePng } from "./png.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const pageUrl = pathToFileURL(process.env.KOLBRIN_PAGE || path.join(root, "build-web/kolbrin.html")).href;
// Where a failing test leaves the browser's screenshot.
const failures = process.env.KOLBRIN_WEB_FAILURES || path.join(root, "build-web/browser-test-failures");

export const viewport = { width: 1280, height: 800 };

// A browser that stops answering must not hold the test command up for ever.
export const suiteTimeout = 15 * 60 * 1000;

// Calls test() until it returns something true and returns that; waits on the
// page's own start-up and its runs, never longer than the time given. failure()
// says what did not come true.
export async function waitFor(test, failure, ms = 10000) {
    const end = Date.now() + ms;
    for (;;) {
        const value = await test();
        if (value)
            return value;
        if (Date.now() > end)
            throw new Error(await failure());
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

// The same for what(arg) evaluated in the page; a page that is loading anew
// cannot answer meanwhile.
export function until(tab, what, arg, failure) {
    let error;
    return waitFor(() => tab.evaluate(what, arg).catch((e) => { error = e; }),
        () => failure + (error ? ` (last: ${error.message})` : ""));
}

// The page at pageUrl, or at options.address (a link into it).
export async function openKolbrin(browser, { address = pageUrl, ...options } = {}) {
    const tab = await browser.open(address, { ...viewport, ...options });
    await until(tab, () => !!document.getElementById("frmMain") && !!document.getElementById("txtPSize"), null,
        "the page never showed its form");
    // Whether the page took a key or a right click for itself, or left it to the
    // browser: what a listener behind the page's own sees last.
    await tab.evaluate(() => {
        window.kolbrinTestSeen = {};
        for (const type of ["keydown", "contextmenu"])
            window.addEventListener(type, (event) => {
                window.kolbrinTestSeen[type] = { key: event.key, prevented: event.defaultPrevented };
            });
    });
    return tab;
}

const keyNames = { Return: "Enter", KP_Enter: "NumpadEnter", space: "Space", Menu: "ContextMenu",
    Up: "ArrowUp", Down: "ArrowDown", shift: "Shift", ctrl: "Control", alt: "Alt" };

// The DOM's name of the key of a chord in X's key names.
export const keyName = (chord) => keyNames[chord.split("+").pop()] ?? chord.split("+").pop();

// A chord in X's key names, modifiers first ("shift+Tab", "alt+z", "KP_Enter").
export async function press(tab, chord) {
    const keys = chord.split("+").map((key) => keyNames[key] ?? key);
    const key = keys.pop();
    for (const modifier of keys)
        await tab.keyboard.down(modifier);
    await tab.keyboard.press(key);
    for (const modifier of keys.reverse())
        await tab.keyboard.up(modifier);
}

export async function box(tab, id) {
    const rect = await tab.evaluate((name) => {
        const r = document.getElementById(name)?.getBoundingClientRect();
        return r && { left: r.left, top: r.top, width: r.width, height: r.height };
    }, id);
    if (!rect)
        throw new Error(`the page has no #${id}`);
    return rect;
}

// Clicks a control at its centre or at a point within it, in CSS pixels.
export async function click(tab, id, { at, button = "left" } = {}) {
    const r = await box(tab, id);
    const [dx, dy] = at ?? [r.width / 2, r.height / 2];
    await tab.mouse.click(r.left + dx, r.top + dy, { button });
}

// Puts texts into fields as a paste over the whole text would, the focus left alone.
export async function fill(tab, texts) {
    await tab.evaluate((all) => {
        for (const [name, text] of Object.entries(all)) {
            const field = document.getElementById(name);
            field.value = text;
            field.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertFromPaste", data: text }));
        }
    }, texts);
}

// Everything a step may require, read at one moment.
export function stateOf(tab, names) {
    return tab.evaluate((textNames) => {
        const byId = (id) => document.getElementById(id);
        const shown = (e) => !!e && !e.hidden && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
        const active = document.activeElement;
        const focus = active && active !== document.body && active.id ? active.id : "nothing";
        const texts = {};
        for (const name of textNames) {
            const e = byId(name);
            texts[name] = !e ? null : "value" in e && e.tagName === "INPUT" ? e.value : e.textContent;
        }
        const menu = byId("BildMenu");
        return {
            focus,
            field: active?.tagName === "INPUT"
                ? { text: active.value, start: active.selectionStart, end: active.selectionEnd }
                : null,
            texts,
            goEnabled: !!byId("btnGo") && !byId("btnGo").disabled,
            closeEnabled: !!byId("btnClose") && !byId("btnClose").disabled,
            stopShown: shown(byId("btnStop")),
            pictureMenu: shown(menu),
            entries: shown(menu)
                ? [...menu.querySelectorAll('[role="menuitem"]')].map((e) => e.getAttribute("aria-disabled") !== "true")
                : null,
            seen: window.kolbrinTestSeen,
            ended: shown(byId("ended")) && !byId("frmMain"),
        };
    }, names);
}

// The canvas as the screen shows it, device pixel for device pixel, as far as the
// screenshot reaches (a browser may end it a pixel short of a window's fractional
// edge); canvas is the canvas's own size.
export async function shownPicture(tab) {
    const where = await tab.evaluate(() => {
        const canvas = document.getElementById("Bild");
        const r = canvas.getBoundingClientRect();
        return { left: r.left, top: r.top, width: canvas.width, height: canvas.height, ratio: devicePixelRatio };
    });
    const screen = decodePng(await tab.screenshot());
    const left = Math.round(where.left * where.ratio), top = Math.round(where.top * where.ratio);
    return { ...crop(screen, left, top, Math.min(where.width, screen.width - left), Math.min(where.height, screen.height - top)),
        canvas: { width: where.width, height: where.height } };
}

// The page's face colour (#F0F0F0), which shows where the canvas holds no picture.
export const face = [0xF0, 0xF0, 0xF0];

// The picture the canvas is to show: render-run's picture of the run at the
// canvas's size, or, drawn earlier in a box of drawnIn's size, that picture in
// the canvas at its size now, cut at its edges, the face beyond.
export function wantedPicture(run, canvas, drawnIn) {
    return drawnIn ? inBox(nativePicture(run, drawnIn.width, drawnIn.height), canvas.width, canvas.height, face)
        : nativePicture(run, canvas.width, canvas.height);
}

// Waits for the canvas to show exactly render-run's picture of the run, as
// wantedPicture says.
export async function pictureShown(tab, run, drawnIn) {
    let differing;
    await waitFor(async () => {
        const shown = await shownPicture(tab);
        const native = wantedPicture(run, shown.canvas, drawnIn);
        differing = differingPixels(shown, crop(native, 0, 0, shown.width, shown.height));
        return differing === 0;
    }, () => `${differing} pixels differ from render-run's picture of ${JSON.stringify(run)}`);
}

// The PNG on the clipboard (tab.clipboard()), once one has come there.
export function clipboardPng(tab) {
    return waitFor(() => tab.clipboard(), () => "no image came on the clipboard");
}

// Runs test(tab) on a freshly opened page, closed afterwards; a failure keeps the
// browser's screenshot under the name given, and its message says where.
export async function withKolbrin(browser, name, options, test) {
    const tab = await openKolbrin(browser, options);
    try {
        await test(tab);
    } catch (failure) {
        const file = await keepScreenshot(tab, `${browser.name}-${name}`);
        failure.message += file ? ` (screenshot: ${file})` : "";
        throw failure;
    } finally {
        await tab.close();
    }
}

// Keeps the browser's screenshot of a failure, named after the test.
export async function keepScreenshot(tab, name) {
    fs.mkdirSync(failures, { recursive: true });
    const file = path.join(failures, `${name.replace(/[^\w.-]+/g, "-")}.png`);
    try {
        fs.writeFileSync(file, await tab.screenshot());
        return file;
    } catch {
        return null; // a page that closed itself has nothing to show
    }
}

// Clicks the element among those of the selector whose text is that.
export async function clickText(tab, selector, text) {
    const at = await tab.evaluate(([all, wanted]) => {
        const found = [...document.querySelectorAll(all)].find((e) => e.textContent.trim() === wanted);
        const r = found?.getBoundingClientRect();
        return r && { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    }, [selector, text]);
    if (!at)
        throw new Error(`the page has no ${selector} '${text}'`);
    await tab.mouse.click(at.x, at.y);
}

// Waits until the picture's menu shows, however it was asked for.
export const menuOpened = (tab) => until(tab, () => !!document.getElementById("BildMenu")?.getClientRects().length, null,
    "the picture's menu did not open");

// Opens the picture's menu with a right click.
export async function openMenu(tab) {
    await click(tab, "Bild", { button: "right" });
    await menuOpened(tab);
}

// Opens the picture's menu with a right click and chooses the entry of that caption.
export async function chooseFromMenu(tab, caption) {
    await openMenu(tab);
    await clickText(tab, '#BildMenu [role="menuitem"]', caption);
}

// Waits for the run's picture after Return; the run starts from the fields' texts.
export async function runShown(tab, run) {
    await fill(tab, { txtZeilen: run.rows, txtModul: run.divisor, txtPSize: run.size });
    await press(tab, "Return");
    await pictureShown(tab, run);
}
