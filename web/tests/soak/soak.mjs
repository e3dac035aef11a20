// The page's soak: a seeded random walk over the page in headless chromium. It types and pastes
// good, bad and very long texts, calculates, clicks and keys the result fields, the chart, the
// check boxes and "Zadání", presses Esc and other keys, closes the error box, resizes and reloads.
//
// It fails on a page error, an unhandled rejection, a console error, a crash, a page that stops
// answering (no answer within ANSWER_MS), or a JavaScript heap that keeps growing.
//
//     node web/tests/soak/soak.mjs [site folder]
//
// SOAK_SECONDS sets the length (DEFAULT_SECONDS; make soak-web passes it on), SOAK_SEED replays a
// walk (the seed is printed first).
import { setTimeout as sleep } from "node:timers/promises";
import { launchChromium, serveSite, siteDir } from "../e2e/browser.mjs";
import { heapVerdict } from "./heap.mjs";

const DEFAULT_SECONDS = 600;
const ANSWER_MS = 10_000;
// A refused text of many thousand letters takes seconds to show in the error box on a busy machine.
const ACTION_MS = 30_000;
const READY_MS = 30_000;
const HEAP_EVERY_MS = 5_000;
// Texts up to this length go into a field at once; typing stays short, as a person's does.
const HUGE_LENGTH = 100_000;

class SoakFailure extends Error {}

// mulberry32: small, fast and the same on every node, so a seed replays a walk.
function generator(seed) {
    let state = seed >>> 0;
    const next = () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    return {
        next,
        int: (low, high) => low + Math.floor(next() * (high - low + 1)),
        pick: (items) => items[Math.floor(next() * items.length)],
        weighted(pairs) {
            let roll = next() * pairs.reduce((sum, [, weight]) => sum + weight, 0);
            for (const [item, weight] of pairs) {
                roll -= weight;
                if (roll < 0) return item;
            }
            return pairs[pairs.length - 1][0];
        },
    };
}

const INPUTS = ["#Edit1", "#Edit2", "#Edit14"];
const RESULTS = ["#Edit3", "#Edit4", "#Edit5", "#Edit6", "#Edit7", "#Edit8", "#Edit9", "#Edit10",
    "#Edit11", "#Edit12", "#Edit13", "#Chart1Button"];
const BOXES = ["#CheckBox1", "#CheckBox2", "#CheckBox3"];
const GOOD = ["13400", "0", "1", "2", "5", "10000", "10000,5", "10000.5", "25000", "1117,5",
    "2570", "99999999", "0,01", " 12000 ", "1e5", "+500"];
const BAD = ["", "abc", "-5", "1e308", "7000000000000000000", "NaN", "Infinity", "1,2,3", "..",
    "0x10", "١٢٣", "12 000", "\u200b5", "5\u0301", "😀", "€100", "\t", "\n7\n", "<b>1</b>",
    "'; DROP", "%s%n", "\\u0000", "\0", "9".repeat(400), "-".repeat(50)];
const LETTERS = "0123456789,.-+eE abcxyzěščřžýáíéůúĚŠČŘŽ;:!?@#$%&\"'\\|~^_()[]{}<>";
const KEYS = ["Tab", "Shift+Tab", "Enter", "Space", "Escape", "Backspace", "Delete", "ArrowLeft",
    "ArrowRight", "ArrowUp", "ArrowDown", "Home", "End", "PageUp", "PageDown", "Control+a",
    "Control+c", "Control+x", "Control+z", "Control+Home", "Control+End", "Shift+End", "F1",
    "Alt+v", "ContextMenu", "0", "5", ","];
const VIEWPORTS = [{ width: 1280, height: 800 }, { width: 360, height: 740 },
    { width: 800, height: 600 }, { width: 320, height: 480 }];

