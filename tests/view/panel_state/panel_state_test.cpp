/*
 * Tests the rules that turn panel events into steps. A result-field or chart click loads an
 * explanation file and, while fragments are shown, its fragment file too. Ticking or unticking
 * either box gives steps that may load a file or change the other box. PanelModel replays those
 * steps as a window would, so a box changed by a step runs its own rule in turn. The state table
 * checks both a rule's direct steps and the state reached through that cascade, and ShowsAlready
 * is checked against line-break conversions.
 */
#include "view/panel_state/panel_state.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace panel_state {

// gtest prints a failing step list in these words; defining the function in panel_state lets
// argument-dependent lookup find it for Step.
void PrintTo(const Step& step, std::ostream* os) {
    switch (step.Do) {
        case Action::LoadFile:
            *os << "load " << step.File;
            break;
        case Action::SetShowFragments:
            *os << (step.Ticked ? "tick" : "untick") << " fragments";
            break;
        case Action::SetWholeProgram:
            *os << (step.Ticked ? "tick" : "untick") << " whole program";
            break;
    }
}

}  // namespace panel_state

namespace {

using panel_state::Action;
using panel_state::Boxes;
using panel_state::Step;

// Shorthands for the expected lists; a box step carries no file.
Step Load(const char* file) { return {Action::LoadFile, file}; }
const Step TickFragments{Action::SetShowFragments, {}, true};
const Step UntickWholeProgram{Action::SetWholeProgram, {}, false};

enum class Box { ShowFragments, WholeProgram };

// The two boxes as a window holds them: a change runs that box's rule, and a step that changes a
// box runs that box's rule in turn, before the next step.
struct PanelModel {
    // Each box takes its new state before its rule runs, because the rules are given the state
    // after the change.
    Boxes Ticks;
    // Files in the order the steps loaded them.
    std::vector<std::string> Loaded;

    void Change(Box box, bool ticked) {
        // Binding to the changed box lets one path serve both boxes.
        bool& tick = box == Box::ShowFragments ? Ticks.ShowFragments : Ticks.WholeProgram;
        if (tick == ticked) return;  // a box that keeps its state raises nothing
        tick = ticked;
        Run(box == Box::ShowFragments ? panel_state::ShowFragmentsChanged(Ticks)
                                      : panel_state::WholeProgramChanged(Ticks));
    }
    // A box step recurses through Change, so its rule's steps all run before the next step; the
    // early return for an unchanged box ends the cascade.
    void Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            if (step.Do == Action::LoadFile) Loaded.push_back(step.File);
            if (step.Do == Action::SetShowFragments) Change(Box::ShowFragments, step.Ticked);
            if (step.Do == Action::SetWholeProgram) Change(Box::WholeProgram, step.Ticked);
        }
    }
};

// Steps are what the changed box's rule alone returns for the state after the change; To and
// Loaded are the outcome once the model has also run the other box's rule.
struct BoxCase {
    const char* Name;
    Boxes From;
    Box Changed;
    bool Ticked;
    std::vector<Step> Steps;  // the changed box's own steps
    Boxes To;
    std::vector<std::string> Loaded;  // with the other box's rule run too
};

// Every change the user can make in every state, (fragments, whole program).
const BoxCase BoxCases[] = {
    {"OffOffTickFragments", {false, false}, Box::ShowFragments, true, {}, {true, false}, {}},
    {"OnOffUntickFragments",
     {true, false},
     Box::ShowFragments,
     false,
     {Load("uvod.txt")},
     {false, false},
     {"uvod.txt"}},
    {"OffOffTickWholeProgram",
     {false, false},
     Box::WholeProgram,
     true,
     {TickFragments, Load("CP.txt")},
     {true, true},
     {"CP.txt"}},
    {"OnOffTickWholeProgram",
     {true, false},
     Box::WholeProgram,
     true,
     {Load("CP.txt")},
     {true, true},
     {"CP.txt"}},
    {"OnOnUntickWholeProgram", {true, true}, Box::WholeProgram, false, {}, {true, false}, {}},
    {"OnOnUntickFragments",
     {true, true},
     Box::ShowFragments,
     false,
     {Load("uvod.txt"), UntickWholeProgram},
     {false, false},
     {"uvod.txt"}},
    {"OffOnTickFragments", {false, true}, Box::ShowFragments, true, {}, {true, true}, {}},
    {"OffOnUntickWholeProgram", {false, true}, Box::WholeProgram, false, {}, {false, false}, {}},
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.Name; }

class PanelBoxes : public testing::TestWithParam<BoxCase> {};

TEST_P(PanelBoxes, StepsOfTheChangedBox) {
    const BoxCase& c = GetParam();
    // The rules take the new state, so the change is applied first: from (on, off), unticking
    // fragments passes (off, off).
    Boxes after = c.From;
    (c.Changed == Box::ShowFragments ? after.ShowFragments : after.WholeProgram) = c.Ticked;
    EXPECT_EQ(c.Changed == Box::ShowFragments ? panel_state::ShowFragmentsChanged(after)
                                              : panel_state::WholeProgramChanged(after),
              c.Steps);
}

// Traced example: from (off, off), ticking whole program gives ticking fragments and loading
// CP.txt. The model ticks fragments, whose rule from (on, on) returns nothing, then loads CP.txt,
// ending at (on, on) with one load.
TEST_P(PanelBoxes, EndStateAndLoadsWithTheOtherBoxsRuleRun) {
    const BoxCase& c = GetParam();
    // The panel starts in the case's state with nothing loaded.
    PanelModel panel{c.From, {}};
    panel.Change(c.Changed, c.Ticked);
    EXPECT_EQ(panel.Ticks, c.To);
    EXPECT_EQ(panel.Loaded, c.Loaded);
}

