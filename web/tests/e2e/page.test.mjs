// The page in headless chromium, as a user meets it: the figures, the panel, the error box, the
// decimal separator, the phone's width, accessibility and what the page requests.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { join } from "node:path";
import { launchChromium, openPage, repositoryDir, serveSite, windowFactsFile } from "./browser.mjs";

const require = createRequire(import.meta.url);
const axePath = require.resolve("axe-core/axe.min.js");

// The window's facts: its figures for the start texts, its controls, the page's Tab order.
const facts = JSON.parse(await readFile(windowFactsFile, "utf8"));

// The desktop program's texts for its worked examples.
const DefaultFigures = facts.default_results;
const HalfCrownFiguresWithComma = ["13401", "13500", "2025", "0", "451", "651", "8898,5",
    "900,045", "2500,125", "13400,67", "4502,17"];

// Each result field and the chart with the file its click shows; the fragment adds "_P".
const ClickTable = [...facts.figures, ...facts.controls].filter((control) => control.stem)
    .map((control) => [`#${control.page_id}`, control.stem]);

// A panel file as the panel shows it: the UTF-8 mark dropped, one LF per line break.
async function panelText(name) {
    const text = await readFile(join(repositoryDir, "texts", name), "utf8");
    return text.replace(/^\uFEFF/, "").replace(/\r\n?/g, "\n");
}

const figures = (page) => page.$$eval("input[data-figure]", (fields) => fields.map((f) => f.value));

// Puts a text into a field as a paste does: the digits-only fields filter typing only.
async function paste(page, selector, text) {
    await page.$eval(selector, (field, value) => {
        field.value = value;
        field.dispatchEvent(new InputEvent("input", { inputType: "insertFromPaste" }));
    }, text);
}

async function calculate(page, { wage, children, relief } = {}) {
    if (wage !== undefined) await paste(page, "#Edit1", wage);
    if (children !== undefined) await paste(page, "#Edit2", children);
    if (relief !== undefined) await page.fill("#Edit14", relief);
    await page.click("#Button1");
}

async function errorBox(page) {
    const dialog = page.locator("#ErrorBox");
    await dialog.waitFor({ state: "visible", timeout: 10_000 });
    return {
        title: await page.textContent("#ErrorBoxTitle"),
        text: await page.textContent("#ErrorBoxText"),
        focused: await page.evaluate(() => document.activeElement.id),
    };
}

async function closeErrorBox(page) {
    await page.keyboard.press("Enter");
    await page.locator("#ErrorBox").waitFor({ state: "hidden", timeout: 10_000 });
}

async function waitForPanel(page, text) {
    await page.waitForFunction((expected) => document.getElementById("Memo1").value === expected,
        text, { timeout: 10_000 });
}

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

describe("the calculation", () => {
    test("the defaults give the desktop's eleven figures and the chart's four slices", async () => {
        const page = await openPage(browser, site.url);
        assert.deepEqual(await figures(page), Array(11).fill(""));
        await calculate(page);
        assert.deepEqual(await figures(page), DefaultFigures);
        assert.deepEqual(await page.$$eval("#Chart1Drawing .chart-mark-text",
            (marks) => marks.map((mark) => mark.textContent)), ["Mzda", "Soc.", "Zdrav.", "Daň"]);
        assert.equal(await page.textContent("#Chart1Description"),
            "Mzda 13400, Soc. 451, Zdrav. 650, Daň 0");
        await page.context().close();
    });

    test("a Czech browser takes and writes a decimal comma", async () => {
        const page = await openPage(browser, site.url, { locale: "cs-CZ" });
        await calculate(page, { wage: "10000,5", relief: "1117,5" });
        assert.deepEqual(await figures(page), HalfCrownFiguresWithComma);
        await page.context().close();
    });

    test("an English browser takes a decimal point and refuses the comma", async () => {
        const page = await openPage(browser, site.url, { locale: "en-US" });
        await calculate(page, { wage: "10000.5", relief: "1117.5" });
        assert.equal((await figures(page))[6], "8898.5");
        await calculate(page, { wage: "10000,5" });
        assert.equal((await errorBox(page)).text, "'10000,5' is not a valid floating point value.");
        await page.context().close();
    });

    test("the wage field takes typed digits only", async () => {
        const page = await openPage(browser, site.url);
        await page.fill("#Edit1", "");
        await page.type("#Edit1", "12a-,5 3");
        assert.equal(await page.inputValue("#Edit1"), "1253");
        await page.context().close();
    });
});

