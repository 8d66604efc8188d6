// The program's XPM images read to pixels, as the page's glyphs must show them:
// the images' own form only (one character a pixel, colours as #rrggbb or None).
import fs from "node:fs";

// { width, height, rgba }: None is transparent black, every other colour opaque.
export function readXpm(file) {
    const lines = [...fs.readFileSync(file, "utf-8").matchAll(/"([^"]*)"/g)].map((m) => m[1]);
    const [width, height, count, perPixel] = lines[0].split(/\s+/).map(Number);
    if (perPixel !== 1)
        throw new Error(`${file}: ${perPixel} characters a pixel`);
    const colours = new Map(lines.slice(1, 1 + count).map((line) => {
        const value = line.slice(1).trim().match(/^c\s+(None|#[0-9a-fA-F]{6})$/)?.[1];
        if (!value)
            throw new Error(`${file}: no colour in '${line}'`);
        const hex = value === "None" ? null : parseInt(value.slice(1), 16);
        return [line[0], hex === null ? [0, 0, 0, 0] : [hex >> 16, (hex >> 8) & 255, hex & 255, 255]];
    }));
    const rgba = new Uint8Array(width * height * 4);
    lines.slice(1 + count, 1 + count + height).forEach((row, y) =>
        [...row].forEach((c, x) => rgba.set(colours.get(c), (y * width + x) * 4)));
    return { width, height, rgba };
}
