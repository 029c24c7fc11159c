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

// Builds design books from project JSON and checks which chapters appear, what their sections,
// tables and lines say, and how BookWorkbookSheets turns a book into worksheets. Each test goes
// from text through ParseProject and BuildDesignBook (bookOf), then reaches chapters and sections
// through small lookup helpers that throw when what they seek is absent. The fuller cases read the
// full_book.cvproj test file; smaller ones are assembled by projectOf from member texts such as
// kBills and kScheme. kFolder is the program folder given to BuildDesignBook, and the refusal of a
// model not in it shows that models are looked up there.
const std::string kFolder = CORVANA_PROGRAM_DIR;

// Every section of a plan: title block, load, a year of bills with a price, transformer, site
// with a reactor and a scheme of DMK-24.
std::string fullProject()
{
    // Read from the source tree, so the test does not depend on the folder it runs in.
    std::ifstream in(std::string(CORVANA_SOURCE_DIR) + "/tests/project/full_book.cvproj");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A project of the given sections, each a JSON member text.
std::string projectOf(const std::string& members)
{
    // Empty members give just the format and version, the smallest project accepted; otherwise
    // they follow after a comma.
    return R"({"format": "corvana-project", "version": 1)" +
           (members.empty() ? std::string() : ", " + members) + "}";
}

// Two months with fees and no price; neither month has its own hours, so the bills' 400 h covers
// both.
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
    // Throws rather than return a reference to nothing, so a missing chapter fails the test with a
    // message.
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
    // Every case starts with Cover, even the empty project, and the rest follow in one fixed
    // order; the price is spliced in at index 10, right after kBills's opening brace, so it lands
    // inside the bills object.
    for (const auto& c : cases)
        EXPECT_EQ(kindsOf(bookOf(c.project)), c.chapters) << c.name;
}

TEST(DesignBook, TheFullBookTakesEachSectionIntoItsChapter)
{
    const DesignBook book = bookOf(fullProject());
    // Compared as vectors, so the order of sections is checked along with their titles.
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
    // sections[2] is 补偿容量 by the title check above; its lines are tested by their start, as
    // rfind(prefix, 0) == 0 holds only when the text begins with the prefix.
    ASSERT_EQ(bank.size(), 3u);
    EXPECT_EQ(bank[1].text().rfind("补偿后按方案的实际容量", 0), 0u) << bank[1].text();
    // Its capacitors are bought by their nameplate, which the reactor and the rated voltage
    // lower at the site.
    EXPECT_EQ(bank[2].text().rfind("所购电容器铭牌容量", 0), 0u) << bank[2].text();

    const engineering::ReportTable& parameters = chapterOf(book, Kind::Scheme).sections[0].table;
    // Eight rows; the row indexes below rely on that order.
    ASSERT_EQ(parameters.rows.size(), 8u);
    EXPECT_EQ(parameters.rows[0][1].text(), "DMK-24");
    EXPECT_EQ(parameters.rows[5][0].text(), "分补C1容量");
    // kvar as the rest of the book spells it, the split C1 as the report computes with it.
    EXPECT_EQ(parameters.rows[1][1].text(), "150.00 kvar");
    EXPECT_EQ(parameters.rows[5][1].text(), "8.33 kvar");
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
    // The figures agree with the standard ones: 1239 / 0.8 = 1548.75, and 1239 × (tan φ at 0.80 −
    // tan φ at 0.92) = 1239 × (0.75 − 0.426) ≈ 401.44, rounded up to the next whole kvar, 402.00.
    ASSERT_EQ(load.table.rows.size(), 8u);
    // The figures corvana-cli need --p 1239 --pf 0.8 --target 0.92 prints, as the book writes
    // them: grouped, kvar and kW with two decimals, power factors with two.
    EXPECT_EQ(load.table.rows[0][1].text(), "1,239.00");
    EXPECT_EQ(load.table.rows[1][1].text(), "1,548.75");
    EXPECT_EQ(load.table.rows[3][1].text(), "0.80");
    EXPECT_EQ(load.table.rows[5][1].text(), "401.44");
    EXPECT_EQ(load.table.rows[6][1].text(), "402.00");
    ASSERT_EQ(load.lines.size(), 1u);
    EXPECT_EQ(load.lines[0].text(), "所需补偿容量 Qc：401.44 kvar（取整 402.00 kvar）");
}

// Every text of the book a customer reads.
std::vector<std::string> textsOf(const DesignBook& book)
{
    // Gathers chapter and section titles, lines, warnings, table headers and every cell, so the
    // checks below cover all the book shows.
    std::vector<std::string> texts;
    for (const BookChapter& chapter : book.chapters) {
        texts.push_back(chapter.title.text());
        for (const engineering::ReportSection& section : chapter.sections) {
            texts.push_back(section.title.text());
            for (const auto* messages : {&section.lines, &section.warnings, &section.table.header})
                for (const base::Message& message : *messages)
                    texts.push_back(message.text());
            for (const auto& row : section.table.rows)
                for (const base::Message& cell : row)
                    texts.push_back(cell.text());
        }
    }
    return texts;
}

