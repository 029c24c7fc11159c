// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/cli/cli_project.h"

#include "base/translatable.h"
#include "project/design_book.h"

namespace corvana::cli {

project::Project ProjectOption(const Options& options, const std::string& programFolder)
{
    return project::ReadProject(options.value("--project"),
                                project::CatalogueModelCheck(programFolder));
}

std::optional<project::Project> OptionalProject(const Options& options,
                                                const std::string& programFolder)
{
    if (!options.has("--project"))
        return std::nullopt;
    return ProjectOption(options, programFolder);
}

base::Error ProjectValueError(const Options& options, const std::string& key,
                              const base::Error& refusal)
{
    return base::Error(refusal.kind(),
                       CORVANA_TEXT("Project", "%1：%2").arg(key).arg(refusal.detail()))
        .withinFile(options.value("--project"));
}

engineering::SchemeReport SchemeReportOf(const Options& options, const engine::SchemeParams& scheme,
                                         const engineering::SiteConditions& site,
                                         const project::Project* project,
                                         const project::PlannedScheme* planned)
{
    const bool fromCommandLine = !planned ||
                                 AnyOption(options, {"--model", "--record", "--units"}) ||
                                 AnyOption(options, kSiteOptions);
    const std::string key = project && project->site ? "site"
                            : planned                ? planned->key + ".record"
                                                     : "";
    return RefusingValuesOf(options, key, fromCommandLine,
                            [&] { return engineering::BuildSchemeReport(scheme, site); });
}

bool AnyOption(const Options& options, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (options.has(name))
            return true;
    return false;
}

}  // namespace corvana::cli
