/*
 * Checks pie_geometry::LayoutPieChart on a 193×159 chart with a fixed title size and four fixed
 * label sizes, so that only the point values change between cases. A parameterised table sets the
 * expected span, wedge flag and callout anchor for each slice, and three table-wide tests check
 * these against the returned slices. The table-wide tests also check how callouts run from the rim
 * to the mark boxes, and that those boxes stay inside the chart without overlapping. Separate
 * tests cover where the title and pie sit, how marks that share an anchor stack, and a chart too
 * small for a pie.
 */
#include "ui/chart/pie_geometry/pie_chart_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

using pie_geometry::PieChartLayout;
using pie_geometry::PiePointInput;

const QSize ChartSize(193, 159);
const QSize TitleSize(98, 13);
// Text extents of "Mzda", "Soc.", "Zdrav." and "Daň" in an 11-pixel sans-serif face.
const std::array<QSize, 4> LabelSizes{QSize(25, 13), QSize(22, 13), QSize(31, 13), QSize(20, 13)};

// Pairs each value with the label size at the same index and lays out the fixed-size chart, so
// every case differs only in its values.
PieChartLayout Layout(const std::array<double, 4>& values) {
    std::array<PiePointInput, 4> points;
    for (std::size_t i = 0; i < 4; ++i) points[i] = {values[i], LabelSizes[i]};
    return pie_geometry::LayoutPieChart(ChartSize, TitleSize, points);
}

// Point on the ellipse inscribed in pieBox, with angles counted anticlockwise from 3 o'clock; y is
// subtracted because screen y grows downwards. Converting to QRectF gives the exact half-pixel
// centre (x + w/2) rather than QRect's rounded one, so 0 degrees lands on x + width.
QPointF RimPoint(const QRect& pieBox, double degrees) {
    const QRectF box(pieBox);
    const double radians = degrees * std::numbers::pi / 180;
    return {box.center().x() + box.width() / 2 * std::cos(radians),
            box.center().y() - box.height() / 2 * std::sin(radians)};
}

// Where a slice's callout must start; Anywhere means the position is not checked.
enum class MarkAt { Anywhere, ThreeOClock, NineOClock };

struct LayoutCase {
    const char* Name;
    std::array<double, 4> Values;
    std::array<double, 4> Spans;  // degrees, to a tenth
    // Whether the slice gets a painted wedge; a zero span never does.
    std::array<bool, 4> WedgeDrawn;
    std::array<MarkAt, 4> MarkPlaces;
};

constexpr MarkAt Any = MarkAt::Anywhere, Three = MarkAt::ThreeOClock, Nine = MarkAt::NineOClock;

// Spans are value / total × 360, with negatives counted by magnitude: 13400 of 14501 gives 332.66,
// shown as 332.7. In the all-zero case the first slice takes the whole circle, so its middle at
// 180 puts its mark at 9 o'clock, while the empty slices all sit at 360, which is 3 o'clock. A
// value of 1 in a million spans about 0.0004 degrees, which is too thin for a wedge.
const LayoutCase LayoutCases[] = {
    {"DefaultInputs",
     {13400, 451, 650, 0},
     {332.7, 11.2, 16.1, 0},
     {true, true, true, false},
     {Any, Any, Any, Three}},
    {"Gross30000",
     {40200, 1350, 1950, 3960},
     {304.9, 10.2, 14.8, 30.0},
     {true, true, true, true},
     {Any, Any, Any, Any}},
    {"AllZeros",
     {0, 0, 0, 0},
     {360, 0, 0, 0},
     {true, false, false, false},
     {Nine, Three, Three, Three}},
    {"NegativeWageByMagnitude",
     {-13400, -450, -649, 0},
     {332.7, 11.2, 16.1, 0},
     {true, true, true, false},
     {Any, Any, Any, Three}},
    {"SliverHasNoWedge",
     {1e6, 1, 0, 0},
     {360, 0, 0, 0},
     {true, false, false, false},
     {Any, Any, Three, Three}},
};

// Lets gtest show the case name in failure messages instead of the struct's bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.Name; }

class PieTable : public testing::TestWithParam<LayoutCase> {};

TEST_P(PieTable, CircleFrom3OClock) {
    const LayoutCase& c = GetParam();
    const PieChartLayout layout = Layout(c.Values);
    ASSERT_EQ(layout.Slices.size(), 4u);
    // Exact equality: the slices must close the circle with no drift at either end.
    EXPECT_EQ(layout.Slices.front().StartDegrees, 0.0);
    EXPECT_EQ(layout.Slices.back().EndDegrees, 360.0);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const pie_geometry::PieSliceLayout& slice = layout.Slices[i];
        // The tolerance of 0.05 matches the table's rounding to a tenth of a degree.
        EXPECT_NEAR(slice.SpanDegrees(), c.Spans[i], 0.05);
        if (i > 0) {
            // Each slice starts exactly where the one before it ends, so no gap or overlap can
            // build up.
            EXPECT_EQ(slice.StartDegrees, layout.Slices[i - 1].EndDegrees);
        }
        EXPECT_EQ(slice.WedgeDrawn, c.WedgeDrawn[i]);
    }
}

