/*
 * Checks CalculateWage, which returns a WageBreakdown and also passes each figure to a callback in
 * step order. Worked examples require both paths to give the same exact doubles. When a step fails
 * with EInvalidOp or EOverflow, the callback must already have received every earlier figure and
 * nothing after the failure. The rate constants are checked bit for bit in the extended encoding.
 */
#include "wage/wage_calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "wage/errors.h"

namespace {

using wage::WageBreakdown;
using wage::WageFigure;
using wage::WageInputs;

struct Delivery {
    std::vector<std::pair<WageFigure, double>> Figures;
    // The lambda captures this, so the Delivery must outlive every call made through it; each test
    // keeps it on the stack across the CalculateWage call.
    auto Receiver() {
        return [this](WageFigure figure, double value) { Figures.emplace_back(figure, value); };
    }
};

// Indexes figures 0 to WageFigureCount - 1 by casting to WageFigure, which requires the
// enumerators to be consecutive from 0 in step order.
std::vector<double> AllFigures(const WageBreakdown& b) {
    std::vector<double> values;
    values.reserve(wage::WageFigureCount);
    for (int i = 0; i < wage::WageFigureCount; ++i) {
        values.push_back(wage::FigureValue(b, static_cast<WageFigure>(i)));
    }
    return values;
}

struct WorkedCase {
    const char* Name;
    WageInputs Inputs;
    std::vector<double> Figures;  // in step order
};

class WorkedExamples : public testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedExamples, GiveEveryFigureInStepOrder) {
    const WorkedCase& c = GetParam();
    Delivery delivery;
    const WageBreakdown b = wage::CalculateWage(c.Inputs, delivery.Receiver());

    EXPECT_EQ(AllFigures(b), c.Figures);
    // ASSERT rather than EXPECT, so that the loop below never reads past a short delivery.
    ASSERT_EQ(delivery.Figures.size(), static_cast<std::size_t>(wage::WageFigureCount));
    for (int i = 0; i < wage::WageFigureCount; ++i) {
        EXPECT_EQ(delivery.Figures[i].first, static_cast<WageFigure>(i));
        EXPECT_EQ(delivery.Figures[i].second, c.Figures[i])
            << wage::FigureName(delivery.Figures[i].first);
    }
}

