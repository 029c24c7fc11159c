// SPDX-License-Identifier: GPL-3.0-or-later
// The monthly power factor as the bill states it, and the fee adjustment it earns under the
// power-factor adjustment rules of the Chinese tariff: what a poor power factor costs a month,
// and what a bank saves.
#pragma once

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
// kWh ≤ 0, a negative or non-finite energy.
int BilledPowerFactor(const MonthEnergy& month);

// The adjustment of the fee subject to it, in hundredths of a percent of that fee: positive a
// surcharge, negative a rebate. `billed` in hundredths (0 to 100; anything else is
// base::Error 无效的过程调用或参数).
int FeeAdjustment(int billed, PowerFactorStandard standard);

}  // namespace corvana::engineering
