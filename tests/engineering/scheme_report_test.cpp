// SPDX-License-Identifier: GPL-3.0-or-later
// The report of a scheme: steps in sheet order with nameplate and effective kvar, currents and
// fuses, C/k, switching levels, resolution, totals and the bill of materials, at the default site
// (effective = nameplate) and behind a reactor; its CSV; a coding the table does not know.
#include "engineering/scheme_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comma_locale.h"
#include "error_matchers.h"
#include "fixed_catalogue.h"

namespace corvana::engineering {
namespace {

// Four common loops of 25 kvar (1:1:1:1:1) and two split loops of 8.33 kvar (1:2:2:2:2).
engine::SchemeParams scheme()
{
    return engine::ParseSchemeRecord("150|25|8.33|1:1:1:1:1|1:2:2:2:2|4|2||");
}

std::vector<std::string> outputs(const GroupReport& group)
{
    std::vector<std::string> names;
    for (const StepReport& step : group.steps)
        names.push_back(step.output);
    return names;
}

TEST(SchemeReportTest, AStepBeyondTheLargestCableTakesParallelCables)
{
    // 400 kvar at 400 V: 577 A, 825 A to design for, beyond 300 mm² (464 A) and 630 A fuses.
    const SchemeReport report = BuildSchemeReport(
        engine::ParseSchemeRecord("400|400|0|1:1:1:1:1|1:1:1:1:1|1|0||"), SiteConditions{});
    ASSERT_EQ(report.groups.size(), 1U);
    EXPECT_FALSE(report.groups[0].steps[0].cable);
    const BomItem& cable = report.bom.back();
    EXPECT_EQ(cable.kind, BomItem::Kind::Cable);
    EXPECT_FALSE(cable.crossSectionMm2);
    EXPECT_FALSE(cable.ratingA);
    EXPECT_EQ(BomItemName(cable).text(), "铜芯电缆（超出 300 mm²，须并联）");
}

// The split C1 is read from its decimal text: under a decimal comma too (8.33, never 8, which
// gave 172 kvar and the currents and fuses of it).
TEST(SchemeReportTest, TheSplitC1IsItsDecimalWhateverTheLocale)
{
    CORVANA_WITH_COMMA_LOCALE(german);
    const SchemeReport report = BuildSchemeReport(scheme(), SiteConditions{});
    ASSERT_EQ(report.groups.size(), 2U);
    EXPECT_NEAR(report.groups[1].c1Kvar, 8.33, 1e-9);
    EXPECT_NEAR(report.totalKvar, 174.97, 1e-9);
}

TEST(SchemeReportTest, AtTheDefaultSiteEffectiveIsNameplateAndStepsFollowTheSheet)
{
    SiteConditions site;
    site.ctRatio = 100;  // 500/5
    const SchemeReport report = BuildSchemeReport(scheme(), site);
    ASSERT_EQ(report.groups.size(), 2U);

    const GroupReport& common = report.groups[0];
    EXPECT_EQ(common.kind, GroupKind::Common);
    EXPECT_EQ(common.coding, "1:1:1:1:1");
    EXPECT_EQ(outputs(common), (std::vector<std::string>{"G1", "G2", "G3", "G4"}));
    EXPECT_EQ(common.c1Kvar, 25);
    EXPECT_EQ(common.c1EffectiveKvar, 25);
    EXPECT_NEAR(common.c1CurrentA, 36.0844, 1e-4);  // 25000 / (√3 · 400)
    ASSERT_TRUE(common.cK.has_value());
    EXPECT_NEAR(*common.cK, 0.360844, 1e-6);
    EXPECT_EQ(common.levels, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_DOUBLE_EQ(common.resolutionPercent, 25);
    EXPECT_EQ(common.totalKvar, 100);
    EXPECT_EQ(common.steps[0].fuseA, 63);  // 1.6 · 36.08 = 57.7
    EXPECT_NEAR(common.steps[0].designCurrentA, 51.6007, 1e-4);
    ASSERT_TRUE(common.steps[0].cable);
    EXPECT_EQ(common.steps[0].cable->crossSectionMm2, 10);  // 57 A for three loaded conductors

    const GroupReport& split = report.groups[1];
    EXPECT_EQ(outputs(split), (std::vector<std::string>{"A1", "A2", "B1", "B2", "C1", "C2"}));
    EXPECT_EQ(split.c1Kvar, 8.33) << "the decimal the user reads, not the single's 8.329999…";
    EXPECT_EQ(split.steps[1].factor, 2);
    EXPECT_EQ(split.steps[1].kvar, 16.66);
    EXPECT_NEAR(split.c1CurrentA, 36.0700, 1e-4);  // 8330 / 230.94
    EXPECT_EQ(split.levels, (std::vector<int>{0, 1, 2, 3})) << "one phase's loops: 1 and 2";
    EXPECT_NEAR(split.totalKvar, 74.97, 1e-9);  // three phases of 8.33 + 16.66
    EXPECT_NEAR(split.resolutionPercent, 100.0 / 9.0, 1e-9);
    EXPECT_EQ(split.steps[1].fuseA, 125);  // 1.6 · 72.14 = 115.4

    EXPECT_NEAR(report.totalKvar, 174.97, 1e-9);
    EXPECT_EQ(report.totalEffectiveKvar, report.totalKvar);
    EXPECT_NEAR(report.bankCurrentA, 252.5474, 1e-4);
}

TEST(SchemeReportTest, BehindAReactorEveryStepDeliversTheSiteShare)
{
    SiteConditions site;
    site.ratedVoltageV = 450;
    site.detuningPercent = 7;
    // (400/450)² / 0.93 = 0.849595
    const SchemeReport report = BuildSchemeReport(scheme(), site);
    const GroupReport& common = report.groups[0];
    EXPECT_NEAR(common.c1EffectiveKvar, 21.2399, 1e-4);
    EXPECT_NEAR(common.steps[3].effectiveKvar, 21.2399, 1e-4);
    EXPECT_NEAR(common.steps[3].currentA, ThreePhaseCurrentA(21.2399, 400), 1e-3);
    EXPECT_FALSE(common.cK.has_value()) << "no transformer ratio";
    EXPECT_NEAR(report.totalEffectiveKvar, 174.97 * 0.849595, 1e-3);
}

TEST(SchemeReportTest, BillOfMaterialsCountsCapacitorsSwitchesFusesAndCables)
{
    const SchemeReport report = BuildSchemeReport(scheme(), SiteConditions{});
    struct Row {
        BomItem::Kind kind;
        int phases;
        double kvar;     // 0: none
        double voltage;  // 0: none
        double rating;   // 0: none
        int count;
    };
    using K = BomItem::Kind;
    const std::vector<Row> expected = {
        {K::Capacitor, 3, 25, 400, 0, 4},
        {K::Capacitor, 1, 8.33, 230.9401, 0, 3},
        {K::Capacitor, 1, 16.66, 230.9401, 0, 3},
        {K::Switch, 3, 25, 0, 51.6007, 4},
        {K::Switch, 1, 8.33, 0, 51.5801, 3},
        {K::Switch, 1, 16.66, 0, 103.1601, 3},
        {K::Fuse, 3, 0, 0, 63, 12},  // three per common output
        {K::Fuse, 1, 0, 0, 63, 3},
        {K::Fuse, 1, 0, 0, 125, 3},
        // One cable a step, rated by what it carries: 51.6 A three-phase and 51.58 A
        // single-phase need 10 mm² (57 A, 63 A), 103.16 A single-phase 25 mm² (112 A).
        {K::Cable, 3, 0, 0, 57, 4},
        {K::Cable, 1, 0, 0, 63, 3},
        {K::Cable, 1, 0, 0, 112, 3},
    };
    ASSERT_EQ(report.bom.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const BomItem& item = report.bom[i];
        const Row& row = expected[i];
        EXPECT_EQ(item.kind, row.kind);
        EXPECT_EQ(item.phases, row.phases);
        EXPECT_EQ(item.count, row.count);
        EXPECT_EQ(item.kvar.has_value(), row.kvar != 0);
        if (item.kvar) {
            EXPECT_NEAR(*item.kvar, row.kvar, 1e-9);
        }
        EXPECT_EQ(item.ratedVoltageV.has_value(), row.voltage != 0);
        if (item.ratedVoltageV) {
            EXPECT_NEAR(*item.ratedVoltageV, row.voltage, 1e-4);
        }
        EXPECT_EQ(item.ratingA.has_value(), row.rating != 0);
        if (item.ratingA) {
            EXPECT_NEAR(*item.ratingA, row.rating, 1e-4);
        }
        EXPECT_EQ(item.crossSectionMm2.has_value(), row.kind == K::Cable);
    }
    EXPECT_EQ(report.bom[9].crossSectionMm2, 10);
    EXPECT_EQ(report.bom[11].crossSectionMm2, 25);

    const std::string csv = BomCsv(report);
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF名称,类型,容量(kvar),额定电压(V),额定电流(A),数量\r\n", 0),
              0U);
    EXPECT_NE(csv.find("\r\n电容器,三相,25,400,,4\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n电容器,单相,8.33,230.9,,3\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n熔断器,三相,,,63,12\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n铜芯电缆 25 mm²,单相,,,112,3\r\n"), std::string::npos) << csv;

    // In another language the heads and names are looked up; the figures stay as they are.
    const std::string translated = BomCsv(report, test::FixedCatalogue({
                                                      {"Engineering", "名称", "Item"},
                                                      {"Engineering", "类型", "Type"},
                                                      {"Engineering", "电容器", "Capacitor"},
                                                      {"Engineering", "三相", "Three-phase"},
                                                  }));
    EXPECT_EQ(
        translated.rfind("\xEF\xBB\xBFItem,Type,容量(kvar),额定电压(V),额定电流(A),数量\r\n", 0),
        0U);
    EXPECT_NE(translated.find("\r\nCapacitor,Three-phase,25,400,,4\r\n"), std::string::npos)
        << translated;
    EXPECT_NE(translated.find("\r\n熔断器,Three-phase,,,63,12\r\n"), std::string::npos)
        << translated;
}

TEST(SchemeReportTest, GroupsWithoutLoopsAreLeftOutAndUnknownCodingsFailAsOnTheSheet)
{
    const SchemeReport commonOnly =
        BuildSchemeReport(engine::ParseSchemeRecord("100|25|0|1:1:1:1:1|1:1:1:1:1|4|0||"), {});
    ASSERT_EQ(commonOnly.groups.size(), 1U);
    EXPECT_EQ(commonOnly.groups[0].kind, GroupKind::Common);

    EXPECT_TRUE(test::failsWith(
        [] {
            BuildSchemeReport(engine::ParseSchemeRecord("100|25|0|1:3:3:3:3|1:1:1:1:1|4|0||"), {});
        },
        base::ErrorKind::SubscriptOutOfRange));
    SiteConditions bad;
    bad.ratedVoltageV = 0;
    EXPECT_TRUE(test::failsWith([&] { BuildSchemeReport(scheme(), bad); },
                                base::ErrorKind::InvalidValue,
                                "电容器额定电压须在 100 V 至 40000 V 之间"));
}

}  // namespace
}  // namespace corvana::engineering
