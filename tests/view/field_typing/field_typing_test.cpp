/*
 * Checks which typed UTF-16 texts a digits-only field refuses: ASCII digits and the listed control
 * characters pass, while letters, punctuation, spaces, other scripts' digits, a digit followed by
 * a letter, and a surrogate pair are refused.
 */
#include "view/field_typing/field_typing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Name becomes the test's suffix, so each must be a unique identifier.
struct TypedCase {
    const char* Name;
    std::u16string Typed;
    bool Refused;
};

class DigitsOnlyField : public testing::TestWithParam<TypedCase> {};

// An empty text counts as accepted, and U+009F is accepted while U+00A0 is refused, which fixes
// the edge of the allowed controls.
TEST_P(DigitsOnlyField, TakesDigitsAndControlCharactersOnly) {
    EXPECT_EQ(field_typing::RefusedInDigitsOnlyField(GetParam().Typed), GetParam().Refused);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, DigitsOnlyField,
    testing::Values(TypedCase{"Nothing", u"", false}, TypedCase{"Digits", u"0123456789", false},
                    TypedCase{"CtrlV", u"\x16", false}, TypedCase{"Backspace", u"\b", false},
                    TypedCase{"Delete", u"\x7F", false}, TypedCase{"LastC1", u"\x9F", false},
                    TypedCase{"Letter", u"a", true}, TypedCase{"Minus", u"-", true},
                    TypedCase{"Comma", u",", true}, TypedCase{"Space", u" ", true},
                    TypedCase{"NoBreakSpace", u"\u00A0", true},
                    TypedCase{"ArabicIndicDigit", u"\u0661", true},
                    TypedCase{"FullWidthDigit", u"\uFF11", true},
                    TypedCase{"DigitThenLetter", u"1a", true},
                    TypedCase{"Astral", u"\U0001D7CE", true}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
