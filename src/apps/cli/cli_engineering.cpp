// SPDX-License-Identifier: GPL-3.0-or-later
// corvana-cli need and report: the kvar a load needs, and the report of a scheme at its site
// (steps, currents, fuses, C/k, levels, bill of materials) as text, CSV or JSON.
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>

#include "apps/cli/cli.h"
#include "apps/cli/cli_json.h"
#include "apps/cli/cli_options.h"
#include "apps/cli/cli_project.h"
#include "apps/cli/cli_values.h"
#include "base/error.h"
#include "base/message.h"
#include "base/text_util.h"
#include "engineering/compensation_need.h"
#include "engineering/report_sections.h"
#include "engineering/scheme_report.h"
#include "engineering/supply_transformer.h"
#include "engineering/tariff.h"
#include "engineering/value_ranges.h"
#include "project/design_book.h"
#include "project/project_file.h"

namespace corvana::cli {

namespace {

using engineering::ReportNumber;

// Widens an optional integer rating to an optional double so it can go to JsonNumber like the
// other figures. An absent rating stays absent.
std::optional<double> fuse(const std::optional<int>& rating)
{
    return rating ? std::optional<double>(*rating) : std::nullopt;
}

// Takes only the cross-section out of an optional cable size. With no cable chosen, the result
// stays empty.
std::optional<double> cableMm2(const std::optional<engineering::CableSize>& cable)
{
    return cable ? std::optional<double>(cable->crossSectionMm2) : std::nullopt;
}

// Writes the site's stored inputs beside the values SiteConditions derives from them (capacitor
// voltage, overvoltage, tuning order and frequency). A reader of the JSON then gets both without
// recomputing.
Json siteJson(const engineering::SiteConditions& site)
{
    Json json;
    json["voltage_v"] = JsonNumber(site.voltageV);
    json["frequency_hz"] = JsonNumber(site.frequencyHz);
    json["rated_voltage_v"] = JsonNumber(site.ratedVoltageV);
    json["rated_frequency_hz"] = JsonNumber(site.ratedFrequencyHz);
    json["detuning_percent"] = JsonNumber(site.detuningPercent);
    json["capacitor_voltage_v"] = JsonNumber(site.capacitorVoltageV());
    json["overvoltage"] = site.overvoltage();
    json["tuning_order"] = JsonNumber(site.tuningOrder());
    json["tuning_frequency_hz"] = JsonNumber(site.tuningFrequencyHz());
    json["ct_ratio"] = JsonNumber(site.ctRatio);
    return json;
}

// One object per step, with rated and effective kvar, current and design current side by side.
// Fuse and cable pass through the optional helpers, since a step may have neither.
Json stepJson(const engineering::StepReport& step)
{
    Json json;
    json["output"] = step.output;
    json["factor"] = step.factor;
    json["kvar"] = JsonNumber(step.kvar);
    json["effective_kvar"] = JsonNumber(step.effectiveKvar);
    json["current_a"] = JsonNumber(step.currentA);
    json["design_current_a"] = JsonNumber(step.designCurrentA);
    json["fuse_a"] = JsonNumber(fuse(step.fuseA));
    json["cable_mm2"] = JsonNumber(cableMm2(step.cable));
    return json;
}

// Any kind other than Split is written as "common". The steps array keeps the order of
// group.steps.
Json groupJson(const engineering::GroupReport& group)
{
    Json json;
    json["group"] = group.kind == engineering::GroupKind::Split ? "split" : "common";
    json["coding"] = group.coding;
    json["loops"] = group.loops;
    json["c1_kvar"] = JsonNumber(group.c1Kvar);
    json["c1_effective_kvar"] = JsonNumber(group.c1EffectiveKvar);
    json["c1_current_a"] = JsonNumber(group.c1CurrentA);
    json["c_k"] = JsonNumber(group.cK);
    json["levels"] = group.levels;
    json["resolution_percent"] = JsonNumber(group.resolutionPercent);
    json["total_kvar"] = JsonNumber(group.totalKvar);
    json["total_effective_kvar"] = JsonNumber(group.totalEffectiveKvar);
    // Creates the array before the loop, so a group with no steps still has an empty "steps"
    // array.
    json["steps"] = Json::array();
    for (const engineering::StepReport& step : group.steps)
        json["steps"].push_back(stepJson(step));
    return json;
}

Json bomItemJson(const engineering::BomItem& item)
{
    // Indexed by the integer value of BomItem::Kind, so this order has to match the enumerators'
    // order. A new kind needs a new name here.
    static const char* const kinds[] = {"capacitor", "switch", "fuse", "cable"};
    Json json;
    json["item"] = kinds[static_cast<int>(item.kind)];
    json["phases"] = item.phases;
    json["kvar"] = JsonNumber(item.kvar);
    json["rated_voltage_v"] = JsonNumber(item.ratedVoltageV);
    json["rating_a"] = JsonNumber(item.ratingA);
    json["count"] = item.count;
    // Only cable rows carry a cross-section; the other kinds leave the key out entirely.
    if (item.kind == engineering::BomItem::Kind::Cable)
        json["cable_mm2"] = JsonNumber(item.crossSectionMm2);
    return json;
}

// Adds transformer, resonance and detuning_recommended: null all three without a transformer.
void addTransformerJson(Json& json, const std::optional<engineering::TransformerStudy>& study)
{
    // Writing explicit nulls keeps all three keys present, so the JSON has the same shape with or
    // without a transformer.
    if (!study) {
        json["transformer"] = nullptr;
        json["resonance"] = nullptr;
        json["detuning_recommended"] = nullptr;
        return;
    }
    const engineering::SupplyTransformer& transformer = study->transformer;
    // Writing through the reference builds the nested "transformer" object in place inside json.
    Json& rating = json["transformer"];
    rating["kva"] = JsonNumber(transformer.ratingKva);
    rating["uk_percent"] = JsonNumber(transformer.shortCircuitVoltagePercent);
    rating["network_mva"] = JsonNumber(transformer.networkShortCircuitMva);
    rating["sc_kva"] = JsonNumber(study->shortCircuitKva);
    rating["no_load_kvar"] = JsonNumber(study->noLoadKvar);
    // Assigns an empty array first and keeps a reference to it, so entries are pushed straight
    // into the report's "resonance" key. With no levels, the array stays empty.
    Json& resonance = json["resonance"] = Json::array();
    for (const engineering::ResonanceLevel& level : study->levels) {
        Json entry;
        entry["kvar"] = JsonNumber(level.kvar);
        entry["order"] = JsonNumber(level.order);
        entry["frequency_hz"] = JsonNumber(level.frequencyHz);
        entry["warning"] = level.warning;
        // A level with no nearby harmonic gets an explicit null rather than a missing key.
        entry["near_harmonic"] = level.nearHarmonic ? Json(*level.nearHarmonic) : Json(nullptr);
        resonance.push_back(std::move(entry));
    }
    json["detuning_recommended"] = study->detuningRecommended;
}

// The buyer's rows, their texts in the command line's language.
Json materialsJson(const engineering::SchemeReport& report, const Options& options)
{
    Json json = Json::array();
    // The rows come from engineering::Materials, which builds them from the report. Only the texts
    // are translated here, through options.shown.
    const std::vector<engineering::MaterialRow> rows = engineering::Materials(report);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const engineering::MaterialRow& row = rows[i];
        Json entry;
        // Numbers the rows from 1, as a printed list does, not from the vector index.
        entry["no"] = static_cast<int>(i) + 1;
        entry["name"] = options.shown(row.name);
        entry["type_rating"] = options.shown(row.typeRating);
        entry["unit"] = options.shown(row.unit);
        entry["quantity"] = JsonNumber(row.quantity);
        entry["remarks"] = options.shown(row.remarks);
        json.push_back(std::move(entry));
    }
    return json;
}

// Key order follows the report: site, groups, totals, BOM, then the transformer keys, the
// materials and the load figures. The shortfall is not stored in the report; LoadShortfallKvar
// derives it.
Json reportJson(const engineering::SchemeReport& report,
                const std::optional<engineering::TransformerStudy>& transformer,
                const Options& options)
{
    Json json;
    json["site"] = siteJson(report.site);
    json["groups"] = Json::array();
    for (const engineering::GroupReport& group : report.groups)
        json["groups"].push_back(groupJson(group));
    json["total_kvar"] = JsonNumber(report.totalKvar);
    json["total_effective_kvar"] = JsonNumber(report.totalEffectiveKvar);
    json["bank_current_a"] = JsonNumber(report.bankCurrentA);
    json["bom"] = Json::array();
    for (const engineering::BomItem& item : report.bom)
        json["bom"].push_back(bomItemJson(item));
    // Passes the study, which may be empty; the helper then writes null for all three transformer
    // keys.
    addTransformerJson(json, transformer);
    json["materials"] = materialsJson(report, options);
    json["load_need_kvar"] = JsonNumber(report.loadNeedKvar);
    json["load_shortfall_kvar"] = JsonNumber(engineering::LoadShortfallKvar(report));
    return json;
}

// billed is in hundredths, so 86 becomes pf 0.86. percent and yuan arrive already scaled by the
// caller.
Json tariffJson(int billed, double standard, double percent, const std::optional<double>& yuan)
{
    Json json;
    json["pf"] = JsonNumber(billed / 100.0);
    json["standard"] = JsonNumber(standard);
    json["adjustment_percent"] = JsonNumber(percent);
    json["adjustment_yuan"] = JsonNumber(yuan);
    return json;
}

Json needJson(const engineering::CompensationNeed& need)
{
    Json json;
    json["p_kw"] = JsonNumber(need.activePowerKw);
    json["s_kva"] = JsonNumber(need.apparentPowerKva);
    json["q_kvar"] = JsonNumber(need.reactivePowerKvar);
    json["qc_kvar"] = JsonNumber(need.requiredKvar);
    json["qc_rounded_kvar"] = JsonNumber(need.requiredRoundedKvar);
    json["pf_after"] = JsonNumber(need.powerFactorAfter);
    json["leading"] = need.leading;
    json["current_after_a"] = JsonNumber(need.currentAfterA);
    return json;
}

// A power factor in hundredths as a bill prints it: 0.86, 1.00.
std::string hundredthsText(int hundredths)
{
    // Pads a one-digit remainder with a zero. For example, 5 gives "0.05", 86 gives "0.86" and 100
    // gives "1.00".
    const std::string digits = std::to_string(hundredths % 100);
    return std::to_string(hundredths / 100) + "." + (digits.size() == 1 ? "0" : "") + digits;
}

// --transformer-kva and --uk together, with --i0 and --network-mva beside them; none without.
// A project's transformer is the start: each option given overrides its value.
std::optional<engineering::SupplyTransformer> transformerOptions(
    const Options& options, const std::optional<engineering::SupplyTransformer>& projectTransformer)
{
    // If none of the four options is given, the project's transformer is returned as is, and that
    // may be none at all.
    if (!AnyOption(options, {"--transformer-kva", "--uk", "--i0", "--network-mva"}))
        return projectTransformer;
    // Without a project transformer there is nothing to override, so the rating and uk must both
    // come from the command line. With one, any subset of the options may be given.
    if (!projectTransformer && (!options.has("--transformer-kva") || !options.has("--uk")))
        throw BadCommandLine{CORVANA_TEXT("Cli", "选项 --transformer-kva 与 --uk 须同时给出")};
    // Starts from the project's values, or from a default-constructed transformer when there is
    // none. Options not given keep those values.
    engineering::SupplyTransformer transformer =
        projectTransformer.value_or(engineering::SupplyTransformer{});
    if (options.has("--transformer-kva"))
        transformer.ratingKva = NumberOption(options, "--transformer-kva");
    if (options.has("--uk"))
        transformer.shortCircuitVoltagePercent = NumberOption(options, "--uk");
    if (options.has("--i0"))
        transformer.noLoadCurrentPercent = NumberOption(options, "--i0");
    if (options.has("--network-mva"))
        transformer.networkShortCircuitMva = NumberOption(options, "--network-mva");
    // The lambda returns 0 only because RefusingBadValues hands back its lambda's result, as its
    // use with the standard below shows. A failed check surfaces through that helper.
    RefusingBadValues([&] {
        transformer.check();
        return 0;
    });
    return transformer;
}

}  // namespace

