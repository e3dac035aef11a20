// The extended arithmetic's rounding at its edges: ties, dropped bits, subnormals, overflow. The
// same tables run on the x87 and on the software arithmetic, so they hold each other to account.
#include "wage/extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "wage/errors.h"

namespace {

using wage::Extended;
using wage::ExtendedBits;

constexpr std::uint64_t Top = 0x8000000000000000;

Extended FromBits(ExtendedBits bits) { return wage::ExtendedFromBits(bits); }

// 2^exponent for the normal range.
ExtendedBits PowerOfTwo(int exponent) {
    return {static_cast<std::uint16_t>(exponent + 16383), Top};
}

void ExpectBits(Extended value, ExtendedBits expected, const std::string& what) {
    const ExtendedBits actual = wage::BitsOf(value);
    EXPECT_EQ(actual.SignAndExponent, expected.SignAndExponent) << what;
    EXPECT_EQ(actual.Significand, expected.Significand) << what;
}

struct BinaryCase {
    const char* Name;
    char Operation;
    ExtendedBits A, B, Result;
};

Extended Apply(char operation, Extended a, Extended b) {
    switch (operation) {
        case '+':
            return a + b;
        case '-':
            return a - b;
        case '*':
            return a * b;
        default:
            return a / b;
    }
}

class ExtendedOperations : public testing::TestWithParam<BinaryCase> {};

TEST_P(ExtendedOperations, RoundToNearestEven) {
    const BinaryCase& c = GetParam();
    ExpectBits(Apply(c.Operation, FromBits(c.A), FromBits(c.B)), c.Result, c.Name);
}

constexpr ExtendedBits One = {0x3FFF, Top};
constexpr ExtendedBits Largest = {0x7FFE, 0xFFFFFFFFFFFFFFFF};
constexpr ExtendedBits Infinity = {0x7FFF, Top};
constexpr ExtendedBits SmallestNormal = {0x0001, Top};
constexpr ExtendedBits LargestSubnormal = {0x0000, 0x7FFFFFFFFFFFFFFF};
constexpr ExtendedBits SmallestSubnormal = {0x0000, 1};

INSTANTIATE_TEST_SUITE_P(
    Extended, ExtendedOperations,
    testing::Values(
        // 1 + 2^-64 lies halfway between 1 and its neighbour 1 + 2^-63: the even one, 1.
        BinaryCase{"TieToEvenDown", '+', One, PowerOfTwo(-64), One},
        BinaryCase{"TieToEvenUp", '+', {0x3FFF, Top | 1}, PowerOfTwo(-64), {0x3FFF, Top | 2}},
        // 2^-64 + 2^-127: just above the tie, so up.
        BinaryCase{"AboveTie", '+', One, {0x3FBF, Top | 1}, {0x3FFF, Top | 1}},
        // 1 - 2^-65 lies halfway between 1 - 2^-64 (odd) and 1.
        BinaryCase{"SubtractionTie", '-', One, PowerOfTwo(-65), One},
        // 2^-65 + 2^-128 has bits far below 1's last place; they put the difference below the tie.
        BinaryCase{"SubtractionBelowTie", '-', One, {0x3FBE, Top | 1}, {0x3FFE, ~0ULL}},
        BinaryCase{"ExactCancellation", '-', {0x3FFF, Top | 1}, One, PowerOfTwo(-63)},
        BinaryCase{"SelfCancellationIsPositiveZero", '-', {0xBFFF, Top}, {0xBFFF, Top}, {0, 0}},
        BinaryCase{"CarryIntoNextBinade", '+', {0x3FFF, ~0ULL}, PowerOfTwo(-64), PowerOfTwo(1)},
        // (1 + 2^-63)^2 = 1 + 2^-62 + 2^-126.
        BinaryCase{
            "ProductBelowHalf", '*', {0x3FFF, Top | 1}, {0x3FFF, Top | 1}, {0x3FFF, Top | 2}},
        BinaryCase{"ProductOverflows", '*', Largest, PowerOfTwo(1), Infinity},
        BinaryCase{"SumOverflows", '+', Largest, PowerOfTwo(16383 - 64), Infinity},
        BinaryCase{"SumBelowOverflowTie", '+', Largest, PowerOfTwo(16383 - 65), Largest},
        BinaryCase{
            "OneThird", '/', One, {0x4000, 0xC000000000000000}, {0x3FFD, 0xAAAAAAAAAAAAAAAB}},
        BinaryCase{"TwoThirds",
                   '/',
                   PowerOfTwo(1),
                   {0x4000, 0xC000000000000000},
                   {0x3FFE, 0xAAAAAAAAAAAAAAAB}},
        BinaryCase{"QuotientExact",
                   '/',
                   {0x4002, 0xA000000000000000},
                   {0x4000, 0xA000000000000000},
                   PowerOfTwo(2)},
        BinaryCase{"DivisionByZero", '/', {0xBFFF, Top}, {0, 0}, {0xFFFF, Top}},
        BinaryCase{"HalfOfSmallestNormal", '/', SmallestNormal, PowerOfTwo(1), {0, Top >> 1}},
        // Half the smallest subnormal is a tie between 0 and it: 0.
        BinaryCase{"HalfOfSmallestSubnormal", '/', SmallestSubnormal, PowerOfTwo(1), {0, 0}},
        BinaryCase{"SubnormalTieUp", '*', SmallestSubnormal, {0x3FFF, 0xC000000000000000}, {0, 2}},
        BinaryCase{
            "SubnormalAboveHalf", '*', SmallestSubnormal, {0x3FFE, 0xC000000000000000}, {0, 1}},
        BinaryCase{"SubnormalsSumToNormal", '+', LargestSubnormal, SmallestSubnormal,
                   SmallestNormal},
        BinaryCase{"NormalsDifferToSubnormal", '-', {0x0001, Top | 1}, SmallestNormal, {0, 1}},
        BinaryCase{"InfinityMinusLargest", '-', Infinity, Largest, Infinity}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Extended, InvalidOperationsGiveNaN) {
    const Extended zero = 0;
    const Extended infinity = FromBits(Infinity);
    for (const Extended value :
         {infinity - infinity, zero * infinity, zero / zero, infinity / infinity}) {
        EXPECT_FALSE(value == value);
        EXPECT_TRUE(value != value);
    }
}

TEST(Extended, ComparesInOrderWithSignedZerosEqual) {
    const Extended ordered[] = {-FromBits(Infinity),
                                -FromBits(Largest),
                                Extended(-1),
                                -FromBits(SmallestSubnormal),
                                Extended(0),
                                FromBits(SmallestSubnormal),
                                FromBits(SmallestNormal),
                                Extended(1),
                                FromBits({0x3FFF, Top | 1}),
                                FromBits(Largest),
                                FromBits(Infinity)};
    for (std::size_t i = 0; i + 1 < std::size(ordered); ++i) {
        EXPECT_TRUE(ordered[i] < ordered[i + 1]) << i;
        EXPECT_TRUE(ordered[i + 1] > ordered[i]) << i;
        EXPECT_FALSE(ordered[i] >= ordered[i + 1]) << i;
        EXPECT_TRUE(ordered[i] <= ordered[i]) << i;
    }
    EXPECT_TRUE(Extended(-0.0) == Extended(0.0));
    const Extended nan = Extended(0) / Extended(0);
    EXPECT_FALSE(nan < Extended(1) || nan > Extended(1) || nan == nan || nan <= nan);
}

struct ConversionCase {
    const char* Name;
    Extended Value;
    ExtendedBits Bits;
};

class ExactConversions : public testing::TestWithParam<ConversionCase> {};

TEST_P(ExactConversions, KeepEveryBit) {
    ExpectBits(GetParam().Value, GetParam().Bits, GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(
    Extended, ExactConversions,
    testing::Values(
        ConversionCase{"SmallestSubnormalDouble", 4.9406564584124654e-324, PowerOfTwo(-1074)},
        ConversionCase{"LargestDouble", DBL_MAX, {0x43FE, 0xFFFFFFFFFFFFF800}},
        ConversionCase{"NegativeZeroDouble", -0.0, {0x8000, 0}},
        ConversionCase{"TenthDouble", 0.1, {0x3FFB, 0xCCCCCCCCCCCCD000}},
        ConversionCase{"TenthFloat", 0.1f, {0x3FFB, 0xCCCCCD0000000000}},
        ConversionCase{"SmallestSubnormalFloat", std::numeric_limits<float>::denorm_min(),
                       PowerOfTwo(-149)},
        ConversionCase{"InfinityFloat", -std::numeric_limits<float>::infinity(), {0xFFFF, Top}},
        ConversionCase{"SmallestInteger", std::numeric_limits<std::int64_t>::min(), {0xC03E, Top}},
        ConversionCase{"LargestInteger",
                       std::numeric_limits<std::int64_t>::max(),
                       {0x403D, 0xFFFFFFFFFFFFFFFE}},
        ConversionCase{
            "LargestUnsigned", std::numeric_limits<std::uint64_t>::max(), {0x403E, ~0ULL}},
        ConversionCase{"NegativeInt", -5, {0xC001, 0xA000000000000000}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct NarrowingCase {
    const char* Name;
    ExtendedBits Value;
    double Result;
};

class NarrowingToDouble : public testing::TestWithParam<NarrowingCase> {};

TEST_P(NarrowingToDouble, RoundsToNearestEven) {
    const NarrowingCase& c = GetParam();
    const double result = wage::Narrow(FromBits(c.Value));
    EXPECT_EQ(result, c.Result) << c.Name;
    EXPECT_EQ(std::signbit(result), std::signbit(c.Result)) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Extended, NarrowingToDouble,
    testing::Values(
        // 1 + 2^-53 is halfway between 1 and 1 + 2^-52.
        NarrowingCase{"TieDown", {0x3FFF, Top | 0x400}, 1.0},
        NarrowingCase{"TieUp", {0x3FFF, Top | 0xC00}, 1.0 + 0x1p-51},
        NarrowingCase{"AboveTie", {0x3FFF, Top | 0x401}, 1.0 + 0x1p-52},
        NarrowingCase{"LargestBelowOverflowTie", {0x43FE, 0xFFFFFFFFFFFFFBFF}, DBL_MAX},
        NarrowingCase{"NegativeSubnormal", {0xBBCD, Top}, -4.9406564584124654e-324},
        // 2^-1075 is halfway between 0 and the smallest subnormal double.
        NarrowingCase{"HalfSmallestSubnormalIsZero", PowerOfTwo(-1075), 0.0},
        NarrowingCase{
            "AboveHalfSmallestSubnormal", {0x3BCC, 0xC000000000000000}, 4.9406564584124654e-324},
        NarrowingCase{
            "SubnormalTieToEven", {0x3BCD, 0xC000000000000000}, 2 * 4.9406564584124654e-324},
        NarrowingCase{"TinyExtendedIsZero", {0x8000, 1}, -0.0},
        NarrowingCase{"Infinity", Infinity, std::numeric_limits<double>::infinity()}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Extended, NarrowingBeyondTheLargestDoubleOverflows) {
    // DBL_MAX + 2^970 is a tie between DBL_MAX (odd) and 2^1024: it rounds out of range.
    for (const ExtendedBits bits : {ExtendedBits{0x43FE, 0xFFFFFFFFFFFFFC00}, PowerOfTwo(1024),
                                    ExtendedBits{0xFFFE, ~0ULL}}) {
        EXPECT_THROW(wage::Narrow(FromBits(bits)), wage::EOverflow) << bits.SignAndExponent;
    }
}

struct IntegerCase {
    const char* Name;
    Extended Value;
    std::int64_t Rounded;
};

class RoundingToIntegers : public testing::TestWithParam<IntegerCase> {};

TEST_P(RoundingToIntegers, GoToTheNearestEvenOnTies) {
    const IntegerCase& c = GetParam();
    EXPECT_EQ(wage::ToInt64(c.Value), c.Rounded) << c.Name;
    EXPECT_TRUE(wage::RoundToInteger(c.Value) == Extended(c.Rounded)) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Extended, RoundingToIntegers,
    testing::Values(IntegerCase{"TwoAndAHalf", 2.5, 2}, IntegerCase{"ThreeAndAHalf", 3.5, 4},
                    IntegerCase{"MinusTwoAndAHalf", -2.5, -2}, IntegerCase{"Half", 0.5, 0},
                    IntegerCase{"AboveHalf", 0.50000000000000011, 1},
                    IntegerCase{"Tiny", 1e-300, 0},
                    IntegerCase{"LargestBelowLimit", FromBits({0x403D, 0xFFFFFFFFFFFFFFFE}),
                                std::numeric_limits<std::int64_t>::max()},
                    IntegerCase{"SmallestInteger", std::numeric_limits<std::int64_t>::min(),
                                std::numeric_limits<std::int64_t>::min()}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Extended, RoundingKeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(wage::Narrow(wage::RoundToInteger(Extended(-0.5)))));
    EXPECT_FALSE(std::signbit(wage::Narrow(wage::RoundToInteger(Extended(0.5)))));
}

TEST(Extended, IntegersBeyondTheSigned64BitRangeAreInvalid) {
    // 2^63 - 0.5 is a tie that goes to the even 2^63; below -2^63 the next value is -2^63 - 1.
    const ExtendedBits outside[] = {{0x403D, ~0ULL} /* 2^63 - 0.5 */,
                                    PowerOfTwo(63),
                                    {0xC03E, Top | 1},
                                    Infinity,
                                    {0xFFFF, Top},
                                    {0x7FFF, 0xC000000000000000} /* NaN */};
    for (const ExtendedBits bits : outside) {
        EXPECT_THROW(wage::ToInt64(FromBits(bits)), wage::EInvalidOp) << bits.SignAndExponent;
    }
}

}  // namespace
