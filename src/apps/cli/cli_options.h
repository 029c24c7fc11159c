// SPDX-License-Identifier: GPL-3.0-or-later
// The parsed command line of one corvana-cli command, and the failure that is a bad command line.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "apps/cli/cli.h"
#include "base/error.h"
#include "base/message.h"
#include "base/translatable.h"
#include "sheet/draw_pic.h"

namespace corvana::project {
struct PlannedScheme;
}

namespace corvana::cli {

struct Options {
    std::map<std::string, std::string> values;
    std::set<std::string> flags;
    // The user's language for the layers' messages, also where a command lays texts out itself
    // (the sheet's texts, the report's aligned columns, the CSV); empty in Chinese.
    base::TextCatalogue catalogue;

    // A message as the user reads it.
    std::string shown(const base::Message& message) const { return message.text(catalogue); }

    bool has(const std::string& name) const
    {
        return values.count(name) != 0 || flags.count(name) != 0;
    }
    const std::string& value(const std::string& name) const { return values.at(name); }
};

// Thrown for a command line the programs cannot stand for; exit 64 with the reason.
struct BadCommandLine {
    BadCommandLine(base::Message why) : reason(std::move(why)) {}
    base::Message reason;
};

// The model, record and unit loops that sheet and report take (--model, --record, --units),
// checked against the model; what does not fit is a bad command line. A record that cannot be
// read is no bad command line but the drawing's error, as a record the window holds would be.
// `planned`: a project's scheme, giving what the options leave out; a scheme of the project's
// alone that does not fit is the project's error naming its key.
struct SheetRequest {
    sheet::SheetInputs inputs;
    std::string record;                      // as given
    std::optional<base::Error> recordError;  // why the record cannot be read, when it cannot
};
SheetRequest SheetRequestFromOptions(const Options& options, const std::string& programFolder,
                                     const project::PlannedScheme* planned = nullptr);

// DrawPic of the request, ending at its first notice; an unreadable record stops the drawing
// right after the canvas is cleared, the drawing's first step.
sheet::DrawOutcome DrawRequest(const SheetRequest& request, sheet::SheetVariant variant,
                               sheet::SheetCanvas& canvas, float& sheetBottom);

// sheet: the scheme sheet of one record, as operations or into a file.
int RunSheet(const Options& options, const std::string& programFolder, std::ostream& out,
             std::ostream& err);

// generate: the wizard's generate button after the choices the options stand for.
int RunGenerate(const Options& options, const std::string& programFolder, std::ostream& out,
                std::ostream& err);

// need: the kvar a load needs to reach a target power factor.
int RunNeed(const Options& options, const std::string& programFolder, std::ostream& out,
            std::ostream& err);

// tariff: the fee adjustment of a month's power factor under the power-factor adjustment rules.
int RunTariff(const Options& options, const std::string& programFolder, std::ostream& out,
              std::ostream& err);

// report: a scheme at its site as text, CSV (the bill of materials) or JSON.
int RunReport(const Options& options, const std::string& programFolder, std::ostream& out,
              std::ostream& err);

// bills: a bills file against the tariff, before and after a bank, as text or JSON.
int RunBills(const Options& options, const std::string& programFolder, std::ostream& out,
             std::ostream& err);

// book: the design book of a project as a PDF or a workbook.
int RunBook(const Options& options, const std::string& programFolder, std::ostream& out,
            std::ostream& err);

}  // namespace corvana::cli
