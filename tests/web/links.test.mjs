// The link to a picture in the page's address, opened from the file system: a
// link's values fill the fields and run as typed ones would, refusal, error box
// and all; each finished run's link becomes the address, which a reload keeps
// and an edit of the address follows; "Link kopieren" copies it.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { browserNames, launch } from "./browsers.mjs";
import { chooseFromMenu, click, fill, menuOpened, pageUrl, pictureShown, press, runShown, stateOf, suiteTimeout, until, waitFor,
    withKolbrin } from "./page.mjs";

const accepted = "Neue Werte eingeben und ab geht die Post...";
const hundredKilobytes = "7".repeat(100000);

// Each address's fragment, the fields' texts it gives, and then either the run's
// picture and the address it rewrites, or typed: the page as when those texts
// are typed and Los pressed, the address left as it was.
const links = [
    { name: "good values", fragment: "zeilen=060&teiler=3&pixel=2", fields: ["060", "3", "2"],
        run: { rows: "60", divisor: "3", size: "2" }, address: "zeilen=60&teiler=3&pixel=2" },
    { name: "some values, the others the stored ones", fragment: "teiler=7&farbe=rot", fields: ["100", "7", "5"],
        run: { rows: "100", divisor: "7", size: "5" }, address: "zeilen=100&teiler=7&pixel=5" },
    { name: "percent-encoded values", fragment: "zeilen=%31%30%30&teiler=%2D3&pixel=%33", fields: ["100", "-3", "3"],
        run: { rows: "100", divisor: "-3", size: "3" }, address: "zeilen=100&teiler=-3&pixel=3" },
    { name: "the first of a repeated key", fragment: "pixel=4&pixel=9", fields: ["100", "14", "4"],
        run: { rows: "100", divisor: "14", size: "4" }, address: "zeilen=100&teiler=14&pixel=4" },
    { name: "a refused marker size", fragment: "pixel=0", fields: ["100", "14", "0"], typed: true },
    { name: "too many rows", fragment: "zeilen=999999&teiler=2", fields: ["999999", "2", "5"], typed: true },
    { name: "an invalid value", fragment: "zeilen=abc", fields: ["abc", "14", "5"], typed: true,
        error: "'abc' is not a valid integer value." },
    { name: "markup in a value", fragment: "teiler=<img src=x onerror=window.kolbrinHacked=1>",
        fields: ["100", "<img src=x onerror=window.kolbrinHacked=1>", "5"], typed: true,
        error: "'<img src=x onerror=window.kolbrinHacked=1>' is not a valid integer value." },
    { name: "a 100 kB value", fragment: `zeilen=${hundredKilobytes}`, fields: [hundredKilobytes, "14", "5"], typed: true,
        error: `'${hundredKilobytes}' is not a valid integer value.` },
    { name: "a malformed percent-encoding", fragment: "zeilen=%E0%A4%A", fields: ["%E0%A4%A", "14", "5"], typed: true,
        error: "'%E0%A4%A' is not a valid integer value." },
    { name: "an empty fragment", fragment: "", fields: ["100", "14", "5"] },
    { name: "no fragment", fragment: null, fields: ["100", "14", "5"] },
];

const linkTo = (fragment) => fragment === null ? pageUrl : `${pageUrl}#${fragment}`;

// What a run leaves to be seen, besides the picture.
const shown = (tab) => tab.evaluate(() => {
    const box = document.getElementById("errorBox");
    return {
        fields: ["txtZeilen", "txtModul", "txtPSize"].map((id) => document.getElementById(id).value),
        message: document.getElementById("lblMsg").textContent,
        error: box?.open ? document.getElementById("errorBoxMessage").textContent : null,
    };
});

const hash = (tab) => tab.evaluate(() => location.hash);

// The text the page hands the clipboard, kept as window.kolbrinCopied on its way.
const recordCopies = (tab) => tab.evaluate(() => {
    const write = navigator.clipboard.writeText.bind(navigator.clipboard);
    navigator.clipboard.writeText = (text) => { window.kolbrinCopied = text; return write(text); };
});
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

