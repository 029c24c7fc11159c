// SPDX-License-Identifier: GPL-3.0-or-later
#include "engineering/scheme_report.h"

#include <csv.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "base/error.h"
#include "base/number_text.h"
#include "engine/coding_table.h"
#include "engineering/value_ranges.h"

namespace corvana::engineering {

namespace {

// The split C1 is held in single precision (8.33 is 8.329999923…); the report works with the
// decimal the user reads.
double decimalOf(float value)
{
    return base::textToDouble(base::generalText(value));
}

int codingIndex(const std::string& coding)
{
    const int index = engine::CodingTable::standard().indexOf(coding);
    if (index < 0)
        throw base::Error(base::ErrorKind::SubscriptOutOfRange);
    return index;
}

// The distinct sums of any choice of the factors, 0 included, ascending.
std::vector<int> switchingLevels(const std::vector<int>& factors)
{
    int total = 0;
    for (const int factor : factors)
        total += factor;
    std::vector<bool> reachable(static_cast<std::size_t>(total) + 1, false);
    reachable[0] = true;
    int reached = 0;
    for (const int factor : factors) {
        for (int sum = reached; sum >= 0; --sum)
            if (reachable[static_cast<std::size_t>(sum)])
                reachable[static_cast<std::size_t>(sum) + static_cast<std::size_t>(factor)] = true;
        reached += factor;
    }
    std::vector<int> levels;
    for (int sum = 0; sum <= total; ++sum)
        if (reachable[static_cast<std::size_t>(sum)])
            levels.push_back(sum);
    return levels;
}

GroupReport groupReport(GroupKind kind, const std::string& coding, int loops, double c1,
                        const SiteConditions& site)
{
    const int index = codingIndex(coding);
    const bool split = kind == GroupKind::Split;
    const double factor = site.outputFactor();
    const auto current = [&](double kvar) {
        return split ? SinglePhaseCurrentA(kvar, site.voltageV)
                     : ThreePhaseCurrentA(kvar, site.voltageV);
    };

    GroupReport group;
    group.kind = kind;
    group.coding = coding;
    group.loops = loops;
    group.c1Kvar = c1;
    group.c1EffectiveKvar = c1 * factor;
    group.c1CurrentA = current(group.c1EffectiveKvar);
    if (site.ctRatio)
        group.cK = group.c1CurrentA / *site.ctRatio;

    std::vector<int> factors;
    for (int k = 1; k <= loops; ++k)
        factors.push_back(engine::Factor(index, k));
    group.levels = switchingLevels(factors);

    const char* phases[] = {"A", "B", "C"};
    const int lines = split ? 3 : 1;
    for (int line = 0; line < lines; ++line) {
        for (int k = 1; k <= loops; ++k) {
            StepReport step;
            step.output = (split ? phases[line] : "G") + std::to_string(k);
            step.factor = factors[static_cast<std::size_t>(k - 1)];
            step.kvar = step.factor * c1;
            step.effectiveKvar = step.kvar * factor;
            step.currentA = current(step.effectiveKvar);
            step.designCurrentA = DesignCurrentA(step.currentA);
            step.fuseA = FuseRatingA(step.currentA);
            if (step.currentA > 0.0)
                step.cable = CableFor(step.designCurrentA, split ? 1 : 3);
            group.totalKvar += step.kvar;
            group.totalEffectiveKvar += step.effectiveKvar;
            group.steps.push_back(step);
        }
    }
    group.resolutionPercent = group.totalKvar > 0.0 ? c1 / group.totalKvar * 100.0 : 0.0;
    return group;
}

// Items of one kind, counted by what tells them apart, in the report's order.
void addItems(std::vector<BomItem>& bom, BomItem::Kind kind,
              const std::map<std::tuple<int, double, double>, int>& counted,
              const std::function<BomItem(int phases, double key, double extra)>& make)
{
    std::vector<std::pair<std::tuple<int, double, double>, int>> items(counted.begin(),
                                                                       counted.end());
    // Three-phase first, then ascending.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return std::get<0>(a.first) > std::get<0>(b.first);
    });
    for (const auto& [key, count] : items) {
        BomItem item = make(std::get<0>(key), std::get<1>(key), std::get<2>(key));
        item.kind = kind;
        item.phases = std::get<0>(key);
        item.count = count;
        bom.push_back(item);
    }
}

