// SPDX-License-Identifier: GPL-3.0-or-later
// corvana-cli bills: a site's monthly bills against the power-factor adjustment of the tariff,
// before and after a bank (the one the bills need, a kvar given, or a scheme's effective kvar at
// its site), with the yearly saving and the payback of the bank's price, as text or JSON.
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
#include "engineering/bills_file.h"
#include "engineering/bills_report.h"
#include "engineering/report_sections.h"
#include "engineering/scheme_report.h"
#include "engineering/value_ranges.h"
#include "project/design_book.h"
#include "project/project_file.h"

namespace corvana::cli {

namespace {

// What only a scheme's bank takes: without --model and --record they would be silently ignored.
constexpr const char* kSchemeOptions[] = {
    "--units",           "--voltage",  "--frequency", "--rated-voltage",
    "--rated-frequency", "--detuning", "--ct"};

// A value the rules refuse, as a bad command line that names the option it came from.
template <typename Body>
auto refusingOption(const std::string& name, Body&& body)
{
    try {
        return body();
    } catch (const base::Error& error) {
        if (error.kind() == base::ErrorKind::InvalidValue)
            throw BadCommandLine{CORVANA_TEXT("Cli", "选项 %1：%2").arg(name).arg(error.message())};
        throw;
    }
}

std::optional<double> checkedOption(const Options& options, const std::string& name,
                                    const engineering::ValueRange& range)
{
    const std::optional<double> value = OptionalNumber(options, name);
    if (value)
        refusingOption(name, [&] { range.require(*value); });
    return value;
}

base::Message bothGiven(const std::string& one, const std::string& other)
{
    return CORVANA_TEXT("Cli", "选项 %1 与 %2 不能同时使用").arg(one).arg(other);
}

Json monthJson(const engineering::MonthReport& month)
{
    const engineering::MonthSaving& saving = month.saving;
    Json json;
    json["month"] = month.month;
    json["kwh"] = JsonNumber(month.bill.energy.kwh);
    json["kvarh"] = JsonNumber(month.bill.energy.kvarh);
    json["kvarh_export"] = JsonNumber(month.bill.energy.kvarhExport);
    json["hours"] = JsonNumber(month.bill.hours);
    json["fee_yuan"] = JsonNumber(month.bill.feeYuan);
    json["pf"] = JsonNumber(saving.billedBefore / 100.0);
    json["adjustment_percent"] = JsonNumber(saving.adjustmentBefore / 100.0);
    json["adjustment_yuan"] = JsonNumber(month.adjustmentYuan);
    json["p_avg_kw"] = JsonNumber(month.averageKw);
    json["qc_kvar"] = JsonNumber(month.requiredKvar);
    json["kvarh_after"] = JsonNumber(saving.kvarhAfter);
    json["pf_after"] = JsonNumber(saving.billedAfter / 100.0);
    json["adjustment_after_percent"] = JsonNumber(saving.adjustmentAfter / 100.0);
    json["adjustment_after_yuan"] = JsonNumber(month.adjustmentAfterYuan);
    json["saving_yuan"] = JsonNumber(saving.savingYuan);
    return json;
}

Json billsJson(const engineering::BillsReport& report)
{
    Json json;
    json["standard"] = JsonNumber(static_cast<int>(report.standard) / 100.0);
    json["target_pf"] = JsonNumber(report.targetPowerFactor);
    json["months"] = Json::array();
    for (const engineering::MonthReport& month : report.months)
        json["months"].push_back(monthJson(month));
    json["need_kvar"] = JsonNumber(report.need.bankKvar);
    json["fixed_kvar"] = JsonNumber(report.need.fixedKvar);
    json["switched_kvar"] = JsonNumber(report.need.switchedKvar);
    json["bank_kvar"] = JsonNumber(report.bankKvar);
    json["bank_nameplate_kvar"] = JsonNumber(report.bankNameplateKvar);
    json["shortfall_kvar"] = JsonNumber(report.shortfallKvar);
    json["annual_saving_yuan"] = JsonNumber(report.annualSavingYuan);
    json["months_scaled"] = report.scaled;
    json["bank_cost_yuan"] = JsonNumber(report.bankCostYuan);
    json["payback_months"] = JsonNumber(report.paybackMonths);
    return json;
}

}  // namespace

int RunBills(const Options& options, const std::string& programFolder, std::ostream& out,
             std::ostream& err)
{
    if (!options.has("--file") && !options.has("--project"))
        throw BadCommandLine{CORVANA_TEXT("Cli", "缺少选项 --file")};
    const std::optional<project::Project> project = OptionalProject(options, programFolder);
    const project::Bills* projectBills = project && project->bills ? &*project->bills : nullptr;
    // A bills file beside a project stands for the project's months: the same site's newer bills
    // are checked against the plan (its standard, target, price and bank) without editing it.
    if (!options.has("--file") && (!projectBills || projectBills->months.empty()))
        throw BadCommandLine{
            CORVANA_TEXT("Cli", "工程 %1 中没有电费（bills.months），缺少选项 --file")
                .arg(options.value("--project"))};
    const std::optional<project::PlannedScheme> planned =
        project ? project::PlannedSchemeOf(*project) : std::nullopt;
    const bool schemeGiven = options.has("--model") || options.has("--record");
    if (schemeGiven && !planned && !(options.has("--model") && options.has("--record")))
        throw BadCommandLine{CORVANA_TEXT("Cli", "缺少选项 --model 或 --record")};
    if (schemeGiven && options.has("--bank-kvar"))
        throw BadCommandLine{bothGiven("--bank-kvar", "--model")};
    // The project's scheme is the bank unless the command line gives one.
    const bool scheme = schemeGiven || (planned && !options.has("--bank-kvar"));
    if (!scheme)
        for (const char* option : kSchemeOptions)
            if (options.has(option))
                throw BadCommandLine{
                    CORVANA_TEXT("Cli", "选项 %1 须与 --model 和 --record 同时使用").arg(option)};
    if (options.has("--price-per-kvar") && options.has("--price"))
        throw BadCommandLine{bothGiven("--price-per-kvar", "--price")};

    engineering::BillsInput input =
        projectBills ? project::BillsInputOf(*projectBills) : engineering::BillsInput{};
    if (options.has("--standard"))
        input.standard = refusingOption("--standard", [&] {
            return engineering::PowerFactorStandardOf(NumberOption(options, "--standard"));
        });
    input.targetPowerFactor =
        checkedOption(options, "--target", engineering::kTargetPowerFactorRange)
            .value_or(input.targetPowerFactor);
    if (options.has("--hours"))
        input.hoursForAll = checkedOption(options, "--hours", engineering::kOperatingHoursRange);
    // One price replaces the other: the project's price per kvar gives way to a total given.
    if (options.has("--price-per-kvar") || options.has("--price")) {
        input.pricePerKvar =
            checkedOption(options, "--price-per-kvar", engineering::kBankPriceRange);
        input.priceYuan = checkedOption(options, "--price", engineering::kBankPriceRange);
    }
    input.bankKvar = checkedOption(options, "--bank-kvar", engineering::kInstalledKvarRange);
    if (input.bankKvar)
        input.bankSource = engineering::BankSource::Given;
    std::optional<SheetRequest> request;
    if (scheme) {
        const project::Site* projectSite = project && project->site ? &*project->site : nullptr;
        const engineering::SiteConditions site = SiteOptions(options, projectSite);
        request = SheetRequestFromOptions(options, programFolder, planned ? &*planned : nullptr);
        if (request->recordError)
            throw *request->recordError;
        const engineering::SchemeReport report =
            SchemeReportOf(options, request->inputs.scheme, site, project ? &*project : nullptr,
                           planned ? &*planned : nullptr);
        engineering::TakeSchemeBank(input, report);
    }

    // The file's own failures name it, its line and its column: a run-time error, not the
    // command line's.
    const std::string& file =
        options.has("--file") ? options.value("--file") : options.value("--project");
    if (options.has("--file")) {
        engineering::BillsRead read = engineering::ReadBillsFile(file);
        input.months = std::move(read.months);
        // How the file was read (rows left out, months sorted) goes beside the result.
        for (const base::Message& notice : read.notices)
            err << options.shown(notice) << "\n";
    }
    try {
        engineering::BillsWithHours(input.months, input.hoursForAll);
    } catch (const base::Error& error) {
        // A month without hours is mended on the command line.
        throw BadCommandLine{
            CORVANA_TEXT("Cli", "%1；请用 --hours 给出各月的运行小时").arg(error.message())};
    }
    const engineering::BillsReport report = engineering::BuildBillsReport(input);

    if (options.has("--json")) {
        out << JsonLine(billsJson(report));
        return kSuccess;
    }
    out << options.shown(request ? CORVANA_TEXT("Cli", "电费分析：%1；方案：%2  %3")
                                       .arg(file)
                                       .arg(request->inputs.context.modelName)
                                       .arg(request->record)
                                 : CORVANA_TEXT("Cli", "电费分析：%1").arg(file))
        << "\n\n"
        << engineering::ReportText(engineering::BillsSections(report), options.catalogue);
    return kSuccess;
}

}  // namespace corvana::cli
