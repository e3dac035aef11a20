// Binds the page to the calculator's C++ (cista-mzda.js and its WebAssembly): every figure,
// text, message, file name and drawing comes from there; this layer only moves events and texts
// between the page and it.
import createCalculator from "./cista-mzda.js";
import { showErrorBox } from "./error_box.js";
import { drawChart } from "./chart.js";
import { startCreditLine } from "./credit_line.js";
import { createPanel } from "./panel.js";
import { followAddress } from "./address.js";
import { keepWholeExplanationForPrint } from "./print.js";
import { createExplanationReading } from "./explanation_reading.js";
import { createResultStatus } from "./result_status.js";

const byId = (id) => document.getElementById(id);

// The user's decimal separator, from the browser's language as a desktop takes it from the
// regional settings.
function decimalSeparator() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === "decimal");
    return decimal ? decimal.value : ".";
}

// The chart as its C++ layout sees it: its size on the page, and the extent of a text in its
// font, the design's chart font that the page's places give it.
let chartFont = null;

function chartView(chart) {
    if (!chartFont) {
        const style = getComputedStyle(chart);
        chartFont = document.createElement("canvas").getContext("2d");
        chartFont.font = `${style.fontSize} ${style.fontFamily}`;
    }
    const context = chartFont;
    return {
        width: chart.clientWidth,
        height: chart.clientHeight,
        measure(text) {
            const metrics = context.measureText(text);
            return {
                width: Math.round(metrics.width),
                height: Math.ceil(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent),
            };
        },
    };
}

// The fields the design makes digits-only refuse what the C++ refuses of typed text; pasted
// text goes through as it is, and the conversion judges it.
function acceptTypedDigitsOnly(calculator, field) {
    field.addEventListener("beforeinput", (event) => {
        if (event.inputType === "insertText" && event.data &&
            calculator.refusedInDigitsOnlyField(event.data)) {
            event.preventDefault();
        }
    });
}

// A click, Enter or Space on a result field; the handler learns whether it came from the
// keyboard (or a screen reader's press, a click no pointer made).
function onActivate(element, handler) {
    element.addEventListener("click", (event) => handler(event.detail === 0));
    element.addEventListener("keydown", (event) => {
        if (event.key === "Enter" || event.key === " ") {
            event.preventDefault();
            handler(true);
        }
    });
}

async function start() {
    const calculator = await createCalculator();
    const chart = byId("Chart1Drawing");
    const chartDescription = byId("Chart1Description");
    const reportError = (message) => showErrorBox(calculator.errorBox(message));
    const panel = createPanel(calculator, byId("Memo1"), reportError);
    const reading = createExplanationReading(byId("Memo1"));
    const explain = (from, byKeyboard, shown) => {
        if (byKeyboard) reading.open(from, shown);
    };

    const fields = new Map();
    for (const field of document.querySelectorAll("input[data-figure]")) {
        fields.set(field.dataset.figure, field);
        onActivate(field, (byKeyboard) =>
            explain(field, byKeyboard, panel.figureClicked(field.dataset.figure)));
    }
    for (const { figure, accessibleName, tint } of calculator.figureRows()) {
        const field = fields.get(figure);
        field.setAttribute("aria-label", accessibleName);
        field.style.backgroundColor = tint;
    }
    byId("ResultKeyHint").textContent = calculator.resultFieldKeyHint();
    byId("Chart1Button").setAttribute("aria-label", calculator.chartTitle());
    // Enter and Space press the chart as a click with no pointer; the mouse leaves the focus
    // where it was, as the window's chart takes none.
    const chartButton = byId("Chart1Button");
    chartButton.addEventListener("click", (event) =>
        explain(chartButton, event.detail === 0, panel.chartClicked()));
    chartButton.addEventListener("mousedown", (event) => event.preventDefault());

    const showChart = (drawing) => {
        drawChart(chart, drawing);
        chartDescription.textContent = drawing.description;
    };
    showChart(calculator.emptyChart(chartView(byId("Chart1"))));

    for (const field of document.querySelectorAll("input.digits-only")) {
        acceptTypedDigitsOnly(calculator, field);
    }
    byId("Inputs").addEventListener("submit", (event) => event.preventDefault());

    const sayResult = createResultStatus(byId("Form1"));
    const calculate = () => {
        const outcome = calculator.calculate(
            byId("Edit1").value, byId("Edit2").value, byId("Edit14").value,
            byId("CheckBox3").checked, decimalSeparator(), chartView(byId("Chart1")));
        for (const { figure, text } of outcome.fields) fields.get(figure).value = text;
        if (outcome.chart) showChart(outcome.chart);
        sayResult(outcome.status);
        if (outcome.error) showErrorBox(outcome.error);
    };
    const clearResults = () => {
        for (const field of fields.values()) field.value = "";
        showChart(calculator.emptyChart(chartView(byId("Chart1"))));
    };
    const address = followAddress(calculator, { calculate, clearResults });
    byId("Button1").addEventListener("click", () => {
        calculate();
        address.calculated();
    });

    // From here a press of "Výpočet" calculates; the benchmark times the page up to this mark.
    performance.mark("cista-mzda:ready-to-calculate");

    byId("Button2").addEventListener("click", () => panel.assignmentClicked());

    startCreditLine(calculator, byId("CreditLine"));
    keepWholeExplanationForPrint(byId("Memo1"));
    await panel.start();
    document.documentElement.dataset.ready = "true";
    // The offline copy is no part of the first calculation, so its module comes after it.
    import("./offline.js").then(({ keepForOffline }) => keepForOffline());
}

start();