function randomText(rng, longest) {
    const length = rng.pick([0, 1, 2, 5, 10, 40, longest]);
    let text = "";
    for (let i = rng.int(0, length); i > 0; --i) text += rng.pick(LETTERS);
    return text;
}

// Accents come with a letter each: chromium itself takes minutes to delete one mark from a run of
// tens of thousands of bare combining marks, in any text field.
function hugeText(rng) {
    const length = rng.int(1_000, HUGE_LENGTH);
    const unit = rng.pick(["9", "1234567890", "a", "1,5", "ř", "e\u0301", "😀", " "]);
    return unit.repeat(Math.ceil(length / unit.length));
}

// Fails when a promise does not settle in time: a page that stops answering hangs Playwright too.
async function within(ms, what, promise) {
    let timer;
    const limit = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new SoakFailure(`${what}: no answer within ${ms} ms`)), ms);
    });
    try {
        return await Promise.race([promise, limit]);
    } finally {
        clearTimeout(timer);
    }
}

class Walk {
    constructor(page, cdp, rng, seconds) {
        this.page = page;
        this.cdp = cdp;
        this.rng = rng;
        this.seconds = seconds;
        this.counts = new Map();
        this.boxes = new Map();
        this.problems = [];
        this.trail = [];
        this.heap = []; // [seconds since start, bytes used after a full collection]
        this.steps = 0;
        this.reached = new Set();
        page.on("pageerror", (error) => this.problems.push(`page error: ${error.message}`));
        page.on("console", (message) => {
            if (message.type() === "error") this.problems.push(`console error: ${message.text()}`);
        });
        page.on("crash", () => this.problems.push("the page crashed"));
        page.on("response", (response) => {
            if (response.status() >= 400) this.problems.push(`${response.status()} for ${response.url()}`);
        });
    }

    // Counts the action by its kind; the trail of the last ones keeps what exactly was done.
    count(kind, detail = "") {
        this.counts.set(kind, (this.counts.get(kind) ?? 0) + 1);
        this.trail.push(detail ? `${kind} (${detail})` : kind);
        if (this.trail.length > 12) this.trail.shift();
    }

    async boxOpen() {
        return this.page.evaluate(() => document.getElementById("ErrorBox").open);
    }

    // --- actions ---

    async typeText() {
        const field = this.rng.pick(INPUTS);
        this.count(`type ${field}`);
        await this.page.focus(field, { timeout: ACTION_MS });
        if (this.rng.next() < 0.5) await this.page.keyboard.press("Control+a");
        await this.page.keyboard.type(randomText(this.rng, 60));
    }

    async pasteText() {
        const field = this.rng.pick(INPUTS);
        const kind = this.rng.weighted([["good", 5], ["bad", 4], ["huge", 1]]);
        const text = kind === "good" ? this.rng.pick(GOOD)
            : kind === "bad" ? this.rng.pick(BAD) : hugeText(this.rng);
        this.count(`paste ${kind}`, `${field}, ${text.length} × ${JSON.stringify(text.slice(0, 12))}`);
        if (this.rng.next() < 0.5) {
            // As a paste from the clipboard arrives: the field's filter sees insertFromPaste.
            await this.page.$eval(field, (element, value) => {
                element.focus();
                element.value = value;
                element.dispatchEvent(new InputEvent("input", { inputType: "insertFromPaste" }));
            }, text);
        } else {
            await this.page.focus(field, { timeout: ACTION_MS });
            await this.page.keyboard.press("Control+a");
            await this.page.keyboard.insertText(text);
        }
    }

    async calculate() {
        const how = this.rng.pick(["click", "Enter", "Space"]);
        this.count(`calculate (${how})`);
        if (how === "click") {
            await this.page.click("#Button1", { timeout: ACTION_MS });
        } else {
            await this.page.focus("#Button1", { timeout: ACTION_MS });
            await this.page.keyboard.press(how === "Enter" ? "Enter" : " ");
        }
    }

