// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/design_book.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/error.h"
#include "project/book_workbook.h"
#include "project/project_file.h"

namespace corvana::project {
namespace {

using Kind = BookChapterKind;

const std::string kFolder = CORVANA_PROGRAM_DIR;

// Every section of a plan: title block, load, a year of bills with a price, transformer, site
// with a reactor and a scheme of DMK-24.
std::string fullProject()
{
    std::ifstream in(std::string(CORVANA_SOURCE_DIR) + "/tests/project/full_book.cvproj");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A project of the given sections, each a JSON member text.
std::string projectOf(const std::string& members)
{
    return R"({"format": "corvana-project", "version": 1)" +
           (members.empty() ? std::string() : ", " + members) + "}";
}

const char* kBills = R"("bills": {"hours": 400, "months": [
    {"month": "2025-01", "kwh": 150000, "kvarh": 130000, "fee_yuan": 120000},
    {"month": "2025-02", "kwh": 160000, "kvarh": 120000, "fee_yuan": 125000}]})";
const char* kScheme =
    R"("scheme": {"model": "DMK-24", "record": "150|25|8.33|1:1:1:1:1|1:2:2:2:2|4|2||"})";

DesignBook bookOf(const std::string& json)
{
    return BuildDesignBook(ParseProject(json, "a.cvproj"), kFolder);
}

std::vector<Kind> kindsOf(const DesignBook& book)
{
    std::vector<Kind> kinds;
    for (const BookChapter& chapter : book.chapters)
        kinds.push_back(chapter.kind);
    return kinds;
}

std::vector<std::string> sectionTitles(const BookChapter& chapter)
{
    std::vector<std::string> titles;
    for (const engineering::ReportSection& section : chapter.sections)
        titles.push_back(section.title.text());
    return titles;
}

const BookChapter& chapterOf(const DesignBook& book, Kind kind)
{
    for (const BookChapter& chapter : book.chapters)
        if (chapter.kind == kind)
            return chapter;
    throw std::runtime_error("no such chapter");
}

