// The page after the program has ended: what it says, and "Neu starten", which
// brings up a fresh program in the same tab.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { browserNames, launch } from "./browsers.mjs";
import { clickText, fill, press, suiteTimeout, until, waitFor, withKolbrin } from "./page.mjs";

for (const browserName of browserNames) {
    describe(`the end page in ${browserName}`, { timeout: suiteTimeout }, () => {
        let browser;
        before(async () => { browser = await launch(browserName); });
        after(() => browser?.close());

        it("says the program has ended, and Neu starten starts it afresh", (t) => withKolbrin(browser, "end-page", {}, async (tab) => {
            await fill(tab, { txtZeilen: "30" });
            await press(tab, "Escape");
            await waitFor(async () => tab.closed() ||
                await tab.evaluate(() => !!document.getElementById("ended")).catch(() => false), () => "no end page");
            if (tab.closed())
                return t.skip(`${browserName} let the page close itself`);
            const ended = await tab.evaluate(() => ({
                text: document.getElementById("ended").textContent,
                form: !!document.getElementById("frmMain"),
            }));
            assert.match(ended.text, /Kolbrin wurde beendet\./);
            assert.ok(!ended.form, "the form is still there");
            await clickText(tab, "#ended button", "Neu starten");
            await until(tab, () => document.getElementById("txtZeilen")?.value === "100" &&
                document.activeElement?.id === "btnGo", null, "no fresh program with the stored texts and the focus on Los");
        }));
    });
}
