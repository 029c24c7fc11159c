// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/design_book.h"

#include <algorithm>
#include <utility>

#include "base/error.h"
#include "base/number_text.h"
#include "data/model_catalogue.h"
#include "engineering/bill_month.h"
#include "engineering/bills_report.h"
#include "engineering/compensation_need.h"
#include "engineering/scheme_report.h"
#include "engineering/supply_transformer.h"

namespace corvana::project {

namespace {

using base::Data;
using base::Message;
using engineering::Quantity;
using engineering::ReportSection;

// The book writes its figures as an engineer does on paper, the whole book alike.
const engineering::NumberStyle kBookNumbers{true};

// A value the rules refuse, named by the project's key it came from, as the project file's own
// refusals are.
template <typename Body>
auto naming(const std::string& key, Body&& body)
{
    // The body's result passes through unchanged. Only an InvalidValue error is caught, and it is
    // rethrown with the key in front: key "transformer" with a rule's detail D becomes
    // "transformer：D". The detail is used when the error has one, otherwise its message.
    try {
        return body();
    } catch (const base::Error& error) {
        // Errors of any other kind are rethrown as the same object, with their own message.
        if (error.kind() != base::ErrorKind::InvalidValue)
            throw;
        // The rule's own words after the key; the kind is said once, before the file.
        throw base::Error(base::ErrorKind::InvalidValue,
                          CORVANA_TEXT("Project", "%1：%2")
                              .arg(key)
                              .arg(error.hasDetail() ? error.detail() : error.message()));
    }
}

// Every figure in the book goes through kBookNumbers, so the book's figures share one style. The
// quantity is handed to engineering::Figure, which decides how the value is spelled.
Message figure(double value, Quantity quantity)
{
    return engineering::Figure(value, quantity, kBookNumbers);
}

// ---------------------------------------------------------------------------------------------
// The chapters

BookChapter coverChapter(const TitleBlock& block)
{
    // A two-column table with one row per title block field. The rows follow the fixed order of
    // TitleBlockFields.
    ReportSection info;
    info.title = CORVANA_TEXT("Project", "工程信息");
    info.table.header = {CORVANA_TEXT("Project", "项目"), CORVANA_TEXT("Project", "内容")};
    for (const TitleBlockField& field : TitleBlockFields(block))
        info.table.rows.push_back({field.label, Data(field.value)});
    // The cover is always one section under DesignBookTitle, whatever fields are empty.
    return {BookChapterKind::Cover, DesignBookTitle(), {std::move(info)}};
}

BookChapter loadChapter(const engineering::LoadInput& load)
{
    // The need is computed before anything is built, so a load the rules refuse throws under the
    // key "load" and no partial chapter is made.
    const engineering::CompensationNeed need =
        naming("load", [&] { return engineering::ComputeCompensationNeed(load); });
    ReportSection section;
    section.title = CORVANA_TEXT("Project", "负荷");
    section.table.header = {CORVANA_TEXT("Project", "项目"), CORVANA_TEXT("Project", "数值"),
                            CORVANA_TEXT("Project", "单位")};
    // The unit is a plain string. The power factor rows pass "" because they have no unit.
    auto row = [&](Message name, Message value, const char* unit) {
        section.table.rows.push_back({std::move(name), std::move(value), Data(unit)});
    };
    row(CORVANA_TEXT("Project", "有功功率 P"), figure(need.activePowerKw, Quantity::Power), "kW");
    row(CORVANA_TEXT("Project", "视在功率 S"), figure(need.apparentPowerKva, Quantity::Power),
        "kVA");
    row(CORVANA_TEXT("Project", "无功功率 Q"), figure(need.reactivePowerKvar, Quantity::Power),
        "kvar");
    // Both power factors come from the load input itself, not from the computed need.
    row(CORVANA_TEXT("Project", "补偿前功率因数 cos φ1"),
        figure(load.powerFactor, Quantity::PowerFactor), "");
    row(CORVANA_TEXT("Project", "目标功率因数 cos φ2"),
        figure(load.targetPowerFactor, Quantity::PowerFactor), "");
    row(CORVANA_TEXT("Project", "所需补偿容量 Qc"), figure(need.requiredKvar, Quantity::Power),
        "kvar");
    row(CORVANA_TEXT("Project", "取整补偿容量"), figure(need.requiredRoundedKvar, Quantity::Power),
        "kvar");
    // This row appears only when the load states an installed capacity.
    if (load.installedKvar)
        row(CORVANA_TEXT("Project", "已装补偿容量"), figure(*load.installedKvar, Quantity::Power),
            "kvar");
    row(CORVANA_TEXT("Project", "补偿后功率因数"),
        figure(need.powerFactorAfter, Quantity::PowerFactor), "");
    // The current after compensation is optional in the need, and its row is left out when absent.
    if (need.currentAfterA)
        row(CORVANA_TEXT("Project", "补偿后电流"), figure(*need.currentAfterA, Quantity::Current),
            "A");

    // The lines the need command prints, word for word.
    if (need.targetAlreadyMet)
        section.lines.push_back(
            CORVANA_TEXT("Cli", "所需补偿容量 Qc：0 kvar（功率因数已达到目标，无需补偿）"));
    else
        section.lines.push_back(CORVANA_TEXT("Cli", "所需补偿容量 Qc：%1 kvar（取整 %2 kvar）")
                                    .arg(figure(need.requiredKvar, Quantity::Power))
                                    .arg(figure(need.requiredRoundedKvar, Quantity::Power)));
    // The over-compensation warning names the installed capacity when the load gives one.
    // Otherwise it only states the power factor after compensation.
    if (need.leading)
        section.warnings.push_back(
            load.installedKvar ? CORVANA_TEXT("Cli", "装设 %1 kvar 后功率因数：%2（超前，过补偿）")
                                     .arg(figure(*load.installedKvar, Quantity::Power))
                                     .arg(figure(need.powerFactorAfter, Quantity::PowerFactor))
                               : CORVANA_TEXT("Cli", "补偿后功率因数：%1（超前，过补偿）")
                                     .arg(figure(need.powerFactorAfter, Quantity::PowerFactor)));
    // The load chapter always holds exactly this one section.
    return {BookChapterKind::Load, CORVANA_TEXT("Project", "负荷与补偿容量"), {std::move(section)}};
}

// The scheme's sheet inputs from the catalogue of the program folder.
sheet::SheetInputs sheetInputs(const SchemeChoice& choice, const std::string& key,
                               const std::string& programFolder)
{
    // The folder is listed at every call. The model is matched by exact name against the listing.
    const data::ModelFolderListing listing = data::ListModelFiles(programFolder);
    const auto found =
        std::find_if(listing.models.begin(), listing.models.end(),
                     [&](const data::ModelFile& m) { return m.name == choice.model; });
    // A model missing from the folder is refused under the scheme's key, e.g.
    // "scheme.model：没有型号“X”".
    if (found == listing.models.end())
        throw base::Error(base::ErrorKind::InvalidValue,
                          CORVANA_TEXT("Project", "%1：%2")
                              .arg(key + ".model")
                              .arg(CORVANA_TEXT("Project", "没有型号“%1”").arg(choice.model)));
    // The spec is loaded by the match's position in the same listing, so the listing and the index
    // must come from one call.
    const data::ModelSpec model = data::LoadModelSpec(
        programFolder, listing, base::toInt16(static_cast<double>(found - listing.models.begin())));
    // The drawing context is filled from both the choice and the model's spec. SchemeFitProblem
    // below checks the scheme against this context.
    sheet::SheetInputs inputs;
    inputs.scheme = choice.scheme;
    engine::DrawingContext& context = inputs.context;
    context.modelName = choice.model;
    context.totalOutputs = model.totalOutputs;
    context.hasSlaveUnits = model.hasSlaveUnits;
    context.commonOutputsFirst = model.commonOutputsFirst;
    // Loop counts per unit are taken only when the choice gives them and the model has slave
    // units. They go to master, slave 1 and slave 2 in that order; otherwise the context keeps its
    // own values.
    if (choice.units && model.hasSlaveUnits) {
        context.masterLoops = (*choice.units)[0];
        context.slave1Loops = (*choice.units)[1];
        context.slave2Loops = (*choice.units)[2];
    }
    // A non-empty message means the scheme does not fit the model and context. It is refused under
    // key + ".record", e.g. "wizard.record：…".
    const Message problem = engine::SchemeFitProblem(inputs.scheme, context);
    if (!problem.empty())
        throw base::Error(base::ErrorKind::InvalidValue,
                          CORVANA_TEXT("Project", "%1：%2").arg(key + ".record").arg(problem));
    // The contact line is read from the program folder after every check has passed.
    inputs.contactLine = sheet::LoadContactLine(programFolder);
    return inputs;
}

// The sheet's parameter table, its labels in the sheet's own words; its capacities written as
// the rest of the book writes kvar (the sheet's drawing keeps its own spelling). The scheme's
// record is the program's own shorthand and stays out of a customer's document.
ReportSection parameterSection(const sheet::SheetInputs& inputs)
{
    const engine::SchemeParams& scheme = inputs.scheme;
    // Capacities are written as the book's Power figures followed by " kvar".
    auto kvar = [](double value) {
        return CORVANA_TEXT("Project", "%1 kvar").arg(figure(value, Quantity::Power));
    };
    ReportSection section;
    section.title = CORVANA_TEXT("Project", "方案参数");
    section.table.header = {CORVANA_TEXT("Project", "项目"), CORVANA_TEXT("Project", "内容")};
    // Loop counts are plain integers from std::to_string, not styled figures. Codings are shown
    // verbatim as Data.
    section.table.rows = {
        {CORVANA_TEXT("Sheet", "仪表型号"), Data(inputs.context.modelName)},
        {CORVANA_TEXT("Sheet", "方案总补偿容量"), kvar(scheme.total)},
        {CORVANA_TEXT("Sheet", "共补C1容量"), kvar(scheme.c1Common)},
        {CORVANA_TEXT("Sheet", "共补输出编码"), Data(scheme.codingCommon)},
        {CORVANA_TEXT("Sheet", "共补输出回路"), Data(std::to_string(scheme.loopsCommon))},
        {CORVANA_TEXT("Sheet", "分补C1容量"),
         kvar(base::textToDouble(base::generalText(scheme.c1Split)))},
        {CORVANA_TEXT("Sheet", "分补输出编码"), Data(scheme.codingSplit)},
        {CORVANA_TEXT("Sheet", "分补输出回路"), Data(std::to_string(scheme.loopsSplit))},
    };
    // The per-unit loop line is added only for models with slave units, matching what sheetInputs
    // filled in.
    if (inputs.context.hasSlaveUnits)
        section.lines.push_back(CORVANA_TEXT("Project", "主机 %1 路，副机1 %2 路，副机2 %3 路")
                                    .arg(std::to_string(inputs.context.masterLoops))
                                    .arg(std::to_string(inputs.context.slave1Loops))
                                    .arg(std::to_string(inputs.context.slave2Loops)));
    return section;
}

// A month as the book's tables and charts name it: "2025-01", in English "Jan 2025", whatever
// form the bills wrote it in; a month of no named year as written.
Message monthLabel(const std::string& text)
{
    // The text falls back to itself when it is unreadable, has year 0, or has a month outside
    // 1–12. So a month of no named year keeps its own spelling.
    const std::optional<engineering::CalendarMonth> month =
        engineering::ReadCalendarMonth(text).month;
    if (!month || month->year == 0 || month->month < 1 || month->month > 12)
        return Data(text);
    // One catalogue text per month, so a translation can reorder or rename it. The English "Jan
    // 2025" comes from these.
    const Message names[] = {CORVANA_TEXT("Project", "%1-01"), CORVANA_TEXT("Project", "%1-02"),
                             CORVANA_TEXT("Project", "%1-03"), CORVANA_TEXT("Project", "%1-04"),
                             CORVANA_TEXT("Project", "%1-05"), CORVANA_TEXT("Project", "%1-06"),
                             CORVANA_TEXT("Project", "%1-07"), CORVANA_TEXT("Project", "%1-08"),
                             CORVANA_TEXT("Project", "%1-09"), CORVANA_TEXT("Project", "%1-10"),
                             CORVANA_TEXT("Project", "%1-11"), CORVANA_TEXT("Project", "%1-12")};
    // Year 2025, month 3 picks names[2], "%1-03", and gives "2025-03".
    return names[month->month - 1].arg(std::to_string(month->year));
}

// Which hours the months were reckoned with, run by run of months with the same hours:
// "运行小时：2025-01…2025-12 按每月 400 h 计".
Message hoursLine(const engineering::BillsReport& bills)
{
    // Starts empty. The first run replaces it rather than being joined with "；".
    Message runs;
    // Groups consecutive months whose hours are exactly equal. For Jan–Mar at 400 and Apr at 300
    // the result is "2025-01…2025-03 按每月 400 h 计；2025-04 按 300 h 计". With no months, nothing
    // follows the colon.
    for (std::size_t first = 0; first < bills.months.size();) {
        const double hours = bills.months[first].bill.hours;
        std::size_t last = first;
        while (last + 1 < bills.months.size() && bills.months[last + 1].bill.hours == hours)
            ++last;
        // A run of one month uses the shorter single-month form without "每月".
        const Message run = first == last ? CORVANA_TEXT("Project", "%1 按 %2 h 计")
                                                .arg(monthLabel(bills.months[first].month))
                                                .arg(figure(hours, Quantity::Nominal))
                                          : CORVANA_TEXT("Project", "%1…%2 按每月 %3 h 计")
                                                .arg(monthLabel(bills.months[first].month))
                                                .arg(monthLabel(bills.months[last].month))
                                                .arg(figure(hours, Quantity::Nominal));
        runs = first == 0 ? run : CORVANA_TEXT("Project", "%1；%2").arg(runs).arg(run);
        // Jumps past the run, so each month belongs to exactly one run.
        first = last + 1;
    }
    return CORVANA_TEXT("Project", "运行小时：%1").arg(runs);
}

// The months' table as a customer reads it: the months by their book names, each month's fee
// beside the adjustment made of it, and a 合计 row under the year.
void completeMonthsTable(ReportSection& section, const engineering::BillsReport& bills)
{
    engineering::ReportTable& table = section.table;
    // Locates the "调整(%)" column so the fee can sit just before it.
    const auto adjustment =
        std::find(table.header.begin(), table.header.end(), CORVANA_TEXT("Engineering", "调整(%)"));
    // If "调整(%)" is absent, feeColumn equals the header size, and the fee column is appended at
    // the end.
    const auto feeColumn = static_cast<std::size_t>(adjustment - table.header.begin());
    // The header is widened first, so the total row below is sized to the new header.
    table.header.insert(adjustment, CORVANA_TEXT("Project", "电费(元)"));
    double kwh = 0.0, kvarh = 0.0, hours = 0.0, fees = 0.0, adjustments = 0.0, savings = 0.0;
    // Bounded by both counts. Rows beyond the months are left as they are and are not summed.
    for (std::size_t i = 0; i < bills.months.size() && i < table.rows.size(); ++i) {
        const engineering::MonthReport& month = bills.months[i];
        std::vector<Message>& row = table.rows[i];
        row.front() = monthLabel(month.month);
        // The min() puts the fee at the end of a row shorter than the header position, instead of
        // inserting past it.
        row.insert(row.begin() + static_cast<std::ptrdiff_t>(std::min(feeColumn, row.size())),
                   figure(month.bill.feeYuan, Quantity::Money));
        kwh += month.bill.energy.kwh;
        kvarh += month.bill.energy.kvarh;
        hours += month.bill.hours;
        fees += month.bill.feeYuan;
        adjustments += month.adjustmentYuan;
        savings += month.saving.savingYuan;
    }
    // The columns of a rate or a factor have no sum.
    std::vector<Message> total(table.header.size(), Data(""));
    // A sum lands only in a column whose header is found. Every other cell, such as a rate or a
    // factor, stays "".
    const auto put = [&](const Message& head, Message value) {
        const auto at = std::find(table.header.begin(), table.header.end(), head);
        if (at != table.header.end())
            total[static_cast<std::size_t>(at - table.header.begin())] = std::move(value);
    };
    // A first cell of 合计 makes the row bold in the workbook and lets a matching column sum become
    // a SUM formula.
    total.front() = CORVANA_TEXT("Project", "合计");
    put(CORVANA_TEXT("Engineering", "有功电量(kWh)"), figure(kwh, Quantity::Energy));
    put(CORVANA_TEXT("Engineering", "无功电量(kvarh)"), figure(kvarh, Quantity::Energy));
    put(CORVANA_TEXT("Engineering", "运行小时(h)"), figure(hours, Quantity::Nominal));
    put(CORVANA_TEXT("Project", "电费(元)"), figure(fees, Quantity::Money));
    // The adjustment total keeps its sign, as a SignedFigure, because adjustments can go either
    // way.
    put(CORVANA_TEXT("Engineering", "调整(元)"),
        engineering::SignedFigure(adjustments, Quantity::Money, kBookNumbers));
    put(CORVANA_TEXT("Engineering", "节省(元)"), figure(savings, Quantity::Money));
    table.rows.push_back(std::move(total));
    // Plot labels are renamed only when there is exactly one per month. Otherwise they keep the
    // engine's names.
    if (section.plot && section.plot->xLabels.size() == bills.months.size())
        for (std::size_t i = 0; i < bills.months.size(); ++i)
            section.plot->xLabels[i] = monthLabel(bills.months[i].month);
    // The hours line always comes last under the table, after any lines the engine added.
    section.lines.push_back(hoursLine(bills));
}

// The saving and the payback as a table of figures, the workbook's sheet alike; what has no
// figure stays a line under it.
ReportSection savingsSection(const engineering::BillsReport& bills)
{
    // Built anew and substituted for the engine's section of the same title in BuildDesignBook.
    ReportSection section;
    section.title = CORVANA_TEXT("Engineering", "节省与回收");
    section.table.header = {CORVANA_TEXT("Project", "项目"), CORVANA_TEXT("Project", "数值"),
                            CORVANA_TEXT("Project", "单位")};
    const auto row = [&](Message name, Message value, Message unit) {
        section.table.rows.push_back({std::move(name), std::move(value), std::move(unit)});
    };
    const Message yuan = CORVANA_TEXT("Project", "元");
    row(CORVANA_TEXT("Project", "年节省电费"), figure(bills.annualSavingYuan, Quantity::Money),
        yuan);
    // When the bills cover fewer months and were scaled, a line states how many months the annual
    // figure came from.
    if (bills.scaled)
        section.lines.push_back(CORVANA_TEXT("Project", "年节省电费由 %1 个月的账单折算为 12 个月")
                                    .arg(std::to_string(bills.months.size())));
    // Without a price, the table has only the annual saving row. No payback rows are added.
    if (!bills.bankCostYuan) {
        section.lines.push_back(CORVANA_TEXT("Engineering", "未给出补偿装置价格，不计算回收期"));
        return section;
    }
    // Both capacities are shown only when the purchased nameplate differs from the capacity on
    // site, since the price is reckoned on the nameplate.
    if (bills.bankNameplateKvar && *bills.bankNameplateKvar != bills.bankKvar) {
        row(CORVANA_TEXT("Project", "所购电容器铭牌容量"),
            figure(*bills.bankNameplateKvar, Quantity::Power), Data("kvar"));
        row(CORVANA_TEXT("Project", "在现场的实际容量"), figure(bills.bankKvar, Quantity::Power),
            Data("kvar"));
        section.lines.push_back(CORVANA_TEXT("Project", "价格按所购电容器的铭牌容量计"));
    }
    row(CORVANA_TEXT("Project", "补偿装置价格"), figure(*bills.bankCostYuan, Quantity::Money),
        yuan);
    // A payback figure in months when there is one. Otherwise a line says it cannot be recovered.
    if (bills.paybackMonths)
        row(CORVANA_TEXT("Project", "回收期"), figure(*bills.paybackMonths, Quantity::Months),
            CORVANA_TEXT("Project", "月"));
    else
        section.lines.push_back(CORVANA_TEXT("Project", "补偿后不节省电费，无法回收"));
    return section;
}

// Moves the sections with one of the titles out of `from`, in their order.
std::vector<ReportSection> takeSections(std::vector<ReportSection>& from,
                                        const std::vector<Message>& titles)
{
    // Sections are matched by exact title. Both the taken and the kept sections keep their
    // original relative order.
    std::vector<ReportSection> taken;
    std::vector<ReportSection> kept;
    for (ReportSection& section : from) {
        const bool wanted = std::any_of(titles.begin(), titles.end(),
                                        [&](const Message& t) { return section.title == t; });
        (wanted ? taken : kept).push_back(std::move(section));
    }
    // The sections left behind replace `from`, so nothing moved-from remains in it.
    from = std::move(kept);
    return taken;
}

}  // namespace

std::vector<TitleBlockField> TitleBlockFields(const TitleBlock& block)
{
    // Nine fields in a fixed order. The cover's rows and anything else built from this list follow
    // it.
    return {{CORVANA_TEXT("Project", "工程名称"), block.project},
            {CORVANA_TEXT("Project", "建设单位"), block.customer},
            {CORVANA_TEXT("Project", "工程地点"), block.site},
            {CORVANA_TEXT("Project", "图号"), block.drawingNumber},
            {CORVANA_TEXT("Project", "设计"), block.designer},
            {CORVANA_TEXT("Project", "校核"), block.checker},
            {CORVANA_TEXT("Project", "审定"), block.approver},
            {CORVANA_TEXT("Project", "日期"), block.date},
            {CORVANA_TEXT("Project", "版次"), block.revision}};
}

Message DesignBookTitle()
{
    return CORVANA_TEXT("Project", "设计计算书");
}

// The folder is captured by value, so the check stays valid after the caller's string is gone.
ModelCheck CatalogueModelCheck(const std::string& programFolder)
{
    // Listed when a project is read, not before: a window starts on a folder without models too,
    // and the folder may have gained one since.
    return [programFolder](const std::string& model) {
        // The folder is listed again at each check. The test is an exact name match.
        const data::ModelCatalogue names = data::ListModelFiles(programFolder).names();
        return std::find(names.begin(), names.end(), model) != names.end();
    };
}

std::optional<PlannedScheme> PlannedSchemeOf(const Project& project)
{
    // An explicit scheme wins over the wizard. The key names where errors are reported
    // ("scheme.model", "scheme.record").
    if (project.scheme)
        return PlannedScheme{*project.scheme, "scheme"};
    // The wizard counts only with a pick and a non-empty model. A pick outside the schemes' range
    // gives no planned scheme.
    if (project.wizard && project.wizard->picked && !project.wizard->model.empty()) {
        const WizardSteps& wizard = *project.wizard;
        const int picked = *wizard.picked;
        if (picked >= 0 && picked < static_cast<int>(wizard.schemes.size()))
            return PlannedScheme{
                SchemeChoice{wizard.model, wizard.schemes[picked], wizard.runUnits}, "wizard"};
    }
    return std::nullopt;
}

void TakeProjectExtras(engineering::SchemeReport& report, const Project& project)
{
    // The cabinet items are copied into the report whether or not there is a load.
    report.cabinetItems = project.cabinetItems;
    // Cleared first, so a report reused without a load carries no earlier need.
    report.loadNeedKvar.reset();
    if (!project.load)
        return;
    // Any base::Error from the need is dropped here, leaving loadNeedKvar empty. In
    // BuildDesignBook, loadChapter has already run the same computation on this load.
    try {
        report.loadNeedKvar = engineering::ComputeCompensationNeed(*project.load).requiredKvar;
    } catch (const base::Error&) {
    }
}

engineering::BillsInput BillsInputOf(const Bills& bills)
{
    // A field-by-field copy of the project's bills. The scheme's bank is added separately, by
    // TakeSchemeBank in BuildDesignBook.
    engineering::BillsInput input;
    input.months = bills.months;
    input.hoursForAll = bills.hours;
    input.standard = bills.standard;
    input.targetPowerFactor = bills.targetPowerFactor;
    input.pricePerKvar = bills.pricePerKvar;
    input.priceYuan = bills.priceYuan;
    return input;
}

// Chapters are always in this order: cover, load, bills, scheme, transformer, savings, materials,
// sheet. Each after the cover appears only when its input is present.
DesignBook BuildDesignBook(const Project& project, const std::string& programFolder)
{
    DesignBook book;
    book.titleBlock = project.titleBlock;
    book.chapters.push_back(coverChapter(project.titleBlock));
    if (project.load)
        book.chapters.push_back(loadChapter(*project.load));

    // The scheme at its site, first: the bills' "after" is its bank.
    std::optional<engineering::SchemeReport> report;
    std::optional<engineering::TransformerStudy> study;
    // The scheme is built before the bills, because the bills take their bank from this report.
    if (const std::optional<PlannedScheme> chosen = PlannedSchemeOf(project)) {
        book.sheet = sheetInputs(chosen->choice, chosen->key, programFolder);
        // A project without a site is reckoned with default Site conditions.
        const engineering::SiteConditions site = project.site.value_or(Site{}).conditions();
        // Refusals are blamed on "site" when the project gives one. Otherwise they go to the
        // scheme's record key.
        report = naming(project.site ? "site" : chosen->key + ".record",
                        [&] { return engineering::BuildSchemeReport(book.sheet->scheme, site); });
        engineering::TakeController(*report, book.sheet->context);
        TakeProjectExtras(*report, project);
        // The transformer study needs the scheme's report, so a transformer without a scheme is
        // not studied.
        if (project.transformer)
            study = naming("transformer", [&] {
                return engineering::StudyTransformer(*report, *project.transformer);
            });
    }

    std::vector<ReportSection> savings;
    // Bills with no months produce no bills chapter at all.
    if (project.bills && !project.bills->months.empty()) {
        engineering::BillsInput input = BillsInputOf(*project.bills);
        if (report)
            engineering::TakeSchemeBank(input, *report);
        const engineering::BillsReport bills =
            naming("bills", [&] { return engineering::BuildBillsReport(input); });
        // The engine's sections are adjusted in place: the months table is completed and the
        // saving section is replaced by savingsSection.
        std::vector<ReportSection> sections = engineering::BillsSections(bills, kBookNumbers);
        for (ReportSection& section : sections) {
            if (section.title == CORVANA_TEXT("Engineering", "各月电费"))
                completeMonthsTable(section, bills);
            else if (section.title == CORVANA_TEXT("Engineering", "节省与回收"))
                section = savingsSection(bills);
        }
        // With a price the payback is a chapter of its own; without, the saving stays with the
        // months it comes from.
        if (bills.bankCostYuan)
            savings = takeSections(sections, {CORVANA_TEXT("Engineering", "节省与回收")});
        book.chapters.push_back(
            {BookChapterKind::Bills, CORVANA_TEXT("Project", "电费分析"), std::move(sections)});
    }

    // book.sheet was set together with report, so parameterSection below can dereference it.
    if (report) {
        std::vector<ReportSection> sections =
            engineering::ReportSections(*report, study, kBookNumbers);
        // The transformer and resonance sections leave the scheme chapter for a chapter of their
        // own. The bill of materials leaves it too.
        std::vector<ReportSection> transformer = takeSections(
            sections,
            {CORVANA_TEXT("Engineering", "变压器"), CORVANA_TEXT("Engineering", "谐振校验")});
        std::vector<ReportSection> materials =
            takeSections(sections, {CORVANA_TEXT("Engineering", "材料清单")});
        // The parameter table opens the scheme chapter, ahead of the engine's sections.
        sections.insert(sections.begin(), parameterSection(*book.sheet));
        book.chapters.push_back(
            {BookChapterKind::Scheme, CORVANA_TEXT("Project", "补偿方案"), std::move(sections)});
        if (!transformer.empty())
            book.chapters.push_back({BookChapterKind::Transformer,
                                     CORVANA_TEXT("Project", "变压器与谐振校验"),
                                     std::move(transformer)});
        if (!savings.empty())
            book.chapters.push_back({BookChapterKind::Savings,
                                     CORVANA_TEXT("Project", "节省与回收"), std::move(savings)});
        // The materials chapter is added with any scheme, even when no materials section was
        // found.
        book.chapters.push_back({BookChapterKind::Materials, CORVANA_TEXT("Project", "材料清单"),
                                 std::move(materials)});
        // The sheet chapter has no sections. In the workbook it yields no worksheet.
        book.chapters.push_back({BookChapterKind::Sheet, CORVANA_TEXT("Project", "方案图"), {}});
    } else if (!savings.empty()) {
        // Without a scheme, a priced saving still gets its own chapter after the bills.
        book.chapters.push_back(
            {BookChapterKind::Savings, CORVANA_TEXT("Project", "节省与回收"), std::move(savings)});
    }
    return book;
}

std::vector<WorkbookSheet> BookWorkbookSheets(const DesignBook& book,
                                              const base::TextCatalogue& catalogue)
{
    // Every text is resolved through the given catalogue, so the workbook is in that catalogue's
    // language.
    const auto shown = [&](const Message& message) { return message.text(catalogue); };
    std::vector<WorkbookSheet> sheets;
    for (const BookChapter& chapter : book.chapters) {
        // The index of the chapter's first worksheet tells whether this chapter has produced any
        // sheet yet.
        const std::size_t first = sheets.size();
        // A section's warnings and lines go under its table; those of a section without one
        // under the next table of the chapter, or its last, so that a saving or a total travels
        // with the figures it sums up.
        std::vector<std::string> pending;
        // Warnings come before lines. Given sections A (no table, two lines) and then B (a table),
        // B's notes are A's two lines, then B's warnings, then B's lines.
        for (const ReportSection& section : chapter.sections) {
            for (const Message& warning : section.warnings)
                pending.push_back(shown(warning));
            for (const Message& line : section.lines)
                pending.push_back(shown(line));
            // A section without a table adds only its notes, carried to the next table.
            if (section.table.header.empty())
                continue;
            WorkbookSheet sheet;
            // Equal section titles give equal names here. WriteWorkbook makes them unique with "
            // (2)" and on.
            sheet.name = shown(section.title);
            // A chapter named as its one table ("材料清单") is named once.
            sheet.title = shown(section.title) == shown(chapter.title)
                              ? shown(section.title)
                              : shown(chapter.title) + " - " + shown(section.title);
            for (const Message& head : section.table.header)
                sheet.header.push_back(shown(head));
            for (const auto& row : section.table.rows) {
                std::vector<std::string> cells;
                for (const Message& cell : row)
                    cells.push_back(shown(cell));
                sheet.rows.push_back(std::move(cells));
            }
            // Hands the gathered notes to this sheet and clears them for the next table.
            sheet.notes = std::exchange(pending, {});
            sheets.push_back(std::move(sheet));
        }
        if (pending.empty())
            continue;
        // Notes left after the chapter's last table are appended to that table's sheet.
        if (sheets.size() > first) {
            std::vector<std::string>& notes = sheets.back().notes;
            notes.insert(notes.end(), pending.begin(), pending.end());
        } else {
            // A chapter with notes but no table at all gets a notes-only sheet named after the
            // chapter.
            WorkbookSheet sheet;
            sheet.name = shown(chapter.title);
            sheet.title = shown(chapter.title);
            sheet.notes = std::move(pending);
            sheets.push_back(std::move(sheet));
        }
    }
    return sheets;
}

}  // namespace corvana::project
