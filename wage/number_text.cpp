#include "wage/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "wage/errors.h"
#include "wage/extended.h"

namespace wage {
namespace {

// The nearest extended values of 10^k, 10^(32 k) and 10^(512 k): SmallPowers, MediumPowers and
// LargePowers, which Scale multiplies together.
#include "wage/powers_of_ten.inc"

constexpr char16_t Blank = u' ';

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

int HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

[[noreturn]] void ThrowNotReal(std::u16string_view text) {
    throw EConvertError("'" + ToUtf8(text) + "' is not a valid floating point value");
}

[[noreturn]] void ThrowNotInteger(std::u16string_view text) {
    throw EConvertError("''" + ToUtf8(text) + "'' is not a valid integer value");
}

// The mantissa's digits taken as one whole number: for each digit the value is multiplied by 10
// and the digit added, each rounded to extended. The first 19 digits are exact that way, so they
// are gathered as an integer.
class MantissaDigits {
public:
    void Add(char16_t digit) {
        const unsigned value = digit - u'0';
        if (count_ < 19) {
            exact_ = exact_ * 10 + value;
            ++count_;
            return;
        }
        if (count_ == 19) {
            rounded_ = Extended(exact_);
            count_ = 20;
        }
        rounded_ = rounded_ * 10 + value;
    }
    Extended Value() const { return count_ <= 19 ? Extended(exact_) : rounded_; }

private:
    std::uint64_t exact_ = 0;
    Extended rounded_ = 0;
    int count_ = 0;  // stops at 20
};

// A real-number text read in one pass.
struct RealText {
    bool Negative = false;
    MantissaDigits Mantissa;
    std::ptrdiff_t FractionDigits = 0;
    int Exponent = 0;
};

// Reads the accepted form; returns false for any other text.
bool ReadRealText(std::u16string_view text, char16_t separator, RealText& out) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == Blank) ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) out.Negative = text[i++] == u'-';

    const std::size_t mantissaStart = i;
    for (; i < n && IsDigit(text[i]); ++i) out.Mantissa.Add(text[i]);
    if (i < n && text[i] == separator) {
        const std::size_t fractionStart = ++i;
        for (; i < n && IsDigit(text[i]); ++i) out.Mantissa.Add(text[i]);
        out.FractionDigits = static_cast<std::ptrdiff_t>(i - fractionStart);
    }
    if (i == mantissaStart) return false;

    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) negativeExponent = text[i++] == u'-';
        // Digits are read only until the exponent reaches 500: "1E4999" is read whole,
        // "1E5000" is not a number.
        int exponent = 0;
        while (i < n && IsDigit(text[i])) {
            if (exponent >= 500) return false;
            exponent = exponent * 10 + (text[i++] - u'0');
        }
        out.Exponent = negativeExponent ? -exponent : exponent;
    }

    while (i < n && text[i] == Blank) ++i;
    return i == n;
}

// Inlined: passing an extended value to a function goes through memory, slowly.
[[gnu::always_inline]] inline Extended Scale(Extended value, int power) {
    if (power == 0) return value;
    if (power <= -5120) return 0;
    if (power >= 5120) return value * LargePowers[9] * LargePowers[9];  // beyond any extended
    const int a = power < 0 ? -power : power;
    const auto apply = [&](Extended factor) {
        value = power > 0 ? value * factor : value / factor;
    };
    apply(SmallPowers[a % 32]);
    if ((a / 32) % 16 != 0) apply(MediumPowers[(a / 32) % 16]);
    if (a / 512 != 0) apply(LargePowers[a / 512]);
    return value;
}

// N of the format: m scaled so that it has 18 integer digits, rounded to a whole number.
Extended ScaledDigits(Extended magnitude, int decimalExponent) {
    return RoundToInteger(Scale(magnitude, 18 - decimalExponent));
}

int FloorDiv(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
}

// Collects a formatted number without allocating on the way; the longest text, a sign with
// "0,000" and 15 digits or a scientific form with a three-digit exponent, has 23 characters.
class TextBuffer {
public:
    void Put(char16_t c) { chars_[size_++] = c; }
    void Put(std::u16string_view text) {
        for (const char16_t c : text) Put(c);
    }
    void PutZeros(std::size_t count) {
        while (count-- > 0) Put(u'0');
    }
    void PutDecimal(int value) {
        char16_t digits[12];
        int count = 0;
        do {
            digits[count++] = static_cast<char16_t>(u'0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count > 0) Put(digits[--count]);
    }
    std::u16string Text() const { return {chars_, size_}; }

private:
    char16_t chars_[32];
    std::size_t size_ = 0;
};

}  // namespace

Extended ScaleByPowerOfTen(Extended value, int power) { return Scale(value, power); }

double ParseReal(std::u16string_view text, char16_t decimalSeparator) {
    RealText parts;
    if (!ReadRealText(text, decimalSeparator, parts)) ThrowNotReal(text);

    Extended value = parts.Mantissa.Value();
    if (IsInfinite(value)) ThrowNotReal(text);

    // Beyond -5120 every scaling gives 0, so a longer fraction changes nothing.
    const int power =
        static_cast<int>(std::max<std::ptrdiff_t>(parts.Exponent - parts.FractionDigits, -5120));
    value = Scale(value, power);
    if (IsInfinite(value)) ThrowNotReal(text);
    if (parts.Negative) value = -value;

    return Narrow(value);  // EOverflow beyond the double range
}

std::int32_t ParseInteger(std::u16string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == Blank) ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';

