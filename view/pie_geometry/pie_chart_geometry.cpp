#include "view/pie_geometry/pie_chart_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pie_geometry {
namespace {

constexpr double FullCircle = 360.0;
constexpr double OneRadianInDegrees = 180.0 / std::numbers::pi;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The outward direction at an angle, in screen coordinates (y grows downwards).
Point Direction(double degrees) {
    return {std::cos(Radians(degrees)), -std::sin(Radians(degrees))};
}

struct Ellipse {
    Point Centre;
    double RadiusX, RadiusY;

    Point RimPoint(double degrees) const {
        const Point d = Direction(degrees);
        return {Centre.X + RadiusX * d.X, Centre.Y + RadiusY * d.Y};
    }
};

Pixel PixelOf(Point p) {
    return {static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y))};
}

// The angles where the slices meet, in point order: slice i runs from boundary i to i + 1. The
// last one is exactly a full circle, and a zero total leaves the whole circle to the first slice.
std::vector<double> SliceBoundaries(std::span<const PiePointInput> points) {
    double total = 0;
    for (const PiePointInput& p : points) total += std::abs(p.Value);

    std::vector<double> boundaries{0.0};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double span = total > 0 ? FullCircle * std::abs(points[i].Value) / total
                                      : (i == 0 ? FullCircle : 0.0);
        boundaries.push_back(boundaries.back() + span);
    }
    boundaries.back() = FullCircle;
    return boundaries;
}

Rect PieBox(Rect plotArea, std::span<const PiePointInput> points) {
    Size largestMark{0, 0};
    for (const PiePointInput& p : points)
        largestMark = largestMark.ExpandedTo(MarkBoxSize(p.LabelSize));
    const int roomX = CalloutLength + largestMark.Width + MarkShadowWidth;
    const int roomY = CalloutLength + largestMark.Height + MarkShadowWidth;
    Rect box = plotArea.Adjusted(roomX, roomY, -roomX, -roomY);
    if (box.Width() <= 0 || box.Height() <= 0) return Rect(plotArea.Center(), Size{0, 0});
    // Even sides put the centre and the rim's ends on whole coordinates, so a rim point on an axis
    // never lies halfway between two pixels, where the slightest angle would change its pixel.
    box.SetWidth(box.Width() - box.Width() % 2);
    box.SetHeight(box.Height() - box.Height() % 2);
    return box;
}

// The box stands beyond the callout's end, touching it with the side or corner that faces the
// pie, so it moves smoothly round the pie as the angle changes.
Rect MarkBoxAt(Point calloutEnd, double degrees, Size size) {
    const Point d = Direction(degrees);
    const double reach = std::max(std::abs(d.X), std::abs(d.Y));
    const Point boxCentre{calloutEnd.X + size.Width / 2.0 * d.X / reach,
                          calloutEnd.Y + size.Height / 2.0 * d.Y / reach};
    const Pixel topLeft{static_cast<int>(std::lround(boxCentre.X - size.Width / 2.0)),
                        static_cast<int>(std::lround(boxCentre.Y - size.Height / 2.0))};
    return Rect(topLeft, size);
}

// A later mark that overlaps an earlier one moves vertically by the overlap, the moves adding up.
void SeparateMarks(std::vector<PieSliceLayout>& slices) {
    for (std::size_t i = 0; i < slices.size(); ++i) {
        PieSliceLayout& mark = slices[i];
        for (std::size_t j = 0; j < i; ++j) {
            const Rect& earlier = slices[j].MarkBox;
            if (!mark.MarkBox.Intersects(earlier)) continue;
            const int overlap = mark.MarkBox.Intersected(earlier).Height();
            const int shift = mark.MarkBox.Top() < earlier.Top() ? -overlap : overlap;
            mark.MarkBox.Translate(0, shift);
            mark.Callout.P2 = mark.Callout.P2 + Point{0, static_cast<double>(shift)};
        }
    }
}

}  // namespace

Size MarkBoxSize(Size labelSize) {
    return labelSize + Size{2 * (MarkPaddingX + 1), 2 * (MarkPaddingY + 1)};
}

PieChartLayout LayoutPieChart(Size chartSize, Size titleSize,
                              std::span<const PiePointInput> points) {
    PieChartLayout layout;
    const Rect inner = Rect(Pixel{0, 0}, chartSize)
                           .Adjusted(BevelWidth + ChartMargin, BevelWidth + ChartMargin,
                                     -(BevelWidth + ChartMargin), -(BevelWidth + ChartMargin));
    layout.TitleBox = Rect(Pixel{(chartSize.Width - titleSize.Width) / 2, inner.Top()}, titleSize);
    Rect plotArea = inner;
    plotArea.SetTop(layout.TitleBox.Bottom() + 1 + TitleGap);
    layout.PieBox = PieBox(plotArea, points);

    const Ellipse ellipse{layout.PieBox.ExactCenter(), layout.PieBox.Width() / 2.0,
                          layout.PieBox.Height() / 2.0};
    const std::vector<double> boundaries = SliceBoundaries(points);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double start = boundaries[i], end = boundaries[i + 1];
        const bool drawn = end - start > OneRadianInDegrees ||
                           PixelOf(ellipse.RimPoint(start)) != PixelOf(ellipse.RimPoint(end));
        const double middle = (start + end) / 2;
        const Point rim = ellipse.RimPoint(middle);
        const Line callout{rim, rim + CalloutLength * Direction(middle)};
        layout.Slices.push_back({start, end, drawn, callout,
                                 MarkBoxAt(callout.P2, middle, MarkBoxSize(points[i].LabelSize))});
    }
    SeparateMarks(layout.Slices);
    return layout;
}

}  // namespace pie_geometry
