// The native program's pictures, the ones the page must show and save: render-run
// of the plain build (KOLBRIN_RENDER_RUN, else build/tools/render-run).
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const renderRun = process.env.KOLBRIN_RENDER_RUN || path.join(root, "build/tools/render-run");
const work = fs.mkdtempSync(path.join(os.tmpdir(), "kolbrin-native-"));
process.on("exit", () => fs.rmSync(work, { recursive: true, force: true }));

function readPpm(bytes) {
    const header = bytes.toString("latin1", 0, 40).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
    if (!header)
        throw new Error("render-run wrote no binary PPM");
    const width = Number(header[1]), height = Number(header[2]);
    return { width, height, rgb: new Uint8Array(bytes.subarray(header[0].length, header[0].length + width * height * 3)) };
}

const pictures = new Map();

// The picture a run of those field texts leaves on a paint box of width × height.
export function nativePicture({ rows, divisor, size }, width, height) {
    const key = JSON.stringify([rows, divisor, size, width, height]);
    if (!pictures.has(key)) {
        const out = path.join(work, `${pictures.size}.ppm`);
        execFileSync(renderRun, [rows, divisor, size, String(width), String(height), out], { stdio: "ignore" });
        pictures.set(key, readPpm(fs.readFileSync(out)));
    }
    return pictures.get(key);
}

// The bytes of the run's whole triangle as the native program saves it.
export function nativeWholeTriangle({ rows, divisor, size }) {
    const out = path.join(work, "whole.png");
    execFileSync(renderRun, ["--whole", rows, divisor, size, out], { stdio: "ignore" });
    return fs.readFileSync(out);
}

// How many pixels of two pictures differ; a different size counts as all.
export function differingPixels(a, b) {
    if (a.width !== b.width || a.height !== b.height)
        return Math.max(a.width * a.height, b.width * b.height);
    let differing = 0;
    for (let i = 0; i < a.rgb.length; i += 3)
        if (a.rgb[i] !== b.rgb[i] || a.rgb[i + 1] !== b.rgb[i + 1] || a.rgb[i + 2] !== b.rgb[i + 2])
            ++differing;
    return differing;
}

// The part of a picture at left, top of width × height.
export function crop(picture, left, top, width, height) {
    const rgb = new Uint8Array(width * height * 3);
    for (let y = 0; y < height; ++y) {
        const from = ((top + y) * picture.width + left) * 3;
        rgb.set(picture.rgb.subarray(from, from + width * 3), y * width * 3);
    }
    return { width, height, rgb };
}

// What a box of width × height shows of a picture drawn earlier: the picture from
// the top left, cut at the box's edges, and the background [r, g, b] beyond it.
export function inBox(picture, width, height, background) {
    const rgb = new Uint8Array(width * height * 3);
    for (let i = 0; i < rgb.length; i += 3)
        rgb.set(background, i);
    const columns = Math.min(width, picture.width);
    for (let y = 0; y < Math.min(height, picture.height); ++y) {
        const from = y * picture.width * 3;
        rgb.set(picture.rgb.subarray(from, from + columns * 3), y * width * 3);
    }
    return { width, height, rgb };
}
