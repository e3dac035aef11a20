/*
 * Checks the panel steps against the expected file names and box settings, comparing whole step
 * lists so that both order and contents count; the figures run as one parameterized suite, one row
 * per figure.
 */
#include "web/binding/panel_steps.h"

#include <gtest/gtest.h>

namespace {

using web::PanelBox;
using web::PanelStep;
using web::PanelSteps;

PanelStep Load(const char* file) { return {.Load = file}; }
// Unset members keep their defaults, None and false, and the defaulted operator== compares those
// too.
PanelStep Set(PanelBox box, bool ticked) { return {.Check = box, .Ticked = ticked}; }

TEST(PanelStepsTest, TheIntroductionAtStartAndOnTheAssignmentButton) {
    EXPECT_EQ(web::IntroductionSteps(), PanelSteps{Load("uvod.txt")});
}

// One row per figure: its name as FigureSteps takes it, and the two files it should load.
struct FigureCase {
    const char* Figure;
    const char* Explanation;
    const char* Fragment;
};

class FigureStepsTest : public testing::TestWithParam<FigureCase> {};

TEST_P(FigureStepsTest, LoadTheExplanationAndWithFragmentsTickedTheFragmentAfterIt) {
    const FigureCase& row = GetParam();
    EXPECT_EQ(web::FigureSteps(row.Figure, false), PanelSteps{Load(row.Explanation)});
    // With fragments ticked, the fragment file comes after the explanation.
    EXPECT_EQ(web::FigureSteps(row.Figure, true),
              (PanelSteps{Load(row.Explanation), Load(row.Fragment)}));
}

// Lists eleven figures; a name that FigureSteps cannot find throws and fails its row.
INSTANTIATE_TEST_SUITE_P(EveryFigure, FigureStepsTest,
                         testing::Values(FigureCase{"SuperGrossWage", "SHM.txt", "SHM_P.txt"},
                                         FigureCase{"TaxBase", "ZD.txt", "ZD_P.txt"},
                                         FigureCase{"TaxBeforeRelief", "DBS.txt", "DBS_P.txt"},
                                         FigureCase{"TaxAfterRelief", "DSS.txt", "DSS_P.txt"},
                                         FigureCase{"EmployeeSocial", "SP.txt", "SP_P.txt"},
                                         FigureCase{"EmployeeHealth", "ZP.txt", "ZP_P.txt"},
                                         FigureCase{"NetWage", "CM.txt", "CM_P.txt"},
                                         FigureCase{"EmployerSocial", "SPZ.txt", "SPZ_P.txt"},
                                         FigureCase{"EmployerHealth", "ZPZ.txt", "ZPZ_P.txt"},
                                         FigureCase{"EmployerCost", "NZ.txt", "NZ_P.txt"},
                                         FigureCase{"StateLevy", "OS.txt", "OS_P.txt"}));

TEST(PanelStepsTest, TheChartLoadsTheSplitsExplanation) {
    EXPECT_EQ(web::ChartSteps(false), PanelSteps{Load("GR.txt")});
    EXPECT_EQ(web::ChartSteps(true), (PanelSteps{Load("GR.txt"), Load("GR_P.txt")}));
}

// A name that is not a figure must throw rather than load anything.
TEST(PanelStepsTest, AnUnknownFigureIsRefused) {
    EXPECT_THROW(web::FigureSteps("Bonus", false), std::invalid_argument);
}

// The boxes' transitions, with their states after the user's change.
TEST(PanelStepsTest, TickingFragmentsDoesNothingMore) {
    // The whole-program state is ignored here: both of its values give no steps.
    EXPECT_TRUE(web::FragmentsToggledSteps(true, false).empty());
    EXPECT_TRUE(web::FragmentsToggledSteps(true, true).empty());
}

TEST(PanelStepsTest, UntickingFragmentsShowsTheIntroductionThenUnticksTheWholeProgram) {
    const PanelSteps expected{Load("uvod.txt"), Set(PanelBox::WholeProgram, false)};
    // Both whole-program states give the same two steps, in this order.
    EXPECT_EQ(web::FragmentsToggledSteps(false, true), expected);
    EXPECT_EQ(web::FragmentsToggledSteps(false, false), expected);
}

TEST(PanelStepsTest, TickingTheWholeProgramTicksFragmentsThenLoadsTheCore) {
    const PanelSteps expected{Set(PanelBox::Fragments, true), Load("CP.txt")};
    // Fragments are ticked before the load, whatever their previous state.
    EXPECT_EQ(web::WholeProgramToggledSteps(false, true), expected);
    EXPECT_EQ(web::WholeProgramToggledSteps(true, true), expected);
}

TEST(PanelStepsTest, UntickingTheWholeProgramLeavesEverything) {
    // Unticking asks for no steps, whether fragments are ticked or not.
    EXPECT_TRUE(web::WholeProgramToggledSteps(true, false).empty());
    EXPECT_TRUE(web::WholeProgramToggledSteps(false, false).empty());
}

}  // namespace
