/*
 * Builds the ordered step lists that the explanation panel runs for each user action, and tests
 * whether a load would leave the panel unchanged. Each click or box change maps to zero to two
 * steps, each a file load or a box setting. File names are built from a stem, and a result field's
 * stem comes from its figure_table row.
 */
#include "view/panel_state/panel_state.h"

#include <cstddef>
#include <utility>

#include "view/figure_table/figure_table.h"

namespace panel_state {
namespace {

Step Load(std::string file) { return {Action::LoadFile, std::move(file)}; }

}  // namespace

std::string ExplanationFile(std::string_view fileStem) { return std::string(fileStem) + ".txt"; }

std::string FragmentFile(std::string_view fileStem) { return std::string(fileStem) + "_P.txt"; }

std::vector<Step> FigureClick(std::string_view fileStem, Boxes boxes) {
    std::vector<Step> steps{Load(ExplanationFile(fileStem))};
    if (boxes.ShowFragments) steps.push_back(Load(FragmentFile(fileStem)));
    return steps;
}

std::vector<Step> ResultFieldClick(wage::WageFigure figure, Boxes boxes) {
    return FigureClick(figure_table::RowOf(figure).FileStem, boxes);
}

std::vector<Step> ChartClick(Boxes boxes) {
    return FigureClick(figure_table::ChartFileStem, boxes);
}

std::vector<Step> IntroductionClick() { return {Load(std::string(IntroductionFile))}; }

std::vector<Step> ShowFragmentsChanged(Boxes boxes) {
    // Ticking the fragments box needs no steps, because the current text stays as it is.
    if (boxes.ShowFragments) return {};
    std::vector<Step> steps{Load(std::string(IntroductionFile))};
    // The whole program counts as a fragment, so it cannot stay ticked once fragments are hidden.
    if (boxes.WholeProgram) steps.push_back({Action::SetWholeProgram, {}, false});
    return steps;
}

std::vector<Step> WholeProgramChanged(Boxes boxes) {
    if (!boxes.WholeProgram) return {};
    std::vector<Step> steps;
    // The box is ticked before the load, so the boxes stay consistent even if the load then fails.
    // Its own rule then sees fragments ticked and returns nothing.
    if (!boxes.ShowFragments) steps.push_back({Action::SetShowFragments, {}, true});
    steps.push_back(Load(std::string(WholeProgramFile)));
    return steps;
}

bool ShowsAlready(std::u16string_view shown, std::u16string_view text, char16_t storedLineBreak) {
    std::u16string stored;
    stored.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only CR LF pairs are collapsed, and a lone CR or LF is copied as it is. For example,
        // "a\r\nb" with a stored break of CR becomes "a\rb".
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            stored.push_back(storedLineBreak);
            ++i;
        } else {
            stored.push_back(text[i]);
        }
    }
    return shown == stored;
}

}  // namespace panel_state
