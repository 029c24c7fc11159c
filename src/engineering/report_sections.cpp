// SPDX-License-Identifier: GPL-3.0-or-later
#include "engineering/report_sections.h"

#include <algorithm>

namespace corvana::engineering {

namespace {

using base::Data;

base::Message number(double value, int decimals = 2)
{
    return Data(ReportNumber(value, decimals));
}

base::Message whole(int value)
{
    return Data(std::to_string(value));
}

// "0，1，2，4", and beyond ten levels the first eight, "…" and the last. Each separator is a text
// of its own, so that the list reads in the punctuation of the user's language.
base::Message levelsText(const std::vector<int>& levels)
{
    if (levels.empty())
        return Data(std::string());
    const auto joined = [](base::Message list, base::Message next) {
        return CORVANA_TEXT("Engineering", "%1，%2").arg(std::move(list)).arg(std::move(next));
    };
    base::Message text = whole(levels.front());
    for (std::size_t i = 1; i < levels.size(); ++i) {
        if (i == 8 && levels.size() > 10) {
            text = joined(joined(std::move(text), Data("…")), whole(levels.back()));
            break;
        }
        text = joined(std::move(text), whole(levels[i]));
    }
    return text;
}

ReportSection siteSection(const SiteConditions& site)
{
    ReportSection section;
    section.title = CORVANA_TEXT("Engineering", "现场条件");
    section.lines.push_back(
        CORVANA_TEXT("Engineering", "电网：%1 V，%2 Hz；电容器额定：%3 V，%4 Hz")
            .arg(number(site.voltageV))
            .arg(number(site.frequencyHz))
            .arg(number(site.ratedVoltageV))
            .arg(number(site.ratedFrequencyHz)));
    const std::optional<double> order = site.tuningOrder();
    if (order)
        section.lines.push_back(
            CORVANA_TEXT("Engineering", "电抗率：%1%，调谐次数 %2，调谐频率 %3 Hz")
                .arg(number(site.detuningPercent))
                .arg(number(*order))
                .arg(number(*site.tuningFrequencyHz(), 1)));
    else
        section.lines.push_back(CORVANA_TEXT("Engineering", "电抗率：无电抗器"));
    section.lines.push_back(
        CORVANA_TEXT("Engineering", "电容器端电压：%1 V；实际容量为额定容量的 %2%")
            .arg(number(site.capacitorVoltageV(), 1))
            .arg(number(site.outputFactor() * 100.0)));
    section.lines.push_back(
        site.ctRatio ? CORVANA_TEXT("Engineering", "电流互感器变比：%1").arg(number(*site.ctRatio))
                     : CORVANA_TEXT("Engineering", "电流互感器变比：未给出（不计算 C/k）"));
    if (site.overvoltage())
        section.warnings.push_back(
            CORVANA_TEXT(
                "Engineering",
                "电容器端电压 %1 V 超过额定电压的 1.1 倍（%2 V），请选用额定电压更高的电容器")
                .arg(number(site.capacitorVoltageV(), 1))
                .arg(number(1.1 * site.ratedVoltageV, 1)));
    return section;
}

ReportSection groupSection(const GroupReport& group)
{
    const bool split = group.kind == GroupKind::Split;
    ReportSection section;
    section.title = split ? CORVANA_TEXT("Engineering", "分补（单相，相对中性线）")
                          : CORVANA_TEXT("Engineering", "共补（三相）");
    section.lines.push_back((split ? CORVANA_TEXT("Engineering", "输出编码 %1，%2 路（每相）")
                                   : CORVANA_TEXT("Engineering", "输出编码 %1，%2 路"))
                                .arg(group.coding)
                                .arg(whole(group.loops)));
    section.lines.push_back(
        CORVANA_TEXT("Engineering", "C1 容量 %1 kvar，实际 %2 kvar，电流 %3 A；C/k %4")
            .arg(number(group.c1Kvar))
            .arg(number(group.c1EffectiveKvar))
            .arg(number(group.c1CurrentA))
            .arg(group.cK ? number(*group.cK, 3) : Data("-")));
    section.lines.push_back(
        (split ? CORVANA_TEXT("Engineering", "投切级数 %1（%2 倍 C1，每相），分辨率 %3")
               : CORVANA_TEXT("Engineering", "投切级数 %1（%2 倍 C1），分辨率 %3"))
            .arg(whole(static_cast<int>(group.levels.size())))
            .arg(levelsText(group.levels))
            .arg(group.totalKvar > 0.0 ? Data(ReportNumber(group.resolutionPercent) + "%")
                                       : Data("-")));
    section.lines.push_back((split
                                 ? CORVANA_TEXT("Engineering", "合计 %1 kvar，实际 %2 kvar（三相）")
                                 : CORVANA_TEXT("Engineering", "合计 %1 kvar，实际 %2 kvar"))
                                .arg(number(group.totalKvar))
                                .arg(number(group.totalEffectiveKvar)));
    section.table.header = {CORVANA_TEXT("Engineering", "输出"),
                            CORVANA_TEXT("Engineering", "系数"),
                            CORVANA_TEXT("Engineering", "额定容量(kvar)"),
                            CORVANA_TEXT("Engineering", "实际容量(kvar)"),
                            CORVANA_TEXT("Engineering", "电流(A)"),
                            CORVANA_TEXT("Engineering", "设计电流(A)"),
                            CORVANA_TEXT("Engineering", "熔断器(A)")};
    for (const StepReport& step : group.steps)
        section.table.rows.push_back(
            {Data(step.output), whole(step.factor), number(step.kvar), number(step.effectiveKvar),
             number(step.currentA), number(step.designCurrentA),
             step.fuseA            ? whole(*step.fuseA)
             : step.currentA > 0.0 ? CORVANA_TEXT("Engineering", "超出 630")
                                   : Data("-")});
    return section;
}

ReportSection totalSection(const SchemeReport& report)
{
    ReportSection section;
    section.title = CORVANA_TEXT("Engineering", "合计");
    section.lines.push_back(CORVANA_TEXT("Engineering", "总容量 %1 kvar，实际 %2 kvar；总电流 %3 A")
                                .arg(number(report.totalKvar))
                                .arg(number(report.totalEffectiveKvar))
                                .arg(number(report.bankCurrentA)));
    return section;
}

ReportSection bomSection(const SchemeReport& report)
{
    ReportSection section;
    section.title = CORVANA_TEXT("Engineering", "材料清单");
    section.table.header = BomColumns();
    const auto optional = [](const std::optional<double>& value, int decimals) {
        return value ? number(*value, decimals) : Data("-");
    };
    for (const BomItem& item : report.bom)
        section.table.rows.push_back({BomItemName(item.kind), PhasesName(item.phases),
                                      optional(item.kvar, 2), optional(item.ratedVoltageV, 1),
                                      optional(item.ratingA, 1), whole(item.count)});
    return section;
}

// Columns a text takes in a terminal: two for the wide characters of Chinese, one for others.
std::size_t columns(const std::string& text)
{
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Three- and four-byte sequences here are CJK ideographs and full-width punctuation.
        width += length >= 3 ? 2 : 1;
        i += length;
    }
    return width;
}

}  // namespace