TEST(DesignBook, ChaptersAppearOnlyWhereTheProjectGivesTheirData)
{
    const struct {
        const char* name;
        std::string project;
        std::vector<Kind> chapters;
    } cases[] = {
        {"full",
         fullProject(),
         {Kind::Cover, Kind::Load, Kind::Bills, Kind::Scheme, Kind::Transformer, Kind::Savings,
          Kind::Materials, Kind::Sheet}},
        {"empty", projectOf(""), {Kind::Cover}},
        {"load alone",
         projectOf(R"("load": {"p_kw": 100, "pf": 0.8, "target_pf": 0.95})"),
         {Kind::Cover, Kind::Load}},
        // Without a price the saving stays with the bills, and there is no payback chapter.
        {"bills without price", projectOf(kBills), {Kind::Cover, Kind::Bills}},
        {"bills with a price, no scheme",
         projectOf(std::string(kBills).insert(10, R"("price_yuan": 9000, )")),
         {Kind::Cover, Kind::Bills, Kind::Savings}},
        // A transformer without a scheme has no levels to check.
        {"scheme without transformer",
         projectOf(kScheme),
         {Kind::Cover, Kind::Scheme, Kind::Materials, Kind::Sheet}},
        {"transformer alone",
         projectOf(R"("transformer": {"kva": 1000, "uk_percent": 6})"),
         {Kind::Cover}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kindsOf(bookOf(c.project)), c.chapters) << c.name;
}

TEST(DesignBook, TheFullBookTakesEachSectionIntoItsChapter)
{
    const DesignBook book = bookOf(fullProject());
    EXPECT_EQ(sectionTitles(chapterOf(book, Kind::Cover)), std::vector<std::string>{"工程信息"});
    EXPECT_EQ(sectionTitles(chapterOf(book, Kind::Bills)),
              (std::vector<std::string>{"功率因数考核", "各月电费", "补偿容量"}));
    EXPECT_EQ(sectionTitles(chapterOf(book, Kind::Scheme)),
              (std::vector<std::string>{"方案参数", "现场条件", "共补（三相）",
                                        "分补（单相，相对中性线）", "合计"}));
    EXPECT_EQ(sectionTitles(chapterOf(book, Kind::Transformer)),
              (std::vector<std::string>{"变压器", "谐振校验"}));
    EXPECT_EQ(sectionTitles(chapterOf(book, Kind::Savings)),
              std::vector<std::string>{"节省与回收"});
    EXPECT_EQ(sectionTitles(chapterOf(book, Kind::Materials)),
              std::vector<std::string>{"材料清单"});

    // The bills' "after" is the scheme's effective bank at the site, not the need.
    const std::vector<base::Message>& bank = chapterOf(book, Kind::Bills).sections[2].lines;
    ASSERT_EQ(bank.size(), 3u);
    EXPECT_EQ(bank[1].text().rfind("补偿后按方案的实际容量", 0), 0u) << bank[1].text();
    // Its capacitors are bought by their nameplate, which the reactor and the rated voltage
    // lower at the site.
    EXPECT_EQ(bank[2].text().rfind("所购电容器铭牌容量", 0), 0u) << bank[2].text();

    const engineering::ReportTable& parameters = chapterOf(book, Kind::Scheme).sections[0].table;
    ASSERT_EQ(parameters.rows.size(), 8u);
    EXPECT_EQ(parameters.rows[0][1].text(), "DMK-24");
    EXPECT_EQ(parameters.rows[5][0].text(), "分补C1容量");
    EXPECT_EQ(parameters.rows[5][1].text(), "8.3 KVar");
    EXPECT_EQ(parameters.rows[6][1].text(), "1:2:2:2:2");

    ASSERT_TRUE(book.sheet.has_value());
    EXPECT_EQ(book.sheet->context.totalOutputs, 24);
    EXPECT_EQ(book.titleBlock.drawingNumber, "CV-2026-001");
}

TEST(DesignBook, LoadChapterShowsTheNeedCommandsFigures)
{
    const DesignBook book =
        bookOf(projectOf(R"("load": {"p_kw": 1239, "pf": 0.80, "target_pf": 0.92})"));
    const engineering::ReportSection& load = chapterOf(book, Kind::Load).sections.at(0);
    ASSERT_EQ(load.table.rows.size(), 8u);
    EXPECT_EQ(load.table.rows[0][1].text(), "1239");
    EXPECT_EQ(load.table.rows[1][1].text(), "1548.75");
    // As corvana-cli need --p 1239 --pf 0.8 --target 0.92 prints them.
    EXPECT_EQ(load.table.rows[5][1].text(), "401.44");
    EXPECT_EQ(load.table.rows[6][1].text(), "402");
    ASSERT_EQ(load.lines.size(), 1u);
    EXPECT_EQ(load.lines[0].text(), "所需补偿容量 Qc：401.44 kvar（取整 402 kvar）");
}

TEST(DesignBook, TheWizardsPickedSchemeStandsInForAMissingScheme)
{
    Project project = ParseProject(projectOf(""), "a.cvproj");
    WizardSteps wizard;
    wizard.model = "DMK-24";
    wizard.schemes = {engine::ParseSchemeRecord("100|10|0|1:1:1:1:1|1:1:1:1:1|10|0||"),
                      engine::ParseSchemeRecord("150|25|8.33|1:1:1:1:1|1:2:2:2:2|4|2||")};
    project.wizard = wizard;
    EXPECT_EQ(kindsOf(BuildDesignBook(project, kFolder)), std::vector<Kind>{Kind::Cover})
        << "nothing picked: no scheme";
    project.wizard->picked = 1;
    const DesignBook book = BuildDesignBook(project, kFolder);
    ASSERT_TRUE(book.sheet.has_value());
    EXPECT_EQ(book.sheet->scheme, wizard.schemes[1]);
}

TEST(DesignBook, RefusalsNameTheProjectsKey)
{
    const struct {
        const char* name;
        std::string project;
        const char* key;
    } cases[] = {
        {"model not in this folder",
         projectOf(
             R"("scheme": {"model": "DMK-99", "record": "10|10|0|1:1:1:1:1|1:1:1:1:1|1|0||"})"),
         "scheme.model：没有型号“DMK-99”"},
        {"more loops than outputs",
         projectOf(
             R"("scheme": {"model": "DMK-12", "record": "10|1|0|1:1:1:1:1|1:1:1:1:1|20|0||"})"),
         "scheme.record："},
        {"a month without hours",
         projectOf(R"("bills": {"months": [{"month": "1", "kwh": 1000, "kvarh": 900}]})"),
         "bills："},
    };
    for (const auto& c : cases) {
        try {
            bookOf(c.project);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const base::Error& error) {
            EXPECT_EQ(error.kind(), base::ErrorKind::InvalidValue) << c.name;
            EXPECT_NE(error.description().find(c.key), std::string::npos)
                << c.name << ": " << error.description();
        }
    }
}

TEST(DesignBookWorkbook, OneSheetPerTableWithTheTitleBlockFirst)
{
    const std::vector<WorkbookSheet> sheets = BookWorkbookSheets(bookOf(fullProject()));
    std::vector<std::string> names;
    for (const WorkbookSheet& sheet : sheets)
        names.push_back(sheet.name);
    EXPECT_EQ(names, (std::vector<std::string>{"工程信息", "负荷", "各月电费", "方案参数",
                                               "共补（三相）", "分补（单相，相对中性线）",
                                               "谐振校验", "节省与回收", "材料清单"}));
    EXPECT_EQ(sheets[0].rows[0], (std::vector<std::string>{"工程名称", "某厂 1# 配电房无功补偿"}));
    // A sheet's title names its chapter and table, a chapter named as its table once.
    EXPECT_EQ(sheets[1].title, "负荷与补偿容量 - 负荷");
    EXPECT_EQ(sheets[8].title, "材料清单");
    EXPECT_EQ(sheets[2].rows.size(), 12u);
    EXPECT_EQ(sheets[2].rows[0][0], "2025-01");
    // The lines of sections without a table go under the chapter's tables: the standard above
    // the months, the bank's lines after them.
    ASSERT_GE(sheets[2].notes.size(), 3u);
    EXPECT_EQ(sheets[2].notes.front(), "考核标准 0.90，目标功率因数 0.95");
    EXPECT_EQ(sheets[2].notes.back().rfind("所购电容器铭牌容量", 0), 0u);
    // A chapter of lines alone is a sheet of notes.
    EXPECT_TRUE(sheets[7].header.empty());
    EXPECT_EQ(sheets[7].notes.at(0).rfind("年节省电费", 0), 0u);
}

TEST(DesignBookWorkbook, TextsInTheCataloguesLanguage)
{
    const base::TextCatalogue upper = [](const char*, const char* source) {
        return std::string("EN ") + source;
    };
    const std::vector<WorkbookSheet> sheets =
        BookWorkbookSheets(bookOf(projectOf(R"("title_block": {"project": "X"})")), upper);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].name, "EN 工程信息");
    EXPECT_EQ(sheets[0].rows[0], (std::vector<std::string>{"EN 工程名称", "X"}));
}

}  // namespace
}  // namespace corvana::project
