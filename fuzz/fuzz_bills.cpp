// SPDX-License-Identifier: GPL-3.0-or-later
// Bills files of any bytes: only the system's error escapes ReadBills, and whatever it reads goes
// through the tariff's rules to finite figures: a need of no negative kvar, power factors within
// 0 … 1, a saving, a yearly saving and a payback that are numbers, and a report whose text shows
// every month.
#include <cmath>
#include <string>
#include <string_view>

#include "engineering/bills_file.h"
#include "engineering/bills_report.h"
#include "engineering/tariff.h"
#include "fuzz_support.h"

namespace {

void requireFinite(double value)
{
    corvana::fuzz::require(std::isfinite(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvana;
    if (size < 1)
        return 0;
    // The first byte picks the hours for all, the standard, the target and the bank; the rest is
    // the file.
    const std::uint8_t pick = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    fuzz::expectOnlySystemErrors([&] {
        const engineering::BillsRead read = engineering::ReadBills(bytes);
        const std::vector<engineering::BilledMonth>& months = read.months;
        fuzz::require(!months.empty() && months.size() <= engineering::kMostBilledMonths);
        for (const engineering::BilledMonth& month : months) {
            fuzz::require(!month.month.empty());
            requireFinite(month.energy.kwh);
            requireFinite(month.energy.kvarh);
            requireFinite(month.energy.kvarhExport);
            requireFinite(month.feeYuan);
            fuzz::require(!month.hours || std::isfinite(*month.hours));
        }
        const std::optional<double> hoursForAll =
            (pick & 1U) != 0 ? std::optional<double>(1.0 + (pick >> 1U) * 5.8) : std::nullopt;
        const std::vector<engineering::MonthBill> bills =
            engineering::BillsWithHours(months, hoursForAll);
        const double target = 0.05 + (pick % 20U) * 0.05;
        const engineering::BillsNeed need = engineering::NeedFromBills(bills, target);
        requireFinite(need.bankKvar);
        fuzz::require(need.fixedKvar >= 0.0 && need.switchedKvar >= 0.0 &&
                      need.bankKvar >= need.fixedKvar);
        const engineering::PowerFactorStandard standard =
            (pick & 2U) != 0 ? engineering::PowerFactorStandard::P85
                             : engineering::PowerFactorStandard::P90;
        // A bank the bills need may be beyond any bank: refused as the system's error.
        const engineering::Payback payback =
            engineering::PaybackOfBank(bills, need.bankKvar, standard, 1000.0);
        requireFinite(payback.annualSavingYuan);
        fuzz::require(!payback.paybackMonths || std::isfinite(*payback.paybackMonths));
        for (const engineering::MonthSaving& saving : payback.months) {
            requireFinite(saving.savingYuan);
            requireFinite(saving.kvarhAfter);
            fuzz::require(saving.billedBefore >= 0 && saving.billedBefore <= 100);
            fuzz::require(saving.billedAfter >= 0 && saving.billedAfter <= 100);
        }

        engineering::BillsInput input;
        input.months = months;
        input.hoursForAll = hoursForAll;
        input.standard = standard;
        input.targetPowerFactor = target;
        input.pricePerKvar = 150.0;
        const engineering::BillsReport report = engineering::BuildBillsReport(input);
        for (const engineering::MonthReport& month : report.months) {
            requireFinite(month.averageKw);
            requireFinite(month.adjustmentYuan);
            requireFinite(month.adjustmentAfterYuan);
        }
        const std::string text = engineering::ReportText(engineering::BillsSections(report));
        for (const engineering::BilledMonth& month : months)
            fuzz::require(text.find(month.month) != std::string::npos);
    });
    return 0;
}
