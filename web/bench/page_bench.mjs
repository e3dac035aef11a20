// The page's cost to a visitor, in headless chromium on this machine (a benchmark, not a test):
// the compressed size of what the browser fetches before the first calculation, the time from
// navigation until "Výpočet" calculates, cold (an empty cache) and warm (the site from its worker's
// cache), and one calculation as a press of the button runs it.
// `node page_bench.mjs SITE`; RUNS (default 7) cold page loads, the median reported.
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { launchChromium, serveSite, siteDir } from "../tests/e2e/browser.mjs";

const site = process.argv[2] ?? siteDir;
const runs = Number(process.env.RUNS ?? 7);
const CalculationsTimed = 2000;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await serveSite(site);
const browser = await launchChromium();
try {
    const readyTimes = [];
    const yardstickTimes = [];
    const warmTimes = [];
    let fetched = [];
    let perCalculation = 0;
    let perPress = 0;
    for (let run = 0; run < runs; ++run) {
        const context = await browser.newContext({ locale: "cs-CZ" });
        const page = await context.newPage();
        await page.goto(server.url);
        await page.waitForFunction(() =>
            performance.getEntriesByName("cista-mzda:ready-to-calculate").length > 0);
        readyTimes.push(await page.evaluate(() =>
            performance.getEntriesByName("cista-mzda:ready-to-calculate")[0].startTime));
        if (run === 0) {
            // The page itself and what it asked for before the mark.
            fetched = ["/", ...await page.evaluate(() => {
                const ready = performance.getEntriesByName("cista-mzda:ready-to-calculate")[0];
                return performance.getEntriesByType("resource")
                    .filter((entry) => entry.startTime <= ready.startTime)
                    .map((entry) => new URL(entry.name).pathname);
            })];
            await page.waitForSelector("html[data-ready]");
            perPress = await page.evaluate((count) => {
                const button = document.getElementById("Button1");
                button.click();
                const start = performance.now();
                for (let i = 0; i < count; ++i) button.click();
                return (performance.now() - start) / count;
            }, CalculationsTimed);
            // The calculation alone: the module's own command, texts in and texts out.
            perCalculation = await page.evaluate(async (count) => {
                const { default: create } = await import("./cista-mzda.js");
                const calculator = await create();
                const view = { width: 193, height: 159, measure: () => ({ width: 20, height: 13 }) };
                calculator.calculate("10000", "1", "1117", false, ",", view);
                const start = performance.now();
                for (let i = 0; i < count; ++i) {
                    calculator.calculate("10000", "1", "1117", false, ",", view);
                }
                return (performance.now() - start) / count;
            }, CalculationsTimed);
        }
        // Again as a returning visitor loads it: every file from the worker's cache.
        await page.waitForSelector("html[data-ready]");
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.reload();
        await page.waitForFunction(() =>
            performance.getEntriesByName("cista-mzda:ready-to-calculate").length > 0);
        if (!await page.evaluate(() => navigator.serviceWorker.controller)) {
            throw new Error("the reloaded page is not served by the worker");
        }
        warmTimes.push(await page.evaluate(() =>
            performance.getEntriesByName("cista-mzda:ready-to-calculate")[0].startTime));
        // The yardstick: the same browser loading a plain text file from the same server.
        await page.goto(`${server.url}texts/uvod.txt`);
        yardstickTimes.push(await page.evaluate(() =>
            performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd));
        await context.close();
    }

    let raw = 0;
    let compressed = 0;
    for (const path of fetched) {
        const file = join(site, path.endsWith("/") ? `${path}index.html` : path);
        const body = await readFile(file);
        raw += body.length;
        compressed += gzipSync(body, { level: 9 }).length;
    }
    const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
    console.log(`Fetched before the first calculation: ${fetched.length} files, ` +
        `${kb(compressed)} compressed with gzip -9 (${kb(raw)} as served)`);
    console.log(`  ${fetched.join(" ")}`);
    console.log(`Navigation to the first calculation possible: ${median(readyTimes).toFixed(0)} ms ` +
        `(median of ${runs} cold loads; ${readyTimes.map((t) => t.toFixed(0)).join(", ")})`);
    console.log(`  warm, reloaded from the worker's cache: ${median(warmTimes).toFixed(0)} ms ` +
        `(median of ${runs}; ${warmTimes.map((t) => t.toFixed(0)).join(", ")})`);
    console.log(`  yardstick, a plain text file from the same server loaded: ` +
        `${median(yardstickTimes).toFixed(0)} ms`);
    console.log(`One calculation (the module: eleven figures and texts, the chart's layout): ` +
        `${(perCalculation * 1000).toFixed(0)} µs (mean of ${CalculationsTimed})`);
    console.log(`One press of the Calculate button (the calculation, the fields and the chart redrawn): ` +
        `${(perPress * 1000).toFixed(0)} µs (mean of ${CalculationsTimed})`);
} finally {
    await browser.close();
    await server.stop();
}
