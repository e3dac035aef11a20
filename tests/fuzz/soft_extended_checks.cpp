/*
 * Reads an operation selector and two x87 extended encodings from the fuzzer input, then builds
 * each encoding both as a hardware long double and as the software Extended. It runs the chosen
 * operation on both sides and throws a Violation when they disagree. Results are compared bit for
 * bit through their encodings, except that any two NaNs agree. Failure messages come from
 * describer lambdas that run only on a failure. Conversion cases ignore the second operand and
 * reinterpret the first encoding's bytes.
 */
#include "tests/fuzz/soft_extended_checks.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

#include "wage/extended.h"
#include "wage/soft_extended.h"

namespace fuzz {
namespace {

using Soft = wage::soft::Extended;
using Hard = long double;
using Encoding = wage::ExtendedBits;

// The explicit integer bit of the significand, bit 63.
constexpr std::uint64_t Top = 0x8000000000000000;

// The leading bit set for normal exponents, infinities and NaNs, clear for zeros and subnormals.
Encoding Canonical(Encoding bits) {
    // Example: exponent 0x3FFF with significand 0x4000000000000000 is an unnormal; setting bit 63
    // gives 0xC000000000000000, which is 1.5. A zero exponent clears the bit instead, so both
    // sides see an ordinary zero or subnormal.
    if ((bits.SignAndExponent & 0x7FFF) == 0) {
        bits.Significand &= ~Top;
    } else {
        bits.Significand |= Top;
    }
    return bits;
}

Encoding Read(ByteReader& reader) {
    Encoding bits{};
    // The word is read before the significand, so the input's byte order is exponent first.
    bits.SignAndExponent = reader.Raw<std::uint16_t>();
    bits.Significand = reader.Raw<std::uint64_t>();
    return Canonical(bits);
}

Encoding Of(Hard value) { return wage::BitsOf(value); }
// Builds the same struct from the software value's accessors, so equality compares identical
// fields on both sides.
Encoding Of(Soft value) { return {value.SignAndExponent(), value.Significand()}; }

std::string Describe(Encoding bits) {
    std::ostringstream text;
    // For 1.0 this gives "3FFF:8000000000000000".
    text << std::hex << std::uppercase << bits.SignAndExponent << ':' << bits.Significand;
    return text.str();
}

// The message is only made for a failure: the fuzzer runs the checks many million times.
template <typename Describer>
void Check(bool holds, const Describer& describe) {
    if (!holds) throw Violation(describe());
}

// NaNs agree when both are NaNs; the x87 keeps an operand's payload, which nothing reads.
template <typename Describer>
void RequireSame(Hard hard, Soft soft, const Describer& describe) {
    // Apart from NaNs, the encodings must match exactly, so the sign of a zero and the last
    // rounded bit both count.
    const bool same = std::isnan(hard) ? soft.IsNaN() : Of(hard) == Of(soft);
    Check(same, [&] {
        return describe() + ": x87 " + Describe(Of(hard)) + ", software " + Describe(Of(soft));
    });
}

enum class Operation : std::uint8_t {
    Add,
    Subtract,
    Multiply,
    Divide,
    Compare,
    FromDouble,
    FromFloat,
    FromInteger,
    ToDouble,
    RoundToInteger,
    ToInt64,
    Count
};

}  // namespace

void CheckSoftExtended(Bytes input) {
    ByteReader reader(input);
    // The modulo maps every byte to a real operation: with Count at 11, byte 13 picks Multiply.
    const auto operation =
        static_cast<Operation>(reader.Byte() % static_cast<std::uint8_t>(Operation::Count));
    const Encoding a = Read(reader);
    const Encoding b = Read(reader);
    // Both sides start from the same canonical bits, so any difference comes from the operation
    // alone.
    const Hard x = wage::ExtendedFromBits(a);
    const Hard y = wage::ExtendedFromBits(b);
    const Soft u = Soft::FromBits(a.SignAndExponent, a.Significand);
    const Soft v = Soft::FromBits(b.SignAndExponent, b.Significand);
    const auto operands = [&] { return Describe(a) + " and " + Describe(b); };
    // The first encoding's bytes as the number a conversion starts from.
    unsigned char raw[10] = {};
    // Significand first and exponent last, as the x87 stores the value in memory; each conversion
    // reads only a prefix of these bytes.
    std::memcpy(raw, &a.Significand, 8);
    std::memcpy(raw + 8, &a.SignAndExponent, 2);

    switch (operation) {
        case Operation::Add:
            RequireSame(x + y, u + v, [&] { return "adding " + operands(); });
            break;
        case Operation::Subtract:
            RequireSame(x - y, u - v, [&] { return "subtracting " + operands(); });
            break;
        case Operation::Multiply:
            RequireSame(x * y, u * v, [&] { return "multiplying " + operands(); });
            break;
        case Operation::Divide:
            RequireSame(x / y, u / v, [&] { return "dividing " + operands(); });
            break;
        case Operation::Compare:
            Check((x < y) == (u < v) && (x <= y) == (u <= v) && (x == y) == (u == v) &&
                      (x != y) == (u != v) && (x >= y) == (u >= v) && (x > y) == (u > v),
                  [&] { return "comparing " + operands(); });
            break;
        case Operation::FromDouble: {
            double d = 0;
            std::memcpy(&d, raw, sizeof d);
            // The same double goes to both parameters: it widens to long double on one side and
            // converts through Soft's constructor on the other.
            RequireSame(d, d, [&] { return "converting the double " + Printable(d); });
            break;
        }
        case Operation::FromFloat: {
            float f = 0;
            std::memcpy(&f, raw, sizeof f);
            RequireSame(f, f, [&] { return "converting the float " + Printable(f); });
            break;
        }
        case Operation::FromInteger: {
            std::int64_t i = 0;
            std::memcpy(&i, raw, sizeof i);
            // n and small reinterpret the same bits: i = -1 gives n = 18446744073709551615 and
            // small = -1.
            const auto n = static_cast<std::uint64_t>(i);
            const auto small = static_cast<std::int32_t>(i);
            RequireSame(static_cast<Hard>(i), i, [&] { return "converting " + std::to_string(i); });
            RequireSame(static_cast<Hard>(n), n, [&] { return "converting " + std::to_string(n); });
            RequireSame(small, small, [&] { return "converting " + std::to_string(small); });
            break;
        }
        case Operation::ToDouble: {
            const double hard = static_cast<double>(x);
            const double soft = u.ToDouble();
            // A NaN's payload after narrowing is not compared; other doubles must match bit for
            // bit.
            Check(std::isnan(hard)
                      ? std::isnan(soft)
                      : std::bit_cast<std::uint64_t>(hard) == std::bit_cast<std::uint64_t>(soft),
                  [&] {
                      return "narrowing " + Describe(a) + ": x87 " + Printable(hard) +
                             ", software " + Printable(soft);
                  });
            break;
        }
        case Operation::RoundToInteger:
            RequireSame(std::rint(x), u.RoundToInteger(),
                        [&] { return "rounding " + Describe(a); });
            break;
        case Operation::ToInt64: {
            // The reference: round, test the signed 64-bit range, convert.
            const Hard whole = std::rint(x);
            // This is 2^63, exact in long double, so the valid range is [-2^63, 2^63): -2^63
            // converts, while 2^63 is out of range.
            constexpr Hard Limit = 9223372036854775808.0L;
            const bool hardValid = whole >= -Limit && whole < Limit;
            std::int64_t soft = 0;
            const bool softValid = u.TryToInt64(soft);
            // llrint of an already whole value within range is exact, so it yields the reference
            // integer.
            Check(hardValid == softValid && (!hardValid || std::llrint(whole) == soft),
                  [&] { return "converting " + Describe(a) + " to a 64-bit integer"; });
            break;
        }
        case Operation::Count:
            break;
    }
}

}  // namespace fuzz