std::vector<BomItem> billOfMaterials(const std::vector<GroupReport>& groups,
                                     const SiteConditions& site)
{
    std::map<std::tuple<int, double, double>, int> capacitors;
    std::map<std::tuple<int, double, double>, int> switches;
    std::map<std::tuple<int, double, double>, int> fuses;
    std::map<std::tuple<int, double, double>, int> cables;
    for (const GroupReport& group : groups) {
        const bool split = group.kind == GroupKind::Split;
        const int phases = split ? 1 : 3;
        // A single-phase capacitor sits between a phase and neutral: rated for the phase
        // voltage, so that the ratio U/Un, and with it what it delivers, is the common one's.
        const double ratedVoltage =
            split ? site.ratedVoltageV / std::sqrt(3.0) : site.ratedVoltageV;
        for (const StepReport& step : group.steps) {
            ++capacitors[{phases, step.kvar, ratedVoltage}];
            ++switches[{phases, step.kvar, step.designCurrentA}];
            // One fuse in each line of a three-phase step, one in the phase of a single-phase
            // capacitor; a step beyond the largest rating gets a fuse of no standard rating.
            fuses[{phases, step.fuseA ? *step.fuseA : -1.0, 0.0}] += split ? 1 : 3;
            // One cable a step that draws current; beyond the largest cross-section, one entry
            // for the parallel cables the site chooses.
            if (step.currentA > 0.0)
                ++cables[{phases, step.cable ? step.cable->crossSectionMm2 : 1e9,
                          step.cable ? step.cable->capacityA : -1.0}];
        }
    }
    std::vector<BomItem> bom;
    addItems(bom, BomItem::Kind::Capacitor, capacitors, [](int, double kvar, double voltage) {
        BomItem item;
        item.kvar = kvar;
        item.ratedVoltageV = voltage;
        return item;
    });
    addItems(bom, BomItem::Kind::Switch, switches, [](int, double kvar, double rating) {
        BomItem item;
        item.kvar = kvar;
        item.ratingA = rating;
        return item;
    });
    addItems(bom, BomItem::Kind::Fuse, fuses, [](int, double rating, double) {
        BomItem item;
        if (rating >= 0.0)
            item.ratingA = rating;
        return item;
    });
    addItems(bom, BomItem::Kind::Cable, cables, [](int, double crossSection, double capacity) {
        BomItem item;
        if (capacity >= 0.0) {
            item.crossSectionMm2 = crossSection;
            item.ratingA = capacity;
        }
        return item;
    });
    return bom;
}

base::Message number(double value, int decimals = 2)
{
    return base::Data(ReportNumber(value, decimals));
}

// "三相 25 kvar", the kind and size every row of a step's parts starts with.
base::Message sized(const BomItem& item)
{
    return CORVANA_TEXT("Engineering", "%1 %2 kvar")
        .arg(PhasesName(item.phases))
        .arg(number(*item.kvar));
}

// A cell as a spreadsheet reads it back as the same text: quoted where it holds a separator, a
// quote or a line end, and a text typed by hand that starts as a formula would kept as text (a
// leading apostrophe), so that opening the bill never runs what a cabinet item's name says.
std::string csvCell(std::string text)
{
    if (!text.empty() && std::string("=+-@\t\r").find(text.front()) != std::string::npos)
        text.insert(text.begin(), '\'');
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted(text.size() * 2 + 2, '\0');
    quoted.resize(csv_write(quoted.data(), quoted.size(), text.data(), text.size()));
    return quoted;
}

}  // namespace

std::string ReportNumber(double value, int decimals)
{
    // Absurdly small loads can leave a result beyond any number (a current of 1/0).
    return std::isfinite(value) ? base::trimmedFixedText(value, decimals) : "-";
}

SchemeReport BuildSchemeReport(const engine::SchemeParams& scheme, const SiteConditions& site)
{
    site.check();
    SchemeReport report;
    report.site = site;
    // Only the C1 of a group with loops is a capacity the report works with.
    if (scheme.loopsCommon > 0) {
        kC1Range.require(scheme.c1Common);
        report.groups.push_back(groupReport(GroupKind::Common, scheme.codingCommon,
                                            scheme.loopsCommon, scheme.c1Common, site));
    }
    if (scheme.loopsSplit > 0) {
        const double c1 = decimalOf(scheme.c1Split);
        kC1Range.require(c1);
        report.groups.push_back(
            groupReport(GroupKind::Split, scheme.codingSplit, scheme.loopsSplit, c1, site));
    }
    for (const GroupReport& group : report.groups) {
        report.totalKvar += group.totalKvar;
        report.totalEffectiveKvar += group.totalEffectiveKvar;
    }
    report.bankCurrentA = ThreePhaseCurrentA(report.totalEffectiveKvar, site.voltageV);
    report.bom = billOfMaterials(report.groups, site);
    return report;
}

