// The three browsers the page is tested in, behind one small interface: Debian's
// Chromium through playwright-core, Firefox ESR through puppeteer-core over
// WebDriver BiDi, both headless, and WebKitGTK through selenium-webdriver over
// WebDriver classic under an X server of its own (webkit.mjs); all offline, none
// downloading a browser or a driver.
//
//   const browser = await launch("chromium", { without });
//   (without: one of lackable[name], "wasm", "wasm SIMD" or "javascript", a
//   browser that lacks it)
//   const tab = await browser.open(url, { width, height, scale });
//   (scale whole where browser.fractionalScales is false; Chromium and Firefox
//   also take first, a function the page runs before its own scripts; Chromium
//   clipboard: false, the page denied the clipboard, touch: true, a phone's or a
//   tablet's touch screen, its pointer coarse, and profile: true, a browser with a
//   profile of its own rather than an incognito context, where alone it would
//   install a web app)
//   tab.keyboard / tab.mouse (the same calls in all, keys by their DOM names,
//   those in browser.keysLacking not to be had), tab.touchscreen (tap(x, y) in
//   Chromium and Firefox; Firefox's also touchStart(x, y), whose handle moves and
//   ends; none in WebKit), tab.evaluate(fn, arg),
//   tab.screenshot() (PNG bytes, device pixels), tab.resize(width, height),
//   tab.downloads() (the files saved so far), tab.clipboard() (the PNG on the
//   clipboard, or null; not in Firefox, whose headless clipboard the page alone
//   sees), tab.closed(), tab.close(), tab.logged() (the errors and warnings of
//   the page's console so far), and in Chromium tab.cdp(), a DevTools protocol
//   session on the page
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";
import puppeteer from "puppeteer-core";
import { settledFiles } from "./settled-files.mjs";
import { webDriverKeys } from "./webdriver-keys.mjs";
import { launchWebKit } from "./webkit.mjs";

export const browserNames = ["chromium", "firefox", "webkit"];

// What each browser can be made to lack for launch's without: Firefox has no
// switch for WebAssembly's SIMD alone.
export const lackable = {
    chromium: ["wasm", "wasm SIMD", "javascript"],
    firefox: ["wasm", "javascript"],
    webkit: ["wasm", "wasm SIMD", "javascript"],
};

// Chromium would otherwise reach out for updates, components and sync.
const quietChromium = ["--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--no-first-run", "--disable-quic"];

function scratch(prefix) {
    return fs.mkdtempSync(path.join(os.tmpdir(), prefix));
}

async function launchChromium(without) {
    // Playwright adds --no-sandbox itself when run as root.
    const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: quietChromium });
    // Chromium has no switch for these: the page finds them taken away before it starts.
    const lacking = {
        "wasm": () => { delete window.WebAssembly; },
        "wasm SIMD": () => { WebAssembly.validate = () => false; },
    }[without];
    return {
        name: "chromium",
        keysLacking: new Set(),
        fractionalScales: true,
        async open(url, { width, height, scale = 1, first, clipboard = true, touch = false, profile = false }) {
            const settings = {
                viewport: { width, height }, deviceScaleFactor: scale, acceptDownloads: true,
                isMobile: touch, hasTouch: touch,
                permissions: clipboard ? ["clipboard-read", "clipboard-write"] : [],
                javaScriptEnabled: without !== "javascript",
            };
            const folder = profile && scratch("kolbrin-chromium-");
            const context = profile
                ? await chromium.launchPersistentContext(folder, { executablePath: "/usr/bin/chromium", args: quietChromium, ...settings })
                : await browser.newContext(settings);
            const page = context.pages()[0] ?? await context.newPage();
            for (const script of [lacking, first].filter(Boolean))
                await page.addInitScript(script);
            const saved = [];
            page.on("download", (download) => saved.push(download.path().then((file) => ({
                name: download.suggestedFilename(), bytes: fs.readFileSync(file),
            }))));
            const logged = watchConsole(page);
            await page.goto(url);
            return {
                keyboard: page.keyboard,
                mouse: page.mouse,
                touchscreen: page.touchscreen,
                evaluate: (fn, arg) => page.evaluate(fn, arg),
                screenshot: () => page.screenshot({ type: "png" }),
                resize: (w, h) => page.setViewportSize({ width: w, height: h }),
                downloads: () => Promise.all(saved),
                clipboard: () => page.evaluate(async () => {
                    const [item] = await navigator.clipboard.read().catch(() => []);
                    if (!item?.types.includes("image/png"))
                        return null;
                    const bytes = new Uint8Array(await (await item.getType("image/png")).arrayBuffer());
                    return btoa(Array.from(bytes, (b) => String.fromCharCode(b)).join(""));
                }).then((png) => png && Buffer.from(png, "base64")),
                logged: () => [...logged],
                closed: () => page.isClosed(),
                close: async () => {
                    await context.close();
                    if (folder)
                        fs.rmSync(folder, { recursive: true, force: true });
                },
                cdp: () => context.newCDPSession(page),
            };
        },
        close: () => browser.close(),
    };
}

