// SPDX-License-Identifier: GPL-3.0-or-later
#include "engineering/report_sections.h"

#include <algorithm>

#include "base/translatable.h"

namespace corvana::engineering {

namespace {

using base::FillText;

std::string number(double value, int decimals = 2)
{
    return ReportNumber(value, decimals);
}

std::string levelsText(const std::vector<int>& levels)
{
    std::string text;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i == 8 && levels.size() > 10) {
            text += "，…，" + std::to_string(levels.back());
            break;
        }
        text += (i == 0 ? "" : "，") + std::to_string(levels[i]);
    }
    return text;
}

ReportSection siteSection(const SiteConditions& site)
{
    ReportSection section;
    section.title = QT_TRANSLATE_NOOP("Engineering", "现场条件");
    section.lines.push_back(
        FillText(QT_TRANSLATE_NOOP("Engineering", "电网：%1 V，%2 Hz；电容器额定：%3 V，%4 Hz"),
                 {number(site.voltageV), number(site.frequencyHz), number(site.ratedVoltageV),
                  number(site.ratedFrequencyHz)}));
    const std::optional<double> order = site.tuningOrder();
    if (order)
        section.lines.push_back(FillText(
            QT_TRANSLATE_NOOP("Engineering", "电抗率：%1%，调谐次数 %2，调谐频率 %3 Hz"),
            {number(site.detuningPercent), number(*order), number(*site.tuningFrequencyHz(), 1)}));
    else
        section.lines.push_back(QT_TRANSLATE_NOOP("Engineering", "电抗率：无电抗器"));
    section.lines.push_back(
        FillText(QT_TRANSLATE_NOOP("Engineering", "电容器端电压：%1 V；实际容量为额定容量的 %2%"),
                 {number(site.capacitorVoltageV(), 1), number(site.outputFactor() * 100.0)}));
    section.lines.push_back(
        site.ctRatio ? FillText(QT_TRANSLATE_NOOP("Engineering", "电流互感器变比：%1"),
                                {number(*site.ctRatio)})
                     : QT_TRANSLATE_NOOP("Engineering", "电流互感器变比：未给出（不计算 C/k）"));
    if (site.overvoltage())
        section.warnings.push_back(FillText(
            QT_TRANSLATE_NOOP(
                "Engineering",
                "电容器端电压 %1 V 超过额定电压的 1.1 倍（%2 V），请选用额定电压更高的电容器"),
            {number(site.capacitorVoltageV(), 1), number(1.1 * site.ratedVoltageV, 1)}));
    return section;
}

ReportSection groupSection(const GroupReport& group)
{
    const bool split = group.kind == GroupKind::Split;
    ReportSection section;
    section.title = split ? QT_TRANSLATE_NOOP("Engineering", "分补（单相，相对中性线）")
                          : QT_TRANSLATE_NOOP("Engineering", "共补（三相）");
    section.lines.push_back(
        FillText(split ? QT_TRANSLATE_NOOP("Engineering", "输出编码 %1，%2 路（每相）")
                       : QT_TRANSLATE_NOOP("Engineering", "输出编码 %1，%2 路"),
                 {group.coding, std::to_string(group.loops)}));
    section.lines.push_back(FillText(
        QT_TRANSLATE_NOOP("Engineering", "C1 容量 %1 kvar，实际 %2 kvar，电流 %3 A；C/k %4"),
        {number(group.c1Kvar), number(group.c1EffectiveKvar), number(group.c1CurrentA),
         group.cK ? number(*group.cK, 3) : std::string("-")}));
    section.lines.push_back(FillText(
        split ? QT_TRANSLATE_NOOP("Engineering", "投切级数 %1（%2 倍 C1，每相），分辨率 %3")
              : QT_TRANSLATE_NOOP("Engineering", "投切级数 %1（%2 倍 C1），分辨率 %3"),
        {std::to_string(group.levels.size()), levelsText(group.levels),
         group.totalKvar > 0.0 ? number(group.resolutionPercent) + "%" : std::string("-")}));
    section.lines.push_back(
        FillText(split ? QT_TRANSLATE_NOOP("Engineering", "合计 %1 kvar，实际 %2 kvar（三相）")
                       : QT_TRANSLATE_NOOP("Engineering", "合计 %1 kvar，实际 %2 kvar"),
                 {number(group.totalKvar), number(group.totalEffectiveKvar)}));
    section.table.header = {QT_TRANSLATE_NOOP("Engineering", "输出"),
                            QT_TRANSLATE_NOOP("Engineering", "系数"),
                            QT_TRANSLATE_NOOP("Engineering", "额定容量(kvar)"),
                            QT_TRANSLATE_NOOP("Engineering", "实际容量(kvar)"),
                            QT_TRANSLATE_NOOP("Engineering", "电流(A)"),
                            QT_TRANSLATE_NOOP("Engineering", "设计电流(A)"),
                            QT_TRANSLATE_NOOP("Engineering", "熔断器(A)")};
    for (const StepReport& step : group.steps)
        section.table.rows.push_back(
            {step.output, std::to_string(step.factor), number(step.kvar),
             number(step.effectiveKvar), number(step.currentA), number(step.designCurrentA),
             step.fuseA            ? std::to_string(*step.fuseA)
             : step.currentA > 0.0 ? QT_TRANSLATE_NOOP("Engineering", "超出 630")
                                   : "-"});
    return section;
}

