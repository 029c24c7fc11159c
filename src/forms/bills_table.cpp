// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/bills_table.h"

#include <algorithm>
#include <optional>

#include "base/error.h"
#include "base/text_util.h"
#include "engineering/bill_month.h"
#include "engineering/scheme_report.h"

namespace corvana::forms {

namespace {

using base::Message;

// Kept in the order of a row's cells: WithPastedCells names the column at cell index `column` as
// kAllColumns[column], and longCell and monthOfRow visit the cells in this order, so the leftmost
// offending cell is the one reported.
constexpr BillsColumn kAllColumns[kBillsColumns] = {BillsColumn::Month, BillsColumn::Kwh,
                                                    BillsColumn::Kvarh, BillsColumn::KvarhExport,
                                                    BillsColumn::Fee,   BillsColumn::Hours};

// Every refusal of the table is a base::Error of kind InvalidValue, with the message as its
// detail.
base::Error refused(Message why)
{
    return base::Error(base::ErrorKind::InvalidValue, std::move(why));
}

// Row numbers and counts go into messages as data, not as translatable text.
Message whole(std::size_t number)
{
    return base::Data(std::to_string(number));
}

// `number` is the row as the table shows it, counted from 1; each caller passes its index + 1.
base::Error refusedCell(std::size_t number, BillsColumn column, Message why)
{
    return refused(CORVANA_TEXT("Engineering", "表中第 %1 行“%2”列：%3")
                       .arg(whole(number))
                       .arg(BillsColumnTitle(column))
                       .arg(std::move(why)));
}

// A message fragment placed after a cell's position in the refusals of the table and of a paste.
Message tooLong(std::size_t chars)
{
    return CORVANA_TEXT("Engineering", "有 %1 个字符，一个单元格至多 %2 个")
        .arg(whole(chars))
        .arg(whole(kMostCellChars));
}

// The first cell of the row longer than a cell holds, with its length.
std::optional<std::pair<BillsColumn, std::size_t>> longCell(const BillsRow& row)
{
    for (const BillsColumn column : kAllColumns)
        if (const std::size_t chars = CellChars(row[static_cast<std::size_t>(column)]);
            chars > kMostCellChars)
            return std::pair{column, chars};
    return std::nullopt;
}

// The length check comes first, so an overlong cell is refused for its length before
// SetBilledField reads it; after that, the first field SetBilledField refuses, in column order,
// stops the row.
engineering::BilledMonth monthOfRow(const BillsRow& row, std::size_t number)
{
    if (const auto cell = longCell(row))
        throw refusedCell(number, cell->first, tooLong(cell->second));
    engineering::BilledMonth month;
    for (const BillsColumn column : kAllColumns)
        if (std::optional<Message> why =
                engineering::SetBilledField(month, column, row[static_cast<std::size_t>(column)]))
            throw refusedCell(number, column, std::move(*why));
    return month;
}

std::string numberText(double value)
{
    // Enough decimals that the table reads back the month it was given.
    return engineering::ReportNumber(value, 6);
}

}  // namespace

// The column headings, also used to name a column in each refusal.
Message BillsColumnTitle(BillsColumn column)
{
    switch (column) {
        case BillsColumn::Month:
            return CORVANA_TEXT("Engineering", "月份");
        case BillsColumn::Kwh:
            return CORVANA_TEXT("Engineering", "有功电量(kWh)");
        case BillsColumn::Kvarh:
            return CORVANA_TEXT("Engineering", "无功电量(kvarh)");
        case BillsColumn::KvarhExport:
            return CORVANA_TEXT("Engineering", "反向无功电量(kvarh)");
        case BillsColumn::Fee:
            return CORVANA_TEXT("Engineering", "电费(元)");
        case BillsColumn::Hours:
            return CORVANA_TEXT("Engineering", "运行小时(h)");
    }
    // Reached only by a value outside the six enumerators; it gives an empty message.
    return {};
}

// Counts UTF-8 characters by their lead bytes: a Chinese character of three bytes counts once.
// Bytes that are not valid UTF-8 are counted the same way and are not checked.
std::size_t CellChars(std::string_view cell)
{
    // Every byte but a continuation byte starts a character.
    return static_cast<std::size_t>(std::count_if(cell.begin(), cell.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    }));
}

// Checks every row but stops at the first too-long cell, reporting its row counted from 1.
void RequireCellsFit(const std::vector<BillsRow>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (const auto cell = longCell(rows[i]))
            throw refusedCell(i + 1, cell->first, tooLong(cell->second));
}

