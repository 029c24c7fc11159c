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
        {{1e300, 1e300, 0.0}, 71},  // cos 45°, no square overflows
        {{1e-300, 0.0, 0.0}, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BilledPowerFactor(c.month), c.billed)
            << c.month.kwh << " " << c.month.kvarh << " " << c.month.kvarhExport;
}

TEST(BilledPowerFactor, RefusesEnergiesNoMeterReads)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const MonthEnergy refused[] = {
        {0.0, 10.0, 0.0},  {-1.0, 10.0, 0.0}, {nan, 10.0, 0.0},
        {inf, 10.0, 0.0},  {10.0, -1.0, 0.0}, {10.0, nan, 0.0},
        {10.0, 0.0, -1.0}, {10.0, 0.0, inf},  {10.0, 1.7e308, 1.7e308},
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

}  // namespace
}  // namespace corvana::engineering
