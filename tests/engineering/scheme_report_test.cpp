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
}

// Each row as the buyer reads it: 名称|型号规格|单位|数量|备注, an unknown quantity empty.
std::vector<std::string> shownRows(const SchemeReport& report)
{
    std::vector<std::string> rows;
    for (const MaterialRow& row : Materials(report))
        rows.push_back(row.name.text() + "|" + row.typeRating.text() + "|" + row.unit.text() + "|" +
                       (row.quantity ? ReportNumber(*row.quantity) : "") + "|" +
                       row.remarks.text());
    return rows;
}

TEST(SchemeReportTest, TheBuyersBillListsWhatIsOrdered)
{
    // Two common loops of 25 kvar; one split loop of 10 kvar.
    const auto commonOnly = [] {
        return engine::ParseSchemeRecord("50|25|0|1:1:1:1:1|1:1:1:1:1|2|0||");
    };
    const std::vector<std::string> capacitorParts = {
        "电容器|三相 25 kvar 400 V 50 Hz|台|2|",
        "投切开关|三相 25 kvar，额定电流不小于 51.6 A|只|2|",
        "熔断器|gG 63 A|只|6|三相每步每相一只",
        "铜芯电缆|三相 10 mm²，载流量 57 A|m||2 路，长度按现场",
    };
    const auto with = [](std::vector<std::string> first, const std::vector<std::string>& rest) {
        first.insert(first.end(), rest.begin(), rest.end());
        return first;
    };
    struct Case {
        const char* name;
        engine::SchemeParams scheme;
        SiteConditions site;
        engine::DrawingContext context;
        std::vector<CabinetItem> cabinet;
        std::vector<std::string> rows;
    };
    SiteConditions detunedWithCt;
    detunedWithCt.ratedVoltageV = 480;
    detunedWithCt.detuningPercent = 7;
    detunedWithCt.ctRatio = 300;
    detunedWithCt.ctWritten = "1500/5 A";
    SiteConditions ratioOnly;
    ratioOnly.ctRatio = 200;
    engine::DrawingContext controller;
    controller.modelName = "DMK-24";
    engine::DrawingContext slaves = controller;
    slaves.hasSlaveUnits = true;
    slaves.masterLoops = 2;
    slaves.slave1Loops = 4;
    slaves.slave2Loops = 3;
    engine::DrawingContext oneSlave = slaves;
    oneSlave.slave2Loops = 0;
    // Unit loops of a model without slave units are no units to buy.
    engine::DrawingContext noSlaveModel = slaves;
    noSlaveModel.hasSlaveUnits = false;
    const std::vector<Case> cases = {
        {"the steps' parts alone", commonOnly(), {}, {}, {}, capacitorParts},
        {"a controller without slave units",
         commonOnly(),
         {},
         noSlaveModel,
         {},
         with({"无功补偿控制器|DMK-24|台|1|"}, capacitorParts)},
        {"slave units in use",
         commonOnly(),
         {},
         slaves,
         {},
         with({"无功补偿控制器|DMK-24|台|1|主机", "控制器从机|DMK-24|台|2|各台所带回路：4，3"},
              capacitorParts)},
        {"one slave unit in use",
         commonOnly(),
         {},
         oneSlave,
         {},
         with({"无功补偿控制器|DMK-24|台|1|主机", "控制器从机|DMK-24|台|1|各台所带回路：4"},
              capacitorParts)},
        // Behind a 7 % reactor at 480 V nameplate on 400 V: 25 × 0.7467 = 18.67 kvar delivered,
        // the reactor carrying 7 % of the capacitor's 20.07 kvar at its raised voltage.
        {"reactors and a current transformer",
         commonOnly(),
         detunedWithCt,
         controller,
         {},
         {"无功补偿控制器|DMK-24|台|1|", "电容器|三相 25 kvar 480 V 50 Hz|台|2|",
          "串联电抗器|三相 25 kvar，电抗率 7%，配 480 V 电容器|台|2|现场电抗器容量约 1.41 kvar",
          "投切开关|三相 25 kvar，额定电流不小于 38.5 A|只|2|",
          "熔断器|gG 50 A|只|6|三相每步每相一只",
          "铜芯电缆|三相 6 mm²，载流量 41 A|m||2 路，长度按现场",
          "电流互感器|1500/5 A|只|1|控制器测量用"}},
        {"a transformer known by its ratio alone",
         commonOnly(),
         ratioOnly,
         {},
         {},
         with(capacitorParts, {"电流互感器|变比 200|只|1|控制器测量用"})},
        // One split loop of 10 kvar: single-phase parts, one a phase, rated for the phase voltage.
        {"a split group's single-phase parts",
         engine::ParseSchemeRecord("30|0|10|1:1:1:1:1|1:1:1:1:1|0|1||"),
         {},
         {},
         {},
         {"电容器|单相 10 kvar 230.9 V 50 Hz|台|3|分补，接于相与中性线之间",
          "投切开关|单相 10 kvar，额定电流不小于 61.9 A|只|3|分补，接于相与中性线之间",
          "熔断器|gG 80 A|只|3|单相每步一只",
          "铜芯电缆|单相 10 mm²，载流量 63 A|m||3 路，长度按现场"}},
        {"the cabinet's items last, as written",
         commonOnly(),
         {},
         {},
         {{"接线端子", "UK 6N", "只", 24, ""}, {"柜体", "800×600×2200", "面", 1.5, "含底座"}},
         with(capacitorParts, {"接线端子|UK 6N|只|24|", "柜体|800×600×2200|面|1.5|含底座"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SchemeReport report = BuildSchemeReport(c.scheme, c.site);
        TakeController(report, c.context);
        report.cabinetItems = c.cabinet;
        EXPECT_EQ(shownRows(report), c.rows);
    }
}

TEST(SchemeReportTest, TheBillsCsvIsWhatASpreadsheetReadsBack)
{
    SchemeReport report =
        BuildSchemeReport(engine::ParseSchemeRecord("25|25|0|1:1:1:1:1|1:1:1:1:1|1|0||"), {});
    engine::DrawingContext context;
    context.modelName = "DMK-24";
    TakeController(report, context);
    // A comma and a quote are quoted; a text that would start a formula stays a text.
    report.cabinetItems = {{"端子, 灰色", "UK \"6\"", "只", 2, "=SUM(A1)"}};
    EXPECT_EQ(BomCsv(report),
              "\xEF\xBB\xBF序号,名称,型号规格,单位,数量,备注\r\n"
              "1,无功补偿控制器,DMK-24,台,1,\r\n"
              "2,电容器,三相 25 kvar 400 V 50 Hz,台,1,\r\n"
              "3,投切开关,三相 25 kvar，额定电流不小于 51.6 A,只,1,\r\n"
              "4,熔断器,gG 63 A,只,3,三相每步每相一只\r\n"
              "5,铜芯电缆,三相 10 mm²，载流量 57 A,m,,1 路，长度按现场\r\n"
              "6,\"端子, 灰色\",\"UK \"\"6\"\"\",只,2,'=SUM(A1)\r\n");

    // In another language the heads and texts are looked up; figures and the user's texts stay.
    const std::string translated = BomCsv(report, test::FixedCatalogue({
                                                      {"Engineering", "序号", "No."},
                                                      {"Engineering", "名称", "Item"},
                                                      {"Engineering", "电容器", "Capacitor"},
                                                      {"Engineering", "三相", "Three-phase"},
                                                      {"Engineering", "台", "pc."},
                                                  }));
    EXPECT_EQ(translated.rfind("\xEF\xBB\xBFNo.,Item,型号规格,单位,数量,备注\r\n", 0), 0U);
    EXPECT_NE(translated.find("\r\n2,Capacitor,Three-phase 25 kvar 400 V 50 Hz,pc.,1,\r\n"),
              std::string::npos)
        << translated;
}

TEST(SchemeReportTest, TheBankFallsShortOfTheLoadOnlyBelowItsNeed)
{
    // 100 kvar nameplate behind a 7 % reactor with 440 V capacitors on 400 V: 88.9 kvar.
    SiteConditions site;
    site.ratedVoltageV = 440;
    site.detuningPercent = 7;
    SchemeReport report =
        BuildSchemeReport(engine::ParseSchemeRecord("100|25|0|1:1:1:1:1|1:1:1:1:1|4|0||"), site);
    const double delivered = report.totalEffectiveKvar;
    ASSERT_NEAR(delivered, 88.9, 0.05);
    const struct {
        std::optional<double> need;
        std::optional<double> shortfall;
    } cases[] = {
        {std::nullopt, std::nullopt},
        {95.0, 95.0 - delivered},  // beyond what it delivers, though not beyond its nameplate
        {delivered, std::nullopt},
        {50.0, std::nullopt},
    };
    for (const auto& c : cases) {
        report.loadNeedKvar = c.need;
        const std::optional<double> shortfall = LoadShortfallKvar(report);
        ASSERT_EQ(shortfall.has_value(), c.shortfall.has_value());
        if (shortfall) {
            EXPECT_NEAR(*shortfall, *c.shortfall, 1e-9);
        }
    }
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
