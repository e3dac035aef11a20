/*
 * Parses the three input texts into numbers, runs the wage calculation and formats each figure
 * with the user's separator as it arrives. CalculateToOutcome wraps one run, so the field texts,
 * breakdown or error message come back as data instead of screen writes or a throw.
 */
#include "view/calculate_command/calculate_command.h"

#include <exception>

#include "view/error_text/error_text.h"
#include "wage/number_text.h"

namespace calculate_command {

wage::WageBreakdown Calculate(const InputTexts& inputs, char16_t decimalSeparator,
                              const FieldWriter& writeField) {
    // Designated initialisers run in order: the gross wage is judged first.
    const wage::WageInputs numbers{
        .GrossWage = wage::ParseReal(inputs.GrossWage, decimalSeparator),
        .ChildCount = wage::ParseInteger(inputs.ChildCount),
        .ChildRelief = wage::ParseReal(inputs.ChildRelief, decimalSeparator),
        .SpouseClaimed = inputs.SpouseClaimed,
    };
    // CalculateWage calls back once per figure while it runs, so fields written before a later
    // error stay written.
    return wage::CalculateWage(numbers, [&](wage::WageFigure figure, double value) {
        writeField(figure, wage::FormatReal(value, decimalSeparator));
    });
}

Outcome CalculateToOutcome(const InputTexts& inputs, char16_t decimalSeparator) {
    Outcome outcome;
    try {
        outcome.Breakdown =
            Calculate(inputs, decimalSeparator,
                      [&outcome](wage::WageFigure figure, const std::u16string& text) {
                          outcome.Fields.push_back({figure, text});
                      });
    } catch (...) {
        outcome.ErrorMessage = error_text::ErrorMessage(std::current_exception());
    }
    return outcome;
}

}  // namespace calculate_command
