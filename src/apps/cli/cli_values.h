// SPDX-License-Identifier: GPL-3.0-or-later
// What the engineering commands (need, report, tariff, bills) read from the command line: numbers
// as written, values the rules refuse as a bad command line, and the site options.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "apps/cli/cli_options.h"
#include "base/error.h"
#include "base/message.h"
#include "engineering/site_conditions.h"

namespace corvana::project {
struct Site;
}

namespace corvana::cli {

// A decimal number as written; anything else is a bad command line naming the option, or the
// part of one, that held the text.
double Number(const std::string& text, const base::Message& name);
double NumberOption(const Options& options, const std::string& name);
std::optional<double> OptionalNumber(const Options& options, const std::string& name);

// A value the rules refuse is a bad command line, saying why.
template <typename Body>
auto RefusingBadValues(Body&& body)
{
    try {
        return body();
    } catch (const base::Error& error) {
        if (error.kind() == base::ErrorKind::InvalidValue)
            throw BadCommandLine{error.message()};
        throw;
    }
}

// The site of report (and of bills with a scheme): --voltage, --frequency, --rated-voltage,
// --rated-frequency, --detuning and --ct, checked; each not given is the project's site's, where
// one is given.
engineering::SiteConditions SiteOptions(const Options& options,
                                        const project::Site* projectSite = nullptr);

// The options of the site, which SiteOptions reads.
inline constexpr std::initializer_list<const char*> kSiteOptions = {
    "--voltage", "--frequency", "--rated-voltage", "--rated-frequency", "--detuning", "--ct"};

}  // namespace corvana::cli
