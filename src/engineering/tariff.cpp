// SPDX-License-Identifier: GPL-3.0-or-later
#include "engineering/tariff.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "engineering/value_ranges.h"

namespace corvana::engineering {

namespace {

// What the rules read of a month's energies: values a meter can show.
void requireEnergies(const MonthEnergy& month)
{
    kMonthActiveEnergyRange.require(month.kwh);
    kMonthReactiveEnergyRange.require(month.kvarh);
    kMonthExportedReactiveEnergyRange.require(month.kvarhExport);
}

void requireMonth(const MonthBill& month)
{
    requireEnergies(month.energy);
    kOperatingHoursRange.require(month.hours);
    kMonthFeeRange.require(month.feeYuan);
}

// The rebate above the standard, in hundredths of a percent: the rules step it per hundredth of
// the power factor and hold it from a power factor on.
int rebate(int billed, PowerFactorStandard standard)
{
    const int s = static_cast<int>(standard);
    switch (standard) {
        case PowerFactorStandard::P90:
            // 0.91 … 0.94: 0.15 % each; 0.95 and above: 0.75 %.
            return billed >= 95 ? 75 : 15 * (billed - s);
        case PowerFactorStandard::P85:
            // 0.86 … 0.90: 0.10 % each; 0.91 … 0.93: 0.15 % each on top; 0.94 and above: 1.10 %.
            if (billed >= 94)
                return 110;
            return billed <= 90 ? 10 * (billed - s) : 50 + 15 * (billed - 90);
        case PowerFactorStandard::P80:
            // 0.81 … 0.90: 0.10 % each; 0.91: 1.15 %; 0.92 and above: 1.30 %.
            if (billed >= 92)
                return 130;
            return billed <= 90 ? 10 * (billed - s) : 115;
    }
    return 0;
}

// The surcharge below the standard, in hundredths of a percent: 0.5 % for each of the first
// twenty hundredths, 1 % for each of the next five, 2 % for each one further down.
int surcharge(int billed, PowerFactorStandard standard)
{
    const int below = static_cast<int>(standard) - billed;
    if (below <= 20)
        return 50 * below;
    if (below <= 25)
        return 1000 + 100 * (below - 20);
    return 1500 + 200 * (below - 25);
}

int hundredthsHalfUp(long double cosPhi)
{
    return static_cast<int>(std::floor(cosPhi * 100.0L + 0.5L + 1e-12L));
}

}  // namespace

PowerFactorStandard PowerFactorStandardOf(double value)
{
    for (const PowerFactorStandard standard :
         {PowerFactorStandard::P90, PowerFactorStandard::P85, PowerFactorStandard::P80})
        if (value == static_cast<int>(standard) / 100.0)
            return standard;
    throw base::Error(
        base::ErrorKind::InvalidValue,
        CORVANA_TEXT("Engineering", "功率因数考核标准须为 0.90、0.85 或 0.80（给出 %1）")
            .arg(ValueText(value)));
}

int BilledPowerFactor(const MonthEnergy& month)
{
    requireEnergies(month);
    const long double p = month.kwh;
    const long double q = static_cast<long double>(month.kvarh) + month.kvarhExport;
    return hundredthsHalfUp(p / std::sqrt(p * p + q * q));
}

int PowerFactorHundredths(double cosPhi)
{
    return hundredthsHalfUp(cosPhi);
}

int FeeAdjustment(int billed, PowerFactorStandard standard)
{
    // A power factor beyond 0 … 1 is no billed one: a caller's fault, never a fee.
    if (billed < 0 || billed > 100)
        throw base::Error(base::ErrorKind::InvalidArgument);
    const int s = static_cast<int>(standard);
    if (billed == s)
        return 0;
    return billed > s ? -rebate(billed, standard) : surcharge(billed, standard);
}

BillsNeed NeedFromBills(const std::vector<MonthBill>& months, double targetCosPhi)
{
    kTargetPowerFactorRange.require(targetCosPhi);
    const double tanTarget = std::sqrt(1.0 - targetCosPhi * targetCosPhi) / targetCosPhi;
    BillsNeed need;
    for (const MonthBill& month : months) {
        requireMonth(month);
        const double kvar =
            std::max(0.0, (month.energy.kvarh - month.energy.kwh * tanTarget) / month.hours);
        need.monthlyKvar.push_back(kvar);
    }
    if (need.monthlyKvar.empty())
        return need;
    const auto [smallest, largest] =
        std::minmax_element(need.monthlyKvar.begin(), need.monthlyKvar.end());
    need.bankKvar = *largest;
    need.fixedKvar = *smallest;
    need.switchedKvar = *largest - *smallest;
    return need;
}

MonthSaving SavingOfMonth(const MonthBill& month, double effectiveKvar,
                          PowerFactorStandard standard)
{
    requireMonth(month);
    kInstalledKvarRange.require(effectiveKvar);
    MonthSaving saving;
    saving.billedBefore = BilledPowerFactor(month.energy);
    // Capacitors take away imported kvarh only, as far as the bank reaches. The exported kvarh come
    // from a bank already overcompensating: more capacitors would only add to them, so they stay.
    MonthEnergy after = month.energy;
    after.kvarh = std::max(0.0, month.energy.kvarh - effectiveKvar * month.hours);
    saving.kvarhAfter = after.kvarh;
    saving.billedAfter = BilledPowerFactor(after);
    saving.adjustmentBefore = FeeAdjustment(saving.billedBefore, standard);
    saving.adjustmentAfter = FeeAdjustment(saving.billedAfter, standard);
    saving.savingYuan =
        (saving.adjustmentBefore - saving.adjustmentAfter) / 10000.0 * month.feeYuan;
    return saving;
}

Payback PaybackOfBank(const std::vector<MonthBill>& bills, double effectiveKvar,
                      PowerFactorStandard standard, double bankCostYuan)
{
    kBankPriceRange.require(bankCostYuan);
    Payback payback;
    double sum = 0.0;
    for (const MonthBill& month : bills) {
        payback.months.push_back(SavingOfMonth(month, effectiveKvar, standard));
        sum += payback.months.back().savingYuan;
    }
    if (bills.empty())
        return payback;
    payback.scaled = bills.size() != 12;
    payback.annualSavingYuan = sum * 12.0 / static_cast<double>(bills.size());
    if (payback.annualSavingYuan > 0.0)
        payback.paybackMonths = bankCostYuan / (payback.annualSavingYuan / 12.0);
    return payback;
}

}  // namespace corvana::engineering