void TakeController(SchemeReport& report, const engine::DrawingContext& context)
{
    report.controllerModel = context.modelName;
    report.slaveUnitLoops.clear();
    if (!context.hasSlaveUnits)
        return;
    for (const int loops : {context.slave1Loops, context.slave2Loops})
        if (loops > 0)
            report.slaveUnitLoops.push_back(loops);
}

std::vector<MaterialRow> Materials(const SchemeReport& report)
{
    using base::Data;
    const SiteConditions& site = report.site;
    std::vector<MaterialRow> rows;
    const auto piece = CORVANA_TEXT("Engineering", "台");
    const auto each = CORVANA_TEXT("Engineering", "只");
    if (!report.controllerModel.empty()) {
        const base::Message model = Data(report.controllerModel);
        const bool slaves = !report.slaveUnitLoops.empty();
        rows.push_back({CORVANA_TEXT("Engineering", "无功补偿控制器"), model, piece, 1.0,
                        slaves ? CORVANA_TEXT("Engineering", "主机") : Data(std::string())});
        if (slaves) {
            base::Message loops = Data(std::to_string(report.slaveUnitLoops.front()));
            for (std::size_t i = 1; i < report.slaveUnitLoops.size(); ++i)
                loops = CORVANA_TEXT("Engineering", "%1，%2")
                            .arg(std::move(loops))
                            .arg(Data(std::to_string(report.slaveUnitLoops[i])));
            rows.push_back({CORVANA_TEXT("Engineering", "控制器从机"), model, piece,
                            static_cast<double>(report.slaveUnitLoops.size()),
                            CORVANA_TEXT("Engineering", "各台所带回路：%1").arg(std::move(loops))});
        }
    }
    const auto items = [&](BomItem::Kind kind, const auto& add) {
        for (const BomItem& item : report.bom)
            if (item.kind == kind)
                add(item);
    };
    const auto splitRemark = [](const BomItem& item) {
        return item.phases == 1 ? CORVANA_TEXT("Engineering", "分补，接于相与中性线之间")
                                : Data(std::string());
    };
    items(BomItem::Kind::Capacitor, [&](const BomItem& item) {
        rows.push_back({CORVANA_TEXT("Engineering", "电容器"),
                        CORVANA_TEXT("Engineering", "%1 %2 V %3 Hz")
                            .arg(sized(item))
                            .arg(number(*item.ratedVoltageV, 1))
                            .arg(number(site.ratedFrequencyHz, 1)),
                        piece, static_cast<double>(item.count), splitRemark(item)});
    });
    // A reactor is ordered for the capacitor it is matched with (its nameplate kvar and voltage)
    // and its p: that is how makers list them. What it carries itself at the site, p times the
    // capacitor's kvar at its raised terminal voltage, is the remark.
    if (site.detuningPercent > 0.0) {
        const double p = site.detuningPercent / 100.0;
        items(BomItem::Kind::Capacitor, [&](const BomItem& item) {
            const double reactorKvar = p * *item.kvar * site.outputFactor() / (1.0 - p);
            rows.push_back(
                {CORVANA_TEXT("Engineering", "串联电抗器"),
                 CORVANA_TEXT("Engineering", "%1，电抗率 %2%，配 %3 V 电容器")
                     .arg(sized(item))
                     .arg(number(site.detuningPercent))
                     .arg(number(*item.ratedVoltageV, 1)),
                 piece, static_cast<double>(item.count),
                 CORVANA_TEXT("Engineering", "现场电抗器容量约 %1 kvar").arg(number(reactorKvar))});
        });
    }
    items(BomItem::Kind::Switch, [&](const BomItem& item) {
        rows.push_back({CORVANA_TEXT("Engineering", "投切开关"),
                        CORVANA_TEXT("Engineering", "%1，额定电流不小于 %2 A")
                            .arg(sized(item))
                            .arg(number(*item.ratingA, 1)),
                        each, static_cast<double>(item.count), splitRemark(item)});
    });
    items(BomItem::Kind::Fuse, [&](const BomItem& item) {
        rows.push_back({CORVANA_TEXT("Engineering", "熔断器"),
                        item.ratingA
                            ? CORVANA_TEXT("Engineering", "gG %1 A").arg(number(*item.ratingA, 0))
                            : CORVANA_TEXT("Engineering", "gG，超出 630 A，须另选"),
                        each, static_cast<double>(item.count),
                        item.phases == 1 ? CORVANA_TEXT("Engineering", "单相每步一只")
                                         : CORVANA_TEXT("Engineering", "三相每步每相一只")});
    });
    // A cable is bought by the metre and how far it runs is the site's: the bill counts the runs
    // and leaves the quantity to whoever knows the cabinet's layout.
    items(BomItem::Kind::Cable, [&](const BomItem& item) {
        rows.push_back({CORVANA_TEXT("Engineering", "铜芯电缆"),
                        item.crossSectionMm2
                            ? CORVANA_TEXT("Engineering", "%1 %2 mm²，载流量 %3 A")
                                  .arg(PhasesName(item.phases))
                                  .arg(number(*item.crossSectionMm2, 1))
                                  .arg(number(*item.ratingA, 1))
                            : CORVANA_TEXT("Engineering", "%1，超出 300 mm²，须并联")
                                  .arg(PhasesName(item.phases)),
                        CORVANA_TEXT("Engineering", "m"), std::nullopt,
                        CORVANA_TEXT("Engineering", "%1 路，长度按现场")
                            .arg(Data(std::to_string(item.count)))});
    });
    // The controller measures one line's current: one transformer, as the user gave it.
    if (site.ctRatio)
        rows.push_back({CORVANA_TEXT("Engineering", "电流互感器"),
                        site.ctWritten.empty()
                            ? CORVANA_TEXT("Engineering", "变比 %1").arg(number(*site.ctRatio))
                            : Data(site.ctWritten),
                        each, 1.0, CORVANA_TEXT("Engineering", "控制器测量用")});
    for (const CabinetItem& item : report.cabinetItems)
        rows.push_back({Data(item.name), Data(item.typeRating), Data(item.unit), item.quantity,
                        Data(item.remarks)});
    return rows;
}

