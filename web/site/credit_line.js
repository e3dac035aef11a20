// The credit line: the C++ steps through its characters and colours; each tick of the timer
// puts one character into its cell. Someone who asks for less motion gets the whole line at once.
export function startCreditLine(calculator, line) {
    const wording = calculator.creditWording();
    const spoken = document.createElement("span");
    spoken.className = "visually-hidden";
    spoken.textContent = wording;
    line.append(spoken);
    const cells = [];
    for (let i = 0; i < wording.length; ++i) {
        const cell = document.createElement("span");
        cell.setAttribute("aria-hidden", "true");
        cells.push(cell);
        line.append(cell);
    }
    if (window.matchMedia("(prefers-reduced-motion: reduce)").matches) {
        cells.forEach((cell, i) => { cell.textContent = wording[i]; });
        return;
    }
    const ticker = new calculator.CreditTicker();
    setInterval(() => {
        const step = ticker.tick();
        const cell = cells[step.index - 1];
        cell.textContent = step.character;
        cell.style.color = step.color;
    }, calculator.creditTickIntervalMs());
}
