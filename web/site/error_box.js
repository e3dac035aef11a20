// The error box: a modal dialog with the title and text the C++ gives, which takes the focus
// and gives it back to where it was when it closes.
const dialog = document.getElementById("ErrorBox");
const queue = [];

function showNext() {
    if (dialog.open || queue.length === 0) return;
    const { title, text } = queue.shift();
    const returnFocusTo = document.activeElement;
    document.getElementById("ErrorBoxTitle").textContent = title;
    document.getElementById("ErrorBoxText").textContent = text;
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
