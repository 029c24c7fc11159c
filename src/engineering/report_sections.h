// SPDX-License-Identifier: GPL-3.0-or-later
// The scheme report as the user reads it: sections with a title, lines of text and at most one
// table each, every text a message until it is shown. The command line prints them as aligned
// text; the report window shows them and writes them as a PDF page and to the printer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/message.h"
#include "engineering/report_numbers.h"
#include "engineering/scheme_report.h"
#include "engineering/supply_transformer.h"

namespace corvana::engineering {

struct ReportTable {
    std::vector<base::Message> header;
    std::vector<std::vector<base::Message>> rows;
};

// A chart where people would rather look than read: one or two series of points over kvar
// levels (numbers along x) or over months (labels along x), against horizontal reference lines,
// each with the band around it that matters. The text report leaves it out; the windows and
// documents draw it after the section's table.
struct ReportPlot {
    struct Series {
        base::Message name;
        std::vector<double> y;
    };
    struct Reference {
        double y = 0.0;
        double band = 0.0;  // half the width of the band around the line; 0: a line alone
        base::Message label;
    };
    base::Message xTitle;
    base::Message yTitle;
    std::vector<double> x;               // numbers along x; empty: the labels, evenly spaced
    std::vector<base::Message> xLabels;  // one for each point where x is empty
    std::vector<Series> series;
    std::vector<Reference> references;
};

struct ReportSection {
    base::Message title;
    std::vector<base::Message> lines;
    std::vector<base::Message> warnings;  // shown before the lines, marked as warnings
    ReportTable table;                    // no header: no table
    std::optional<ReportPlot> plot;
};

// What a bank falls short of: the load's Qc (补偿容量计算) or what the bills need.
enum class NeedSource { Load, Bills };
// "补偿容量不足：实际容量 …，负荷所需 …，尚缺 …", both figures and the difference, as the report,
// the book and the bills' results warn alike.
base::Message ShortfallWarning(double bankKvar, double needKvar, double shortfallKvar,
                               NeedSource source, const NumberStyle& style = {});

// 现场条件, one section per group (共补, 分补), 合计, with a transformer 变压器 and 谐振校验,
// 材料清单; the figures in the style given (the bill of materials keeps the report's own).
std::vector<ReportSection> ReportSections(
    const SchemeReport& report, const std::optional<TransformerStudy>& transformer = std::nullopt,
    const NumberStyle& style = {});

// The sections as plain text in the catalogue's language (empty: Chinese): a title line
// "【title】", the warnings and lines, and the table with its columns aligned as the texts read
// there (a Chinese character is two columns wide).
std::string ReportText(const std::vector<ReportSection>& sections,
                       const base::TextCatalogue& catalogue = {});

}  // namespace corvana::engineering
