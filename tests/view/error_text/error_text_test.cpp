/*
 * Checks error_text against the shared cases. ErrorBoxText adds the closing full stop,
 * ProgramTitle derives the box title from the program file, and ErrorMessage turns a captured
 * exception into its message. WageErrorBox then links them to the real parsing and calculation. It
 * runs three input texts the way the Calculate button does and checks the final box text.
 */
#include "view/error_text/error_text.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

#include "tests/view/error_text/error_text_cases.h"
#include "wage/errors.h"
#include "wage/number_text.h"
#include "wage/wage_calculator.h"

namespace {

using error_text_cases::CaseName;
using error_text_cases::TextCase;
using error_text_cases::TitleCase;

class ErrorBoxText : public testing::TestWithParam<TextCase> {};

TEST_P(ErrorBoxText, FullStopAfterHigherChars) {
    EXPECT_EQ(error_text::ErrorBoxText(GetParam().Message), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxText, testing::ValuesIn(error_text_cases::BoxTexts),
                         CaseName<TextCase>);

class ProgramTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(ProgramTitle, CutAtDotRestLowered) {
    EXPECT_EQ(error_text::ProgramTitle(GetParam().ProgramFile), GetParam().Title);
}

INSTANTIATE_TEST_SUITE_P(Files, ProgramTitle, testing::ValuesIn(error_text_cases::Titles),
                         CaseName<TitleCase>);

// Passes whatever the callable throws, as an exception pointer, to ErrorMessage. If nothing is
// thrown, it records a failure and returns an empty string.
std::string MessageOf(const std::function<void()>& fails) {
    try {
        fails();
    } catch (...) {
        return error_text::ErrorMessage(std::current_exception());
    }
    ADD_FAILURE() << "no error";
    return {};
}

TEST(ErrorMessage, StandardExceptionsGiveTheirOwnAnythingElseUnknownError) {
    EXPECT_EQ(MessageOf([] { throw std::runtime_error("Floating point overflow"); }),
              "Floating point overflow");
    // A thrown int and a null exception pointer both give the generic text.
    EXPECT_EQ(MessageOf([] { throw 42; }), "Unknown error");
    EXPECT_EQ(error_text::ErrorMessage(nullptr), "Unknown error");
}

struct WageInputTexts {
    const char16_t* Wage;
    const char16_t* Children;
    const char16_t* Relief;
};

// The calculation as the Calculate button runs it, from the three texts.
void Calculate(const WageInputTexts& texts) {
    wage::SetExtendedPrecision();
    // Wage and relief are read as reals with ',' as the separator, the children as an integer, and
    // the spouse box stays unticked. A parse failure throws out of Calculate just as a calculation
    // error does.
    const wage::WageInputs inputs{wage::ParseReal(texts.Wage, u','),
                                  wage::ParseInteger(texts.Children),
                                  wage::ParseReal(texts.Relief, u','), false};
    // Every figure is discarded; only the exception matters.
    wage::CalculateWage(inputs, [](wage::WageFigure, double) {});
}

struct BoxCase {
    const char* Name;
    WageInputTexts Inputs;
    const char* Text;  // what the error box says
};

class WageErrorBox : public testing::TestWithParam<BoxCase> {};

TEST_P(WageErrorBox, TheBoxSaysWhatTheWindowShows) {
    const BoxCase& c = GetParam();
    // The message goes through ErrorBoxText, so each expected text ends with the full stop the box
    // adds.
    EXPECT_EQ(error_text::ErrorBoxText(MessageOf([&] { Calculate(c.Inputs); })), c.Text);
}

// These are the same failures the calculate_command refusals report, each ending with the box's
// full stop.
INSTANTIATE_TEST_SUITE_P(
    Inputs, WageErrorBox,
    testing::Values(
        BoxCase{"Letters", {u"abc", u"1", u"1117"}, "'abc' is not a valid floating point value."},
        BoxCase{"EmptyWage", {u"", u"1", u"1117"}, "'' is not a valid floating point value."},
        BoxCase{"HugeWage",
                {u"7000000000000000000", u"1", u"1117"},
                "Invalid floating point operation."},
        BoxCase{"LetterChildren", {u"10000", u"x", u"1117"}, "''x'' is not a valid integer value."},
        BoxCase{"HugeRelief", {u"10000", u"2", u"1e308"}, "Floating point overflow."}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.Name); });

}  // namespace
