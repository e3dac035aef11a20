/*
 * Checks the figure table: design colours turn into RGB, each wage figure finds its own row in
 * figure order, and the rows' file stems are distinct from one another and from the chart's.
 */
#include "ui/window/figure_table/figure_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string_view>

namespace {

struct TintCase {
    figure_table::DesignColor Design;
    std::uint32_t Rgb;
};

TEST(FigureTable, DesignColorsBecomeRgb) {
    // The design colour's lowest and highest bytes swap places, so 0x123456 becomes 0x563412.
    for (const TintCase& c : {TintCase{0xFFFFF0, 0xF0FFFF}, TintCase{0xFFEBE6, 0xE6EBFF},
                              TintCase{0xEBEBD7, 0xD7EBEB}, TintCase{0x123456, 0x563412}}) {
        EXPECT_EQ(figure_table::RgbOf(c.Design), c.Rgb) << std::hex << c.Design;
    }
}

TEST(FigureTable, EveryFigureHasItsRowInFigureOrder) {
    for (int i = 0; i < wage::WageFigureCount; ++i) {
        const auto figure = static_cast<wage::WageFigure>(i);
        SCOPED_TRACE(wage::FigureName(figure));
        EXPECT_EQ(figure_table::RowOf(figure).Figure, figure);
        // RowOf returns the very element at the figure's index, not an equal row stored elsewhere.
        EXPECT_EQ(&figure_table::RowOf(figure), &figure_table::ResultFigures[i]);
    }
}

TEST(FigureTable, StemsAreDistinctAndNotTheCharts) {
    std::set<std::string_view> stems{figure_table::ChartFileStem};
    for (const figure_table::FigureRow& row : figure_table::ResultFigures)
        EXPECT_TRUE(stems.insert(row.FileStem).second) << row.FileStem;
    // The chart's stem plus one per row, so twelve means eleven rows with none repeated.
    EXPECT_EQ(stems.size(), 12u);
}

// A field's stem and tint as the design gives them.
TEST(FigureTable, RowsKeepTheDesignsStemAndTint) {
    using wage::WageFigure;
    EXPECT_EQ(figure_table::RowOf(WageFigure::SuperGrossWage).FileStem, "SHM");
    EXPECT_EQ(figure_table::RowOf(WageFigure::StateLevy).Tint, 0xEBEBD7u);
}

}  // namespace
