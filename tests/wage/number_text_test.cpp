/*
 * Tests conversion between text and numbers: ParseReal with a chosen decimal separator,
 * ParseInteger with its hexadecimal prefixes, and FormatReal with fifteen significant digits,
 * including the exact error messages each parser throws. CalculateWage's figures are also rendered
 * through FormatReal. A big-integer model of 10^n, rounded to nearest even, checks every power
 * that ScaleByPowerOfTen keeps in its tables. When WAGE_HARDWARE_EXTENDED is defined, the
 * compiler's long double literals check the same powers a second way.
 */
#include "wage/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "wage/errors.h"
#include "wage/extended.h"
#include "wage/wage_calculator.h"

namespace {

// Widens each byte to one char16_t, so it only works for ASCII; the non-ASCII cases below are
// written as u"" literals instead.
std::u16string U16(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

struct RealCase {
    std::string Text;
    char16_t Separator;
    double Value;
};

class ParseRealValues : public testing::TestWithParam<RealCase> {};

TEST_P(ParseRealValues, GiveTheNearestDouble) {
    const RealCase& c = GetParam();
    const double value = wage::ParseReal(U16(c.Text), c.Separator);
    EXPECT_EQ(value, c.Value) << c.Text;
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit is checked separately; "-," must
    // give -0.0.
    EXPECT_EQ(std::signbit(value), std::signbit(c.Value)) << c.Text;
}

// Blanks may surround the number. An exponent marker with no digits ("1E", "1E+") counts as
// exponent 0. A lone separator reads as 0. Values below the double range become 0 without an
// error. Extra digits are rounded away: twenty 9s give 1e20. Leading zeros are allowed in the
// mantissa and in the exponent.
INSTANTIATE_TEST_SUITE_P(
    NumberText, ParseRealValues,
    testing::Values(
        RealCase{"  12 ", u',', 12}, RealCase{"1E4", u',', 10000}, RealCase{"1e4", u',', 10000},
        RealCase{"1E", u',', 1}, RealCase{"1E+", u',', 1}, RealCase{",", u',', 0},
        RealCase{"-,", u',', -0.0}, RealCase{"1E-5", u',', 0.00001},
        RealCase{"1117,5", u',', 1117.5}, RealCase{"5,", u',', 5}, RealCase{",5", u',', 0.5},
        RealCase{"+5", u',', 5}, RealCase{"-8900", u',', -8900}, RealCase{"000010000", u',', 10000},
        RealCase{"99999999999999999999", u',', 1e20}, RealCase{"1E-400", u',', 0},
        RealCase{"1E-4999", u',', 0}, RealCase{"0,000000000000000000000000000001E-4900", u',', 0},
        RealCase{"4,9406564584124654E-324", u',', 4.9406564584124654e-324},
        RealCase{"1,7976931348623157E308", u',', DBL_MAX},
        RealCase{"6883113460339384320", u',', 6883113460339384320.0}, RealCase{"0,1", u',', 0.1},
        RealCase{"1E0000000003", u',', 1000}, RealCase{"900.09", u'.', 900.09},
        RealCase{"1.5e2", u'.', 150}, RealCase{".", u'.', 0}));

// Holds the text as UTF-16 so that cases can contain non-ASCII characters such as a non-breaking
// space or "Kč".
struct RejectedText {
    std::u16string Text;
    char16_t Separator;
};

class ParseRealRejects : public testing::TestWithParam<RejectedText> {};

TEST_P(ParseRealRejects, WithTheWholeTextInTheMessage) {
    const RejectedText& c = GetParam();
    try {
        wage::ParseReal(c.Text, c.Separator);
        FAIL() << "accepted";
    } catch (const wage::EConvertError& e) {
        // The whole input is quoted once, converted to UTF-8, in the message.
        EXPECT_EQ(e.what(), "'" + wage::ToUtf8(c.Text) + "' is not a valid floating point value");
    }
}

// Rejected here: blanks inside the number, tabs, non-breaking spaces, the separator that was not
// chosen, and a second separator. "1E4999" and "1E5000" fail as text with EConvertError. "1E4000"
// parses and then throws EOverflow in the overflow test, and "1E-4999" is accepted as 0.
INSTANTIATE_TEST_SUITE_P(
    NumberText, ParseRealRejects,
    testing::Values(RejectedText{u"10 000", u','}, RejectedText{u"10000.5", u','},
                    RejectedText{u"1,2,3", u','}, RejectedText{u"12 3", u','},
                    RejectedText{u"INF", u','}, RejectedText{u"NAN", u','},
                    RejectedText{u"+", u','}, RejectedText{u"-", u','}, RejectedText{u"", u','},
                    RejectedText{u" ", u','}, RejectedText{u"E5", u','},
                    RejectedText{u"1E5000", u','}, RejectedText{u"1E4999", u','},
                    RejectedText{u"1E--5", u','}, RejectedText{u"\t1", u','},
                    RejectedText{u"1\u00A0", u','}, RejectedText{u"12 Kč", u','},
                    RejectedText{u"1,5", u'.'}, RejectedText{std::u16string(5000, u'9'), u','}));

// Blanks inside the quotes are kept exactly as given, and Czech letters come back as UTF-8 rather
// than being dropped or replaced.
TEST(NumberText, ParseRealMessageKeepsBlanksAndCzechLetters) {
    try {
        wage::ParseReal(u" 12a ", u',');
        FAIL() << "accepted";
    } catch (const wage::EConvertError& e) {
        EXPECT_STREQ(e.what(), "' 12a ' is not a valid floating point value");
    }
    try {
        wage::ParseReal(u"dítě", u',');
        FAIL() << "accepted";
    } catch (const wage::EConvertError& e) {
        EXPECT_STREQ(e.what(), "'dítě' is not a valid floating point value");
    }
}

TEST(NumberText, ParseRealBeyondTheDoubleRangeOverflows) {
    // "1,8E308" is just above DBL_MAX and "-1E309" is below its negative, so the check covers both
    // signs near the edge as well as huge exponents.
    for (const char* text : {"1E500", "1E4000", "-1E309", "1,8E308"}) {
        try {
            wage::ParseReal(U16(text), u',');
            FAIL() << text << " accepted";
        } catch (const wage::EOverflow& e) {
            EXPECT_STREQ(e.what(), "Floating point overflow");
        }
    }
}

struct IntegerCase {
    std::string Text;
    std::int32_t Value;
};

class ParseIntegerValues : public testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerValues, GiveTheValue) {
    EXPECT_EQ(wage::ParseInteger(U16(GetParam().Text)), GetParam().Value) << GetParam().Text;
}

// A hexadecimal number is marked by "0x", "0X", "x" or "$", and its digits are taken as a 32-bit
// pattern, so $FFFFFFFF is -1 and $80000000 is INT32_MIN. Negating INT32_MIN still gives
// INT32_MIN. Leading zeros beyond eight hex digits are accepted, and so is a leading blank, but
// not a trailing one.
INSTANTIATE_TEST_SUITE_P(
    NumberText, ParseIntegerValues,
    testing::Values(IntegerCase{"5", 5}, IntegerCase{" 5", 5}, IntegerCase{"+5", 5},
                    IntegerCase{"00005", 5}, IntegerCase{"-0", 0}, IntegerCase{"0", 0},
                    IntegerCase{"0x1A", 26}, IntegerCase{"0X1a", 26}, IntegerCase{"x1A", 26},
                    IntegerCase{"$1a", 26}, IntegerCase{"-$10", -16}, IntegerCase{"$FFFFFFFF", -1},
                    IntegerCase{"$80000000", INT32_MIN}, IntegerCase{"-$80000000", INT32_MIN},
                    IntegerCase{"-2147483648", INT32_MIN}, IntegerCase{"2147483647", INT32_MAX},
                    IntegerCase{"$0000000012345678", 305419896}));

class ParseIntegerRejects : public testing::TestWithParam<std::string> {};

TEST_P(ParseIntegerRejects, WithTheWholeTextInDoubledApostrophes) {
    try {
        wage::ParseInteger(U16(GetParam()));
        FAIL() << "accepted";
    } catch (const wage::EConvertError& e) {
        // Unlike ParseReal's message, the text is wrapped in doubled apostrophes.
        EXPECT_EQ(e.what(), "''" + GetParam() + "'' is not a valid integer value");
    }
}

// Rejected: trailing blanks, a sign not directly before the digits, fractions and exponents,
// prefixes with no digits, decimals outside int32, and hex values needing more than 32 bits.
INSTANTIATE_TEST_SUITE_P(NumberText, ParseIntegerRejects,
                         testing::Values("5 ", "- 5", "+-5", "1.0", "1e3", "0x", "$", "",
                                         "2147483648", "-2147483649", "$100000000", "12a",
                                         "99999999999999999999", "0x-1", "$ 1"));

struct FormatCase {
    double Value;
    char16_t Separator;
    std::u16string Text;
};

class FormatRealTexts : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatRealTexts, GiveFifteenSignificantDigits) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(wage::ToUtf8(wage::FormatReal(c.Value, c.Separator)), wage::ToUtf8(c.Text));
}

