// WebKitGTK, Safari's engine, behind browsers.mjs's interface: Debian's
// WebKitWebDriver and its MiniBrowser under an X server of the launch's own
// (Xvfb), driven over WebDriver classic by selenium-webdriver, which is pointed
// at that driver and so never looks for one of its own.
//
// A tab is a session of its own: a driver started with the tab's GDK_SCALE (GTK
// scales by whole numbers only) and a MiniBrowser window of its own.
import { execFile, spawn } from "node:child_process";
import fs from "node:fs";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import { Builder, error as webDriverError } from "selenium-webdriver";
import { settledFiles } from "./settled-files.mjs";
import { webDriverKeys } from "./webdriver-keys.mjs";

const driverBinary = "/usr/bin/WebKitWebDriver";
const miniBrowser = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
// Room for a window of 1283 × 803 CSS pixels at scale 2 or a phone's at scale 3,
// with its toolbar and Downloads bar.
const screen = "4096x4096x24";

// What launch's without takes away: JavaScriptCore's own switches for
// WebAssembly and its SIMD, read from the environment, and MiniBrowser's
// setting for JavaScript.
const lacking = {
    "wasm": { env: { JSC_useWasm: "false" } },
    "wasm SIMD": { env: { JSC_useWasmSIMD: "false" } },
    "javascript": { args: ["--enable-javascript=false"] },
};

// Children that must not outlive the test process, even one that fails on its way out.
const children = new Set();
process.on("exit", () => children.forEach((child) => child.kill("SIGKILL")));

function start(command, args, options) {
    const child = spawn(command, args, options);
    children.add(child);
    child.on("exit", () => children.delete(child));
    return child;
}

// Xvfb picks a free display itself and says which on the descriptor given.
function startX() {
    const x = start("Xvfb", ["-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp"],
        { stdio: ["ignore", "ignore", "pipe", "pipe"] });
    let errors = "";
    x.stderr.on("data", (data) => { errors += data; });
    return new Promise((resolve, reject) => {
        let said = "";
        x.stdio[3].on("data", (data) => {
            said += data;
            if (said.endsWith("\n"))
                resolve({ x, display: `:${said.trim()}` });
        });
        x.on("exit", (code) => reject(new Error(`Xvfb ended with ${code}: ${errors}`)));
    });
}

