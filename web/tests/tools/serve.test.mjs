// The page's server under bad requests sent over raw sockets: each gets a 4xx answer, none shows
// a file from outside the folder, and the server goes on serving, also a burst of requests.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { once } from "node:events";
import { mkdir, mkdtemp, rm, symlink, writeFile } from "node:fs/promises";
import { get } from "node:http";
import { connect } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serveSite } from "../e2e/browser.mjs";

const SECRET = "outside-the-site-7f3a";
const WAIT_MS = 10_000;

let scratch;
let site;
let port;

before(async () => {
    scratch = await mkdtemp(join(tmpdir(), "cista-mzda-serve-"));
    const folder = join(scratch, "site");
    await mkdir(join(folder, "sub"), { recursive: true });
    await writeFile(join(scratch, "secret.txt"), SECRET);
    await writeFile(join(folder, "index.html"), "<!doctype html><title>t</title>");
    await writeFile(join(folder, "sub", "index.html"), "sub");
    await writeFile(join(folder, "page.wasm"), Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
    await writeFile(join(folder, "site.webmanifest"), "{}");
    await writeFile(join(folder, "%2e%2e%2fsecret.txt"), "a name, not a climb");
    await symlink(join(scratch, "secret.txt"), join(folder, "link-out.txt"));
    await symlink(scratch, join(folder, "folder-out"));
    site = await serveSite(folder);
    port = new URL(site.url).port;
});

after(async () => {
    await site?.stop();
    if (scratch) await rm(scratch, { recursive: true, force: true });
});

// Sends the bytes as they are and reads the whole answer: the status and what follows it.
async function raw(bytes) {
    const socket = connect({ host: "127.0.0.1", port });
    socket.setTimeout(WAIT_MS, () => socket.destroy(new Error("no answer in time")));
    const chunks = [];
    socket.on("data", (chunk) => chunks.push(chunk));
    await once(socket, "connect");
    socket.write(bytes);
    await new Promise((resolve, reject) => {
        socket.on("close", resolve);
        socket.on("error", (error) => {
            // A server that refuses a request before reading all of it closes on unread bytes,
            // which resets the connection: the answer it sent first still counts, and where the
            // reset overtook it, the caller asks again.
            if (error.code === "ECONNRESET") resolve();
            else reject(error);
        });
    });
    const text = Buffer.concat(chunks).toString("latin1");
    return { status: Number(/^HTTP\/1\.1 (\d{3})/.exec(text)?.[1] ?? 0), text };
}

const request = (target, method = "GET", headers = "") =>
    `${method} ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\n${headers}Connection: close\r\n\r\n`;

// [what, the bytes sent, the status expected]
const BadRequests = [
    ["a lone percent sign", request("/%"), 400],
    ["a percent sign before a non-hex digit", request("/%zz/index.html"), 400],
    ["a cut UTF-8 sequence", request("/%e0%a4%a"), 400],
    ["an overlong UTF-8 dot", request("/%c0%ae%c0%ae/secret.txt"), 400],
    ["an escaped NUL", request("/index.html%00.txt"), 400],
    ["a raw NUL", request("/\0"), 400],
    ["an escaped control character", request("/index%0a.html"), 400],
    ["a plain climb", request("/../secret.txt"), 400],
    ["a climb from a sub-folder", request("/sub/../../secret.txt"), 400],
    ["an escaped climb", request("/%2e%2e/secret.txt"), 400],
    ["an escaped climb with an escaped slash", request("/%2E%2E%2Fsecret.txt"), 400],
    ["a half-escaped climb", request("/.%2e/.%2E/secret.txt"), 400],
    ["a climb with backslashes", request("/..\\..\\secret.txt"), 400],
    ["a climb with escaped backslashes", request("/%5c..%5csecret.txt"), 400],
    ["a link that points outside", request("/link-out.txt"), 404],
    ["a folder link that points outside", request("/folder-out/secret.txt"), 404],
    ["an absolute path after two slashes", request("//etc/passwd"), 404],
    ["the absolute form", request("http://127.0.0.1/../secret.txt"), 400],
    ["an asterisk", request("*", "OPTIONS"), 405],
    ["a long target", request(`/${"a".repeat(5000)}`), 414],
    ["a long name below the length limit", request(`/${"a".repeat(2000)}`), 404],
    ["an absurd request line", request(`/${"%2e".repeat(40_000)}`), 431],
    ["an absurd header", request("/", "GET", `X-Long: ${"x".repeat(20_000)}\r\n`), 431],
    ["POST", request("/index.html", "POST", "Content-Length: 0\r\n"), 405],
    ["PUT", request("/index.html", "PUT", "Content-Length: 3\r\n") + "abc", 405],
    ["DELETE", request("/index.html", "DELETE"), 405],
    ["TRACE", request("/index.html", "TRACE"), 405],
    ["CONNECT", request("127.0.0.1:22", "CONNECT"), 405],
    ["a method nobody knows", request("/", "BREW"), 400],
    ["a request without a host", "GET / HTTP/1.1\r\nConnection: close\r\n\r\n", 400],
    ["bytes that are no request", "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n", 400],
];

describe("the server", () => {
    for (const [what, bytes, status] of BadRequests) {
        test(`answers ${what} with ${status} and keeps serving`, async () => {
            let answer = await raw(bytes);
            for (let tries = 1; tries < 5 && answer.text === ""; ++tries) answer = await raw(bytes);
            assert.equal(answer.status, status, answer.text.slice(0, 200));
            assert.ok(!answer.text.includes(SECRET), "the answer holds a file from outside the site");
            assert.doesNotThrow(() => process.kill(site.pid, 0), "the server has ended");
        });
    }

    const GoodRequests = [
        ["/", "text/html; charset=utf-8"],
        ["/sub/", "text/html; charset=utf-8"],
        ["/index.html?v=1#top", "text/html; charset=utf-8"],
        ["/page.wasm", "application/wasm"],
        ["/site.webmanifest", "application/manifest+json"],
        // Decoded once, a double-escaped climb is a name inside the folder.
        ["/%252e%252e%252fsecret.txt", "text/plain"],
    ];
    for (const [target, type] of GoodRequests) {
        test(`serves ${target} as ${type}`, async () => {
            const answer = await raw(request(target));
            assert.equal(answer.status, 200);
            assert.match(answer.text, new RegExp(`\r\nContent-Type: ${type.replace("+", "\\+")}\r\n`, "i"));
        });
    }

    test("answers HEAD with the headers alone", async () => {
        const answer = await raw(request("/page.wasm", "HEAD"));
        assert.equal(answer.status, 200);
        assert.match(answer.text, /\r\nContent-Length: 8\r\n/i);
        assert.ok(answer.text.endsWith("\r\n\r\n"));
    });

    test("serves a burst of 200 requests at once whole", async () => {
        const one = () => new Promise((resolve, reject) => {
            const call = get(`${site.url}page.wasm`, { agent: false, timeout: WAIT_MS }, (response) => {
                const chunks = [];
                response.on("data", (chunk) => chunks.push(chunk));
                response.on("end", () => resolve([response.statusCode, Buffer.concat(chunks).length]));
                response.on("error", reject);
            });
            call.on("timeout", () => call.destroy(new Error("no answer in time")));
            call.on("error", reject);
        });
        const answers = await Promise.all(Array.from({ length: 200 }, one));
        assert.deepEqual(answers, Array(200).fill([200, 8]));
    });
});
