// SPDX-License-Identifier: GPL-3.0-or-later
// corvana-cli need and report: the kvar a load needs, and the report of a scheme at its site
// (steps, currents, fuses, C/k, levels, bill of materials) as text, CSV or JSON.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "apps/cli/cli.h"
#include "apps/cli/cli_options.h"
#include "base/error.h"
#include "base/message.h"
#include "base/text_util.h"
#include "engineering/compensation_need.h"
#include "engineering/report_sections.h"
#include "engineering/scheme_report.h"

namespace corvana::cli {

namespace {

using engineering::ReportNumber;

// A decimal number as written; anything else is a bad command line naming the option, or the
// part of one, that held the text.
double number(const std::string& text, const base::Message& name)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (text.empty() || end != begin + text.size() || !std::isfinite(value) ||
        text.find_first_of("xXpPnN") != std::string::npos)
        throw BadCommandLine{CORVANA_TEXT("Cli", "选项 %1 须为数值: %2").arg(name).arg(text)};
    return value;
}

double numberOption(const Options& options, const std::string& name)
{
    return number(options.value(name), base::Data(name));
}

std::optional<double> optionalNumber(const Options& options, const std::string& name)
{
    if (!options.has(name))
        return std::nullopt;
    return numberOption(options, name);
}

// A value the rules refuse is a bad command line, saying why.
template <typename Body>
auto refusingBadValues(Body&& body)
{
    try {
        return body();
    } catch (const base::Error& error) {
        if (error.kind() == base::ErrorKind::InvalidValue)
            throw BadCommandLine{error.message()};
        throw;
    }
}

// The shortest text that reads back as the same double; JSON has no infinities, so a result
// beyond any number (absurdly small loads) is null.
std::string json(double value)
{
    if (!std::isfinite(value))
        return "null";
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}
std::string json(const std::optional<double>& value)
{
    return value ? json(*value) : "null";
}
std::string json(bool value)
{
    return value ? "true" : "false";
}
std::string json(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string jsonIntegers(const std::vector<int>& values)
{
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i == 0 ? "" : ",") + std::to_string(values[i]);
    return text + "]";
}

std::optional<double> fuse(const std::optional<int>& rating)
{
    return rating ? std::optional<double>(*rating) : std::nullopt;
}

std::string reportJson(const engineering::SchemeReport& report)
{
    const engineering::SiteConditions& site = report.site;
    std::string out = "{\"site\":{\"voltage_v\":" + json(site.voltageV) +
                      ",\"frequency_hz\":" + json(site.frequencyHz) +
                      ",\"rated_voltage_v\":" + json(site.ratedVoltageV) +
                      ",\"rated_frequency_hz\":" + json(site.ratedFrequencyHz) +
                      ",\"detuning_percent\":" + json(site.detuningPercent) +
                      ",\"capacitor_voltage_v\":" + json(site.capacitorVoltageV()) +
                      ",\"overvoltage\":" + json(site.overvoltage()) +
                      ",\"tuning_order\":" + json(site.tuningOrder()) +
                      ",\"tuning_frequency_hz\":" + json(site.tuningFrequencyHz()) +
                      ",\"ct_ratio\":" + json(site.ctRatio) + "},\"groups\":[";
    for (std::size_t g = 0; g < report.groups.size(); ++g) {
        const engineering::GroupReport& group = report.groups[g];
        out += std::string(g == 0 ? "" : ",") + "{\"group\":" +
               json(std::string(group.kind == engineering::GroupKind::Split ? "split" : "common")) +
               ",\"coding\":" + json(group.coding) + ",\"loops\":" + std::to_string(group.loops) +
               ",\"c1_kvar\":" + json(group.c1Kvar) +
               ",\"c1_effective_kvar\":" + json(group.c1EffectiveKvar) +
               ",\"c1_current_a\":" + json(group.c1CurrentA) + ",\"c_k\":" + json(group.cK) +
               ",\"levels\":" + jsonIntegers(group.levels) +
               ",\"resolution_percent\":" + json(group.resolutionPercent) +
               ",\"total_kvar\":" + json(group.totalKvar) +
               ",\"total_effective_kvar\":" + json(group.totalEffectiveKvar) + ",\"steps\":[";
        for (std::size_t s = 0; s < group.steps.size(); ++s) {
            const engineering::StepReport& step = group.steps[s];
            out += std::string(s == 0 ? "" : ",") + "{\"output\":" + json(step.output) +
                   ",\"factor\":" + std::to_string(step.factor) + ",\"kvar\":" + json(step.kvar) +
                   ",\"effective_kvar\":" + json(step.effectiveKvar) +
                   ",\"current_a\":" + json(step.currentA) +
                   ",\"design_current_a\":" + json(step.designCurrentA) +
                   ",\"fuse_a\":" + json(fuse(step.fuseA)) + "}";
        }
        out += "]}";
    }
    out += "],\"total_kvar\":" + json(report.totalKvar) +
           ",\"total_effective_kvar\":" + json(report.totalEffectiveKvar) +
           ",\"bank_current_a\":" + json(report.bankCurrentA) + ",\"bom\":[";
    for (std::size_t i = 0; i < report.bom.size(); ++i) {
        const engineering::BomItem& item = report.bom[i];
        const char* kinds[] = {"capacitor", "switch", "fuse"};
        out += std::string(i == 0 ? "" : ",") +
               "{\"item\":" + json(std::string(kinds[static_cast<int>(item.kind)])) +
               ",\"phases\":" + std::to_string(item.phases) + ",\"kvar\":" + json(item.kvar) +
               ",\"rated_voltage_v\":" + json(item.ratedVoltageV) +
               ",\"rating_a\":" + json(item.ratingA) + ",\"count\":" + std::to_string(item.count) +
               "}";
    }
    return out + "]}";
}

engineering::SiteConditions siteOptions(const Options& options)
{
    engineering::SiteConditions site;
    site.voltageV = optionalNumber(options, "--voltage").value_or(400.0);
    site.frequencyHz = optionalNumber(options, "--frequency").value_or(50.0);
    // Capacitors rated for the network unless said otherwise: the nameplate is what they give.
    site.ratedVoltageV = optionalNumber(options, "--rated-voltage").value_or(site.voltageV);
    site.ratedFrequencyHz = optionalNumber(options, "--rated-frequency").value_or(site.frequencyHz);
    site.detuningPercent = optionalNumber(options, "--detuning").value_or(0.0);
    if (options.has("--ct")) {
        const std::vector<std::string> parts = base::splitText(options.value("--ct"), "/");
        if (parts.size() != 2)
            throw BadCommandLine{
                CORVANA_TEXT("Cli", "选项 --ct 的格式应为 一次电流/二次电流，如 500/5")};
        const double primary = number(parts[0], CORVANA_TEXT("Cli", "--ct 一次电流"));
        const double secondary = number(parts[1], CORVANA_TEXT("Cli", "--ct 二次电流"));
        site.ctRatio = refusingBadValues([&] { return engineering::CtRatio(primary, secondary); });
    }
    refusingBadValues([&] {
        site.check();
        return 0;
    });
    return site;
}

}  // namespace

