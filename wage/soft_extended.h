#pragma once

// The 80-bit extended arithmetic in plain integers, for processors without the x87 format: the
// same values, the same rounding to a 64-bit significand (to nearest, ties to even), the same
// exponent range with the same subnormals, infinities and NaNs, so that every payroll figure
// comes out bit for bit as on x86. Only the operations the payroll rules need are here.

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace wage::soft {

class Extended {
public:
    // The extended exponent range: normal values from 2^MinExponent up to just below
    // 2^(MaxExponent + 1); subnormals reach down to 2^(MinExponent - 63).
    static constexpr int MinExponent = -16382;
    static constexpr int MaxExponent = 16383;

    constexpr Extended() = default;  // +0

    // Exact conversions, implicit like the widening of a built-in number, so that the payroll
    // expressions read the same on either arithmetic.
    // cppcheck-suppress noExplicitConstructor
    Extended(double value);
    // cppcheck-suppress noExplicitConstructor
    Extended(float value);
    template <std::integral Integer>
    // cppcheck-suppress noExplicitConstructor
    constexpr Extended(Integer value) {
        if constexpr (std::is_signed_v<Integer>) {
            // -2^63 has no positive counterpart: take the magnitude in unsigned arithmetic.
            const auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
            *this = value < 0 ? Extended(true, 0 - bits, 0) : Extended(false, bits, 0);
        } else {
            *this = Extended(false, static_cast<std::uint64_t>(value), 0);
        }
    }
    // A long double here would be another format on most processors: never convert one.
    Extended(long double) = delete;

    // significand x 2^powerOfTwo, exact; for the constant tables.
    static constexpr Extended FromSignificand(std::uint64_t significand, int powerOfTwo) {
        return Extended(false, significand, powerOfTwo);
    }

    // The x87 memory encoding: the sign-and-exponent word (sign bit, 15-bit exponent biased by
    // 16383) and the 64-bit significand with its explicit leading bit.
    static Extended FromBits(std::uint16_t signAndExponent, std::uint64_t significand);
    std::uint16_t SignAndExponent() const;
    std::uint64_t Significand() const;

    bool IsNaN() const { return kind_ == Kind::NaN; }
    bool IsInfinite() const { return kind_ == Kind::Infinity; }

    // The nearest double, ties to even; beyond the largest double an infinity, below the
    // smallest normal double a subnormal or zero.
    double ToDouble() const;
    // The nearest whole number, ties to even.
    Extended RoundToInteger() const;
    // The nearest whole number, ties to even, when it lies in the signed 64-bit range.
    bool TryToInt64(std::int64_t& result) const;

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    friend Extended operator-(Extended a) {
        a.negative_ = !a.negative_;
        return a;
    }
    // Unordered when either is a NaN; -0 equals +0.
    friend std::partial_ordering operator<=>(Extended a, Extended b);
    friend bool operator==(Extended a, Extended b) {
        return (a <=> b) == std::partial_ordering::equivalent;
    }

private:
    // In the order of magnitude, the NaN aside.
    enum class Kind : std::uint8_t { Zero, Finite, Infinity, NaN };

    // (-1)^negative x significand x 2^powerOfTwo, which must be exact in 64 bits.
    constexpr Extended(bool negative, std::uint64_t significand, int powerOfTwo)
        : negative_(negative) {
        if (significand == 0) return;
        const int shift = std::countl_zero(significand);
        kind_ = Kind::Finite;
        significand_ = significand << shift;
        exponent_ = powerOfTwo + 63 - shift;
    }
    static constexpr Extended Special(Kind kind, bool negative) {
        Extended value;
        value.kind_ = kind;
        value.negative_ = negative;
        return value;
    }
    // The operations' workings, in soft_extended.cpp.
    friend struct Arithmetic;

    Kind kind_ = Kind::Zero;
    bool negative_ = false;
    // A finite value is significand_ x 2^(exponent_ - 63) with the significand's top bit set;
    // a subnormal keeps that form with an exponent_ below MinExponent.
    std::int32_t exponent_ = 0;
    std::uint64_t significand_ = 0;
};

}  // namespace wage::soft
