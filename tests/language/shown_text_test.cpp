// SPDX-License-Identifier: GPL-3.0-or-later
// The layers' messages as the user reads them: Chinese exactly as the layers write it, English
// from the catalogue of this build, each nested message in turn and data as written.
#include "language/shown_text.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include "base/error.h"
#include "engine/loop_checks.h"
#include "engine/requirement_checks.h"
#include "engine/scheme_params.h"
#include "engine/scheme_search.h"
#include "engineering/report_sections.h"
#include "engineering/scheme_report.h"
#include "language/language.h"

namespace corvana::language {
namespace {

bool hasChinese(const std::string& text)
{
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{3000}-\\x{303F}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return QString::fromStdString(text).contains(chinese);
}

std::string english(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

class InEnglish : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(InstallLanguage(Language::English)); }
    void TearDown() override { InstallLanguage(Language::Chinese); }
};

TEST(ShownTextInChinese, EveryMessageIsItsChineseExactly)
{
    InstallLanguage(Language::Chinese);
    EXPECT_FALSE(CurrentCatalogue());
    for (const base::Message& message :
         {engine::kNoSchemeMessage, base::Error(base::ErrorKind::FileNotFound, "CCP/gc").message(),
          engine::AllowedErrorQuestion(30)})
        EXPECT_EQ(ShownText(message), message.text());
    EXPECT_EQ(ShownText(base::Error(base::ErrorKind::FileNotFound, "CCP/gc").message()),
              "文件未找到：CCP/gc");
}

TEST_F(InEnglish, NestedMessagesAreShownInTurnAndDataAsWritten)
{
    struct Case {
        base::Message message;
        std::string english;
    };
    const std::string valueTemplate = english("Engineering", "%1须在 %2 至 %3 之间（给出 %4）");
    const Case cases[] = {
        // An error: its kind, then the detail, itself a template naming a value by its name.
        {base::Error(base::ErrorKind::InvalidValue,
                     CORVANA_TEXT("Engineering", "%1须在 %2 至 %3 之间（给出 %4）")
                         .arg(CORVANA_TEXT("Engineering", "电网电压"))
                         .arg("100 V")
                         .arg("40000 V")
                         .arg("-5 V"))
             .message(),
         english("Base", "数值无效") + ": " +
             base::FillTemplate(valueTemplate,
                                {english("Engineering", "电网电压"), "100 V", "40000 V", "-5 V"})},
        // A file error names its file, which stays as it is, Chinese or not.
        {base::Error(base::ErrorKind::FileNotFound, "/data/CCP/型号").message(),
         english("Base", "文件未找到") + ": /data/CCP/型号"},
        // A check message naming step 7 around the explorer's own loop check.
        {CORVANA_TEXT("Engine", "请在 步骤7 中，%1")
             .arg(engine::LoopCheckText(engine::LoopCheck::NoLoops)),
         base::FillTemplate(
             english("Engine", "请在 步骤7 中，%1"),
             {english("Engine", "共补回路与分补回路不能同时为0，请更改回路大小！")})},
        // Data that reads like a text of the layers is still data.
        {base::Data("数值无效"), "数值无效"},
        {base::Message::Joined({engine::kNoSchemeMessage, base::Data("DMK-24")}, "\n"),
         english("Engine", "当前设置选择下，无合适方案！") + "\nDMK-24"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownText(c.message), c.english) << c.message.text();
        EXPECT_EQ(ShownQText(c.message).toStdString(), c.english);
    }
}

TEST_F(InEnglish, ATemplateTheCatalogueLacksIsShownInChinese)
{
    const base::Message unknown = base::Message("Engine", "这不是系统的文字：%1").arg("42");
    EXPECT_EQ(ShownText(unknown), "这不是系统的文字：42");
}

// The whole report of a scheme behind a reactor, with a CT and an overvoltage warning: no Chinese
// left, and the switching levels (a list of numbers inside a text) in English punctuation.
TEST_F(InEnglish, AWholeReportReadsInEnglish)
{
    engineering::SiteConditions site;
    site.detuningPercent = 14;
    site.ctRatio = 100;
    const engineering::SchemeReport report = engineering::BuildSchemeReport(
        engine::ParseSchemeRecord("150|25|8.33|1:1:1:1:1|1:2:2:2:2|4|2||"), site);
    const std::string text =
        engineering::ReportText(engineering::ReportSections(report), CurrentCatalogue());
    EXPECT_FALSE(hasChinese(text)) << text;
    EXPECT_NE(text.find("1, 2, 3, 4"), std::string::npos) << text;
    const std::string csv = engineering::BomCsv(report, CurrentCatalogue());
    EXPECT_FALSE(hasChinese(csv)) << csv;
}

}  // namespace
}  // namespace corvana::language