TEST(DesignBook, NoTextOfTheProgramsOwnReachesTheCustomer)
{
    // Each text is searched for raw data: a '|' from a scheme record, "--" from a command-line
    // option, or kvar with other capitals.
    for (const std::string& text : textsOf(bookOf(fullProject()))) {
        EXPECT_EQ(text.find('|'), std::string::npos) << "a record: " << text;
        EXPECT_EQ(text.find("--"), std::string::npos) << "an option: " << text;
        EXPECT_EQ(text.find("KVar"), std::string::npos) << "kvar spelt otherwise: " << text;
    }
}

const engineering::ReportSection& sectionOf(const BookChapter& chapter, const std::string& title)
{
    for (const engineering::ReportSection& section : chapter.sections)
        if (section.title.text() == title)
            return section;
    throw std::runtime_error("no section " + title);
}

TEST(DesignBook, TheMonthsTableEndsWithTheYearsTotals)
{
    const DesignBook book = bookOf(fullProject());
    const engineering::ReportSection& months = sectionOf(chapterOf(book, Kind::Bills), "各月电费");
    std::vector<std::string> header;
    for (const base::Message& head : months.table.header)
        header.push_back(head.text());
    EXPECT_EQ(header, (std::vector<std::string>{"月份", "有功电量(kWh)", "无功电量(kvarh)",
                                                "运行小时(h)", "功率因数", "电费(元)", "调整(%)",
                                                "调整(元)", "补偿后功率因数", "节省(元)"}));
    // Twelve months and a totals row last.
    ASSERT_EQ(months.table.rows.size(), 13u);
    std::vector<std::string> first;
    std::vector<std::string> total;
    for (const base::Message& cell : months.table.rows.front())
        first.push_back(cell.text());
    for (const base::Message& cell : months.table.rows.back())
        total.push_back(cell.text());
    // The row's own figures agree: 155,000 / √(155,000² + 133,000²) ≈ 0.76, and +7.00 % of the
    // 122,000.00 fee is +8,540.00.
    EXPECT_EQ(first,
              (std::vector<std::string>{"2025-01", "155,000", "133,000", "400", "0.76",
                                        "122,000.00", "+7.00", "+8,540.00", "0.89", "7,930.00"}));
    // The sums of the twelve months; a rate or a factor has none.
    EXPECT_EQ(total,
              (std::vector<std::string>{"合计", "2,190,000", "1,794,000", "4,800", "",
                                        "1,596,000.00", "", "+102,100.00", "", "88,000.00"}));
    // The last line sums up the run hours; a whole year at 400 h collapses into one range.
    ASSERT_FALSE(months.lines.empty());
    EXPECT_EQ(months.lines.back().text(), "运行小时：2025-01…2025-12 按每月 400 h 计");
}

TEST(DesignBook, TheHoursLineNamesTheMonthsOfEachHours)
{
    const struct {
        const char* name;
        const char* bills;
        const char* line;
    } cases[] = {
        {"one month",
         R"("bills": {"hours": 400, "months": [{"month": "2025-03", "kwh": 1000, "kvarh": 900}]})",
         "运行小时：2025-03 按 400 h 计"},
        {"a month of its own between the others",
         R"("bills": {"hours": 400, "months": [
             {"month": "2025-01", "kwh": 1000, "kvarh": 900},
             {"month": "2025-02", "kwh": 1000, "kvarh": 900, "hours": 380},
             {"month": "2025-03", "kwh": 1000, "kvarh": 900},
             {"month": "2025-04", "kwh": 1000, "kvarh": 900}]})",
         "运行小时：2025-01 按 400 h 计；2025-02 按 380 h 计；2025-03…2025-04 按每月 400 h 计"},
        // The bills' own way of writing a month becomes the book's.
        {"months as a clerk writes them",
         R"("bills": {"months": [{"month": "2025年1月", "kwh": 1000, "kvarh": 900, "hours": 300},
             {"month": "2025年2月", "kwh": 1000, "kvarh": 900, "hours": 300}]})",
         "运行小时：2025-01…2025-02 按每月 300 h 计"},
    };
    // Consecutive months with the same hours share one range, a single month gets its own entry, a
    // month with its own hours breaks the run, and texts such as 2025年1月 are rewritten as 2025-01.
    for (const auto& c : cases) {
        const DesignBook book = bookOf(projectOf(c.bills));
        const engineering::ReportSection& months =
            sectionOf(chapterOf(book, Kind::Bills), "各月电费");
        // The ASSERT stops before back() can be called on an empty list.
        ASSERT_FALSE(months.lines.empty()) << c.name;
        EXPECT_EQ(months.lines.back().text(), c.line) << c.name;
    }
}

