/*
 * Property checks for the wage number-text routines, fed by fuzz bytes: each entry reads a byte
 * reader, takes the separator from the first byte and turns the rest into UTF-16 text or a double.
 * ParseReal's outcome is checked against its message texts and against a reference grammar,
 * ReadRealForm, with value bounds by magnitude; ParseInteger against a reference converter,
 * ReferenceInteger; FormatReal's text against a reader of its documented shape, an snprintf digit
 * check and a round trip through ParseReal. Every broken property throws a Violation through
 * Require, with the input described.
 */
#include "tests/fuzz/number_text_checks.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/fuzz/outcome.h"
#include "wage/number_text.h"

namespace fuzz {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsHexDigit(char16_t c) {
    return IsDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Only bit 0 counts: set gives '.', clear gives ','.
char16_t SeparatorFrom(std::uint8_t flags) { return (flags & 1) != 0 ? u'.' : u','; }

// An empty or all-zero run gives an empty view, which callers treat as the value zero or as no
// digits.
std::u16string_view WithoutLeadingZeros(std::u16string_view digits) {
    while (!digits.empty() && digits.front() == u'0') digits.remove_prefix(1);
    return digits;
}

// Narrows each UTF-16 unit to char; every caller passes digits already checked to be ASCII.
std::string Ascii(std::u16string_view digits) { return {digits.begin(), digits.end()}; }

// An error's message travels as a C string (what()), so a text holding U+0000 yields the message
// up to that character, which is also all that a message box would show of it.
std::string AsMessage(const std::string& message) { return message.substr(0, message.find('\0')); }

// The separator is always '.' or ',', so the narrowing cast keeps it.
std::string Describe(std::u16string_view text, char16_t separator) {
    return Printable(text) + " with separator '" + static_cast<char>(separator) + "'";
}

// ---------------------------------------------------------------------------------------------
// ParseReal

// A real-number text that has the accepted form, taken apart.
struct RealForm {
    bool Negative = false;
    std::u16string Digits;  // every mantissa digit, the separator left out
    int FractionDigits = 0;
    // The written exponent with its sign; stays 0 without an E part.
    int Exponent = 0;
};

// The accepted form, read as a grammar: blanks, [sign], digits [separator digits] (at least one
// character), [E [sign] digits], blanks. The exponent's digits stop being read at 500.
std::optional<RealForm> ReadRealForm(std::u16string_view text, char16_t separator) {
    // Only U+0020 counts as a blank; an empty or all-blank text has no form.
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return std::nullopt;
    std::u16string_view rest = text.substr(first, text.find_last_not_of(u' ') + 1 - first);

    // Both lambdas consume rest, so the order of calls walks the grammar from left to right.
    auto takeDigits = [&rest] {
        std::size_t count = 0;
        while (count < rest.size() && IsDigit(rest[count])) ++count;
        const std::u16string_view digits = rest.substr(0, count);
        rest.remove_prefix(count);
        return digits;
    };
    auto takeSign = [&rest] {
        if (rest.empty() || (rest.front() != u'+' && rest.front() != u'-')) return false;
        const bool minus = rest.front() == u'-';
        rest.remove_prefix(1);
        return minus;
    };

    RealForm form;
    form.Negative = takeSign();
    const std::u16string_view whole = takeDigits();
    // A separator with no digits on either side still has the form: with ',' the text ',' passes
    // with no digits and must then give zero.
    const bool hasSeparator = !rest.empty() && rest.front() == separator;
    if (hasSeparator) rest.remove_prefix(1);
    const std::u16string_view fraction = hasSeparator ? takeDigits() : std::u16string_view{};
    if (whole.empty() && !hasSeparator) return std::nullopt;
    form.Digits = std::u16string(whole) + std::u16string(fraction);
    form.FractionDigits = static_cast<int>(fraction.size());

    // An E with no digits after it reads as exponent 0, so '5E' and '5E-' both read as 5.
    if (!rest.empty() && (rest.front() == u'E' || rest.front() == u'e')) {
        rest.remove_prefix(1);
        const bool minus = takeSign();
        int exponent = 0;
        for (const char16_t digit : takeDigits()) {
            // The check comes before each digit is added, so at most 4999 is read: for '1E5000',
            // 5, 50, 500, then the last 0 is refused.
            if (exponent >= 500) return std::nullopt;
            exponent = exponent * 10 + (digit - u'0');
        }
        form.Exponent = minus ? -exponent : exponent;
    }
    // Anything left over, such as a second separator or a letter, means no form.
    if (!rest.empty()) return std::nullopt;
    return form;
}

void CheckParseRealValue(const RealForm& form, const Outcome<double>& outcome,
                         const std::string& input) {
    const std::u16string_view significant = WithoutLeadingZeros(form.Digits);
    const long digitCount = static_cast<long>(significant.size());
    // For '12,5E3': Digits 125, FractionDigits 1, power 2, order 5, and 12500 lies in [10^4,
    // 10^5).
    const long power = form.Exponent - form.FractionDigits;
    // The value lies in [10^(order - 1), 10^order).
    const long order = digitCount + power;

    // All-zero texts such as '0,000E7' or ',' must give a zero with the text's sign, so '-0' gives
    // negative zero.
    if (digitCount == 0) {
        Require(outcome.Ended == Ending::Value && outcome.Value == 0 &&
                    std::signbit(outcome.Value) == form.Negative,
                input + ": zero digits do not give a zero of the text's sign");
        return;
    }
    if (outcome.Ended == Ending::ConvertError) {
        // Only a value beyond the extended range (about 1.19E4932) is rejected despite its form;
        // the margin covers the digits that decide the exact boundary.
        Require(digitCount > 4900 || order > 4900,
                input + ": rejected though it has the accepted form and lies in range");
        return;
    }
    // Together with the check above this leaves a band, orders or digit counts of 4900 to 4940,
    // where either ending passes.
    Require(digitCount <= 4940 && order <= 4940,
            input + ": accepted though it lies beyond the extended range");

    if (outcome.Ended == Ending::Overflow) {
        // The largest double is about 1.8E308, of order 309, so any order below 309 lies surely
        // inside the double range.
        Require(order >= 309, input + ": overflow for a value within the double range");
        return;
    }
    Require(outcome.Ended == Ending::Value, input + ": ended in neither a value nor its errors");
    Require(power <= -5120 || order < 310,
            input + ": a value beyond the double range did not overflow");

    const double value = outcome.Value;
    Require(std::isfinite(value), input + ": the value is not finite");
    Require(std::signbit(value) == form.Negative, input + ": the value has the wrong sign");
    // A power of -5120 or below gives zero by the scaling rule.
    if (power <= -5120 || order <= -325) {
        Require(value == 0, input + ": gives " + Printable(value) + " instead of zero");
        return;
    }

    // Rebuilt as ASCII for the C library: '-12,5E3' becomes '-125e2'.
    const std::string decimal =
        (form.Negative ? "-" : "") + Ascii(significant) + "e" + std::to_string(power);
    if (digitCount <= 19 && std::labs(power) <= 27) {
        // A mantissa exact in extended precision and one exact power of ten: the value is the
        // correctly rounded extended value, rounded once more to double.
        const auto expected = static_cast<double>(std::strtold(decimal.c_str(), nullptr));
        Require(value == expected,
                input + ": gives " + Printable(value) + " instead of " + Printable(expected));
        return;
    }
    // Longer mantissas and larger powers take several extended roundings: the value stays within
    // a few units in the last place of the double.
    const double nearest = std::strtod(decimal.c_str(), nullptr);
    if (std::isinf(nearest)) return;  // just beyond the largest double, yet rounded down to it
    // A relative tolerance of 1e-15, some four to nine units in the last place, with twice the
    // least subnormal as a floor near zero.
    const double tolerance = std::fmax(std::fabs(nearest) * 1e-15, 2 * DBL_TRUE_MIN);
    Require(std::fabs(value - nearest) <= tolerance,
            input + ": gives " + Printable(value) + ", too far from " + Printable(nearest));
}

// ---------------------------------------------------------------------------------------------
// ParseInteger

std::optional<std::int32_t> ReferenceInteger(std::u16string_view text) {
    while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
    // Only leading blanks are skipped, so a trailing one fails the digit test: ' 5' reads 5, '5 '
    // is refused.
    bool negative = false;
    if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    bool hexadecimal = true;
    // '$1F', 'x1F' and '0x1F' all read 31; a leading '0' without an x stays decimal.
    if (text.starts_with(u'$') || text.starts_with(u'x') || text.starts_with(u'X')) {
        text.remove_prefix(1);
    } else if (text.starts_with(u"0x") || text.starts_with(u"0X")) {
        text.remove_prefix(2);
    } else {
        hexadecimal = false;
    }
    // A sign or prefix with nothing after it, like an empty text, is refused.
    if (text.empty()) return std::nullopt;
    for (const char16_t c : text) {
        if (!(hexadecimal ? IsHexDigit(c) : IsDigit(c))) return std::nullopt;
    }
    const std::string significant = Ascii(WithoutLeadingZeros(text));
    if (hexadecimal) {
        // Leading zeros are free, so '$00000000FF' still reads 255; a ninth significant hex digit
        // cannot fit in 32 bits.
        if (significant.size() > 8) return std::nullopt;
        auto bits =
            static_cast<std::uint32_t>(std::strtoul(("0" + significant).c_str(), nullptr, 16));
        // Hex is a 32-bit pattern negated in two's complement: '$FFFFFFFF' and '-$1' both give -1,
        // '$80000000' gives INT32_MIN.
        if (negative) bits = ~bits + 1;
        return static_cast<std::int32_t>(bits);
    }
    // Eleven or more significant digits never fit, and the cut keeps strtoll from overflowing; ten
    // may still be out of range.
    if (significant.size() > 10) return std::nullopt;
    const long long magnitude = std::strtoll(("0" + significant).c_str(), nullptr, 10);
    // A negative value allows one more: '-2147483648' is accepted, '2147483648' refused.
    if (magnitude > (negative ? 2147483648LL : 2147483647LL)) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// ---------------------------------------------------------------------------------------------
// FormatReal

// A formatted text taken apart: the value is 0.digits x 10^exponent.
struct Formatted {
    // For '123,45': Negative false, Digits 12345, Exponent 3, Scientific false.
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
    bool Scientific = false;
};

// An empty text counts as all digits, so callers test emptiness apart.
bool AllDigits(std::u16string_view text) {
    for (const char16_t c : text) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

// The documented shape of a nonzero value: "-" for a negative value, then either fixed notation
// ("123", "123,45", "0,00012") or scientific notation ("1,5E300", "1E-5"); no grouping, no
// leading or trailing zeros that carry nothing, at most 15 significant digits.
std::optional<Formatted> ReadFormatted(std::u16string_view text, char16_t separator) {
    Formatted out;
    if (text.starts_with(u'-')) {
        out.Negative = true;
        text.remove_prefix(1);
    }
    // Only a capital E marks scientific notation; a lowercase e fails the digit tests of fixed
    // notation.
    const std::size_t e = text.find(u'E');
    if (e != std::u16string_view::npos) {
        out.Scientific = true;
        const std::u16string_view mantissa = text.substr(0, e);
        std::u16string_view power = text.substr(e + 1);
        // The mantissa is a nonzero digit, optionally then the separator and digits without a
        // trailing zero: '1,5' passes, '15', '1,' and '1,50' do not.
        if (mantissa.empty() || mantissa[0] < u'1' || mantissa[0] > u'9') return std::nullopt;
        if (mantissa.size() > 1) {
            const std::u16string_view rest = mantissa.substr(2);
            if (mantissa[1] != separator || rest.empty() || !AllDigits(rest) ||
                rest.back() == u'0') {
                return std::nullopt;
            }
        }
        const bool minus = power.starts_with(u'-');
        if (minus) power.remove_prefix(1);
        // One to four digits without a leading zero, so '1E0' and '1E05' are refused; the sign is
        // '-' or nothing.
        if (power.empty() || power.size() > 4 || !AllDigits(power) || power[0] == u'0') {
            return std::nullopt;
        }
        const int magnitude = std::stoi(Ascii(power));
        // Plus one turns d,ddd × 10^p into 0.dddd × 10^(p+1): '1,5E300' gives Digits 15, Exponent
        // 301.
        out.Exponent = (minus ? -magnitude : magnitude) + 1;
        // Skips the separator; min keeps substr in range for a one-digit mantissa.
        out.Digits = Ascii(mantissa.substr(0, 1)) +
                     Ascii(mantissa.substr(std::min<std::size_t>(2, mantissa.size())));
    } else {
        const std::size_t at = text.find(separator);
        const std::u16string_view whole = text.substr(0, at);
        const std::u16string_view fraction =
            at == std::u16string_view::npos ? std::u16string_view{} : text.substr(at + 1);
        // Whole digits are required, so ',5' is refused; a fraction after a separator must be
        // non-empty with no trailing zero.
        if (whole.empty() || !AllDigits(whole) || !AllDigits(fraction)) return std::nullopt;
        if (at != std::u16string_view::npos && (fraction.empty() || fraction.back() == u'0')) {
            return std::nullopt;
        }
        // '0,00012' has fraction 00012 and digits 12, so Exponent -3, the value 0.12 × 10^-3.
        if (whole == u"0") {
            const std::u16string_view digits = WithoutLeadingZeros(fraction);
            if (digits.empty()) return std::nullopt;
            out.Exponent = -static_cast<int>(fraction.size() - digits.size());
            out.Digits = Ascii(digits);
        } else {
            // A leading zero before other whole digits, as in '012', carries nothing and is
            // refused.
            if (whole[0] == u'0') return std::nullopt;
            out.Exponent = static_cast<int>(whole.size());
            // Trailing zeros of the whole part are dropped: '1200' gives Digits 12, Exponent 4;
            // the loop stops at the nonzero first digit.
            out.Digits = Ascii(whole) + Ascii(fraction);
            while (out.Digits.back() == '0') out.Digits.pop_back();
        }
    }
    if (out.Digits.size() > 15) return std::nullopt;
    return out;
}

// The same 0.digits form as Formatted, without trailing zeros, so the two compare directly.
struct Rounded {
    std::string Digits;
    int Exponent;
    bool operator==(const Rounded&) const = default;
};

// The 18 digits cut to 15, half up on the 16th; a carry out of the first digit leaves "1".
Rounded CutTo15(std::uint64_t eighteen, int exponent) {
    // The candidate nearest + 1 reaches 10^18 when all 18 digits are nines; that is 0.1 ×
    // 10^(exponent + 1).
    if (eighteen == 1'000'000'000'000'000'000ULL) return {"1", exponent + 1};
    std::uint64_t fifteen = eighteen / 1000;
    // 123456789012345649 keeps 123456789012345, and its 16th digit 6 rounds it up to
    // 123456789012346.
    if ((eighteen / 100) % 10 >= 5) ++fifteen;
    // Rounding up 999999999999999 carries to 10^15, one digit too many.
    if (fifteen == 1'000'000'000'000'000ULL) return {"1", exponent + 1};
    std::string digits = std::to_string(fifteen);
    while (digits.back() == '0') digits.pop_back();
    return {digits, exponent};
}

void CheckFormattedDigits(double value, const Formatted& shape, const std::string& input) {
    // The value's 18 leading digits, exactly rounded; the rules scale in extended precision, which
    // may leave the 18th digit one off before the cut to 15.
    char exact[40];
    // %.17e prints one digit, a point and 17 more, then the exponent: 18 significant digits.
    std::snprintf(exact, sizeof exact, "%.17e", std::fabs(value));
    std::string eighteen(exact, 1);
    eighteen.append(exact + 2, 17);
    const std::uint64_t nearest = std::stoull(eighteen);
    // The exponent's sign sits at offset 20, after digit, point, 17 digits and 'e'; plus one moves
    // d.ddd × 10^e to the 0.dddd form.
    const int exponent = std::atoi(exact + 20) + 1;

    bool matches = false;
    std::string expected;
    for (const std::int64_t offset : {-1, 0, 1}) {
        const std::uint64_t candidate = nearest + offset;
        // Below 10^17 a candidate has lost its leading digit, as nearest − 1 would from
        // 100000000000000000.
        if (candidate < 100'000'000'000'000'000ULL) continue;
        const Rounded rounded = CutTo15(candidate, exponent);
        matches = matches || rounded == Rounded{shape.Digits, shape.Exponent};
        // Every candidate tried is listed in the failure message.
        expected += " " + rounded.Digits + "E" + std::to_string(rounded.Exponent);
    }
    Require(matches, input + ": digits " + shape.Digits + "E" + std::to_string(shape.Exponent) +
                         " where the rules give one of" + expected);
}

}  // namespace

void CheckFormatRealValue(double value, char16_t separator) {
    const std::u16string text = wage::FormatReal(value, separator);
    const std::string input = "FormatReal(" + Printable(value) + ", '" +
                              static_cast<char>(separator) + "') = " + Printable(text);

    if (std::isnan(value) || std::isinf(value)) {
        const std::u16string_view expected = std::isnan(value) ? u"NAN"
                                             : value < 0       ? u"-INF"
                                                               : u"INF";
        Require(text == expected, input + ": not the text of a value that is no number");
        // These texts are not numbers to ParseReal, by design.
        const auto back = Capture([&] { return wage::ParseReal(text, separator); });
        Require(back.Ended == Ending::ConvertError &&
                    back.Message ==
                        AsMessage("'" + Utf8(text) + "' is not a valid floating point value"),
                input + ": ParseReal did not reject it");
        return;
    }
    // Both +0 and -0 compare equal to 0 and must be written '0'.
    if (value == 0) {
        Require(text == u"0", input + ": zero is not \"0\"");
        return;
    }

    const std::optional<Formatted> shape = ReadFormatted(text, separator);
    Require(shape.has_value(), input + ": not the documented shape");
    Require(shape->Negative == (value < 0), input + ": wrong sign");
    // Fixed notation covers exponents -3 to 15 in the 0.digits form, values from 0.0001 up to
    // below 10^15.
    Require(shape->Scientific == (shape->Exponent < -3 || shape->Exponent > 15),
            input + ": scientific notation where fixed belongs, or the reverse");
    CheckFormattedDigits(value, *shape, input);

    const auto back = Capture([&] { return wage::ParseReal(text, separator); });
    if (back.Ended == Ending::Overflow) {
        // Named exception: the few largest doubles round to 1.79769313486232E308, which lies
        // beyond the double range, so their text reads back as an overflow.
        Require(shape->Digits == "179769313486232" && shape->Exponent == 309,
                input + ": ParseReal overflows on it");
        return;
    }
    Require(back.Ended == Ending::Value, input + ": ParseReal rejects it: " + back.Message);
    // The read-back double need not be the same one, only one that formats to the same text, since
    // 15 digits cannot tell every double apart.
    const std::u16string again = wage::FormatReal(back.Value, separator);
    Require(again == text, input + ": reads back as " + Printable(back.Value) +
                               ", which is written " + Printable(again));
}

void CheckParseRealText(std::u16string_view text, char16_t separator) {
    const std::string input = "ParseReal(" + Describe(text, separator) + ")";
    const auto outcome = Capture([&] { return wage::ParseReal(text, separator); });
    // The ending's message is checked first; the form then decides which value properties apply.
    switch (outcome.Ended) {
        case Ending::ConvertError:
            Require(outcome.Message ==
                        AsMessage("'" + Utf8(text) + "' is not a valid floating point value"),
                    input + ": wrong message " + outcome.Message);
            break;
        case Ending::Overflow:
            Require(outcome.Message == "Floating point overflow",
                    input + ": wrong message " + outcome.Message);
            break;
        case Ending::Value:
            break;
        default:
            // Any ending besides these three breaks the contract.
            throw Violation(input + ": ended in an unexpected error: " + outcome.Message);
    }

    const std::optional<RealForm> form = ReadRealForm(text, separator);
    if (!form) {
        Require(outcome.Ended == Ending::ConvertError, input + ": accepted though not a number");
        return;
    }
    CheckParseRealValue(*form, outcome, input);
}

void CheckParseIntegerText(std::u16string_view text) {
    const std::string input = "ParseInteger(" + Printable(text) + ")";
    const auto outcome = Capture([&] { return wage::ParseInteger(text); });
    // The reference decides alone, and ParseInteger must agree both on the value and on refusal.
    const std::optional<std::int32_t> expected = ReferenceInteger(text);
    if (expected) {
        Require(outcome.Ended == Ending::Value,
                input + ": rejected, expected " + std::to_string(*expected));
        Require(outcome.Value == *expected, input + ": gives " + std::to_string(outcome.Value) +
                                                " instead of " + std::to_string(*expected));
        return;
    }
    Require(outcome.Ended == Ending::ConvertError,
            input + ": not rejected as a conversion error: " + outcome.Message);
    // The integer message quotes the text with doubled quotes, unlike the real one's single
    // quotes.
    Require(outcome.Message == AsMessage("''" + Utf8(text) + "'' is not a valid integer value"),
            input + ": wrong message " + outcome.Message);
}

void CheckParseReal(Bytes input) {
    ByteReader reader(input);
    const char16_t separator = SeparatorFrom(reader.Byte());
    CheckParseRealText(Utf16FromBytes(reader.Rest()), separator);
}

void CheckParseInteger(Bytes input) {
    ByteReader reader(input);
    reader.Byte();  // the separator byte, kept so that both targets share their corpus format
    CheckParseIntegerText(Utf16FromBytes(reader.Rest()));
}

void CheckFormatReal(Bytes input) {
    ByteReader reader(input);
    const char16_t separator = SeparatorFrom(reader.Byte());
    CheckFormatRealValue(reader.Raw<double>(), separator);
}

}  // namespace fuzz
