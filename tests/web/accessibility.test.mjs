// What a screen reader is told of the page, from Chromium's accessibility tree:
// the fields named by their labels, the picture an image with its name and the
// run's description, the message line a polite live region.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { launch } from "./browsers.mjs";
import { runShown, suiteTimeout, withKolbrin } from "./page.mjs";

// The accessibility node of the element of that id.
async function node(tab, id) {
    const cdp = await tab.cdp();
    const { root } = await cdp.send("DOM.getDocument", { depth: 0 });
    const { nodeId } = await cdp.send("DOM.querySelector", { nodeId: root.nodeId, selector: `#${id}` });
    assert.ok(nodeId, `the page has no #${id}`);
    const { nodes } = await cdp.send("Accessibility.getPartialAXTree", { nodeId, fetchRelatives: false });
    const n = nodes[0];
    const properties = Object.fromEntries((n.properties ?? []).map((p) => [p.name, p.value.value]));
    return { role: n.role?.value, name: n.name?.value, description: n.description?.value, properties };
}

describe("the accessibility tree in chromium", { timeout: suiteTimeout }, () => {
    let browser;
    before(async () => { browser = await launch("chromium"); });
    after(() => browser?.close());

    it("names each field by its label", () => withKolbrin(browser, "accessibility-fields", {}, async (tab) => {
        for (const [id, label] of [["txtZeilen", "Anzahl der zu berechnenden Zeilen"], ["txtModul", "Teiler"],
            ["txtPSize", "Größe der Markierung (Pixel)"]]) {
            const field = await node(tab, id);
            assert.equal(field.role, "textbox", id);
            assert.equal(field.name, label, id);
        }
    }));

    it("makes the picture an image named for the triangle and described by the run shown", () =>
        withKolbrin(browser, "accessibility-picture", {}, async (tab) => {
            for (const run of [{ rows: "100", divisor: "14", size: "5" }, { rows: "30", divisor: "7", size: "2" }]) {
                await runShown(tab, run);
                const picture = await node(tab, "Bild");
                assert.equal(picture.role, "image");
                assert.equal(picture.name, "Pascal'sches Dreieck");
                assert.equal(picture.description, `Zeilen: ${run.rows}. Markiert: die durch ${run.divisor} teilbaren Zahlen.`);
            }
        }));

    it("reads the message line out politely as it changes", () => withKolbrin(browser, "accessibility-message", {}, async (tab) => {
        assert.equal((await node(tab, "lblMsg")).properties.live, "polite");
    }));
});
