// axe-core's audit of the page against WCAG 2.2 AA and its best practices, in
// every state a user meets: no violation at all. What axe cannot decide alone
// (its "incomplete" results) is listed in the test's diagnostics.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { after, before, describe, it } from "node:test";
import { browserNames, lackable, launch } from "./browsers.mjs";
import {
    chooseFromMenu, fill, openMenu, pageUrl, press, runShown, suiteTimeout, until, viewport, waitFor, withKolbrin,
} from "./page.mjs";

const axeSource = createRequire(import.meta.url)("axe-core").source;
const tags = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"];

// Each result as its rule and the elements it names.
async function audit(tab) {
    await tab.evaluate((source) => { if (!window.axe) (0, eval)(source); }, axeSource);
    return tab.evaluate((values) => axe.run(document, { runOnly: { type: "tag", values } }).then((results) => {
        const brief = (found) => found.map((rule) => `${rule.id} (${rule.impact ?? "review"}): ` +
            rule.nodes.map((node) => node.target.join(" ")).join(", "));
        return { violations: brief(results.violations), incomplete: brief(results.incomplete) };
    }), tags);
}

async function assertClean(t, tab) {
    const { violations, incomplete } = await audit(tab);
    for (const review of incomplete)
        t.diagnostic(`for review: ${review}`);
    assert.deepEqual(violations, []);
}

const progressOpen = (tab) => tab.evaluate(() => !!document.getElementById("progress")?.open);

// A phone's screen, where the page may lay out otherwise.
const phone = { width: 390, height: 844, scale: 3 };

// How each state is reached from a fresh page, on the screen given or the
// tests' own; check, where given, says that it still holds after the audit.
const states = [
    { name: "at start", reach: async () => {} },
    { name: "after a run", reach: (tab) => runShown(tab, { rows: "30", divisor: "7", size: "4" }) },
    { name: "with a refusal in the message line", reach: async (tab) => {
        await runShown(tab, { rows: "1335", divisor: "14", size: "24" });
        await chooseFromMenu(tab, "Ganzes Dreieck speichern …");
        await until(tab, () => document.getElementById("lblMsg").textContent.startsWith("Zu groß"), null,
            "the message line did not refuse the save");
    } },
    { name: "with the picture's menu open", reach: openMenu },
    { name: "at start on a phone's screen", screen: phone, reach: async () => {} },
    { name: "with the picture's menu open on a phone's screen", screen: phone, reach: openMenu },
    { name: "with a disabled entry of the menu focused", reach: async (tab) => {
        // After a run refused, the whole triangle has nothing to save.
        await fill(tab, { txtZeilen: "0" });
        await press(tab, "Return");
        await openMenu(tab);
        const onDisabled = () => tab.evaluate(() => document.activeElement?.getAttribute("aria-disabled") === "true");
        const entries = await tab.evaluate(() => document.querySelectorAll('#BildMenu [role="menuitem"]').length);
        for (let step = 0; step < entries && !await onDisabled(); ++step)
            await press(tab, "Down");
        assert.ok(await onDisabled(), "no disabled entry took the focus");
    } },
    { name: "with the error box open", reach: async (tab) => {
        await press(tab, "alt+t");
        await tab.keyboard.type("1.5");
        await press(tab, "Return");
        await until(tab, () => !!document.getElementById("errorBox")?.open, null, "no error box");
    } },
    { name: "with the progress window open", reach: async (tab) => {
        // The largest triangle at the largest marker takes seconds to save.
        await runShown(tab, { rows: "1335", divisor: "23", size: "23" });
        await press(tab, "ctrl+shift+s");
        await until(tab, () => !!document.getElementById("progress")?.open, null, "no progress window");
    }, check: progressOpen, leave: (tab) => press(tab, "Escape") },
];

for (const browserName of browserNames) {
    describe(`the accessibility audit in ${browserName}`, { timeout: suiteTimeout }, () => {
        let browser;
        before(async () => { browser = await launch(browserName); });
        after(() => browser?.close());

        for (const { name, screen = {}, reach, check, leave } of states) {
            it(`finds nothing ${name}`, (t) => withKolbrin(browser, `audit-${name}`, screen, async (tab) => {
                await reach(tab);
                await assertClean(t, tab);
                if (check)
                    assert.ok(await check(tab), "the state ended before the audit did");
                await leave?.(tab);
            }));
        }

        it("finds nothing on the end page", (t) => withKolbrin(browser, "audit-end-page", {}, async (tab) => {
            // What shows where the browser does not let the page close its tab.
            await tab.evaluate(() => { window.close = () => {}; });
            await press(tab, "Escape");
            await until(tab, () => !!document.getElementById("ended"), null, "no end page");
            await assertClean(t, tab);
        }));

        it("finds nothing in the notice of a browser without WebAssembly", async (t) => {
            if (!lackable[browserName]?.includes("wasm"))
                return t.skip(`${browserName} cannot be made to lack wasm`);
            const lacking = await launch(browserName, { without: "wasm" });
            try {
                const tab = await lacking.open(pageUrl, viewport);
                await waitFor(() => tab.evaluate(() => !document.getElementById("unsupported").hidden),
                    () => "no notice");
                await assertClean(t, tab);
            } finally {
                await lacking.close();
            }
        });
    });
}
