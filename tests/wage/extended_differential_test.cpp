// The software extended arithmetic against the x87, operation by operation, on generated values:
// random encodings, values near ties, near overflow and the subnormal boundary, powers of ten,
// integers near 2^63, doubles, floats and integers of every size. Each check runs
// WAGE_DIFFERENTIAL_COUNT operations (default below; anything but a positive whole number fails
// the check); the values repeat from run to run.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <system_error>

#include "wage/extended.h"
#include "wage/soft_extended.h"
#include "wage/wage_calculator.h"
#include "wage/wide_integer.h"

namespace {

using Soft = wage::soft::Extended;
using Hard = long double;

// Sanitizers slow every operation down many times; a smaller default keeps `make sanitize` short.
#if defined(__SANITIZE_ADDRESS__)
constexpr long DefaultCount = 300'000;
#else
constexpr long DefaultCount = 1'000'000;
#endif

// The number of operations per check: WAGE_DIFFERENTIAL_COUNT, or the default when it is unset;
// 0 when it is set to anything but a positive whole number.
long OperationCount() {
    const char* text = std::getenv("WAGE_DIFFERENTIAL_COUNT");
    if (text == nullptr) return DefaultCount;
    const char* end = text + std::strlen(text);
    long count = 0;
    const auto [stop, error] = std::from_chars(text, end, count);
    return error == std::errc() && stop == end && count > 0 ? count : 0;
}

// The x87 encoding, read and written by the core's own helpers for the hardware type.
using Encoding = wage::ExtendedBits;

constexpr std::uint64_t Top = 0x8000000000000000;

Hard ToHard(Encoding bits) { return wage::ExtendedFromBits(bits); }
Encoding Of(Hard value) { return wage::BitsOf(value); }
Encoding Of(Soft value) { return {value.SignAndExponent(), value.Significand()}; }
Soft ToSoft(Encoding bits) { return Soft::FromBits(bits.SignAndExponent, bits.Significand); }

std::string Describe(Encoding bits) {
    std::ostringstream text;
    text << std::hex << std::uppercase << bits.SignAndExponent << ':' << bits.Significand;
    return text.str();
}

// NaNs agree when both are NaNs; the x87 keeps an operand's payload, which nothing here reads.
bool Agree(Hard hard, Soft soft) {
    if (std::isnan(hard)) return soft.IsNaN();
    return Of(hard) == Of(soft);
}

// Generated operands, weighted towards the places where rounding is hard.
class Values {
public:
    std::uint64_t Bits() { return random_(); }
    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    Encoding Extended() {
        const std::uint16_t sign = (Bits() & 1) != 0 ? 0x8000 : 0;
        Encoding value{};
        switch (Between(0, 9)) {
            case 0:  // any encoding
                value = Finite(Between(0, 0x7FFE), Bits());
                break;
            case 1:  // near overflow
                value = Finite(Between(0x7FFE - 70, 0x7FFE), Significand());
                break;
            case 2:  // near and below the subnormal boundary
                value = Finite(Between(0, 70), Significand());
                break;
            case 3:  // wages, rates and reliefs
                value = Finite(16383 + Between(-40, 70), Significand());
                break;
            case 4:  // powers of ten, one or two places off
                value = Of(std::pow(10.0L, Between(-4950, 4932)));
                value.Significand += static_cast<std::uint64_t>(Between(-2, 2));
                value = Finite(value.SignAndExponent, value.Significand);
                break;
            case 5:  // integers and half-integers near 2^63 and below
                value = Of(static_cast<Hard>(Bits() >> Between(0, 63)) + 0.5L * Between(-1, 1));
                break;
            case 6:  // near a double: ties and near-ties of the narrowing
                value = Of(static_cast<Hard>(Double()));
                if (value.SignAndExponent != 0x7FFF) {
                    value.Significand ^= static_cast<std::uint64_t>(Between(0, 0xFFF));
                    value = Finite(value.SignAndExponent & 0x7FFF, value.Significand);
                }
                break;
            case 7:  // double range edges
                value = Finite(16383 + Between(-1022 - 70, -1022 + 2), Significand());
                if ((Bits() & 1) != 0) value = Finite(16383 + Between(1020, 1025), Significand());
                break;
            case 8:  // zeros, infinities, NaNs
                value = Special();
                break;
            default:  // exact-looking significands: few bits set, or all
                value = Finite(16383 + Between(-70, 70), Sparse());
                break;
        }
        value.SignAndExponent |= sign;
        return value;
    }

