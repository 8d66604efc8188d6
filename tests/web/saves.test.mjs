// What the picture's menu and its keys save: downloads byte for byte or pixel for
// pixel as the native program's files, the clipboard's image, the whole
// triangle's refusal, its progress window and cancelling, and keys kept from the
// browser.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { browserNames, launch } from "./browsers.mjs";
import { differingPixels, nativePicture, nativeWholeTriangle } from "./native.mjs";
import { chooseFromMenu, click, clickText, clipboardPng, menuOpened, press, runShown, suiteTimeout, until, waitFor, withKolbrin } from "./page.mjs";
import { decodePng, pngTexts } from "./png.mjs";

const run = { rows: "100", divisor: "14", size: "5" };
const shownName = "Pascal-Dreieck 100 Zeilen Teiler 14.png";
const wholeName = "Pascal-Dreieck 100 Zeilen Teiler 14 ganz.png";

const canvasSize = (tab) => tab.evaluate(() => {
    const canvas = document.getElementById("Bild");
    return { width: canvas.width, height: canvas.height };
});

async function downloaded(tab, count) {
    return waitFor(async () => {
        const files = await tab.downloads();
        return files.length >= count && files;
    }, async () => `${(await tab.downloads()).length} of ${count} downloads came`);
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

for (const browserName of browserNames) {
    describe(`saving the picture in ${browserName}`, { timeout: suiteTimeout }, () => {
        let browser;
        before(async () => { browser = await launch(browserName); });
        after(() => browser?.close());

        const withPage = (name, test) => withKolbrin(browser, name, {}, test);

        const menuKeys = async (tab, ...keys) => {
            await press(tab, "shift+F10");
            await menuOpened(tab);
            for (const key of keys)
                await press(tab, key);
        };
        const menuClosed = (tab) => until(tab, () => !document.getElementById("BildMenu")?.getClientRects().length, null,
            "the picture's menu stayed open");
        // The menu opens with the focus on its first entry; the arrows wrap.
        const ways = [
            { how: "its menu entry", shown: (tab) => chooseFromMenu(tab, "Bild speichern unter …"),
                whole: (tab) => chooseFromMenu(tab, "Ganzes Dreieck speichern …") },
            { how: "the menu's access letter", shown: (tab) => menuKeys(tab, "s"), whole: (tab) => menuKeys(tab, "g") },
            { how: "the menu's arrows and Enter", shown: (tab) => menuKeys(tab, "Down", "Return"),
                whole: (tab) => menuKeys(tab, "Up", "Up", "Return") },
            { how: "its shortcut", shown: (tab) => press(tab, "ctrl+s"), whole: (tab) => press(tab, "ctrl+shift+s") },
            { how: "its shortcut in the open menu", shown: (tab) => menuKeys(tab, "ctrl+s"),
                whole: (tab) => menuKeys(tab, "ctrl+shift+s") },
        ];
        const message = (tab) => tab.evaluate(() => document.getElementById("lblMsg").textContent);
        // The message line shortens a long text in its middle to fit, as on the desktop.
        async function said(tab, text) {
            const shown = await message(tab);
            const [head, tail] = shown.split("…");
            assert.ok(shown === text || (tail !== undefined && !tail.includes("…") && text.startsWith(head) &&
                text.endsWith(tail) && head.length + tail.length < text.length), `the message line says '${shown}', not '${text}'`);
        }
        for (const way of ways) {
            it(`the shown picture, through ${way.how}, is the native picture with the native texts`, () =>
                withPage(`shown-${way.how}`, async (tab) => {
                    await runShown(tab, run);
                    const { width, height } = await canvasSize(tab);
                    const focus = () => tab.evaluate(() => document.activeElement?.id);
                    const before = await focus();
                    await way.shown(tab);
                    const [file] = await downloaded(tab, 1);
                    await menuClosed(tab);
                    assert.equal(await focus(), before, "the focus did not come back");
                    assert.equal(file.name, shownName);
                    assert.equal(differingPixels(decodePng(file.bytes), nativePicture(run, width, height)), 0,
                        "pixels differ from render-run's");
                    assert.deepEqual(pngTexts(file.bytes), pngTexts(nativeWholeTriangle(run)));
                    await said(tab, `Bild gespeichert als „${shownName}“.`);
                    // Nothing else, the web page itself above all, was saved.
                    await pause(500);
                    assert.equal((await tab.downloads()).length, 1);
                }));
            it(`the whole triangle, through ${way.how}, is the native file byte for byte`, () =>
                withPage(`whole-${way.how}`, async (tab) => {
                    await runShown(tab, run);
                    await way.whole(tab);
                    const [file] = await downloaded(tab, 1);
                    await menuClosed(tab);
                    assert.equal(file.name, wholeName);
                    assert.ok(file.bytes.equals(nativeWholeTriangle(run)), "the bytes differ from render-run --whole's");
                    await said(tab, `Ganzes Dreieck gespeichert als „${wholeName}“.`);
                }));
        }

        it("a whole triangle beyond the size limit is refused, nothing downloaded", () => withPage("too-large", async (tab) => {
            await runShown(tab, { rows: "1335", divisor: "14", size: "24" });
            await press(tab, "ctrl+shift+s");
            await until(tab, () => document.getElementById("lblMsg").textContent.startsWith("Zu groß"), null, "no refusal");
            await said(tab, "Zu groß: Bei 1335 Zeilen passt höchstens Größe 23.");
            await pause(500);
            assert.equal((await tab.downloads()).length, 0);
        }));

        it("the keys the program takes are kept from the browser", () => withPage("keys", async (tab) => {
            await runShown(tab, run);
            for (const chord of ["ctrl+s", "ctrl+shift+s", "alt+z"]) {
                await press(tab, chord);
                const seen = await tab.evaluate(() => window.kolbrinTestSeen.keydown);
                assert.ok(seen.prevented, `${chord} reached the browser`);
            }
        }));

        it("a click outside the menu closes it and chooses nothing", () => withPage("outside", async (tab) => {
            await runShown(tab, run);
            // WebKitGTK's driver holds the right button down after a right click, and a
            // press then makes no pointerdown: there the menu opens from its key.
            if (browserName === "webkit")
                await press(tab, "shift+F10");
            else
                await click(tab, "Bild", { button: "right" });
            await menuOpened(tab);
            await click(tab, "pnlParams", { at: [100, 350] });
            await menuClosed(tab);
            await pause(500);
            assert.equal((await tab.downloads()).length, 0);
        }));

        // The largest triangles take seconds to save, time to see the progress window.
        const long = { rows: "1335", divisor: "2", size: "23" };
        const progressShown = (tab) => until(tab, () => {
            const d = document.getElementById("progress");
            return d?.open && { text: d.textContent, value: d.querySelector("progress")?.value,
                buttons: [...d.querySelectorAll("button")].map((b) => b.textContent.trim()),
                focus: document.activeElement?.textContent.trim() };
        }, null, "no progress window");
        // Frames the page paints in a second.
        const frames = (tab) => tab.evaluate(() => new Promise((resolve) => {
            let count = 0;
            const end = performance.now() + 1000;
            const frame = () => (++count, performance.now() < end ? requestAnimationFrame(frame) : resolve(count));
            requestAnimationFrame(frame);
        }));

        const cancelled = "Speichern abgebrochen, nichts geschrieben.";
        const cancels = [
            { how: "Abbrechen", cancel: (tab) => clickText(tab, "#progress button", "Abbrechen"), says: cancelled },
            { how: "Esc", cancel: (tab) => press(tab, "Escape"), says: cancelled },
            // A fresh page then, which runs the last run's link in its address anew.
            { how: "a reload of the page", cancel: (tab) => tab.evaluate(() => location.reload()),
                says: "Neue Werte eingeben und ab geht die Post..." },
        ];
        for (const { how, cancel, says } of cancels) {
            it(`the whole triangle's progress window, cancelled with ${how}, leaves no download`, () =>
                withPage(`cancel-${how}`, async (tab) => {
                    await runShown(tab, long);
                    await press(tab, "ctrl+shift+s");
                    const first = await progressShown(tab);
                    assert.match(first.text, /Speichern/);
                    assert.match(first.text, /Das ganze Dreieck wird gespeichert …/);
                    assert.deepEqual(first.buttons, ["Abbrechen"]);
                    assert.equal(first.focus, "Abbrechen");
                    // The page goes on painting, and the bar moves on.
                    assert.ok(await frames(tab) >= 3, "the page stopped painting");
                    assert.ok((await progressShown(tab)).value > first.value, "the progress bar stood still");
                    await cancel(tab);
                    await until(tab, () => !document.getElementById("progress")?.open, null, "the progress window stayed");
                    await until(tab, () => !!document.getElementById("frmMain"), null, "the program ended");
                    await pause(1000);
                    assert.equal((await tab.downloads()).length, 0);
                    await said(tab, says);
                }));
        }

        it("while the progress window is open, saves and the menu start nothing more", () => withPage("busy", async (tab) => {
            await runShown(tab, long);
            await press(tab, "ctrl+shift+s");
            await progressShown(tab);
            await press(tab, "ctrl+s");
            await press(tab, "ctrl+shift+s");
            await click(tab, "Bild", { button: "right" });
            assert.ok(!(await tab.evaluate(() => !!document.getElementById("BildMenu")?.getClientRects().length)),
                "the picture's menu opened");
            await waitFor(() => tab.evaluate(() => !document.getElementById("progress")?.open), () => "the save never ended",
                120000);
            const [file] = await downloaded(tab, 1);
            await pause(1000);
            assert.deepEqual((await tab.downloads()).map((f) => f.name), ["Pascal-Dreieck 1335 Zeilen Teiler 2 ganz.png"]);
            assert.ok(file.bytes.equals(nativeWholeTriangle(long)), "the bytes differ from render-run --whole's");
        }));

        // Before its progress window shows, the page takes every key: the program
        // itself refuses the second save. The keys come in one task, before the
        // save's first turn.
        it("saves asked for while a save runs, before its progress window, start nothing", () => withPage("early", async (tab) => {
            await runShown(tab, long);
            await tab.evaluate(() => {
                for (const [key, shiftKey] of [["S", true], ["s", false], ["S", true]])
                    document.activeElement.dispatchEvent(new KeyboardEvent("keydown",
                        { key, code: "KeyS", ctrlKey: true, shiftKey, bubbles: true, cancelable: true }));
            });
            await waitFor(() => tab.evaluate(() => document.getElementById("lblMsg").textContent.startsWith("Ganzes Dreieck gespeichert")),
                () => "the save never ended", 120000);
            await downloaded(tab, 1);
            await pause(1000);
            assert.deepEqual((await tab.downloads()).map((f) => f.name), ["Pascal-Dreieck 1335 Zeilen Teiler 2 ganz.png"]);
        }));

        it("Bild kopieren puts the native picture on the clipboard", (t) => withPage("clipboard", async (tab) => {
            if (!tab.clipboard)
                return t.skip(`${browserName}'s clipboard cannot be read back here`);
            await runShown(tab, run);
            const { width, height } = await canvasSize(tab);
            await chooseFromMenu(tab, "Bild kopieren");
            // The browser hands back its own encoding of the image: the pixels count.
            const png = await clipboardPng(tab);
            assert.equal(differingPixels(decodePng(png), nativePicture(run, width, height)), 0,
                "pixels differ from render-run's");
        }));
        if (browserName === "chromium") {
            it("Bild kopieren, the clipboard denied, says nothing was copied", () =>
                withKolbrin(browser, "clipboard-denied", { clipboard: false }, async (tab) => {
                    await runShown(tab, run);
                    await chooseFromMenu(tab, "Bild kopieren");
                    await until(tab, () => document.getElementById("lblMsg").textContent.startsWith("Nicht kopiert"), null,
                        "the message line does not say that nothing was copied");
                    await said(tab, "Nicht kopiert: Zwischenablage nicht erlaubt.");
                }));
        }
    });
}
