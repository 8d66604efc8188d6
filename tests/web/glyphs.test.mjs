// The buttons' glyphs in the page are the program's images, pixel for pixel:
// each button its own.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { browserNames, launch } from "./browsers.mjs";
import { suiteTimeout, until, withKolbrin } from "./page.mjs";
import { readXpm } from "./xpm.mjs";

const glyphs = [
    { button: "btnGo", image: "go" },
    { button: "btnStop", image: "stop" },
    { button: "btnClose", image: "close" },
];

// The button's picture decoded by the browser, R, G, B, A bytes each.
const glyphOf = (tab, button) => until(tab, async (id) => {
    const img = document.getElementById(id)?.querySelector("img");
    if (!img?.complete || !img.naturalWidth)
        return null;
    const canvas = document.createElement("canvas");
    canvas.width = img.naturalWidth;
    canvas.height = img.naturalHeight;
    const context = canvas.getContext("2d");
    context.drawImage(img, 0, 0);
    const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
    return { width: canvas.width, height: canvas.height, rgba: Array.from(data) };
}, button, `#${button} shows no picture`);

for (const browserName of browserNames) {
    describe(`the buttons' glyphs in ${browserName}`, { timeout: suiteTimeout }, () => {
        let browser;
        before(async () => { browser = await launch(browserName); });
        after(() => browser?.close());

        it("are the program's images", () => withKolbrin(browser, "glyphs", {}, async (tab) => {
            for (const { button, image } of glyphs) {
                const expected = readXpm(new URL(`../../src/app/images/${image}.xpm`, import.meta.url));
                const shown = await glyphOf(tab, button);
                assert.deepEqual({ width: shown.width, height: shown.height }, { width: expected.width, height: expected.height },
                    `${button}'s picture`);
                let differing = 0;
                for (let i = 0; i < shown.rgba.length; i += 4) {
                    const alpha = expected.rgba[i + 3];
                    if (shown.rgba[i + 3] !== alpha || (alpha && [0, 1, 2].some((c) => shown.rgba[i + c] !== expected.rgba[i + c])))
                        ++differing;
                }
                assert.equal(differing, 0, `${differing} pixels of ${button}'s picture differ from ${image}.xpm`);
            }
        }));
    });
}
