// The printed page: Chromium's PDF of it, read back with poppler's pdfinfo and pdftotext.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchChromium, openPage, serveSite } from "./browser.mjs";

let site;
let browser;
let folder;

before(async () => {
    site = await serveSite();
    browser = await launchChromium();
    folder = await mkdtemp(join(tmpdir(), "cista-mzda-print-"));
});

after(async () => {
    await browser?.close();
    await site?.stop();
    if (folder) await rm(folder, { recursive: true, force: true });
});

const words = (text) => text.replace(/\s+/g, " ").trim();

// The page printed to A4 as the browser's print does: its number of sheets, its text in
// reading order and its text laid out in lines.
async function print(page) {
    const file = join(folder, "page.pdf");
    await writeFile(file, await page.pdf({ format: "A4", preferCSSPageSize: true }));
    const info = execFileSync("pdfinfo", [file], { encoding: "utf8" });
    return {
        sheets: Number(/^Pages:\s+(\d+)/m.exec(info)[1]),
        text: words(execFileSync("pdftotext", [file, "-"], { encoding: "utf8" })),
        lines: execFileSync("pdftotext", ["-layout", file, "-"], { encoding: "utf8" }),
    };
}

const escape = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

for (const [name, choose, sheets] of [
    ["the introduction fits one sheet", async () => {}, 1],
    ["the whole program is printed whole", (page) => page.check("#CheckBox2"), null],
]) {
    test(`${name}, with the inputs, the figures and the chart and no control`, async () => {
        const page = await openPage(browser, site.url, { viewport: { width: 1280, height: 800 } });
        await page.click("#Button1");
        await choose(page);
        const expected = await page.evaluate(async () => {
            const caption = (id) => document.querySelector(`label[for="${id}"]`).textContent.trim();
            return {
                inputs: ["Edit1", "Edit2", "Edit14"].map((id) => document.getElementById(id).value),
                figures: [...document.querySelectorAll("input[data-figure]")]
                    .map((field) => [caption(field.id), field.value]),
                controls: ["Button1", "Button2", "CheckBox1Label", "CheckBox2Label", "ErrorBoxOk"]
                    .map((id) => document.getElementById(id).textContent.trim()),
                heading: document.querySelector("h1").textContent,
            };
        });
        // The panel's text once the page has loaded what was asked for.
        await page.waitForFunction(() => !document.getElementById("Memo1").value.startsWith("Memo1"));
        const explanation = await page.inputValue("#Memo1");
        const printed = await print(page);

        if (sheets !== null) assert.equal(printed.sheets, sheets);
        // The inputs in one row under their captions, each figure beside its caption.
        assert.match(printed.lines, new RegExp(expected.inputs.map(escape).join("\\s+")));
        for (const [caption, value] of expected.figures) {
            assert.match(printed.lines, new RegExp(`${escape(caption)}\\s+${escape(value)}(\\s|$)`),
                `${caption} ${value}`);
        }
        assert.ok(printed.text.includes("Graf rozdělení mzdy"), "the chart");
        const lines = explanation.split("\n").map(words).filter(Boolean);
        for (const line of lines) assert.ok(printed.text.includes(line), line);
        let rest = printed.text.replace(words(expected.heading), "");
        for (const line of lines) rest = rest.replace(line, "");
        for (const control of expected.controls) assert.ok(!rest.includes(control), control);
        await page.context().close();
    });
}
