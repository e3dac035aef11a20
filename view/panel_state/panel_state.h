#pragma once

// Which files the explanation panel loads, and how its two check boxes move, for every action
// that changes it: a click on a result field or the chart, "Zadání", and a change of "Zobrazit
// fragmenty programu" or "Celý program". Each action is a list of steps, run in order; a load
// that fails ends the action there, and the steps before it stay done.

#include <string>
#include <string_view>
#include <vector>

#include "wage/wage_calculator.h"

namespace panel_state {

inline constexpr std::string_view IntroductionFile = "uvod.txt";
inline constexpr std::string_view WholeProgramFile = "CP.txt";

// "<stem>.txt" and "<stem>_P.txt".
std::string ExplanationFile(std::string_view fileStem);
std::string FragmentFile(std::string_view fileStem);

// The two boxes' ticks.
struct Boxes {
    bool ShowFragments;  // "Zobrazit fragmenty programu"
    bool WholeProgram;   // "Celý program"

    friend bool operator==(const Boxes&, const Boxes&) = default;
};

enum class Action {
    LoadFile,          // replace the panel's text with the decoded file `File`
    SetShowFragments,  // tick or untick "Zobrazit fragmenty programu" as `Ticked` says
    SetWholeProgram,   // the same for "Celý program"
};

struct Step {
    Action Do;
    std::string File;     // for LoadFile
    bool Ticked = false;  // for the two others

    friend bool operator==(const Step&, const Step&) = default;
};

// A click on a figure whose files have this stem: its explanation, then, while fragments are
// shown, the program fragment that computes it.
std::vector<Step> FigureClick(std::string_view fileStem, Boxes boxes);
std::vector<Step> ResultFieldClick(wage::WageFigure figure, Boxes boxes);
std::vector<Step> ChartClick(Boxes boxes);

// "Zadání": the introduction, whatever the boxes show.
std::vector<Step> IntroductionClick();

// After "Zobrazit fragmenty programu" has changed, `boxes` being the new ticks: unticked, it goes
// back to the introduction and unticks "Celý program" if that is ticked.
std::vector<Step> ShowFragmentsChanged(Boxes boxes);

// After "Celý program" has changed, `boxes` being the new ticks: ticked, it ticks "Zobrazit
// fragmenty programu" if that is unticked (the whole program is a fragment too) and shows the
// whole program.
//
// Setting a box from a step changes it as the user would, so its own rule runs on the new
// state; in every reachable state that rule then has nothing to do.
std::vector<Step> WholeProgramChanged(Boxes boxes);

// Whether a load of `text` leaves the panel as it is, because it already shows exactly that
// text: `shown` is the panel's text as its control keeps it, with each CR LF of a loaded text
// stored as the one character `storedLineBreak`. Left alone, the panel keeps its scroll position
// and caret, and a screen reader hears nothing new.
bool ShowsAlready(std::u16string_view shown, std::u16string_view text, char16_t storedLineBreak);

}  // namespace panel_state
