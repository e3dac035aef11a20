#pragma once

// The 128-bit unsigned integer that the software extended arithmetic works in: the compiler's
// unsigned __int128 where it has one, otherwise a pair of 64-bit words (32-bit ARM, for one).
// Only what that arithmetic needs is here: shifts, addition, subtraction, comparison, the
// 64 x 64 -> 128 product and the 128 / 64 quotient.

#include <compare>
#include <cstdint>

namespace wage::soft {

// Two 64-bit words, for compilers without a 128-bit integer. Always defined, so that it can be
// checked against the compiler's type where both exist.
class PortableU128 {
public:
    constexpr PortableU128() = default;
    // Implicit, as the widening of a built-in integer is.
    // cppcheck-suppress noExplicitConstructor
    constexpr PortableU128(std::uint64_t low) : low_(low) {}
    constexpr PortableU128(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

    constexpr std::uint64_t High() const { return high_; }
    constexpr std::uint64_t Low() const { return low_; }

    friend constexpr PortableU128 operator+(PortableU128 a, PortableU128 b) {
        const std::uint64_t low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
    }
    friend constexpr PortableU128 operator-(PortableU128 a, PortableU128 b) {
        return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
    }
    friend constexpr PortableU128 operator|(PortableU128 a, PortableU128 b) {
        return {a.high_ | b.high_, a.low_ | b.low_};
    }
    friend constexpr PortableU128 operator&(PortableU128 a, PortableU128 b) {
        return {a.high_ & b.high_, a.low_ & b.low_};
    }
    // Shifts by 0 to 127 bits.
    friend constexpr PortableU128 operator<<(PortableU128 a, int count) {
        if (count == 0) return a;
        if (count >= 64) return {a.low_ << (count - 64), 0};
        return {(a.high_ << count) | (a.low_ >> (64 - count)), a.low_ << count};
    }
    friend constexpr PortableU128 operator>>(PortableU128 a, int count) {
        if (count == 0) return a;
        if (count >= 64) return {0, a.high_ >> (count - 64)};
        return {a.high_ >> count, (a.low_ >> count) | (a.high_ << (64 - count))};
    }
    friend constexpr bool operator==(PortableU128 a, PortableU128 b) = default;
    friend constexpr std::strong_ordering operator<=>(PortableU128 a, PortableU128 b) {
        if (a.high_ != b.high_) return a.high_ <=> b.high_;
        return a.low_ <=> b.low_;
    }

private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

struct WideQuotient {
    std::uint64_t Quotient;
    std::uint64_t Remainder;
};

// The portable forms of the two wide operations.
constexpr PortableU128 PortableMultiplyWide(std::uint64_t a, std::uint64_t b) {
    // Four 32 x 32 -> 64 partial products, summed with their carries.
    const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highHigh = aHigh * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFFu) + (lowHigh & 0xFFFFFFFFu);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

// Needs numerator.High() < divisor, so that the quotient fits 64 bits. Long division one bit at
// a time: slow, but plainly right, and only 32-bit targets use it.
constexpr WideQuotient PortableDivideWide(PortableU128 numerator, std::uint64_t divisor) {
    std::uint64_t remainder = numerator.High();
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        // The remainder is below the divisor; doubled, it may need a 65th bit.
        const bool carry = (remainder >> 63) != 0;
        remainder = (remainder << 1) | ((numerator.Low() >> bit) & 1);
        quotient <<= 1;
        if (carry || remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1;
        }
    }
    return {quotient, remainder};
}

#if defined(__SIZEOF_INT128__) && !defined(WAGE_PORTABLE_WIDE_INTEGER)
using U128 = unsigned __int128;

constexpr U128 MakeU128(std::uint64_t high, std::uint64_t low) {
    return (static_cast<U128>(high) << 64) | low;
}
constexpr std::uint64_t High(U128 value) { return static_cast<std::uint64_t>(value >> 64); }
constexpr std::uint64_t Low(U128 value) { return static_cast<std::uint64_t>(value); }

constexpr U128 MultiplyWide(std::uint64_t a, std::uint64_t b) { return static_cast<U128>(a) * b; }

constexpr WideQuotient DivideWide(U128 numerator, std::uint64_t divisor) {
    return {static_cast<std::uint64_t>(numerator / divisor),
            static_cast<std::uint64_t>(numerator % divisor)};
}
#else
using U128 = PortableU128;

constexpr U128 MakeU128(std::uint64_t high, std::uint64_t low) { return {high, low}; }
constexpr std::uint64_t High(U128 value) { return value.High(); }
constexpr std::uint64_t Low(U128 value) { return value.Low(); }

constexpr U128 MultiplyWide(std::uint64_t a, std::uint64_t b) { return PortableMultiplyWide(a, b); }

constexpr WideQuotient DivideWide(U128 numerator, std::uint64_t divisor) {
    return PortableDivideWide(numerator, divisor);
}
#endif

}  // namespace wage::soft
