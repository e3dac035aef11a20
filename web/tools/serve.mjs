// Serves one folder on 127.0.0.1 and nothing outside it: `node serve.mjs FOLDER [PORT]`. Port 0
// (the default) takes a free one. Prints the address once it listens, then one line per request
// when SERVE_LOG is set. With SERVE_UNTIL_STDIN_CLOSES set it ends when its standard input
// closes, so a test that dies cannot leave it behind.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";

const root = resolve(process.argv[2] ?? ".");
const port = Number(process.argv[3] ?? 0);
const types = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".txt": "text/plain",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".webmanifest": "application/manifest+json",
};

async function fileFor(urlPath) {
    const path = normalize(join(root, decodeURIComponent(urlPath)));
    if (path !== root && !path.startsWith(root + sep)) return null;
    const info = await stat(path).catch(() => null);
    if (info?.isDirectory()) return fileFor(join(urlPath, "index.html"));
    return info?.isFile() ? path : null;
}

const server = createServer(async (request, response) => {
    const { pathname } = new URL(request.url, "http://127.0.0.1");
    const path = request.method === "GET" || request.method === "HEAD" ? await fileFor(pathname) : null;
    if (process.env.SERVE_LOG) console.log(`${request.method} ${pathname} ${path ? 200 : 404}`);
    if (!path) {
        response.writeHead(404, { "Content-Type": "text/plain" });
        response.end("Not Found");
        return;
    }
    const body = await readFile(path);
    response.writeHead(200, {
        "Content-Type": types[extname(path)] ?? "application/octet-stream",
        "Content-Length": body.length,
        "Cache-Control": "no-cache",
        "X-Content-Type-Options": "nosniff",
    });
    response.end(request.method === "HEAD" ? undefined : body);
});

if (process.env.SERVE_UNTIL_STDIN_CLOSES) {
    process.stdin.on("end", () => process.exit(0));
    process.stdin.resume();
}

server.listen(port, "127.0.0.1", () => {
    console.log(`http://127.0.0.1:${server.address().port}/`);
});
