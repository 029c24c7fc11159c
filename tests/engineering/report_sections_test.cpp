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
