#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "wage/wage_calculator.h"

// The wage split chart as the page draws it: every place, colour and text worked out here from
// the chart's layout, so that the page only draws shapes.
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
    std::string Color;  // #RRGGBB
    std::u16string Label;
    DrawingLine Callout;
    DrawingBox Mark;    // border included
    DrawingBox Shadow;  // drawn under the mark
};

struct ChartDrawing {
    int Width, Height;
    std::u16string TitleText;
    DrawingBox Title;
    DrawingBox Pie;  // the ellipse's bounding box
    std::vector<ChartSlice> Slices;
    std::u16string Description;  // the slices as text, for screen readers
};

// The width in pixels of a text in the chart's font (8-point Arial).
using TextWidth = std::function<int(std::u16string_view)>;

// The chart before any calculation: its frame and title.
ChartDrawing DrawEmptyChart(const TextWidth& textWidth);

// The chart after a calculation: the four slices of `breakdown`, their values written with
// `decimalSeparator` in the description.
ChartDrawing DrawWageChart(const wage::WageBreakdown& breakdown, char16_t decimalSeparator,
                           const TextWidth& textWidth);

}  // namespace web
