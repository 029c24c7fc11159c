// SPDX-License-Identifier: GPL-3.0-or-later
// The range in which each engineering value is physically sensible, in one table: the checks of
// the need, the site and the report refuse a value outside it, naming the value and its range;
// corvana-cli takes that refusal for a bad command line; the windows' boxes take their bounds from
// it, so that they cannot hold such a value.
#pragma once

#include <string>

#include "base/message.h"

namespace corvana::engineering {

struct ValueRange {
    const char* name;  // as the refusal names the value: a text of "Engineering"
    double minimum;
    double maximum;
    const char* unit;  // written after each number of a message: " kW", "%", "" for a ratio
    // The refusal's template in "Engineering": %1 the name, %2 and %3 the bounds, %4 the value
    // given, each with the unit.
    const char* message;
    // 0 stands for "none" besides the range (no reactor).
    bool zeroIsNone;

    bool holds(double value) const;
    // What a refusal of the value says: the name, the bounds and the value, numbers as data.
    base::Message refusal(double value) const;
    // Throws base::Error (数值无效) with the refusal as its detail when the value is not held;
    // NaN and the infinities never are.
    void require(double value) const;
};

inline constexpr const char* kOutsideRange =
    QT_TRANSLATE_NOOP("Engineering", "%1须在 %2 至 %3 之间（给出 %4）");

// The load. 100 MW / 100 MVA is beyond what any bank at up to 40 kV compensates (the largest 35 kV
// transformers are a few tens of MVA); 0.01 kW or kVA, the smallest step the dialog's boxes take,
// is far below any load worth compensating, and keeps every power a report shows above 0.
inline constexpr ValueRange kActivePowerRange{
    QT_TRANSLATE_NOOP("Engineering", "有功功率"), 0.01, 100000.0, " kW", kOutsideRange, false};
inline constexpr ValueRange kApparentPowerRange{
    QT_TRANSLATE_NOOP("Engineering", "视在功率"), 0.01, 100000.0, " kVA", kOutsideRange, false};
// The same bounds for what the load's other values give: an apparent power from U and I is an
// apparent power, and an active power from S and cos φ an active power.
inline constexpr ValueRange kApparentPowerFromVoltageCurrentRange{
    QT_TRANSLATE_NOOP("Engineering", "由电压与电流得出的视在功率"),
    kApparentPowerRange.minimum,
    kApparentPowerRange.maximum,
    kApparentPowerRange.unit,
    kOutsideRange,
    false};
inline constexpr ValueRange kActivePowerFromApparentRange{
    QT_TRANSLATE_NOOP("Engineering", "由视在功率与功率因数得出的有功功率"),
    kActivePowerRange.minimum,
    kActivePowerRange.maximum,
    kActivePowerRange.unit,
    kOutsideRange,
    false};
// Line to line: from the 100 V networks up to the 35 kV class (35 kV + 10 % is 38.5 kV).
inline constexpr ValueRange kLoadVoltageRange{
    QT_TRANSLATE_NOOP("Engineering", "电压"), 100.0, 40000.0, " V", kOutsideRange, false};
// 0.1 A, the dialog's step, is a load of 23 W at 230 V; 100 kA is the largest primary a current
// transformer measures (kCtPrimaryRange), beyond any busbar.
inline constexpr ValueRange kLoadCurrentRange{
    QT_TRANSLATE_NOOP("Engineering", "电流"), 0.1, 100000.0, " A", kOutsideRange, false};
// Below cos φ 0.05 a load is a reactor rather than a load: tan φ is 20 there, and grows without
// bound towards 0.
inline constexpr ValueRange kPowerFactorRange{
    QT_TRANSLATE_NOOP("Engineering", "补偿前功率因数"), 0.05, 1.0, "", kOutsideRange, false};
inline constexpr ValueRange kTargetPowerFactorRange{
    QT_TRANSLATE_NOOP("Engineering", "目标功率因数"), 0.05, 1.0, "", kOutsideRange, false};
// A bank is never larger than the largest load it compensates.
inline constexpr ValueRange kInstalledKvarRange{
    QT_TRANSLATE_NOOP("Engineering", "已装补偿容量"), 0.0, 100000.0, " kvar", kOutsideRange, false};
// The bank a site's bills need is computed, never given: its refusal says what it is and that
// the bills' energies and hours are what to check.
inline constexpr ValueRange kBillsNeedKvarRange{
    QT_TRANSLATE_NOOP("Engineering", "电费所需补偿容量"),
    kInstalledKvarRange.minimum,
    kInstalledKvarRange.maximum,
    " kvar",
    QT_TRANSLATE_NOOP("Engineering", "%1 %4 超出 %2 至 %3 的范围：请检查各月的电量与运行小时"),
    false};

// The site. Network and capacitors alike from 100 V to the 35 kV class (kLoadVoltageRange).
inline constexpr ValueRange kNetworkVoltageRange{
    QT_TRANSLATE_NOOP("Engineering", "电网电压"), 100.0, 40000.0, " V", kOutsideRange, false};
// 50 and 60 Hz networks, with room for islands fed by generators (±20 %).
inline constexpr ValueRange kNetworkFrequencyRange{
    QT_TRANSLATE_NOOP("Engineering", "电网频率"), 40.0, 70.0, " Hz", kOutsideRange, false};
inline constexpr ValueRange kRatedVoltageRange{
    QT_TRANSLATE_NOOP("Engineering", "电容器额定电压"), 100.0, 40000.0, " V", kOutsideRange, false};
// Capacitors are rated for 50 or 60 Hz; the report window's box holds a range, not two values.
inline constexpr ValueRange kRatedFrequencyRange{
    QT_TRANSLATE_NOOP("Engineering", "电容器额定频率"), 50.0, 60.0, " Hz", kOutsideRange, false};
// 0: no reactor. GB 50227 puts reactors from 0.1 % (inrush limiting) to 12 % (third harmonic);
// 20 % leaves room above. The smallest is 0.01 %, the window's step: a report shows the
// detuning with two decimals, and the tuning order n = 1/√p grows without bound towards 0.
inline constexpr ValueRange kDetuningRange{
    QT_TRANSLATE_NOOP("Engineering", "电抗率"),
    0.01,
    20.0,
    "%",
    QT_TRANSLATE_NOOP("Engineering", "%1须为 0（无电抗器）或在 %2 至 %3 之间（给出 %4）"),
    true};
// Current transformers from 1 A to 100 kA primary; the standard secondaries are 1, 2 and 5 A
// (IEC 61869-2). A box holds a range, not a list, hence 1 … 5 A.
inline constexpr ValueRange kCtPrimaryRange{QT_TRANSLATE_NOOP("Engineering", "电流互感器一次电流"),
                                            1.0,
                                            100000.0,
                                            " A",
                                            kOutsideRange,
                                            false};
inline constexpr ValueRange kCtSecondaryRange{
    QT_TRANSLATE_NOOP("Engineering", "电流互感器二次电流"), 1.0, 5.0, " A", kOutsideRange, false};
inline constexpr ValueRange kCtRatioRange{QT_TRANSLATE_NOOP("Engineering", "电流互感器变比"),
                                          kCtPrimaryRange.minimum / kCtSecondaryRange.maximum,
                                          kCtPrimaryRange.maximum / kCtSecondaryRange.minimum,
                                          "",
                                          kOutsideRange,
                                          false};

// The scheme: a C1 is a capacity of the system, which holds capacities in 16 bits (the total box
// takes at most 32767 kvar); 0 is a scheme before its C1 is chosen.
inline constexpr ValueRange kC1Range{
    QT_TRANSLATE_NOOP("Engineering", "C1 容量"), 0.0, 32767.0, " kvar", kOutsideRange, false};

// The bills. A trillion kWh, kvarh or yuan a month is far beyond any customer's meter and bill,
// and keeps every product of the tariff's rules a finite number; the smallest active energy is
// the hundredth a meter reads, for a month with none has no power factor. A month ran an hour at
// the least (less has no power factor worth a bank) and 744 hours (31 days) at the most.
inline constexpr double kLargestMonthly = 1e12;
inline constexpr ValueRange kMonthActiveEnergyRange{QT_TRANSLATE_NOOP("Engineering", "有功电量"),
                                                    0.01,
                                                    kLargestMonthly,
                                                    " kWh",
                                                    kOutsideRange,
                                                    false};
inline constexpr ValueRange kMonthReactiveEnergyRange{QT_TRANSLATE_NOOP("Engineering", "无功电量"),
                                                      0.0,
                                                      kLargestMonthly,
                                                      " kvarh",
                                                      kOutsideRange,
                                                      false};
inline constexpr ValueRange kMonthExportedReactiveEnergyRange{
    QT_TRANSLATE_NOOP("Engineering", "反向无功电量"),
    0.0,
    kLargestMonthly,
    " kvarh",
    kOutsideRange,
    false};
// A power factor as a bill states it, from none to unity.
inline constexpr ValueRange kBilledPowerFactorRange{
    QT_TRANSLATE_NOOP("Engineering", "月平均功率因数"), 0.0, 1.0, "", kOutsideRange, false};
inline constexpr ValueRange kOperatingHoursRange{
    QT_TRANSLATE_NOOP("Engineering", "运行小时"), 1.0, 744.0, " h", kOutsideRange, false};
inline constexpr ValueRange kMonthFeeRange{
    QT_TRANSLATE_NOOP("Engineering", "电费"), 0.0, kLargestMonthly, "", kOutsideRange, false};
inline constexpr ValueRange kBankPriceRange{QT_TRANSLATE_NOOP("Engineering", "补偿装置价格"),
                                            0.0,
                                            kLargestMonthly,
                                            "",
                                            kOutsideRange,
                                            false};

// A cabinet item's quantity: a part of a metre of cable or trunking up to more items than any
// cabinet holds.
inline constexpr ValueRange kCabinetQuantityRange{
    QT_TRANSLATE_NOOP("Engineering", "数量"), 0.01, 1000000.0, "", kOutsideRange, false};

// The supply transformer. Distribution transformers from 10 kVA up to the 35 kV class's tens of
// MVA; a short-circuit voltage above 0 (none would be an infinite short-circuit power) up to
// 30 %, far above the 4 to 8 % distribution transformers have; a no-load current up to 10 %
// (a few percent for the smallest, old units); the upstream network from 1 MVA, a weak rural
// line, to 100 GVA, beyond any busbar.
inline constexpr ValueRange kTransformerRatingRange{
    QT_TRANSLATE_NOOP("Engineering", "变压器容量"), 10.0, 100000.0, " kVA", kOutsideRange, false};
inline constexpr ValueRange kShortCircuitVoltageRange{
    QT_TRANSLATE_NOOP("Engineering", "变压器短路阻抗"), 0.01, 30.0, "%", kOutsideRange, false};
inline constexpr ValueRange kNoLoadCurrentRange{
    QT_TRANSLATE_NOOP("Engineering", "变压器空载电流"), 0.0, 10.0, "%", kOutsideRange, false};
inline constexpr ValueRange kNetworkShortCircuitRange{
    QT_TRANSLATE_NOOP("Engineering", "电网短路容量"), 1.0, 100000.0, " MVA", kOutsideRange, false};

// A number as a refusal shows it: up to four decimals, trailing zeros dropped (1.2, 0.05); tiny
// and huge values in their own magnitude (1e-300); data in every language, but for a value that
// is no number at all, which is said in words.
base::Message ValueText(double value);

}  // namespace corvana::engineering
