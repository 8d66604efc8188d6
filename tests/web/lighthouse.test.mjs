// Lighthouse's accessibility and best-practices categories, both at 100, for the
// page served from 127.0.0.1 out of the folder for a web server (Lighthouse
// audits no file:// page), in Debian's Chromium. A failing audit is named with
// what it found.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { createRequire } from "node:module";
import { after, before, describe, it } from "node:test";
import { suiteTimeout } from "./page.mjs";
import { serve, site } from "./site.mjs";

const cli = createRequire(import.meta.url).resolve("lighthouse/cli/index.js");

function lighthouse(url) {
    const args = [cli, url, "--only-categories=accessibility,best-practices", "--output=json", "--output-path=stdout",
        "--quiet", "--chrome-flags=--headless=new --no-sandbox"];
    return new Promise((resolve, reject) => execFile(process.execPath, args,
        { env: { ...process.env, CHROME_PATH: "/usr/bin/chromium" }, maxBuffer: 64 * 1024 * 1024 },
        (error, stdout, stderr) => error ? reject(new Error(`lighthouse failed: ${stderr || error.message}`))
            : resolve(JSON.parse(stdout))));
}

// Each audit of the category that scored below full marks, with the items it lists.
function shortfalls(report, category) {
    return report.categories[category].auditRefs.filter((ref) => ref.weight > 0)
        .map((ref) => report.audits[ref.id]).filter((audit) => audit.score !== null && audit.score < 1)
        .map((audit) => `${audit.id}: ${audit.title}` + (audit.details?.items ?? [])
            .map((item) => ` [${item.node?.selector ?? item.description ?? item.source ?? item.url ?? JSON.stringify(item)}]`)
            .join(""));
}

describe("Lighthouse on the served page", { timeout: suiteTimeout }, () => {
    let server, report;
    before(async () => {
        server = await serve(site);
        report = await lighthouse(`${server.url}kolbrin.html`);
    });
    after(() => server?.stop());

    for (const category of ["accessibility", "best-practices"]) {
        it(`gives ${category} 100`, () => {
            assert.deepEqual(shortfalls(report, category), []);
            assert.equal(report.categories[category].score, 1);
        });
    }
});
