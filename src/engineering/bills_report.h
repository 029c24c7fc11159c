// SPDX-License-Identifier: GPL-3.0-or-later
// A site's bills read against the tariff: each month's power factor and fee adjustment before and
// after a bank, the bank the bills ask for, the yearly saving and the payback of the bank's price;
// and the same as report sections, for the command line's text and any window that shows it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engineering/bills_file.h"
#include "engineering/report_sections.h"
#include "engineering/scheme_report.h"
#include "engineering/tariff.h"

namespace corvana::engineering {

// Where the bank of the "after" figures comes from.
enum class BankSource {
    Need,    // the bank the bills need
    Given,   // a kvar the user gave
    Scheme,  // the effective kvar of a scheme at its site
};

struct BillsInput {
    std::vector<BilledMonth> months;
    std::optional<double> hoursForAll;
    PowerFactorStandard standard = PowerFactorStandard::P90;
    double targetPowerFactor = 0.95;
    // The bank's effective kvar; none: the bank the bills need.
    std::optional<double> bankKvar;
    BankSource bankSource = BankSource::Need;
    // The nameplate kvar of the capacitors bought, where the bank is a scheme's: a reactor and a
    // rated voltage above the network's make them deliver less (bankKvar) than they cost.
    std::optional<double> bankNameplateKvar;
    // The bank's price: per kvar bought (the nameplate where known, else the bank's), or the
    // whole; neither: no payback.
    std::optional<double> pricePerKvar;
    std::optional<double> priceYuan;
};

struct MonthReport {
    std::string month;
    MonthBill bill;
    double averageKw = 0.0;       // kWh over the operating hours
    double requiredKvar = 0.0;    // the month's Qc at the target
    MonthSaving saving;           // before and after the bank
    double adjustmentYuan = 0.0;  // positive: surcharge, negative: rebate
    double adjustmentAfterYuan = 0.0;
};

struct BillsReport {
    PowerFactorStandard standard = PowerFactorStandard::P90;
    double targetPowerFactor = 0.0;
    std::vector<MonthReport> months;
    BillsNeed need;
    double bankKvar = 0.0;
    BankSource bankSource = BankSource::Need;
    std::optional<double> bankNameplateKvar;
    // What the bills need beyond the bank: need − bank where the bank delivers less; none where it
    // delivers all.
    std::optional<double> shortfallKvar;
    double annualSavingYuan = 0.0;
    bool scaled = false;  // from another number of months than twelve
    std::optional<double> bankCostYuan;
    // None without a price, and while the bank saves nothing.
    std::optional<double> paybackMonths;
};

// A scheme's bank at its site as the "after" of the bills: what it delivers there, priced by
// the nameplate of its capacitors.
void TakeSchemeBank(BillsInput& input, const SchemeReport& scheme);

// base::Error (数值无效) for a value outside its range (value_ranges.h), bills that need a bank
// beyond any (kBillsNeedKvarRange), a price per kvar whose product with the bank is beyond any
// price included, and for a month without hours (as BillsWithHours).
BillsReport BuildBillsReport(const BillsInput& input);

// 功率因数考核, 各月电费 (a table), 补偿容量, 节省与回收; the figures in the style given.
std::vector<ReportSection> BillsSections(const BillsReport& report, const NumberStyle& style = {});

// A billed power factor in hundredths as the bill writes it: 0.86, 1.00.
std::string PowerFactorText(int hundredths);

}  // namespace corvana::engineering
