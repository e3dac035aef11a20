/*
 * Tests the pie chart layout against a fixed chart, title and four label sizes. Each table case
 * runs through three parameterised checks: slice angles and which wedges get drawn, where each
 * callout starts on the rim and where its mark box stands, and whether the marks fit inside the
 * chart without overlapping. Separate tests cover the title and ellipse placement, the stacking of
 * marks that share a rim point, and a chart too small to hold a pie.
 */
#include "view/pie_geometry/pie_chart_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

using pie_geometry::PieChartLayout;
using pie_geometry::PiePointInput;
using pie_geometry::Point;
using pie_geometry::Rect;
using pie_geometry::Size;

const Size ChartSize{193, 159};
const Size TitleSize{98, 13};
// Text extents of "Mzda", "Soc.", "Zdrav." and "Daň" in an 11-pixel sans-serif face.
const std::array<Size, 4> LabelSizes{Size{25, 13}, Size{22, 13}, Size{31, 13}, Size{20, 13}};

// Pairs each value with the label size of the same index, so slice i always carries label i.
PieChartLayout Layout(const std::array<double, 4>& values) {
    std::array<PiePointInput, 4> points;
    for (std::size_t i = 0; i < 4; ++i) points[i] = {values[i], LabelSizes[i]};
    return pie_geometry::LayoutPieChart(ChartSize, TitleSize, points);
}

// Angles run counterclockwise from three o'clock; Y is subtracted because screen Y grows
// downwards. For example, 90 degrees gives the top of the ellipse.
Point RimPoint(const Rect& pieBox, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {pieBox.ExactCenter().X + pieBox.Width() / 2.0 * std::cos(radians),
            pieBox.ExactCenter().Y - pieBox.Height() / 2.0 * std::sin(radians)};
}

// Whether `p` lies in the area the box's pixels cover, grown by `margin` on every side.
bool CoversPoint(const Rect& box, double margin, Point p) {
    // The right and bottom edges are inclusive pixels, so the area they cover reaches one unit
    // further.
    return p.X >= box.Left() - margin && p.X <= box.Right() + 1 + margin &&
           p.Y >= box.Top() - margin && p.Y <= box.Bottom() + 1 + margin;
}

double Distance(Point a, Point b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

enum class MarkAt { Anywhere, ThreeOClock, NineOClock };

struct LayoutCase {
    const char* Name;
    std::array<double, 4> Values;
    // Each span is the slice's share of the sum of the magnitudes. For example, DefaultInputs sums
    // to 14501, and 13400 / 14501 * 360 is about 332.7.
    std::array<double, 4> Spans;  // degrees, to a tenth
    std::array<bool, 4> WedgeDrawn;
    std::array<MarkAt, 4> MarkPlaces;
};

// A zero-span slice at the end of the circle sits at 360 degrees, so its mark lands at three
// o'clock. The only slice of AllZeros spans 0 to 360 degrees, which puts its middle at 180, nine
// o'clock.
constexpr MarkAt Any = MarkAt::Anywhere, Three = MarkAt::ThreeOClock, Nine = MarkAt::NineOClock;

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

// Lets gtest print a failing case by its name instead of by its bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.Name; }

class PieTable : public testing::TestWithParam<LayoutCase> {};

TEST_P(PieTable, CircleFrom3OClock) {
    const LayoutCase& c = GetParam();
    const PieChartLayout layout = Layout(c.Values);
    ASSERT_EQ(layout.Slices.size(), 4u);
    EXPECT_EQ(layout.Slices.front().StartDegrees, 0.0);
    EXPECT_EQ(layout.Slices.back().EndDegrees, 360.0);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const pie_geometry::PieSliceLayout& slice = layout.Slices[i];
        // The tolerance of 0.05 matches spans given to a tenth of a degree. It also lets the
        // sliver's 360 / 1000001 degrees count as 0.
        EXPECT_NEAR(slice.SpanDegrees(), c.Spans[i], 0.05);
        if (i > 0) {
            EXPECT_EQ(slice.StartDegrees, layout.Slices[i - 1].EndDegrees);
        }
        EXPECT_EQ(slice.WedgeDrawn, c.WedgeDrawn[i]);
    }
}

