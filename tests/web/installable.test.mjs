// The folder scripts/web.sh writes for a web server: served from 127.0.0.1 the
// page is installable, its worker keeps it, a reload starts it without the
// server, and a new version served takes the kept one's place; opened from disk
// the page is one file that asks for no manifest or worker and logs nothing.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { fileURLToPath } from "node:url";
import { browserNames, launch } from "./browsers.mjs";
import { keepScreenshot, pageUrl, runShown, suiteTimeout, until, viewport, waitFor } from "./page.mjs";
import { serve, site } from "./site.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const makeSite = path.join(root, "src/app/site/make-site.cmake");

const run = { rows: "100", divisor: "14", size: "5" };

// A copy of the folder that a test may change.
function siteCopy() {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), "kolbrin-site-"));
    fs.cpSync(site, copy, { recursive: true });
    return copy;
}

const formShown = (tab, why) => until(tab, () => !!document.getElementById("frmMain") && !!document.getElementById("txtPSize"),
    null, `the page never showed its form ${why}`);

// Loads the page anew and waits for the new one's form; the old page is marked.
async function reload(tab, why) {
    await tab.evaluate(() => {
        window.kolbrinTestOld = true;
        location.reload();
    }).catch(() => {}); // the page may go before it answers
    await waitFor(async () => await tab.evaluate(() => window.kolbrinTestOld).catch(() => true) !== true,
        () => `the page did not load anew ${why}`);
    await formShown(tab, why);
}

// The page as its worker controls it: the worker active, and the page loaded
// again under it, as on a second visit.
async function controlled(tab) {
    await until(tab, () => navigator.serviceWorker?.getRegistration().then((r) => r?.active?.state === "activated"), null,
        "the service worker never became active");
    await reload(tab, "after its worker became active");
    await until(tab, () => !!navigator.serviceWorker.controller, null, "the service worker does not control the reloaded page");
}

const cacheNames = (tab) => tab.evaluate(() => caches.keys());

// The page that opens from disk, byte for byte but for the folder's mark: the
// folder is never older.
it("the folder for a web server holds the very page that opens from disk, marked as the folder's", () => {
    const served = fs.readFileSync(path.join(site, "kolbrin.html"), "utf8");
    assert.equal(served.replace('<html lang="de" data-site', '<html lang="de"'), fs.readFileSync(fileURLToPath(pageUrl), "utf8"),
        `${site}/kolbrin.html is not ${fileURLToPath(pageUrl)}`);
    assert.ok(served.includes("data-site"), "the folder's page is not marked as the folder's");
});