std::vector<ReportSection> ReportSections(const SchemeReport& report)
{
    std::vector<ReportSection> sections = {siteSection(report.site)};
    for (const GroupReport& group : report.groups)
        sections.push_back(groupSection(group));
    sections.push_back(totalSection(report));
    sections.push_back(bomSection(report));
    return sections;
}

std::string ReportText(const std::vector<ReportSection>& sections,
                       const base::TextCatalogue& catalogue)
{
    const auto shown = [&](const base::Message& message) { return message.text(catalogue); };
    const auto shownRow = [&](const std::vector<base::Message>& row) {
        std::vector<std::string> texts;
        texts.reserve(row.size());
        for (const base::Message& cell : row)
            texts.push_back(shown(cell));
        return texts;
    };
    std::string text;
    for (const ReportSection& section : sections) {
        if (!text.empty())
            text += '\n';
        text += shown(CORVANA_TEXT("Engineering", "【%1】").arg(section.title)) + '\n';
        for (const base::Message& warning : section.warnings)
            text += shown(CORVANA_TEXT("Engineering", "警告：%1").arg(warning)) + '\n';
        for (const base::Message& line : section.lines)
            text += shown(line) + '\n';
        if (section.table.header.empty())
            continue;
        // Aligned as the user reads the cells: a translation is wider or narrower than its
        // Chinese.
        std::vector<std::vector<std::string>> rows = {shownRow(section.table.header)};
        for (const auto& row : section.table.rows)
            rows.push_back(shownRow(row));
        std::vector<std::size_t> widths(rows.front().size(), 0);
        for (const auto& row : rows)
            for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
                widths[c] = std::max(widths[c], columns(row[c]));
        for (const auto& row : rows) {
            std::string line;
            for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) {
                line += row[c];
                if (c + 1 < row.size())
                    line += std::string(widths[c] - columns(row[c]) + 2, ' ');
            }
            text += line + '\n';
        }
    }
    return text;
}

}  // namespace corvana::engineering
