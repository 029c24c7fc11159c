// SPDX-License-Identifier: GPL-3.0-or-later
// The bills table of the 补偿容量计算 dialog without its window: typed cells read as months with
// every refusal naming the row and the column, and a spreadsheet's clipboard told apart as a
// bills file with a header or as bare cells placed from the current cell.
#include "forms/bills_table.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "error_matchers.h"

namespace corvana::forms {
namespace {

using base::ErrorKind;
using test::failsWith;

// Builds a BillsRow from its six cells in table order: month, kWh, kvarh, exported kvarh, fee and
// hours. The brace list depends on BillsRow taking six strings in exactly that order.
BillsRow row(const char* month, const char* kwh, const char* kvarh, const char* exported,
             const char* fee, const char* hours)
{
    return {month, kwh, kvarh, exported, fee, hours};
}

TEST(MonthsOfRows, TypedCellsAreTheMonthsAndAnEmptyRowIsNoMonth)
{
    // The second row is blank except for a single space in the kWh cell, so a cell of only blanks
    // counts as empty and the row yields no month. The third row shows what is accepted: a padded
    // month cell, commas grouping by threes, a leading plus sign and an exponent.
    const std::vector<BillsRow> rows = {
        row("1月", "100000", "59000", "", "80000", "400"),
        row("", " ", "", "", "", ""),  // added, not typed yet
        // pasted as a spreadsheet shows and copies numbers: grouped by threes, or with exponent
        row(" 3月 ", "412,000", "+338,000.5", "1200", "6.2E+5", ""),
    };
    // Empty rows are skipped, so three rows give two months. Each month keeps the zero-based index
    // of the table row it was read from.
    const std::vector<TableMonth> months = MonthsOfRows(rows);
    ASSERT_EQ(months.size(), 2U);
    EXPECT_EQ(months[0].row, 0U);
    EXPECT_EQ(months[0].month.month, "1月");
    EXPECT_EQ(months[0].month.energy.kwh, 100000.0);
    EXPECT_EQ(months[0].month.energy.kvarh, 59000.0);
    // An empty export cell reads as zero, but an empty hours cell reads as no value at all. The
    // two optional columns are not treated alike.
    EXPECT_EQ(months[0].month.energy.kvarhExport, 0.0);
    EXPECT_EQ(months[0].month.feeYuan, 80000.0);
    EXPECT_EQ(months[0].month.hours, 400.0);
    EXPECT_EQ(months[1].row, 2U) << "the row it stands in, past the empty one";
    EXPECT_EQ(months[1].month.month, "3月");
    EXPECT_EQ(months[1].month.energy.kwh, 412000.0);
    EXPECT_EQ(months[1].month.energy.kvarh, 338000.5);
    EXPECT_EQ(months[1].month.energy.kvarhExport, 1200.0);
    // "6.2E+5" is 6.2 × 10^5, which gives 620000.
    EXPECT_EQ(months[1].month.feeYuan, 620000.0);
    EXPECT_FALSE(months[1].month.hours.has_value()) << "the hours for all months apply";
}

TEST(MonthsOfRows, ACellThatCannotBeTakenIsRefusedNamingItsRowAndColumn)
{
    // The good row comes first, so every bad row is table row 2. Messages count rows from one,
    // while TableMonth::row counts from zero.
    const BillsRow good = row("1月", "100000", "59000", "", "80000", "400");
    const struct {
        BillsRow bad;
        const char* says;
    } cases[] = {
        {row("2月", "7O000", "1", "", "1", ""), "表中第 2 行“有功电量(kWh)”列：“7O000”不是数值"},
        {row("2月", "1", "", "", "1", ""), "表中第 2 行“无功电量(kvarh)”列：没有数值"},
        {row("", "1", "1", "", "1", ""), "表中第 2 行“月份”列：月份为空"},
        {row("2月", "1", "1", "x", "1", ""), "表中第 2 行“反向无功电量(kvarh)”列：“x”不是数值"},
        {row("2月", "1", "1", "", "1,00", ""), "表中第 2 行“电费(元)”列：“1,00”不是数值"},
        {row("2月", "1", "1", "", "1", "1e"), "表中第 2 行“运行小时(h)”列：“1e”不是数值"},
        {row("2月", "-5", "1", "", "1", ""),
         "表中第 2 行“有功电量(kWh)”列：有功电量须在 0.01 kWh 至 1000000000000 kWh 之间（给出 "
         "-5 kWh）"},
        {row("2月", "1", "1", "", "1", "745"),
         "表中第 2 行“运行小时(h)”列：运行小时须在 1 h 至 744 h 之间（给出 745 h）"},
    };
    // failsWith checks the error kind and that the message holds the given text. The streamed text
    // names the case that failed. The cases show these limits: "7O000" has a letter between its
    // digits; "1,00" does not group by threes; "1e" has an exponent with no digits; -5 is below
    // the 0.01 kWh floor; 745 is above 744 h, which is 31 × 24.
    for (const auto& c : cases)
        EXPECT_TRUE(failsWith(
            [&] {
                MonthsOfRows({good, c.bad});
            },
            ErrorKind::InvalidValue, c.says))
            << c.says;
}

// The table's months are the file's: no month or a month twice is refused where the bank is
// computed, naming the rows; typed out of order they stay where the user put them.
TEST(MonthsOfRows, AMonthCellNamesOneMonthOnceInTheTable)
{
    // Every row gets the same valid number cells, so only the month column can cause a refusal.
    const auto monthsOf = [](std::vector<const char*> months) {
        std::vector<BillsRow> rows;
        for (const char* month : months)
            rows.push_back(row(month, "1", "1", "", "1", ""));
        return rows;
    };
    const struct {
        std::vector<const char*> months;
        const char* says;
    } cases[] = {
        {{"2026-01", "foo"}, "表中第 2 行“月份”列：“foo”不是月份"},
        {{"2026-01", "2026-13"}, "表中第 2 行“月份”列：“2026-13”不是月份"},
        {{"2026-01", "2026-02", "2026年1月"},
         "表中第 1 行与第 3 行：“2026-01”与“2026年1月”是同一个月"},
        {{"2026-01", "\x1B]0;x\x07"},
         "表中第 2 行“月份”列：“\xEF\xBF\xBD]0;x\xEF\xBF\xBD”不是月份"},
    };
    // The cases show four refusals. Free text is not a month. Month 13 is out of range. "2026-01"
    // and "2026年1月" are one month written two ways, and the message names both table rows, 1 and
    // 3. The escape and bell bytes come back in the message as the Unicode replacement character.
    for (const auto& c : cases)
        EXPECT_TRUE(
            failsWith([&] { MonthsOfRows(monthsOf(c.months)); }, ErrorKind::InvalidValue, c.says))
            << c.says;
    // Months typed out of order come back in row order; MonthsOfRows does not sort them.
    const std::vector<TableMonth> unsorted = MonthsOfRows(monthsOf({"3月", "1月"}));
    ASSERT_EQ(unsorted.size(), 2U);
    EXPECT_EQ(unsorted[0].month.month, "3月");
}

TEST(MonthsOfRows, HoldsThirtySixMonthsAndRefusesTheThirtySeventh)
{
    std::vector<BillsRow> rows;
    // For i from 0 to 35, the year digit is 3 + i / 12 and the month is 1 + i % 12. This gives 36
    // different months, "2023-1" to "2025-12".
    for (int i = 0; i < 36; ++i)
        rows.push_back(
            row(("202" + std::to_string(3 + i / 12) + "-" + std::to_string(1 + i % 12)).c_str(),
                "1", "1", "", "1", ""));
    // An empty row inserted at index 5 pushes every later row down one place. It adds no month, so
    // the count stays at 36.
    rows.insert(rows.begin() + 5, BillsRow{});  // an empty row is no month
    EXPECT_EQ(MonthsOfRows(rows).size(), 36U);
    // "2026-01" is a new month, so the refusal is about the count and not a repeat. The 37th month
    // sits in table row 38 (36 months, the empty row, then this one), and the message names that
    // row.
    rows.push_back(row("2026-01", "1", "1", "", "1", ""));
    EXPECT_TRUE(failsWith([&] { MonthsOfRows(rows); }, ErrorKind::InvalidValue,
                          "表中第 38 行：账单最多 36 个月"));
}

TEST(RowsOfMonths, TheTableReadsBackTheMonthsItWasGiven)
{
    // BilledMonth is built as month, energy {kwh, kvarh, kvarhExport}, hours, fee. The expected
    // rows below confirm that hours comes before fee.
    engineering::BilledMonth full{"2025-06", {502300.25, 240100.5, 1200.0}, 660.5, 753450.75};
    engineering::BilledMonth bare{"2025-07", {1e12, 0.0, 0.0}, std::nullopt, 0.0};
    // RowsOfMonths writes numbers with no exponent, no grouping and no trailing zeros: 1e12
    // becomes "1000000000000" and 1200.0 becomes "1200". A zero export and missing hours become
    // empty cells, while zero kvarh and a zero fee stay "0".
    const std::vector<BillsRow> rows = RowsOfMonths({full, bare});
    EXPECT_EQ(rows[0], row("2025-06", "502300.25", "240100.5", "1200", "753450.75", "660.5"));
    EXPECT_EQ(rows[1], row("2025-07", "1000000000000", "0", "", "0", ""));
    // Reading the written rows back gives the values they were made from, including the missing
    // hours.
    const std::vector<TableMonth> back = MonthsOfRows(rows);
    ASSERT_EQ(back.size(), 2U);
    EXPECT_EQ(back[0].month.energy.kvarhExport, full.energy.kvarhExport);
    EXPECT_EQ(back[0].month.hours, full.hours);
    EXPECT_EQ(back[1].month.energy.kwh, bare.energy.kwh);
    EXPECT_FALSE(back[1].month.hours.has_value());
}

TEST(ReadPastedBills, AHeaderRowMakesItABillsFileElseItIsBareCells)
{
    // Columns in another order than the table's, no export column: the header says which is which.
    const PastedBills headed = ReadPastedBills(
        "月份\t电费\t有功电量\t无功电量\n1月\t80,000\t100000\t59000\n2月\t50000\t70000\t70000\n");
    ASSERT_TRUE(headed.hasHeader);
    ASSERT_EQ(headed.months.size(), 2U);
    EXPECT_EQ(headed.months[0].feeYuan, 80000.0);
    EXPECT_EQ(headed.months[1].energy.kwh, 70000.0);
    EXPECT_TRUE(headed.cells.empty());

    // Windows line ends and the final line break of a spreadsheet's copy add no row.
    const PastedBills bare = ReadPastedBills("1\t100000\t59000\r\n\r\n2\t70,000\t70000\r\n");
    EXPECT_FALSE(bare.hasHeader) << "a month named by its number is still a month";
    EXPECT_FALSE(ReadPastedBills("5月\n6月\n").hasHeader) << "months' names alone";
    EXPECT_EQ(bare.cells, (std::vector<std::vector<std::string>>{
                              {"1", "100000", "59000"}, {""}, {"2", "70,000", "70000"}}));

    // English header names are taken ("month", "kwh", "fee_yuan"), but "kvar" is not the kvarh
    // column. The result is a BadTable refusal that names header row 1.
    EXPECT_TRUE(failsWith([] { ReadPastedBills("month\tkwh\tkvar\tfee_yuan\n1\t1\t1\t1\n"); },
                          ErrorKind::BadTable, "第 1 行：缺少列 “无功电量”（kvarh）"))
        << "a header is read as a bills file is, with its refusals";
    // ... and with its notices.
    const PastedBills noted = ReadPastedBills(
        "月份\t有功电量(kWh)\t无功电量(kvarh)\t电费(元)\t功率因数\n2月\t1\t1\t1\t0."
        "7\n1月\t1\t1\t1\t0.7\n"
        "合计\t2\t2\t2\t\n");
    ASSERT_EQ(noted.months.size(), 2U);
    EXPECT_EQ(noted.months[0].month, "1月");
    std::string notices;
    for (const base::Message& notice : noted.notices)
        notices += notice.text() + "\n";
    EXPECT_EQ(notices,
              "第 1 行的列 “功率因数” 不是账单的列，未读入\n"
              "第 4 行“合计”不是月份，未读入；其各列与各月之和相符\n"
              "各月不是按时间先后排列的（第 3 行“1月”在第 2 行“2月”之后），已按时间排序\n");
    // Under a header, a bad cell is named by the pasted line number and by the header's own column
    // text, "kvarh".
    EXPECT_TRUE(failsWith([] { ReadPastedBills("month\tkwh\tkvarh\tfee_yuan\n1\t1\tx\t1\n"); },
                          ErrorKind::InvalidValue, "第 2 行“kvarh”列：“x”不是数值"));
}

TEST(WithPastedCells, CellsGoFromTheCurrentCellOnAndRowsAreAddedBelow)
{
    const std::vector<BillsRow> rows = {row("1月", "1", "2", "", "3", ""),
                                        row("2月", "4", "5", "", "6", "")};
    // From the second row's kWh: two lines, the second one a new row.
    const std::vector<BillsRow> pasted =
        WithPastedCells(rows, 1, 1, {{"40", " 50 "}, {"70", "80", "", "90", "100", "", ""}});
    EXPECT_EQ(pasted, (std::vector<BillsRow>{row("1月", "1", "2", "", "3", ""),
                                             row("2月", "40", "50", "", "6", ""),
                                             row("", "70", "80", "", "90", "100")}));
}

TEST(WithPastedCells, CellsBeyondTheLastColumnOrMonthsBeyondThirtySixChangeNothing)
{
    const std::vector<BillsRow> rows = {row("1月", "1", "2", "", "3", "")};
    EXPECT_TRUE(failsWith(
        [&] {
            // Starting at column 3 leaves columns 3 to 5. A second line of four non-empty cells
            // does not fit, and the message names the pasted line and the start column.
            WithPastedCells(rows, 0, 3, {{"1", "2", "3"}, {"1", "2", "3", "4"}});
        },
        ErrorKind::InvalidValue,
        "粘贴的第 2 行有 4 个单元格，从“反向无功电量(kvarh)”列起表中只有 3 列"));
    // The table grows to the start row plus the pasted lines, with empty rows in between. 30 + 7 =
    // 37 rows is refused; 30 + 6 = 36 rows is kept.
    EXPECT_TRUE(failsWith(
        [&] { WithPastedCells(rows, 30, 0, std::vector<std::vector<std::string>>(7, {"m"})); },
        ErrorKind::InvalidValue, "粘贴后表中有 37 行，账单最多 36 个月"));
    EXPECT_EQ(WithPastedCells(rows, 30, 0, std::vector<std::vector<std::string>>(6, {"m"})).size(),
              36U);
}

TEST(BillsCells, ACellHoldsAFewDozenCharactersAndALongerOneIsRefusedWhereItComesIn)
{
    // Characters, not bytes: forty Chinese characters are 120 bytes and still a cell.
    std::string forty;
    for (int i = 0; i < 40; ++i)
        forty += "月";
    const std::string fortyOne = forty + "1";
    // 10 << 20 is 10485760 characters, the count that appears in the messages below.
    const std::string huge(10 << 20, '7');
    // CellChars counts characters, not bytes: forty "月" take 120 bytes in UTF-8 and count as 40.
    EXPECT_EQ(CellChars(forty), 40U);

    // The limit is on characters, not on value: 39 leading zeros and a 7 still read as 7.
    const std::string fortyDigits = std::string(39, '0') + "7";
    EXPECT_EQ(MonthsOfRows({row("1月", fortyDigits.c_str(), "1", "", "1", "")})[0].month.energy.kwh,
              7.0);
    const struct {
        BillsRow row;
        const char* says;
    } cases[] = {
        {row(fortyOne.c_str(), "1", "1", "", "1", ""),
         "表中第 1 行“月份”列：有 41 个字符，一个单元格至多 40 个"},
        {row("1月", huge.c_str(), "1", "", "1", ""),
         "表中第 1 行“有功电量(kWh)”列：有 10485760 个字符，一个单元格至多 40 个"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(failsWith([&] { MonthsOfRows({c.row}); }, ErrorKind::InvalidValue, c.says))
            << c.says;
        EXPECT_TRUE(failsWith(
            [&] {
                // RequireCellsFit checks only the length limit and names the row of the long cell.
                // The other cells of that row are valid.
                RequireCellsFit({row("1月", "1", "1", "", "1", ""), c.row});
            },
            ErrorKind::InvalidValue, "表中第 2 行"))
            << c.says;
    }

    // A paste names the cell before anything is read, headed or bare.
    EXPECT_TRUE(failsWith([&] { ReadPastedBills("1月\t100\n2月\t" + huge + "\n"); },
                          ErrorKind::InvalidValue,
                          "粘贴的第 2 行第 2 个单元格有 10485760 个字符，一个单元格至多 40 个"));
    EXPECT_TRUE(failsWith(
        [&] { ReadPastedBills("月份\t有功电量\t无功电量\t电费\n" + fortyOne + "\t1\t1\t1\n"); },
        ErrorKind::InvalidValue, "粘贴的第 2 行第 1 个单元格有 41 个字符"));
    // A first cell of exactly forty characters passes the limit, and the line is read as bare
    // cells.
    EXPECT_FALSE(ReadPastedBills(forty + "\t1\t1\t\t1\n").hasHeader);
}

TEST(BillsCells, RowsKeptWithoutALimitAreCutSoThatNoCutCellReadsAsAnotherValue)
{
    std::string month(100, 'x');
    // Cut within a number's digits: "1234…" is no number, never 1234.
    std::vector<BillsRow> rows = {
        row("1月", "1", "1", "", "1", ""),
        row(month.c_str(), std::string(50, '1').c_str(), "1", "", "1", "")};
    // CutLongCells cuts cells in place and returns whether it cut anything. A cut cell keeps 39
    // characters and gains "…", which makes exactly kMostCellChars.
    EXPECT_TRUE(CutLongCells(rows));
    EXPECT_EQ(rows[0], row("1月", "1", "1", "", "1", ""));
    EXPECT_EQ(rows[1][0], std::string(39, 'x') + "…");
    EXPECT_EQ(rows[1][1], std::string(39, '1') + "…");
    EXPECT_EQ(CellChars(rows[1][1]), kMostCellChars);
    // The cut kWh cell ends in "…", so it fails to parse as a number. It never reads as the
    // 39-digit value it now starts with.
    EXPECT_TRUE(failsWith([&] { MonthsOfRows(rows); }, ErrorKind::InvalidValue,
                          "表中第 2 行“有功电量(kWh)”列"));
    // A multi-byte character is cut whole.
    std::string chinese;
    for (int i = 0; i < 45; ++i)
        chinese += "月";
    std::vector<BillsRow> wide = {row(chinese.c_str(), "1", "1", "", "1", "")};
    EXPECT_TRUE(CutLongCells(wide));
    // 39 × 3 bytes keeps 39 whole three-byte characters before the "…".
    EXPECT_EQ(wide[0][0], chinese.substr(0, 39 * 3) + "…");
    // A second pass finds every cell within the limit and returns false.
    EXPECT_FALSE(CutLongCells(wide)) << "nothing left to cut";
}

}  // namespace
}  // namespace corvana::forms
