// The error box answered from the keyboard: Enter, Esc and Space each press its OK,
// the focus goes back where it was, and no key reaches the page behind it (Esc
// there would end the program).
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { browserNames, launch } from "./browsers.mjs";
import { press, suiteTimeout, until, withKolbrin } from "./page.mjs";

for (const browserName of browserNames) {
    describe(`the error box in ${browserName}`, { timeout: suiteTimeout }, () => {
        let browser;
        before(async () => { browser = await launch(browserName); });
        after(() => browser?.close());

        for (const answer of ["Return", "Escape", "space"]) {
            it(`${answer} presses OK and the focus goes back to the field`, () =>
                withKolbrin(browser, `error-box-${answer}`, {}, async (tab) => {
                    await press(tab, "alt+t");
                    await tab.keyboard.type("1.5");
                    await press(tab, "Return");
                    const box = await until(tab, () => {
                        const dialog = document.getElementById("errorBox");
                        return dialog?.open && {
                            role: dialog.getAttribute("role"),
                            focusInside: dialog.contains(document.activeElement),
                            buttons: [...dialog.querySelectorAll("button")].map((b) => b.textContent.trim()),
                        };
                    }, null, "no error box");
                    assert.deepEqual(box, { role: "alertdialog", focusInside: true, buttons: ["OK"] });
                    await press(tab, answer);
                    await until(tab, () => !document.getElementById("errorBox")?.open, null,
                        `${answer} did not close the error box`);
                    await until(tab, () => document.activeElement?.id === "txtModul", null,
                        "the focus did not go back to txtModul");
                    const after = await tab.evaluate(() => ({
                        form: !!document.getElementById("frmMain"),
                        text: document.getElementById("txtModul").value,
                    }));
                    assert.deepEqual(after, { form: true, text: "1.5" }, "the key reached the page behind the box");
                }));
        }
    });
}
