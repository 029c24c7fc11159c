// SPDX-License-Identifier: GPL-3.0-or-later
#include "engineering/report_sections.h"

#include <algorithm>

#include "engineering/report_numbers.h"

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

ReportSection siteSection(const SiteConditions& site, const NumberStyle& style)
{
    const auto number = [&](double value, Quantity quantity, int decimals = 2) {
        return Figure(value, quantity, style, decimals);
    };
    ReportSection section;
    section.title = CORVANA_TEXT("Engineering", "现场条件");
    section.lines.push_back(
        CORVANA_TEXT("Engineering", "电网：%1 V，%2 Hz；电容器额定：%3 V，%4 Hz")
            .arg(number(site.voltageV, Quantity::Nominal))
            .arg(number(site.frequencyHz, Quantity::Nominal))
            .arg(number(site.ratedVoltageV, Quantity::Nominal))
            .arg(number(site.ratedFrequencyHz, Quantity::Nominal)));
    const std::optional<double> order = site.tuningOrder();
    if (order)
        section.lines.push_back(
            CORVANA_TEXT("Engineering", "电抗率：%1%，调谐次数 %2，调谐频率 %3 Hz")
                .arg(number(site.detuningPercent, Quantity::Nominal))
                .arg(number(*order, Quantity::Order))
                .arg(number(*site.tuningFrequencyHz(), Quantity::Frequency, 1)));
    else
        section.lines.push_back(CORVANA_TEXT("Engineering", "电抗率：无电抗器"));
    section.lines.push_back(
        CORVANA_TEXT("Engineering", "电容器端电压：%1 V；实际容量为额定容量的 %2%")
            .arg(number(site.capacitorVoltageV(), Quantity::Voltage, 1))
            .arg(number(site.outputFactor() * 100.0, Quantity::Percent)));
    if (site.ctRatio && !site.ctWritten.empty())
        section.lines.push_back(CORVANA_TEXT("Engineering", "电流互感器：%1，变比 %2")
                                    .arg(base::Data(site.ctWritten))
                                    .arg(number(*site.ctRatio, Quantity::Nominal)));
    else
        section.lines.push_back(
            site.ctRatio ? CORVANA_TEXT("Engineering", "电流互感器变比：%1")
                               .arg(number(*site.ctRatio, Quantity::Nominal))
                         : CORVANA_TEXT("Engineering", "电流互感器变比：未给出（不计算 C/k）"));
    if (site.overvoltage())
        section.warnings.push_back(
            CORVANA_TEXT(
                "Engineering",
                "电容器端电压 %1 V 超过额定电压的 1.1 倍（%2 V），请选用额定电压更高的电容器")
                .arg(number(site.capacitorVoltageV(), Quantity::Voltage, 1))
                .arg(number(1.1 * site.ratedVoltageV, Quantity::Voltage, 1)));
    return section;
}

ReportSection groupSection(const GroupReport& group, const NumberStyle& style)
{
    const auto number = [&](double value, Quantity quantity, int decimals = 2) {
        return Figure(value, quantity, style, decimals);
    };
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
            .arg(number(group.c1Kvar, Quantity::Power))
            .arg(number(group.c1EffectiveKvar, Quantity::Power))
            .arg(number(group.c1CurrentA, Quantity::Current))
            .arg(group.cK ? number(*group.cK, Quantity::Ratio, 3) : Data("-")));
    section.lines.push_back(
        (split ? CORVANA_TEXT("Engineering", "投切级数 %1（%2 倍 C1，每相），分辨率 %3")
               : CORVANA_TEXT("Engineering", "投切级数 %1（%2 倍 C1），分辨率 %3"))
            .arg(whole(static_cast<int>(group.levels.size())))
            .arg(levelsText(group.levels))
            .arg(group.totalKvar > 0.0
                     ? Data(FigureText(group.resolutionPercent, Quantity::Percent, style) + "%")
                     : Data("-")));
    section.lines.push_back((split
                                 ? CORVANA_TEXT("Engineering", "合计 %1 kvar，实际 %2 kvar（三相）")
                                 : CORVANA_TEXT("Engineering", "合计 %1 kvar，实际 %2 kvar"))
                                .arg(number(group.totalKvar, Quantity::Power))
                                .arg(number(group.totalEffectiveKvar, Quantity::Power)));
    section.table.header = {CORVANA_TEXT("Engineering", "输出"),
                            CORVANA_TEXT("Engineering", "系数"),
                            CORVANA_TEXT("Engineering", "额定容量(kvar)"),
                            CORVANA_TEXT("Engineering", "实际容量(kvar)"),
                            CORVANA_TEXT("Engineering", "电流(A)"),
                            CORVANA_TEXT("Engineering", "设计电流(A)"),
                            CORVANA_TEXT("Engineering", "熔断器(A)"),
                            CORVANA_TEXT("Engineering", "电缆(mm²)")};
    for (const StepReport& step : group.steps)
        section.table.rows.push_back(
            {Data(step.output), whole(step.factor), number(step.kvar, Quantity::Power),
             number(step.effectiveKvar, Quantity::Power), number(step.currentA, Quantity::Current),
             number(step.designCurrentA, Quantity::Current),
             step.fuseA            ? whole(*step.fuseA)
             : step.currentA > 0.0 ? CORVANA_TEXT("Engineering", "超出 630")
                                   : Data("-"),
             step.cable            ? number(step.cable->crossSectionMm2, Quantity::Nominal, 1)
             : step.currentA > 0.0 ? CORVANA_TEXT("Engineering", "超出 300，并联")
                                   : Data("-")});
    return section;
}