    // A second operand near the first: ties, carries and cancellations happen there.
    Encoding Partner(Encoding first) {
        if (Between(0, 3) == 0 || (first.SignAndExponent & 0x7FFF) == 0x7FFF) return Extended();
        // Often about 64 places apart, where one operand's bits fall just beyond the other's.
        const int distance =
            Between(0, 1) == 0 ? Between(-70, 70) : (Between(0, 1) == 0 ? 1 : -1) * Between(62, 67);
        const int exponent = std::clamp((first.SignAndExponent & 0x7FFF) + distance, 0, 0x7FFE);
        std::uint64_t significand = Significand();
        switch (Between(0, 2)) {
            case 0:
                significand = Sparse();
                break;
            case 1:
                significand = first.Significand + static_cast<std::uint64_t>(Between(-3, 3));
                break;
            default:
                break;
        }
        Encoding value = Finite(exponent, significand);
        if ((Bits() & 1) != 0) value.SignAndExponent |= 0x8000;
        return value;
    }

    double Double() {
        double value = 0;
        const std::uint64_t bits = Bits();
        std::memcpy(&value, &bits, sizeof value);
        if (Between(0, 3) == 0) value = static_cast<double>(Bits() % 100'000'000) / 100;  // money
        return value;
    }

    float Float() {
        float value = 0;
        const auto bits = static_cast<std::uint32_t>(Bits());
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    std::int64_t Integer() {
        const auto value = static_cast<std::int64_t>(Bits() >> Between(0, 63));
        return (Bits() & 1) != 0 ? -value : value;
    }

private:
    std::uint64_t Significand() { return Top | Bits(); }

    // Significands of exact-looking values: a power of two, a run of ones, one or two more bits.
    std::uint64_t Sparse() {
        switch (Between(0, 3)) {
            case 0:
                return Top;
            case 1:
                return ~0ULL << Between(0, 8);
            case 2:
                return Top | (std::uint64_t{1} << Between(0, 63));
            default:
                return Top | (std::uint64_t{1} << Between(0, 63)) |
                       (std::uint64_t{1} << Between(0, 63));
        }
    }

    Encoding Special() {
        switch (Between(0, 2)) {
            case 0:
                return {0, 0};
            case 1:
                return {0x7FFF, Top};
            default:
                return {0x7FFF, Top | (Top >> 1) | (Bits() >> 2)};
        }
    }

    // A finite encoding: the leading bit is set for normal exponents, clear for subnormals.
    static Encoding Finite(int biased, std::uint64_t significand) {
        if (biased == 0) return {0, significand & ~Top};
        return {static_cast<std::uint16_t>(biased), significand | Top};
    }

    std::mt19937_64 random_{20260101};
};

class AgainstTheX87 : public testing::Test {
protected:
    // The x87 as the payroll code sets it: 64-bit significand, rounding to nearest, exceptions
    // masked.
    void SetUp() override { wage::SetExtendedPrecision(); }

    // Runs `check` the configured number of times; stops at the first few disagreements.
    void Repeat(const std::function<bool(std::string&)>& check) {
        const long count = OperationCount();
        ASSERT_GT(count, 0) << "WAGE_DIFFERENTIAL_COUNT must be a positive whole number, not \""
                            << std::getenv("WAGE_DIFFERENTIAL_COUNT") << '"';
        int failures = 0;
        for (long i = 0; i < count && failures < 10; ++i) {
            std::string difference;
            if (!check(difference)) {
                ADD_FAILURE() << difference;
                ++failures;
            }
        }
    }