int RunTariff(const Options& options, const std::string&, std::ostream& out, std::ostream&)
{
    // Any energy option selects the energy route, --kvarh-export included, even when it is given
    // alone.
    const bool byEnergy =
        options.has("--kwh") || options.has("--kvarh") || options.has("--kvarh-export");
    // Rejects --pf given together with energy options, and neither given. In energy mode, --kwh
    // and --kvarh are both required, so --kvarh-export alone fails here.
    if (options.has("--pf") == byEnergy ||
        (byEnergy && (!options.has("--kwh") || !options.has("--kvarh"))))
        throw BadCommandLine{
            CORVANA_TEXT("Cli", "须给出 --pf，或 --kwh 与 --kvarh（不能同时给出）")};
    if (!options.has("--standard"))
        throw BadCommandLine{CORVANA_TEXT("Cli", "缺少选项 --standard")};
    // The numeric standard must name a known PowerFactorStandard; a number that does not is
    // refused through RefusingBadValues.
    const engineering::PowerFactorStandard standard = RefusingBadValues(
        [&] { return engineering::PowerFactorStandardOf(NumberOption(options, "--standard")); });
    const std::optional<double> fee = OptionalNumber(options, "--fee");
    int billed = 0;
    if (byEnergy) {
        engineering::MonthEnergy energy;
        energy.kwh = NumberOption(options, "--kwh");
        energy.kvarh = NumberOption(options, "--kvarh");
        // An absent export reading counts as zero.
        energy.kvarhExport = OptionalNumber(options, "--kvarh-export").value_or(0.0);
        billed = RefusingBadValues([&] { return engineering::BilledPowerFactor(energy); });
    } else {
        // A power factor as the bill states it, two decimals; more are rounded as the bill
        // rounds the energies' ratio.
        const double pf = NumberOption(options, "--pf");
        RefusingBadValues([&] {
            // The range is checked before the value is turned into hundredths, so an out-of-range
            // pf never reaches PowerFactorHundredths.
            engineering::kBilledPowerFactorRange.require(pf);
            return 0;
        });
        billed = engineering::PowerFactorHundredths(pf);
    }
    if (fee)
        RefusingBadValues([&] {
            engineering::kMonthFeeRange.require(*fee);
            return 0;
        });
    // The adjustment is an integer in hundredths of a percent. For example, 150 gives percent 1.5,
    // and with a fee of 2000 the amount is 2000 × 150 / 10000 = 30.
    const int adjustment = engineering::FeeAdjustment(billed, standard);
    const double percent = adjustment / 100.0;
    const std::optional<double> yuan =
        fee ? std::optional<double>(*fee * adjustment / 10000.0) : std::nullopt;
    // The standard's enumerator value is in hundredths, as the hundredthsText call below also
    // assumes.
    const double standardValue = static_cast<int>(standard) / 100.0;
    if (options.has("--json")) {
        out << JsonLine(tariffJson(billed, standardValue, percent, yuan));
        return kSuccess;
    }
    // Two decimals unless a caller asks for another count.
    const auto figure = [](double value, int decimals = 2) {
        return base::Data(ReportNumber(value, decimals));
    };
    const auto line = [&](const base::Message& message) { out << options.shown(message) << '\n'; };
    line(CORVANA_TEXT("Cli", "月平均功率因数：%1（考核标准 %2）")
             .arg(base::Data(hundredthsText(billed)))
             .arg(base::Data(hundredthsText(static_cast<int>(standard)))));
    // Uses the absolute value because the direction is carried by the wording chosen below, not by
    // a sign.
    const base::Message signedPercent = base::Data(ReportNumber(std::abs(percent)) + "%");
    // A positive adjustment selects the increase text, a negative one the decrease text, and zero
    // the text for no change.
    line(adjustment > 0   ? CORVANA_TEXT("Cli", "力调电费：增收 %1").arg(signedPercent)
         : adjustment < 0 ? CORVANA_TEXT("Cli", "力调电费：减收 %1").arg(signedPercent)
                          : CORVANA_TEXT("Cli", "力调电费：不增不减"));
    if (yuan)
        line(CORVANA_TEXT("Cli", "按电费 %1 元：%2 元")
                 .arg(figure(*fee))
                 .arg(base::Data((*yuan > 0 ? "+" : "") + ReportNumber(*yuan))));
    return kSuccess;
}

