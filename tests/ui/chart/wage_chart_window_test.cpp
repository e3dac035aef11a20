/*
 * Tests the wage chart as it sits in the main form, through the WindowTest fixture and its form_
 * controls. Button1 runs a calculation, and each run must replace the series with exactly four
 * points in fixed colours. The chart's accessible description must list the same labels and
 * values. A calculation that fails must report one error and leave the previous slices and
 * description in place.
 */
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "ui/chart/pie_chart_series.h"
#include "ui/chart/wage_chart.h"
#include "ui/window/window_fixture.h"

namespace {

// One slice as the test sees it; the defaulted equality lets whole vectors be compared in one
// assertion.
struct Slice {
    double Value;
    QString Label;
    QColor Color;
    bool operator==(const Slice&) const = default;
};

// Colours come from the series by point index, so point order and colour order are checked
// together.
std::vector<Slice> Slices(const ui::PieSeries& series) {
    std::vector<Slice> slices;
    for (std::size_t i = 0; i < series.Points().size(); ++i) {
        const ui::PieSeries::Point& point = series.Points()[i];
        slices.push_back({point.Value, point.Label, series.SliceColor(i)});
    }
    return slices;
}

// Prints label, value and colour name, so a mismatch in the vectors can be read.
void PrintTo(const Slice& s, std::ostream* os) {
    *os << s.Label.toStdString() << " " << s.Value << " " << s.Color.name().toStdString();
}

// The colours expected for points 0 to 3, in that order.
const QColor Blue(0x44, 0x66, 0xA3), Orange(0xF3, 0x9C, 0x35), RedOrange(0xF1, 0x4C, 0x14),
    Teal(0x4E, 0x97, 0xA8);

// The slices produced by the form's starting inputs.
const std::vector<Slice> DefaultSlices{
    {13400, "Mzda", Blue}, {451, "Soc.", Orange}, {650, "Zdrav.", RedOrange}, {0, "Daň", Teal}};

QString AccessibleDescription(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    // "(none)" stands for a control with no accessible interface, which keeps it apart from an
    // empty description.
    return accessible ? accessible->text(QAccessible::Description) : QStringLiteral("(none)");
}

using WageChartWindowTest = WindowTest;

// Before any calculation, the chart sits at a fixed place on the form, shares the form's Series1,
// takes no focus and has no description.
TEST_F(WageChartWindowTest, StartsEmptyBesideTheTaxFields) {
    EXPECT_EQ(form_->Chart1->parentWidget(), form_.get());
    EXPECT_EQ(form_->Chart1->geometry(), QRect(112, 175, 193, 159));
    EXPECT_EQ(form_->Chart1->Title(), QStringLiteral("Graf rozdělení mzdy"));
    EXPECT_EQ(form_->Series1, form_->Chart1->Series());
    EXPECT_TRUE(form_->Series1->Points().empty());
    EXPECT_EQ(form_->Chart1->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(AccessibleDescription(form_->Chart1), QString());
}

// The second run must replace the first one's points rather than add four more.
TEST_F(WageChartWindowTest, SecondCalculationLeavesOnlyItsFourSlices) {
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    ASSERT_EQ(Slices(*form_->Series1), DefaultSlices);
    EXPECT_EQ(AccessibleDescription(form_->Chart1),
              QStringLiteral("Mzda 13400, Soc. 451, Zdrav. 650, Daň 0"));

    form_->Edit1->setText(QStringLiteral("30000"));
    form_->Edit2->setText(QStringLiteral("0"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    const std::vector<Slice> expected{{40200, "Mzda", Blue},
                                      {1350, "Soc.", Orange},
                                      {1950, "Zdrav.", RedOrange},
                                      {3960, "Daň", Teal}};
    EXPECT_EQ(Slices(*form_->Series1), expected);
    EXPECT_EQ(AccessibleDescription(form_->Chart1),
              QStringLiteral("Mzda 40200, Soc. 1350, Zdrav. 1950, Daň 3960"));
}

TEST_F(WageChartWindowTest, FailedCalculationKeepsTheEarlierSlices) {
    struct Failing {
        const char* GrossWage;
        const char* Children;
        const char* Relief;
    };
    // Stopped while reading the inputs, and half-way through the figures.
    for (const Failing& input : {Failing{"", "1", "1117"}, Failing{"10000", "2", "1e308"}}) {
        SCOPED_TRACE(input.Relief);
        form_->Edit1->setText(QStringLiteral("10000"));
        form_->Edit2->setText(QStringLiteral("1"));
        form_->Edit14->setText(QStringLiteral("1117"));
        QTest::mouseClick(form_->Button1, Qt::LeftButton);

        form_->Edit1->setText(QString::fromUtf8(input.GrossWage));
        form_->Edit2->setText(QString::fromUtf8(input.Children));
        form_->Edit14->setText(QString::fromUtf8(input.Relief));
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        // TakeErrors also empties the record, so each iteration counts only its own failure.
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_EQ(Slices(*form_->Series1), DefaultSlices);
        EXPECT_EQ(AccessibleDescription(form_->Chart1),
                  QStringLiteral("Mzda 13400, Soc. 451, Zdrav. 650, Daň 0"));
    }
}

}  // namespace
