#include "ui/chart/wage_chart_refill.h"

#include "ui/chart/pie_chart_series.h"
#include "ui/window/unit1.h"
#include "view/chart_model/chart_model.h"

// The chart only schedules a repaint here, so it is drawn once, with all four slices.
void RefillWageChart(const wage::WageBreakdown& breakdown) {
    Form1->Series1->Clear();
    for (const chart_model::ChartPoint& point : chart_model::WageChartPoints(breakdown)) {
        Form1->Series1->Append(
            point.Value,
            QString::fromUtf8(point.Label.data(), static_cast<qsizetype>(point.Label.size())),
            ui::PieSeries::AutoColor);
    }
}
