// Takes a keyboard or screen-reader user into an explanation they open and back, as the window
// does: once the explanation is on the panel, the panel takes the focus with the caret on its
// first line, so that a screen reader says the panel's name and that line (it would not speak a
// text that changes under it); Esc goes back to the field or the chart that opened it. A mouse
// click leaves the focus where it is, and the panel reached by Tab or the mouse is an ordinary
// stop.
export function createExplanationReading(panel) {
    let returnTo = null;
    // The key that opened the explanation may still be held; its repeats type nothing.
    let keyHeld = false;

    panel.addEventListener("keyup", () => { keyHeld = false; });
    panel.addEventListener("keydown", (event) => {
        if (keyHeld && event.repeat) {
            event.preventDefault();
            return;
        }
        keyHeld = false;
        const plain = !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey;
        if (event.key !== "Escape" || !plain || !returnTo || !returnTo.isConnected) return;
        event.preventDefault();
        const back = returnTo;
        returnTo = null;
        back.focus();
    });
    // Leaving the panel ends the way back; the window losing the focus does not.
    panel.addEventListener("blur", () => {
        if (document.hasFocus()) returnTo = null;
    });

    return {
        // `shown` settles true once the explanation opened from `from` is on the panel, false
        // when an error box took the focus instead (it gives it back to `from` itself).
        async open(from, shown) {
            if (!(await shown)) return;
            // The user may have gone on elsewhere while the file was on its way.
            const focused = document.activeElement;
            if (focused !== from && focused !== panel && focused !== document.body) return;
            // Pressed from inside the panel (a screen reader's press of the chart), the focus
            // steps out and back, so that the new text is announced as from anywhere else.
            if (focused === panel) from.focus();
            panel.setSelectionRange(0, 0);
            panel.scrollTop = 0;
            panel.focus();
            returnTo = from;
            keyHeld = true;
        },
    };
}