// Each overlong cell keeps kMostCellChars − 1 characters and gets a one-character ellipsis, so it
// ends up exactly at the limit. Returns whether any cell was cut.
bool CutLongCells(std::vector<BillsRow>& rows)
{
    static constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
    bool cut = false;
    for (BillsRow& row : rows)
        for (std::string& cell : row) {
            if (CellChars(cell) <= kMostCellChars)
                continue;
            std::size_t end = 0;
            // Each pass steps over one lead byte and then its continuation bytes, so after n − 1
            // passes `end` is the first byte past n − 1 whole characters, and the cut never splits
            // a character.
            for (std::size_t kept = 0; kept + 1 < kMostCellChars; ++kept) {
                ++end;
                while (end < cell.size() &&
                       (static_cast<unsigned char>(cell[end]) & 0xC0U) == 0x80U)
                    ++end;
            }
            cell.resize(end);
            cell += kEllipsis;
            cut = true;
        }
    return cut;
}

// Blank rows are skipped but keep their place: each TableMonth records its table index, so
// refusals name the row the user sees, not the month's position in the list.
std::vector<TableMonth> MonthsOfRows(const std::vector<BillsRow>& rows)
{
    std::vector<TableMonth> months;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool blank = std::all_of(rows[i].begin(), rows[i].end(), [](const std::string& cell) {
            return base::trimmedBlanks(cell).empty();
        });
        if (blank)
            continue;
        // The check comes before the row is read, so the first non-blank row past
        // kMostBilledMonths is refused, even if it is malformed.
        if (months.size() == engineering::kMostBilledMonths)
            throw refused(CORVANA_TEXT("Engineering", "表中第 %1 行：账单最多 %2 个月")
                              .arg(whole(i + 1))
                              .arg(whole(engineering::kMostBilledMonths)));
        months.push_back({i, monthOfRow(rows[i], i + 1)});
    }
    std::vector<std::string> texts;
    for (const TableMonth& month : months)
        texts.push_back(month.month.month);
    // MonthsFaultOf indexes the month list, so `at` and `earlier` are mapped back through
    // TableMonth::row to table rows counted from 1. A fault with an earlier month names both rows;
    // any other fault points at the Month cell.
    if (const std::optional<engineering::MonthsFault> fault = engineering::MonthsFaultOf(texts)) {
        const std::size_t row = months[fault->at].row + 1;
        if (fault->earlier)
            throw refused(CORVANA_TEXT("Engineering", "表中第 %1 行与第 %2 行：%3")
                              .arg(whole(months[*fault->earlier].row + 1))
                              .arg(whole(row))
                              .arg(fault->refusal));
        throw refused(CORVANA_TEXT("Engineering", "表中第 %1 行“%2”列：%3")
                          .arg(whole(row))
                          .arg(BillsColumnTitle(BillsColumn::Month))
                          .arg(fault->refusal));
    }
    return months;
}

// The inverse of MonthsOfRows: the export cell is left empty when it is zero, and the hours cell
// when hours is absent. Numbers are written with six decimals so that reading the table back gives
// the same month.
std::vector<BillsRow> RowsOfMonths(const std::vector<engineering::BilledMonth>& months)
{
    std::vector<BillsRow> rows;
    for (const engineering::BilledMonth& month : months) {
        BillsRow row;
        row[static_cast<std::size_t>(BillsColumn::Month)] = month.month;
        row[static_cast<std::size_t>(BillsColumn::Kwh)] = numberText(month.energy.kwh);
        row[static_cast<std::size_t>(BillsColumn::Kvarh)] = numberText(month.energy.kvarh);
        if (month.energy.kvarhExport != 0.0)
            row[static_cast<std::size_t>(BillsColumn::KvarhExport)] =
                numberText(month.energy.kvarhExport);
        row[static_cast<std::size_t>(BillsColumn::Fee)] = numberText(month.feeYuan);
        if (month.hours)
            row[static_cast<std::size_t>(BillsColumn::Hours)] = numberText(*month.hours);
        rows.push_back(row);
    }
    return rows;
}

