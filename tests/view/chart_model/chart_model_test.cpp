/*
 * Checks chart_model. WageChartPoints must turn a wage breakdown into four labelled points:
 * employer cost, employee social, employee health, then tax after relief. DescribeChart must join
 * each point's label and value text, separated by a comma and a space. Breakdowns come from the
 * real wage calculator rather than hand-built values, so the expected numbers also pin down the
 * calculation.
 */
#include "view/chart_model/chart_model.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "wage/wage_calculator.h"

namespace chart_model {

// Lets gtest print a ChartPoint as {value, "label"} in failure messages. It sits in the point's
// namespace so argument-dependent lookup finds it.
void PrintTo(const ChartPoint& point, std::ostream* os) {
    *os << '{' << point.Value << ", \"" << point.Label << "\"}";
}

}  // namespace chart_model

namespace {

using chart_model::ChartPoint;

// Runs the calculator with a fixed relief of 1117 and a callback that ignores each figure, keeping
// only the returned breakdown.
wage::WageBreakdown Calculate(double grossWage, int children, bool spouse) {
    wage::SetExtendedPrecision();
    return wage::CalculateWage({grossWage, children, 1117, spouse},
                               [](wage::WageFigure, double) {});
}

struct PointsCase {
    const char* Name;
    double GrossWage;
    int Children;
    bool Spouse;
    std::array<double, 4> Values;  // "Mzda", "Soc.", "Zdrav.", "Daň"
};

const PointsCase PointsCases[] = {
    {"DefaultInputs", 10000, 1, false, {13400, 451, 650, 0}},
    {"Gross30000", 30000, 0, false, {40200, 1350, 1950, 3960}},
    {"Gross25000Spouse", 25000, 0, true, {33500, 1126, 1626, 900}},
    {"ZeroWage", 0, 0, false, {0, 0, 0, 0}},
};

// Printing only the name keeps the parameter description short in gtest output.
void PrintTo(const PointsCase& c, std::ostream* os) { *os << c.Name; }

class WageChartPoints : public testing::TestWithParam<PointsCase> {};

TEST_P(WageChartPoints, EmployerCostThenTheEmployeesLeviesThenTheTax) {
    const PointsCase& c = GetParam();
    const wage::WageBreakdown breakdown = Calculate(c.GrossWage, c.Children, c.Spouse);
    const std::array<ChartPoint, 4> points = chart_model::WageChartPoints(breakdown);
    const std::array<ChartPoint, 4> expected{{{c.Values[0], "Mzda"},
                                              {c.Values[1], "Soc."},
                                              {c.Values[2], "Zdrav."},
                                              {c.Values[3], "Daň"}}};
    EXPECT_EQ(points, expected);
    // The same stored figures the fields show.
    EXPECT_EQ(points[0].Value, breakdown.EmployerCost);
    EXPECT_EQ(points[1].Value, breakdown.EmployeeSocial);
    EXPECT_EQ(points[2].Value, breakdown.EmployeeHealth);
    EXPECT_EQ(points[3].Value, breakdown.TaxAfterRelief);
}

INSTANTIATE_TEST_SUITE_P(Breakdowns, WageChartPoints, testing::ValuesIn(PointsCases),
                         [](const auto& info) { return info.param.Name; });

struct DescriptionCase {
    const char* Name;
    std::vector<ChartPoint> Points;
    std::string Description;
};

// An empty list gives an empty string, and a single point gets no comma.
const DescriptionCase DescriptionCases[] = {
    {"NoPoints", {}, ""},
    {"OnePoint", {{5, "Mzda"}}, "Mzda <5>"},
    {"FourPoints",
     {{13400, "Mzda"}, {451, "Soc."}, {650, "Zdrav."}, {0, "Daň"}},
     "Mzda <13400>, Soc. <451>, Zdrav. <650>, Daň <0>"},
};

void PrintTo(const DescriptionCase& c, std::ostream* os) { *os << c.Name; }

class DescribeChart : public testing::TestWithParam<DescriptionCase> {};

TEST_P(DescribeChart, LabelAndValueTextJoinedByCommas) {
    // Wraps the value, truncated to whole units, in angle brackets, so the test sees exactly where
    // DescribeChart puts the value text.
    const auto valueText = [](double value) {
        return "<" + std::to_string(static_cast<long long>(value)) + ">";
    };
    EXPECT_EQ(chart_model::DescribeChart(GetParam().Points, valueText), GetParam().Description);
}

INSTANTIATE_TEST_SUITE_P(Points, DescribeChart, testing::ValuesIn(DescriptionCases),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