// Each row gives WageFigureCount values compared with EXPECT_EQ, so every figure, fractions such
// as 900.09 or 13400.67 included, must be that exact double. Negative inputs flow through every
// step instead of being rejected.
INSTANTIATE_TEST_SUITE_P(
    NetWage, WorkedExamples,
    testing::Values(
        WorkedCase{"Default",
                   {10000, 1, 1117, false},
                   {13400, 13400, 2010, 0, 451, 650, 8899, 900, 2500, 13400, 4501}},
        WorkedCase{"OddCrownGoesUp",
                   {10001, 1, 1117, false},
                   {13402, 13500, 2025, 0, 451, 651, 8899, 900.09, 2500.25, 13401.34, 4502.34}},
        WorkedCase{"OddHundredGoesUpWithSpouse",
                   {25000, 2, 1117, true},
                   {33500, 33600, 5040, 0, 1126, 1626, 22248, 2250, 6250, 33500, 11252}},
        WorkedCase{"ExtendedRateAboveDecimal",
                   {20000, 1, 1117, false},
                   {26800, 26800, 4020, 833, 901, 1300, 16966, 1800, 5000, 26800, 9834}},
        WorkedCase{"ExtendedRateBelowDecimal",
                   {27000, 0, 1117, false},
                   {36180, 36200, 5430, 3360, 1216, 1755, 20669, 2430, 6750, 36180, 15511}},
        WorkedCase{"NoChildren",
                   {30000, 0, 1117, false},
                   {40200, 40200, 6030, 3960, 1350, 1950, 22740, 2700, 7500, 40200, 17460}},
        WorkedCase{"ZeroWage", {0, 0, 0, false}, std::vector<double>(11, 0.0)},
        // A negative child count raises the tax; the levy then contains the raised tax.
        WorkedCase{"NegativeChildCount",
                   {20000, -5, 1117, false},
                   {26800, 26800, 4020, 7535, 901, 1300, 10264, 1800, 5000, 26800, 16536}},
        WorkedCase{"NegativeChildRelief",
                   {20000, 1, -1000, false},
                   {26800, 26800, 4020, 2950, 901, 1300, 14849, 1800, 5000, 26800, 11951}},
        WorkedCase{"NegativeWage",
                   {-10000, 0, 1117, false},
                   {-13400, -13400, -2010, 0, -450, -650, -8900, -900, -2500, -13400, -4500}},
        // Small negative wages round several figures to zero.
        WorkedCase{"SmallNegativeWage",
                   {-11, 0, 1117, false},
                   {-14, 0, 0, 0, 0, 0, -11, -0.99, -2.75, -14.74, -3.74}},
        WorkedCase{
            "Fractions",
            {10000.5, 1, 1117.5, false},
            {13401, 13500, 2025, 0, 451, 651, 8898.5, 900.045, 2500.125, 13400.67, 4502.17}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(NetWage, TaxEqualToReliefsIsPositiveZero) {
    // 2010 - 2070 - (-60) is exactly zero.
    const WageBreakdown exact = wage::CalculateWage({10000, 1, -60, false}, [](auto, auto) {});
    EXPECT_EQ(exact.TaxAfterRelief, 0);
    // The sign bit is checked because EXPECT_EQ would accept -0.0 as 0.
    EXPECT_FALSE(std::signbit(exact.TaxAfterRelief));

    // Here the reliefs are larger, and the figure is still 0 with a clear sign bit.
    const WageBreakdown below = wage::CalculateWage({10000, 3, 1117, true}, [](auto, auto) {});
    EXPECT_EQ(below.TaxAfterRelief, 0);
    EXPECT_FALSE(std::signbit(below.TaxAfterRelief));
}

// 9223372036854774784 is 2^63 - 1024, the largest double below 2^63; the next larger wage, 1024
// higher, is the WageAboveLargest failure.
TEST(NetWage, LargestWageSucceeds) {
    Delivery delivery;
    const WageBreakdown b =
        wage::CalculateWage({6883113460339384320.0, 0, 0, false}, delivery.Receiver());
    EXPECT_EQ(b.SuperGrossWage, 9223372036854774784.0);
    EXPECT_EQ(b.TaxBase, 9223372036854774784.0);
    EXPECT_EQ(delivery.Figures.size(), static_cast<std::size_t>(wage::WageFigureCount));
}

// A single relief of 1e308 stays finite; the two-child rows of Failures overflow from the same
// relief.
TEST(NetWage, ChildReliefJustBelowOverflowSucceeds) {
    const WageBreakdown b = wage::CalculateWage({20000, 1, 1e308, false}, [](auto, auto) {});
    EXPECT_EQ(b.TaxAfterRelief, 0);
    EXPECT_EQ(b.NetWage, 17799);
}

struct FailureCase {
    const char* Name;
    WageInputs Inputs;
    bool InvalidOp;  // otherwise an overflow
    // The figures expected to reach the receiver before the exception is thrown.
    std::vector<double> Delivered;
};

class Failures : public testing::TestWithParam<FailureCase> {};

// Catches each error type separately, so the wrong type fails the InvalidOp check; any other
// exception leaves the test as an error.
TEST_P(Failures, StopAfterTheEarlierFigures) {
    const FailureCase& c = GetParam();
    Delivery delivery;
    const std::string message =
        c.InvalidOp ? "Invalid floating point operation" : "Floating point overflow";
    try {
        wage::CalculateWage(c.Inputs, delivery.Receiver());
        FAIL() << "no error";
    } catch (const wage::EInvalidOp& e) {
        EXPECT_TRUE(c.InvalidOp);
        EXPECT_EQ(e.what(), message);
    } catch (const wage::EOverflow& e) {
        EXPECT_FALSE(c.InvalidOp);
        EXPECT_EQ(e.what(), message);
    }
    ASSERT_EQ(delivery.Figures.size(), c.Delivered.size());
    for (std::size_t i = 0; i < c.Delivered.size(); ++i) {
        EXPECT_EQ(delivery.Figures[i].first, static_cast<WageFigure>(i));
        EXPECT_EQ(delivery.Figures[i].second, c.Delivered[i]);
    }
}

// The wage failures throw before any figure is delivered, while the relief overflows come only
// after the first three figures have been delivered.
INSTANTIATE_TEST_SUITE_P(
    NetWage, Failures,
    testing::Values(
        FailureCase{"WageAboveLargest", {6883113460339385344.0, 1, 1117, false}, true, {}},
        FailureCase{"NegativeWageBelowLargest", {-6883113460339385344.0, 1, 1117, false}, true, {}},
        FailureCase{
            "ChildReliefsBeyondDouble", {20000, 2, 1e308, false}, false, {26800, 26800, 4020}},
        FailureCase{"NegativeChildReliefsBeyondDouble",
                    {20000, -2, 1e308, true},
                    false,
                    {26800, 26800, 4020}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Compares encodings rather than values, so a rate that differs only in the last bit of its
// significand fails.
TEST(NetWage, RatesHaveTheirExtendedBitPatterns) {
    const wage::ExtendedRates rates = wage::CalculationRates();
    const std::pair<wage::Extended, wage::ExtendedBits> expected[] = {
        {rates.SuperGrossFactor, {0x3FFF, 0xAB851EB851EB851FULL}},
        {rates.TaxRate, {0x3FFC, 0x999999999999999AULL}},
        {rates.EmployeeSocialRate, {0x3FFA, 0xB851EB851EB851ECULL}},
        {rates.EmployeeHealthRate, {0x3FFB, 0x851EB851EB851EB8ULL}},
        {rates.EmployerSocialRate, {0x3FFB, 0xB851EB851EB851ECULL}},
    };
    for (const auto& [value, bits] : expected) {
        const wage::ExtendedBits actual = wage::BitsOf(value);
        EXPECT_EQ(actual.SignAndExponent, bits.SignAndExponent);
        EXPECT_EQ(actual.Significand, bits.Significand);
    }
}

}  // namespace
