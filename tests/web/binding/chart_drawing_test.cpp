/*
 * Checks the SVG helpers: SvgNumber writes the shortest number text that reads back exactly, and
 * WedgeShape gives a whole ellipse or an SVG path for a pie slice. The path tests split the d
 * attribute into tokens and compare rim points numerically, so they hold whatever digits SvgNumber
 * picks.
 */
#include "web/binding/chart_drawing.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;

TEST(SvgNumber, WritesTheFewestDigitsThatReadBack) {
    const std::pair<double, const char*> cases[] = {{0, "0"},       {300, "300"}, {96.5, "96.5"},
                                                    {-0.5, "-0.5"}, {0.1, "0.1"}, {1e21, "1e+21"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(web::SvgNumber(value), text) << text;
    // These values have no short exact form, so only the round trip through strtod is checked, not
    // the text.
    for (const double value : {1.0 / 3, 224.99999999999997, 50.00000000000001, 1e-300}) {
        EXPECT_EQ(std::strtod(web::SvgNumber(value).c_str(), nullptr), value) << value;
    }
}

TEST(WedgeShape, TheFullCircleIsTheWholeEllipse) {
    // Any span of 360 degrees or more gives the ellipse; 361 shows that overshooting does not turn
    // it into a path.
    for (const double end : {360.0, 361.0}) {
        const web::SvgShape shape = web::WedgeShape({10, 20, 193, 159}, 0, end);
        EXPECT_EQ(shape.Element, "ellipse");
        // The box is x 10, y 20, width 193, height 159: the centre is 10 + 193 / 2 = 106.5 and 20
        // + 159 / 2 = 99.5, and each radius is half a side.
        EXPECT_EQ(shape.Attributes,
                  (Attributes{{"cx", "106.5"}, {"cy", "99.5"}, {"rx", "96.5"}, {"ry", "79.5"}}));
    }
}

TEST(WedgeShape, ACornerOfTheRimComesOutExact) {
    const web::SvgShape shape = web::WedgeShape({0, 0, 100, 50}, 0, 90);
    EXPECT_EQ(shape.Element, "path");
    // Centre (50, 25); angle 0 meets the rim at (100, 25) and 90 degrees at (50, 0), because
    // screen y grows downwards.
    EXPECT_EQ(shape.Attributes, (Attributes{{"d", "M 50 25 L 100 25 A 50 25 0 0 0 50 0 Z"}}));
}

struct WedgeCase {
    const char* Name;
    double Start, End;
    const char* LargeArc;
    double X0, Y0, X1, Y1;  // the rim's points on the screen
};

class WedgePath : public testing::TestWithParam<WedgeCase> {};

TEST_P(WedgePath, RunsFromTheCentreCounterClockwiseAlongTheRim) {
    const WedgeCase& c = GetParam();
    const web::SvgShape shape = web::WedgeShape({0, 0, 100, 50}, c.Start, c.End);
    ASSERT_EQ(shape.Element, "path");
    ASSERT_EQ(shape.Attributes.size(), 1u);
    std::vector<std::string> tokens;
    std::istringstream words(shape.Attributes[0].second);
    for (std::string word; words >> word;) tokens.push_back(word);
    // The tokens are M x y, L x y, A rx ry rotation large-arc sweep x y, Z.
    ASSERT_EQ(tokens.size(), 15u);
    const auto at = [&](std::size_t i) { return std::strtod(tokens[i].c_str(), nullptr); };
    EXPECT_EQ(tokens[0] + tokens[3] + tokens[6] + tokens[14], "MLAZ");
    EXPECT_EQ(at(1), 50);
    EXPECT_EQ(at(2), 25);
    EXPECT_EQ(at(7), 50);
    EXPECT_EQ(at(8), 25);
    // Rotation and sweep flag stay 0; only the large-arc flag depends on the span.
    EXPECT_EQ(tokens[9] + tokens[10] + tokens[11], std::string("0") + c.LargeArc + "0");
    EXPECT_NEAR(at(4), c.X0, 1e-3);
    EXPECT_NEAR(at(5), c.Y0, 1e-3);
    EXPECT_NEAR(at(12), c.X1, 1e-3);
    EXPECT_NEAR(at(13), c.Y1, 1e-3);
}

// MoreThanHalf spans 270 degrees, from 180 to 450, so it ends at the 90-degree point and needs the
// large arc; AlmostFull ends within 1e-3 of where it starts.
INSTANTIATE_TEST_SUITE_P(Slices, WedgePath,
                         testing::Values(WedgeCase{"Half", 90, 270, "0", 50, 0, 50, 50},
                                         WedgeCase{"MoreThanHalf", 180, 450, "1", 0, 25, 50, 0},
                                         WedgeCase{"AlmostFull", 0, 359.999, "1", 100, 25, 100,
                                                   25}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
