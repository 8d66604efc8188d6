// The picture's menu as it shows: the keys beside each entry, on the screen and
// for screen readers, and the menu inside the window wherever it is opened.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { browserNames, launch } from "./browsers.mjs";
import { box, click, press, runShown, suiteTimeout, until, withKolbrin } from "./page.mjs";

const run = { rows: "100", divisor: "14", size: "5" };

const entries = [
    { caption: "Bild kopieren", keys: "", shortcuts: null },
    { caption: "Bild speichern unter …", keys: "Strg+S", shortcuts: "Control+S" },
    { caption: "Ganzes Dreieck speichern …", keys: "Strg+Umschalt+S", shortcuts: "Control+Shift+S" },
    // The page's own entry.
    { caption: "Link kopieren", keys: "", shortcuts: null },
];

// Each entry's text as the screen shows it, what the style sheet adds before and
// after an element included, and its aria-keyshortcuts.
const shownEntries = (tab) => tab.evaluate(() => {
    // A computed content of strings and attr() calls, as the browser resolves it
    // (Firefox leaves attr() unresolved in getComputedStyle).
    const generated = (element, pseudo) => {
        const content = getComputedStyle(element, pseudo).content;
        if (content === "none" || content === "normal")
            return "";
        return [...content.matchAll(/"((?:[^"\\]|\\.)*)"|attr\(\s*([\w-]+)\s*\)/g)]
            .map(([, text, name]) => name ? element.getAttribute(name) ?? "" : text.replace(/\\(.)/g, "$1")).join("");
    };
    const shown = (node) => node.nodeType === Node.TEXT_NODE ? node.data
        : node.nodeType !== Node.ELEMENT_NODE || getComputedStyle(node).display === "none" ? ""
            : generated(node, "::before") + [...node.childNodes].map(shown).join("") + generated(node, "::after");
    return [...document.querySelectorAll('#BildMenu [role="menuitem"]')]
        .map((item) => ({ text: shown(item), shortcuts: item.getAttribute("aria-keyshortcuts") }));
});

const menuBox = (tab) => until(tab, () => {
    const r = document.getElementById("BildMenu")?.getBoundingClientRect();
    return r?.width && { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
}, null, "the picture's menu did not open");

for (const browserName of browserNames) {
    describe(`the picture's menu in ${browserName}`, { timeout: suiteTimeout }, () => {
        let browser;
        before(async () => { browser = await launch(browserName); });
        after(() => browser?.close());

        it("shows each entry's keys beside its caption, and names them for screen readers", () =>
            withKolbrin(browser, "menu-keys", {}, async (tab) => {
                await runShown(tab, run);
                await click(tab, "Bild", { button: "right" });
                await menuBox(tab);
                const words = (text) => text.replace(/\s+/g, "");
                assert.deepEqual((await shownEntries(tab)).map(({ text, shortcuts }) => ({ text: words(text), shortcuts })),
                    entries.map(({ caption, keys, shortcuts }) => ({ text: words(caption + keys), shortcuts })));
            }));

        // Each key that closes the menu gives the focus back where it was.
        for (const key of ["Escape", "Tab", "shift+Tab", "F10"]) {
            it(`${key} closes it, the focus back where it was`, () => withKolbrin(browser, `menu-close-${key}`, {}, async (tab) => {
                await runShown(tab, run);
                const focus = () => tab.evaluate(() => document.activeElement?.id);
                const before = await focus();
                await press(tab, "shift+F10");
                await menuBox(tab);
                await press(tab, key);
                await until(tab, () => !document.getElementById("BildMenu")?.getClientRects().length, null,
                    `${key} left the menu open`);
                assert.equal(await focus(), before, "the focus did not come back");
            }));
        }

        // Points of the picture, from its top left corner or (negative) from its far edges.
        const places = [
            { where: "where it fits", at: [40, 40], fits: true },
            { where: "at the window's right edge", at: [-3, 40] },
            { where: "at the window's bottom edge", at: [40, -3] },
            { where: "in the window's bottom right corner", at: [-3, -3] },
        ];
        for (const { where, at, fits } of places) {
            it(`opened ${where}, stays inside the window`, () => withKolbrin(browser, `menu-${where}`, {}, async (tab) => {
                await runShown(tab, run);
                const picture = await box(tab, "Bild");
                const [x, y] = [at[0] < 0 ? picture.width + at[0] : at[0], at[1] < 0 ? picture.height + at[1] : at[1]];
                await click(tab, "Bild", { at: [x, y], button: "right" });
                const menu = await menuBox(tab);
                const window = await tab.evaluate(() => ({ width: innerWidth, height: innerHeight }));
                // Within a fraction of a pixel: Chromium lays the menu out an eighth of
                // a pixel wider than its offsetWidth says.
                const inside = (from, to, end) => from > -0.5 && to < end + 0.5;
                assert.ok(inside(menu.left, menu.right, window.width) && inside(menu.top, menu.bottom, window.height),
                    `the menu at ${JSON.stringify(menu)} leaves the window of ${window.width}×${window.height}`);
                if (fits)
                    assert.deepEqual([Math.round(menu.left), Math.round(menu.top)],
                        [Math.round(picture.left + x), Math.round(picture.top + y)], "the menu is not where it was opened");
                await press(tab, "Escape");
            }));
        }
    });
}
