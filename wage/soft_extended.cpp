#include "wage/soft_extended.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "wage/wide_integer.h"

namespace wage::soft {
namespace {

constexpr std::uint64_t TopBit = std::uint64_t{1} << 63;

int LeadingZeros(U128 value) {
    return High(value) != 0 ? std::countl_zero(High(value)) : 64 + std::countl_zero(Low(value));
}

// Shifts right and keeps a trace of what fell off: bit 0 is set when any dropped bit was. The
// rounding below looks at least 62 bits above bit 0, so that trace can only tell "a little above"
// from "exactly", which is all it has to.
U128 ShiftRightJamming(U128 value, int count) {
    if (count == 0) return value;
    if (count >= 128) return U128(value != 0 ? 1 : 0);
    const U128 kept = value >> count;
    return kept | U128((kept << count) != value ? 1 : 0);
}

// The one place where results are rounded: value / 2^count to the nearest whole number, and
// when value lies exactly halfway between two, to the even one.
U128 RoundShiftRight(U128 value, int count) {
    if (count == 0) return value;
    if (count > 128) return 0;  // value < 2^128 <= half of 2^count
    const U128 kept = count == 128 ? U128(0) : value >> count;
    const U128 dropped = count == 128 ? value : value - (kept << count);
    const U128 half = U128(1) << (count - 1);
    const bool odd = (Low(kept) & 1) != 0;
    return dropped > half || (dropped == half && odd) ? kept + 1 : kept;
}

// The bits of a value as another type of the same size; std::memcpy rather than std::bit_cast,
// which not every standard library that builds this code has yet.
template <typename To, typename From>
To CopyBits(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof(To));
    return to;
}

// 2^power as a double, for a power from -1022 to 1023.
double DoublePowerOfTwo(int power) {
    return CopyBits<double>(static_cast<std::uint64_t>(power + 1023) << 52);
}

}  // namespace

// The operations' workings; a friend of Extended, so that they see its parts.
struct Arithmetic {
    using Kind = Extended::Kind;

    static Extended NaN() { return Extended::Special(Kind::NaN, true); }
    static Extended Infinity(bool negative) { return Extended::Special(Kind::Infinity, negative); }
    static Extended Zero(bool negative) { return Extended::Special(Kind::Zero, negative); }

    // (-1)^negative x significand x 2^(exponent - 127), the significand's top bit (bit 127) set
    // and any lower bits an operation dropped jammed into bit 0, rounded to the extended format.
    static Extended Round(bool negative, int exponent, U128 significand) {
        // 64 bits stay; a subnormal keeps fewer, its last place stays 2^(MinExponent - 63).
        int dropped = 64;
        if (exponent < Extended::MinExponent)
            dropped += std::min(Extended::MinExponent - exponent, 65);
        const U128 kept = RoundShiftRight(significand, dropped);
        const int lastPlace = exponent - 127 + dropped;
        // Rounding up can carry into a 65th bit, giving exactly 2^64.
        const Extended result = High(kept) != 0 ? Extended(negative, TopBit, lastPlace + 1)
                                                : Extended(negative, Low(kept), lastPlace);
        return result.exponent_ > Extended::MaxExponent ? Infinity(negative) : result;
    }

    // |big| >= |small| > 0, both finite.
    static Extended AddMagnitudes(Extended big, Extended small, bool negative) {
        const U128 x = MakeU128(big.significand_, 0);
        const U128 y = ShiftRightJamming(MakeU128(small.significand_, 0),
                                         std::min(big.exponent_ - small.exponent_, 128));
        U128 sum = x + y;
        int exponent = big.exponent_;
        if (sum < x) {  // carried out of bit 127
            sum = ShiftRightJamming(sum, 1) | (U128(1) << 127);
            ++exponent;
        }
        return Round(negative, exponent, sum);
    }

    // |big| > |small| > 0, both finite. Bits of `small` are dropped only when it lies 65 or more
    // binary places below `big`; the difference then needs at most one place of normalising.
    static Extended SubtractMagnitudes(Extended big, Extended small, bool negative) {
        const U128 x = MakeU128(big.significand_, 0);
        const U128 y = ShiftRightJamming(MakeU128(small.significand_, 0),
                                         std::min(big.exponent_ - small.exponent_, 128));
        const U128 difference = x - y;
        const int shift = LeadingZeros(difference);
        return Round(negative, big.exponent_ - shift, difference << shift);
    }

    static bool MagnitudeBelow(Extended a, Extended b) {
        return a.exponent_ != b.exponent_ ? a.exponent_ < b.exponent_
                                          : a.significand_ < b.significand_;
    }