for (const browserName of browserNames) {
    describe(`links to pictures, the page opened from the file system, in ${browserName}`, { timeout: suiteTimeout }, () => {
        let browser;
        before(async () => { browser = await launch(browserName); });
        after(() => browser?.close());

        const withPage = (name, address, test) => withKolbrin(browser, name, { address }, test);

        // The page opened without a link, as the link's texts typed into it and Los
        // clicked leave it, or untouched.
        const unlinked = async (link) => {
            let state;
            await withPage(`unlinked-${link.name}`, pageUrl, async (tab) => {
                if (!link.typed) {
                    state = await shown(tab);
                    return;
                }
                const [txtZeilen, txtModul, txtPSize] = link.fields;
                await fill(tab, { txtZeilen, txtModul, txtPSize });
                await click(tab, "btnGo");
                if (link.error)
                    await until(tab, () => document.getElementById("errorBox")?.open, null, "typed, no error box");
                state = await shown(tab);
            });
            return state;
        };

        // Whether the picture's menu offers "Link kopieren", its last entry.
        const linkOffered = async (tab) => {
            await click(tab, "Bild", { button: "right" });
            const { entries } = await waitFor(() => stateOf(tab, []).then((state) => state.entries && state),
                () => "the picture's menu did not open");
            await tab.keyboard.press("Escape");
            return entries.at(-1);
        };

        for (const link of links) {
            it(`a link with ${link.name}`, () => withPage(`link-${link.name}`, linkTo(link.fragment), async (tab) => {
                if (link.run) {
                    await pictureShown(tab, link.run);
                    assert.deepEqual(await shown(tab), { fields: link.fields, message: accepted, error: null });
                    assert.equal(await hash(tab), `#${link.address}`);
                    return;
                }
                if (link.error)
                    await until(tab, () => document.getElementById("errorBox")?.open, null, "no error box");
                const state = await shown(tab);
                assert.deepEqual(state.fields, link.fields);
                if (link.error)
                    assert.equal(state.error, link.error);
                assert.deepEqual(state, await unlinked(link), link.typed ? "not as when typed" : "not as unlinked");
                assert.equal(await hash(tab), new URL(linkTo(link.fragment)).hash, "the address changed");
                const page = await tab.evaluate(() => ({
                    scripted: window.kolbrinHacked ?? null,
                    images: document.querySelectorAll("img:not(.form button img)").length,
                }));
                assert.deepEqual(page, { scripted: null, images: 0 }, "markup became part of the page");
                if (!link.error)
                    assert.equal(await linkOffered(tab), false, "a link offered with no run finished");
            }));
        }

        const first = { rows: "60", divisor: "3", size: "2" };
        const firstLink = "#zeilen=60&teiler=3&pixel=2";

        it("a typed run's link becomes the address, a refused run leaves it, and a reload shows the picture", () =>
            withPage("reload", pageUrl, async (tab) => {
                await runShown(tab, first);
                assert.equal(await hash(tab), firstLink);
                await fill(tab, { txtPSize: "0" });
                await click(tab, "btnGo");
                await until(tab, () => document.getElementById("lblMsg").textContent.startsWith("Die Größe"), null,
                    "the marker size was not refused");
                assert.equal(await hash(tab), firstLink);
                await tab.evaluate(() => {
                    window.kolbrinBeforeReload = true;
                    setTimeout(() => location.reload());
                });
                await until(tab, () => !window.kolbrinBeforeReload && !!document.getElementById("txtPSize"), null,
                    "the page did not load anew");
                await pictureShown(tab, first);
                assert.deepEqual((await shown(tab)).fields, ["60", "3", "2"]);
            }));

        it("an address edited in the tab runs once more, and not behind the error box", () =>
            withPage("edited", linkTo("zeilen=60&teiler=3&pixel=2"), async (tab) => {
                await pictureShown(tab, first);
                await tab.evaluate(() => {
                    window.kolbrinHashChanges = 0;
                    window.addEventListener("hashchange", () => { window.kolbrinHashChanges++; });
                    location.hash = "teiler=5&zeilen=%34%30";
                });
                await pictureShown(tab, { rows: "40", divisor: "5", size: "2" });
                await until(tab, () => location.hash === "#zeilen=40&teiler=5&pixel=2", null, "the address was not rewritten");
                // The rewritten address is no change to follow.
                await pause(300);
                assert.equal(await tab.evaluate(() => window.kolbrinHashChanges), 1);
                await tab.evaluate(() => { location.hash = "zeilen=abc"; });
                await until(tab, () => document.getElementById("errorBox")?.open, null, "no error box");
                await tab.evaluate(() => { location.hash = "zeilen=50"; });
                await pause(300);
                assert.deepEqual(await shown(tab), { fields: ["abc", "5", "2"], message: accepted,
                    error: "'abc' is not a valid integer value." });
            }));

        // Chromium lets the page read the clipboard back; elsewhere the text the page
        // hands the clipboard is recorded on its way.
        const readsClipboard = browserName === "chromium";

        it("Link kopieren copies the address of the last finished run", () =>
            withPage("copy-link", linkTo("teiler=3&pixel=2&zeilen=60"), async (tab) => {
                await pictureShown(tab, first);
                const address = `${pageUrl}${firstLink}`;
                assert.equal(await tab.evaluate(() => location.href), address);
                await fill(tab, { txtZeilen: "-1" });
                await click(tab, "btnGo");
                if (!readsClipboard)
                    await recordCopies(tab);
                await chooseFromMenu(tab, "Link kopieren");
                const copied = await waitFor(() => tab.evaluate((read) => read
                    ? navigator.clipboard.readText().catch(() => null) : window.kolbrinCopied, readsClipboard),
                () => "no text came on the clipboard");
                assert.equal(copied, address);
                assert.equal(await tab.evaluate(() => document.getElementById("lblMsg").textContent),
                    "Die Anzahl der Zeilen darf nicht negativ sein.");
            }));

        it("L in the open menu copies the link too", () =>
            withPage("copy-link-key", linkTo("zeilen=60&teiler=3&pixel=2"), async (tab) => {
                await pictureShown(tab, first);
                await recordCopies(tab);
                await press(tab, "shift+F10");
                await menuOpened(tab);
                await press(tab, "l");
                assert.equal(await waitFor(() => tab.evaluate(() => window.kolbrinCopied), () => "nothing was copied"),
                    `${pageUrl}${firstLink}`);
            }));

        if (readsClipboard)
            it("Link kopieren, the clipboard denied, says nothing was copied", () =>
                withKolbrin(browser, "link-denied", { address: linkTo("zeilen=60&teiler=3&pixel=2"), clipboard: false },
                    async (tab) => {
                        await pictureShown(tab, first);
                        await chooseFromMenu(tab, "Link kopieren");
                        await until(tab, () => document.getElementById("lblMsg").textContent ===
                            "Nicht kopiert: Zwischenablage nicht erlaubt.", null, "the message line does not say so");
                    }));
    });
}