ReportSection totalSection(const SchemeReport& report, const NumberStyle& style)
{
    const auto number = [&](double value, Quantity quantity) {
        return Figure(value, quantity, style);
    };
    ReportSection section;
    section.title = CORVANA_TEXT("Engineering", "合计");
    section.lines.push_back(CORVANA_TEXT("Engineering", "总容量 %1 kvar，实际 %2 kvar；总电流 %3 A")
                                .arg(number(report.totalKvar, Quantity::Power))
                                .arg(number(report.totalEffectiveKvar, Quantity::Power))
                                .arg(number(report.bankCurrentA, Quantity::Current)));
    if (const std::optional<double> shortfall = LoadShortfallKvar(report))
        section.warnings.push_back(ShortfallWarning(report.totalEffectiveKvar, *report.loadNeedKvar,
                                                    *shortfall, NeedSource::Load, style));
    return section;
}

ReportSection transformerSection(const TransformerStudy& study, const NumberStyle& style)
{
    const auto number = [&](double value, Quantity quantity, int decimals = 2) {
        return Figure(value, quantity, style, decimals);
    };
    const SupplyTransformer& transformer = study.transformer;
    ReportSection section;
    section.title = CORVANA_TEXT("Engineering", "变压器");
    section.lines.push_back(
        CORVANA_TEXT("Engineering", "变压器 %1 kVA，短路阻抗 %2%；%3")
            .arg(number(transformer.ratingKva, Quantity::Nominal))
            .arg(number(transformer.shortCircuitVoltagePercent, Quantity::Nominal))
            .arg(transformer.networkShortCircuitMva
                     ? CORVANA_TEXT("Engineering", "电网短路容量 %1 MVA")
                           .arg(number(*transformer.networkShortCircuitMva, Quantity::Nominal))
                     : CORVANA_TEXT("Engineering", "电网短路容量未给出（按无穷大电网）")));
    section.lines.push_back(CORVANA_TEXT("Engineering", "补偿处短路容量 Ssc：%1 kVA")
                                .arg(number(study.shortCircuitKva, Quantity::Power, 0)));
    if (study.noLoadKvar)
        section.lines.push_back(
            CORVANA_TEXT("Engineering",
                         "变压器自身无功（空载电流 %1%）：%2 kvar，宜在变压器侧固定补偿")
                .arg(number(*transformer.noLoadCurrentPercent, Quantity::Nominal))
                .arg(number(*study.noLoadKvar, Quantity::Power)));
    return section;
}