    static Extended Add(Extended a, Extended b) {
        if (a.IsNaN() || b.IsNaN()) return NaN();
        if (a.IsInfinite()) return b.IsInfinite() && b.negative_ != a.negative_ ? NaN() : a;
        if (b.IsInfinite()) return b;
        if (a.kind_ == Kind::Zero)
            return b.kind_ == Kind::Zero ? Zero(a.negative_ && b.negative_) : b;
        if (b.kind_ == Kind::Zero) return a;
        if (a.negative_ == b.negative_) {
            return MagnitudeBelow(a, b) ? AddMagnitudes(b, a, a.negative_)
                                        : AddMagnitudes(a, b, a.negative_);
        }
        if (MagnitudeBelow(a, b)) return SubtractMagnitudes(b, a, b.negative_);
        if (MagnitudeBelow(b, a)) return SubtractMagnitudes(a, b, a.negative_);
        return Zero(false);  // x - x is +0 when rounding to nearest
    }

    static Extended Multiply(Extended a, Extended b) {
        const bool negative = a.negative_ != b.negative_;
        if (a.IsNaN() || b.IsNaN()) return NaN();
        if (a.IsInfinite() || b.IsInfinite()) {
            return a.kind_ == Kind::Zero || b.kind_ == Kind::Zero ? NaN() : Infinity(negative);
        }
        if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero) return Zero(negative);
        // The product of two 64-bit significands has 127 or 128 bits.
        U128 product = MultiplyWide(a.significand_, b.significand_);
        int exponent = a.exponent_ + b.exponent_ + 1;
        if ((High(product) & TopBit) == 0) {
            product = product << 1;
            --exponent;
        }
        return Round(negative, exponent, product);
    }

    static Extended Divide(Extended a, Extended b) {
        const bool negative = a.negative_ != b.negative_;
        if (a.IsNaN() || b.IsNaN()) return NaN();
        if (a.IsInfinite()) return b.IsInfinite() ? NaN() : Infinity(negative);
        if (b.IsInfinite()) return Zero(negative);
        if (b.kind_ == Kind::Zero) return a.kind_ == Kind::Zero ? NaN() : Infinity(negative);
        if (a.kind_ == Kind::Zero) return Zero(negative);
        // The numerator is placed so that the first quotient word has exactly 64 bits; a second
        // word gives the bits that decide the rounding, the remainder whether anything is left.
        const bool atLeastOne = a.significand_ >= b.significand_;
        const U128 numerator = atLeastOne ? MakeU128(a.significand_ >> 1, a.significand_ << 63)
                                          : MakeU128(a.significand_, 0);
        const WideQuotient first = DivideWide(numerator, b.significand_);
        const WideQuotient second = DivideWide(MakeU128(first.Remainder, 0), b.significand_);
        const U128 quotient =
            MakeU128(first.Quotient, second.Quotient | (second.Remainder != 0 ? 1 : 0));
        const int exponent = a.exponent_ - b.exponent_ - (atLeastOne ? 0 : 1);
        return Round(negative, exponent, quotient);
    }

    // Orders |a| and |b|: zero below the finite values, the finite values below infinity.
    static std::partial_ordering CompareMagnitudes(Extended a, Extended b) {
        if (a.kind_ != b.kind_) return a.kind_ <=> b.kind_;
        if (a.kind_ != Kind::Finite) return std::partial_ordering::equivalent;
        if (a.exponent_ != b.exponent_) return a.exponent_ <=> b.exponent_;
        return a.significand_ <=> b.significand_;
    }

    static std::partial_ordering Compare(Extended a, Extended b) {
        if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
        // A zero counts as positive, so that -0 equals +0.
        const bool aNegative = a.negative_ && a.kind_ != Kind::Zero;
        const bool bNegative = b.negative_ && b.kind_ != Kind::Zero;
        if (aNegative != bNegative) {
            return aNegative ? std::partial_ordering::less : std::partial_ordering::greater;
        }
        return aNegative ? CompareMagnitudes(b, a) : CompareMagnitudes(a, b);
    }
};

Extended::Extended(double value) {
    const auto bits = CopyBits<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        *this = Special(fraction != 0 ? Kind::NaN : Kind::Infinity, negative);
    } else if (biased == 0) {
        *this = Extended(negative, fraction, -1074);  // zero or subnormal
    } else {
        *this = Extended(negative, fraction | (std::uint64_t{1} << 52), biased - 1075);
    }
}

