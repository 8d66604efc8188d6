// node bench/web-hidden-save.mjs [BROWSER ...]
//
// How long the page takes to save the largest whole triangle (1335 rows, divisor
// 2, marker 23) while its tab is in front, and while another tab of the same
// window is in front of it (document.visibilityState "hidden"), in Chromium and
// Firefox ESR (default both). Headless browsers keep every page visible, so both
// run headed, on an X server of their own (Xvfb) unless DISPLAY names one. The
// times are the page's own, from the key to the status line's "gespeichert", in
// seconds. The page comes from scripts/web.sh (KOLBRIN_PAGE as for the browser
// tests).
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { pageUrl, waitFor } from "../tests/web/page.mjs";

const names = process.argv.length > 2 ? process.argv.slice(2) : ["chromium", "firefox"];
if (names.some((name) => !["chromium", "firefox"].includes(name))) {
    console.error("usage: web-hidden-save.mjs [chromium|firefox ...]");
    process.exit(2);
}
const run = { txtZeilen: "1335", txtModul: "2", txtPSize: "23" };
const viewport = { width: 1280, height: 800 };

function startDisplay() {
    if (process.env.DISPLAY)
        return null;
    const display = `:${90 + (process.pid % 9)}`;
    const server = spawn("Xvfb", [display, "-screen", "0", "1600x1000x24", "-nolisten", "tcp"], { stdio: "ignore" });
    process.env.DISPLAY = display;
    return server;
}

// Each browser as two tabs of one headed window: the page's, and another.
// Puppeteer for both: Playwright's pages in Chromium stayed "visible" behind
// another. Without the switches that keep background pages running at full speed,
// which Puppeteer passes by default.
async function openChromium() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "kolbrin-bench-chromium-"));
    const browser = await puppeteer.launch({
        browser: "chrome", executablePath: "/usr/bin/chromium", headless: false, userDataDir: profile,
        defaultViewport: viewport,
        args: ["--no-sandbox", "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--no-first-run", "--disable-quic"],
        ignoreDefaultArgs: ["--disable-background-timer-throttling", "--disable-backgrounding-occluded-windows",
            "--disable-renderer-backgrounding"],
    });
    const session = await browser.target().createCDPSession();
    await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: path.join(profile, "downloads") });
    const page = await browser.newPage();
    await page.goto(pageUrl);
    return { page, other: () => browser.newPage(),
        close: async () => { await browser.close(); fs.rmSync(profile, { recursive: true, force: true }); } };
}

async function openFirefox() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "kolbrin-bench-firefox-"));
    const downloads = path.join(profile, "downloads");
    fs.mkdirSync(downloads);
    const browser = await puppeteer.launch({
        browser: "firefox", executablePath: "/usr/bin/firefox-esr", userDataDir: profile, headless: false,
        defaultViewport: viewport,
        extraPrefsFirefox: {
            "browser.download.dir": downloads,
            "browser.download.folderList": 2,
            "browser.download.useDownloadDir": true,
            "browser.download.always_ask_before_handling_new_types": false,
        },
    });
    const page = await browser.newPage();
    await page.goto(pageUrl);
    return { page, other: () => browser.newPage(),
        close: async () => { await browser.close(); fs.rmSync(profile, { recursive: true, force: true }); } };
}

const until = (page, what, failure, ms) => waitFor(() => page.evaluate(what).catch(() => false), () => failure, ms);

async function runTheTriangle(page) {
    await until(page, () => !!document.getElementById("txtPSize"), "the page never showed its form", 20000);
    const before = await page.evaluate(() => document.getElementById("lblMsg").textContent);
    await page.evaluate((texts) => {
        for (const [name, text] of Object.entries(texts)) {
            const field = document.getElementById(name);
            field.value = text;
            field.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertFromPaste", data: text }));
        }
        document.getElementById("btnGo").click();
    }, run);
    await until(page, `document.getElementById("lblMsg").textContent !== ${JSON.stringify(before)}`, "the run never ended",
        20000);
}

// Ctrl+Shift+S in the page, timed by the page's own clock until its status line
// says the file was saved.
async function save(page) {
    await page.evaluate(() => {
        window.kolbrinSaved = null;
        const status = document.getElementById("lblMsg");
        const start = performance.now();
        new MutationObserver((changes, observer) => {
            if (status.textContent.startsWith("Ganzes Dreieck gespeichert")) {
                window.kolbrinSaved = { seconds: (performance.now() - start) / 1000, visibility: document.visibilityState };
                observer.disconnect();
            }
        }).observe(status, { childList: true, subtree: true, characterData: true });
        document.activeElement.dispatchEvent(new KeyboardEvent("keydown",
            { key: "S", code: "KeyS", ctrlKey: true, shiftKey: true, bubbles: true, cancelable: true }));
    });
    return waitFor(() => page.evaluate(() => window.kolbrinSaved), () => "the save never ended", 600000);
}

async function measure(name) {
    const browser = await (name === "chromium" ? openChromium() : openFirefox());
    try {
        const { page } = browser;
        await page.bringToFront();
        await runTheTriangle(page);
        const front = await save(page);
        const other = await browser.other();
        await other.bringToFront();
        await until(page, () => document.visibilityState === "hidden", "the page's tab never became hidden", 10000);
        const hidden = await save(page);
        if (front.visibility !== "visible" || hidden.visibility !== "hidden")
            throw new Error(`the tab was ${front.visibility}, then ${hidden.visibility}`);
        console.log(`${name}: in front ${front.seconds.toFixed(1)} s, hidden ${hidden.seconds.toFixed(1)} s`);
    } finally {
        await browser.close();
    }
}

const server = startDisplay();
try {
    for (const name of names)
        await measure(name);
} finally {
    server?.kill();
}