int RunNeed(const Options& options, const std::string&, std::ostream& out, std::ostream&)
{
    if (!options.has("--pf") || !options.has("--target"))
        throw BadCommandLine{CORVANA_TEXT("Cli", "缺少选项 --pf 或 --target")};
    engineering::LoadInput load;
    load.activePowerKw = optionalNumber(options, "--p");
    load.apparentPowerKva = optionalNumber(options, "--s");
    load.voltageV = optionalNumber(options, "--voltage");
    load.currentA = optionalNumber(options, "--current");
    load.powerFactor = numberOption(options, "--pf");
    load.targetPowerFactor = numberOption(options, "--target");
    load.installedKvar = optionalNumber(options, "--installed");
    const engineering::CompensationNeed need =
        refusingBadValues([&] { return engineering::ComputeCompensationNeed(load); });

    if (options.has("--json")) {
        out << "{\"p_kw\":" << json(need.activePowerKw)
            << ",\"s_kva\":" << json(need.apparentPowerKva)
            << ",\"q_kvar\":" << json(need.reactivePowerKvar)
            << ",\"qc_kvar\":" << json(need.requiredKvar)
            << ",\"qc_rounded_kvar\":" << json(need.requiredRoundedKvar)
            << ",\"pf_after\":" << json(need.powerFactorAfter)
            << ",\"leading\":" << json(need.leading)
            << ",\"current_after_a\":" << json(need.currentAfterA) << "}\n";
        return kSuccess;
    }
    const auto line = [&](const base::Message& message) { out << options.shown(message) << '\n'; };
    const auto figure = [](double value, int decimals = 2) {
        return base::Data(ReportNumber(value, decimals));
    };
    line(CORVANA_TEXT("Cli", "有功功率 P：%1 kW").arg(figure(need.activePowerKw)));
    line(CORVANA_TEXT("Cli", "视在功率 S：%1 kVA").arg(figure(need.apparentPowerKva)));
    line(CORVANA_TEXT("Cli", "无功功率 Q：%1 kvar").arg(figure(need.reactivePowerKvar)));
    if (need.targetAlreadyMet)
        line(CORVANA_TEXT("Cli", "所需补偿容量 Qc：0 kvar（功率因数已达到目标，无需补偿）"));
    else
        line(CORVANA_TEXT("Cli", "所需补偿容量 Qc：%1 kvar（取整 %2 kvar）")
                 .arg(figure(need.requiredKvar))
                 .arg(figure(need.requiredRoundedKvar, 0)));
    const base::Message powerFactor = figure(need.powerFactorAfter, 4);
    if (load.installedKvar)
        line((need.leading ? CORVANA_TEXT("Cli", "装设 %1 kvar 后功率因数：%2（超前，过补偿）")
                           : CORVANA_TEXT("Cli", "装设 %1 kvar 后功率因数：%2"))
                 .arg(figure(*load.installedKvar))
                 .arg(powerFactor));
    else
        line((need.leading ? CORVANA_TEXT("Cli", "补偿后功率因数：%1（超前，过补偿）")
                           : CORVANA_TEXT("Cli", "补偿后功率因数：%1"))
                 .arg(powerFactor));
    if (need.currentAfterA)
        line(CORVANA_TEXT("Cli", "补偿后电流：%1 A").arg(figure(*need.currentAfterA)));
    return kSuccess;
}

