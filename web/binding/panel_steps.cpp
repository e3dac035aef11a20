/*
 * Turns each page action into the panel's ordered steps. A figure name or the chart picks a file
 * stem, which gives an explanation file and, with fragments ticked, a fragment file after it. The
 * box toggles give either no steps or a fixed pair.
 */
#include "web/binding/panel_steps.h"

#include <stdexcept>
#include <string>

#include "ui/panel/panel_state/panel_state.h"
#include "ui/window/figure_table/figure_table.h"
#include "wage/wage_calculator.h"

namespace web {
namespace {

using panel_state::IntroductionFile;
using panel_state::WholeProgramFile;

PanelStep Load(std::string_view file) { return {.Load = std::string(file)}; }

// The stem "GR" gives GR.txt, and then GR_P.txt only when fragments are ticked, so the explanation
// always loads first.
PanelSteps StemSteps(std::string_view stem, bool fragmentsTicked) {
    PanelSteps steps{Load(std::string(stem) + ".txt")};
    if (fragmentsTicked) steps.push_back(Load(std::string(stem) + "_P.txt"));
    return steps;
}

}  // namespace

PanelSteps IntroductionSteps() { return {Load(IntroductionFile)}; }

// Searches the figures by exact name; a name that matches none, such as "Bonus", throws
// std::invalid_argument.
PanelSteps FigureSteps(std::string_view figureName, bool fragmentsTicked) {
    for (int i = 0; i < wage::WageFigureCount; ++i) {
        if (wage::FigureName(static_cast<wage::WageFigure>(i)) == figureName)
            return StemSteps(figure_table::RowOf(static_cast<wage::WageFigure>(i)).FileStem,
                             fragmentsTicked);
    }
    throw std::invalid_argument("no figure " + std::string(figureName));
}

PanelSteps ChartSteps(bool fragmentsTicked) {
    return StemSteps(figure_table::ChartFileStem, fragmentsTicked);
}

PanelSteps FragmentsToggledSteps(bool fragmentsTicked, bool /*wholeProgramTicked*/) {
    if (fragmentsTicked) return {};
    // The introduction is loaded before the whole-program box is unticked, so a failed load leaves
    // that box ticked.
    return {Load(IntroductionFile), {.Check = PanelBox::WholeProgram, .Ticked = false}};
}

PanelSteps WholeProgramToggledSteps(bool /*fragmentsTicked*/, bool wholeProgramTicked) {
    if (!wholeProgramTicked) return {};
    // Fragments are ticked before the whole program is loaded, so if that load fails the fragments
    // box stays ticked.
    return {{.Check = PanelBox::Fragments, .Ticked = true}, Load(WholeProgramFile)};
}

}  // namespace web