describe("the error box", () => {
    const refused = [
        ["abc", "'abc' is not a valid floating point value."],
        ["", "'' is not a valid floating point value."],
        ["7000000000000000000", "Invalid floating point operation."],
    ];
    for (const [wage, message] of refused) {
        test(`a wage of "${wage}" shows the desktop's message and changes no field`, async () => {
            const page = await openPage(browser, site.url);
            await calculate(page);
            await calculate(page, { wage });
            const box = await errorBox(page);
            assert.deepEqual(box, { title: "cista-mzda", text: message, focused: "ErrorBoxOk" });
            await closeErrorBox(page);
            assert.equal(await page.evaluate(() => document.activeElement.id), "Button1");
            assert.deepEqual(await figures(page), DefaultFigures);
            await page.context().close();
        });
    }

    test("an overflow keeps the figures written before it", async () => {
        const page = await openPage(browser, site.url);
        await calculate(page, { wage: "20000" });
        await calculate(page, { wage: "10000", children: "2", relief: "1e308" });
        assert.equal((await errorBox(page)).text, "Floating point overflow.");
        await closeErrorBox(page);
        assert.deepEqual(await figures(page), ["13400", "13400", "2010", "833", "901", "1300",
            "16966", "1800", "5000", "26800", "9834"]);
        await page.context().close();
    });
});

describe("the explanation panel", () => {
    test("starts with the introduction", async () => {
        const page = await openPage(browser, site.url);
        await waitForPanel(page, await panelText("uvod.txt"));
        await page.context().close();
    });

    test("each result field and the chart show their explanation, and with fragments ticked their fragment",
        async () => {
            const page = await openPage(browser, site.url);
            await calculate(page);
            for (const [selector, stem] of ClickTable) {
                await page.click(selector);
                const text = await panelText(`${stem}.txt`);
                await waitForPanel(page, text);
            }
            await page.check("#CheckBox1");
            for (const [selector, stem] of ClickTable) {
                await page.focus(selector);
                await page.keyboard.press(stem.length % 2 ? "Enter" : " ");
                await waitForPanel(page, await panelText(`${stem}_P.txt`));
            }
            await page.context().close();
        });

    test("the boxes follow the desktop's table", async () => {
        const page = await openPage(browser, site.url);
        const boxes = () => page.evaluate(() => [
            document.getElementById("CheckBox1").checked, document.getElementById("CheckBox2").checked]);
        await page.check("#CheckBox2");
        await waitForPanel(page, await panelText("CP.txt"));
        assert.deepEqual(await boxes(), [true, true]);
        await page.uncheck("#CheckBox2");
        assert.deepEqual(await boxes(), [true, false]);
        await page.check("#CheckBox2");
        await page.uncheck("#CheckBox1");
        await waitForPanel(page, await panelText("uvod.txt"));
        assert.deepEqual(await boxes(), [false, false]);
        await page.click("#Edit9");
        await waitForPanel(page, await panelText("CM.txt"));
        await page.click("#Button2");
        await waitForPanel(page, await panelText("uvod.txt"));
        await page.context().close();
    });

    test("a fragment that cannot be fetched is reported and leaves the explanation", async () => {
        const page = await openPage(browser, site.url);
        await page.route("**/texts/SHM_P.txt", (route) => route.fulfill({ status: 404 }));
        await page.check("#CheckBox1");
        await page.click("#Edit3");
        const box = await errorBox(page);
        assert.equal(box.text, `Cannot open file "${site.url}texts/SHM_P.txt". 404 Not Found.`);
        await closeErrorBox(page);
        await waitForPanel(page, await panelText("SHM.txt"));
        await page.context().close();
    });
});

