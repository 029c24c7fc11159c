// SPDX-License-Identifier: GPL-3.0-or-later
// The design book's tables as an Excel workbook, one worksheet per table, so that engineers and
// buyers go on with them in Excel: numbers as numbers, everything else as the text it shows.
#pragma once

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
// plain decimal number as the system shows them ("174.97", "-0.75", "12", ".5") is a number shown
// with the same decimals, so Excel computes with it; every other cell, and every header, title
// and note, is text. Columns are as wide as their widest cell (a Chinese character counts two).
// Fails with base::Error naming the path, as the other file writers do.
void WriteWorkbook(const std::vector<WorkbookSheet>& sheets, const std::string& path);

// The tab names the workbook gets for the sheets' names, in order (what WriteWorkbook writes).
std::vector<std::string> WorkbookSheetNames(const std::vector<WorkbookSheet>& sheets);

// Whether a shown text is written as a number, and its decimals when it is: a sign "-" at most,
// digits (no leading zero but a lone "0"; none at all before a point is the system's form of a
// value below 1), and a point with at least one digit after it; 15 significant digits at most,
// the most Excel keeps. "2025-01", "1:2:2", "6.2E+5", "+5", "007" and "12." stay texts.
bool IsWorkbookNumber(const std::string& text, int* decimals = nullptr);

}  // namespace corvana::project
