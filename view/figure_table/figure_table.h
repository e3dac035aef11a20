#pragma once

// The result figures as the window and the explanation panel know them, without any control:
// one row per result field in figure order, and the chart's row beside them. Texts are UTF-8.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "wage/wage_calculator.h"

namespace figure_table {

// A colour as the design stores it, $00BBGGRR.
using DesignColor = std::uint32_t;

// The same colour as 0xRRGGBB.
constexpr std::uint32_t RgbOf(DesignColor bgr) {
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

struct FigureRow {
    wage::WageFigure Figure;
    // The panel shows "<stem>.txt" for a click, and then "<stem>_P.txt", the program fragment
    // that computes the figure.
    std::string_view FileStem;
    DesignColor Tint;  // the field's background
};

inline constexpr std::array<FigureRow, wage::WageFigureCount> ResultFigures{{
    // clang-format off
    // Figure                           Stem   Tint
    {wage::WageFigure::SuperGrossWage,  "SHM", 0xFFFFF0},
    {wage::WageFigure::TaxBase,         "ZD",  0xFFFFF0},
    {wage::WageFigure::TaxBeforeRelief, "DBS", 0xFFFFF0},
    {wage::WageFigure::TaxAfterRelief,  "DSS", 0xFFFFF0},
    {wage::WageFigure::EmployeeSocial,  "SP",  0xFFFFE6},
    {wage::WageFigure::EmployeeHealth,  "ZP",  0xFFFFE6},
    {wage::WageFigure::NetWage,         "CM",  0xFFFFE6},
    {wage::WageFigure::EmployerSocial,  "SPZ", 0xFFEBE6},
    {wage::WageFigure::EmployerHealth,  "ZPZ", 0xFFEBE6},
    {wage::WageFigure::EmployerCost,    "NZ",  0xFFEBE6},
    {wage::WageFigure::StateLevy,       "OS",  0xEBEBD7},
    // clang-format on
}};

// Row i is figure i, so a figure finds its row by its value. (A plain loop: not every standard
// library that builds this has the range algorithms.)
constexpr bool EveryFigureHasItsRowInOrder() {
    for (std::size_t i = 0; i < ResultFigures.size(); ++i) {
        const FigureRow& row = ResultFigures[i];
        if (static_cast<std::size_t>(row.Figure) != i || row.FileStem.empty()) {
            return false;
        }
    }
    return true;
}
static_assert(EveryFigureHasItsRowInOrder(),
              "every figure of the calculation needs its row, in figure order");

constexpr const FigureRow& RowOf(wage::WageFigure figure) {
    return ResultFigures[static_cast<std::size_t>(figure)];
}

// The chart's explanation covers the whole split.
inline constexpr std::string_view ChartFileStem = "GR";

// Every result field's accessible description: the keys that click it. Screen readers read it
// after the field's tooltip.
inline constexpr std::string_view ResultFieldKeyHint = "Enter nebo mezerník zobrazí vysvětlení.";

}  // namespace figure_table
