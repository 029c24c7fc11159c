// SPDX-License-Identifier: GPL-3.0-or-later
#include "engineering/bills_report.h"

#include "engineering/scheme_report.h"
#include "engineering/value_ranges.h"

namespace corvana::engineering {

namespace {

using base::Data;
using base::Message;

// The figures of one report in one style.
struct Figures {
    const NumberStyle& style;
    Message operator()(double value, Quantity quantity, int decimals = 2) const
    {
        return Figure(value, quantity, style, decimals);
    }
    // A surcharge shows its sign as a rebate does: "+2" beside "-0.75".
    Message signedFigure(double value, Quantity quantity) const
    {
        return SignedFigure(value, quantity, style);
    }
};

Message standardText(PowerFactorStandard standard)
{
    return Data(PowerFactorText(static_cast<int>(standard)));
}

ReportSection standardSection(const BillsReport& report, const Figures& number)
{
    ReportSection section;
    section.title = CORVANA_TEXT("Engineering", "功率因数考核");
    section.lines.push_back(CORVANA_TEXT("Engineering", "考核标准 %1，目标功率因数 %2")
                                .arg(standardText(report.standard))
                                .arg(number(report.targetPowerFactor, Quantity::PowerFactor, 4)));
    return section;
}

ReportSection monthsSection(const BillsReport& report, const Figures& number)
{
    ReportSection section;
    section.title = CORVANA_TEXT("Engineering", "各月电费");
    section.table.header = {CORVANA_TEXT("Engineering", "月份"),
                            CORVANA_TEXT("Engineering", "有功电量(kWh)"),
                            CORVANA_TEXT("Engineering", "无功电量(kvarh)"),
                            CORVANA_TEXT("Engineering", "运行小时(h)"),
                            CORVANA_TEXT("Engineering", "功率因数"),
                            CORVANA_TEXT("Engineering", "调整(%)"),
                            CORVANA_TEXT("Engineering", "调整(元)"),
                            CORVANA_TEXT("Engineering", "补偿后功率因数"),
                            CORVANA_TEXT("Engineering", "节省(元)")};
    for (const MonthReport& month : report.months)
        section.table.rows.push_back(
            {Data(month.month), number(month.bill.energy.kwh, Quantity::Energy),
             number(month.bill.energy.kvarh, Quantity::Energy),
             number(month.bill.hours, Quantity::Nominal),
             Data(PowerFactorText(month.saving.billedBefore)),
             number.signedFigure(month.saving.adjustmentBefore / 100.0, Quantity::Percent),
             number.signedFigure(month.adjustmentYuan, Quantity::Money),
             Data(PowerFactorText(month.saving.billedAfter)),
             number(month.saving.savingYuan, Quantity::Money)});
    // Each month's billed power factor before and after the bank, against the standard.
    ReportPlot plot;
    plot.xTitle = CORVANA_TEXT("Engineering", "月份");
    plot.yTitle = CORVANA_TEXT("Engineering", "功率因数");
    ReportPlot::Series before{CORVANA_TEXT("Engineering", "补偿前"), {}};
    ReportPlot::Series after{CORVANA_TEXT("Engineering", "补偿后"), {}};
    for (const MonthReport& month : report.months) {
        plot.xLabels.push_back(Data(month.month));
        before.y.push_back(month.saving.billedBefore / 100.0);
        after.y.push_back(month.saving.billedAfter / 100.0);
    }
    plot.series = {std::move(before), std::move(after)};
    const int standard = static_cast<int>(report.standard);
    plot.references.push_back(
        {standard / 100.0, 0.0,
         CORVANA_TEXT("Engineering", "标准 %1").arg(PowerFactorText(standard))});
    section.plot = std::move(plot);
    return section;
}

ReportSection bankSection(const BillsReport& report, const Figures& number)
{
    ReportSection section;
    section.title = CORVANA_TEXT("Engineering", "补偿容量");
    section.lines.push_back(
        CORVANA_TEXT("Engineering", "电费所需补偿容量 %1 kvar：固定 %2 kvar，投切 %3 kvar")
            .arg(number(report.need.bankKvar, Quantity::Power))
            .arg(number(report.need.fixedKvar, Quantity::Power))
            .arg(number(report.need.switchedKvar, Quantity::Power)));
    Message used;
    switch (report.bankSource) {
        case BankSource::Need:
            used = CORVANA_TEXT("Engineering", "补偿后按电费所需容量 %1 kvar 计算");
            break;
        case BankSource::Given:
            used = CORVANA_TEXT("Engineering", "补偿后按给出的容量 %1 kvar 计算");
            break;
        case BankSource::Scheme:
            used = CORVANA_TEXT("Engineering", "补偿后按方案的实际容量 %1 kvar 计算");
            break;
    }
    section.lines.push_back(used.arg(number(report.bankKvar, Quantity::Power)));
    if (report.bankNameplateKvar && *report.bankNameplateKvar != report.bankKvar)
        section.lines.push_back(
            CORVANA_TEXT("Engineering", "所购电容器铭牌容量 %1 kvar，在现场的实际容量 %2 kvar")
                .arg(number(*report.bankNameplateKvar, Quantity::Power))
                .arg(number(report.bankKvar, Quantity::Power)));
    if (report.shortfallKvar)
        section.warnings.push_back(ShortfallWarning(report.bankKvar, report.need.bankKvar,
                                                    *report.shortfallKvar, NeedSource::Bills,
                                                    number.style));
    return section;
}

ReportSection savingSection(const BillsReport& report, const Figures& number)
{
    ReportSection section;
    section.title = CORVANA_TEXT("Engineering", "节省与回收");
    const Message saving = number(report.annualSavingYuan, Quantity::Money);
    section.lines.push_back(
        report.scaled
            ? CORVANA_TEXT("Engineering", "年节省电费 %1 元（由 %2 个月的账单折算为 12 个月）")
                  .arg(saving)
                  .arg(Data(std::to_string(report.months.size())))
            : CORVANA_TEXT("Engineering", "年节省电费 %1 元").arg(saving));
    if (report.bankCostYuan && report.bankNameplateKvar &&
        *report.bankNameplateKvar != report.bankKvar)
        section.lines.push_back(CORVANA_TEXT("Engineering", "价格按所购电容器的铭牌容量 %1 kvar 计")
                                    .arg(number(*report.bankNameplateKvar, Quantity::Power)));
    if (!report.bankCostYuan)
        section.lines.push_back(CORVANA_TEXT("Engineering", "未给出补偿装置价格，不计算回收期"));
    else if (report.paybackMonths)
        section.lines.push_back(CORVANA_TEXT("Engineering", "补偿装置价格 %1 元，回收期 %2 个月")
                                    .arg(number(*report.bankCostYuan, Quantity::Money))
                                    .arg(number(*report.paybackMonths, Quantity::Months, 1)));
    else
        section.lines.push_back(
            CORVANA_TEXT("Engineering", "补偿装置价格 %1 元；补偿后不节省电费，无法回收")
                .arg(number(*report.bankCostYuan, Quantity::Money)));
    return section;
}

}  // namespace

std::string PowerFactorText(int hundredths)
{
    const std::string fraction = std::to_string(hundredths % 100);
    return std::to_string(hundredths / 100) + "." + (fraction.size() < 2 ? "0" : "") + fraction;
}

void TakeSchemeBank(BillsInput& input, const SchemeReport& scheme)
{
    input.bankKvar = scheme.totalEffectiveKvar;
    input.bankNameplateKvar = scheme.totalKvar;
    input.bankSource = BankSource::Scheme;
}

BillsReport BuildBillsReport(const BillsInput& input)
{
    const std::vector<MonthBill> bills = BillsWithHours(input.months, input.hoursForAll);
    BillsReport report;
    report.standard = input.standard;
    report.targetPowerFactor = input.targetPowerFactor;
    report.need = NeedFromBills(bills, input.targetPowerFactor);
    kBillsNeedKvarRange.require(report.need.bankKvar);
    report.bankSource = input.bankKvar ? input.bankSource : BankSource::Need;
    report.bankKvar = input.bankKvar ? *input.bankKvar : report.need.bankKvar;
    kInstalledKvarRange.require(report.bankKvar);
    if (input.bankKvar && input.bankNameplateKvar) {
        kInstalledKvarRange.require(*input.bankNameplateKvar);
        report.bankNameplateKvar = input.bankNameplateKvar;
    }
    if (report.bankKvar < report.need.bankKvar)
        report.shortfallKvar = report.need.bankKvar - report.bankKvar;
    if (input.pricePerKvar) {
        kBankPriceRange.require(*input.pricePerKvar);
        // The capacitors are bought by their nameplate, whatever they deliver at the site.
        report.bankCostYuan =
            *input.pricePerKvar * report.bankNameplateKvar.value_or(report.bankKvar);
    } else if (input.priceYuan) {
        report.bankCostYuan = *input.priceYuan;
    }
    const Payback payback =
        PaybackOfBank(bills, report.bankKvar, input.standard, report.bankCostYuan.value_or(0.0));
    report.annualSavingYuan = payback.annualSavingYuan;
    report.scaled = payback.scaled;
    if (report.bankCostYuan)
        report.paybackMonths = payback.paybackMonths;
    for (std::size_t i = 0; i < bills.size(); ++i) {
        MonthReport month;
        month.month = input.months[i].month;
        month.bill = bills[i];
        month.averageKw = bills[i].energy.kwh / bills[i].hours;
        month.requiredKvar = report.need.monthlyKvar[i];
        month.saving = payback.months[i];
        month.adjustmentYuan = month.saving.adjustmentBefore * bills[i].feeYuan / 10000.0;
        month.adjustmentAfterYuan = month.saving.adjustmentAfter * bills[i].feeYuan / 10000.0;
        report.months.push_back(month);
    }
    return report;
}

std::vector<ReportSection> BillsSections(const BillsReport& report, const NumberStyle& style)
{
    const Figures number{style};
    return {standardSection(report, number), monthsSection(report, number),
            bankSection(report, number), savingSection(report, number)};
}

}  // namespace corvana::engineering
