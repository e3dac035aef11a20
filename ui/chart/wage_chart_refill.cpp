#include "ui/chart/wage_chart_refill.h"

#include "ui/chart/pie_chart_series.h"
#include "ui/window/unit1.h"

// The chart only schedules a repaint here, so it is drawn once, with all four slices.
void RefillWageChart(const wage::WageBreakdown& breakdown) {
    Form1->Series1->Clear();
    Form1->Series1->Append(breakdown.EmployerCost, "Mzda", ui::PieSeries::AutoColor);
    Form1->Series1->Append(breakdown.EmployeeSocial, "Soc.", ui::PieSeries::AutoColor);
    Form1->Series1->Append(breakdown.EmployeeHealth, "Zdrav.", ui::PieSeries::AutoColor);
    Form1->Series1->Append(breakdown.TaxAfterRelief, "Daň", ui::PieSeries::AutoColor);
}