INSTANTIATE_TEST_SUITE_P(StateTable, PanelBoxes, testing::ValuesIn(BoxCases),
                         [](const auto& info) { return info.param.Name; });

struct ClickCase {
    const char* Name;
    wage::WageFigure Figure;
    const char* Explanation;
    const char* Fragment;
};

// Each figure's explanation file is its stem with .txt, and its fragment file is the stem with
// _P.txt.
const ClickCase ClickCases[] = {
    {"SuperGrossWage", wage::WageFigure::SuperGrossWage, "SHM.txt", "SHM_P.txt"},
    {"TaxBase", wage::WageFigure::TaxBase, "ZD.txt", "ZD_P.txt"},
    {"TaxBeforeRelief", wage::WageFigure::TaxBeforeRelief, "DBS.txt", "DBS_P.txt"},
    {"TaxAfterRelief", wage::WageFigure::TaxAfterRelief, "DSS.txt", "DSS_P.txt"},
    {"EmployeeSocial", wage::WageFigure::EmployeeSocial, "SP.txt", "SP_P.txt"},
    {"EmployeeHealth", wage::WageFigure::EmployeeHealth, "ZP.txt", "ZP_P.txt"},
    {"NetWage", wage::WageFigure::NetWage, "CM.txt", "CM_P.txt"},
    {"EmployerSocial", wage::WageFigure::EmployerSocial, "SPZ.txt", "SPZ_P.txt"},
    {"EmployerHealth", wage::WageFigure::EmployerHealth, "ZPZ.txt", "ZPZ_P.txt"},
    {"EmployerCost", wage::WageFigure::EmployerCost, "NZ.txt", "NZ_P.txt"},
    {"StateLevy", wage::WageFigure::StateLevy, "OS.txt", "OS_P.txt"},
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.Name; }

class ResultFieldClick : public testing::TestWithParam<ClickCase> {};

// All four states are tried: the whole-program box has no effect, and the explanation loads before
// the fragment whenever fragments are shown.
TEST_P(ResultFieldClick, ExplanationThenFragmentWhileFragmentsAreShown) {
    const ClickCase& c = GetParam();
    const std::vector<Step> explanation{Load(c.Explanation)};
    const std::vector<Step> both{Load(c.Explanation), Load(c.Fragment)};
    EXPECT_EQ(panel_state::ResultFieldClick(c.Figure, {false, false}), explanation);
    EXPECT_EQ(panel_state::ResultFieldClick(c.Figure, {false, true}), explanation);
    EXPECT_EQ(panel_state::ResultFieldClick(c.Figure, {true, false}), both);
    EXPECT_EQ(panel_state::ResultFieldClick(c.Figure, {true, true}), both);
}

INSTANTIATE_TEST_SUITE_P(Figures, ResultFieldClick, testing::ValuesIn(ClickCases),
                         [](const auto& info) { return info.param.Name; });

// Checked only at the two extreme states, with the same explanation-then-fragment order.
TEST(PanelState, ChartClickShowsTheSplitsFiles) {
    EXPECT_EQ(panel_state::ChartClick({false, false}), std::vector<Step>{Load("GR.txt")});
    EXPECT_EQ(panel_state::ChartClick({true, true}),
              (std::vector<Step>{Load("GR.txt"), Load("GR_P.txt")}));
}

// Takes no state, so the boxes cannot change through it.
TEST(PanelState, IntroductionLoadsUvodAndLeavesTheBoxes) {
    EXPECT_EQ(panel_state::IntroductionClick(), std::vector<Step>{Load("uvod.txt")});
}

TEST(PanelState, FileNamesOfAStem) {
    EXPECT_EQ(panel_state::ExplanationFile("SHM"), "SHM.txt");
    EXPECT_EQ(panel_state::FragmentFile("SHM"), "SHM_P.txt");
}

// Shown is the control's text and Text the file's; Already says whether showing Text would change
// nothing.
struct ShownCase {
    const char* Name;
    std::u16string Shown;
    std::u16string Text;
    bool Already;
};

class ShowsAlready : public testing::TestWithParam<ShownCase> {};

// Each CR LF in Text counts as the one line break the control stores. A lone CR or LF is compared
// as itself, so in CR CR LF the first CR stays.
TEST_P(ShowsAlready, ComparesWithEachCrLfStoredAsTheControlsLineBreak) {
    EXPECT_EQ(panel_state::ShowsAlready(GetParam().Shown, GetParam().Text, u'\n'),
              GetParam().Already);
}

INSTANTIATE_TEST_SUITE_P(Texts, ShowsAlready,
                         testing::Values(ShownCase{"Same", u"a\nb", u"a\r\nb", true},
                                         ShownCase{"BothEmpty", u"", u"", true},
                                         ShownCase{"Other", u"a\nb", u"a\r\nc", false},
                                         ShownCase{"CrLfKeptAsShown", u"a\r\nb", u"a\r\nb", false},
                                         ShownCase{"LoneCrStays", u"a\rb", u"a\rb", true},
                                         ShownCase{"LoneLfStays", u"a\nb", u"a\nb", true},
                                         ShownCase{"TrailingCr", u"a\r", u"a\r", true},
                                         ShownCase{"CrCrLf", u"\r\n", u"\r\r\n", true},
                                         ShownCase{"Longer", u"a\n", u"a\r\nb", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The line break is a parameter, so a control storing U+2029 matches only when that unit is given.
TEST(PanelState, ShowsAlreadyStoresTheLineBreakItIsGiven) {
    EXPECT_TRUE(panel_state::ShowsAlready(u"a\u2029b", u"a\r\nb", u'\u2029'));
    EXPECT_FALSE(panel_state::ShowsAlready(u"a\nb", u"a\r\nb", u'\u2029'));
}

}  // namespace
