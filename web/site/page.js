// Binds the page to the calculator's C++ (cista-mzda.js and its WebAssembly): every figure,
// text, message, file name and drawing comes from there; this layer only moves events and texts
// between the page and it.
import createCalculator from "./cista-mzda.js";
import { showErrorBox } from "./error_box.js";
import { drawChart } from "./chart.js";
import { startCreditLine } from "./credit_line.js";
import { createPanel } from "./panel.js";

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

// The fields the design makes digits-only take typed digits only; pasted text goes through as
// it is, and the conversion judges it.
function acceptTypedDigitsOnly(field) {
    field.addEventListener("beforeinput", (event) => {
        if (event.inputType === "insertText" && event.data && !/^[0-9]+$/.test(event.data)) {
            event.preventDefault();
        }
    });
}

// A click, Enter or Space on a result field.
function onActivate(element, handler) {
    element.addEventListener("click", handler);
    element.addEventListener("keydown", (event) => {
        if (event.key === "Enter" || event.key === " ") {
            event.preventDefault();
            handler();
        }
    });
}

async function start() {
    const calculator = await createCalculator();
    const chart = byId("Chart1Drawing");
    const chartDescription = byId("Chart1Description");
    const reportError = (message) => showErrorBox(calculator.errorBox(message));
    const panel = createPanel(calculator, byId("Memo1"), byId("Memo1Announcement"), reportError);

    const fields = new Map();
    for (const field of document.querySelectorAll("input[data-figure]")) {
        fields.set(field.dataset.figure, field);
        onActivate(field, () => panel.figureClicked(field.dataset.figure));
    }
    for (const { figure, accessibleName, tint } of calculator.figureRows()) {
        const field = fields.get(figure);
        field.setAttribute("aria-label", accessibleName);
        field.style.backgroundColor = tint;
    }
    byId("ResultKeyHint").textContent = calculator.resultFieldKeyHint();
    byId("Chart1Button").setAttribute("aria-label", calculator.chartTitle());
    byId("Chart1Button").addEventListener("click", () => panel.chartClicked());

    const showChart = (drawing) => {
        drawChart(chart, drawing);
        chartDescription.textContent = drawing.description;
    };
    showChart(calculator.emptyChart(chartView(byId("Chart1"))));

    for (const field of document.querySelectorAll("input.digits-only")) acceptTypedDigitsOnly(field);
    byId("Inputs").addEventListener("submit", (event) => event.preventDefault());

    byId("Button1").addEventListener("click", () => {
        const outcome = calculator.calculate(
            byId("Edit1").value, byId("Edit2").value, byId("Edit14").value,
            byId("CheckBox3").checked, decimalSeparator(), chartView(byId("Chart1")));
        for (const { figure, text } of outcome.fields) fields.get(figure).value = text;
        if (outcome.chart) showChart(outcome.chart);
        if (outcome.error) showErrorBox(outcome.error);
    });

    // From here a press of "Výpočet" calculates; the benchmark times the page up to this mark.
    performance.mark("cista-mzda:ready-to-calculate");

    byId("CheckBox1").addEventListener("change", () => panel.fragmentsToggled());
    byId("CheckBox2").addEventListener("change", () => panel.wholeProgramToggled());
    byId("Button2").addEventListener("click", () => panel.assignmentClicked());

    startCreditLine(calculator, byId("CreditLine"));
    await panel.start();
    document.documentElement.dataset.ready = "true";
}

start();