// Integers of up to 15 digits print in fixed form, and 1e15 switches to exponent form. Fractions
// stay fixed down to 0.0001, and 0.00001 becomes "1E-5". Trailing zeros are dropped, exponents
// have no '+' or leading zeros, and -0.0 prints as "0". Infinities and NaN print as INF, -INF and
// NAN.
INSTANTIATE_TEST_SUITE_P(
    NumberText, FormatRealTexts,
    testing::Values(
        FormatCase{13400, u',', u"13400"}, FormatCase{900.09, u',', u"900,09"},
        FormatCase{0.5, u',', u"0,5"}, FormatCase{0.0001, u',', u"0,0001"},
        FormatCase{0.00001, u',', u"1E-5"}, FormatCase{999999999999999, u',', u"999999999999999"},
        FormatCase{1e15, u',', u"1E15"}, FormatCase{1234567890123456, u',', u"1,23456789012346E15"},
        FormatCase{9223372036854774784.0, u',', u"9,22337203685477E18"},
        FormatCase{1.5e300, u',', u"1,5E300"}, FormatCase{2.0 / 3.0, u',', u"0,666666666666667"},
        FormatCase{-8900, u',', u"-8900"}, FormatCase{1e14, u',', u"100000000000000"},
        FormatCase{123456789012345678.0, u',', u"1,23456789012346E17"},
        FormatCase{0.00012345, u',', u"0,00012345"}, FormatCase{0.0, u',', u"0"},
        FormatCase{-0.0, u',', u"0"}, FormatCase{1e20, u',', u"1E20"},
        FormatCase{0.1, u',', u"0,1"}, FormatCase{100, u',', u"100"},
        FormatCase{-0.99, u',', u"-0,99"},
        // The 16th digit carries through every 9 into a single "1".
        FormatCase{0.99999999999999994, u',', u"1"},
        FormatCase{9.9999999999999991e22, u',', u"1E23"},
        FormatCase{DBL_MAX, u',', u"1,79769313486232E308"},
        FormatCase{4.9406564584124654e-324, u',', u"4,94065645841247E-324"},
        // The decimal exponent's estimate is one too large here; no leading zero, no lost digit.
        FormatCase{9.924161033296096e-265, u',', u"9,9241610332961E-265"},
        FormatCase{900.09, u'.', u"900.09"},
        FormatCase{123456789012345678.0, u'.', u"1.23456789012346E17"},
        FormatCase{std::numeric_limits<double>::infinity(), u',', u"INF"},
        FormatCase{-std::numeric_limits<double>::infinity(), u',', u"-INF"},
        FormatCase{std::numeric_limits<double>::quiet_NaN(), u',', u"NAN"}));

