#include "wage/wage_calculator.h"

#include <cstdint>

#include "wage/extended.h"

namespace wage {
namespace {

// The rates as the nearest extended values, which the correctly rounded quotients are: 1.34,
// 0.15, 0.045 and 0.09 lie slightly above their decimal values, 0.065 slightly below; that is
// what makes 10000 give 451, not 450.
const Extended SuperGrossFactor = Extended(134) / 100;
const Extended TaxRate = Extended(15) / 100;
const Extended EmployeeSocialRate = Extended(45) / 1000;
const Extended EmployeeHealthRate = Extended(65) / 1000;
const Extended EmployerSocialRate = Extended(9) / 100;
constexpr float EmployerHealthRate = 0.25f;
constexpr float RoundingOffset = 0.5f;
constexpr float TaxBaseDivisor = 100.0f;
constexpr std::int64_t TaxBaseMultiplier = 100;
constexpr double TaxpayerRelief = 2070;
constexpr double SpouseRelief = 2070;

// D(x): the figure as a double; beyond the double range is an overflow.
[[gnu::always_inline]] inline double D(Extended x) { return Narrow(x); }

// R(x): the nearest integer, ties to even; beyond the signed 64-bit range is invalid.
[[gnu::always_inline]] inline std::int64_t R(Extended x) { return ToInt64(x); }

}  // namespace

WageBreakdown CalculateWage(const WageInputs& inputs,
                            const std::function<void(WageFigure, double)>& receiver) {
    const Extended gross = inputs.GrossWage;
    WageBreakdown b{};

    // Whole crowns come from R(x + 0.5): a fraction goes up, a whole odd amount goes up by one.
    b.SuperGrossWage = D(R(SuperGrossFactor * gross + RoundingOffset));
    receiver(WageFigure::SuperGrossWage, b.SuperGrossWage);

    b.TaxBase =
        D(R(Extended{b.SuperGrossWage} / TaxBaseDivisor + RoundingOffset) * TaxBaseMultiplier);
    receiver(WageFigure::TaxBase, b.TaxBase);

    b.TaxBeforeRelief = D(TaxRate * b.TaxBase);
    receiver(WageFigure::TaxBeforeRelief, b.TaxBeforeRelief);

    double tax = D(b.TaxBeforeRelief - Extended{TaxpayerRelief});
    tax = D(tax - static_cast<Extended>(inputs.ChildCount) * inputs.ChildRelief);
    if (inputs.SpouseClaimed) tax = D(tax - Extended{SpouseRelief});
    if (tax < 0) tax = 0;
    b.TaxAfterRelief = tax;
    receiver(WageFigure::TaxAfterRelief, b.TaxAfterRelief);

    b.EmployeeSocial = D(R(EmployeeSocialRate * gross + RoundingOffset));
    receiver(WageFigure::EmployeeSocial, b.EmployeeSocial);

    b.EmployeeHealth = D(R(EmployeeHealthRate * gross + RoundingOffset));
    receiver(WageFigure::EmployeeHealth, b.EmployeeHealth);

    b.NetWage = D(gross - b.TaxAfterRelief - b.EmployeeSocial - b.EmployeeHealth);
    receiver(WageFigure::NetWage, b.NetWage);

    b.EmployerSocial = D(EmployerSocialRate * gross);
    receiver(WageFigure::EmployerSocial, b.EmployerSocial);

    b.EmployerHealth = D(EmployerHealthRate * gross);
    receiver(WageFigure::EmployerHealth, b.EmployerHealth);

    b.EmployerCost = D(Extended{b.NetWage} + b.EmployerSocial + b.EmployerHealth +
                       b.TaxAfterRelief + b.EmployeeSocial + b.EmployeeHealth);
    receiver(WageFigure::EmployerCost, b.EmployerCost);

    b.StateLevy = D(Extended{b.TaxAfterRelief} + b.EmployeeSocial + b.EmployeeHealth +
                    b.EmployerSocial + b.EmployerHealth);
    receiver(WageFigure::StateLevy, b.StateLevy);

    return b;
}

ExtendedRates CalculationRates() {
    return {SuperGrossFactor, TaxRate, EmployeeSocialRate, EmployeeHealthRate, EmployerSocialRate};
}

void SetExtendedPrecision() {
#if defined(__x86_64__) || defined(__i386__)
    // 0x037F: all exceptions masked, 64-bit significand, round to nearest.
    const std::uint16_t controlWord = 0x037F;
    __asm__ volatile("fldcw %0" : : "m"(controlWord));
#endif
}

}  // namespace wage
