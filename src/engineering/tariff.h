// SPDX-License-Identifier: GPL-3.0-or-later
// The monthly power factor as the bill states it, and the fee adjustment it earns under the
// power-factor adjustment rules of the Chinese tariff: what a poor power factor costs a month,
// and what a bank saves.
#pragma once

#include <optional>
#include <vector>

#include "base/message.h"

namespace corvana::engineering {

// The standard a supply contract holds the customer to, in hundredths: 0.90, 0.85 or 0.80.
enum class PowerFactorStandard { P90 = 90, P85 = 85, P80 = 80 };

// The standard written as a number (0.90, 0.85, 0.80); base::Error (数值无效) naming it for
// anything else.
PowerFactorStandard PowerFactorStandardOf(double value);

// The month's energies as metered: active kWh, reactive kvarh imported, and reactive kvarh
// exported where the bank overcompensated (the rules count both directions).
struct MonthEnergy {
    double kwh = 0.0;
    double kvarh = 0.0;
    double kvarhExport = 0.0;
};

// The billed power factor in hundredths (0 to 100): kWh / √(kWh² + kvarh²) with the kvarh of
// both directions, rounded half up to two decimals. base::Error (数值无效) naming the value for
// an energy outside the bills' ranges (value_ranges.h).
int BilledPowerFactor(const MonthEnergy& month);

// A power factor as a bill states it, in hundredths: rounded half up, a value a rounding error
// below a half (0.855 held as 0.85499…) read as the half it stands for.
int PowerFactorHundredths(double cosPhi);

// The adjustment of the fee subject to it, in hundredths of a percent of that fee: positive a
// surcharge, negative a rebate. `billed` in hundredths (0 to 100; anything else is
// base::Error 无效的过程调用或参数).
int FeeAdjustment(int billed, PowerFactorStandard standard);

// One month of the bills: its energies, its operating hours and the fee subject to adjustment.
struct MonthBill {
    MonthEnergy energy;
    double hours = 0.0;
    double feeYuan = 0.0;
};

// The bank the bills ask for at a target power factor: each month's Qc = max(0, (kvarh − kWh ·
// tan φ2) / h) over its operating hours h; the bank is the largest month's, its fixed part the
// smallest month's, the switched part the difference. base::Error (数值无效) naming the value for
// an energy, hours, fee or target outside its range (value_ranges.h).
struct BillsNeed {
    std::vector<double> monthlyKvar;
    double bankKvar = 0.0;
    double fixedKvar = 0.0;
    double switchedKvar = 0.0;
};
BillsNeed NeedFromBills(const std::vector<MonthBill>& months, double targetCosPhi);

// A month before and after a bank of `effectiveKvar`: the imported kvarh left are
// max(0, kvarh − Qe · h) (a switched bank does not overcompensate), the exported kvarh stay as
// metered (no capacitor removes them), billed and adjusted as the rules do; the saving is the
// adjustment before less the one after, in yuan of the month's fee. A bank of 0 kvar saves 0.
struct MonthSaving {
    int billedBefore = 0;  // hundredths
    int billedAfter = 0;
    int adjustmentBefore = 0;  // hundredths of a percent
    int adjustmentAfter = 0;
    double kvarhAfter = 0.0;
    double savingYuan = 0.0;
};
MonthSaving SavingOfMonth(const MonthBill& month, double effectiveKvar,
                          PowerFactorStandard standard);

// The saving of a year from the months given: their sum, scaled to twelve months when another
// number of months is given (`scaled` says so); the payback in months of a bank that cost
// `bankCostYuan`, none while the bank saves nothing.
struct Payback {
    std::vector<MonthSaving> months;
    double annualSavingYuan = 0.0;
    bool scaled = false;
    std::optional<double> paybackMonths;
};
Payback PaybackOfBank(const std::vector<MonthBill>& bills, double effectiveKvar,
                      PowerFactorStandard standard, double bankCostYuan);

}  // namespace corvana::engineering