describe("the page", () => {
    test("has the window's title and language", async () => {
        const page = await openPage(browser, site.url);
        assert.equal(await page.title(), facts.caption);
        assert.equal(await page.getAttribute("html", "lang"), "cs");
        await page.context().close();
    });

    test("types the credit line, or shows it whole to who asks for less motion", async () => {
        const page = await openPage(browser, site.url, { reducedMotion: "reduce" });
        const wording = await page.textContent("#CreditLine .visually-hidden");
        assert.equal(wording.length, 20);
        const cells = () => page.$$eval("#CreditLine span[aria-hidden]", (s) => s.map((c) => c.textContent).join(""));
        assert.equal(await cells(), wording);
        const moving = await openPage(browser, site.url, { reducedMotion: "no-preference" });
        await moving.waitForFunction((text) => [...document.querySelectorAll(
            "#CreditLine span[aria-hidden]")].map((c) => c.textContent).join("") === text,
        wording, { timeout: 10_000 });
        await page.context().close();
        await moving.context().close();
    });

    test("reaches every control from the keyboard", async () => {
        const page = await openPage(browser, site.url);
        const controls = facts.page_tab_order;
        const visited = [];
        for (let i = 0; i < controls.length; ++i) {
            await page.keyboard.press("Tab");
            visited.push(await page.evaluate(() => document.activeElement.id));
        }
        assert.deepEqual(visited, controls);
        await page.context().close();
    });

    test("fits a 360 pixel phone in one column without sideways scrolling", async () => {
        const page = await openPage(browser, site.url, { viewport: { width: 360, height: 740 } });
        await calculate(page);
        const overflow = await page.evaluate(() => {
            const root = document.documentElement;
            const outside = [...document.querySelectorAll("main *")].filter((element) => {
                const box = element.getBoundingClientRect();
                return box.width > 1 && (box.left < 0 || box.right > root.clientWidth);
            }).map((element) => element.id || element.tagName);
            return { scroll: root.scrollWidth - root.clientWidth, outside };
        });
        assert.deepEqual(overflow, { scroll: 0, outside: [] });
        const left = (id) => page.$eval(id, (e) => Math.round(e.getBoundingClientRect().left));
        assert.equal(await left("#Edit7"), await left("#Edit10"), "the two columns stand one under the other");
        await page.context().close();
    });

    for (const [name, viewport] of [["desktop", { width: 1280, height: 800 }], ["phone", { width: 360, height: 740 }]]) {
        test(`axe-core finds no violation at ${name} size`, async () => {
            const page = await openPage(browser, site.url, { viewport, bypassCSP: true });
            await calculate(page);
            await page.addScriptTag({ path: axePath });
            const results = await page.evaluate(() => window.axe.run(document));
            assert.deepEqual(results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(" ")}`), []);
            await calculate(page, { wage: "abc" });
            await errorBox(page);
            const withBox = await page.evaluate(() => window.axe.run(document));
            assert.deepEqual(withBox.violations.map((v) => v.id), []);
            await page.context().close();
        });
    }

    test("requests nothing outside its own folder and breaks no rule of its security policy", async () => {
        const context = await browser.newContext({ locale: "cs-CZ" });
        const page = await context.newPage();
        const requests = [];
        const problems = [];
        page.on("request", (request) => requests.push(request.url()));
        page.on("console", (message) => { if (message.type() === "error") problems.push(message.text()); });
        page.on("pageerror", (error) => problems.push(error.message));
        await page.goto(site.url);
        await page.waitForSelector("html[data-ready]");
        await calculate(page);
        await page.click("#Chart1Button");
        await page.check("#CheckBox2");
        await waitForPanel(page, await panelText("CP.txt"));
        assert.ok(requests.length > 5);
        assert.deepEqual(requests.filter((url) => !url.startsWith(site.url)), []);
        assert.deepEqual(problems, []);
        const policy = await page.getAttribute("meta[http-equiv='Content-Security-Policy']", "content");
        assert.match(policy, /default-src 'none'/);
        assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'/);
        assert.equal(await page.$$eval("script:not([src])", (s) => s.length), 0);
        await context.close();
    });
});
