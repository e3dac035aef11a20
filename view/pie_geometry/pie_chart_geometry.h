#pragma once

#include <span>
#include <vector>

#include "view/pie_geometry/pie_values.h"

// Where everything of the wage pie goes, worked out from the chart's size and the sizes of its
// texts alone, so that the painting code only draws what this returns.
namespace pie_geometry {

inline constexpr int BevelWidth = 1;
inline constexpr int ChartMargin = 4;  // between the bevel and the title or plotting area
inline constexpr int TitleGap = 3;     // between the title and the plotting area
inline constexpr int CalloutLength = 8;
inline constexpr int MarkPaddingX = 2;  // between a mark's border and its text
inline constexpr int MarkPaddingY = 1;
inline constexpr int MarkShadowWidth = 3;

struct PiePointInput {
    double Value;
    Size LabelSize;  // the label's text extent in the mark font
};

struct PieSliceLayout {
    double StartDegrees;  // counter-clockwise from 3 o'clock
    double EndDegrees;
    bool WedgeDrawn;
    Line Callout;  // from the rim outward to the mark
    Rect MarkBox;  // border included, shadow excluded

    double SpanDegrees() const { return EndDegrees - StartDegrees; }
};

struct PieChartLayout {
    Rect TitleBox;
    Rect PieBox;  // bounding box of the pie's ellipse
    std::vector<PieSliceLayout> Slices;
};

PieChartLayout LayoutPieChart(Size chartSize, Size titleSize,
                              std::span<const PiePointInput> points);

// The size of a mark's box around a label of the given text extent.
Size MarkBoxSize(Size labelSize);

}  // namespace pie_geometry