TEST_P(PieTable, MarkBeyondCallout) {
    const LayoutCase& c = GetParam();
    const PieChartLayout layout = Layout(c.Values);
    const Point centre = layout.PieBox.ExactCenter();
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const pie_geometry::PieSliceLayout& slice = layout.Slices[i];
        const double middle = (slice.StartDegrees + slice.EndDegrees) / 2;
        // The callout starts on the rim at the middle of its slice, so a zero-span slice still
        // gets a point.
        const Point rim = RimPoint(layout.PieBox, middle);
        EXPECT_NEAR(slice.Callout.P1.X, rim.X, 1e-9);
        EXPECT_NEAR(slice.Callout.P1.Y, rim.Y, 1e-9);
        // Outward by 8 pixels; only a move of its mark can bend the line vertically.
        EXPECT_NEAR(slice.Callout.Dx(), 8 * std::cos(middle * std::numbers::pi / 180), 1e-9);
        EXPECT_EQ(slice.MarkBox.Extent(), pie_geometry::MarkBoxSize(LabelSizes[i]));
        // The box touches the callout's end and stands on the side away from the pie.
        const Point end = slice.Callout.P2;
        // With a margin of 1 the end is inside the box, and with a margin of -1 it is not.
        // Together these put the end on the box's border.
        EXPECT_TRUE(CoversPoint(slice.MarkBox, 1, end));
        EXPECT_FALSE(CoversPoint(slice.MarkBox, -1, end));
        EXPECT_GT(Distance(centre, slice.MarkBox.ExactCenter()), Distance(centre, end));

        // Taken as the rim point at 0 degrees, which is the pie box's left plus its full width.
        const Point threeOClock{static_cast<double>(layout.PieBox.Left() + layout.PieBox.Width()),
                                centre.Y};
        const Point nineOClock{static_cast<double>(layout.PieBox.Left()), centre.Y};
        if (c.MarkPlaces[i] == Three) {
            EXPECT_DOUBLE_EQ(slice.Callout.P1.X, threeOClock.X);
            EXPECT_DOUBLE_EQ(slice.Callout.P1.Y, threeOClock.Y);
        }
        if (c.MarkPlaces[i] == Nine) {
            EXPECT_DOUBLE_EQ(slice.Callout.P1.X, nineOClock.X);
            EXPECT_DOUBLE_EQ(slice.Callout.P1.Y, nineOClock.Y);
        }
    }
}

TEST_P(PieTable, MarksFitApart) {
    const PieChartLayout layout = Layout(GetParam().Values);
    const Rect chartRect(pie_geometry::Pixel{0, 0}, ChartSize);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Rect& box = layout.Slices[i].MarkBox;
        // The mark, grown on the right and bottom by its shadow, has to fit inside the chart.
        EXPECT_TRUE(chartRect.Contains(
            box.Adjusted(0, 0, pie_geometry::MarkShadowWidth, pie_geometry::MarkShadowWidth)))
            << box.Left() << "," << box.Top();
        // Checking only earlier marks tests each pair once.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(box.Intersects(layout.Slices[j].MarkBox)) << "with mark " << j;
    }
}

// Each case's Name becomes the test's suffix, so it has to be a valid test name.
INSTANTIATE_TEST_SUITE_P(Splits, PieTable, testing::ValuesIn(LayoutCases),
                         [](const auto& info) { return info.param.Name; });

TEST(PieLayout, PieIsAnEllipseBelowTheTitleWithRoomForTheMarks) {
    const PieChartLayout layout = Layout({13400, 451, 650, 0});
    EXPECT_EQ(layout.TitleBox.Extent(), TitleSize);
    const int middle = ChartSize.Width / 2;
    EXPECT_LE(std::abs(layout.TitleBox.Center().X - middle), 1);
    EXPECT_GT(layout.PieBox.Top(), layout.TitleBox.Bottom());
    // Unequal sides make the pie an ellipse rather than a circle.
    EXPECT_NE(layout.PieBox.Width(), layout.PieBox.Height());
    // Label 2 is the widest at 31 pixels, so both sides must leave room for a callout plus that
    // mark.
    const Size widestMark = pie_geometry::MarkBoxSize(LabelSizes[2]);
    EXPECT_GE(layout.PieBox.Left(), pie_geometry::CalloutLength + widestMark.Width);
    EXPECT_LE(layout.PieBox.Right(),
              ChartSize.Width - 1 - pie_geometry::CalloutLength - widestMark.Width);
}

TEST(PieLayout, CoincidingMarksStackDownwardsInPointOrder) {
    // With every value at zero, slices 1 to 3 all start at three o'clock, so their marks would
    // coincide.
    const PieChartLayout layout = Layout({0, 0, 0, 0});
    const int height = layout.Slices[1].MarkBox.Height();
    for (std::size_t i = 2; i < 4; ++i) {
        SCOPED_TRACE(i);
        const pie_geometry::PieSliceLayout& above = layout.Slices[i - 1];
        const pie_geometry::PieSliceLayout& mark = layout.Slices[i];
        // Bottom is inclusive, so the next mark begins on the row just after it.
        EXPECT_EQ(mark.MarkBox.Top(), above.MarkBox.Bottom() + 1);
        EXPECT_EQ(mark.Callout.P2.Y - above.Callout.P2.Y, height);  // the line's end moves too
        EXPECT_EQ(mark.Callout.P1.Y, above.Callout.P1.Y);
    }
}

// A 30-by-30 chart cannot hold the title and margins, so the pie box would shrink below zero if it
// were not clamped.
TEST(PieLayout, TinyChartGivesAnEmptyPieBoxInsteadOfANegativeOne) {
    const std::array<PiePointInput, 1> point{{{5, Size{25, 13}}}};
    const PieChartLayout layout = pie_geometry::LayoutPieChart(Size{30, 30}, TitleSize, point);
    EXPECT_GE(layout.PieBox.Width(), 0);
    EXPECT_GE(layout.PieBox.Height(), 0);
    ASSERT_EQ(layout.Slices.size(), 1u);
    // A single point takes the whole circle even when the box is empty.
    EXPECT_EQ(layout.Slices[0].SpanDegrees(), 360.0);
}

}  // namespace
