#pragma once

// The 80-bit extended arithmetic of the payroll rules: a 64-bit significand, every operation
// rounded to nearest with ties to even, the x87 exponent range with its subnormals.
//
// On x86 `Extended` is the processor's own long double and every helper below compiles to the
// instructions the arithmetic would use anyway. Elsewhere, or when WAGE_SOFTWARE_EXTENDED is
// defined, it is the software implementation of soft_extended.h with the same results.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#if !defined(WAGE_SOFTWARE_EXTENDED) && LDBL_MANT_DIG == 64 && \
    (defined(__x86_64__) || defined(__i386__))
#define WAGE_HARDWARE_EXTENDED 1
#else
#include "wage/soft_extended.h"
#endif

namespace wage {

// The x87 memory encoding of an extended value: the sign-and-exponent word (sign bit, 15-bit
// exponent biased by 16383) and the 64-bit significand with its explicit leading bit.
struct ExtendedBits {
    std::uint16_t SignAndExponent;
    std::uint64_t Significand;

    bool operator==(const ExtendedBits&) const = default;
};

// Throw EOverflow and EInvalidOp; out of line, so that the arithmetic around them stays small.
[[noreturn]] void ThrowOverflow();
[[noreturn]] void ThrowInvalidOp();

#if defined(WAGE_HARDWARE_EXTENDED)

using Extended = long double;

namespace extended_detail {
// 2^exponent for a non-negative exponent within the extended range, by squaring.
constexpr Extended PowerOfTwo(int exponent) {
    Extended result = 1;
    Extended factor = 2;
    for (; exponent != 0; exponent >>= 1) {
        if ((exponent & 1) != 0) result *= factor;
        if (exponent > 1) factor *= factor;
    }
    return result;
}
}  // namespace extended_detail

// significand x 2^powerOfTwo, exact (for powers of two that keep it normal); for constant tables.
constexpr Extended ScaledSignificand(std::uint64_t significand, int powerOfTwo) {
    const auto value = static_cast<Extended>(significand);
    return powerOfTwo >= 0 ? value * extended_detail::PowerOfTwo(powerOfTwo)
                           : value / extended_detail::PowerOfTwo(-powerOfTwo);
}

// The x87 stores the significand first, then the sign-and-exponent word, then padding.
inline Extended ExtendedFromBits(ExtendedBits bits) {
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &bits.Significand, 8);
    std::memcpy(bytes + 8, &bits.SignAndExponent, 2);
    Extended value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

inline ExtendedBits BitsOf(Extended value) {
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &value, sizeof value);
    ExtendedBits bits{};
    std::memcpy(&bits.Significand, bytes, 8);
    std::memcpy(&bits.SignAndExponent, bytes + 8, 2);
    return bits;
}

// The helpers are forced inline: a long double passed to a function goes through memory, slowly.

[[gnu::always_inline]] inline bool IsInfinite(Extended value) { return std::isinf(value); }

// The nearest double, ties to even; a subnormal or zero below the normal doubles. A finite value
// beyond the largest double throws EOverflow; an infinity stays one.
[[gnu::always_inline]] inline double Narrow(Extended value) {
    const double narrowed = static_cast<double>(value);
    if (std::isinf(narrowed) && !std::isinf(value)) ThrowOverflow();
    return narrowed;
}

// The nearest whole number, ties to even.
[[gnu::always_inline]] inline Extended RoundToInteger(Extended value) { return std::rint(value); }

// The nearest whole number, ties to even, as a signed 64-bit integer; outside -2^63 ... 2^63 - 1
// (or for a NaN) throws EInvalidOp. 2^63 - 0.5 is the first value that rounds out of range (to
// the even 2^63), and no extended value lies between -2^63 - 1 and -2^63.
[[gnu::always_inline]] inline std::int64_t ToInt64(Extended value) {
    constexpr Extended Limit = 9223372036854775808.0L;  // 2^63
    if (!(value >= -Limit && value < Limit - 0.5L)) ThrowInvalidOp();
    return std::llrint(value);
}

#else

using Extended = soft::Extended;

constexpr Extended ScaledSignificand(std::uint64_t significand, int powerOfTwo) {
    return Extended::FromSignificand(significand, powerOfTwo);
}

inline Extended ExtendedFromBits(ExtendedBits bits) {
    return Extended::FromBits(bits.SignAndExponent, bits.Significand);
}

inline ExtendedBits BitsOf(Extended value) {
    return {value.SignAndExponent(), value.Significand()};
}

inline bool IsInfinite(Extended value) { return value.IsInfinite(); }

// The nearest double, ties to even; a subnormal or zero below the normal doubles. A finite value
// beyond the largest double throws EOverflow; an infinity stays one.
inline double Narrow(Extended value) {
    const double narrowed = value.ToDouble();
    if (std::isinf(narrowed) && !value.IsInfinite()) ThrowOverflow();
    return narrowed;
}

// The nearest whole number, ties to even.
inline Extended RoundToInteger(Extended value) { return value.RoundToInteger(); }

// The nearest whole number, ties to even, as a signed 64-bit integer; outside -2^63 ... 2^63 - 1
// (or for a NaN) throws EInvalidOp.
inline std::int64_t ToInt64(Extended value) {
    std::int64_t result = 0;
    if (!value.TryToInt64(result)) ThrowInvalidOp();
    return result;
}

#endif

}  // namespace wage
