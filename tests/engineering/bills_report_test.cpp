// SPDX-License-Identifier: GPL-3.0-or-later
// The bills against the tariff, on two months worked out by hand: January is billed at 0.86
// (118,000 kWh, 70,000 kvarh over 350 h, fee 200,000 yuan: +2 % = +4,000 yuan under 0.90) and
// needs 200 kvar for cos φ 1; February is billed at 0.93 (100,000 kWh, 40,000 kvarh over 400 h,
// fee 100,000 yuan: −0.45 % = −450 yuan) and needs 100 kvar.
#include "engineering/bills_report.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "error_matchers.h"

namespace corvana::engineering {
namespace {

BillsInput twoMonths()
{
    BillsInput input;
    input.months = {{"2026-01", {118000.0, 70000.0, 0.0}, 350.0, 200000.0},
                    {"2026-02", {100000.0, 40000.0, 0.0}, std::nullopt, 100000.0}};
    input.hoursForAll = 400.0;
    input.targetPowerFactor = 1.0;
    return input;
}

TEST(BuildBillsReport, TheBankTheBillsNeedTakesEveryMonthToTheTarget)
{
    const BillsReport report = BuildBillsReport(twoMonths());
    EXPECT_DOUBLE_EQ(report.need.bankKvar, 200.0);
    EXPECT_DOUBLE_EQ(report.need.fixedKvar, 100.0);
    EXPECT_DOUBLE_EQ(report.need.switchedKvar, 100.0);
    EXPECT_EQ(report.bankSource, BankSource::Need);
    EXPECT_DOUBLE_EQ(report.bankKvar, 200.0);
    ASSERT_EQ(report.months.size(), 2U);

    const MonthReport& january = report.months[0];
    EXPECT_EQ(january.month, "2026-01");
    EXPECT_EQ(january.bill.hours, 350.0);
    EXPECT_DOUBLE_EQ(january.averageKw, 118000.0 / 350.0);
    EXPECT_DOUBLE_EQ(january.requiredKvar, 200.0);
    EXPECT_EQ(january.saving.billedBefore, 86);
    EXPECT_EQ(january.saving.adjustmentBefore, 200);
    EXPECT_DOUBLE_EQ(january.adjustmentYuan, 4000.0);
    EXPECT_DOUBLE_EQ(january.saving.kvarhAfter, 0.0);
    EXPECT_EQ(january.saving.billedAfter, 100);
    EXPECT_EQ(january.saving.adjustmentAfter, -75);
    EXPECT_DOUBLE_EQ(january.adjustmentAfterYuan, -1500.0);
    EXPECT_DOUBLE_EQ(january.saving.savingYuan, 5500.0);

    const MonthReport& february = report.months[1];
    EXPECT_EQ(february.bill.hours, 400.0);  // the hours for all
    EXPECT_DOUBLE_EQ(february.requiredKvar, 100.0);
    EXPECT_EQ(february.saving.billedBefore, 93);
    EXPECT_DOUBLE_EQ(february.adjustmentYuan, -450.0);
    EXPECT_DOUBLE_EQ(february.adjustmentAfterYuan, -750.0);
    EXPECT_DOUBLE_EQ(february.saving.savingYuan, 300.0);

    // Two months scaled to a year; no price, no payback.
    EXPECT_TRUE(report.scaled);
    EXPECT_DOUBLE_EQ(report.annualSavingYuan, 5800.0 * 6.0);
    EXPECT_FALSE(report.bankCostYuan.has_value());
    EXPECT_FALSE(report.paybackMonths.has_value());
}

TEST(BuildBillsReport, AGivenBankIsWhatTheAfterFiguresUse)
{
    BillsInput input = twoMonths();
    // 70,000 − 90 · 350 = 38,500 kvarh left: billed 0.95, −0.75 % = −1,500 yuan under 0.90.
    input.bankKvar = 90.0;
    input.bankSource = BankSource::Scheme;
    const BillsReport report = BuildBillsReport(input);
    EXPECT_EQ(report.bankSource, BankSource::Scheme);
    EXPECT_EQ(report.bankKvar, 90.0);
    EXPECT_DOUBLE_EQ(report.need.bankKvar, 200.0);
    EXPECT_DOUBLE_EQ(report.months[0].saving.kvarhAfter, 38500.0);
    EXPECT_EQ(report.months[0].saving.billedAfter, 95);
    EXPECT_DOUBLE_EQ(report.months[0].adjustmentAfterYuan, -1500.0);
}

TEST(BuildBillsReport, ThePaybackNeedsAPriceAndASaving)
{
    BillsInput input = twoMonths();
    input.pricePerKvar = 150.0;
    BillsReport report = BuildBillsReport(input);
    EXPECT_DOUBLE_EQ(*report.bankCostYuan, 30000.0);
    EXPECT_DOUBLE_EQ(*report.paybackMonths, 30000.0 / 2900.0);

    input.pricePerKvar.reset();
    input.priceYuan = 58000.0;
    report = BuildBillsReport(input);
    EXPECT_EQ(*report.bankCostYuan, 58000.0);
    EXPECT_DOUBLE_EQ(*report.paybackMonths, 20.0);

    // A bank of nothing saves nothing: its price is never paid back.
    input.bankKvar = 0.0;
    input.bankSource = BankSource::Given;
    report = BuildBillsReport(input);
    EXPECT_EQ(report.annualSavingYuan, 0.0);
    EXPECT_EQ(*report.bankCostYuan, 58000.0);
    EXPECT_FALSE(report.paybackMonths.has_value());
}

TEST(BuildBillsReport, NamesTheShortfallOfABankAndPricesTheCapacitorsBought)
{
    // 720 kvar of 480 V capacitors behind a 7 % reactor on a 400 V network deliver
    // 720 · (400/480)² / (1 − 0.07) = 537.6 kvar; bills of 240,000 kvarh over 400 h need 600 kvar
    // at cos φ 1.
    SiteConditions site;
    site.ratedVoltageV = 480.0;
    site.detuningPercent = 7.0;
    SchemeReport scheme;
    scheme.totalKvar = 720.0;
    scheme.totalEffectiveKvar = 720.0 * site.outputFactor();
    EXPECT_NEAR(scheme.totalEffectiveKvar, 537.6, 0.05);

    BillsInput input;
    input.months = {{"2026-01", {300000.0, 240000.0, 0.0}, 400.0, 200000.0}};
    input.targetPowerFactor = 1.0;
    input.pricePerKvar = 150.0;
    TakeSchemeBank(input, scheme);
    const BillsReport report = BuildBillsReport(input);
    EXPECT_DOUBLE_EQ(report.need.bankKvar, 600.0);
    EXPECT_EQ(report.bankKvar, scheme.totalEffectiveKvar);
    EXPECT_EQ(report.bankNameplateKvar, 720.0);
    ASSERT_TRUE(report.shortfallKvar.has_value());
    EXPECT_DOUBLE_EQ(*report.shortfallKvar, 600.0 - scheme.totalEffectiveKvar);
    // Bought by the nameplate: 720 · 150, not the 537.6 kvar delivered.
    EXPECT_DOUBLE_EQ(*report.bankCostYuan, 108000.0);

    const std::string text = ReportText(BillsSections(report));
    for (const char* line :
         {"补偿后按方案的实际容量 537.63 kvar 计算\n",
          "所购电容器铭牌容量 720 kvar，在现场的实际容量 537.63 kvar\n",
          "警告：补偿容量不足：实际容量 537.63 kvar，电费所需 600 kvar，"
          "尚缺 62.37 kvar\n",
          "价格按所购电容器的铭牌容量 720 kvar 计\n补偿装置价格 108000 元，回收期 "})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

    // A bank that delivers what the bills need, or more, falls short of nothing.
    const struct {
        std::optional<double> bankKvar;
        std::optional<double> shortfallKvar;
    } banks[] = {
        {std::nullopt, std::nullopt}, {600.0, std::nullopt}, {800.0, std::nullopt}, {450.0, 150.0}};
    for (const auto& bank : banks) {
        BillsInput given = input;
        given.bankKvar = bank.bankKvar;
        given.bankNameplateKvar.reset();
        given.bankSource = BankSource::Given;
        const BillsReport with = BuildBillsReport(given);
        EXPECT_EQ(with.shortfallKvar, bank.shortfallKvar) << bank.bankKvar.value_or(-1.0);
        EXPECT_FALSE(with.bankNameplateKvar.has_value());
        // Without a nameplate the price is of the bank's own kvar.
        EXPECT_DOUBLE_EQ(*with.bankCostYuan, 150.0 * with.bankKvar);
    }
}

TEST(BuildBillsReport, BillsThatNeedNoBankSaveNothingWhateverTheyExport)
{
    // Overcompensated all year: the exported kvarh bill cos φ 0.86 (+2 %), but no capacitor
    // takes them away.
    BillsInput input;
    for (int month = 1; month <= 12; ++month)
        input.months.push_back(BilledMonth{
            "2026-" + std::to_string(month), {100000.0, 0.0, 60000.0}, 300.0, 200000.0});
    input.pricePerKvar = 150.0;
    const BillsReport report = BuildBillsReport(input);
    EXPECT_EQ(report.need.bankKvar, 0.0);
    EXPECT_EQ(report.annualSavingYuan, 0.0);
    EXPECT_FALSE(report.paybackMonths.has_value());
    EXPECT_EQ(report.months[0].saving.billedAfter, 86);
}

TEST(BuildBillsReport, RefusesValuesBeyondTheirRanges)
{
    const struct {
        void (*change)(BillsInput&);
        const char* refusal;
    } cases[] = {
        {[](BillsInput& in) { in.targetPowerFactor = 1.2; }, "目标功率因数须在"},
        {[](BillsInput& in) { in.hoursForAll = 800.0; }, "运行小时须在"},
        {[](BillsInput& in) { in.hoursForAll.reset(); }, "月份“2026-02”没有运行小时"},
        {[](BillsInput& in) { in.bankKvar = -1.0; }, "已装补偿容量须在"},
        // A bank the bills need but no site builds names what it is, never a value not given.
        {[](BillsInput& in) { in.months[0].energy.kvarh = 1e11; },
         "电费所需补偿容量 285714285.7143 kvar 超出 0 kvar 至 100000 kvar 的范围"},
        {[](BillsInput& in) { in.pricePerKvar = -1.0; }, "补偿装置价格须在"},
        {[](BillsInput& in) { in.priceYuan = -1.0; }, "补偿装置价格须在"},
        // Within its range, a price per kvar times the bank can still be beyond any price.
        {[](BillsInput& in) { in.pricePerKvar = 1e11; }, "补偿装置价格须在"},
    };
    for (const auto& c : cases) {
        BillsInput input = twoMonths();
        c.change(input);
        EXPECT_TRUE(test::failsWith([&] { BuildBillsReport(input); }, base::ErrorKind::InvalidValue,
                                    c.refusal))
            << c.refusal;
    }
}

TEST(BillsSections, ShowTheMonthsTheBankAndThePayback)
{
    BillsInput input = twoMonths();
    input.pricePerKvar = 150.0;
    const std::string text = ReportText(BillsSections(BuildBillsReport(input)));
    EXPECT_EQ(text,
              "【功率因数考核】\n"
              "考核标准 0.90，目标功率因数 1\n"
              "\n"
              "【各月电费】\n"
              "月份     有功电量(kWh)  无功电量(kvarh)  运行小时(h)  功率因数  调整(%)  "
              "调整(元)  补偿后功率因数  节省(元)\n"
              "2026-01  118000         70000            350          0.86      +2       "
              "+4000     1.00            5500\n"
              "2026-02  100000         40000            400          0.93      -0.45    "
              "-450      1.00            300\n"
              "\n"
              "【补偿容量】\n"
              "电费所需补偿容量 200 kvar：固定 100 kvar，投切 100 kvar\n"
              "补偿后按电费所需容量 200 kvar 计算\n"
              "\n"
              "【节省与回收】\n"
              "年节省电费 34800 元（由 2 个月的账单折算为 12 个月）\n"
              "补偿装置价格 30000 元，回收期 10.3 个月\n");
}

TEST(BillsSections, TheMonthsChartTheirPowerFactorBeforeAndAfterAgainstTheStandard)
{
    const std::vector<ReportSection> sections = BillsSections(BuildBillsReport(twoMonths()));
    ASSERT_TRUE(sections[1].plot.has_value());
    const ReportPlot& plot = *sections[1].plot;
    ASSERT_EQ(plot.xLabels.size(), 2U);
    EXPECT_EQ(plot.xLabels[1].text(), "2026-02");
    ASSERT_EQ(plot.series.size(), 2U);
    EXPECT_EQ(plot.series[0].y, (std::vector<double>{0.86, 0.93}));
    EXPECT_EQ(plot.series[1].y, (std::vector<double>{1.0, 1.0}));
    ASSERT_EQ(plot.references.size(), 1U);
    EXPECT_EQ(plot.references[0].y, 0.9);
    EXPECT_EQ(plot.references[0].label.text(), "标准 0.90");
}

TEST(PowerFactorText, TwoDecimalsAsTheBillWritesThem)
{
    EXPECT_EQ(PowerFactorText(86), "0.86");
    EXPECT_EQ(PowerFactorText(90), "0.90");
    EXPECT_EQ(PowerFactorText(5), "0.05");
    EXPECT_EQ(PowerFactorText(0), "0.00");
    EXPECT_EQ(PowerFactorText(100), "1.00");
}

}  // namespace
}  // namespace corvana::engineering
