// SPDX-License-Identifier: GPL-3.0-or-later
// What need, bills, report and book take from --project: the project read once, and the values
// the rules refuse told apart by where they came from. A value of the command line is the
// command line's fault (64), as without a project; the project's own values are the project's
// (4), named by its file and the section, as the project file's own refusals are.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "apps/cli/cli_options.h"
#include "apps/cli/cli_values.h"
#include "base/error.h"
#include "base/message.h"
#include "engine/scheme_params.h"
#include "engineering/scheme_report.h"
#include "engineering/site_conditions.h"
#include "project/design_book.h"
#include "project/project_file.h"

namespace corvana::cli {

// The project of --project, its models checked against the catalogue of the program folder; a
// file that cannot be read is the error naming it and the key (exit 4).
project::Project ProjectOption(const Options& options, const std::string& programFolder);
// The same, none without --project.
std::optional<project::Project> OptionalProject(const Options& options,
                                                const std::string& programFolder);

// The error of a project value the rules refuse: the file, the key, and why.
base::Error ProjectValueError(const Options& options, const std::string& key,
                              const base::Error& refusal);

// A value the rules refuse: a bad command line where the command line gave any of the values in
// play (`fromCommandLine`) or there is no project, else the project's error naming `key`.
template <typename Body>
auto RefusingValuesOf(const Options& options, const std::string& key, bool fromCommandLine,
                      Body&& body)
{
    if (fromCommandLine || !options.has("--project"))
        return RefusingBadValues(body);
    try {
        return body();
    } catch (const base::Error& error) {
        if (error.kind() != base::ErrorKind::InvalidValue)
            throw;
        throw ProjectValueError(options, key, error);
    }
}

// The report of a scheme at its site. A refusal of the project's values alone names what the
// design book names: the project's site where it has one, else its scheme's record.
engineering::SchemeReport SchemeReportOf(const Options& options, const engine::SchemeParams& scheme,
                                         const engineering::SiteConditions& site,
                                         const project::Project* project,
                                         const project::PlannedScheme* planned);

// Whether any of the options is given.
bool AnyOption(const Options& options, std::initializer_list<const char*> names);

}  // namespace corvana::cli
