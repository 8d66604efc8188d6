// Tab from the window itself, where a click on Los leaves the focus: forwards to
// the first tab stop, backwards to the last, as from the desktop's window.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { browserNames, launch } from "./browsers.mjs";
import { click, pictureShown, press, stateOf, suiteTimeout, waitFor, withKolbrin } from "./page.mjs";

const steps = [
    { chord: "Tab", focus: "btnGo" },
    { chord: "shift+Tab", focus: "txtPSize" },
];

for (const browserName of browserNames) {
    describe(`Tab from the window in ${browserName}`, { timeout: suiteTimeout }, () => {
        let browser;
        before(async () => { browser = await launch(browserName); });
        after(() => browser?.close());

        for (const { chord, focus } of steps) {
            it(`${chord} after a click on Los goes to ${focus}`, () => withKolbrin(browser, `window-${chord}`, {}, async (tab) => {
                await click(tab, "btnGo");
                await pictureShown(tab, { rows: "100", divisor: "14", size: "5" });
                assert.equal((await stateOf(tab, [])).focus, "frmMain", "the click on Los left the focus elsewhere");
                await press(tab, chord);
                let now;
                await waitFor(async () => (now = (await stateOf(tab, [])).focus) === focus, () => `the focus is on ${now}`);
            }));
        }
    });
}
