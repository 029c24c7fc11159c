#include "engineering/report_sections.h"

#include <algorithm>

namespace corvana::engineering {

namespace {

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
    section.title = "现场条件";
    section.lines.push_back("电网：" + number(site.voltageV) + " V，" + number(site.frequencyHz) +
                            " Hz；电容器额定：" + number(site.ratedVoltageV) + " V，" +
                            number(site.ratedFrequencyHz) + " Hz");
    const std::optional<double> order = site.tuningOrder();
    if (order)
        section.lines.push_back("电抗率：" + number(site.detuningPercent) + "%，调谐次数 " +
                                number(*order) + "，调谐频率 " +
                                number(*site.tuningFrequencyHz(), 1) + " Hz");
    else
        section.lines.push_back("电抗率：无电抗器");
    section.lines.push_back("电容器端电压：" + number(site.capacitorVoltageV(), 1) +
                            " V；实际容量为额定容量的 " + number(site.outputFactor() * 100.0) +
                            "%");
    section.lines.push_back(site.ctRatio ? "电流互感器变比：" + number(*site.ctRatio)
                                         : "电流互感器变比：未给出（不计算 C/k）");
    if (site.overvoltage())
        section.warnings.push_back(
            "电容器端电压 " + number(site.capacitorVoltageV(), 1) + " V 超过额定电压的 1.1 倍（" +
            number(1.1 * site.ratedVoltageV, 1) + " V），请选用额定电压更高的电容器");
    return section;
}

ReportSection groupSection(const GroupReport& group)
{
    const bool split = group.kind == GroupKind::Split;
    ReportSection section;
    section.title = split ? "分补（单相，相对中性线）" : "共补（三相）";
    section.lines.push_back("输出编码 " + group.coding + "，" + std::to_string(group.loops) +
                            (split ? " 路（每相）" : " 路"));
    section.lines.push_back("C1 容量 " + number(group.c1Kvar) + " kvar，实际 " +
                            number(group.c1EffectiveKvar) + " kvar，电流 " +
                            number(group.c1CurrentA) + " A；C/k " +
                            (group.cK ? number(*group.cK, 3) : std::string("-")));
    section.lines.push_back(
        "投切级数 " + std::to_string(group.levels.size()) + "（" + levelsText(group.levels) +
        " 倍 C1" + (split ? "，每相" : "") + "），分辨率 " +
        (group.totalKvar > 0.0 ? number(group.resolutionPercent) + "%" : std::string("-")));
    section.lines.push_back("合计 " + number(group.totalKvar) + " kvar，实际 " +
                            number(group.totalEffectiveKvar) + " kvar" + (split ? "（三相）" : ""));
    section.table.header = {"输出",    "系数",        "额定容量(kvar)", "实际容量(kvar)",
                            "电流(A)", "设计电流(A)", "熔断器(A)"};
    for (const StepReport& step : group.steps)
        section.table.rows.push_back({step.output, std::to_string(step.factor), number(step.kvar),
                                      number(step.effectiveKvar), number(step.currentA),
                                      number(step.designCurrentA),
                                      step.fuseA            ? std::to_string(*step.fuseA)
                                      : step.currentA > 0.0 ? "超出 630"
                                                            : "-"});
    return section;
}

ReportSection totalSection(const SchemeReport& report)
{
    ReportSection section;
    section.title = "合计";
    section.lines.push_back("总容量 " + number(report.totalKvar) + " kvar，实际 " +
                            number(report.totalEffectiveKvar) + " kvar；总电流 " +
                            number(report.bankCurrentA) + " A");
    return section;
}

ReportSection bomSection(const SchemeReport& report)
{
    ReportSection section;
    section.title = "材料清单";
    section.table.header = {"名称", "类型", "容量(kvar)", "额定电压(V)", "额定电流(A)", "数量"};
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

std::string ReportText(const std::vector<ReportSection>& sections)
{
    std::string text;
    for (const ReportSection& section : sections) {
        if (!text.empty())
            text += '\n';
        text += "【" + section.title + "】\n";
        for (const std::string& warning : section.warnings)
            text += "警告：" + warning + '\n';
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