    async result() {
        const target = this.rng.pick(RESULTS);
        const how = this.rng.pick(["click", "Enter", "Space"]);
        this.count(`result ${how}`, target);
        this.reached.add(target);
        if (how === "click") {
            await this.page.click(target, { timeout: ACTION_MS });
        } else {
            await this.page.focus(target, { timeout: ACTION_MS });
            await this.page.keyboard.press(how === "Enter" ? "Enter" : " ");
        }
    }

    async checkBox() {
        const box = this.rng.pick(BOXES);
        const how = this.rng.pick(["click", "Space"]);
        this.count(`check box ${how}`, box);
        if (how === "click") {
            await this.page.click(box, { timeout: ACTION_MS });
        } else {
            await this.page.focus(box, { timeout: ACTION_MS });
            await this.page.keyboard.press(" ");
        }
    }

    async assignment() {
        this.count("Zadání");
        await this.page.click("#Button2", { timeout: ACTION_MS });
    }

    async escape() {
        this.count("Esc");
        await this.page.keyboard.press("Escape");
    }

    async key() {
        const key = this.rng.pick(KEYS);
        this.count("key", key);
        await this.page.keyboard.press(key);
    }

    async reload() {
        this.count("reload");
        await this.page.reload({ timeout: READY_MS });
        await this.page.waitForSelector("html[data-ready]", { timeout: READY_MS });
    }

    async resize() {
        this.count("resize");
        await this.page.setViewportSize(this.rng.pick(VIEWPORTS));
    }

    async pause() {
        this.count("wait");
        await sleep(this.rng.int(10, 500));
    }

    // The error box is modal: it is closed as a person would, then counted by its text.
    async closeBox() {
        // Counted by the message's wording, with the refused text left out.
        const text = (await this.page.textContent("#ErrorBoxText")).replace(/'[^]*'/, "'…'");
        this.boxes.set(text, (this.boxes.get(text) ?? 0) + 1);
        const how = this.rng.pick(["Enter", "Escape", "Space", "click"]);
        this.count(`error box ${how}`);
        if (how === "click") await this.page.click("#ErrorBoxOk", { timeout: ACTION_MS });
        else await this.page.keyboard.press(how === "Space" ? " " : how);
        await this.page.waitForFunction(() => !document.getElementById("ErrorBox").open,
            undefined, { timeout: ACTION_MS }).catch(() => {
            // Another message may already stand in the queue; the next step closes it.
        });
    }

    // --- checks ---

    check() {
        if (this.problems.length) throw new SoakFailure(this.problems.join("\n"));
    }

    async answers() {
        await within(ANSWER_MS, "the page", this.page.evaluate(() => document.readyState));
    }

    async readHeap(start) {
        await within(ANSWER_MS, "a full garbage collection", this.cdp.send("HeapProfiler.collectGarbage"));
        const { usedSize } = await within(ANSWER_MS, "the heap's size", this.cdp.send("Runtime.getHeapUsage"));
        this.heap.push([(Date.now() - start) / 1000, usedSize]);
    }

    async domCounters() {
        const { nodes, jsEventListeners } = await this.cdp.send("Memory.getDOMCounters");
        return `${nodes} nodes, ${jsEventListeners} listeners`;
    }

    async run() {
        const actions = [
            [() => this.typeText(), 12], [() => this.pasteText(), 14], [() => this.calculate(), 14],
            [() => this.result(), 20], [() => this.checkBox(), 6], [() => this.assignment(), 4],
            [() => this.escape(), 6], [() => this.key(), 14], [() => this.reload(), 1],
            [() => this.resize(), 1], [() => this.pause(), 2],
        ];
        const start = Date.now();
        let nextReading = start;
        while (Date.now() - start < this.seconds * 1000) {
            const action = (await this.boxOpen()) ? () => this.closeBox() : this.rng.weighted(actions);
            await within(ACTION_MS + READY_MS, "an action", action());
            this.steps += 1;
            await this.answers();
            this.check();
            if (Date.now() >= nextReading) {
                await this.readHeap(start);
                nextReading += HEAP_EVERY_MS;
            }
        }
        while (await this.boxOpen()) await this.closeBox();
        await this.readHeap(start);
        this.check();
    }

