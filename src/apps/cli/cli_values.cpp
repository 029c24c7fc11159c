// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/cli/cli_values.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <vector>

#include "apps/cli/cli_project.h"
#include "base/text_util.h"
#include "project/project_file.h"

namespace corvana::cli {

double Number(const std::string& text, const base::Message& name)
{
    // A point for the decimals whatever the user's locale: "0.95" is 0.95 under a decimal comma
    // too, and "0,95" is no number (strtod would read the one as 0 and take the other).
    std::string_view body = text;
    while (!body.empty() && (body.front() == ' ' || body.front() == '\t'))
        body.remove_prefix(1);
    const bool negative = !body.empty() && body.front() == '-';
    if (!body.empty() && (body.front() == '-' || body.front() == '+'))
        body.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (body.empty() || body.front() == '-' || error != std::errc() ||
        end != body.data() + body.size() || !std::isfinite(value) ||
        body.find_first_of("xXpPnN") != std::string_view::npos)
        throw BadCommandLine{CORVANA_TEXT("Cli", "选项 %1 须为数值: %2").arg(name).arg(text)};
    return negative ? -value : value;
}

double NumberOption(const Options& options, const std::string& name)
{
    return Number(options.value(name), base::Data(name));
}

std::optional<double> OptionalNumber(const Options& options, const std::string& name)
{
    if (!options.has(name))
        return std::nullopt;
    return NumberOption(options, name);
}

engineering::SiteConditions SiteOptions(const Options& options, const project::Site* projectSite)
{
    const engineering::SiteConditions given =
        projectSite ? projectSite->conditions() : engineering::SiteConditions{};
    engineering::SiteConditions site;
    site.voltageV = OptionalNumber(options, "--voltage").value_or(given.voltageV);
    site.frequencyHz = OptionalNumber(options, "--frequency").value_or(given.frequencyHz);
    // Capacitors rated for the network unless said otherwise: the nameplate is what they give. A
    // project's nameplate stays when the network is overridden: the capacitors are the same.
    site.ratedVoltageV = OptionalNumber(options, "--rated-voltage")
                             .value_or(projectSite ? given.ratedVoltageV : site.voltageV);
    site.ratedFrequencyHz = OptionalNumber(options, "--rated-frequency")
                                .value_or(projectSite ? given.ratedFrequencyHz : site.frequencyHz);
    site.detuningPercent = OptionalNumber(options, "--detuning").value_or(given.detuningPercent);
    site.ctRatio = given.ctRatio;
    site.ctWritten = given.ctWritten;
    if (options.has("--ct")) {
        const std::vector<std::string> parts = base::splitText(options.value("--ct"), "/");
        if (parts.size() != 2)
            throw BadCommandLine{
                CORVANA_TEXT("Cli", "选项 --ct 的格式应为 一次电流/二次电流，如 500/5")};
        const double primary = Number(parts[0], CORVANA_TEXT("Cli", "--ct 一次电流"));
        const double secondary = Number(parts[1], CORVANA_TEXT("Cli", "--ct 二次电流"));
        site.ctRatio = RefusingBadValues([&] { return engineering::CtRatio(primary, secondary); });
        // As a project and the report window write it: the same site reads the same.
        site.ctWritten = engineering::CtNameplateText(primary, secondary);
    }
    RefusingValuesOf(options, "site", !projectSite || AnyOption(options, kSiteOptions), [&] {
        site.check();
        return 0;
    });
    return site;
}

}  // namespace corvana::cli
