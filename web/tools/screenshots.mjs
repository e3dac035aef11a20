// The page after one calculation with the default inputs, in headless chromium, for the README:
// `node screenshots.mjs SITE DOCS` writes DOCS/web-desktop.png (the window at the design's size)
// and DOCS/web-phone.png (a 360 pixel wide phone, the whole page), and DOCS/web-print.png, the
// printed A4 sheet: Chromium's PDF rendered by poppler's pdftoppm.
import { execFileSync } from "node:child_process";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { launchChromium, openPage, serveSite } from "../tests/e2e/browser.mjs";

const [site, docs] = process.argv.slice(2).map((path) => resolve(path));
const server = await serveSite(site);
const browser = await launchChromium();
try {
    const shots = [
        ["web-desktop.png", { width: 840, height: 600 }, (page) => page.locator("#Form1")],
        ["web-phone.png", { width: 360, height: 740 }, null],
    ];
    for (const [file, viewport, part] of shots) {
        // The credit line stands whole at once for who asks for less motion.
        const page = await openPage(browser, server.url, { viewport, reducedMotion: "reduce" });
        await page.click("#Button1");
        await page.click("body", { position: { x: 1, y: 1 } });
        const path = join(docs, file);
        if (part) await part(page).screenshot({ path });
        else await page.screenshot({ path, fullPage: true });
        console.log(path);
        await page.context().close();
    }
    const page = await openPage(browser, server.url, { viewport: { width: 1280, height: 800 } });
    await page.click("#Button1");
    const folder = await mkdtemp(join(tmpdir(), "cista-mzda-print-"));
    try {
        const pdf = join(folder, "page.pdf");
        await page.pdf({ path: pdf, format: "A4", preferCSSPageSize: true });
        execFileSync("pdftoppm", ["-png", "-r", "60", "-singlefile", pdf, join(docs, "web-print")]);
        console.log(join(docs, "web-print.png"));
    } finally {
        await rm(folder, { recursive: true, force: true });
    }
    await page.context().close();
} finally {
    await browser.close();
    await server.stop();
}