struct FiguresAsTexts {
    wage::WageInputs Inputs;
    std::vector<std::u16string> Texts;
};

class WorkedExampleTexts : public testing::TestWithParam<FiguresAsTexts> {};

TEST_P(WorkedExampleTexts, ShowAsTheFieldsWould) {
    std::vector<std::u16string> texts;
    // The receiver is called once per figure, so the texts come out in delivery order.
    wage::CalculateWage(GetParam().Inputs, [&](wage::WageFigure, double value) {
        texts.push_back(wage::FormatReal(value, u','));
    });
    EXPECT_EQ(texts, GetParam().Texts);
}

// The doubles behind these texts are those of the OddCrownGoesUp and Fractions worked examples;
// this shows, for example, that 8898.5 displays as "8898,5" and 900.045 as "900,045".
INSTANTIATE_TEST_SUITE_P(
    NumberText, WorkedExampleTexts,
    testing::Values(FiguresAsTexts{{10001, 1, 1117, false},
                                   {u"13402", u"13500", u"2025", u"0", u"451", u"651", u"8899",
                                    u"900,09", u"2500,25", u"13401,34", u"4502,34"}},
                    FiguresAsTexts{{10000.5, 1, 1117.5, false},
                                   {u"13401", u"13500", u"2025", u"0", u"451", u"651", u"8898,5",
                                    u"900,045", u"2500,125", u"13400,67", u"4502,17"}}));

