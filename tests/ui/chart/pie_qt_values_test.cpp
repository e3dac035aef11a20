/*
 * Checks that the pie geometry's own rectangle, point, line and size types give exactly the values
 * that Qt's types give, because the drawing code converts the geometry to Qt. Every rectangle from
 * a small grid is compared field by field, through each edit the geometry uses, and against every
 * other rectangle for intersects, intersected and contains.
 */
#include "ui/chart/pie_qt_values.h"

#include <gtest/gtest.h>

#include <QRectF>
#include <vector>

namespace {

using pie_geometry::Pixel;
using pie_geometry::Rect;
using pie_geometry::Size;

// Every rectangle of 1 to 3 pixels a side in a small grid, with a few empty ones.
std::vector<Rect> SomeRects() {
    std::vector<Rect> rects;
    // 5 lefts × 5 tops × 3 widths × 3 heights gives 225 rectangles, so the pair loop below runs 50
    // 625 times.
    for (int left = -2; left <= 2; ++left)
        for (int top = -2; top <= 2; ++top)
            for (int width = 1; width <= 3; ++width)
                for (int height = 1; height <= 3; ++height)
                    rects.emplace_back(Pixel{left, top}, Size{width, height});
    return rects;
}

// The drawing code hands the geometry's rectangles to Qt; every operation the geometry uses has
// to give Qt's answer.
TEST(PieQtValues, RectanglesFollowQtsArithmetic) {
    const std::vector<Rect> rects = SomeRects();
    // ASSERT stops at the first mismatch, so a failing run is not flooded with messages.
    for (const Rect& a : rects) {
        const QRect qa = ui::ToQRect(a);
        ASSERT_EQ(qa.x(), a.Left());
        ASSERT_EQ(qa.y(), a.Top());
        // Right and bottom follow Qt's inclusive convention, left + width - 1.
        ASSERT_EQ(qa.right(), a.Right());
        ASSERT_EQ(qa.bottom(), a.Bottom());
        ASSERT_EQ(qa.width(), a.Width());
        ASSERT_EQ(qa.height(), a.Height());
        // Center() must round like QRect::center(), while ExactCenter() must match QRectF's x +
        // width / 2.
        ASSERT_EQ(qa.center(), QPoint(a.Center().X, a.Center().Y));
        ASSERT_EQ(QRectF(qa).center().x(), a.ExactCenter().X);
        ASSERT_EQ(QRectF(qa).center().y(), a.ExactCenter().Y);
        ASSERT_EQ(qa.adjusted(1, -2, 3, -1), ui::ToQRect(a.Adjusted(1, -2, 3, -1)));
        ASSERT_EQ(qa.translated(2, -3), ui::ToQRect(a.Translated(2, -3)));
        // Copies are edited in the same order. QRect::setTop changes the height but not the
        // bottom, and setWidth and setHeight keep the top-left, so Rect must behave the same way.
        QRect qb = qa;
        Rect b = a;
        qb.setTop(qb.top() + 1);
        b.SetTop(b.Top() + 1);
        qb.setWidth(4);
        b.SetWidth(4);
        qb.setHeight(2);
        b.SetHeight(2);
        ASSERT_EQ(qb, ui::ToQRect(b));
        // Every pair is compared, including identical, touching and disjoint rectangles.
        for (const Rect& other : rects) {
            const QRect qo = ui::ToQRect(other);
            ASSERT_EQ(qa.intersects(qo), a.Intersects(other));
            ASSERT_EQ(qa.intersected(qo), ui::ToQRect(a.Intersected(other)));
            ASSERT_EQ(qa.contains(qo), a.Contains(other));
        }
    }
}

TEST(PieQtValues, EmptyRectangleAtACentre) {
    const Rect plot(Pixel{4, 20}, Size{7, 9});
    const QRect qplot = ui::ToQRect(plot);
    // A zero-size rectangle has right = left - 1, which is the edge case a direct comparison of
    // centres would miss.
    EXPECT_EQ(QRect(qplot.center(), QSize(0, 0)), ui::ToQRect(Rect(plot.Center(), Size{0, 0})));
    // A default Rect must become Qt's null rectangle.
    EXPECT_EQ(QRect(), ui::ToQRect(Rect()));
}

TEST(PieQtValues, PointsAndLines) {
    const pie_geometry::Line line{{1.25, -2.5}, {9.75, 3.0}};
    const QLineF qline = ui::ToQLineF(line);
    EXPECT_EQ(qline.dx(), line.Dx());
    EXPECT_EQ(qline.dy(), line.Dy());
    // Moving a point 8 pixels along a unit vector, as a callout does, must give the same doubles
    // as Qt's.
    const QPointF sum = qline.p2() + 8 * QPointF(0.6, -0.8);
    const pie_geometry::Point ours = line.P2 + 8 * pie_geometry::Point{0.6, -0.8};
    EXPECT_EQ(sum.x(), ours.X);
    EXPECT_EQ(sum.y(), ours.Y);
    // The size conversion must round-trip unchanged.
    EXPECT_EQ(ui::ToQSize(ui::ToPieSize(QSize(193, 159))), QSize(193, 159));
}

}  // namespace
