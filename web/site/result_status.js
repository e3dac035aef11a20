// The polite status after "Výpočet": the result in the one sentence the C++ makes. Screen readers
// read a status when its text changes, so it is emptied first and written a moment later: the
// same result twice is said twice. An empty sentence (an error box speaks for itself) leaves it
// empty.
const RewriteDelayMs = 100;

export function createResultStatus(parent) {
    const status = document.createElement("p");
    status.id = "ResultStatus";
    status.className = "visually-hidden";
    status.setAttribute("role", "status");
    parent.append(status);
    let pending = 0;
    return (sentence) => {
        clearTimeout(pending);
        status.textContent = "";
        if (sentence) pending = setTimeout(() => { status.textContent = sentence; }, RewriteDelayMs);
    };
}
