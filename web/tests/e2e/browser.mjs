// What the page's browser tests and tools share: the site served from its folder on 127.0.0.1
// by a server of their own, and Debian's chromium driven by Playwright.
import { spawn } from "node:child_process";
import { once } from "node:events";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const webDir = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const repositoryDir = dirname(webDir);
export const siteDir = resolve(process.env.WEB_SITE ?? join(repositoryDir, "build-web/site"));
// The window's facts, which the web build writes from the form's design beside the site.
export const windowFactsFile = resolve(process.env.WINDOW_FACTS ?? join(siteDir, "../window_facts.json"));
const chromiumPath = process.env.CHROMIUM ?? "/usr/bin/chromium";

// Serves the site on a free port; stop() ends the server by its process id.
export async function serveSite(folder = siteDir) {
    const server = spawn(process.execPath, [join(webDir, "tools/serve.mjs"), folder, "0"], {
        stdio: ["pipe", "pipe", "inherit"],
        env: { ...process.env, SERVE_UNTIL_STDIN_CLOSES: "1" },
    });
    const timeout = AbortSignal.timeout(10_000);
    const [line] = await once(server.stdout, "data", { signal: timeout });
    const url = String(line).trim();
    return {
        url,
        pid: server.pid,
        stop: async () => {
            if (server.exitCode !== null) return;
            const exited = once(server, "exit");
            process.kill(server.pid, "SIGTERM");
            await exited;
        },
    };
}

// Chromium as root needs its sandbox off; elsewhere it keeps it.
export function launchChromium() {
    const args = process.getuid?.() === 0 ? ["--no-sandbox"] : [];
    return chromium.launch({ executablePath: chromiumPath, args, timeout: 30_000 });
}

// A page of the site, loaded and ready for the first calculation.
export async function openPage(browser, url, contextOptions = {}) {
    const context = await browser.newContext({ locale: "cs-CZ", ...contextOptions });
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector("html[data-ready]", { timeout: 15_000 });
    return page;
}
