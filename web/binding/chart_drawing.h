#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "view/pie_geometry/pie_values.h"
#include "wage/wage_calculator.h"

// The wage split chart as the page draws it: every place, colour and text worked out here from
// the chart's model and layout, so that the page only draws shapes.
namespace web {

struct DrawingBox {
    int X, Y, Width, Height;
};

struct DrawingLine {
    double X1, Y1, X2, Y2;
};

// An SVG element ready to draw: its name and its attributes, in order.
struct SvgShape {
    std::string Element;
    std::vector<std::pair<std::string, std::string>> Attributes;
};

struct ChartSlice {
    std::optional<SvgShape> Wedge;  // nothing for a slice too thin to draw
    std::string Color;              // #rrggbb
    std::string Label;
    DrawingLine Callout;
    DrawingBox Mark;    // border included
    DrawingBox Shadow;  // drawn under the mark
};

struct ChartDrawing {
    int Width, Height;
    std::string Title;
    DrawingBox TitleBox;
    DrawingBox Pie;  // the ellipse's bounding box
    std::vector<ChartSlice> Slices;
    std::string Description;  // the slices as text, for screen readers
    std::string TitleColor, CalloutColor, ShadowColor, OutlineColor;
};

// The extent in pixels of a UTF-8 text in the chart's font (8-point Arial), as the page lays it
// out.
using TextExtent = std::function<pie_geometry::Size(std::string_view)>;

// "#rrggbb" of 0xRRGGBB.
std::string CssColor(std::uint32_t rgb);

// A number as SVG takes it: the fewest digits that read back as `value`.
std::string SvgNumber(double value);

// The outline of the slice of the ellipse in `pie` from `startDegrees` to `endDegrees`,
// counter-clockwise from 3 o'clock: the whole ellipse when it takes the full circle, else the
// wedge from the centre along the rim.
SvgShape WedgeShape(const DrawingBox& pie, double startDegrees, double endDegrees);

// The chart of `size` before any calculation: its frame and title.
ChartDrawing DrawEmptyChart(pie_geometry::Size size, const TextExtent& textExtent);

// The chart after a calculation: the four slices of `breakdown`, their values written with
// `decimalSeparator` in the description.
ChartDrawing DrawWageChart(pie_geometry::Size size, const wage::WageBreakdown& breakdown,
                           char16_t decimalSeparator, const TextExtent& textExtent);

}  // namespace web
