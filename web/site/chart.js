// Draws the wage split chart as SVG from the drawing the C++ chart layout gives: the frame,
// the title, the wedges, the callout lines and the marks, in the places it computed.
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

// A point of the ellipse at `degrees` counter-clockwise from 3 o'clock, on the screen.
function rim(pie, degrees) {
    const radians = (degrees * Math.PI) / 180;
    return [pie.x + pie.width / 2 + (pie.width / 2) * Math.cos(radians),
        pie.y + pie.height / 2 - (pie.height / 2) * Math.sin(radians)];
}

function wedge(pie, slice, outline, parent) {
    const style = { fill: slice.color, stroke: outline, "stroke-width": 1 };
    if (slice.end - slice.start >= 360) {
        element("ellipse", { cx: pie.x + pie.width / 2, cy: pie.y + pie.height / 2,
            rx: pie.width / 2, ry: pie.height / 2, ...style }, parent);
        return;
    }
    const [x0, y0] = rim(pie, slice.start);
    const [x1, y1] = rim(pie, slice.end);
    const large = slice.end - slice.start > 180 ? 1 : 0;
    const centre = `${pie.x + pie.width / 2} ${pie.y + pie.height / 2}`;
    element("path", {
        d: `M ${centre} L ${x0} ${y0} A ${pie.width / 2} ${pie.height / 2} 0 ${large} 0 ${x1} ${y1} Z`,
        ...style,
    }, parent);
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
    for (const slice of drawing.slices) {
        if (slice.wedge) wedge(drawing.pie, slice, drawing.outlineColor, svg);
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
