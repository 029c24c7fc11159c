// SPDX-License-Identifier: GPL-3.0-or-later
// The report as text: its sections in Chinese as the layer writes them and, with a catalogue,
// each text looked up and the table's columns aligned as the texts read there; the switching
// levels as a list whose separators are texts of their own.
#include "engineering/report_sections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixed_catalogue.h"

namespace corvana::engineering {
namespace {

using base::Data;

TEST(ReportTextTest, EveryTextIsShownInTheCatalogueAndTheTableAlignsAsItReads)
{
    ReportSection section;
    section.title = CORVANA_TEXT("Engineering", "材料清单");
    section.warnings = {CORVANA_TEXT("Engineering", "电流互感器变比：未给出（不计算 C/k）")};
    section.lines = {
        CORVANA_TEXT("Engineering", "合计 %1 kvar，实际 %2 kvar").arg("100").arg("116.28")};
    section.table.header = {CORVANA_TEXT("Engineering", "名称"),
                            CORVANA_TEXT("Engineering", "数量")};
    section.table.rows = {{CORVANA_TEXT("Engineering", "电容器"), Data("12")}};

    // A Chinese character takes two columns: 电容器 is the widest cell.
    EXPECT_EQ(ReportText({section}),
              "【材料清单】\n"
              "警告：电流互感器变比：未给出（不计算 C/k）\n"
              "合计 100 kvar，实际 116.28 kvar\n"
              "名称    数量\n"
              "电容器  12\n");

    // "数量" has no translation here and stays as written.
    const base::TextCatalogue catalogue = test::FixedCatalogue({
        {"Engineering", "【%1】", "[%1]"},
        {"Engineering", "警告：%1", "Warning: %1"},
        {"Engineering", "材料清单", "Bill of materials"},
        {"Engineering", "电流互感器变比：未给出（不计算 C/k）", "CT ratio: not given"},
        {"Engineering", "合计 %1 kvar，实际 %2 kvar", "Total %1 kvar, actual %2 kvar"},
        {"Engineering", "名称", "Item"},
        {"Engineering", "电容器", "Capacitor"},
    });
    EXPECT_EQ(ReportText({section}, catalogue),
              "[Bill of materials]\n"
              "Warning: CT ratio: not given\n"
              "Total 100 kvar, actual 116.28 kvar\n"
              "Item       数量\n"
              "Capacitor  12\n");
}

TEST(ReportSectionsTest, SwitchingLevelsAreAListInThePunctuationShown)
{
    const base::TextCatalogue latinSeparator =
        test::FixedCatalogue({{"Engineering", "%1，%2", "%1, %2"}});
    const struct {
        const char* name;
        const char* record;
        std::size_t section;  // the group's: after 现场条件, common before split
        const char* chinese;
        const char* withLatinSeparator;
    } cases[] = {
        {"four loops of one", "100|25|0|1:1:1:1:1|1:1:1:1:1|4|0||", 1,
         "投切级数 5（0，1，2，3，4 倍 C1），分辨率 25%",
         "投切级数 5（0, 1, 2, 3, 4 倍 C1），分辨率 25%"},
        {"ten levels, all shown", "225|25|0|1:1:1:1:1|1:1:1:1:1|9|0||", 1,
         "投切级数 10（0，1，2，3，4，5，6，7，8，9 倍 C1），分辨率 11.11%",
         "投切级数 10（0, 1, 2, 3, 4, 5, 6, 7, 8, 9 倍 C1），分辨率 11.11%"},
        {"eleven levels: the first eight and the last", "250|25|0|1:1:1:1:1|1:1:1:1:1|10|0||", 1,
         "投切级数 11（0，1，2，3，4，5，6，7，…，10 倍 C1），分辨率 10%",
         "投切级数 11（0, 1, 2, 3, 4, 5, 6, 7, …, 10 倍 C1），分辨率 10%"},
        {"a split group, one phase's levels", "150|25|8.33|1:1:1:1:1|1:2:2:2:2|4|2||", 2,
         "投切级数 4（0，1，2，3 倍 C1，每相），分辨率 11.11%",
         "投切级数 4（0, 1, 2, 3 倍 C1，每相），分辨率 11.11%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ReportSection> sections =
            ReportSections(BuildSchemeReport(engine::ParseSchemeRecord(c.record), {}));
        ASSERT_GT(sections.size(), c.section);
        const base::Message& levels = sections[c.section].lines.at(2);
        EXPECT_EQ(levels.text(), c.chinese);
        EXPECT_EQ(levels.text(latinSeparator), c.withLatinSeparator);
    }
}

}  // namespace
}  // namespace corvana::engineering

namespace corvana::engineering {
namespace {

// A bank of one common group with levels 0 … loops of `c1` kvar, studied with 1000 kVA at 5 %
// (Ssc 20,000 kVA).
std::vector<ReportSection> studiedBank(double c1, int loops, double detuningPercent = 0)
{
    SchemeReport report;
    report.site.detuningPercent = detuningPercent;
    GroupReport group;
    group.c1EffectiveKvar = c1;
    for (int level = 0; level <= loops; ++level)
        group.levels.push_back(level);
    report.groups.push_back(group);
    SupplyTransformer transformer;
    transformer.ratingKva = 1000;
    transformer.shortCircuitVoltagePercent = 5;
    transformer.noLoadCurrentPercent = 1.5;
    return ReportSections(report, StudyTransformer(report, transformer));
}

const ReportSection& titled(const std::vector<ReportSection>& sections, const char* title)
{
    for (const ReportSection& section : sections)
        if (section.title.text() == title)
            return section;
    static const ReportSection none;
    ADD_FAILURE() << "no section " << title;
    return none;
}

TEST(ReportSectionsTest, TheTransformerAndTheResonanceOfEachLevel)
{
    // 100 … 400 kvar: orders 14.14, 10, 8.16, 7.07; 100 kvar near the 13th, 200 near the 11th,
    // 400 near the 7th.
    const std::vector<ReportSection> sections = studiedBank(100, 4);
    EXPECT_EQ(sections[sections.size() - 3].title.text(), "变压器");
    EXPECT_EQ(sections[sections.size() - 2].title.text(), "谐振校验");
    EXPECT_EQ(sections.back().title.text(), "材料清单") << "the bill of materials stays last";

    const ReportSection& transformer = titled(sections, "变压器");
    ASSERT_EQ(transformer.lines.size(), 3U);
    EXPECT_EQ(transformer.lines[1].text(), "补偿处短路容量 Ssc：20000 kVA");
    EXPECT_EQ(transformer.lines[2].text(),
              "变压器自身无功（空载电流 1.5%）：15 kvar，宜在变压器侧固定补偿");

    const ReportSection& resonance = titled(sections, "谐振校验");
    ASSERT_EQ(resonance.warnings.size(), 3U);
    EXPECT_EQ(resonance.warnings[0].text(), "投入 100 kvar 时谐振次数 14.14，接近 13 次谐波");
    EXPECT_EQ(resonance.warnings[1].text(), "投入 200 kvar 时谐振次数 10，接近 11 次谐波");
    EXPECT_EQ(resonance.warnings[2].text(), "投入 400 kvar 时谐振次数 7.07，接近 7 次谐波");
    ASSERT_EQ(resonance.table.rows.size(), 4U);
    EXPECT_EQ(resonance.table.rows[2][3].text(), "-") << "8.16 is near no harmonic";
    EXPECT_EQ(resonance.table.rows[3][3].text(), "7 次（危险）");
    EXPECT_NE(resonance.lines.back().text().find("建议加装串联电抗器"), std::string::npos);
}

TEST(ReportSectionsTest, LevelsNearOneHarmonicMakeOneWarningAndALongTableKeepsWhatMatters)
{
    // 10 … 1000 kvar in steps of 10: orders 44.7 down to 4.47.
    const std::vector<ReportSection> sections = studiedBank(10, 100);
    const ReportSection& resonance = titled(sections, "谐振校验");
    // 13th: 11.7–14.3 is 98–146 kvar, but 140 (11.95) counts for the 11th, the nearer band
    // first: 100 … 130; 11th: 9.9–12.1 is 137–204 (140 … 200); 7th: 6.3–7.7 is 338–503
    // (340 … 500); 5th: 4.5–5.5 is 662–987 (670 … 980).
    ASSERT_EQ(resonance.warnings.size(), 4U);
    EXPECT_EQ(resonance.warnings[0].text(),
              "投入 100 至 130 kvar 时谐振次数 12.4 至 14.14，接近 13 次谐波");
    EXPECT_EQ(resonance.warnings[3].text(),
              "投入 670 至 980 kvar 时谐振次数 4.52 至 5.46，接近 5 次谐波");
    // 4 + 7 + 17 + 32 warning levels, and the smallest and the largest.
    EXPECT_EQ(resonance.table.rows.size(), 4U + 7 + 17 + 32 + 2);
    EXPECT_EQ(resonance.table.rows.front()[0].text(), "10");
    EXPECT_EQ(resonance.table.rows.back()[0].text(), "1000");
    EXPECT_EQ(resonance.lines.back().text(), "共 100 级，下表列出最小、最大与危险的各级");
}

TEST(ReportSectionsTest, BehindAReactorTheReportSaysNoHarmonicAboveItsTuningResonates)
{
    const std::vector<ReportSection> sections = studiedBank(100, 4, 7);
    const ReportSection& resonance = titled(sections, "谐振校验");
    EXPECT_TRUE(resonance.warnings.empty());
    ASSERT_EQ(resonance.lines.size(), 2U);
    EXPECT_EQ(resonance.lines[1].text(),
              "已装电抗器（调谐次数 3.78）：电容器组在调谐次数以上呈感性，"
              "其上的谐波不会与之谐振");
    EXPECT_EQ(resonance.table.rows[3][3].text(), "7 次") << "near, but no danger";
}

TEST(ReportSectionsTest, TheTotalWarnsWhereTheBankDeliversLessThanTheLoadNeeds)
{
    // 100 kvar bought, 74.67 delivered behind a 7 % reactor with 480 V capacitors on 400 V.
    SiteConditions site;
    site.ratedVoltageV = 480;
    site.detuningPercent = 7;
    SchemeReport report =
        BuildSchemeReport(engine::ParseSchemeRecord("100|25|0|1:1:1:1:1|1:1:1:1:1|4|0||"), site);
    report.loadNeedKvar = 90;
    EXPECT_EQ(titled(ReportSections(report), "合计").warnings.size(), 1U);
    ASSERT_FALSE(titled(ReportSections(report), "合计").warnings.empty());
    EXPECT_EQ(titled(ReportSections(report), "合计").warnings[0].text(),
              "补偿容量不足：实际容量 74.67 kvar，负荷所需 90 kvar，尚缺 15.33 kvar");
    report.loadNeedKvar = 70;
    EXPECT_TRUE(titled(ReportSections(report), "合计").warnings.empty());
}

}  // namespace
}  // namespace corvana::engineering
