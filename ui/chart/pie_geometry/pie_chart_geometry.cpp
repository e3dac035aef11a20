#include "ui/chart/pie_geometry/pie_chart_geometry.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace pie_geometry {
namespace {

constexpr double FullCircle = 360.0;
constexpr double OneRadianInDegrees = 180.0 / std::numbers::pi;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The outward direction at an angle, in screen coordinates (y grows downwards).
QPointF Direction(double degrees) {
    return {std::cos(Radians(degrees)), -std::sin(Radians(degrees))};
}

struct Ellipse {
    QPointF Centre;
    double RadiusX, RadiusY;

    QPointF RimPoint(double degrees) const {
        const QPointF d = Direction(degrees);
        return {Centre.x() + RadiusX * d.x(), Centre.y() + RadiusY * d.y()};
    }
};

QPoint PixelOf(QPointF p) {
    return {static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))};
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

QRect PieBox(QRect plotArea, std::span<const PiePointInput> points) {
    QSize largestMark(0, 0);
    for (const PiePointInput& p : points)
        largestMark = largestMark.expandedTo(MarkBoxSize(p.LabelSize));
    const int roomX = CalloutLength + largestMark.width() + MarkShadowWidth;
    const int roomY = CalloutLength + largestMark.height() + MarkShadowWidth;
    QRect box = plotArea.adjusted(roomX, roomY, -roomX, -roomY);
    if (box.width() <= 0 || box.height() <= 0) return QRect(plotArea.center(), QSize(0, 0));
    // Even sides put the centre and the rim's ends on whole coordinates, so a rim point on an axis
    // never lies halfway between two pixels, where the slightest angle would change its pixel.
    box.setWidth(box.width() - box.width() % 2);
    box.setHeight(box.height() - box.height() % 2);
    return box;
}

// The box stands beyond the callout's end, touching it with the side or corner that faces the
// pie, so it moves smoothly round the pie as the angle changes.
QRect MarkBoxAt(QPointF calloutEnd, double degrees, QSize size) {
    const QPointF d = Direction(degrees);
    const double reach = std::max(std::abs(d.x()), std::abs(d.y()));
    const QPointF boxCentre(calloutEnd.x() + size.width() / 2.0 * d.x() / reach,
                            calloutEnd.y() + size.height() / 2.0 * d.y() / reach);
    const QPoint topLeft(static_cast<int>(std::lround(boxCentre.x() - size.width() / 2.0)),
                         static_cast<int>(std::lround(boxCentre.y() - size.height() / 2.0)));
    return QRect(topLeft, size);
}

// A later mark that overlaps an earlier one moves vertically by the overlap, the moves adding up.
void SeparateMarks(std::vector<PieSliceLayout>& slices) {
    for (std::size_t i = 0; i < slices.size(); ++i) {
        PieSliceLayout& mark = slices[i];
        for (std::size_t j = 0; j < i; ++j) {
            const QRect& earlier = slices[j].MarkBox;
            if (!mark.MarkBox.intersects(earlier)) continue;
            const int overlap = mark.MarkBox.intersected(earlier).height();
            const int shift = mark.MarkBox.top() < earlier.top() ? -overlap : overlap;
            mark.MarkBox.translate(0, shift);
            mark.Callout.setP2(mark.Callout.p2() + QPointF(0, shift));
        }
    }
}

}  // namespace

QSize MarkBoxSize(QSize labelSize) {
    return labelSize + QSize(2 * (MarkPaddingX + 1), 2 * (MarkPaddingY + 1));
}

PieChartLayout LayoutPieChart(QSize chartSize, QSize titleSize,
                              std::span<const PiePointInput> points) {
    PieChartLayout layout;
    const QRect inner = QRect(QPoint(0, 0), chartSize)
                            .adjusted(BevelWidth + ChartMargin, BevelWidth + ChartMargin,
                                      -(BevelWidth + ChartMargin), -(BevelWidth + ChartMargin));
    layout.TitleBox =
        QRect(QPoint((chartSize.width() - titleSize.width()) / 2, inner.top()), titleSize);
    QRect plotArea = inner;
    plotArea.setTop(layout.TitleBox.bottom() + 1 + TitleGap);
    layout.PieBox = PieBox(plotArea, points);

    const Ellipse ellipse{QRectF(layout.PieBox).center(), layout.PieBox.width() / 2.0,
                          layout.PieBox.height() / 2.0};
    const std::vector<double> boundaries = SliceBoundaries(points);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double start = boundaries[i], end = boundaries[i + 1];
        const bool drawn = end - start > OneRadianInDegrees ||
                           PixelOf(ellipse.RimPoint(start)) != PixelOf(ellipse.RimPoint(end));
        const double middle = (start + end) / 2;
        const QPointF rim = ellipse.RimPoint(middle);
        const QLineF callout(rim, rim + CalloutLength * Direction(middle));
        layout.Slices.push_back(
            {start, end, drawn, callout,
             MarkBoxAt(callout.p2(), middle, MarkBoxSize(points[i].LabelSize))});
    }
    SeparateMarks(layout.Slices);
    return layout;
}

}  // namespace pie_geometry