// The errors and warnings a page logs, and its uncaught exceptions, as
// "error: text" or "warning: text" (Playwright names a warning "warning",
// puppeteer "warn").
function watchConsole(page) {
    const logged = [];
    page.on("console", (message) => {
        const type = { warn: "warning" }[message.type()] ?? message.type();
        if (type === "error" || type === "warning")
            logged.push(`${type}: ${message.text()}`);
    });
    page.on("pageerror", (error) => logged.push(`error: ${error.message}`));
    return logged;
}

async function launchFirefox(without) {
    // A fresh profile each time, and downloads straight into a folder of ours.
    const profile = scratch("kolbrin-firefox-");
    const downloads = path.join(profile, "downloads");
    fs.mkdirSync(downloads);
    const browser = await puppeteer.launch({
        browser: "firefox", executablePath: "/usr/bin/firefox-esr", userDataDir: profile, headless: true,
        extraPrefsFirefox: {
            "browser.download.dir": downloads,
            "browser.download.folderList": 2,
            "browser.download.useDownloadDir": true,
            "browser.download.always_ask_before_handling_new_types": false,
            "browser.helperApps.neverAsk.saveToDisk": "image/png",
            "browser.download.alwaysOpenPanel": false,
            ...(without === "wasm" ? { "javascript.options.wasm": false } : {}),
            ...(without === "javascript" ? { "javascript.enabled": false } : {}),
        },
    });
    return {
        name: "firefox",
        // WebDriver has no menu key.
        keysLacking: new Set(["ContextMenu"]),
        fractionalScales: true,
        async open(url, { width, height, scale = 1, first }) {
            for (const file of fs.readdirSync(downloads))
                fs.rmSync(path.join(downloads, file), { force: true });
            const page = await browser.newPage();
            await page.setViewport({ width, height, deviceScaleFactor: scale });
            const logged = watchConsole(page);
            if (first)
                await page.evaluateOnNewDocument(first);
            await page.goto(url);
            return {
                keyboard: webDriverKeys(page.keyboard),
                mouse: page.mouse,
                touchscreen: page.touchscreen,
                evaluate: (fn, arg) => page.evaluate(fn, arg),
                screenshot: async () => Buffer.from(await page.screenshot({ type: "png" })),
                resize: (w, h) => page.setViewport({ width: w, height: h, deviceScaleFactor: scale }),
                // Firefox writes a download bit by bit, at times beside a NAME.part.
                downloads: () => settledFiles(downloads, (name, names) => name.endsWith(".part") || names.has(`${name}.part`)),
                logged: () => [...logged],
                // A tab that closed itself through window.close() leaves its frame detached.
                closed: () => page.isClosed() || page.mainFrame().detached,
                close: () => page.isClosed() ? undefined : page.close(),
            };
        },
        async close() {
            await browser.close();
            fs.rmSync(profile, { recursive: true, force: true });
        },
    };
}

export function launch(name, { without } = {}) {
    return { chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit }[name](without);
}