    Values values_;
};

struct BinaryOperation {
    Hard (*OnHard)(Hard, Hard);
    Soft (*OnSoft)(Soft, Soft);
};

void CheckBinary(Values& values, const BinaryOperation& operation, const char* name,
                 const std::function<void(const std::function<bool(std::string&)>&)>& repeat) {
    repeat([&](std::string& difference) {
        const Encoding a = values.Extended();
        const Encoding b = values.Partner(a);
        const Hard hard = operation.OnHard(ToHard(a), ToHard(b));
        const Soft soft = operation.OnSoft(ToSoft(a), ToSoft(b));
        if (Agree(hard, soft)) return true;
        difference = Describe(a) + " " + name + " " + Describe(b) + ": x87 " + Describe(Of(hard)) +
                     ", software " + Describe(Of(soft));
        return false;
    });
}

TEST_F(AgainstTheX87, Addition) {
    CheckBinary(values_,
                {[](Hard a, Hard b) { return a + b; }, [](Soft a, Soft b) { return a + b; }}, "+",
                [this](const auto& check) { Repeat(check); });
}

TEST_F(AgainstTheX87, Subtraction) {
    CheckBinary(values_,
                {[](Hard a, Hard b) { return a - b; }, [](Soft a, Soft b) { return a - b; }}, "-",
                [this](const auto& check) { Repeat(check); });
}

TEST_F(AgainstTheX87, Multiplication) {
    CheckBinary(values_,
                {[](Hard a, Hard b) { return a * b; }, [](Soft a, Soft b) { return a * b; }}, "*",
                [this](const auto& check) { Repeat(check); });
}

TEST_F(AgainstTheX87, Division) {
    CheckBinary(values_,
                {[](Hard a, Hard b) { return a / b; }, [](Soft a, Soft b) { return a / b; }}, "/",
                [this](const auto& check) { Repeat(check); });
}

TEST_F(AgainstTheX87, Comparison) {
    Repeat([this](std::string& difference) {
        const Encoding a = values_.Extended();
        const Encoding b = values_.Partner(a);
        const Hard x = ToHard(a), y = ToHard(b);
        const Soft u = ToSoft(a), v = ToSoft(b);
        if ((x < y) == (u < v) && (x == y) == (u == v) && (x > y) == (u > v) &&
            (x <= y) == (u <= v) && (x >= y) == (u >= v))
            return true;
        difference = "comparing " + Describe(a) + " with " + Describe(b);
        return false;
    });
}

TEST_F(AgainstTheX87, ConversionFromNumbers) {
    Repeat([this](std::string& difference) {
        const double d = values_.Double();
        const float f = values_.Float();
        const std::int64_t i = values_.Integer();
        const std::uint64_t u = values_.Bits() >> values_.Between(0, 63);
        if (Agree(d, d) && Agree(f, f) && Agree(static_cast<Hard>(i), i) &&
            Agree(static_cast<Hard>(u), u))
            return true;
        difference = "converting " + std::to_string(d) + ", " + std::to_string(f) + ", " +
                     std::to_string(i) + " or " + std::to_string(u);
        return false;
    });
}

TEST_F(AgainstTheX87, NarrowingToDouble) {
    Repeat([this](std::string& difference) {
        const Encoding a = values_.Extended();
        const double hard = static_cast<double>(ToHard(a));
        const double soft = ToSoft(a).ToDouble();
        // The same bits: a zero's sign counts.
        if (std::isnan(hard)
                ? std::isnan(soft)
                : std::bit_cast<std::uint64_t>(hard) == std::bit_cast<std::uint64_t>(soft))
            return true;
        difference = "narrowing " + Describe(a);
        return false;
    });
}

TEST_F(AgainstTheX87, RoundingToInteger) {
    Repeat([this](std::string& difference) {
        const Encoding a = values_.Extended();
        if (Agree(std::rint(ToHard(a)), ToSoft(a).RoundToInteger())) return true;
        difference = "rounding " + Describe(a);
        return false;
    });
}

TEST_F(AgainstTheX87, ConversionToInt64) {
    Repeat([this](std::string& difference) {
        const Encoding a = values_.Extended();
        // The reference: round, then test the signed 64-bit range, then convert.
        const Hard whole = std::rint(ToHard(a));
        constexpr Hard Limit = 9223372036854775808.0L;
        const bool hardValid = whole >= -Limit && whole < Limit;
        std::int64_t soft = 0;
        const bool softValid = ToSoft(a).TryToInt64(soft);
        if (hardValid == softValid && (!hardValid || std::llrint(whole) == soft)) return true;
        difference = "converting " + Describe(a) + " to a 64-bit integer";
        return false;
    });
}

// The two-word integer of 32-bit targets against the compiler's 128-bit integer.
TEST_F(AgainstTheX87, PortableWideIntegerMatchesTheCompilers) {
    using wage::soft::PortableU128;
    using Native = unsigned __int128;
    const auto same = [](PortableU128 portable, Native native) {
        return portable.High() == static_cast<std::uint64_t>(native >> 64) &&
               portable.Low() == static_cast<std::uint64_t>(native);
    };
    Repeat([&](std::string& difference) {
        const std::uint64_t a = values_.Bits() >> values_.Between(0, 63);
        const std::uint64_t b = values_.Bits() >> values_.Between(0, 63);
        const std::uint64_t divisor = b | 1;
        const std::uint64_t high = a % divisor;
        const int shift = values_.Between(0, 127);
        const PortableU128 x(high, b), y(a, high);
        const Native nx = (static_cast<Native>(high) << 64) | b;
        const Native ny = (static_cast<Native>(a) << 64) | high;
        const auto quotient = wage::soft::PortableDivideWide(x, divisor);
        if (same(wage::soft::PortableMultiplyWide(a, b), static_cast<Native>(a) * b) &&
            quotient.Quotient == static_cast<std::uint64_t>(nx / divisor) &&
            quotient.Remainder == static_cast<std::uint64_t>(nx % divisor) &&
            same(x + y, nx + ny) && same(x - y, nx - ny) && same(x << shift, nx << shift) &&
            same(x >> shift, nx >> shift) && (x < y) == (nx < ny) && (x == y) == (nx == ny))
            return true;
        difference = "wide arithmetic on " + std::to_string(a) + " and " + std::to_string(b);
        return false;
    });
}

}  // namespace
