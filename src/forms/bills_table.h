// SPDX-License-Identifier: GPL-3.0-or-later
// The months of the 补偿容量计算 dialog's bills table without a window: the cells as the user
// typed or pasted them, read into the months the tariff's rules take, and a spreadsheet's
// clipboard read either as a bills file (it has a header row) or as bare cells.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/message.h"
#include "engineering/bills_file.h"

namespace corvana::forms {

// The columns the user fills, in the table's order (the order of a bills file's columns).
using BillsColumn = engineering::BillsField;
inline constexpr std::size_t kBillsColumns = 6;

// The column's head with its unit, as the table shows it and a refusal names it.
base::Message BillsColumnTitle(BillsColumn column);

// One row of the table: the text of each cell, in BillsColumn order.
using BillsRow = std::array<std::string, kBillsColumns>;

// The most characters a cell holds. A month's name ("2026年1月", "January 2026") and a number as
// a spreadsheet writes it ("1,234,567.89") take far fewer; a longer cell is a paste gone wrong,
// and would be laid out, remembered and saved at its whole size.
inline constexpr std::size_t kMostCellChars = 40;

// The characters of a cell's text (UTF-8 code points).
std::size_t CellChars(std::string_view cell);

// base::Error (数值无效) naming the row (from 1), the column and the length of the first cell
// longer than kMostCellChars.
void RequireCellsFit(const std::vector<BillsRow>& rows);

// The rows with each cell longer than kMostCellChars cut to its first characters and "…", which
// no month or number ends with: such a cell is refused where the months are read, never taken
// for another value. Whether any was cut. For rows kept by a build that had no limit.
bool CutLongCells(std::vector<BillsRow>& rows);

// A month read from the table, with the row it stands in (from 0).
struct TableMonth {
    std::size_t row = 0;
    engineering::BilledMonth month;
};

// The months of the rows, a row with no text at all left out (a row just added and not yet
// typed). A cell that is no number, a required cell left empty, a value outside its range or a
// cell longer than kMostCellChars is base::Error (数值无效) naming the row (from 1) and the
// column; so are a month cell that names no month (engineering/bill_month.h), a month in two rows
// (naming both) and more months than a bills file holds. The months stay in the rows' order.
std::vector<TableMonth> MonthsOfRows(const std::vector<BillsRow>& rows);

// The months as the table shows them: numbers as written in a report, no reactive energy
// exported and no hours of its own as an empty cell.
std::vector<BillsRow> RowsOfMonths(const std::vector<engineering::BilledMonth>& months);

// A spreadsheet's clipboard: cells between tabs, one row a line. With a header row (its first
// row holds two cells or more and none of them reads as a number) it is read as a bills file,
// whose columns the header names in any order; without one its cells stand in the table's order,
// as the user copied them, to be read with the other cells of the table.
struct PastedBills {
    bool hasHeader = false;
    std::vector<engineering::BilledMonth> months;  // with a header
    std::vector<base::Message> notices;            // with a header: how it was read
    std::vector<std::vector<std::string>> cells;   // without: each line's cells, as written
};
// A cell longer than kMostCellChars is base::Error (数值无效) naming its line and place, before
// anything is read; with a header, ReadBills's refusals (base::Error naming the line and the
// column).
PastedBills ReadPastedBills(std::string_view text);

// The rows with bare pasted cells written from a row and a column on (from 0), as a spreadsheet
// pastes: each line into the next row, rows added below as needed. A line whose cells reach
// beyond the last column, and rows beyond the most months a bills file holds, are base::Error
// (数值无效) and change nothing: cells that land in the wrong column would be read without a word.
std::vector<BillsRow> WithPastedCells(std::vector<BillsRow> rows, std::size_t row,
                                      std::size_t column,
                                      const std::vector<std::vector<std::string>>& cells);

}  // namespace corvana::forms
