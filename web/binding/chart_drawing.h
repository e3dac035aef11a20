#pragma once

#include <functional>
#include <string>
#include <string_view>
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

struct ChartSlice {
    double StartDegrees;  // counter-clockwise from 3 o'clock
    double EndDegrees;
    bool WedgeDrawn;
    std::string Color;  // #rrggbb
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

// The chart of `size` before any calculation: its frame and title.
ChartDrawing DrawEmptyChart(pie_geometry::Size size, const TextExtent& textExtent);

// The chart after a calculation: the four slices of `breakdown`, their values written with
// `decimalSeparator` in the description.
ChartDrawing DrawWageChart(pie_geometry::Size size, const wage::WageBreakdown& breakdown,
                           char16_t decimalSeparator, const TextExtent& textExtent);

}  // namespace web
