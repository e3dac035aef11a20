#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "wage/wage_calculator.h"

namespace ui {

// The stem of each figure's explanation file, in figure order; the program fragment that
// computes the figure is the stem with "_P".
inline constexpr std::array<std::string_view, wage::WageFigureCount> FigureFileStems{
    "SHM", "ZD", "DBS", "DSS", "SP", "ZP", "CM", "SPZ", "ZPZ", "NZ", "OS"};

// The chart's explanation, which covers the whole split.
inline constexpr std::string_view ChartFileStem = "GR";

constexpr std::string_view FigureFileStem(wage::WageFigure figure) {
    return FigureFileStems[static_cast<std::size_t>(figure)];
}

}  // namespace ui
