// SPDX-License-Identifier: GPL-3.0-or-later
// The billed power factor and the fee adjustment of the power-factor adjustment rules, each case
// worked out by hand from the rules' table.
#include "engineering/tariff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/error.h"
#include "error_matchers.h"

namespace corvana::engineering {
namespace {

using Standard = PowerFactorStandard;

TEST(FeeAdjustment, FollowsTheTableOfEachStandard)
{
    const struct {
        Standard standard;
        int billed;
        int adjustment;  // hundredths of a percent
    } cases[] = {
        // 0.90: 0.15 % off per hundredth up to 0.94, 0.75 % from 0.95; 0.5 % on per hundredth
        // down to 0.70, 1 % down to 0.65, 2 % below.
        {Standard::P90, 90, 0},
        {Standard::P90, 91, -15},
        {Standard::P90, 94, -60},
        {Standard::P90, 95, -75},
        {Standard::P90, 100, -75},
        {Standard::P90, 89, 50},
        {Standard::P90, 86, 200},
        {Standard::P90, 70, 1000},
        {Standard::P90, 69, 1100},
        {Standard::P90, 65, 1500},
        {Standard::P90, 64, 1700},
        {Standard::P90, 60, 2500},
        // 0.85: 0.10 % per hundredth up to 0.90, then 0.15 % up to 0.93, 1.10 % from 0.94.
        {Standard::P85, 85, 0},
        {Standard::P85, 86, -10},
        {Standard::P85, 90, -50},
        {Standard::P85, 91, -65},
        {Standard::P85, 92, -80},
        {Standard::P85, 93, -95},
        {Standard::P85, 94, -110},
        {Standard::P85, 100, -110},
        {Standard::P85, 84, 50},
        {Standard::P85, 65, 1000},
        {Standard::P85, 60, 1500},
        {Standard::P85, 59, 1700},
        // 0.80: 0.10 % per hundredth up to 0.90, 1.15 % at 0.91, 1.30 % from 0.92.
        {Standard::P80, 80, 0},
        {Standard::P80, 81, -10},
        {Standard::P80, 90, -100},
        {Standard::P80, 91, -115},
        {Standard::P80, 92, -130},
        {Standard::P80, 100, -130},
        {Standard::P80, 79, 50},
        {Standard::P80, 60, 1000},
        {Standard::P80, 55, 1500},
        {Standard::P80, 54, 1700},
        {Standard::P80, 0, 12500},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FeeAdjustment(c.billed, c.standard), c.adjustment)
            << static_cast<int>(c.standard) << " " << c.billed;
    for (const int impossible : {-1, 101, std::numeric_limits<int>::min()})
        EXPECT_TRUE(test::failsWith([&] { FeeAdjustment(impossible, Standard::P90); },
                                    base::ErrorKind::InvalidArgument))
            << impossible;
}

// cos φ of the month as billed, from energies that give a known power factor.
MonthEnergy atPowerFactor(double cosPhi, double kwh = 100000.0)
{
    return {kwh, kwh * std::sqrt(1.0 / (cosPhi * cosPhi) - 1.0), 0.0};
}

TEST(BilledPowerFactor, RoundsHalfUpAndCountsReactiveEnergyOfBothDirections)
{
    const struct {
        MonthEnergy month;
        int billed;
    } cases[] = {
        {{100.0, 0.0, 0.0}, 100},
        {{3.0, 4.0, 0.0}, 60},
        {{80.0, 60.0, 0.0}, 80},
        {{80.0, 30.0, 30.0}, 80},  // exported kvarh count as imported ones
        {{80.0, 0.0, 60.0}, 80},
        {atPowerFactor(0.8549), 85},
        {atPowerFactor(0.8551), 86},
        {atPowerFactor(0.9449), 94},
        {atPowerFactor(0.9451), 95},
        {{1e12, 1e12, 0.0}, 71},  // cos 45° at the largest energies a month may have
        {{0.01, 0.0, 0.0}, 100},  // the smallest active energy a month may have
    };
    for (const auto& c : cases)
        EXPECT_EQ(BilledPowerFactor(c.month), c.billed)
            << c.month.kwh << " " << c.month.kvarh << " " << c.month.kvarhExport;
}

TEST(PowerFactorHundredths, RoundsAStatedPowerFactorHalfUpEvenWhereADoubleHoldsItBelowTheHalf)
{
    // 0.855, 0.865 and 0.575 are held a little below the half; 0.8549 stays below it.
    const struct {
        double cosPhi;
        int hundredths;
    } cases[] = {{0.855, 86}, {0.865, 87}, {0.575, 58},  {0.8549, 85}, {0.85, 85},
                 {0.0, 0},    {1.0, 100},  {0.995, 100}, {0.004, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PowerFactorHundredths(c.cosPhi), c.hundredths) << c.cosPhi;
}

TEST(BilledPowerFactor, RefusesEnergiesNoMeterReads)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const MonthEnergy refused[] = {
        {0.0, 10.0, 0.0},         {-1.0, 10.0, 0.0}, {nan, 10.0, 0.0},  {inf, 10.0, 0.0},
        {10.0, -1.0, 0.0},        {10.0, nan, 0.0},  {10.0, 0.0, -1.0}, {10.0, 0.0, inf},
        {10.0, 1.7e308, 1.7e308}, {1e13, 0.0, 0.0},
    };
    for (const MonthEnergy& month : refused)
        EXPECT_TRUE(
            test::failsWith([&] { BilledPowerFactor(month); }, base::ErrorKind::InvalidValue))
            << month.kwh << " " << month.kvarh << " " << month.kvarhExport;
}

TEST(PowerFactorStandard, OnlyTheThreeStandardsOfTheRules)
{
    EXPECT_EQ(PowerFactorStandardOf(0.90), Standard::P90);
    EXPECT_EQ(PowerFactorStandardOf(0.85), Standard::P85);
    EXPECT_EQ(PowerFactorStandardOf(0.8), Standard::P80);
    for (const double other : {0.95, 0.9000001, 0.0, 90.0, std::nan("")})
        EXPECT_TRUE(test::failsWith([&] { PowerFactorStandardOf(other); },
                                    base::ErrorKind::InvalidValue, "0.90、0.85 或 0.80"))
            << other;
}

TEST(NeedFromBills, TheLargestMonthIsTheBankAndTheSmallestItsFixedPart)
{
    // 70,000 kvarh over 350 h to cos φ 1: 200 kvar; 30,000 kvarh over 300 h: 100 kvar.
    const BillsNeed need = NeedFromBills(
        {{{100000.0, 70000.0, 0.0}, 350.0, 1.0}, {{50000.0, 30000.0, 0.0}, 300.0, 1.0}}, 1.0);
    ASSERT_EQ(need.monthlyKvar.size(), 2U);
    EXPECT_DOUBLE_EQ(need.monthlyKvar[0], 200.0);
    EXPECT_DOUBLE_EQ(need.monthlyKvar[1], 100.0);
    EXPECT_DOUBLE_EQ(need.bankKvar, 200.0);
    EXPECT_DOUBLE_EQ(need.fixedKvar, 100.0);
    EXPECT_DOUBLE_EQ(need.switchedKvar, 100.0);

    // 475 kW at tan φ 0.88 to tan φ 0.31 over any hours: 475 × 0.57 = 270.75 kvar.
    const double target = 1.0 / std::sqrt(1.0 + 0.31 * 0.31);
    EXPECT_NEAR(
        NeedFromBills({{{475.0 * 300, 0.88 * 475.0 * 300, 0.0}, 300.0, 1.0}}, target).bankKvar,
        270.75, 1e-9);
    // A month already better than the target needs nothing.
    EXPECT_EQ(NeedFromBills({{{100.0, 50.0, 0.0}, 10.0, 1.0}}, 0.8).bankKvar, 0.0);
    EXPECT_EQ(NeedFromBills({}, 0.95).bankKvar, 0.0);
}

TEST(NeedFromBills, RefusesMonthsAndTargetsTheRulesCannotRead)
{
    const MonthEnergy energy{100.0, 50.0, 0.0};
    const struct {
        MonthBill month;
        double target;
    } refused[] = {
        {{energy, 0.0, 1.0}, 0.95},
        {{energy, 0.5, 1.0}, 0.95},
        {{energy, 300.0, 2e12}, 0.95},
        {{energy, 744.5, 1.0}, 0.95},
        {{energy, std::nan(""), 1.0}, 0.95},
        {{energy, 300.0, -1.0}, 0.95},
        {{{0.0, 50.0, 0.0}, 300.0, 1.0}, 0.95},
        {{energy, 300.0, 1.0}, 0.0},
        {{energy, 300.0, 1.0}, 1.01},
    };
    for (const auto& c : refused)
        EXPECT_TRUE(test::failsWith([&] { NeedFromBills({c.month}, c.target); },
                                    base::ErrorKind::InvalidValue))
            << c.month.hours << " " << c.month.feeYuan << " " << c.target;
}

TEST(PaybackOfBank, SavesTheAdjustmentTheBankRemovesAndScalesToAYear)
{
    // cos φ 0.86 under the 0.90 standard: +2 %. A 100 kvar bank over 300 h takes 30,000 kvarh
    // away: cos φ 0.96, −0.75 %. On a 200,000 yuan fee that saves 2.75 %: 5,500 yuan.
    const MonthBill month{{100000.0, 59337.0, 0.0}, 300.0, 200000.0};
    const MonthSaving saving = SavingOfMonth(month, 100.0, Standard::P90);
    EXPECT_EQ(saving.billedBefore, 86);
    EXPECT_EQ(saving.billedAfter, 96);
    EXPECT_EQ(saving.adjustmentBefore, 200);
    EXPECT_EQ(saving.adjustmentAfter, -75);
    EXPECT_DOUBLE_EQ(saving.savingYuan, 5500.0);

    // Three such months: 16,500 yuan, 66,000 a year; a 15,000 yuan bank pays in 15,000 / 5,500
    // months.
    const Payback payback = PaybackOfBank({month, month, month}, 100.0, Standard::P90, 15000.0);
    EXPECT_TRUE(payback.scaled);
    EXPECT_DOUBLE_EQ(payback.annualSavingYuan, 66000.0);
    ASSERT_TRUE(payback.paybackMonths.has_value());
    EXPECT_DOUBLE_EQ(*payback.paybackMonths, 15000.0 / 5500.0);

    // A bank larger than the month's reactive energy leaves none, and never a negative one.
    EXPECT_EQ(SavingOfMonth(month, 1000.0, Standard::P90).billedAfter, 100);
    // No bank, no saving, no payback.
    const Payback none =
        PaybackOfBank(std::vector<MonthBill>(12, month), 0.0, Standard::P90, 15000.0);
    EXPECT_FALSE(none.scaled);
    EXPECT_EQ(none.annualSavingYuan, 0.0);
    EXPECT_FALSE(none.paybackMonths.has_value());
    EXPECT_TRUE(test::failsWith([&] { PaybackOfBank({month}, 100.0, Standard::P90, -1.0); },
                                base::ErrorKind::InvalidValue));
    EXPECT_TRUE(test::failsWith([&] { SavingOfMonth(month, -1.0, Standard::P90); },
                                base::ErrorKind::InvalidValue));
}

TEST(SavingOfMonth, RemovesOnlyTheImportedKvarhTheBankReaches)
{
    // 300 h on a 200,000 yuan fee under the 0.90 standard. Exported kvarh come from a bank that
    // already overcompensates: capacitors never take them away, and no bank saves nothing.
    const struct {
        MonthEnergy energy;
        double bankKvar;
        double kvarhAfter;
        int billedBefore;
        int billedAfter;
        double savingYuan;
    } cases[] = {
        // Exported only: 0.86 before and after whatever the bank.
        {{100000.0, 0.0, 60000.0}, 0.0, 0.0, 86, 86, 0.0},
        {{100000.0, 0.0, 60000.0}, 100.0, 0.0, 86, 86, 0.0},
        // Both: 0.82 (+4 %); 100 kvar take 30,000 of the imported kvarh, 0.93 (−0.45 %).
        {{100000.0, 59337.0, 10000.0}, 100.0, 29337.0, 82, 93, 8900.0},
        // A bank beyond the imported kvarh leaves the exported: 1.00 (−0.75 %).
        {{100000.0, 59337.0, 10000.0}, 1000.0, 0.0, 82, 100, 9500.0},
        // No bank: the month as it was billed.
        {{100000.0, 59337.0, 10000.0}, 0.0, 59337.0, 82, 82, 0.0},
        {{100000.0, 59337.0, 0.0}, 0.0, 59337.0, 86, 86, 0.0},
    };
    for (const auto& c : cases) {
        const MonthSaving saving =
            SavingOfMonth({c.energy, 300.0, 200000.0}, c.bankKvar, Standard::P90);
        SCOPED_TRACE(testing::Message()
                     << c.energy.kvarh << " " << c.energy.kvarhExport << " " << c.bankKvar);
        EXPECT_DOUBLE_EQ(saving.kvarhAfter, c.kvarhAfter);
        EXPECT_EQ(saving.billedBefore, c.billedBefore);
        EXPECT_EQ(saving.billedAfter, c.billedAfter);
        EXPECT_NEAR(saving.savingYuan, c.savingYuan, 1e-6);
    }
}

}  // namespace
}  // namespace corvana::engineering
