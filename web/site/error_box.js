// The error box: a modal dialog with the title and text the C++ gives, which takes the focus
// and gives it back to where it was when it closes.
const dialog = document.getElementById("ErrorBox");
const queue = [];

// The text in pieces of a few hundred characters: a browser lays out one long word (a pasted
// value of 100 000 digits) in time that grows with its square, but a run of short pieces in a
// moment. The text itself is unchanged.
const PieceLength = 256;

function showText(element, text) {
    const pieces = [];
    for (let start = 0; start < text.length;) {
        let end = Math.min(start + PieceLength, text.length);
        // A surrogate pair stays in one piece.
        if (end < text.length && /[\uD800-\uDBFF]/.test(text[end - 1])) ++end;
        const piece = document.createElement("span");
        piece.textContent = text.slice(start, end);
        pieces.push(piece);
        start = end;
    }
    element.replaceChildren(...pieces);
}

function showNext() {
    if (dialog.open || queue.length === 0) return;
    const { title, text } = queue.shift();
    const returnFocusTo = document.activeElement;
    document.getElementById("ErrorBoxTitle").textContent = title;
    showText(document.getElementById("ErrorBoxText"), text);
    dialog.addEventListener("close", () => {
        if (returnFocusTo && returnFocusTo.isConnected) returnFocusTo.focus();
        showNext();
    }, { once: true });
    dialog.showModal();
    document.getElementById("ErrorBoxOk").focus();
}

export function showErrorBox(box) {
    queue.push(box);
    showNext();
}
