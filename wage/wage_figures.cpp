/*
 * Maps each WageFigure to its field of WageBreakdown and to its identifier through one table,
 * indexed by the enumerator's numeric value. FigureValue reads the field through a pointer to
 * member, and FigureName returns the text. The rows must stay in WageFigure's order, or figures
 * and names pair up wrongly.
 */
#include "wage/wage_calculator.h"

#include <array>
#include <cstddef>

namespace wage {
namespace {

struct FigureEntry {
    double WageBreakdown::*Field;
    std::string_view Name;
};

// One row per figure, in the order of WageFigure.
constexpr std::array<FigureEntry, WageFigureCount> Figures = {{
    {&WageBreakdown::SuperGrossWage, "SuperGrossWage"},
    {&WageBreakdown::TaxBase, "TaxBase"},
    {&WageBreakdown::TaxBeforeRelief, "TaxBeforeRelief"},
    {&WageBreakdown::TaxAfterRelief, "TaxAfterRelief"},
    {&WageBreakdown::EmployeeSocial, "EmployeeSocial"},
    {&WageBreakdown::EmployeeHealth, "EmployeeHealth"},
    {&WageBreakdown::NetWage, "NetWage"},
    {&WageBreakdown::EmployerSocial, "EmployerSocial"},
    {&WageBreakdown::EmployerHealth, "EmployerHealth"},
    {&WageBreakdown::EmployerCost, "EmployerCost"},
    {&WageBreakdown::StateLevy, "StateLevy"},
}};

const FigureEntry& EntryOf(WageFigure figure) {
    // at() throws std::out_of_range for any value outside the eleven rows, such as a WageFigure
    // cast from 11.
    return Figures.at(static_cast<std::size_t>(figure));
}

}  // namespace

double FigureValue(const WageBreakdown& breakdown, WageFigure figure) {
    // Applies the stored member pointer to this breakdown, so one table entry serves every
    // breakdown.
    return breakdown.*EntryOf(figure).Field;
}

std::string_view FigureName(WageFigure figure) { return EntryOf(figure).Name; }

}  // namespace wage
