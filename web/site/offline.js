// Registers the worker that keeps this build's copy of the site for use without a network
// (sw.js, which the build writes). A newer build's worker, once it holds all of its files, is
// told to take over only from here, after this page has loaded all of its own code: so no page
// ever runs one build's module with another build's WebAssembly.
export function keepForOffline() {
    if (!("serviceWorker" in navigator)) return;
    const takeOver = (worker) => worker.postMessage("take-over");
    const whenInstalled = (worker) => {
        if (!worker) return;
        if (worker.state === "installed") {
            takeOver(worker);
            return;
        }
        worker.addEventListener("statechange", () => {
            if (worker.state === "installed") takeOver(worker);
        });
    };
    navigator.serviceWorker.register("sw.js").then((registration) => {
        if (registration.waiting) takeOver(registration.waiting);
        whenInstalled(registration.installing);
        registration.addEventListener("updatefound", () => whenInstalled(registration.installing));
    }).catch(() => {
        // Without the worker the page works as before, only not offline.
    });
}
