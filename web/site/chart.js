// Draws the wage split chart as SVG from the drawing the C++ chart layout gives: the frame,
// the title, the wedges (shapes the C++ gives whole), the callout lines and the marks, in the
// places it computed.
const SVG = "http://www.w3.org/2000/svg";

function element(name, attributes, parent) {
    const node = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
    parent.append(node);
    return node;
}

function text(content, box, className, parent) {
    const node = element("text", {
        x: box.x + box.width / 2, y: box.y + box.height / 2,
        "text-anchor": "middle", "dominant-baseline": "central", class: className,
    }, parent);
    node.textContent = content;
    return node;
}

export function drawChart(svg, drawing) {
    svg.replaceChildren();
    svg.setAttribute("viewBox", `0 0 ${drawing.width} ${drawing.height}`);
    svg.setAttribute("width", drawing.width);
    svg.setAttribute("height", drawing.height);
    const w = drawing.width;
    const h = drawing.height;
    element("rect", { x: 0, y: 0, width: w, height: h, fill: "#f0f0f0" }, svg);
    element("path", { d: `M 0.5 ${h - 0.5} V 0.5 H ${w - 0.5}`, stroke: "#fff", fill: "none" }, svg);
    element("path", { d: `M 0.5 ${h - 0.5} H ${w - 0.5} V 0.5`, stroke: "#a0a0a0", fill: "none" }, svg);
    text(drawing.title.text, drawing.title, "chart-title", svg).setAttribute("fill", drawing.title.color);
    for (const { wedge, color } of drawing.slices) {
        if (wedge) {
            element(wedge.element, { ...wedge.attributes, fill: color,
                stroke: drawing.outlineColor, "stroke-width": 1 }, svg);
        }
    }
    for (const { callout } of drawing.slices) {
        element("line", { x1: callout.x1, y1: callout.y1, x2: callout.x2, y2: callout.y2,
            stroke: drawing.calloutColor, "stroke-width": 1 }, svg);
    }
    for (const { mark, shadow, label } of drawing.slices) {
        element("rect", { ...shadow, fill: drawing.shadowColor }, svg);
        element("rect", { x: mark.x + 0.5, y: mark.y + 0.5, width: mark.width - 1,
            height: mark.height - 1, class: "chart-mark", stroke: drawing.outlineColor }, svg);
        text(label, mark, "chart-mark-text", svg);
    }
}