function freePort() {
    return new Promise((resolve, reject) => {
        const server = net.createServer();
        server.on("error", reject);
        server.listen(0, "127.0.0.1", () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

// Waits for the driver to answer on its port.
async function driverReady(driver, url) {
    for (const end = Date.now() + 10000; Date.now() < end;) {
        if (driver.exitCode !== null)
            throw new Error(`${driverBinary} ended with ${driver.exitCode}`);
        const answer = await fetch(`${url}/status`).catch(() => null);
        if (answer?.ok)
            return;
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
    throw new Error(`${driverBinary} did not answer at ${url}`);
}

// The page's function run with its argument, awaited, its value or its error
// handed back as JSON.
const evaluation = (fn) => `const [arg, done] = arguments;
Promise.resolve().then(() => (${fn})(arg)).then((value) => done({ value }),
    (error) => done({ error: String(error && error.stack || error) }));`;

const buttons = { left: 0, middle: 1, right: 2 };

export async function launchWebKit(without) {
    const home = fs.mkdtempSync(path.join(os.tmpdir(), "kolbrin-webkit-"));
    // MiniBrowser saves into the XDG download folder, asking nothing.
    const downloads = path.join(home, "Downloads");
    fs.mkdirSync(downloads);
    fs.mkdirSync(path.join(home, ".config"));
    fs.writeFileSync(path.join(home, ".config/user-dirs.dirs"), `XDG_DOWNLOAD_DIR="${downloads}"\n`);
    // MiniBrowser's toolbar buttons, at GTK's padding, keep its window wider than a phone.
    fs.mkdirSync(path.join(home, ".config/gtk-3.0"));
    fs.writeFileSync(path.join(home, ".config/gtk-3.0/gtk.css"), "button { min-width: 0; min-height: 0; padding: 0; margin: 0; }\n");
    const { x, display } = await startX();
    const env = { ...process.env, DISPLAY: display, HOME: home, XDG_CONFIG_HOME: path.join(home, ".config"),
        NO_AT_BRIDGE: "1", ...lacking[without]?.env };

    // The tabs still open, which the browser's close ends too.
    const tabs = new Set();
    return {
        name: "webkit",
        // WebDriver has no menu key.
        keysLacking: new Set(["ContextMenu"]),
        fractionalScales: false,
        async open(url, { width, height, scale = 1 }) {
            if (!Number.isInteger(scale))
                throw new Error(`WebKitGTK scales by whole numbers only, not ${scale}`);
            for (const file of fs.readdirSync(downloads))
                fs.rmSync(path.join(downloads, file), { force: true });
            const port = await freePort();
            const server = start(driverBinary, [`--port=${port}`, "--host=127.0.0.1"],
                { stdio: "ignore", env: { ...env, GDK_SCALE: String(scale) } });
            const serverUrl = `http://127.0.0.1:${port}`;
            let driver;
            // A tab that never opened leaves no browser and no driver behind.
            const end = async () => {
                await driver?.quit().catch(() => {});
                server.kill();
            };
            try {
                await driverReady(server, serverUrl);
                driver = await new Builder().usingServer(serverUrl).withCapabilities({
                    browserName: "MiniBrowser",
                    "webkitgtk:browserOptions": { binary: miniBrowser, args: ["--automation", ...lacking[without]?.args ?? []] },
                }).build();
                await driver.manage().setTimeouts({ script: 5 * 60 * 1000 });
            } catch (failure) {
                await end();
                throw failure;
            }

            let closed = false;
            const evaluate = async (fn, arg) => {
                try {
                    const { value, error } = await driver.executeAsyncScript(evaluation(fn), arg ?? null);
                    if (error)
                        throw new Error(error);
                    return value;
                } catch (failure) {
                    closed ||= failure instanceof webDriverError.NoSuchWindowError ||
                        failure instanceof webDriverError.NoSuchSessionError;
                    throw failure;
                }
            };
            const perform = (build) => build(driver.actions({ async: true })).perform();
            // Sizes the window so that the page gets width × height CSS pixels,
            // whatever the window's toolbar and Downloads bar take.
            const wanted = { width, height };
            // The window may take a moment to get its new size after setRect.
            const fit = async () => {
                const inner = () => driver.executeScript("return [innerWidth, innerHeight]");
                const [w, h] = await inner();
                if (w === wanted.width && h === wanted.height)
                    return;
                const rect = await driver.manage().window().getRect();
                await driver.manage().window().setRect({ width: rect.width + wanted.width - w,
                    height: rect.height + wanted.height - h });
                let got;
                for (const end = Date.now() + 5000; Date.now() < end;) {
                    got = await inner();
                    if (got[0] === wanted.width && got[1] === wanted.height)
                        return;
                    await new Promise((resolve) => setTimeout(resolve, 50));
                }
                throw new Error(`MiniBrowser gives the page ${got.join("×")}, not ${wanted.width}×${wanted.height}`);
            };
            try {
                await fit();
                await driver.get(url);
            } catch (failure) {
                await end();
                throw failure;
            }

            const mouse = {
                move: (mx, my) => perform((a) => a.move({ x: Math.round(mx), y: Math.round(my), duration: 0 })),
                down: ({ button = "left" } = {}) => perform((a) => a.press(buttons[button])),
                up: ({ button = "left" } = {}) => perform((a) => a.release(buttons[button])),
                click: (mx, my, { button = "left" } = {}) => perform((a) => a.move({ x: Math.round(mx), y: Math.round(my), duration: 0 })
                    .press(buttons[button]).release(buttons[button])),
            };
            const keyboard = webDriverKeys({
                down: (key) => perform((a) => a.keyDown(key)),
                up: (key) => perform((a) => a.keyUp(key)),
                press: (key) => perform((a) => a.keyDown(key).keyUp(key)),
                type: (text) => perform((a) => a.sendKeys(text)),
            });
            let saved = 0;
            const tab = {
                keyboard,
                mouse,
                evaluate,
                // The web view only, in device pixels.
                screenshot: async () => Buffer.from(await driver.takeScreenshot(), "base64"),
                resize: async (w, h) => {
                    Object.assign(wanted, { width: w, height: h });
                    await fit();
                },
                downloads: async () => {
                    const files = await settledFiles(downloads);
                    // Each new file grows MiniBrowser's Downloads bar above the page, which
                    // shrinks the page: the window grows back by as much.
                    if (files.length > saved) {
                        saved = files.length;
                        const shrunk = () => driver.executeScript("return innerHeight").then((h) => h < wanted.height);
                        for (const end = Date.now() + 1000; Date.now() < end && !await shrunk();)
                            await new Promise((resolve) => setTimeout(resolve, 50));
                        await fit();
                    }
                    return files;
                },
                // The page may not read the clipboard: its PNG comes from the X server's.
                clipboard: () => new Promise((resolve) => {
                    execFile("xclip", ["-selection", "clipboard", "-t", "image/png", "-o"],
                        { env: { ...process.env, DISPLAY: display }, encoding: "buffer", timeout: 5000 },
                        (failure, stdout) => resolve(failure || !stdout.length ? null : stdout));
                }),
                closed: () => closed,
                close: () => {
                    tabs.delete(tab);
                    return end();
                },
            };
            tabs.add(tab);
            return tab;
        },
        async close() {
            await Promise.all([...tabs].map((tab) => tab.close()));
            x.kill();
            fs.rmSync(home, { recursive: true, force: true });
        },
    };
}