Extended::Extended(float value) {
    const auto bits = CopyBits<std::uint32_t>(value);
    const bool negative = (bits >> 31) != 0;
    const auto biased = static_cast<int>((bits >> 23) & 0xFF);
    const std::uint64_t fraction = bits & ((1u << 23) - 1);
    if (biased == 0xFF) {
        *this = Special(fraction != 0 ? Kind::NaN : Kind::Infinity, negative);
    } else if (biased == 0) {
        *this = Extended(negative, fraction, -149);  // zero or subnormal
    } else {
        *this = Extended(negative, fraction | (1u << 23), biased - 150);
    }
}

Extended Extended::FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    const bool negative = (signAndExponent & 0x8000) != 0;
    const int biased = signAndExponent & 0x7FFF;
    if (biased == 0x7FFF) {
        return Special((significand << 1) == 0 ? Kind::Infinity : Kind::NaN, negative);
    }
    // Zero and subnormals: the last place is 2^(MinExponent - 63).
    if (biased == 0) return Extended(negative, significand, MinExponent - 63);
    // A normal exponent without the leading bit is no valid encoding; the x87 rejects it.
    if ((significand & TopBit) == 0) return Special(Kind::NaN, negative);
    return Extended(negative, significand, biased - 16383 - 63);
}

std::uint16_t Extended::SignAndExponent() const {
    const std::uint16_t sign = negative_ ? 0x8000 : 0;
    switch (kind_) {
        case Kind::Zero:
            return sign;
        case Kind::Finite:
            return exponent_ < MinExponent ? sign
                                           : static_cast<std::uint16_t>(sign | (exponent_ + 16383));
        case Kind::Infinity:
        case Kind::NaN:
            break;
    }
    return sign | 0x7FFF;
}

std::uint64_t Extended::Significand() const {
    switch (kind_) {
        case Kind::Zero:
            return 0;
        case Kind::Finite: {
            const int shift = MinExponent - exponent_;  // a subnormal's leading zeros
            if (shift <= 0) return significand_;
            return shift < 64 ? significand_ >> shift : 0;
        }
        case Kind::Infinity:
            return TopBit;
        case Kind::NaN:
            break;
    }
    return TopBit | (TopBit >> 1);  // the quiet NaN
}

double Extended::ToDouble() const {
    const double sign = negative_ ? -1.0 : 1.0;
    switch (kind_) {
        case Kind::Zero:
            return sign * 0.0;
        case Kind::Infinity:
            return sign * std::numeric_limits<double>::infinity();
        case Kind::NaN:
            return std::numeric_limits<double>::quiet_NaN();
        case Kind::Finite:
            break;
    }
    if (exponent_ > 1023) return sign * std::numeric_limits<double>::infinity();
    // 53 bits stay; below the normal doubles the last place stays 2^-1074.
    int dropped = 64 - 53;
    if (exponent_ < -1022) dropped += std::min(-1022 - exponent_, 65);
    const std::uint64_t kept = Low(RoundShiftRight(U128(significand_), dropped));
    // kept has at most 54 bits, so it is exact as a double, and so is each scaling by a power of
    // two below: the result is representable (or beyond the largest double, an infinity).
    if (kept == 0) return sign * 0.0;
    const int power = exponent_ - 63 + dropped;  // at least -1074 for a nonzero kept
    const double whole = sign * static_cast<double>(kept);
    if (power >= -1022) return whole * DoublePowerOfTwo(power);
    return whole * DoublePowerOfTwo(power + 64) * DoublePowerOfTwo(-64);
}

Extended Extended::RoundToInteger() const {
    if (kind_ != Kind::Finite || exponent_ >= 63) return *this;  // already whole
    const U128 kept = RoundShiftRight(U128(significand_), std::min(63 - exponent_, 129));
    return Extended(negative_, Low(kept), 0);  // at most 2^63; zero keeps the sign
}

bool Extended::TryToInt64(std::int64_t& result) const {
    if (kind_ == Kind::Zero) {
        result = 0;
        return true;
    }
    if (kind_ != Kind::Finite || exponent_ > 63) return false;
    const std::uint64_t magnitude =
        exponent_ == 63 ? significand_
                        : Low(RoundShiftRight(U128(significand_), std::min(63 - exponent_, 129)));
    if (magnitude > (negative_ ? TopBit : TopBit - 1)) return false;
    result = static_cast<std::int64_t>(negative_ ? 0 - magnitude : magnitude);
    return true;
}

Extended operator+(Extended a, Extended b) { return Arithmetic::Add(a, b); }
Extended operator-(Extended a, Extended b) { return Arithmetic::Add(a, -b); }
Extended operator*(Extended a, Extended b) { return Arithmetic::Multiply(a, b); }
Extended operator/(Extended a, Extended b) { return Arithmetic::Divide(a, b); }
std::partial_ordering operator<=>(Extended a, Extended b) { return Arithmetic::Compare(a, b); }

}  // namespace wage::soft
