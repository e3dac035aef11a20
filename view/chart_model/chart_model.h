#pragma once

// What the wage split chart shows for a finished calculation, apart from where it goes (that is
// pie_geometry's): its title, its four points with their labels and colours, its drawing colours
// and the description a screen reader reads. Texts are UTF-8.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "wage/wage_calculator.h"

namespace chart_model {

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

inline constexpr std::string_view ChartTitle = "Graf rozdělení mzdy";

// The chart's palette; a point without a colour of its own takes the colour of its position.
// The wage uses the first four; the rest only matter to a series with more points.
inline constexpr std::array<Rgb, 12> Palette{0x4466A3, 0xF39C35, 0xF14C14, 0x4E97A8,
                                             0x2B406B, 0x1D7B63, 0xB3080E, 0xF2C035,
                                             0xF80E42, 0x6B80B2, 0x9CC47F, 0x8C5A9E};

// The colour of the point at `position` (from 0) that has no colour of its own.
constexpr Rgb PaletteColor(std::size_t position) { return Palette[position % Palette.size()]; }

// The drawing's own colours beside the slices'.
inline constexpr Rgb TitleColor = 0x0000FF;
inline constexpr Rgb CalloutColor = 0xFFFFFF;
inline constexpr Rgb MarkShadowColor = 0x808080;
inline constexpr Rgb OutlineColor = 0x000000;  // the slices' edges and the marks' borders

struct ChartPoint {
    double Value;
    std::string_view Label;

    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

inline constexpr std::size_t WagePointCount = 4;

// The chart's points for a finished calculation, in the order they are drawn: the employer's
// cost ("Mzda"), the employee's social ("Soc.") and health ("Zdrav.") insurance and the tax after
// reliefs ("Daň"). Each takes the palette colour of its position.
std::array<ChartPoint, WagePointCount> WageChartPoints(const wage::WageBreakdown& breakdown);

// The chart's description for screen readers: every point as its label and its value written by
// `valueText`, joined by ", " ("Mzda 13400, Soc. 451, Zdrav. 650, Daň 0"); empty without points.
std::string DescribeChart(std::span<const ChartPoint> points,
                          const std::function<std::string(double)>& valueText);

}  // namespace chart_model
