// The files a browser has saved into a folder of ours and finished writing: a
// file counts once it has bytes that stay as they are for a moment, and
// unfinished(name, names) does not hold, where a browser marks a file still
// being written.
import fs from "node:fs";
import path from "node:path";

export async function settledFiles(folder, unfinished = () => false) {
    const sizes = () => new Map(fs.readdirSync(folder).map((name) => [name, fs.statSync(path.join(folder, name)).size]));
    const before = sizes();
    await new Promise((resolve) => setTimeout(resolve, 200));
    const after = sizes();
    const names = new Set(after.keys());
    return [...after].filter(([name, size]) => size > 0 && before.get(name) === size && !unfinished(name, names))
        .map(([name]) => name).sort()
        .map((name) => ({ name, bytes: fs.readFileSync(path.join(folder, name)) }));
}