int RunReport(const Options& options, const std::string& programFolder, std::ostream& out,
              std::ostream&)
{
    if (!options.has("--model") || !options.has("--record"))
        throw BadCommandLine{CORVANA_TEXT("Cli", "缺少选项 --model 或 --record")};
    const std::string format = options.has("--format") ? options.value("--format") : "text";
    if (format != "text" && format != "csv" && format != "json")
        throw BadCommandLine{
            CORVANA_TEXT("Cli", "选项 --format 须为 text、csv 或 json: %1").arg(format)};
    const engineering::SiteConditions site = siteOptions(options);
    const SheetRequest request = SheetRequestFromOptions(options, programFolder);
    if (request.recordError)
        throw *request.recordError;
    const sheet::SheetInputs& inputs = request.inputs;
    const engine::SchemeParams& scheme = inputs.scheme;
    // A C1 beyond what a capacity can be is a record that does not fit, as in sheet.
    const engineering::SchemeReport report =
        refusingBadValues([&] { return engineering::BuildSchemeReport(scheme, site); });
    if (format == "json")
        out << reportJson(report) << '\n';
    else if (format == "csv")
        out << engineering::BomCsv(report, options.catalogue);
    else
        out << options.shown(CORVANA_TEXT("Cli", "方案报告：%1  %2")
                                 .arg(inputs.context.modelName)
                                 .arg(request.record))
            << "\n\n"
            << engineering::ReportText(engineering::ReportSections(report), options.catalogue);
    return kSuccess;
}

}  // namespace corvana::cli