int RunNeed(const Options& options, const std::string& programFolder, std::ostream& out,
            std::ostream&)
{
    const std::optional<project::Project> project = OptionalProject(options, programFolder);
    // A project counts as a load source only if it actually holds a load.
    const bool projectLoad = project && project->load;
    // Without a project load, both the power factor and the target must come from the options.
    if (!projectLoad && (!options.has("--pf") || !options.has("--target")))
        throw BadCommandLine{
            project ? CORVANA_TEXT("Cli", "工程 %1 中没有负荷（load），缺少选项 --pf 或 --target")
                          .arg(options.value("--project"))
                    : CORVANA_TEXT("Cli", "缺少选项 --pf 或 --target")};
    // The project's load is the starting point; command-line values below replace parts of it.
    engineering::LoadInput load = projectLoad ? *project->load : engineering::LoadInput{};
    const std::initializer_list<const char*> way = {"--p", "--s", "--voltage", "--current"};
    // A load is given one way; a way on the command line is a new load, not a mix with the
    // project's (its voltage beside another current would be a load nobody measured).
    if (!projectLoad || AnyOption(options, way)) {
        // All four ways are overwritten together, so any way option given blanks the ones not
        // given. A project's power stays only when no way option appears.
        load.activePowerKw = OptionalNumber(options, "--p");
        load.apparentPowerKva = OptionalNumber(options, "--s");
        load.voltageV = OptionalNumber(options, "--voltage");
        load.currentA = OptionalNumber(options, "--current");
    }
    // --pf and --target override the project's values individually, unlike the four ways above.
    if (options.has("--pf"))
        load.powerFactor = NumberOption(options, "--pf");
    if (options.has("--target"))
        load.targetPowerFactor = NumberOption(options, "--target");
    // With a project load, the project's installed kvar stays unless --installed is given.
    if (!projectLoad || options.has("--installed"))
        load.installedKvar = OptionalNumber(options, "--installed");
    // Records whether any of the load's values came from the command line rather than only from
    // the project. RefusingValuesOf receives this flag with the name "load".
    const bool fromCommandLine = !projectLoad || AnyOption(options, way) ||
                                 AnyOption(options, {"--pf", "--target", "--installed"});
    const engineering::CompensationNeed need =
        RefusingValuesOf(options, "load", fromCommandLine,
                         [&] { return engineering::ComputeCompensationNeed(load); });

    if (options.has("--json")) {
        out << JsonLine(needJson(need));
        return kSuccess;
    }
    const auto line = [&](const base::Message& message) { out << options.shown(message) << '\n'; };
    const auto figure = [](double value, int decimals = 2) {
        return base::Data(ReportNumber(value, decimals));
    };
    line(CORVANA_TEXT("Cli", "有功功率 P：%1 kW").arg(figure(need.activePowerKw)));
    line(CORVANA_TEXT("Cli", "视在功率 S：%1 kVA").arg(figure(need.apparentPowerKva)));
    line(CORVANA_TEXT("Cli", "无功功率 Q：%1 kvar").arg(figure(need.reactivePowerKvar)));
    // When the target is already met, the required kvar is printed as a fixed zero instead of the
    // computed figures.
    if (need.targetAlreadyMet)
        line(CORVANA_TEXT("Cli", "所需补偿容量 Qc：0 kvar（功率因数已达到目标，无需补偿）"));
    else
        line(CORVANA_TEXT("Cli", "所需补偿容量 Qc：%1 kvar（取整 %2 kvar）")
                 .arg(figure(need.requiredKvar))
                 .arg(figure(need.requiredRoundedKvar, 0)));
    // The resulting power factor gets four decimals, more than the other figures.
    const base::Message powerFactor = figure(need.powerFactorAfter, 4);
    // With an installed capacity, the line names that capacity. A leading result adds the
    // overcompensation remark in either form.
    if (load.installedKvar)
        line((need.leading ? CORVANA_TEXT("Cli", "装设 %1 kvar 后功率因数：%2（超前，过补偿）")
                           : CORVANA_TEXT("Cli", "装设 %1 kvar 后功率因数：%2"))
                 .arg(figure(*load.installedKvar))
                 .arg(powerFactor));
    else
        line((need.leading ? CORVANA_TEXT("Cli", "补偿后功率因数：%1（超前，过补偿）")
                           : CORVANA_TEXT("Cli", "补偿后功率因数：%1"))
                 .arg(powerFactor));
    // The current after compensation is optional and is printed only when the need provides it.
    if (need.currentAfterA)
        line(CORVANA_TEXT("Cli", "补偿后电流：%1 A").arg(figure(*need.currentAfterA)));
    return kSuccess;
}

