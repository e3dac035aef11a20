// The panel's 26 texts as shipped in texts/: readable, in step with the program's source, and
// with worked figures that agree with the calculation, each under the name the figure table gives.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/window/result_fields.h"
#include "view/panel_text/panel_text.h"
#include "view/panel_text/panel_text_file.h"
#include "wage/number_text.h"
#include "wage/wage_calculator.h"

namespace {

const std::string Texts = PANEL_TEXTS_DIR;
const std::string Sources = PROJECT_SOURCE_DIR;
constexpr std::string_view Mark = "\xEF\xBB\xBF";

// A shipped text, and a source file, by their names there.
std::string ReadText(const std::string& name) {
    return panel_text::ReadPanelTextFile(Texts + '/' + name);
}
std::string ReadSource(const std::string& name) {
    return panel_text::ReadPanelTextFile(Sources + '/' + name);
}

// Without its mark and with LF line ends, so that only the content is compared.
std::string Normalised(std::string text) {
    if (text.starts_with(Mark)) text.erase(0, Mark.size());
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            result += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            result += text[i];
        }
    }
    if (!result.empty() && result.back() != '\n') result += '\n';
    return result;
}

// Whether `excerpt` stands in `source` as a run of whole lines.
bool IsWholeLineExcerpt(const std::string& excerpt, const std::string& source) {
    for (std::size_t at = source.find(excerpt); at != std::string::npos;
         at = source.find(excerpt, at + 1)) {
        if (at == 0 || source[at - 1] == '\n') return true;
    }
    return false;
}

struct Figure {
    std::string Explanation;
    std::string Fragment;
    const char* Source;  // where the fragment comes from
};

// The explanation and fragment files of the twelve clickable figures, as the window's figure
// table names them: the eleven result fields in the order of the calculation, then the chart.
std::vector<Figure> Figures() {
    const auto files = [](std::string_view stem, const char* source) {
        return Figure{std::string(stem) + ".txt", std::string(stem) + "_P.txt", source};
    };
    std::vector<Figure> figures;
    figures.reserve(ui::ResultFieldTable.size() + 1);
    for (const ui::ResultFieldRow& row : ui::ResultFieldTable) {
        figures.push_back(files(row.FileStem, "wage/wage_calculator.cpp"));
    }
    figures.push_back(files(ui::ChartFigure.FileStem, "view/chart_model/chart_model.cpp"));
    return figures;
}

TEST(PanelTexts, EveryFileIsMarkedUtf8WithText) {
    std::vector<std::string> names = {"uvod.txt", "CP.txt"};
    for (const Figure& figure : Figures()) {
        names.push_back(figure.Explanation);
        names.push_back(figure.Fragment);
    }
    ASSERT_EQ(names.size(), 26U);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string bytes = ReadText(name);
        // Without the mark the panel would read the file as Windows-1250.
        EXPECT_TRUE(bytes.starts_with(Mark));
        // An ill-formed byte would empty the panel.
        EXPECT_FALSE(panel_text::DecodePanelText(bytes).empty());
    }
}

TEST(PanelTexts, WholeProgramIsTheCalculationCore) {
    EXPECT_EQ(Normalised(ReadText("CP.txt")), Normalised(ReadSource("wage/wage_calculator.cpp")))
        << "run scripts/update-panel-texts";
}

TEST(PanelTexts, FragmentsAreVerbatimExcerptsOfTheSource) {
    for (const Figure& figure : Figures()) {
        SCOPED_TRACE(figure.Fragment);
        const std::string fragment = Normalised(ReadText(figure.Fragment));
        const std::string source = Normalised(ReadSource(figure.Source));
        EXPECT_NE(fragment.find_first_not_of(" \n"), std::string::npos);
        EXPECT_TRUE(IsWholeLineExcerpt(fragment, source)) << "run scripts/update-panel-texts";
    }
}

// Each explanation ends its worked example with the figure as the window shows it.
TEST(PanelTexts, ExplanationsGiveTheFiguresOfTheDefaultInputs) {
    wage::SetExtendedPrecision();
    const wage::WageBreakdown breakdown =
        wage::CalculateWage({10000, 1, 1117, false}, [](wage::WageFigure, double) {});
    const std::vector<Figure> figures = Figures();
    for (int i = 0; i < wage::WageFigureCount; ++i) {
        const Figure& figure = figures[i];
        SCOPED_TRACE(figure.Explanation);
        const double value = wage::FigureValue(breakdown, static_cast<wage::WageFigure>(i));
        const std::u16string expected =
            u"Výsledek pro výchozí zadání: " + wage::FormatReal(value, u',') + u" Kč.";
        const std::u16string text = panel_text::DecodePanelText(ReadText(figure.Explanation));
        EXPECT_NE(text.find(expected), std::u16string::npos) << wage::ToUtf8(expected);
    }
}

TEST(IsWholeLineExcerpt, NeedsWholeLines) {
    const std::string source = "int a;\n    int bc;\nint d;\n";
    EXPECT_TRUE(IsWholeLineExcerpt("    int bc;\nint d;\n", source));
    EXPECT_FALSE(IsWholeLineExcerpt("int bc;\n", source));
    EXPECT_FALSE(IsWholeLineExcerpt("int a;\nint d;\n", source));
}

}  // namespace
