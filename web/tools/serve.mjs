// Serves one folder on 127.0.0.1 and nothing outside it: `node serve.mjs FOLDER [PORT]`. Port 0
// (the default) takes a free one. Prints the address once it listens, then one line per request
// when SERVE_LOG is set. With SERVE_UNTIL_STDIN_CLOSES set it ends when its standard input
// closes, so a test that dies cannot leave it behind.
//
// A bad request gets a 4xx answer and the server goes on: a malformed escape, a control
// character, a backslash or a "." or ".." segment (in any encoding, decoded once) is a 400, a
// target longer than MAX_TARGET a 414, a method other than GET and HEAD a 405. A file is served
// only when its real path, links followed, lies inside the folder's real path.
import { createServer } from "node:http";
import { readFile, realpath, stat } from "node:fs/promises";
import { extname, join, sep } from "node:path";

const port = Number(process.argv[3] ?? 0);
const root = await realpath(process.argv[2] ?? ".");
const MAX_TARGET = 2048;
const types = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".txt": "text/plain",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ico": "image/x-icon",
};

class Refusal extends Error {
    constructor(status, text) {
        super(text);
        this.status = status;
    }
}

// The request target's path as segments below the folder, or a Refusal.
function segmentsOf(target) {
    if (target.length > MAX_TARGET) throw new Refusal(414, "URI Too Long");
    // Only the origin form: the absolute form and "*" are for proxies and OPTIONS.
    if (!target.startsWith("/")) throw new Refusal(400, "Bad Request");
    let path;
    try {
        path = decodeURIComponent(target.split(/[?#]/, 1)[0]);
    } catch {
        throw new Refusal(400, "Bad Request");
    }
    // Control characters are what this refuses.
    // eslint-disable-next-line no-control-regex
    if (/[\u0000-\u001f\u007f\\]/.test(path)) throw new Refusal(400, "Bad Request");
    const segments = path.split("/").filter((segment) => segment !== "");
    if (segments.some((segment) => segment === "." || segment === "..")) {
        throw new Refusal(400, "Bad Request");
    }
    return segments;
}

const inside = (path) => path === root || path.startsWith(root + sep);

// The file to serve for the segments (a folder serves its index.html), or null.
async function fileFor(segments) {
    let path = join(root, ...segments);
    let info = await stat(path).catch(() => null);
    if (info?.isDirectory()) {
        path = join(path, "index.html");
        info = await stat(path).catch(() => null);
    }
    if (!info?.isFile()) return null;
    const real = await realpath(path).catch(() => null);
    return real && inside(real) ? real : null;
}

function refuse(response, status, text, headers = {}) {
    response.writeHead(status, { "Content-Type": "text/plain", ...headers });
    response.end(text);
}

async function answer(request, response) {
    if (request.method !== "GET" && request.method !== "HEAD") {
        throw new Refusal(405, "Method Not Allowed");
    }
    const path = await fileFor(segmentsOf(request.url));
    if (!path) throw new Refusal(404, "Not Found");
    const body = await readFile(path).catch(() => null);
    if (!body) throw new Refusal(404, "Not Found");
    response.writeHead(200, {
        "Content-Type": types[extname(path)] ?? "application/octet-stream",
        "Content-Length": body.length,
        "Cache-Control": "no-cache",
        "X-Content-Type-Options": "nosniff",
    });
    response.end(request.method === "HEAD" ? undefined : body);
    return 200;
}

const server = createServer(async (request, response) => {
    let status;
    try {
        status = await answer(request, response);
    } catch (error) {
        status = error instanceof Refusal ? error.status : 500;
        const text = error instanceof Refusal ? error.message : "Internal Server Error";
        const headers = status === 405 ? { Allow: "GET, HEAD" } : {};
        if (!response.headersSent) refuse(response, status, text, headers);
        else response.destroy();
    }
    if (process.env.SERVE_LOG) console.log(`${request.method} ${JSON.stringify(request.url)} ${status}`);
});

// CONNECT never reaches the request handler; without this listener it would get no answer.
server.on("connect", (_request, socket) => {
    socket.on("error", () => {});
    socket.end("HTTP/1.1 405 Method Not Allowed\r\nAllow: GET, HEAD\r\nContent-Length: 0\r\n\r\n");
});

if (process.env.SERVE_UNTIL_STDIN_CLOSES) {
    process.stdin.on("end", () => process.exit(0));
    process.stdin.resume();
}

server.listen(port, "127.0.0.1", () => {
    console.log(`http://127.0.0.1:${server.address().port}/`);
});
