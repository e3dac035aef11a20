// Registers the worker that keeps this build's copy of the site for use without a network
// (sw.js, which the build writes). A newer build's worker, once it holds all of its files, is
// told to take over only from here, by a page that has loaded all of its own code and is not
// being left: so no page ever runs one build's module with another build's WebAssembly.
export function keepForOffline() {
    if (!("serviceWorker" in navigator)) return;
    // A page on its way out (a reload starts the next build's install) tells no worker: the
    // next page is loading its files by now.
    let leaving = false;
    window.addEventListener("beforeunload", () => { leaving = true; });
    window.addEventListener("pageshow", (event) => { if (event.persisted) leaving = false; });
    const takeOver = (worker) => {
        if (!leaving) worker.postMessage("take-over");
    };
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
        // Each visit asks at once whether there is a newer build, rather than whenever the
        // browser gets round to it.
        if (registration.active) return registration.update();
        return undefined;
    }).catch(() => {
        // Without the worker the page works as before, only not offline.
    });
}
