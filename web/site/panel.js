// The explanation panel: runs the steps the C++ panel table gives for each user action, loading
// the named files from texts/ as bytes and showing them as the C++ decodes them.
import { showErrorBox } from "./error_box.js";

export function createPanel(calculator, memo, reportError) {
    // The two boxes, read when an action happens and set by its steps.
    const ids = calculator.panelBoxIds();
    const fragments = document.getElementById(ids.fragments);
    const wholeProgram = document.getElementById(ids.wholeProgram);
    const ticks = () => [fragments.checked, wholeProgram.checked];

    // The file's text, or null after its error box has been shown.
    async function fetchText(name) {
        const url = new URL(`texts/${name}`, document.baseURI).href;
        let reason;
        try {
            const response = await fetch(url, { cache: "no-store" });
            if (response.ok) {
                return calculator.decodePanelText(new Uint8Array(await response.arrayBuffer()));
            }
            reason = `${response.status} ${response.statusText}`;
        } catch (error) {
            reason = String(error.message || error);
        }
        showErrorBox(calculator.fileOpenError(url, reason));
        return null;
    }

    // A load leaves the panel alone when it already holds exactly that text.
    async function load(name) {
        const text = await fetchText(name);
        if (text === null) return false;
        if (!calculator.panelShowsAlready(memo.value, text)) {
            memo.value = text;
        }
        return true;
    }

    // The steps of one action, in order; a failed load ends the action. Settles true when every
    // step was done.
    let running = Promise.resolve();
    function run(steps) {
        running = running.then(async () => {
            for (const step of steps) {
                if (step.load !== undefined) {
                    if (!(await load(step.load))) return false;
                } else if (step.check !== undefined) {
                    document.getElementById(step.check).checked = step.ticked;
                }
            }
            return true;
        }).catch((error) => {
            reportError(String(error.message || error));
            return false;
        });
        return running;
    }

    const panel = {
        start: () => run(calculator.startupSteps()),
        assignmentClicked: () => run(calculator.assignmentSteps()),
        figureClicked: (figure) => run(calculator.figureSteps(figure, ...ticks())),
        chartClicked: () => run(calculator.chartSteps(...ticks())),
        fragmentsToggled: () => run(calculator.fragmentsToggledSteps(...ticks())),
        wholeProgramToggled: () => run(calculator.wholeProgramToggledSteps(...ticks())),
    };
    fragments.addEventListener("change", () => panel.fragmentsToggled());
    wholeProgram.addEventListener("change", () => panel.wholeProgramToggled());
    return panel;
}
