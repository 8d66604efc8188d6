// Cmd (Meta) chords are the browser's and the system's on a Mac, never the
// program's: none of them saves, presses a button, moves the focus into a field
// or ends the program, wherever the focus is.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { browserNames, launch } from "./browsers.mjs";
import { click, fill, keyName, press, runShown, stateOf, suiteTimeout, withKolbrin } from "./page.mjs";

// Each chord as Ctrl or Alt, or bare on a button, would act: save the picture or
// the whole triangle, go to a field by its access letter, press Los (the fields
// hold no number: an error box) or Ende, or open the picture's menu. Cmd with
// Tab, Enter or Space is left out: for those the browser itself steps the focus
// or presses the focused button.
const chords = ["Meta+s", "Meta+shift+s", "Meta+z", "Meta+t", "Meta+p", "Meta+l", "Meta+e", "Meta+Escape",
    "Meta+shift+F10"];

// Where the focus is when the chord comes: where a run leaves it, on a button
// (where a bare letter is an access key) and in a field.
const starts = [
    { where: "the window after a run", focus: async () => {} },
    { where: "Ende", focus: async (tab) => { await press(tab, "Tab"); await press(tab, "Tab"); } },
    { where: "a field", focus: (tab) => click(tab, "txtModul") },
];

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

for (const browserName of browserNames) {
    describe(`Cmd chords in ${browserName}`, { timeout: suiteTimeout }, () => {
        let browser;
        before(async () => { browser = await launch(browserName); });
        after(() => browser?.close());

        for (const { where, focus } of starts) {
            it(`do nothing with the focus on ${where}`, () => withKolbrin(browser, `meta-${where}`, {}, async (tab) => {
                await runShown(tab, { rows: "100", divisor: "14", size: "5" });
                await fill(tab, { txtZeilen: "x" });
                await focus(tab);
                const names = ["txtZeilen", "txtModul", "txtPSize", "lblMsg"];
                const quiet = async () => {
                    const s = await stateOf(tab, names);
                    const dialog = await tab.evaluate(() => !!document.querySelector("dialog[open]"));
                    return { focus: s.focus, texts: s.texts, idle: s.goEnabled && !s.stopShown, menu: s.pictureMenu,
                        dialog, ended: s.ended, downloads: (await tab.downloads()).length };
                };
                const before = await quiet();
                assert.ok(!before.dialog && !before.menu && !before.ended && before.downloads === 0, "not quiet to begin with");
                for (const chord of chords) {
                    await press(tab, chord).catch((failure) => {
                        failure.message = `${chord}: ${failure.message}`;
                        throw failure;
                    });
                    await pause(100);
                    const after = await quiet();
                    // WebKitGTK types a Cmd chord's letter into the field as its own default,
                    // which the page leaves to it: that letter is taken back, the browser's.
                    const typed = before.texts[after.focus] + keyName(chord);
                    if (after.texts[after.focus]?.toLowerCase() === typed.toLowerCase() &&
                        !(await tab.evaluate(() => window.kolbrinTestSeen.keydown.prevented)))
                        await fill(tab, { [after.focus]: before.texts[after.focus] });
                    assert.deepEqual(await quiet(), before, `${chord} did something`);
                }
            }));
        }
    });
}