TEST_P(PieTable, MarkBeyondCallout) {
    const LayoutCase& c = GetParam();
    const PieChartLayout layout = Layout(c.Values);
    // A floating centre, so the distance comparisons below do not suffer from QRect's rounding.
    const QPointF centre = QRectF(layout.PieBox).center();
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const pie_geometry::PieSliceLayout& slice = layout.Slices[i];
        const double middle = (slice.StartDegrees + slice.EndDegrees) / 2;
        const QPointF rim = RimPoint(layout.PieBox, middle);
        // The callout starts on the rim at the slice's middle angle.
        EXPECT_NEAR(slice.Callout.x1(), rim.x(), 1e-9);
        EXPECT_NEAR(slice.Callout.y1(), rim.y(), 1e-9);
        // Outward by 8 pixels; only a move of its mark can bend the line vertically.
        EXPECT_NEAR(slice.Callout.dx(), 8 * std::cos(middle * std::numbers::pi / 180), 1e-9);
        EXPECT_EQ(slice.MarkBox.size(), pie_geometry::MarkBoxSize(LabelSizes[i]));
        // The box touches the callout's end and stands on the side away from the pie.
        const QPointF end = slice.Callout.p2();
        // Together, these two checks put the end within one pixel of the box's border: inside the
        // box grown by 1, but not inside it shrunk by 1.
        EXPECT_TRUE(QRectF(slice.MarkBox).adjusted(-1, -1, 1, 1).contains(end));
        EXPECT_FALSE(QRectF(slice.MarkBox).adjusted(1, 1, -1, -1).contains(end));
        EXPECT_GT(QLineF(centre, QRectF(slice.MarkBox).center()).length(),
                  QLineF(centre, end).length());

        // Uses x + width rather than right(), because QRect::right() is x + width - 1, whereas
        // RimPoint at 0 degrees yields x + width.
        const QPointF threeOClock(layout.PieBox.x() + layout.PieBox.width(), centre.y());
        const QPointF nineOClock(layout.PieBox.x(), centre.y());
        if (c.MarkPlaces[i] == Three) {
            EXPECT_EQ(slice.Callout.p1(), threeOClock);
        }
        if (c.MarkPlaces[i] == Nine) {
            EXPECT_EQ(slice.Callout.p1(), nineOClock);
        }
    }
}

TEST_P(PieTable, MarksFitApart) {
    const PieChartLayout layout = Layout(GetParam().Values);
    const QRect chartRect(QPoint(0, 0), ChartSize);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QRect& box = layout.Slices[i].MarkBox;
        // The box grown by the shadow width to the right and bottom must still fit inside the
        // chart.
        EXPECT_TRUE(chartRect.contains(
            box.adjusted(0, 0, pie_geometry::MarkShadowWidth, pie_geometry::MarkShadowWidth)))
            << box.x() << "," << box.y();
        // Each pair is checked once, against every earlier mark.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(box.intersects(layout.Slices[j].MarkBox)) << "with mark " << j;
    }
}

// Names each instance after its case, for example DefaultInputs.
INSTANTIATE_TEST_SUITE_P(Splits, PieTable, testing::ValuesIn(LayoutCases),
                         [](const auto& info) { return info.param.Name; });

// Slices[2] ("Zdrav.") has the widest label, so its mark sets the margin that both sides need for
// a callout plus a mark.
TEST(PieLayout, PieIsAnEllipseBelowTheTitleWithRoomForTheMarks) {
    const PieChartLayout layout = Layout({13400, 451, 650, 0});
    EXPECT_EQ(layout.TitleBox.size(), TitleSize);
    // One pixel of slack allows for integer centring.
    const int middle = ChartSize.width() / 2;
    EXPECT_LE(std::abs(layout.TitleBox.center().x() - middle), 1);
    EXPECT_GT(layout.PieBox.top(), layout.TitleBox.bottom());
    // The chart area is not square, so the pie is stretched into an ellipse.
    EXPECT_NE(layout.PieBox.width(), layout.PieBox.height());
    const QSize widestMark = pie_geometry::MarkBoxSize(LabelSizes[2]);
    EXPECT_GE(layout.PieBox.left(), pie_geometry::CalloutLength + widestMark.width());
    EXPECT_LE(layout.PieBox.right(),
              ChartSize.width() - 1 - pie_geometry::CalloutLength - widestMark.width());
}

// With all values zero, slices 1 to 3 share the 3 o'clock anchor, so each mark must sit directly
// below the previous one.
TEST(PieLayout, CoincidingMarksStackDownwardsInPointOrder) {
    const PieChartLayout layout = Layout({0, 0, 0, 0});
    const int height = layout.Slices[1].MarkBox.height();
    for (std::size_t i = 2; i < 4; ++i) {
        SCOPED_TRACE(i);
        const pie_geometry::PieSliceLayout& above = layout.Slices[i - 1];
        const pie_geometry::PieSliceLayout& mark = layout.Slices[i];
        // QRect's bottom is inclusive, so bottom() + 1 is the first free row.
        EXPECT_EQ(mark.MarkBox.top(), above.MarkBox.bottom() + 1);
        EXPECT_EQ(mark.Callout.y2() - above.Callout.y2(), height);  // the line's end moves too
        // Only the line's end moves; its start on the rim stays shared.
        EXPECT_EQ(mark.Callout.y1(), above.Callout.y1());
    }
}

// A 30×30 chart has less room than the 98-pixel title and the margins need, yet the box sizes must
// clamp at zero; the single point still spans the whole circle.
TEST(PieLayout, TinyChartGivesAnEmptyPieBoxInsteadOfANegativeOne) {
    const std::array<PiePointInput, 1> point{{{5, QSize(25, 13)}}};
    const PieChartLayout layout = pie_geometry::LayoutPieChart(QSize(30, 30), TitleSize, point);
    EXPECT_GE(layout.PieBox.width(), 0);
    EXPECT_GE(layout.PieBox.height(), 0);
    ASSERT_EQ(layout.Slices.size(), 1u);
    EXPECT_EQ(layout.Slices[0].SpanDegrees(), 360.0);
}

}  // namespace
