// The folder scripts/web.sh writes for a web server, and a plain static server
// of it on 127.0.0.1, as the tests that need the page served use them.
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const site = process.env.KOLBRIN_SITE || path.join(root, "build-web/site");

// What a static server sends for the folder's kinds of file.
const types = { ".html": "text/html; charset=utf-8", ".webmanifest": "application/manifest+json",
    ".png": "image/png", ".js": "text/javascript" };

// Serves the folder's files, as a plain static web server would, on a free port;
// stop() closes it and every connection, as a server gone away.
export async function serve(folder) {
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname).slice(1);
        const file = path.join(folder, name);
        if (name.includes("/") || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404).end();
            return;
        }
        // Browsers may keep the files for an hour, as a server's usual settings allow.
        response.writeHead(200, { "Content-Type": types[path.extname(name)] ?? "application/octet-stream",
            "Cache-Control": "max-age=3600" });
        response.end(fs.readFileSync(file));
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        stop: () => new Promise((resolve) => {
            server.close(resolve);
            server.closeAllConnections();
        }),
    };
}