std::optional<double> LoadShortfallKvar(const SchemeReport& report)
{
    if (!report.loadNeedKvar || report.totalEffectiveKvar >= *report.loadNeedKvar)
        return std::nullopt;
    return *report.loadNeedKvar - report.totalEffectiveKvar;
}

base::Message BomItemName(const BomItem& item)
{
    switch (item.kind) {
        case BomItem::Kind::Capacitor:
            return CORVANA_TEXT("Engineering", "电容器");
        case BomItem::Kind::Switch:
            return CORVANA_TEXT("Engineering", "投切开关");
        case BomItem::Kind::Fuse:
            return CORVANA_TEXT("Engineering", "熔断器");
        case BomItem::Kind::Cable:
            return item.crossSectionMm2
                       ? CORVANA_TEXT("Engineering", "铜芯电缆 %1 mm²")
                             .arg(ReportNumber(*item.crossSectionMm2, 1))
                       : CORVANA_TEXT("Engineering", "铜芯电缆（超出 300 mm²，须并联）");
    }
    return {};
}

base::Message PhasesName(int phases)
{
    return phases == 1 ? CORVANA_TEXT("Engineering", "单相") : CORVANA_TEXT("Engineering", "三相");
}

std::vector<base::Message> BomColumns()
{
    return {CORVANA_TEXT("Engineering", "序号"),     CORVANA_TEXT("Engineering", "名称"),
            CORVANA_TEXT("Engineering", "型号规格"), CORVANA_TEXT("Engineering", "单位"),
            CORVANA_TEXT("Engineering", "数量"),     CORVANA_TEXT("Engineering", "备注")};
}

std::string BomCsv(const SchemeReport& report, const base::TextCatalogue& catalogue)
{
    std::string csv = "\xEF\xBB\xBF";
    const std::vector<base::Message> header = BomColumns();
    for (std::size_t i = 0; i < header.size(); ++i)
        csv += (i == 0 ? "" : ",") + header[i].text(catalogue);
    csv += "\r\n";
    const std::vector<MaterialRow> rows = Materials(report);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MaterialRow& row = rows[i];
        csv += std::to_string(i + 1) + "," + csvCell(row.name.text(catalogue)) + "," +
               csvCell(row.typeRating.text(catalogue)) + "," + csvCell(row.unit.text(catalogue)) +
               "," + (row.quantity ? ReportNumber(*row.quantity, 2) : std::string()) + "," +
               csvCell(row.remarks.text(catalogue)) + "\r\n";
    }
    return csv;
}

}  // namespace corvana::engineering