// Each level the bank switches with its resonance order; a long list keeps the levels that warn
// and the smallest and largest, for the rest lie between them.
ReportSection resonanceSection(const TransformerStudy& study, const NumberStyle& style)
{
    const auto number = [&](double value, Quantity quantity, int decimals = 2) {
        return Figure(value, quantity, style, decimals);
    };
    constexpr std::size_t kLevelsListed = 32;
    ReportSection section;
    section.title = CORVANA_TEXT("Engineering", "谐振校验");
    section.lines.push_back(CORVANA_TEXT("Engineering",
                                         "谐振次数 h = √(Ssc / Qc)；5、7、11、13 "
                                         "次谐波 ±10% 以内为谐振危险"));
    // One warning for each run of levels that resonate near the same harmonic.
    for (std::size_t first = 0; first < study.levels.size();) {
        const ResonanceLevel& low = study.levels[first];
        std::size_t last = first;
        while (low.warning && last + 1 < study.levels.size() && study.levels[last + 1].warning &&
               study.levels[last + 1].nearHarmonic == low.nearHarmonic)
            ++last;
        const ResonanceLevel& high = study.levels[last];
        if (low.warning)
            section.warnings.push_back(
                (first == last
                     ? CORVANA_TEXT("Engineering", "投入 %1 kvar 时谐振次数 %3，接近 %5 次谐波")
                     : CORVANA_TEXT("Engineering",
                                    "投入 %1 至 %2 kvar 时谐振次数 %3 至 %4，接近 %5 次谐波"))
                    .arg(number(low.kvar, Quantity::Power))
                    .arg(number(high.kvar, Quantity::Power))
                    // The order falls as the kvar rises: lowest first.
                    .arg(number(high.order, Quantity::Order))
                    .arg(number(low.order, Quantity::Order))
                    .arg(whole(*low.nearHarmonic)));
        first = last + 1;
    }
    if (study.tuningOrder)
        section.lines.push_back(
            CORVANA_TEXT("Engineering",
                         "已装电抗器（调谐次数 %1）：电容器组在调谐次数以上呈感性，"
                         "其上的谐波不会与之谐振")
                .arg(number(*study.tuningOrder, Quantity::Order)));
    if (study.detuningRecommended)
        section.lines.push_back(CORVANA_TEXT(
            "Engineering",
            "建议加装串联电抗器：电抗率 7%（调谐次数 3.78）或 5.67%（4.2），使调谐次数低于 "
            "4.3；有 3 次谐波时用 14%"));
    else if (!study.tuningOrder)
        section.lines.push_back(CORVANA_TEXT("Engineering", "各级均不接近特征谐波"));
    section.table.header = {
        CORVANA_TEXT("Engineering", "投入容量(kvar)"), CORVANA_TEXT("Engineering", "谐振次数"),
        CORVANA_TEXT("Engineering", "谐振频率(Hz)"), CORVANA_TEXT("Engineering", "接近谐波")};
    const bool shortened = study.levels.size() > kLevelsListed;
    for (std::size_t i = 0; i < study.levels.size(); ++i) {
        const ResonanceLevel& level = study.levels[i];
        if (shortened && !level.warning && i != 0 && i + 1 != study.levels.size())
            continue;
        section.table.rows.push_back(
            {number(level.kvar, Quantity::Power), number(level.order, Quantity::Order),
             number(level.frequencyHz, Quantity::Frequency, 1),
             !level.nearHarmonic ? Data("-")
             : level.warning
                 ? CORVANA_TEXT("Engineering", "%1 次（危险）").arg(whole(*level.nearHarmonic))
                 : CORVANA_TEXT("Engineering", "%1 次").arg(whole(*level.nearHarmonic))});
    }
    ReportPlot plot;
    plot.xTitle = CORVANA_TEXT("Engineering", "投入容量(kvar)");
    plot.yTitle = CORVANA_TEXT("Engineering", "谐振次数");
    ReportPlot::Series orders{CORVANA_TEXT("Engineering", "谐振次数"), {}};
    for (const ResonanceLevel& level : study.levels) {
        plot.x.push_back(level.kvar);
        orders.y.push_back(level.order);
    }
    plot.series.push_back(std::move(orders));
    for (const int harmonic : {5, 7, 11, 13})
        plot.references.push_back({static_cast<double>(harmonic), 0.1 * harmonic,
                                   CORVANA_TEXT("Engineering", "%1 次").arg(whole(harmonic))});
    section.plot = std::move(plot);
    if (shortened)
        section.lines.push_back(
            CORVANA_TEXT("Engineering", "共 %1 级，下表列出最小、最大与危险的各级")
                .arg(whole(static_cast<int>(study.levels.size()))));
    return section;
}

ReportSection bomSection(const SchemeReport& report)
{
    ReportSection section;
    section.title = CORVANA_TEXT("Engineering", "材料清单");
    section.table.header = BomColumns();
    const std::vector<MaterialRow> rows = Materials(report);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MaterialRow& row = rows[i];
        section.table.rows.push_back(
            {whole(static_cast<int>(i) + 1), row.name, row.typeRating, row.unit,
             row.quantity ? number(*row.quantity) : Data(std::string()), row.remarks});
    }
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

base::Message ShortfallWarning(double bankKvar, double needKvar, double shortfallKvar,
                               NeedSource source, const NumberStyle& style)
{
    const auto number = [&](double value) { return Figure(value, Quantity::Power, style); };
    return (source == NeedSource::Bills
                ? CORVANA_TEXT("Engineering",
                               "补偿容量不足：实际容量 %1 kvar，电费所需 %2 kvar，尚缺 %3 kvar")
                : CORVANA_TEXT("Engineering",
                               "补偿容量不足：实际容量 %1 kvar，负荷所需 %2 kvar，尚缺 %3 kvar"))
        .arg(number(bankKvar))
        .arg(number(needKvar))
        .arg(number(shortfallKvar));
}

std::vector<ReportSection> ReportSections(const SchemeReport& report,
                                          const std::optional<TransformerStudy>& transformer,
                                          const NumberStyle& style)
{
    std::vector<ReportSection> sections = {siteSection(report.site, style)};
    for (const GroupReport& group : report.groups)
        sections.push_back(groupSection(group, style));
    sections.push_back(totalSection(report, style));
    if (transformer) {
        sections.push_back(transformerSection(*transformer, style));
        sections.push_back(resonanceSection(*transformer, style));
    }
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
            // An empty last cell (a remark not given) leaves no padding at the line's end.
            line.erase(line.find_last_not_of(' ') + 1);
            text += line + '\n';
        }
    }
    return text;
}

}  // namespace corvana::engineering
