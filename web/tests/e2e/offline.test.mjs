// The installable page: its manifest and icons, the whole site from the worker's cache with the
// server really stopped, and a new build's files taking over all at once.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFile, cp, mkdtemp, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchChromium, openPage, repositoryDir, serveSite, siteDir } from "./browser.mjs";

let browser;
let folder;

before(async () => {
    browser = await launchChromium();
    folder = await mkdtemp(join(tmpdir(), "cista-mzda-offline-"));
});

after(async () => {
    await browser?.close();
    if (folder) await rm(folder, { recursive: true, force: true });
});

const ClickTable = [
    ["#Edit3", "SHM"], ["#Edit4", "ZD"], ["#Edit5", "DBS"], ["#Edit6", "DSS"],
    ["#Edit7", "SP"], ["#Edit8", "ZP"], ["#Edit9", "CM"], ["#Edit10", "SPZ"],
    ["#Edit11", "ZPZ"], ["#Edit12", "NZ"], ["#Edit13", "OS"], ["#Chart1Button", "GR"],
];

// A panel file as the panel shows it: the UTF-8 mark dropped, one LF per line break.
async function panelText(site, name) {
    const text = await readFile(join(site, "texts", name), "utf8");
    return text.replace(/^\uFEFF/, "").replace(/\r\n?/g, "\n");
}

async function waitForPanel(page, text) {
    await page.waitForFunction((expected) => document.getElementById("Memo1").value === expected,
        text, { timeout: 10_000 });
}

// A copy of the built site, which a test may change as a new build would.
async function copyOfSite(name) {
    const copy = join(folder, name);
    await cp(siteDir, copy, { recursive: true });
    return copy;
}

// The names of the page's caches, once its worker serves it.
async function servedByWorker(page) {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForSelector("html[data-ready]", { timeout: 15_000 });
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
    return page.evaluate(() => caches.keys());
}

const cacheNameOf = async (site) =>
    /const CacheName = "([^"]+)"/.exec(await readFile(join(site, "sw.js"), "utf8"))[1];

test("the manifest names the page, its start and its icons, which are the program's", async () => {
    const server = await serveSite();
    try {
        const page = await openPage(browser, server.url);
        const cdp = await page.context().newCDPSession(page);
        const { errors, data } = await cdp.send("Page.getAppManifest");
        assert.deepEqual(errors, []);
        const manifest = JSON.parse(data);
        assert.equal(manifest.name, "Výpočet čisté mzdy");
        assert.equal(manifest.lang, "cs");
        assert.equal(manifest.display, "standalone");
        assert.equal(new URL(manifest.start_url, server.url).href, server.url);
        for (const size of [192, 512]) {
            const icon = manifest.icons.find((entry) => entry.sizes === `${size}x${size}`);
            const response = await page.request.get(new URL(icon.src, server.url).href);
            assert.equal(response.headers()["content-type"], "image/png");
            const body = await response.body();
            assert.deepEqual([body.readUInt32BE(16), body.readUInt32BE(20)], [size, size]);
            assert.ok(body.equals(await readFile(
                join(repositoryDir, `data/icons/web/cista-mzda-${size}.png`))));
        }
        await page.evaluate(() => navigator.serviceWorker.ready);
        const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
        // Playwright's contexts are private windows, where nothing installs.
        assert.deepEqual(installabilityErrors.filter(({ errorId }) => errorId !== "in-incognito"), []);
        await page.context().close();
    } finally {
        await server.stop();
    }
});

test("after one visit the page opens, calculates and explains with the server stopped", async () => {
    const site = await copyOfSite("offline");
    const server = await serveSite(site);
    const page = await openPage(browser, server.url);
    try {
        assert.deepEqual(await servedByWorker(page), [await cacheNameOf(site)]);
    } finally {
        await server.stop();
    }
    await assert.rejects(fetch(server.url), "the server is down");

    await page.reload();
    await page.waitForSelector("html[data-ready]", { timeout: 15_000 });
    await waitForPanel(page, await panelText(site, "uvod.txt"));
    await page.click("#Button1");
    assert.equal(await page.inputValue("#Edit9"), "8899");
    for (const [selector, stem] of ClickTable) {
        await page.click(selector);
        await waitForPanel(page, await panelText(site, `${stem}.txt`));
    }
    await page.check("#CheckBox1");
    for (const [selector, stem] of ClickTable) {
        await page.click(selector);
        await waitForPanel(page, await panelText(site, `${stem}_P.txt`));
    }
    await page.check("#CheckBox2");
    await waitForPanel(page, await panelText(site, "CP.txt"));
    await page.context().close();
});

test("a new build's files replace the old ones all at once, and the old cache goes", async () => {
    const site = await copyOfSite("update");
    const server = await serveSite(site);
    try {
        const page = await openPage(browser, server.url);
        const oldCache = await cacheNameOf(site);
        assert.deepEqual(await servedByWorker(page), [oldCache]);
        const oldIntroduction = await panelText(site, "uvod.txt");

        // The next build: a changed text and module, and the worker the build writes for them.
        await appendFile(join(site, "texts/uvod.txt"), "\nDalší sestavení.\n");
        await appendFile(join(site, "cista-mzda.js"), "\n// the next build\n");
        const version = (await readFile(join(siteDir, "..", "version"), "utf8")).trim();
        execFileSync("cmake", [`-DSiteDir=${site}`, `-DVersion=${version}`,
            `-DTemplate=${join(repositoryDir, "web/worker/sw.js.in")}`,
            "-P", join(repositoryDir, "web/worker/write_worker.cmake")]);
        const newCache = await cacheNameOf(site);
        assert.notEqual(newCache, oldCache);

        // The next visit still runs the old build whole, while the new one is fetched ...
        await page.reload();
        await page.waitForSelector("html[data-ready]", { timeout: 15_000 });
        await waitForPanel(page, oldIntroduction);
        const module = () => page.evaluate(async () => (await fetch("cista-mzda.js")).text());
        // ... which then takes over and deletes the old cache.
        const deadline = Date.now() + 15_000;
        while ((await page.evaluate(() => caches.keys())).join() !== newCache) {
            assert.ok(Date.now() < deadline, "the new build's cache alone");
            await new Promise((resolve) => setTimeout(resolve, 100));
        }

        await page.reload();
        await page.waitForSelector("html[data-ready]", { timeout: 15_000 });
        await waitForPanel(page, await panelText(site, "uvod.txt"));
        assert.ok((await module()).endsWith("// the next build\n"));
        await page.context().close();
    } finally {
        await server.stop();
    }
});
