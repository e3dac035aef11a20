// The panel's whole text on paper: a text box prints only the lines in its view, so before
// printing its text goes into a block that only the printed page shows, every line of it.
export function keepWholeExplanationForPrint(memo) {
    const copy = document.createElement("div");
    copy.id = "Memo1Print";
    copy.setAttribute("aria-hidden", "true");
    memo.after(copy);
    window.addEventListener("beforeprint", () => {
        copy.textContent = memo.value;
    });
}
