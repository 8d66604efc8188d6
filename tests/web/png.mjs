// PNG files read back to pixels and texts: the browsers' screenshots and clipboard
// images, and the page's downloads. Enough of the format for those: 8-bit grey,
// RGB and RGBA, palettes of 1 to 8 bits, no interlacing.
import { inflateSync } from "node:zlib";

const signature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);

function chunks(bytes) {
    if (!bytes.subarray(0, 8).equals(signature))
        throw new Error("not a PNG file");
    const found = [];
    for (let at = 8; at < bytes.length;) {
        const length = bytes.readUInt32BE(at);
        found.push({ type: bytes.toString("latin1", at + 4, at + 8), data: bytes.subarray(at + 8, at + 8 + length) });
        at += 12 + length;
    }
    return found;
}

// The tEXt chunks, keyword to text, in the file's order.
export function pngTexts(bytes) {
    return chunks(Buffer.from(bytes)).filter((c) => c.type === "tEXt").map((c) => {
        const nul = c.data.indexOf(0);
        return [c.data.toString("latin1", 0, nul), c.data.toString("latin1", nul + 1)];
    });
}

function paeth(a, b, c) {
    const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// { width, height, rgb }: three bytes a pixel, row by row; alpha is dropped, as the
// page's pictures are opaque.
export function decodePng(bytes) {
    const all = chunks(Buffer.from(bytes));
    const header = all.find((c) => c.type === "IHDR").data;
    const width = header.readUInt32BE(0), height = header.readUInt32BE(4);
    const depth = header[8], type = header[9];
    if (header[12] !== 0)
        throw new Error("interlaced PNG");
    const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[type];
    if (channels === undefined || (type !== 3 && depth !== 8))
        throw new Error(`PNG colour type ${type} with ${depth} bits`);
    const palette = all.find((c) => c.type === "PLTE")?.data;
    const data = inflateSync(Buffer.concat(all.filter((c) => c.type === "IDAT").map((c) => c.data)));
    const bpp = Math.max(1, (channels * depth) / 8);
    const stride = Math.ceil((width * channels * depth) / 8);
    const rgb = new Uint8Array(width * height * 3);
    let previous = new Uint8Array(stride);
    for (let y = 0; y < height; ++y) {
        const filter = data[y * (stride + 1)];
        const line = Uint8Array.from(data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
        for (let i = 0; i < stride; ++i) {
            const a = i >= bpp ? line[i - bpp] : 0, b = previous[i], c = i >= bpp ? previous[i - bpp] : 0;
            line[i] += [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
        }
        for (let x = 0; x < width; ++x) {
            const out = (y * width + x) * 3;
            if (type === 3) {
                const bit = x * depth;
                const index = (line[bit >> 3] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
                rgb.set(palette.subarray(index * 3, index * 3 + 3), out);
            } else if (channels <= 2) {
                rgb.fill(line[x * channels], out, out + 3);
            } else {
                rgb.set(line.subarray(x * channels, x * channels + 3), out);
            }
        }
        previous = line;
    }
    return { width, height, rgb };
}
