/*
 * Turns the page's texts into WageInputs, runs the calculation and keeps each figure as formatted
 * text as it arrives. Any std::exception ends the command and its message is kept, while the
 * fields already collected stay.
 */
#include "web/binding/calculate_command.h"

#include <exception>

#include "wage/number_text.h"

namespace web {

CalculateOutcome RunCalculateCommand(const CalculateTexts& texts, char16_t decimalSeparator) {
    CalculateOutcome outcome;
    try {
        // A braced initializer evaluates left to right, so the parsing runs gross, child count,
        // relief, and the first failure skips the rest.
        const wage::WageInputs inputs{
            .GrossWage = wage::ParseReal(texts.GrossWage, decimalSeparator),
            .ChildCount = wage::ParseInteger(texts.ChildCount),
            .ChildRelief = wage::ParseReal(texts.ChildRelief, decimalSeparator),
            .SpouseClaimed = texts.SpouseClaimed,
        };
        // Breakdown is set only if CalculateWage returns; on a throw it stays empty.
        outcome.Breakdown = wage::CalculateWage(inputs, [&](wage::WageFigure figure, double value) {
            outcome.Fields.push_back({figure, wage::FormatReal(value, decimalSeparator)});
        });
    } catch (const std::exception& error) {
        outcome.ErrorMessage = error.what();
    }
    return outcome;
}

}  // namespace web
