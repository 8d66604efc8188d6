// A browser that cannot run the program gets a German sentence saying so, not a
// blank page: one without WebAssembly or its SIMD, and one without JavaScript.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { browserNames, lackable, launch } from "./browsers.mjs";
import { pageUrl, suiteTimeout, viewport, waitFor } from "./page.mjs";

const sentences = {
    "wasm": "Dieser Browser kann Kolbrin nicht ausführen",
    "wasm SIMD": "Dieser Browser kann Kolbrin nicht ausführen",
    javascript: "Kolbrin läuft nur in einem Browser mit JavaScript und WebAssembly.",
};

for (const browserName of browserNames) {
    describe(`a browser that cannot run the page, ${browserName}`, { timeout: suiteTimeout }, () => {
        for (const [without, sentence] of Object.entries(sentences)) {
            it(`without ${without} says so`, async (t) => {
                if (!lackable[browserName].includes(without))
                    return t.skip(`${browserName} cannot be made to lack ${without}`);
                const browser = await launch(browserName, { without });
                try {
                    const tab = await browser.open(pageUrl, viewport);
                    // innerText holds only what shows.
                    let shown = "";
                    await waitFor(async () => (shown = await tab.evaluate(() => document.body.innerText)).includes(sentence),
                        () => `the page shows '${shown}'`);
                    assert.ok(!(await tab.evaluate(() => !!document.getElementById("frmMain"))), "the form is there");
                } finally {
                    await browser.close();
                }
            });
        }
    });
}