    // What the inputs hold, for a failure's report (the page may no longer answer).
    async inputs() {
        const lengths = this.page.$$eval("#Edit1, #Edit2, #Edit14", (fields) =>
            fields.map((field) => `${field.id} ${field.value.length} characters`).join(", "));
        return within(ANSWER_MS, "the inputs", lengths).catch((error) => error.message);
    }

    summary(elapsed) {
        const lines = [`${this.steps} actions in ${elapsed.toFixed(0)} s ` +
            `(${(this.steps / elapsed).toFixed(1)} per s), ${this.problems.length} errors`];
        for (const [kind, count] of [...this.counts].sort()) lines.push(`  ${String(count).padStart(6)}  ${kind}`);
        lines.push(`result fields and chart reached: ${this.reached.size} of ${RESULTS.length}`);
        for (const [text, count] of [...this.boxes].sort()) {
            lines.push(`  ${String(count).padStart(6)}  box ${JSON.stringify(text)}`);
        }
        if (this.heap.length) {
            const mb = (bytes) => (bytes / 1048576).toFixed(2);
            const used = this.heap.map(([, bytes]) => bytes);
            lines.push(`JavaScript heap after a full collection (MB): start ${mb(used[0])}, ` +
                `lowest ${mb(Math.min(...used))}, highest ${mb(Math.max(...used))}, ` +
                `end ${mb(used[used.length - 1])}, ${used.length} readings`);
        }
        return lines.join("\n");
    }
}

async function main() {
    const folder = process.argv[2] ?? siteDir;
    const seconds = Number(process.env.SOAK_SECONDS || DEFAULT_SECONDS);
    const seed = process.env.SOAK_SEED ? Number(process.env.SOAK_SEED)
        : Math.floor(Math.random() * 2 ** 32);
    console.log(`soak-web: seed ${seed} (SOAK_SEED=${seed} replays it), ${seconds} s, site ${folder}`);
    const rng = generator(seed);
    const site = await serveSite(folder);
    let browser;
    let walk;
    const began = Date.now();
    try {
        browser = await launchChromium();
        const context = await browser.newContext({ locale: rng.pick(["cs-CZ", "en-US"]) });
        // A rejection nobody handles reaches the console as an error, so the walk sees it.
        await context.addInitScript(() => window.addEventListener("unhandledrejection",
            (event) => console.error(`unhandled rejection: ${event.reason}`)));
        const page = await context.newPage();
        const cdp = await context.newCDPSession(page);
        walk = new Walk(page, cdp, rng, seconds);
        await page.goto(site.url, { timeout: READY_MS });
        await page.waitForSelector("html[data-ready]", { timeout: READY_MS });
        const countersAtStart = await walk.domCounters();
        await walk.run();
        const elapsed = (Date.now() - began) / 1000;
        console.log(walk.summary(elapsed));
        console.log(`DOM at start ${countersAtStart}; at the end ${await walk.domCounters()}`);
        const verdict = heapVerdict(walk.heap.map(([, bytes]) => bytes));
        if (verdict) throw new SoakFailure(verdict);
        console.log("soak-web: passed");
        return 0;
    } catch (error) {
        if (walk) {
            console.log(walk.summary(Math.max((Date.now() - began) / 1000, 1)));
            console.log(`the last actions: ${walk.trail.join("; ")}`);
            console.log(`the inputs: ${await walk.inputs()}`);
        }
        console.log(`soak-web: FAILED with seed ${seed}: ${error.stack ?? error}`);
        return 1;
    } finally {
        await browser?.close().catch(() => {});
        await site.stop();
    }
}

process.exitCode = await main();
