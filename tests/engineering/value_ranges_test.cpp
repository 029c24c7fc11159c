// SPDX-License-Identifier: GPL-3.0-or-later
// Every engineering value is taken within its physical range and refused just outside it, by the
// check that takes it (the need, the site, the transformer, the report's C1), with a message that
// names the value and its range; values derived from the load are held to the same ranges; a
// positive need is never a bank of 0 kvar.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "comma_locale.h"
#include "engineering/compensation_need.h"
#include "engineering/scheme_report.h"
#include "engineering/site_conditions.h"
#include "error_matchers.h"
#include "fixed_catalogue.h"

namespace corvana::engineering {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A load every range below holds, so that a case changes one value only.
LoadInput load()
{
    LoadInput l;
    l.activePowerKw = 100;
    l.powerFactor = 0.8;
    l.targetPowerFactor = 0.95;
    return l;
}

// A load given by U and I at cos φ 1: S and P follow U · I alone.
LoadInput measured(double voltage, double current)
{
    LoadInput l;
    l.voltageV = voltage;
    l.currentA = current;
    l.powerFactor = 1.0;
    l.targetPowerFactor = 1.0;
    return l;
}

void siteWith(const std::function<void(SiteConditions&)>& set)
{
    SiteConditions site;
    set(site);
    site.check();
}

// A scheme of two split loops with this C1 (the split C1 is the one a record can hold as any
// number).
void reportWithC1(double c1)
{
    engine::SchemeParams scheme = engine::ParseSchemeRecord("60|0|10|1:1:1:1:1|1:1:1:1:1|0|2||");
    scheme.c1Split = static_cast<float>(c1);
    BuildSchemeReport(scheme, {});
}

struct RangeCase {
    const char* name;
    std::function<void(double)> take;  // puts the value where the rules check it
    double minimum;
    double maximum;
    const char* refusal;  // what a value outside says, up to the value given
    // The split C1 is a single: just outside is what a single can hold beyond the bounds, and it
    // holds no infinities nor numbers as absurd as a double's.
    bool single = false;
};

std::vector<RangeCase> rangeCases()
{
    return {
        {"active power",
         [](double v) {
             LoadInput l = load();
             l.activePowerKw = v;
             ComputeCompensationNeed(l);
         },
         0.01, 100000, "有功功率须在 0.01 kW 至 100000 kW 之间（给出 "},
        {"apparent power",
         [](double v) {
             LoadInput l;  // at cos φ 1, so that P is S
             l.apparentPowerKva = v;
             l.powerFactor = 1.0;
             l.targetPowerFactor = 1.0;
             ComputeCompensationNeed(l);
         },
         0.01, 100000, "视在功率须在 0.01 kVA 至 100000 kVA 之间（给出 "},
        {"voltage", [](double v) { ComputeCompensationNeed(measured(v, 10)); }, 100, 40000,
         "电压须在 100 V 至 40000 V 之间（给出 "},
        {"current", [](double v) { ComputeCompensationNeed(measured(400, v)); }, 0.1, 100000,
         "电流须在 0.1 A 至 100000 A 之间（给出 "},
        {"power factor before",
         [](double v) {
             LoadInput l = load();
             l.powerFactor = v;
             ComputeCompensationNeed(l);
         },
         0.05, 1, "补偿前功率因数须在 0.05 至 1 之间（给出 "},
        {"target power factor",
         [](double v) {
             LoadInput l = load();
             l.targetPowerFactor = v;
             ComputeCompensationNeed(l);
         },
         0.05, 1, "目标功率因数须在 0.05 至 1 之间（给出 "},
        {"installed kvar",
         [](double v) {
             LoadInput l = load();
             l.installedKvar = v;
             ComputeCompensationNeed(l);
         },
         0, 100000, "已装补偿容量须在 0 kvar 至 100000 kvar 之间（给出 "},
        {"network voltage", [](double v) { siteWith([v](SiteConditions& s) { s.voltageV = v; }); },
         100, 40000, "电网电压须在 100 V 至 40000 V 之间（给出 "},
        {"network frequency",
         [](double v) { siteWith([v](SiteConditions& s) { s.frequencyHz = v; }); }, 40, 70,
         "电网频率须在 40 Hz 至 70 Hz 之间（给出 "},
        {"rated voltage",
         [](double v) { siteWith([v](SiteConditions& s) { s.ratedVoltageV = v; }); }, 100, 40000,
         "电容器额定电压须在 100 V 至 40000 V 之间（给出 "},
        {"rated frequency",
         [](double v) { siteWith([v](SiteConditions& s) { s.ratedFrequencyHz = v; }); }, 50, 60,
         "电容器额定频率须在 50 Hz 至 60 Hz 之间（给出 "},
        // 0 is no reactor, held besides the range: just below the range is a reactor too small.
        {"detuning", [](double v) { siteWith([v](SiteConditions& s) { s.detuningPercent = v; }); },
         0.01, 20, "电抗率须为 0（无电抗器）或在 0.01% 至 20% 之间（给出 "},
        {"transformer ratio", [](double v) { siteWith([v](SiteConditions& s) { s.ctRatio = v; }); },
         0.2, 100000, "电流互感器变比须在 0.2 至 100000 之间（给出 "},
        {"transformer primary", [](double v) { CtRatio(v, 5); }, 1, 100000,
         "电流互感器一次电流须在 1 A 至 100000 A 之间（给出 "},
        {"transformer secondary", [](double v) { CtRatio(500, v); }, 1, 5,
         "电流互感器二次电流须在 1 A 至 5 A 之间（给出 "},
        {"C1 of a group with loops", reportWithC1, 0, 32767,
         "C1 容量须在 0 kvar 至 32767 kvar 之间（给出 ", true},
    };
}

TEST(ValueRangesTest, EachValueIsTakenUpToItsBoundsAndRefusedJustBeyondSayingItsRange)
{
    for (const RangeCase& c : rangeCases()) {
        SCOPED_TRACE(c.name);
        const auto inside = [&](double value) {
            EXPECT_NO_THROW(c.take(value)) << "takes " << value;
        };
        const auto outside = [&](double value) {
            EXPECT_TRUE(
                test::failsWith([&] { c.take(value); }, base::ErrorKind::InvalidValue, c.refusal))
                << "refuses " << value;
        };
        inside(c.minimum);
        inside(c.maximum);
        if (c.single) {
            outside(-0.01);
            outside(32768);
            continue;
        }
        outside(std::nextafter(c.minimum, -kInfinity));
        outside(std::nextafter(c.maximum, kInfinity));
        // Numbers far beyond any load or site, and none at all.
        for (const double absurd : {-1.0, 1e308, -kInfinity, std::nan("")})
            outside(absurd);
        if (c.minimum > 0)
            outside(1e-320);
    }
}

TEST(ValueRangesTest, TheRefusalNamesTheValueGiven)
{
    const struct {
        std::function<void()> take;
        const char* message;
    } cases[] = {
        {[] { ComputeCompensationNeed(measured(0, 0)); },
         "数值无效：电压须在 100 V 至 40000 V 之间（给出 0 V）"},
        {[] { siteWith([](SiteConditions& s) { s.frequencyHz = 1e308; }); },
         "数值无效：电网频率须在 40 Hz 至 70 Hz 之间（给出 1e+308 Hz）"},
        {[] { siteWith([](SiteConditions& s) { s.detuningPercent = 100; }); },
         "数值无效：电抗率须为 0（无电抗器）或在 0.01% 至 20% 之间（给出 100%）"},
        {[] { CtRatio(500, std::nan("")); },
         "数值无效：电流互感器二次电流须在 1 A 至 5 A 之间（给出 无效数值）"},
        {[] { CtRatio(500, 0.000025); },
         "数值无效：电流互感器二次电流须在 1 A 至 5 A 之间（给出 2.5e-05 A）"},
    };
    const auto check = [&] {
        for (const auto& c : cases) {
            try {
                c.take();
                ADD_FAILURE() << "not refused: " << c.message;
            } catch (const base::Error& error) {
                EXPECT_EQ(error.description(), c.message);
            }
        }
    };
    check();
    // The same figures where the user's locale writes a decimal comma.
    CORVANA_WITH_COMMA_LOCALE(german);
    check();
}

// In another language the refusal reads as a whole there: the kind, the template and the value's
// name are looked up, the figures and units stay as written, a value of no number is said in
// words.
TEST(ValueRangesTest, TheRefusalIsShownInTheUsersLanguage)
{
    const base::TextCatalogue catalogue = test::FixedCatalogue({
        {"Base", "%1：%2", "%1: %2"},
        {"Base", "数值无效", "Invalid value"},
        {"Engineering", "%1须在 %2 至 %3 之间（给出 %4）",
         "%1 must be between %2 and %3 (given: %4)"},
        {"Engineering", "%1须为 0（无电抗器）或在 %2 至 %3 之间（给出 %4）",
         "%1 must be 0 (no reactor) or between %2 and %3 (given: %4)"},
        {"Engineering", "电网电压", "Grid voltage"},
        {"Engineering", "电抗率", "Detuning factor"},
        {"Engineering", "电流互感器二次电流", "CT secondary current"},
        {"Engineering", "无效数值", "invalid value"},
        {"Engineering", "请给出有功功率、视在功率、或电压与电流三者之一", "Give one load"},
    });
    LoadInput none;
    none.powerFactor = 0.8;
    none.targetPowerFactor = 0.9;
    const struct {
        std::function<void()> take;
        const char* shown;
    } cases[] = {
        {[] { siteWith([](SiteConditions& s) { s.voltageV = -5; }); },
         "Invalid value: Grid voltage must be between 100 V and 40000 V (given: -5 V)"},
        {[] { siteWith([](SiteConditions& s) { s.detuningPercent = 100; }); },
         "Invalid value: Detuning factor must be 0 (no reactor) or between 0.01% and 20% (given: "
         "100%)"},
        {[] { CtRatio(500, std::nan("")); },
         "Invalid value: CT secondary current must be between 1 A and 5 A (given: invalid value)"},
        {[&] { ComputeCompensationNeed(none); }, "Invalid value: Give one load"},
    };
    for (const auto& c : cases) {
        try {
            c.take();
            ADD_FAILURE() << "not refused: " << c.shown;
        } catch (const base::Error& error) {
            EXPECT_EQ(error.message().text(catalogue), c.shown);
        }
    }
}

TEST(ValueRangesTest, NoReactorIsZeroDetuningAndATransformerGivesItsRatio)
{
    EXPECT_NO_THROW(siteWith([](SiteConditions& s) { s.detuningPercent = 0; }));
    EXPECT_DOUBLE_EQ(CtRatio(500, 5), 100);
    EXPECT_DOUBLE_EQ(CtRatio(1, 5), 0.2);
}

TEST(ValueRangesTest, ValuesDerivedFromTheLoadAreHeldToTheLoadsRanges)
{
    LoadInput thin;
    thin.apparentPowerKva = 0.01;
    thin.powerFactor = 0.5;
    thin.targetPowerFactor = 0.95;
    const struct {
        const char* name;
        LoadInput load;
        const char* message;
    } cases[] = {
        // √3 · 40 kV · 100 kA = 6.9 GVA: each value within its range, the load beyond any.
        {"S from U and I", measured(40000, 100000),
         "由电压与电流得出的视在功率须在 0.01 kVA 至 100000 kVA 之间（给出 6928203.2303 kVA）"},
        // 0.01 kVA at cos φ 0.5: 0.005 kW, a power no report can show.
        {"P from S and cos φ", thin,
         "由视在功率与功率因数得出的有功功率须在 0.01 kW 至 100000 kW 之间（给出 0.005 kW）"},
        {"P from U, I and cos φ",
         [] {
             LoadInput l = measured(100, 0.1);  // 0.0173 kVA
             l.powerFactor = 0.05;
             return l;
         }(),
         "由视在功率与功率因数得出的有功功率须在 0.01 kW 至 100000 kW 之间"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(test::failsWith([&] { ComputeCompensationNeed(c.load); },
                                    base::ErrorKind::InvalidValue, c.message))
            << c.name;
}

TEST(ValueRangesTest, APositiveNeedIsNeverABankOfNoKvar)
{
    const struct {
        const char* name;
        double kw;
        double powerFactor;
        double target;
    } cases[] = {
        {"the smallest load from the lowest power factor", 0.01, 0.05, 1.0},
        // P · (tan φ1 − tan φ2) of a few 1e-18 kvar: far below the hair a whole kvar forgives.
        {"the smallest load a hair below its target", 0.01, 0.9, std::nextafter(0.9, 1.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadInput l = load();
        l.activePowerKw = c.kw;
        l.powerFactor = c.powerFactor;
        l.targetPowerFactor = c.target;
        const CompensationNeed need = ComputeCompensationNeed(l);
        ASSERT_GT(need.requiredKvar, 0.0);
        EXPECT_GE(need.requiredRoundedKvar, 1.0);
        EXPECT_GE(need.requiredRoundedKvar, need.requiredKvar);
    }
}

}  // namespace
}  // namespace corvana::engineering
