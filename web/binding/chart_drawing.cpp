/*
 * Builds a ready-to-draw SVG description of the pie chart. The chart points and their measured
 * label extents go to pie_geometry's layout, whose boxes, angles and callout lines become
 * DrawingBox values, wedge shapes and CSS colours. DrawWageChart also adds a text description, and
 * DrawEmptyChart lays out only the title. SvgNumber and CssColor produce the attribute text.
 */
#include "web/binding/chart_drawing.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <optional>
#include <span>

#include "view/chart_model/chart_model.h"
#include "view/pie_geometry/pie_chart_geometry.h"
#include "wage/number_text.h"

namespace web {
namespace {

DrawingBox BoxOf(const pie_geometry::Rect& rect) {
    return {rect.Left(), rect.Top(), rect.Width(), rect.Height()};
}

// Measures every label and the title with textExtent, lays them out, then turns each layout slice
// into a drawn slice.
ChartDrawing Draw(pie_geometry::Size size, std::span<const chart_model::ChartPoint> points,
                  const TextExtent& textExtent) {
    std::vector<pie_geometry::PiePointInput> inputs;
    for (const chart_model::ChartPoint& point : points)
        inputs.push_back({point.Value, textExtent(point.Label)});
    const pie_geometry::PieChartLayout layout =
        pie_geometry::LayoutPieChart(size, textExtent(chart_model::ChartTitle), inputs);

    ChartDrawing drawing{
        .Width = size.Width,
        .Height = size.Height,
        .Title = std::string(chart_model::ChartTitle),
        .TitleBox = BoxOf(layout.TitleBox),
        .Pie = BoxOf(layout.PieBox),
        .Slices = {},
        .Description = {},
        .TitleColor = CssColor(chart_model::TitleColor),
        .CalloutColor = CssColor(chart_model::CalloutColor),
        .ShadowColor = CssColor(chart_model::MarkShadowColor),
        .OutlineColor = CssColor(chart_model::OutlineColor),
    };
    // points[i] and PaletteColor(i) are indexed by the layout slice, so the layout needs one slice
    // per input point, in the same order.
    for (std::size_t i = 0; i < layout.Slices.size(); ++i) {
        const pie_geometry::PieSliceLayout& slice = layout.Slices[i];
        const pie_geometry::Line& callout = slice.Callout;
        drawing.Slices.push_back({
            .Wedge = slice.WedgeDrawn ? std::optional<SvgShape>(WedgeShape(
                                            drawing.Pie, slice.StartDegrees, slice.EndDegrees))
                                      : std::nullopt,
            .Color = CssColor(chart_model::PaletteColor(i)),
            .Label = std::string(points[i].Label),
            .Callout = {callout.P1.X, callout.P1.Y, callout.P2.X, callout.P2.Y},
            .Mark = BoxOf(slice.MarkBox),
            .Shadow = BoxOf(slice.MarkBox.Translated(pie_geometry::MarkShadowWidth,
                                                     pie_geometry::MarkShadowWidth)),
        });
    }
    return drawing;
}

}  // namespace

// Uses only the low 24 bits, six lowercase hex digits from the top nibble down: 0x00FF8000 gives
// "#ff8000".
std::string CssColor(std::uint32_t rgb) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) text += Digits[(rgb >> shift) & 0xF];
    return text;
}

// Tries 1 to 17 significant digits: 12345 is rejected at 1 digit ("1e+04") and accepted at 5. A
// NaN never compares equal, so it falls through to the last form.
std::string SvgNumber(double value) {
    char text[32];
    // The shortest plain form that reads back exactly; the exponent form only if none does.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, value);
        if (std::strchr(text, 'e') == nullptr && std::strtod(text, nullptr) == value) return text;
    }
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Angles are in degrees, anticlockwise on screen from the positive x axis.
SvgShape WedgeShape(const DrawingBox& pie, double startDegrees, double endDegrees) {
    const double radiusX = pie.Width / 2.0;
    const double radiusY = pie.Height / 2.0;
    const double centreX = pie.X + radiusX;
    const double centreY = pie.Y + radiusY;
    // A span of 360 or more becomes a whole ellipse, because an arc whose start and end coincide
    // draws nothing.
    if (endDegrees - startDegrees >= 360) {
        return {"ellipse",
                {{"cx", SvgNumber(centreX)},
                 {"cy", SvgNumber(centreY)},
                 {"rx", SvgNumber(radiusX)},
                 {"ry", SvgNumber(radiusY)}}};
    }
    // A point of the rim; the screen's y grows downwards.
    const auto rim = [&](double degrees) {
        const double radians = degrees * std::numbers::pi / 180;
        return SvgNumber(centreX + radiusX * std::cos(radians)) + " " +
               SvgNumber(centreY - radiusY * std::sin(radians));
    };
    // With sweep flag 0 the arc runs anticlockwise on screen. For a 100 by 100 box at the origin,
    // 0 to 90 degrees gives "M 50 50 L 100 50 A 50 50 0 0 0 50 0 Z".
    const char* largeArc = endDegrees - startDegrees > 180 ? "1" : "0";
    return {"path",
            {{"d", "M " + SvgNumber(centreX) + " " + SvgNumber(centreY) + " L " +
                       rim(startDegrees) + " A " + SvgNumber(radiusX) + " " + SvgNumber(radiusY) +
                       " 0 " + largeArc + " 0 " + rim(endDegrees) + " Z"}}};
}

// With no points the description stays empty.
ChartDrawing DrawEmptyChart(pie_geometry::Size size, const TextExtent& textExtent) {
    return Draw(size, {}, textExtent);
}

ChartDrawing DrawWageChart(pie_geometry::Size size, const wage::WageBreakdown& breakdown,
                           char16_t decimalSeparator, const TextExtent& textExtent) {
    const auto points = chart_model::WageChartPoints(breakdown);
    ChartDrawing drawing = Draw(size, points, textExtent);
    // The description's numbers use the same FormatReal text as the fields, converted to UTF-8.
    drawing.Description = chart_model::DescribeChart(points, [decimalSeparator](double value) {
        return wage::ToUtf8(wage::FormatReal(value, decimalSeparator));
    });
    return drawing;
}

}  // namespace web
