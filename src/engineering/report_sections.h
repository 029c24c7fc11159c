// SPDX-License-Identifier: GPL-3.0-or-later
// The scheme report as the user reads it, in Simplified Chinese: sections with a title, lines of
// text and at most one table each. The command line prints them as aligned text; the report
// window shows them and writes them as a PDF page and to the printer.
#pragma once

#include <string>
#include <vector>

#include "base/translatable.h"
#include "engineering/scheme_report.h"

namespace corvana::engineering {

struct ReportTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

struct ReportSection {
    std::string title;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;  // shown before the lines, marked as warnings
    ReportTable table;                  // no header: no table
};

// 现场条件, one section per group (共补, 分补), 合计, 材料清单.
std::vector<ReportSection> ReportSections(const SchemeReport& report);

// The sections as plain text: a title line "【title】", the warnings and lines, and the table with
// its columns aligned (a Chinese character is two columns wide).
// With a translator, every text is first put in the user's language, so that the columns align
// what the user reads.
std::string ReportText(std::vector<ReportSection> sections,
                       const base::TextTranslator& translate = {});

// Every title, line, warning and table cell through the translator (nothing without one).
void TranslateSections(std::vector<ReportSection>& sections, const base::TextTranslator& translate);

}  // namespace corvana::engineering