ReportSection totalSection(const SchemeReport& report)
{
    ReportSection section;
    section.title = QT_TRANSLATE_NOOP("Engineering", "合计");
    section.lines.push_back(
        FillText(QT_TRANSLATE_NOOP("Engineering", "总容量 %1 kvar，实际 %2 kvar；总电流 %3 A"),
                 {number(report.totalKvar), number(report.totalEffectiveKvar),
                  number(report.bankCurrentA)}));
    return section;
}

ReportSection bomSection(const SchemeReport& report)
{
    ReportSection section;
    section.title = QT_TRANSLATE_NOOP("Engineering", "材料清单");
    section.table.header = {QT_TRANSLATE_NOOP("Engineering", "名称"),
                            QT_TRANSLATE_NOOP("Engineering", "类型"),
                            QT_TRANSLATE_NOOP("Engineering", "容量(kvar)"),
                            QT_TRANSLATE_NOOP("Engineering", "额定电压(V)"),
                            QT_TRANSLATE_NOOP("Engineering", "额定电流(A)"),
                            QT_TRANSLATE_NOOP("Engineering", "数量")};
    const auto optional = [](const std::optional<double>& value, int decimals) {
        return value ? number(*value, decimals) : std::string("-");
    };
    for (const BomItem& item : report.bom)
        section.table.rows.push_back({BomItemName(item.kind), PhasesName(item.phases),
                                      optional(item.kvar, 2), optional(item.ratedVoltageV, 1),
                                      optional(item.ratingA, 1), std::to_string(item.count)});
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

void TranslateSections(std::vector<ReportSection>& sections, const base::TextTranslator& translate)
{
    if (!translate)
        return;
    const auto each = [&](std::vector<std::string>& texts) {
        for (std::string& text : texts)
            text = translate(text);
    };
    for (ReportSection& section : sections) {
        section.title = translate(section.title);
        each(section.lines);
        each(section.warnings);
        each(section.table.header);
        for (auto& row : section.table.rows)
            each(row);
    }
}

std::string ReportText(std::vector<ReportSection> sections, const base::TextTranslator& translate)
{
    TranslateSections(sections, translate);
    const auto shown = [&](const std::string& text) { return translate ? translate(text) : text; };
    std::string text;
    for (const ReportSection& section : sections) {
        if (!text.empty())
            text += '\n';
        text += shown(FillText(QT_TRANSLATE_NOOP("Engineering", "【%1】"), {section.title})) + '\n';
        for (const std::string& warning : section.warnings)
            text += shown(FillText(QT_TRANSLATE_NOOP("Engineering", "警告：%1"), {warning})) + '\n';
        for (const std::string& line : section.lines)
            text += line + '\n';
        const ReportTable& table = section.table;
        if (table.header.empty())
            continue;
        std::vector<std::size_t> widths(table.header.size(), 0);
        const auto measure = [&](const std::vector<std::string>& row) {
            for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
                widths[c] = std::max(widths[c], columns(row[c]));
        };
        measure(table.header);
        for (const auto& row : table.rows)
            measure(row);
        const auto print = [&](const std::vector<std::string>& row) {
            std::string line;
            for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) {
                line += row[c];
                if (c + 1 < row.size())
                    line += std::string(widths[c] - columns(row[c]) + 2, ' ');
            }
            text += line + '\n';
        };
        print(table.header);
        for (const auto& row : table.rows)
            print(row);
    }
    return text;
}

}  // namespace corvana::engineering
