#include "web/binding/panel_steps.h"

#include <array>
#include <stdexcept>
#include <string>

#include "wage/wage_calculator.h"

namespace web {
namespace {

constexpr std::string_view IntroductionFile = "uvod.txt";
constexpr std::string_view WholeProgramFile = "CP.txt";
constexpr std::string_view ChartStem = "GR";

// The stem of each figure's explanation, in figure order; "<stem>_P.txt" is its fragment.
constexpr std::array<std::string_view, wage::WageFigureCount> FigureStems{
    "SHM", "ZD", "DBS", "DSS", "SP", "ZP", "CM", "SPZ", "ZPZ", "NZ", "OS"};

PanelStep Load(std::string_view file) { return {.Load = std::string(file)}; }

PanelSteps StemSteps(std::string_view stem, bool fragmentsTicked) {
    PanelSteps steps{Load(std::string(stem) + ".txt")};
    if (fragmentsTicked) steps.push_back(Load(std::string(stem) + "_P.txt"));
    return steps;
}

}  // namespace

PanelSteps IntroductionSteps() { return {Load(IntroductionFile)}; }

PanelSteps FigureSteps(std::string_view figureName, bool fragmentsTicked) {
    for (int i = 0; i < wage::WageFigureCount; ++i) {
        if (wage::FigureName(static_cast<wage::WageFigure>(i)) == figureName)
            return StemSteps(FigureStems[static_cast<std::size_t>(i)], fragmentsTicked);
    }
    throw std::invalid_argument("no figure " + std::string(figureName));
}

PanelSteps ChartSteps(bool fragmentsTicked) { return StemSteps(ChartStem, fragmentsTicked); }

PanelSteps FragmentsToggledSteps(bool fragmentsTicked, bool /*wholeProgramTicked*/) {
    if (fragmentsTicked) return {};
    return {Load(IntroductionFile), {.Check = PanelBox::WholeProgram, .Ticked = false}};
}

PanelSteps WholeProgramToggledSteps(bool /*fragmentsTicked*/, bool wholeProgramTicked) {
    if (!wholeProgramTicked) return {};
    return {{.Check = PanelBox::Fragments, .Ticked = true}, Load(WholeProgramFile)};
}

}  // namespace web
