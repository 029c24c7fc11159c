// SPDX-License-Identifier: GPL-3.0-or-later
// The workbook writer on its own: which texts become numbers, the tab names Excel accepts, and
// what a failed write leaves. Reading a workbook back is read_workbook.py's part (openpyxl).
#include "project/book_workbook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "error_matchers.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace corvana::project {
namespace {

using base::ErrorKind;
using test::failsWith;
using test::TempFolder;

// Checks the workbook writer without reading a workbook back: which cell texts become numbers and
// what display marks they carry, how tab names are made to fit the workbook's naming rules, and
// that a failed write leaves the folder and any old file untouched. Each number case goes through
// both ParseWorkbookNumber and IsWorkbookNumber, and the two must agree on whether the text is a
// number and on its decimals. The naming cases build sheets with named(), and the failure cases
// write the one small sheet from the WriteWorkbookFailure fixture.
TEST(ParseWorkbookNumber, NumbersAsShownAreNumbersWithWhatTheirTextShowed)
{
    // Prepended to digits below, it must parse like '-' and be reported through typographicMinus.
    const std::string minus = "\xE2\x88\x92";  // U+2212
    // Bit flags, so a case can combine them as in Plus | Grouped; every non-number case says Plain
    // because flags are only checked once a text is a number.
    enum Shows { Plain = 0, Grouped = 1, Plus = 2, Typographic = 4, Bare = 8 };
    const struct {
        std::string text;
        bool number;
        double value;
        int decimals;
        int shows;
    } cases[] = {
        {"174.97", true, 174.97, 2, Plain},
        {"-0.75", true, -0.75, 2, Plain},
        {"12", true, 12, 0, Plain},
        {"0", true, 0, 0, Plain},
        {"12.50", true, 12.5, 2, Plain},  // the shown trailing zero is kept by the cell's format
        {".5", true, 0.5, 1, Bare},       // the system's "#.0" form of a value below 1
        {"-.75", true, -0.75, 2, Bare},
        {"123456789012345", true, 123456789012345, 0, Plain},  // 15 digits: Excel keeps them all
        {"0.000000000000001", true, 1e-15, 15, Plain},
        // The book's engineer-style numbers: grouped by threes, a sign where either can be.
        {"236,400", true, 236400, 0, Grouped},
        {"142,842.92", true, 142842.92, 2, Grouped},
        {"1,234,567.5", true, 1234567.5, 1, Grouped},
        {"-1,000", true, -1000, 0, Grouped},
        {"+3.00", true, 3, 2, Plus},
        {"+1,114.50", true, 1114.5, 2, Plus | Grouped},
        {minus + "0.75", true, -0.75, 2, Typographic},
        {minus + "1,200.00", true, -1200, 2, Typographic | Grouped},
        {"+5", true, 5, 0, Plus},
        {"123,456,789,012,345", true, 123456789012345, 0, Grouped},
        {"1234567890123456", false, 0, 0, Plain},  // a 16th digit Excel would lose: a code
        {"1,234,567,890,123,456", false, 0, 0, Plain},
        // Grouping strictly by threes; anything else is a list or a code, kept as written.
        {"1,2", false, 0, 0, Plain},
        {"1,23", false, 0, 0, Plain},
        {"1,2345", false, 0, 0, Plain},
        {"1234,567", false, 0, 0, Plain},
        {"0,123", false, 0, 0, Plain},
        {",123", false, 0, 0, Plain},
        {"1,,234", false, 0, 0, Plain},
        {"1,234,", false, 0, 0, Plain},
        {"1,234.", false, 0, 0, Plain},
        {"1.234,5", false, 0, 0, Plain},  // a decimal comma is no form of the system's
        {"2025-01", false, 0, 0, Plain},
        {"2026-12-14", false, 0, 0, Plain},
        {"1:2:2", false, 0, 0, Plain},
        {"150|25|8.33|1:1:1:1:1|1:2:2:2:2|4|2||", false, 0, 0, Plain},
        {"1500/5", false, 0, 0, Plain},
        {"6.2E+5", false, 0, 0, Plain},  // the system never shows an exponent: a code
        {"007", false, 0, 0, Plain},     // leading zeros are part of a code, which Excel drops
        {"12.", false, 0, 0, Plain},
        {".", false, 0, 0, Plain},
        {"-", false, 0, 0, Plain},
        {"+", false, 0, 0, Plain},
        {minus, false, 0, 0, Plain},
        {"+-1", false, 0, 0, Plain},
        {"--1", false, 0, 0, Plain},
        {"", false, 0, 0, Plain},
        {" 12", false, 0, 0, Plain},
        {"12 ", false, 0, 0, Plain},
        {"１２", false, 0, 0, Plain},  // full-width digits
        {"12%", false, 0, 0, Plain},
        {"1.2.3", false, 0, 0, Plain},
    };
    for (const auto& c : cases) {
        const std::optional<WorkbookNumber> number = ParseWorkbookNumber(c.text);
        // Starts at -1 so that a number whose decimals IsWorkbookNumber fails to report cannot
        // pass by matching a zero.
        int decimals = -1;
        EXPECT_EQ(IsWorkbookNumber(c.text, &decimals), c.number) << c.text;
        // An ASSERT, so a wrongly refused text skips the field checks instead of reading an empty
        // optional.
        ASSERT_EQ(number.has_value(), c.number) << c.text;
        if (!number)
            continue;
        EXPECT_DOUBLE_EQ(number->value, c.value) << c.text;
        EXPECT_EQ(number->decimals, c.decimals) << c.text;
        EXPECT_EQ(decimals, c.decimals) << c.text;
        // Each flag records how the text showed the number: "+1,114.50" sets plus and grouped, but
        // neither typographicMinus nor bareFraction.
        EXPECT_EQ(number->grouped, (c.shows & Grouped) != 0) << c.text;
        EXPECT_EQ(number->plus, (c.shows & Plus) != 0) << c.text;
        EXPECT_EQ(number->typographicMinus, (c.shows & Typographic) != 0) << c.text;
        EXPECT_EQ(number->bareFraction, (c.shows & Bare) != 0) << c.text;
    }
}

// Sheets with a name and every other field empty, enough for the naming cases.
std::vector<WorkbookSheet> named(const std::vector<std::string>& names)
{
    std::vector<WorkbookSheet> sheets;
    for (const std::string& name : names)
        sheets.push_back({name, {}, {}, {}, {}});
    return sheets;
}

TEST(WorkbookSheetNames, FitExcelsRules)
{
    // Each copy of this character is one UTF-16 unit, so thirtyOne is the full-length cut and
    // twentySeven leaves room for the four units of " (2)".
    std::string forty;
    for (int i = 0; i < 40; ++i)
        forty += "补";
    std::string thirtyOne;
    for (int i = 0; i < 31; ++i)
        thirtyOne += "补";
    std::string twentySeven;
    for (int i = 0; i < 27; ++i)
        twentySeven += "补";
    const struct {
        const char* what;
        std::vector<std::string> names;
        std::vector<std::string> expected;
    } cases[] = {
        {"kept", {"方案 Scheme", "Bills"}, {"方案 Scheme", "Bills"}},
        {"forbidden characters", {"Bills [2025/01]: *?\\"}, {"Bills _2025_01__ ___"}},
        {"cut to 31",
         {"A sheet name far longer than thirty-one"},
         {"A sheet name far longer than th"}},
        {"cut to 31 Chinese characters", {forty}, {thirtyOne}},
        // U+1D11E counts two in Excel's UTF-16: 30 letters and it make 32, so it goes.
        {"a character beyond the BMP is two",
         {std::string(30, 'a') + "\xF0\x9D\x84\x9E"},
         {std::string(30, 'a')}},
        {"duplicates, regardless of ASCII case",
         {"Bills", "bills", "BILLS"},
         {"Bills", "bills (2)", "BILLS (3)"}},
        {"a duplicate of a cut name is cut further",
         {forty, forty},
         {thirtyOne, twentySeven + " (2)"}},
        {"a replaced name can collide", {"a/b", "a_b"}, {"a_b", "a_b (2)"}},
        {"blank", {"", "  "}, {"Sheet1", "Sheet2"}},
        {"apostrophes at the ends", {"'quoted'", "'''"}, {"quoted", "Sheet2"}},
        {"an apostrophe left at the end by the cut",
         {std::string(30, 'x') + "'y"},
         {std::string(30, 'x')}},
        {"Excel keeps History for itself", {"History"}, {"History (2)"}},
        {"a broken byte", {"Bad\xFFname"}, {"Bad\xEF\xBF\xBDname"}},
    };
    // Names are settled over the whole list, so a later name depends on the earlier ones: "bills"
    // becomes "bills (2)" because "Bills" came first, and a blank takes its position, so the
    // second entry becomes Sheet2.
    for (const auto& c : cases)
        EXPECT_EQ(WorkbookSheetNames(named(c.names)), c.expected) << c.what;
}

// One sheet with a title, a two-column header, one data row and no notes; each failure test writes
// it or a copy altered to break a limit.
class WriteWorkbookFailure : public ::testing::Test {
protected:
    const std::vector<WorkbookSheet> m_sheets = {
        {"方案", "标题", {"项目", "kvar"}, {{"共补", "150"}}, {}}};
    TempFolder m_folder;
};

TEST_F(WriteWorkbookFailure, UnwritablePathsAreNamedAndLeaveNothing)
{
    const std::string file = m_folder.write("file.txt", "text");
    m_folder.write("folder/inside", "x");
    const std::string readOnly = m_folder.write("read-only.xlsx", "old");
    // Only the owner's read permission is left, so opening the file for writing is refused with
    // PermissionDenied.
    fs::permissions(fs::u8path(readOnly), fs::perms::owner_read);
    const struct {
        std::string path;
        ErrorKind kind;
    } cases[] = {
        {m_folder.path() + "/missing/方案.xlsx", ErrorKind::PathNotFound},
        {file + "/book.xlsx", ErrorKind::PathNotFound},
        {m_folder.path() + "/folder", ErrorKind::NotARegularFile},
        {readOnly, ErrorKind::PermissionDenied},
    };
    // Comparing this listing with the one after all attempts shows that no failed write left a
    // temporary or partial file.
    const std::string before = m_folder.listing("");
    for (const auto& c : cases)
        EXPECT_TRUE(failsWith([&] { WriteWorkbook(m_sheets, c.path); }, c.kind, c.path)) << c.path;
    EXPECT_EQ(m_folder.listing(""), before);
    // The refused replacement must leave the old contents, not an emptied file.
    EXPECT_EQ(m_folder.read("read-only.xlsx"), "old");
}

TEST_F(WriteWorkbookFailure, ATableNoWorksheetHoldsKeepsTheOldFileAndSaysWhichLimit)
{
    const std::string path = m_folder.write("book.xlsx", "old");
    // Excel's last column is XFD, the 16384th; a cell holds 32767 characters.
    std::vector<WorkbookSheet> wide = m_sheets;
    // 16385 header cells is one column past the last a worksheet holds.
    wide.back().header.assign(16385, "x");
    std::vector<WorkbookSheet> longCell = m_sheets;
    // A second data row whose second cell is one character over the cell limit; row 4 in the
    // message fits the title and the header taking the two rows ahead of the two data rows.
    longCell.back().rows.push_back({"备注", std::string(32768, 'x')});
    const struct {
        const char* what;
        std::vector<WorkbookSheet> sheets;
        const char* says;
    } cases[] = {
        {"too wide", wide, "工作表“方案”超过 Excel 工作表的上限（1048576 行、16384 列）"},
        {"a cell too long", longCell,
         "工作表“方案”第 4 行第 2 列的文本超过 Excel 单元格的上限 32767 个字符"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            WriteWorkbook(c.sheets, path);
            ADD_FAILURE() << "written";
        } catch (const base::Error& error) {
            // The description is the kind's text, the path and the limit broken, with the sheet
            // named so the user can find the table.
            EXPECT_EQ(error.description(), "数值无效：" + path + "：" + c.says);
        }
        // Checked after each case: the old file keeps its bytes and nothing else appears beside
        // it.
        EXPECT_EQ(m_folder.read("book.xlsx"), "old");
        EXPECT_EQ(m_folder.listing(""), "book.xlsx");
    }
}

TEST(WriteWorkbook, ReplacesTheFileInAChineseFolderLeavingNothingElse)
{
    TempFolder folder;
    const std::string path = folder.write("设计书/设计书.xlsx", "old");
    // Replaces an existing file inside a folder with a non-ASCII name, so the write must handle
    // UTF-8 paths.
    WriteWorkbook({{"方案", "标题", {"项目", "kvar"}, {{"共补", "150"}}, {"注"}}}, path);
    const std::string bytes = folder.read("设计书/设计书.xlsx");
    // An .xlsx is a zip archive, whose local file header begins with these four bytes, so the old
    // text really was replaced.
    EXPECT_EQ(bytes.substr(0, 4), std::string("PK\x03\x04", 4));  // a zip container
    // Only the workbook remains in its folder; the replacement left no temporary file.
    EXPECT_EQ(folder.listing("设计书"), "设计书.xlsx");
}

}  // namespace
}  // namespace corvana::project