    bool hexadecimal = false;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        hexadecimal = true;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hexadecimal = true;
        i += 2;
    }
    if (i == n) ThrowNotInteger(text);

    if (hexadecimal) {
        std::uint32_t value = 0;
        int significantDigits = 0;
        for (; i < n; ++i) {
            const int digit = HexDigitValue(text[i]);
            if (digit < 0) ThrowNotInteger(text);
            if (value != 0 || digit != 0) ++significantDigits;
            if (significantDigits > 8) ThrowNotInteger(text);
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        // Taken as a 32-bit two's-complement number, then negated: "$FFFFFFFF" is -1.
        if (negative) value = 0u - value;
        return static_cast<std::int32_t>(value);
    }

    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (; i < n; ++i) {
        if (!IsDigit(text[i])) ThrowNotInteger(text);
        value = value * 10 + (text[i] - u'0');
        if (value > limit) ThrowNotInteger(text);
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::u16string FormatReal(double value, char16_t decimalSeparator) {
    if (value == 0) return u"0";
    if (std::isnan(value)) return u"NAN";
    if (std::isinf(value)) return value < 0 ? u"-INF" : u"INF";

    const Extended magnitude = std::fabs(value);
    const int binaryExponent = std::ilogb(value);
    // 19728 / 65536 lies just below log10(2): E estimates the decimal exponent, so that
    // m = 0.d1d2... x 10^E; an estimate off by one is mended below.
    int decimalExponent = FloorDiv(binaryExponent * 19728, 65536) + 1;

    Extended scaled = ScaledDigits(magnitude, decimalExponent);
    if (scaled < 1e17) {
        // For some tiny magnitudes the estimate is one too large, which would print a leading
        // zero and lose a digit.
        --decimalExponent;
        scaled = ScaledDigits(magnitude, decimalExponent);
    }
    if (scaled >= 1e18) {
        scaled = RoundToInteger(scaled / 10);
        ++decimalExponent;
    }

    // Cut the 18 digits to 15, rounding half up on the 16th digit.
    // Already whole and below 10^18.
    auto digits = static_cast<std::uint64_t>(ToInt64(scaled));
    const unsigned sixteenth = static_cast<unsigned>((digits / 100) % 10);
    digits /= 1000;
    if (sixteenth >= 5) ++digits;
    int digitCount = 15;
    if (digits == 1'000'000'000'000'000ULL) {
        digits = 1;
        digitCount = 1;
        ++decimalExponent;
    }
    while (digitCount > 1 && digits % 10 == 0) {
        digits /= 10;
        --digitCount;
    }
    char16_t text[15];
    for (int k = digitCount - 1; k >= 0; --k) {
        text[k] = static_cast<char16_t>(u'0' + digits % 10);
        digits /= 10;
    }
    const std::u16string_view significant(text, static_cast<std::size_t>(digitCount));

    TextBuffer out;
    if (value < 0) out.Put(u'-');
    if (decimalExponent >= -3 && decimalExponent <= 15) {
        if (decimalExponent >= 1) {
            const auto whole = static_cast<std::size_t>(decimalExponent);
            if (significant.size() <= whole) {
                out.Put(significant);
                out.PutZeros(whole - significant.size());
            } else {
                out.Put(significant.substr(0, whole));
                out.Put(decimalSeparator);
                out.Put(significant.substr(whole));
            }
        } else {
            out.Put(u'0');
            out.Put(decimalSeparator);
            out.PutZeros(static_cast<std::size_t>(-decimalExponent));
            out.Put(significant);
        }
    } else {
        out.Put(significant[0]);
        if (significant.size() > 1) {
            out.Put(decimalSeparator);
            out.Put(significant.substr(1));
        }
        out.Put(u'E');
        const int exponent = decimalExponent - 1;
        if (exponent < 0) out.Put(u'-');
        out.PutDecimal(exponent < 0 ? -exponent : exponent);
    }
    return out.Text();
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace wage
