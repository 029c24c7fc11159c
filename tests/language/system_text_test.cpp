// SPDX-License-Identifier: GPL-3.0-or-later
// The core layers' texts in English: found again exactly or as the template they were filled
// from, translated with their numbers and names, and never touched in Chinese.
#include "language/system_text.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <set>

#include "base/error.h"
#include "base/translatable.h"
#include "engine/loop_checks.h"
#include "engine/requirement_checks.h"
#include "engine/scheme_params.h"
#include "engine/scheme_search.h"
#include "engineering/report_sections.h"
#include "engineering/scheme_report.h"
#include "language/language.h"
#include "language/shown_text.h"
#include "language/system_text_catalogue.h"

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

TEST(SystemTextInChinese, EveryTextStaysExactlyAsWritten)
{
    InstallLanguage(Language::Chinese);
    for (const std::string& text :
         {std::string(engine::kNoSchemeMessage),
          base::Error(base::ErrorKind::FileNotFound, "CCP/gc").description(),
          engine::AllowedErrorQuestion(30)})
        EXPECT_EQ(SystemText(text), text);
    EXPECT_FALSE(SystemTextTranslator());
}

TEST_F(InEnglish, TheCatalogueHoldsTheCoreLayersTextsOnly)
{
    std::set<std::string> contexts;
    for (const SourceText& text : SystemTextSources())
        contexts.insert(text.context);
    EXPECT_EQ(contexts,
              (std::set<std::string>{"Base", "Cli", "Data", "Engine", "Engineering", "Sheet"}));
}

// Every template filled with numbers comes back as its own translation with the same numbers:
// no template takes another's text, and no text is left half translated.
TEST_F(InEnglish, EveryFilledTemplateTranslatesToItsOwnTranslation)
{
    int templates = 0;
    for (const SourceText& text : SystemTextSources()) {
        // Separators (an error's kind and detail, a list's items) are no templates it finds.
        if (text.source.find("%1") == std::string::npos || text.source == "%1：%2" ||
            text.source == "%1，%2")
            continue;
        ++templates;
        const auto fill = [](const std::string& pattern) {
            return base::FillText(pattern, {"71", "72", "73", "74", "75", "76", "77", "78", "79"});
        };
        const std::string finished = fill(text.source);
        const std::string expected = fill(english(text.context.c_str(), text.source.c_str()));
        EXPECT_EQ(SystemText(finished), expected) << text.context << ": " << text.source;
        EXPECT_FALSE(hasChinese(expected)) << text.source;
    }
    EXPECT_GT(templates, 20);
}

TEST_F(InEnglish, EveryExactTextHasAnEnglishTranslation)
{
    for (const SourceText& text : SystemTextSources()) {
        if (text.source.find('%') != std::string::npos || !hasChinese(text.source))
            continue;
        const std::string translated = SystemText(text.source);
        EXPECT_NE(translated, text.source) << text.source;
        EXPECT_FALSE(hasChinese(translated)) << text.source << " → " << translated;
    }
}

TEST_F(InEnglish, NamesAndDescriptionsInsideATemplateAreTranslatedInTurn)
{
    struct Case {
        std::string chinese;
        std::string english;
    };
    const std::string valueTemplate = english("Engineering", "%1须在 %2 至 %3 之间（给出 %4）");
    const std::string invalid = english("Base", "数值无效");
    const Case cases[] = {
        // An error: its kind, then the detail, itself a template naming a value by its name.
        {base::Error(base::ErrorKind::InvalidValue,
                     base::FillText("%1须在 %2 至 %3 之间（给出 %4）",
                                    {"电网电压", "100 V", "40000 V", "-5 V"}))
             .description(),
         invalid + ": " +
             base::FillText(valueTemplate,
                            {english("Engineering", "电网电压"), "100 V", "40000 V", "-5 V"})},
        // A file error names its file, which stays as it is.
        {base::Error(base::ErrorKind::FileNotFound, "/data/CCP/gc").description(),
         english("Base", "文件未找到") + ": /data/CCP/gc"},
        // A check message naming step 7 around the explorer's own loop check.
        {base::FillText("请在 步骤7 中，%1", {engine::LoopCheckText(engine::LoopCheck::NoLoops)}),
         base::FillText(english("Engine", "请在 步骤7 中，%1"),
                        {english("Engine", "共补回路与分补回路不能同时为0，请更改回路大小！")})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemText(c.chinese), c.english) << c.chinese;
}

TEST_F(InEnglish, DataStaysAsWritten)
{
    for (const std::string text :
         {"DMK-24", "联系电话：010-12345678", "（010）12345678", "30", "1:2:4:8", "G1", ""})
        EXPECT_EQ(SystemText(text), text);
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

// A name built of a template's own literals, hundreds of times over, is given up on rather than
// split every way it could be: the text stays as it is.
TEST_F(InEnglish, ATextRepeatingATemplatesLiteralsEndsTheSearch)
{
    std::string text = "电网：";
    for (int i = 0; i < 300; ++i)
        text += " V，1 Hz；电容器额定：";
    text += "x";
    EXPECT_EQ(SystemText(text), text);
}

TEST_F(InEnglish, ATextOfNoLayerIsLeftAlone)
{
    const std::string unknown = "这不是系统的文字：42";
    EXPECT_EQ(SystemText(unknown), unknown);
}

}  // namespace
}  // namespace corvana::language