int RunReport(const Options& options, const std::string& programFolder, std::ostream& out,
              std::ostream&)
{
    const std::optional<project::Project> project = OptionalProject(options, programFolder);
    // A planned scheme can come only from a project; otherwise planned is empty.
    const std::optional<project::PlannedScheme> planned =
        project ? project::PlannedSchemeOf(*project) : std::nullopt;
    // Without a planned scheme, both --model and --record are needed to find one.
    if (!planned && (!options.has("--model") || !options.has("--record")))
        throw BadCommandLine{
            project
                ? CORVANA_TEXT("Cli", "工程 %1 中没有方案（scheme），缺少选项 --model 或 --record")
                      .arg(options.value("--project"))
                : CORVANA_TEXT("Cli", "缺少选项 --model 或 --record")};
    // An absent --format defaults to text. Any value other than the three is refused before any
    // project or record work is done.
    const std::string format = options.has("--format") ? options.value("--format") : "text";
    if (format != "text" && format != "csv" && format != "json")
        throw BadCommandLine{
            CORVANA_TEXT("Cli", "选项 --format 须为 text、csv 或 json: %1").arg(format)};
    // A null pointer when there is no project or the project has no site, so SiteOptions builds
    // from options alone.
    const project::Site* projectSite = project && project->site ? &*project->site : nullptr;
    const engineering::SiteConditions site = SiteOptions(options, projectSite);
    const SheetRequest request =
        SheetRequestFromOptions(options, programFolder, planned ? &*planned : nullptr);
    // A record that could not be read is thrown as the error the request already holds.
    if (request.recordError)
        throw *request.recordError;
    const sheet::SheetInputs& inputs = request.inputs;
    const engine::SchemeParams& scheme = inputs.scheme;
    // The project's transformer, if any, is passed as the base for the command-line overrides.
    const std::optional<engineering::SupplyTransformer> transformer = transformerOptions(
        options, project ? project->transformer : std::optional<engineering::SupplyTransformer>());
    // A C1 beyond what a capacity can be is a record that does not fit, as in sheet.
    engineering::SchemeReport report = SchemeReportOf(
        options, scheme, site, project ? &*project : nullptr, planned ? &*planned : nullptr);
    // The report is completed in place: first the controller from the sheet context, then the
    // project's extras when there is a project.
    engineering::TakeController(report, inputs.context);
    if (project)
        project::TakeProjectExtras(report, *project);
    std::optional<engineering::TransformerStudy> study;
    // The study is computed from the finished report and only when a transformer is known;
    // otherwise it stays empty.
    if (transformer)
        study = engineering::StudyTransformer(report, *transformer);
    // CSV writes only the bill of materials, without the study. Text writes a heading with the
    // model and record, then the sections built from report and study.
    if (format == "json")
        out << JsonLine(reportJson(report, study, options));
    else if (format == "csv")
        out << engineering::BomCsv(report, options.catalogue);
    else
        out << options.shown(CORVANA_TEXT("Cli", "方案报告：%1  %2")
                                 .arg(inputs.context.modelName)
                                 .arg(request.record))
            << "\n\n"
            << engineering::ReportText(engineering::ReportSections(report, study),
                                       options.catalogue);
    return kSuccess;
}

}  // namespace corvana::cli
