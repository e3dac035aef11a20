#pragma once

// The Calculate command, the one behind "Výpočet" in the window and on the page: it reads the
// gross wage, the child count and the relief in that order, stops at the first that is not a
// number, calculates, and writes each figure's text as the calculation delivers it. An error
// ends it there; the fields written before stay written.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "wage/wage_calculator.h"

namespace calculate_command {

// What the inputs hold when the command runs.
struct InputTexts {
    std::u16string GrossWage;    // Edit1
    std::u16string ChildCount;   // Edit2
    std::u16string ChildRelief;  // Edit14
    bool SpouseClaimed;          // CheckBox3
};

// Puts a result field's new text on the screen.
using FieldWriter = std::function<void(wage::WageFigure figure, const std::u16string& text)>;

// Runs the command, numbers read and written with `decimalSeparator`. Throws the conversion or
// arithmetic error that stops it.
wage::WageBreakdown Calculate(const InputTexts& inputs, char16_t decimalSeparator,
                              const FieldWriter& writeField);

// One result field's new text.
struct FieldText {
    wage::WageFigure Figure;
    std::u16string Text;

    friend bool operator==(const FieldText&, const FieldText&) = default;
};

// What one run leaves for a front-end that shows it afterwards: the fields to write, in the
// order the calculation delivered them, and either the finished breakdown or the message of the
// error that ended the run (UTF-8, as the error box takes it).
struct Outcome {
    std::vector<FieldText> Fields;
    std::optional<wage::WageBreakdown> Breakdown;
    std::optional<std::string> ErrorMessage;
};

Outcome CalculateToOutcome(const InputTexts& inputs, char16_t decimalSeparator);

}  // namespace calculate_command
