/*
 * Exercises the WageChart widget on its own at the window's 193×159 size. The tests fill its
 * series with the default four points, then check the painted pixels against the layout the chart
 * reports through CurrentLayout. They also check that an empty chart paints only background, that
 * a refill is repainted once after the event loop runs, and that clicks emit Clicked.
 */
#include "ui/chart/wage_chart.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <numbers>

#include "ui/chart/pie_chart_series.h"
#include "ui/chart/pie_qt_values.h"

namespace {

class WageChartTest : public testing::Test {
protected:
    // Same title and size as in the window.
    WageChartTest() {
        chart_.SetTitle(QStringLiteral("Graf rozdělení mzdy"));
        chart_.resize(193, 159);
    }

    // The four points of the default calculation.
    void FillDefaultSplit() {
        // Clearing first means a second call still leaves exactly four points.
        ui::PieSeries& series = *chart_.Series();
        series.Clear();
        series.Append(13400, QStringLiteral("Mzda"));
        series.Append(451, QStringLiteral("Soc."));
        series.Append(650, QStringLiteral("Zdrav."));
        series.Append(0, QStringLiteral("Daň"));
    }

    // A point inside a slice: at its middle angle, `fraction` of the way from the centre to the
    // rim.
    QPoint InsideSlice(std::size_t index, double fraction) const {
        // Takes the chart's own current layout, so the probe follows whatever geometry the chart
        // computed.
        const pie_geometry::PieChartLayout layout = chart_.CurrentLayout();
        const pie_geometry::PieSliceLayout& slice = layout.Slices.at(index);
        const double radians = (slice.StartDegrees + slice.EndDegrees) / 2 * std::numbers::pi / 180;
        // QRectF for the exact centre; toPoint() then rounds to the nearest pixel.
        const QRectF box(ui::ToQRect(layout.PieBox));
        return QPointF(box.center().x() + fraction * box.width() / 2 * std::cos(radians),
                       box.center().y() - fraction * box.height() / 2 * std::sin(radians))
            .toPoint();
    }

    ui::WageChart chart_;
};

// Accepts any strong blue with little red and green, which allows for anti-aliased title text.
bool IsTitleBlue(QColor c) { return c.blue() >= 200 && c.red() <= 60 && c.green() <= 60; }

TEST_F(WageChartTest, PaintsSlicesInTheirColorsUnderABlueTitle) {
    FillDefaultSplit();
    const QImage image = chart_.grab().toImage();
    ASSERT_EQ(image.size(), QSize(193, 159));

    // Slice 0 spans about 333 degrees, so halfway to the rim is well inside it.
    EXPECT_EQ(image.pixelColor(InsideSlice(0, 0.5)), QColor(0x44, 0x66, 0xA3));   // "Mzda"
    // Slice 2 spans only about 16 degrees, so the probe goes three quarters out, where the wedge
    // is wider.
    EXPECT_EQ(image.pixelColor(InsideSlice(2, 0.75)), QColor(0xF1, 0x4C, 0x14));  // "Zdrav."

    const QRect titleBox = ui::ToQRect(chart_.CurrentLayout().TitleBox);
    int titleBlue = 0, blueElsewhere = 0;
    // Counts title-blue pixels above and below the title box's inclusive bottom row.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsTitleBlue(image.pixelColor(x, y)))
                ++(y <= titleBox.bottom() ? titleBlue : blueElsewhere);
    EXPECT_GT(titleBlue, 20);
    // No slice or mark may use the title's blue.
    EXPECT_EQ(blueElsewhere, 0);
}

TEST_F(WageChartTest, EmptyChartShowsNoPie) {
    const QImage image = chart_.grab().toImage();
    // Without points, the centre shows the Button palette colour that fills the widget.
    const QColor background = chart_.palette().color(QPalette::Button);
    EXPECT_EQ(image.pixelColor(chart_.width() / 2, chart_.height() / 2), background);
}

// Four appends must not paint one by one; the repaint waits for the event loop and then happens
// once.
TEST_F(WageChartTest, RefillIsPaintedOnceAfterItFinishes) {
    struct PaintCounter : QObject {
        int Paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++Paints;
            // Returning false lets the paint event through to the chart.
            return false;
        }
    } counter;
    chart_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart_));
    QApplication::processEvents();
    // The filter goes in only after the first exposure's paints have been processed, so those are
    // not counted.
    chart_.installEventFilter(&counter);

    FillDefaultSplit();
    EXPECT_EQ(counter.Paints, 0);
    QApplication::processEvents();
    EXPECT_EQ(counter.Paints, 1);
}

// Clicked fires with or without slices, wherever the click lands on the widget.
TEST_F(WageChartTest, ClickAnywhereEmitsClicked) {
    QSignalSpy clicks(&chart_, &ui::WageChart::Clicked);
    QTest::mouseClick(&chart_, Qt::LeftButton, {}, QPoint(3, 150));  // empty chart, a corner
    FillDefaultSplit();
    QTest::mouseClick(&chart_, Qt::LeftButton, {}, InsideSlice(0, 0.5));
    EXPECT_EQ(clicks.count(), 2);

    // Pressing on the chart and letting go outside it is no click.
    QTest::mousePress(&chart_, Qt::LeftButton, {}, QPoint(10, 10));
    // (300, 10) lies outside the 193-pixel-wide widget.
    QTest::mouseRelease(&chart_, Qt::LeftButton, {}, QPoint(300, 10));
    EXPECT_EQ(clicks.count(), 2);
}

}  // namespace