TEST(DesignBook, TheSavingsAreATableOfFigures)
{
    const struct {
        const char* name;
        std::string project;
        Kind chapter;
        std::vector<std::vector<std::string>> rows;
        std::vector<std::string> lines;
    } cases[] = {
        // The scheme's capacitors deliver less at the site than they are bought by.
        {"priced by the nameplate",
         fullProject(),
         Kind::Savings,
         {{"年节省电费", "88,000.00", "元"},
          {"所购电容器铭牌容量", "174.97", "kvar"},
          {"在现场的实际容量", "130.65", "kvar"},
          {"补偿装置价格", "26,245.50", "元"},
          {"回收期", "3.6", "月"}},
         {"价格按所购电容器的铭牌容量计"}},
        {"two months, no price",
         projectOf(kBills),
         Kind::Bills,
         {{"年节省电费", "98,925.00", "元"}},
         {"年节省电费由 2 个月的账单折算为 12 个月", "未给出补偿装置价格，不计算回收期"}},
    };
    // The section titled 节省与回收 sits in the savings chapter when a price is given and stays in the
    // bills chapter otherwise, so each case names its chapter.
    for (const auto& c : cases) {
        const DesignBook book = bookOf(c.project);
        const engineering::ReportSection& savings =
            sectionOf(chapterOf(book, c.chapter), "节省与回收");
        std::vector<std::vector<std::string>> rows;
        for (const auto& row : savings.table.rows) {
            rows.emplace_back();
            for (const base::Message& cell : row)
                rows.back().push_back(cell.text());
        }
        // The priced case agrees with 174.97 kvar × 150 = 26,245.50 and 26,245.50 / 88,000.00 × 12
        // ≈ 3.6 months; the unpriced 98,925.00 is six times what the two months saved.
        EXPECT_EQ(rows, c.rows) << c.name;
        std::vector<std::string> lines;
        for (const base::Message& line : savings.lines)
            lines.push_back(line.text());
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST(DesignBook, TheWizardsPickedSchemeStandsInForAMissingScheme)
{
    // An empty project given wizard results; the wizard's schemes only count once picked is set.
    Project project = ParseProject(projectOf(""), "a.cvproj");
    WizardSteps wizard;
    wizard.model = "DMK-24";
    wizard.schemes = {engine::ParseSchemeRecord("100|10|0|1:1:1:1:1|1:1:1:1:1|10|0||"),
                      engine::ParseSchemeRecord("150|25|8.33|1:1:1:1:1|1:2:2:2:2|4|2||")};
    project.wizard = wizard;
    // Two schemes and no picked index give no scheme, so only the cover appears.
    EXPECT_EQ(kindsOf(BuildDesignBook(project, kFolder)), std::vector<Kind>{Kind::Cover})
        << "nothing picked: no scheme";
    // Index 1 selects the second record, which then becomes the sheet's scheme.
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
    // Each refusal is InvalidValue, and its text names the project key at fault, such as
    // scheme.record for the record refused against DMK-12.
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
    // Sheets follow the book's order, one per section with a table; sections with only lines
    // become notes on a sheet of their chapter, as sheet 2 shows.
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
    EXPECT_EQ(sheets[2].rows.size(), 13u);
    EXPECT_EQ(sheets[2].rows[0][0], "2025-01");
    // The lines of sections without a table go under the chapter's tables: the standard above
    // the months, the bank's lines after them.
    ASSERT_GE(sheets[2].notes.size(), 3u);
    EXPECT_EQ(sheets[2].notes.front(), "考核标准 0.90，目标功率因数 0.95");
    EXPECT_EQ(sheets[2].notes.back().rfind("所购电容器铭牌容量", 0), 0u);
    // The savings are a table of figures.
    EXPECT_EQ(sheets[7].header, (std::vector<std::string>{"项目", "数值", "单位"}));
    EXPECT_EQ(sheets[7].rows.at(0).at(0), "年节省电费");
}

TEST(DesignBookWorkbook, TextsInTheCataloguesLanguage)
{
    // Marks every text it translates, so the test sees which texts pass through it: the labels do,
    // the user's project name X does not.
    const base::TextCatalogue upper = [](const char*, const char* source) {
        return std::string("EN ") + source;
    };
    const std::vector<WorkbookSheet> sheets =
        BookWorkbookSheets(bookOf(projectOf(R"("title_block": {"project": "X"})")), upper);
    // Only the title block is given, so the one sheet is the cover's.
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].name, "EN 工程信息");
    EXPECT_EQ(sheets[0].rows[0], (std::vector<std::string>{"EN 工程名称", "X"}));
}

}  // namespace
}  // namespace corvana::project
