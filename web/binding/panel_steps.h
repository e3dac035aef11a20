#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the explanation panel does for each action of the page, as a list of steps that the page
// runs in order; a load that fails ends the list there, and what ran before it stays done.
namespace web {

enum class PanelBox { None, Fragments, WholeProgram };

struct PanelStep {
    std::string Load;                 // the file to load into the panel, or empty
    PanelBox Check = PanelBox::None;  // else the box to set
    bool Ticked = false;
    friend bool operator==(const PanelStep&, const PanelStep&) = default;
};

using PanelSteps = std::vector<PanelStep>;

// At start and on "Zadání": the introduction.
PanelSteps IntroductionSteps();

// A click on a result field (named by its figure) or on the chart.
PanelSteps FigureSteps(std::string_view figureName, bool fragmentsTicked);
PanelSteps ChartSteps(bool fragmentsTicked);

// After "Zobrazit fragmenty programu" or "Celý program" has changed; the states are the new ones.
PanelSteps FragmentsToggledSteps(bool fragmentsTicked, bool wholeProgramTicked);
PanelSteps WholeProgramToggledSteps(bool fragmentsTicked, bool wholeProgramTicked);

}  // namespace web
