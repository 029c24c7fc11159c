// SPDX-License-Identifier: GPL-3.0-or-later
// The design book's tables as an Excel workbook, one worksheet per table, so that engineers and
// buyers go on with them in Excel: numbers as numbers, everything else as the text it shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace corvana::project {

struct WorkbookSheet {
    // The sheet's tab. The writer makes it fit Excel's rules: at most 31 characters as Excel
    // counts them, none of []:*?/\ (each becomes "_"), no apostrophe at either end, not blank
    // ("Sheet" and its place), unique in the book regardless of case (" (2)" and on).
    std::string name;
    std::string title;                           // a bold first row above the table ("": none)
    std::vector<std::string> header;             // bold, the rows scroll below it
    std::vector<std::vector<std::string>> rows;  // the texts as shown, UTF-8
    std::vector<std::string> notes;              // lines under the table, after a blank row
};

// Writes the sheets in order as an .xlsx workbook at the UTF-8 path, replacing the file in one
// step (a failure leaves the old file, or none, and nothing else). A body cell whose text is a
// number as the system shows it (ParseWorkbookNumber) is a number shown as its text was, so Excel
// computes with it; every other cell, and every header, title and note, is text. In a column
// whose header ends with "(%)" or "（%）" the numbers are percents: 6.50 is written 0.065 and shown
// "6.50%". A row whose first cell is 合计 (or Total) is bold; a number in it that is the sum of its
// column's numbers above (to its shown decimals) is written as the SUM formula with that value.
// The table (header and rows, as wide as the widest of them) has thin borders and a bold header,
// which printed pages repeat; pages are A4, fit to one page wide, landscape where the table is
// wider than a portrait page or has more than six columns. Columns are as wide as their widest
// cell (a Chinese character counts two). Fails with base::Error naming the path, as the other
// file writers do.
void WriteWorkbook(const std::vector<WorkbookSheet>& sheets, const std::string& path);

// The tab names the workbook gets for the sheets' names, in order (what WriteWorkbook writes).
std::vector<std::string> WorkbookSheetNames(const std::vector<WorkbookSheet>& sheets);

// A shown text read as the number it shows, with what its text showed besides the value.
struct WorkbookNumber {
    double value = 0;
    int decimals = 0;               // digits after the point
    bool grouped = false;           // thousands grouped by commas: "236,400"
    bool plus = false;              // a "+" shown: "+3.00"
    bool typographicMinus = false;  // the minus written U+2212: "−0.75"
    bool bareFraction = false;      // no digit before the point: ".5"
};

// The number a shown text is written as, if it is one: a sign at most ("+", "-" or U+2212), the
// whole digits (no leading zero but a lone "0"; none at all before a point is the system's form
// of a value below 1) either plain or grouped strictly by threes with commas ("236,400",
// "1,234,567.5"; the first group of one to three digits), and a point with at least one digit
// after it; 15 significant digits at most, the most Excel keeps. "1,2", "1234,567", "2025-01",
// "1:2:2", "150|25|8.33", "6.2E+5", "007", "12." and "1,234." stay texts.
std::optional<WorkbookNumber> ParseWorkbookNumber(const std::string& text);

// Whether ParseWorkbookNumber takes the text, and its decimals when it does.
bool IsWorkbookNumber(const std::string& text, int* decimals = nullptr);

}  // namespace corvana::project
