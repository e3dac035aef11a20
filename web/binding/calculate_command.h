#pragma once

#include <optional>
#include <string>
#include <vector>

#include "wage/wage_calculator.h"

namespace web {

// What the page's inputs hold when "Výpočet" is pressed.
struct CalculateTexts {
    std::u16string GrossWage;
    std::u16string ChildCount;
    std::u16string ChildRelief;
    bool SpouseClaimed;
};

// One result field's new text.
struct FieldText {
    wage::WageFigure Figure;
    std::u16string Text;
};

// What one press of "Výpočet" leaves: the fields to write, in the order the calculation delivered
// them, and either the finished breakdown (the chart's refill) or the message of the error that
// ended the command, the fields before it written all the same.
struct CalculateOutcome {
    std::vector<FieldText> Fields;
    std::optional<wage::WageBreakdown> Breakdown;
    std::optional<std::string> ErrorMessage;  // UTF-8, as the error carries it
};

// The Calculate command: reads the gross wage, the child count and the relief in that order,
// stops at the first that is not a number, then calculates and formats every figure with
// `decimalSeparator`.
CalculateOutcome RunCalculateCommand(const CalculateTexts& texts, char16_t decimalSeparator);

}  // namespace web