// The powers that number_text.cpp keeps in its tables: 10^k for k = 0 ... 31, 10^(32 k) for
// k = 1 ... 15 and 10^(512 k) for k = 1 ... 9 (the rows for 10^0 of the last two are never read).
// Scaling 1 by one of these powers multiplies by exactly its entry and 1s.
bool IsTabled(int power) {
    // Examples: 31 passes the first test, 64 the second and 1024 the third. 512 fails the second
    // test (it is not below 512) but passes the third. 0 is matched only once, so 56 powers in all
    // are tabled.
    return power < 32 || (power % 32 == 0 && power < 512) || (power % 512 == 0 && power < 5120);
}

// 10^n as an exact integer, in 32-bit limbs, least significant first.
class ExactPowerOfTen {
public:
    // Each limb times 10 plus the carry is at most (2^32 - 1) * 10 + 9, which fits in 64 bits, and
    // the carry out is below 10. A nonzero final carry becomes a new top limb, so the top limb is
    // never zero.
    void TimesTen() {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * 10 + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    // The nearest extended value's encoding: the leading 64 bits, rounded to nearest with ties
    // to even on the bits below them.
    wage::ExtendedBits Nearest() const {
        // For 10^1 = 1010b: the length is 4 and the shift is 0. The four bits are moved up to bit
        // 63, giving 0xA000000000000000, and the exponent is 3, so the result is {0x4002,
        // 0xA000000000000000}. When bits are dropped, Bit(shift - 1) is half the last kept place.
        // The lower bits act as sticky, and a tie rounds up only when the significand is odd.
        const int length = Length();
        const int shift = std::max(length - 64, 0);
        std::uint64_t significand = 0;
        for (int bit = length - 1; bit >= shift; --bit) significand = significand << 1 | Bit(bit);
        // Left-aligns short values so the leading one sits at bit 63, the explicit leading bit of
        // the format; for longer values this shift is zero.
        significand <<= 64 - (length - shift);
        int exponent = length - 1;
        if (shift > 0 && Bit(shift - 1)) {
            bool sticky = false;
            for (int bit = 0; bit < shift - 1; ++bit) sticky = sticky || Bit(bit);
            if (sticky || (significand & 1) != 0) {
                if (++significand == 0) {  // carried into the next power of two
                    significand = std::uint64_t{1} << 63;
                    ++exponent;
                }
            }
        }
        return {static_cast<std::uint16_t>(16383 + exponent), significand};
    }

private:
    // Relies on the top limb being nonzero, which TimesTen and the initial 1 guarantee; otherwise
    // bit_width would undercount.
    int Length() const {
        return 32 * static_cast<int>(limbs_.size() - 1) +
               static_cast<int>(std::bit_width(limbs_.back()));
    }
    bool Bit(int index) const { return ((limbs_[index / 32] >> (index % 32)) & 1) != 0; }

    // The braces select the initializer-list constructor: one limb holding 1, which is 10^0,
    // rather than one zero limb.
    std::vector<std::uint32_t> limbs_{1};
};

TEST(NumberText, EveryTabledPowerOfTenIsTheNearestExtendedValue) {
    ExactPowerOfTen exact;
    int checked = 0;
    // TimesTen runs in the loop increment for every power, tabled or not, so that exact always
    // holds 10^power when it is compared.
    for (int power = 0; power < 5120; ++power, exact.TimesTen()) {
        if (!IsTabled(power)) continue;
        const wage::ExtendedBits actual = wage::BitsOf(wage::ScaleByPowerOfTen(1, power));
        const wage::ExtendedBits expected = exact.Nearest();
        EXPECT_EQ(actual.SignAndExponent, expected.SignAndExponent) << power;
        EXPECT_EQ(actual.Significand, expected.Significand) << power;
        ++checked;
    }
    // Confirms that all 32 + 15 + 9 tabled powers were visited, so a change to IsTabled cannot
    // quietly skip entries.
    EXPECT_EQ(checked, 32 + 15 + 9);
}

TEST(NumberText, ScalingMultipliesTheTabledPowers) {
    // 10^545 is 10^1 x 10^32 x 10^512, three rounded multiplications: one above the nearest
    // value, which ends in ...B3.
    const wage::ExtendedBits bits = wage::BitsOf(wage::ScaleByPowerOfTen(1, 545));
    EXPECT_EQ(bits.SignAndExponent, 0x4711);
    EXPECT_EQ(bits.Significand, 0xAEF3996593F8DAB4);
    // A scale of 10^-5120 underflows 5 all the way to 0, and a power of 0 returns the value
    // unchanged.
    EXPECT_EQ(wage::ScaleByPowerOfTen(5, -5120), 0);
    EXPECT_EQ(wage::ScaleByPowerOfTen(5, 0), 5);
}

#if defined(WAGE_HARDWARE_EXTENDED)
// The compiler rounds decimal literals correctly, so they make an independent reference.
#define DECIMAL_POWER(n) \
    { (n), 1e##n##L }

// Runs only when Extended is the hardware long double, so library results can be compared directly
// with the literals.
TEST(NumberText, TabledPowersOfTenMatchTheCompilersDecimalLiterals) {
    const std::pair<int, long double> powers[] = {
        DECIMAL_POWER(0),    DECIMAL_POWER(1),    DECIMAL_POWER(2),    DECIMAL_POWER(3),
        DECIMAL_POWER(4),    DECIMAL_POWER(5),    DECIMAL_POWER(6),    DECIMAL_POWER(7),
        DECIMAL_POWER(8),    DECIMAL_POWER(9),    DECIMAL_POWER(10),   DECIMAL_POWER(11),
        DECIMAL_POWER(12),   DECIMAL_POWER(13),   DECIMAL_POWER(14),   DECIMAL_POWER(15),
        DECIMAL_POWER(16),   DECIMAL_POWER(17),   DECIMAL_POWER(18),   DECIMAL_POWER(19),
        DECIMAL_POWER(20),   DECIMAL_POWER(21),   DECIMAL_POWER(22),   DECIMAL_POWER(23),
        DECIMAL_POWER(24),   DECIMAL_POWER(25),   DECIMAL_POWER(26),   DECIMAL_POWER(27),
        DECIMAL_POWER(28),   DECIMAL_POWER(29),   DECIMAL_POWER(30),   DECIMAL_POWER(31),
        DECIMAL_POWER(32),   DECIMAL_POWER(64),   DECIMAL_POWER(96),   DECIMAL_POWER(128),
        DECIMAL_POWER(160),  DECIMAL_POWER(192),  DECIMAL_POWER(224),  DECIMAL_POWER(256),
        DECIMAL_POWER(288),  DECIMAL_POWER(320),  DECIMAL_POWER(352),  DECIMAL_POWER(384),
        DECIMAL_POWER(416),  DECIMAL_POWER(448),  DECIMAL_POWER(480),  DECIMAL_POWER(512),
        DECIMAL_POWER(1024), DECIMAL_POWER(1536), DECIMAL_POWER(2048), DECIMAL_POWER(2560),
        DECIMAL_POWER(3072), DECIMAL_POWER(3584), DECIMAL_POWER(4096), DECIMAL_POWER(4608),
    };
    std::vector<int> listed, tabled;
    for (const auto& [power, expected] : powers) {
        EXPECT_EQ(wage::ScaleByPowerOfTen(1.0L, power), expected) << power;
        listed.push_back(power);
    }
    for (int power = 0; power < 5120; ++power) {
        if (IsTabled(power)) tabled.push_back(power);
    }
    // The listed powers must be exactly the ones IsTabled accepts, in the same order, so neither
    // list can drift from the other.
    EXPECT_EQ(listed, tabled);
    // The literals are multiplied left to right, each step rounded, so the expected value is the
    // three-step product, not the nearest value to 10^545.
    EXPECT_EQ(wage::ScaleByPowerOfTen(1.0L, 545), 1e1L * 1e32L * 1e512L);
}
#endif

}  // namespace
