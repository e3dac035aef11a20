/*
 * Builds the chart's four points from a breakdown and joins any list of points into the
 * screen-reader text.
 */
#include "view/chart_model/chart_model.h"

namespace chart_model {

std::array<ChartPoint, WagePointCount> WageChartPoints(const wage::WageBreakdown& breakdown) {
    return {{{breakdown.EmployerCost, "Mzda"},
             {breakdown.EmployeeSocial, "Soc."},
             {breakdown.EmployeeHealth, "Zdrav."},
             {breakdown.TaxAfterRelief, "Daň"}}};
}

std::string DescribeChart(std::span<const ChartPoint> points,
                          const std::function<std::string(double)>& valueText) {
    std::string description;
    for (const ChartPoint& point : points) {
        // The separator goes before every point but the first, so one point gives "Mzda 13400" and
        // none gives an empty string.
        if (!description.empty()) description += ", ";
        description += point.Label;
        description += ' ';
        description += valueText(point.Value);
    }
    return description;
}

}  // namespace chart_model
