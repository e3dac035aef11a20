// The page as a keyboard or screen-reader user works it: the result said in one polite sentence,
// an explanation opened from the keyboard taking the focus to its first line, Esc back, and the
// mouse leaving the focus where the window leaves it.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { launchChromium, openPage, repositoryDir, serveSite } from "./browser.mjs";

// Each result field and the chart with the file it shows.
const Openers = [
    ["Edit3", "SHM"], ["Edit4", "ZD"], ["Edit5", "DBS"], ["Edit6", "DSS"], ["Edit7", "SP"],
    ["Edit8", "ZP"], ["Edit9", "CM"], ["Edit10", "SPZ"], ["Edit11", "ZPZ"], ["Edit12", "NZ"],
    ["Edit13", "OS"], ["Chart1Button", "GR"],
];

async function panelText(name) {
    const text = await readFile(join(repositoryDir, "texts", name), "utf8");
    return text.replace(/^\uFEFF/, "").replace(/\r\n?/g, "\n");
}

const focused = (page) => page.evaluate(() => document.activeElement.id);

// Where the panel's caret stands and what is selected, with the focus.
const panelCaret = (page) => page.$eval("#Memo1", (memo) => ({
    focused: document.activeElement === memo, start: memo.selectionStart, end: memo.selectionEnd,
}));

async function waitForPanel(page, text) {
    await page.waitForFunction((expected) => document.getElementById("Memo1").value === expected,
        text, { timeout: 10_000 });
}

async function waitForFocus(page, id) {
    await page.waitForFunction((expected) => document.activeElement.id === expected, id,
        { timeout: 10_000 });
}

async function statusAfter(page, wage) {
    await page.$eval("#Edit1", (field, value) => { field.value = value; }, wage);
    await page.click("#Button1");
    // The sentence is written a moment after the status is emptied; an error leaves it empty.
    await page.waitForTimeout(300);
    return page.textContent("#ResultStatus");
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

describe("after Výpočet", () => {
    test("a polite status says the net wage in one sentence, and nothing after an error", async () => {
        const page = await openPage(browser, site.url);
        assert.equal(await page.getAttribute("#ResultStatus", "role"), "status");
        assert.equal(await page.textContent("#ResultStatus"), "");
        for (const [wage, said] of [["10000", "Čistá mzda 8899 Kč"], ["10000,5", "Čistá mzda 8898,5 Kč"],
            ["abc", ""], ["10000", "Čistá mzda 8899 Kč"]]) {
            assert.equal(await statusAfter(page, wage), said, `wage ${wage}`);
            if (await page.locator("#ErrorBox").isVisible()) await page.keyboard.press("Enter");
        }
        assert.equal(await page.inputValue("#Edit9"), "8899");
        await page.context().close();
    });

    test("the same result again is written anew, so that it is said again", async () => {
        const page = await openPage(browser, site.url);
        await page.click("#Button1");
        await page.waitForFunction(() => document.getElementById("ResultStatus").textContent !== "");
        await page.evaluate(() => {
            window.statusTexts = [];
            new MutationObserver(() => window.statusTexts.push(
                document.getElementById("ResultStatus").textContent))
                .observe(document.getElementById("ResultStatus"), { childList: true, subtree: true });
        });
        await page.click("#Button1");
        await page.waitForFunction(() => window.statusTexts.at(-1) === "Čistá mzda 8899 Kč");
        assert.deepEqual(await page.evaluate(() => window.statusTexts), ["", "Čistá mzda 8899 Kč"]);
        await page.context().close();
    });
});

describe("an explanation opened from the keyboard", () => {
    test("Enter or Space takes the focus to the panel's first line, Esc back to the opener", async () => {
        const page = await openPage(browser, site.url);
        await page.click("#Button1");
        for (const [index, [id, stem]] of Openers.entries()) {
            const key = index % 2 ? " " : "Enter";
            await page.focus(`#${id}`);
            await page.keyboard.press(key);
            await waitForPanel(page, await panelText(`${stem}.txt`));
            await waitForFocus(page, "Memo1");
            assert.deepEqual(await panelCaret(page), { focused: true, start: 0, end: 0 }, `${key} on ${id}`);
            assert.equal(await page.$eval("#Memo1", (memo) => memo.scrollTop), 0);
            await page.keyboard.press("Escape");
            assert.equal(await focused(page), id, `Esc back from ${id}'s explanation`);
        }
        await page.context().close();
    });

    test("ends with the fragment when fragments are shown, and a held key types nothing", async () => {
        const page = await openPage(browser, site.url);
        await page.check("#CheckBox1");
        await page.focus("#Edit9");
        await page.keyboard.down("Enter");
        await waitForFocus(page, "Memo1");
        await page.keyboard.down("Enter");  // a repeat of the held key
        await page.keyboard.up("Enter");
        await waitForPanel(page, await panelText("CM_P.txt"));
        assert.deepEqual(await panelCaret(page), { focused: true, start: 0, end: 0 });
        await page.context().close();
    });

    test("an explanation that cannot be fetched leaves the focus with the opener", async () => {
        const page = await openPage(browser, site.url);
        await page.route("**/texts/ZD.txt", (route) => route.fulfill({ status: 404 }));
        await page.focus("#Edit4");
        await page.keyboard.press("Enter");
        await page.locator("#ErrorBox").waitFor({ state: "visible", timeout: 10_000 });
        await page.keyboard.press("Enter");
        await waitForFocus(page, "Edit4");
        await page.waitForTimeout(200);
        assert.equal(await focused(page), "Edit4");
        await page.context().close();
    });

    test("no live region reads the explanation", async () => {
        const page = await openPage(browser, site.url);
        await page.focus("#Edit13");
        await page.keyboard.press("Enter");
        await waitForPanel(page, await panelText("OS.txt"));
        const live = await page.$$eval("[aria-live], [role=status], [role=alert], [role=log]",
            (regions) => regions.map((region) => region.textContent)
                .filter((text) => text.includes(document.getElementById("Memo1").value.slice(0, 40))));
        assert.deepEqual(live, []);
        await page.context().close();
    });
});

describe("the panel's other ways in", () => {
    test("a mouse click keeps the focus on the clicked field, and on the chart where it was", async () => {
        const page = await openPage(browser, site.url);
        await page.click("#Edit5");
        await waitForPanel(page, await panelText("DBS.txt"));
        await page.waitForTimeout(200);
        assert.equal(await focused(page), "Edit5");
        await page.focus("#Edit14");
        await page.click("#Chart1Button");
        await waitForPanel(page, await panelText("GR.txt"));
        await page.waitForTimeout(200);
        assert.equal(await focused(page), "Edit14");
        await page.context().close();
    });

    test("reached by Tab the panel is an ordinary stop: Esc leaves the focus there", async () => {
        const page = await openPage(browser, site.url);
        await page.focus("#Edit3");
        await page.keyboard.press("Enter");
        await waitForFocus(page, "Memo1");
        await page.focus("#Button2");
        await page.keyboard.press("Tab");
        assert.equal(await focused(page), "Memo1");
        await page.keyboard.press("Escape");
        assert.equal(await focused(page), "Memo1");
        await page.context().close();
    });
});