PastedBills ReadPastedBills(std::string_view text)
{
    std::string plain(text);
    // Removing CR lets CRLF and LF pastes split the same way.
    plain.erase(std::remove(plain.begin(), plain.end(), '\r'), plain.end());
    // A spreadsheet ends its last row with a line break too: no row follows it.
    while (!plain.empty() && plain.back() == '\n')
        plain.pop_back();
    std::vector<std::vector<std::string>> cells;
    for (const std::string& line : base::splitText(plain, "\n"))
        cells.push_back(base::splitText(line, "\t"));
    // Nothing of a paste gone wrong reaches the table, nor the bills file reader.
    for (std::size_t line = 0; line < cells.size(); ++line)
        for (std::size_t cell = 0; cell < cells[line].size(); ++cell)
            if (const std::size_t chars = CellChars(base::trimmedBlanks(cells[line][cell]));
                chars > kMostCellChars)
                throw refused(CORVANA_TEXT("Engineering", "粘贴的第 %1 行第 %2 个单元格%3")
                                  .arg(whole(line + 1))
                                  .arg(whole(cell + 1))
                                  .arg(tooLong(chars)));
    // The first line with any non-blank cell decides whether the paste has a header. Leading empty
    // lines do not count.
    const auto firstFilled = std::find_if(cells.begin(), cells.end(), [](const auto& line) {
        return std::any_of(line.begin(), line.end(), [](const std::string& cell) {
            return !base::trimmedBlanks(cell).empty();
        });
    });
    PastedBills pasted;
    // A header names its columns: several cells, none of them a number, while every month has
    // some. A lone cell is a month's name pasted by itself.
    if (firstFilled != cells.end()) {
        const auto named = std::count_if(
            firstFilled->begin(), firstFilled->end(),
            [](const std::string& cell) { return !base::trimmedBlanks(cell).empty(); });
        // A header needs at least two filled cells, none of them a number as the bills read them.
        // A single filled cell, or any numeric cell, makes the line data.
        pasted.hasHeader = named >= 2 && std::none_of(firstFilled->begin(), firstFilled->end(),
                                                      [](const std::string& cell) {
                                                          return engineering::IsBillsNumber(cell);
                                                      });
    }
    // With a header, the original text goes to the bills reader, which returns months and notices.
    // Without one, the split cells are returned for WithPastedCells to place.
    if (pasted.hasHeader) {
        engineering::BillsRead read = engineering::ReadBills(text);
        pasted.months = std::move(read.months);
        pasted.notices = std::move(read.notices);
    } else
        pasted.cells = std::move(cells);
    return pasted;
}

// `row` and `column` are the 0-based cell the paste starts at. The rows are taken by value and
// every check comes before any change, so a refusal leaves the caller's table as it was.
std::vector<BillsRow> WithPastedCells(std::vector<BillsRow> rows, std::size_t row,
                                      std::size_t column,
                                      const std::vector<std::vector<std::string>>& cells)
{
    if (column >= kBillsColumns)
        throw base::Error(base::ErrorKind::InvalidArgument);
    // The table must hold the whole paste: starting at row 10 with 3 lines needs 13 rows, all
    // within kMostBilledMonths.
    if (row + cells.size() > engineering::kMostBilledMonths)
        throw refused(CORVANA_TEXT("Engineering", "粘贴后表中有 %1 行，账单最多 %2 个月")
                          .arg(whole(row + cells.size()))
                          .arg(whole(engineering::kMostBilledMonths)));
    for (std::size_t line = 0; line < cells.size(); ++line) {
        // Spreadsheets copy empty cells beyond a table's last column: they hold nothing.
        std::size_t width = cells[line].size();
        while (width > 0 && base::trimmedBlanks(cells[line][width - 1]).empty())
            --width;
        // Only trailing blank cells are dropped. A blank cell inside the width still counts and
        // will overwrite the table's cell with an empty one.
        if (column + width > kBillsColumns)
            throw refused(CORVANA_TEXT("Engineering",
                                       "粘贴的第 %1 行有 %2 个单元格，从“%3”列起表中只有 %4 列")
                              .arg(whole(line + 1))
                              .arg(whole(width))
                              .arg(BillsColumnTitle(kAllColumns[column]))
                              .arg(whole(kBillsColumns - column)));
    }
    // The table grows to fit the paste but never shrinks. Rows below the paste and columns outside
    // it keep their content.
    if (rows.size() < row + cells.size())
        rows.resize(row + cells.size());
    // Cells are stored trimmed. The column bound skips the trailing blank cells that the width
    // check let through.
    for (std::size_t line = 0; line < cells.size(); ++line)
        for (std::size_t i = 0; i < cells[line].size() && column + i < kBillsColumns; ++i)
            rows[row + line][column + i] = base::trimmedBlanks(cells[line][i]);
    return rows;
}

}  // namespace corvana::forms
