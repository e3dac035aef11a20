// The calculation in the page's address: shared to a new browser, stepped through with Back and
// Forward, and bad values that behave as the same texts pasted into the fields would.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import { launchChromium, openPage, serveSite, siteDir } from "./browser.mjs";

let site;
let browser;

before(async () => {
    site = await serveSite();
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    await site?.stop();
});

// What the user sees: the four inputs, the eleven figures and the error box's text, if any.
async function shown(page) {
    return page.evaluate(() => ({
        inputs: [...["Edit1", "Edit2", "Edit14"].map((id) => document.getElementById(id).value),
            document.getElementById("CheckBox3").checked],
        figures: [...document.querySelectorAll("input[data-figure]")].map((field) => field.value),
        error: document.getElementById("ErrorBox").open
            ? document.getElementById("ErrorBoxText").textContent : null,
    }));
}

const query = (page) => new URL(page.url()).search;

// The texts put into the fields as a paste does, then "Výpočet" pressed.
async function pasteAndCalculate(page, [wage, children, relief, spouse]) {
    await page.evaluate(([texts, ticked]) => {
        ["Edit1", "Edit2", "Edit14"].forEach((id, i) => {
            const field = document.getElementById(id);
            field.value = texts[i];
            field.dispatchEvent(new InputEvent("input", { inputType: "insertFromPaste" }));
        });
        document.getElementById("CheckBox3").checked = ticked;
    }, [[wage, children, relief], spouse]);
    await page.click("#Button1");
}

// An address too long for the test's server (and most others) comes to the page as a server
// would send it if it took it: the page itself, its files from the server as usual.
async function openAddress(url) {
    const context = await browser.newContext({ locale: "cs-CZ" });
    await context.route((address) => address.search.length > 8000, (route) =>
        route.fulfill({ path: join(siteDir, "index.html"), contentType: "text/html" }));
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector("html[data-ready]", { timeout: 15_000 });
    return page;
}

const addressOf = (values) => `?${new URLSearchParams(Object.entries(values))}`;

describe("the page's address", () => {
    test("holds the inputs after a calculation, and opens in a new browser as it was", async () => {
        const page = await openPage(browser, site.url);
        await pasteAndCalculate(page, ["30000", "2", "1117,5", true]);
        assert.equal(query(page), "?mzda=30000&deti=2&uleva=1117,5&manzelka=1");
        const first = await shown(page);

        const other = await openPage(browser, page.url());
        assert.deepEqual(await shown(other), first);
        assert.notDeepEqual(first.figures, Array(11).fill(""));
        await other.reload();
        await other.waitForSelector("html[data-ready]");
        assert.deepEqual(await shown(other), first);
        await page.context().close();
        await other.context().close();
    });

    test("makes each calculation one step that Back and Forward return to", async () => {
        const page = await openPage(browser, site.url);
        const opened = await shown(page);
        const steps = await page.evaluate(() => history.length);
        await page.click("#Button1");
        const defaults = await shown(page);
        await pasteAndCalculate(page, ["20000", "0", "1117", false]);
        const second = await shown(page);
        await page.click("#Button1");
        assert.equal(await page.evaluate(() => history.length), steps + 2,
            "two steps, since the same inputs again add none");

        await page.goBack();
        assert.deepEqual(await shown(page), defaults);
        await page.goBack();
        assert.equal(query(page), "");
        assert.deepEqual(await shown(page), opened);
        await page.goForward();
        await page.goForward();
        assert.equal(query(page), "?mzda=20000&deti=0&uleva=1117&manzelka=0");
        assert.deepEqual(await shown(page), second);
        await page.context().close();
    });

    // Each address against the same texts pasted and calculated in a page of its own.
    const cases = [
        ["a text that is not a number", { mzda: "abc", deti: "1", uleva: "1117" },
            "'abc' is not a valid floating point value."],
        ["an overflow after three figures", { mzda: "10000", deti: "2", uleva: "1e308" },
            "Floating point overflow."],
        ["markup", { mzda: "<img src=x onerror=document.title=1>", deti: "<b>2</b>" },
            "'<img src=x onerror=document.title=1>' is not a valid floating point value."],
        ["a value of 100 000 characters", { mzda: "1".repeat(100_000) }, null],
        ["unknown names", { x: "1", mzda: "20000", utm_source: "<i>" }, null],
    ];
    for (const [name, values, message] of cases) {
        test(`with ${name} shows what a paste of its values would`, async () => {
            const page = await openAddress(site.url + addressOf(values));
            const fromAddress = await shown(page);
            if (message) assert.equal(fromAddress.error, message);

            const pasted = await openPage(browser, site.url);
            const design = (await shown(pasted)).inputs;
            await pasteAndCalculate(pasted, [values.mzda ?? design[0], values.deti ?? design[1],
                values.uleva ?? design[2], false]);
            assert.deepEqual(fromAddress, await shown(pasted));
            assert.equal(await page.$$eval("img, b, i", (nodes) => nodes.length), 0);
            assert.equal(await page.title(), "Výpočet čisté mzdy");
            await page.context().close();
            await pasted.context().close();
        });
    }
});