for (const browserName of browserNames) {
    describe(`the page for a web server in ${browserName}`, { timeout: suiteTimeout }, () => {
        let browser;
        before(async () => {
            assert.ok(fs.existsSync(path.join(site, "kolbrin.html")), `no ${site}/kolbrin.html: run scripts/web.sh first`);
            browser = await launch(browserName);
        });
        after(() => browser?.close());

        // Opens the page of a folder served, which is to log nothing; a failure keeps the
        // browser's screenshot.
        async function withServed(name, folder, test) {
            const server = await serve(folder);
            const tab = await browser.open(`${server.url}kolbrin.html`, { ...viewport, profile: true });
            try {
                await formShown(tab, `served from ${server.url}`);
                await test(tab, server);
                if (tab.logged)
                    assert.deepEqual(tab.logged(), [], "the page logged errors or warnings");
            } catch (failure) {
                const file = await keepScreenshot(tab, `${browserName}-${name}`);
                failure.message += file ? ` (screenshot: ${file})` : "";
                throw failure;
            } finally {
                await tab.close();
                await server.stop();
            }
        }

        // Copied alone onto a server, as the README's single file may be.
        it("the page from disk served alone links no manifest, starts no worker and logs nothing", async () => {
            const alone = fs.mkdtempSync(path.join(os.tmpdir(), "kolbrin-alone-"));
            fs.copyFileSync(fileURLToPath(pageUrl), path.join(alone, "kolbrin.html"));
            try {
                await withServed("alone", alone, async (tab) => {
                    await runShown(tab, run);
                    assert.deepEqual(await tab.evaluate(async () => ({
                        manifest: !!document.querySelector('link[rel="manifest"]'),
                        worker: !!(await navigator.serviceWorker?.getRegistration()),
                    })), { manifest: false, worker: false });
                });
            } finally {
                fs.rmSync(alone, { recursive: true, force: true });
            }
        });

        it("served, it links its manifest, whose icons load at 192 and 512 pixels", () =>
            withServed("manifest", site, async (tab) => {
                const icons = await until(tab, async () => {
                    const link = document.querySelector('link[rel="manifest"]');
                    if (!link)
                        return null;
                    const manifest = await (await fetch(link.href)).json();
                    return Promise.all(manifest.icons.map((icon) => new Promise((resolve) => {
                        const image = new Image();
                        image.onload = () => resolve({ sizes: icon.sizes, type: icon.type,
                            loaded: `${image.naturalWidth}x${image.naturalHeight}` });
                        image.onerror = () => resolve({ sizes: icon.sizes, type: icon.type, loaded: "nothing" });
                        image.src = new URL(icon.src, link.href).href;
                    })));
                }, null, "the page links no manifest");
                assert.deepEqual(icons, [
                    { sizes: "192x192", type: "image/png", loaded: "192x192" },
                    { sizes: "512x512", type: "image/png", loaded: "512x512" },
                ]);
            }));

        it("served, Chromium can install it", (t) =>
            withServed("installable", site, async (tab) => {
                if (!tab.cdp)
                    return t.skip(`${browserName} has no DevTools protocol to ask whether it can install the page`);
                const cdp = await tab.cdp();
                const manifest = await cdp.send("Page.getAppManifest");
                assert.deepEqual(manifest.errors, [], "the manifest has errors");
                // Chromium decides once the worker is there.
                let errors;
                await waitFor(async () => {
                    ({ installabilityErrors: errors } = await cdp.send("Page.getInstallabilityErrors"));
                    return errors.length === 0;
                }, () => `Chromium cannot install the page: ${JSON.stringify(errors)}`);
            }));

        it("served once, its worker keeps it: without the server a reload starts it and a run draws render-run's picture", () =>
            withServed("offline", site, async (tab, server) => {
                await controlled(tab);
                await server.stop();
                await reload(tab, "with the server gone");
                await runShown(tab, run);
            }));

        it("a new version served takes the kept one's place at the next load, and the old cache goes", () => {
            const copy = siteCopy();
            return withServed("update", copy, async (tab, server) => {
                await controlled(tab);
                const [first, ...others] = await cacheNames(tab);
                assert.deepEqual(others, [], "more than one cache");
                // The new version: another page in the folder, its worker written again.
                const page = path.join(copy, "..", `${path.basename(copy)}.html`);
                fs.writeFileSync(page, fs.readFileSync(fileURLToPath(pageUrl), "utf8")
                    .replace('<html lang="de">', '<html lang="de" data-version="neu">'));
                execFileSync("cmake", [`-DPAGE=${page}`, `-DSITE=${copy}`, "-P", makeSite]);
                fs.rmSync(page);
                await reload(tab, "with a new version served");
                let names;
                await waitFor(async () => {
                    names = await cacheNames(tab);
                    return names.length === 1 && names[0] !== first;
                }, () => `the caches are ${JSON.stringify(names)}, after ${JSON.stringify(first)}`);
                await reload(tab, "under the new worker");
                const version = () => tab.evaluate(() => document.documentElement.dataset.version ?? "the old one");
                assert.equal(await version(), "neu");
                await server.stop();
                await reload(tab, "with the server gone after the new version");
                assert.equal(await version(), "neu");
            }).finally(() => fs.rmSync(copy, { recursive: true, force: true }));
        });

        it("opened from disk, it asks for no manifest and no service worker and logs nothing", async (t) => {
            // Chromium lets a script in before the page's: it sees every registration asked for.
            const first = () => {
                window.kolbrinTestRegistrations = 0;
                // Firefox gives a page from disk no service workers at all.
                if (!window.ServiceWorkerContainer)
                    return;
                const register = ServiceWorkerContainer.prototype.register;
                ServiceWorkerContainer.prototype.register = function (...args) {
                    window.kolbrinTestRegistrations += 1;
                    return register.apply(this, args);
                };
            };
            const tab = await browser.open(pageUrl, { ...viewport, first });
            try {
                await formShown(tab, "from disk");
                await runShown(tab, run);
                const asked = await tab.evaluate(() => ({
                    manifest: !!document.querySelector('link[rel="manifest"]'),
                    registrations: window.kolbrinTestRegistrations ?? "not seen",
                }));
                assert.equal(asked.manifest, false, "the page links a manifest");
                if (asked.registrations !== "not seen")
                    assert.equal(asked.registrations, 0, "the page asked for a service worker");
                if (!tab.logged)
                    return t.skip(`the driver cannot read ${browserName}'s console`);
                assert.deepEqual(tab.logged(), [], "the page logged errors or warnings");
            } finally {
                await tab.close();
            }
        });
    });
}
