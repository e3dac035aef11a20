#include "ui/chart/wage_chart_refill.h"

#include <QStringList>

#include "ui/chart/pie_chart_series.h"
#include "ui/chart/wage_chart.h"
#include "ui/window/unit1.h"
#include "wage/number_text.h"

namespace {

// What a screen reader says about the chart: each slice's label and its value as the fields
// write it, e.g. "Mzda 13400, Soc. 451, Zdrav. 650, Daň 0".
QString DescribeSlices(const ui::PieSeries& series) {
    QStringList slices;
    for (const ui::PieSeries::Point& point : series.points()) {
        slices << point.label + u' ' +
                      QString::fromStdU16String(wage::FormatReal(point.value, DecimalSeparator()));
    }
    return slices.join(QStringLiteral(", "));
}

}  // namespace

// The chart only schedules a repaint here, so it is drawn once, with all four slices.
void RefillWageChart(const wage::WageBreakdown& breakdown) {
    Form1->Series1->clear();
    Form1->Series1->append(breakdown.EmployerCost, "Mzda", ui::PieSeries::AutoColor);
    Form1->Series1->append(breakdown.EmployeeSocial, "Soc.", ui::PieSeries::AutoColor);
    Form1->Series1->append(breakdown.EmployeeHealth, "Zdrav.", ui::PieSeries::AutoColor);
    Form1->Series1->append(breakdown.TaxAfterRelief, "Daň", ui::PieSeries::AutoColor);
    Form1->Chart1->setAccessibleDescription(DescribeSlices(*Form1->Series1));
}
