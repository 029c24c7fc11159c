// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/engineering/project_inputs.h"

#include <QApplication>

#include "base/error.h"
#include "data/program_folder.h"
#include "forms/bills_table.h"
#include "project/design_book.h"
#include "render/design_book.h"
#include "render/sheet_style.h"
#include "ui/common/settings.h"
#include "ui/engineering/bills_inputs.h"
#include "ui/engineering/report_window.h"

namespace corvana::ui {

namespace {

// The keys 方案报告 remembers its inputs under.
const QString kVoltage = QStringLiteral("site/voltage");
const QString kFrequency = QStringLiteral("site/frequency");
const QString kRatedVoltage = QStringLiteral("site/ratedVoltage");
const QString kRatedFrequency = QStringLiteral("site/ratedFrequency");
const QString kDetuning = QStringLiteral("site/detuning");
const QString kCtPrimary = QStringLiteral("site/ctPrimary");
const QString kCtSecondary = QStringLiteral("site/ctSecondary");
const QString kTransformerGiven = QStringLiteral("transformer/given");
const QString kTransformerKva = QStringLiteral("transformer/kva");
const QString kTransformerUk = QStringLiteral("transformer/uk");
const QString kTransformerI0 = QStringLiteral("transformer/i0");
const QString kTransformerNetwork = QStringLiteral("transformer/networkMva");
const QString kTariffGiven = QStringLiteral("tariff/given");
const QString kPricePerKvar = QStringLiteral("tariff/pricePerKvar");
const QString kCabinetItems = QStringLiteral("cabinet/items");
// Written by RememberLoadNeedKvar and removed when no load is known, so an absent key reads back
// as no load.
const QString kLoadNeed = QStringLiteral("load/needKvar");

// Reads the key as a number; a missing key or text that does not parse leaves ok false, so the
// fallback is returned instead of 0.
double Number(const QSettings& settings, const QString& key, double fallback)
{
    bool ok = false;
    const double value = settings.value(key).toDouble(&ok);
    return ok ? value : fallback;
}

// The report window's boxes take 0 for "not given".
std::optional<double> Given(double value)
{
    // Zero and negative values both become none: a CT primary stored as 0, for instance, reads
    // back as no CT at all.
    return value > 0.0 ? std::optional<double>(value) : std::nullopt;
}

}  // namespace

void RememberProjectInputs(const project::Project& project)
{
    {
        // Kept in its own block so this QSettings is destroyed, writing its changes, before the
        // calls below open their own.
        QSettings settings = RememberedSettings();
        if (project.site) {
            const project::Site& site = *project.site;
            settings.setValue(kVoltage, site.voltageV);
            settings.setValue(kFrequency, site.frequencyHz);
            settings.setValue(kRatedVoltage, site.ratedVoltageV);
            settings.setValue(kRatedFrequency, site.ratedFrequencyHz);
            settings.setValue(kDetuning, site.detuningPercent);
            // A site without a CT is remembered as primary 0, which Given turns back into no CT;
            // the secondary is written only with a CT, so the last one remembered stays for later.
            settings.setValue(kCtPrimary, site.ct ? site.ct->primaryA : 0.0);
            if (site.ct)
                settings.setValue(kCtSecondary, site.ct->secondaryA);
        }
        // Written in both cases, so a project without a transformer unticks the remembered one
        // while leaving its last values stored.
        settings.setValue(kTransformerGiven, project.transformer.has_value());
        if (project.transformer) {
            const engineering::SupplyTransformer& transformer = *project.transformer;
            settings.setValue(kTransformerKva, transformer.ratingKva);
            settings.setValue(kTransformerUk, transformer.shortCircuitVoltagePercent);
            // Absent optional values are stored as 0, which TakeRememberedInputs reads back as
            // none through Given.
            settings.setValue(kTransformerI0, transformer.noLoadCurrentPercent.value_or(0.0));
            settings.setValue(kTransformerNetwork,
                              transformer.networkShortCircuitMva.value_or(0.0));
        }
        // Bills with no months count as no tariff given.
        const bool bills = project.bills && !project.bills->months.empty();
        settings.setValue(kTariffGiven, bills);
        // 0 stands for no price per kvar here, as with the other optional numbers.
        settings.setValue(kPricePerKvar,
                          project.bills ? project.bills->pricePerKvar.value_or(0.0) : 0.0);
    }
    std::optional<double> need;
    if (project.load) {
        // ComputeCompensationNeed throws base::Error for a load it refuses; need then stays none,
        // and the remembered Qc is removed rather than left from another load.
        try {
            need = engineering::ComputeCompensationNeed(*project.load).requiredKvar;
        } catch (const base::Error&) {
            // 补偿容量计算 says why; the report has no load to measure against.
        }
    }
    RememberLoadNeedKvar(need);
    RememberCabinetItems(project.cabinetItems);
    // The rows are cleared even when the project has bills; the standard, target and hours of the
    // remembered bills are kept unless the project's bills replace them.
    RememberedBills remembered = LoadRememberedBills();
    remembered.rows.clear();
    if (project.bills) {
        remembered.rows = forms::RowsOfMonths(project.bills->months);
        // Stored as an int; TakeRememberedInputs casts it back to PowerFactorStandard.
        remembered.standard = static_cast<int>(project.bills->standard);
        remembered.target = project.bills->targetPowerFactor;
        // The project's site runs as its bills say: hours of another site are no answer.
        remembered.hours = project.bills->hours;
    }
    RememberBills(remembered);
}

std::vector<engineering::CabinetItem> RememberedCabinetItems()
{
    QSettings settings = RememberedSettings();
    std::vector<engineering::CabinetItem> items;
    const int count = settings.beginReadArray(kCabinetItems);
    // The cap counts accepted items only: a rejected entry does not use up one of the
    // kMaxCabinetItems places.
    for (int i = 0; i < count && items.size() < project::kMaxCabinetItems; ++i) {
        settings.setArrayIndex(i);
        engineering::CabinetItem item;
        // Each text field is set through its pointer to member in kCabinetItemKeys, under the key
        // that table names.
        for (const project::CabinetItemKey& field : project::kCabinetItemKeys)
            item.*field.field =
                settings.value(QString::fromUtf8(field.key)).toString().toStdString();
        bool ok = false;
        item.quantity = settings.value(QStringLiteral("quantity")).toDouble(&ok);
        // An item is kept only when its quantity parses and CabinetItemProblem finds nothing wrong
        // with it.
        if (ok && !project::CabinetItemProblem(item))
            items.push_back(std::move(item));
    }
    settings.endArray();
    return items;
}

void RememberCabinetItems(const std::vector<engineering::CabinetItem>& items)
{
    {
        QSettings settings = RememberedSettings();
        // The old array is removed first, since writing a shorter array leaves the entries past
        // its new size in the store.
        settings.remove(kCabinetItems);
        settings.beginWriteArray(kCabinetItems, static_cast<int>(items.size()));
        for (std::size_t i = 0; i < items.size(); ++i) {
            settings.setArrayIndex(static_cast<int>(i));
            for (const project::CabinetItemKey& field : project::kCabinetItemKeys)
                settings.setValue(QString::fromUtf8(field.key),
                                  QString::fromStdString(items[i].*field.field));
            settings.setValue(QStringLiteral("quantity"), items[i].quantity);
        }
        settings.endArray();
    }
    // Announced after the block closes, so those told of the change read items that are already
    // written.
    rememberedInputs().announce();
}

std::optional<double> RememberedLoadNeedKvar()
{
    const QSettings settings = RememberedSettings();
    bool ok = false;
    // A missing key leaves ok false, which gives none.
    const double kvar = settings.value(kLoadNeed).toDouble(&ok);
    return ok ? std::optional<double>(kvar) : std::nullopt;
}

void RememberLoadNeedKvar(const std::optional<double>& kvar)
{
    QSettings settings = RememberedSettings();
    if (kvar)
        settings.setValue(kLoadNeed, *kvar);
    else
        settings.remove(kLoadNeed);
}

void TakeRememberedInputs(project::Project& project)
{
    // The cabinet items are replaced in every case, with an empty list when none are remembered.
    project.cabinetItems = RememberedCabinetItems();
    const QSettings settings = RememberedSettings();
    // Without a remembered voltage, the project's own site is left as it was.
    if (settings.contains(kVoltage)) {
        project::Site site;
        site.voltageV = Number(settings, kVoltage, site.voltageV);
        site.frequencyHz = Number(settings, kFrequency, site.frequencyHz);
        // The rated values fall back to the values just read: a voltage of 400 with no rated key
        // gives a rated voltage of 400.
        site.ratedVoltageV = Number(settings, kRatedVoltage, site.voltageV);
        site.ratedFrequencyHz = Number(settings, kRatedFrequency, site.frequencyHz);
        site.detuningPercent = Number(settings, kDetuning, 0.0);
        if (const auto primary = Given(Number(settings, kCtPrimary, 0.0)))
            site.ct = project::CurrentTransformer{*primary, Number(settings, kCtSecondary, 5.0)};
        project.site = site;
    }
    // A missing flag counts as unticked, which removes the project's transformer.
    if (settings.value(kTransformerGiven, false).toBool()) {
        engineering::SupplyTransformer transformer;
        transformer.ratingKva = Number(settings, kTransformerKva, 1000.0);
        transformer.shortCircuitVoltagePercent = Number(settings, kTransformerUk, 6.0);
        transformer.noLoadCurrentPercent = Given(Number(settings, kTransformerI0, 0.0));
        transformer.networkShortCircuitMva = Given(Number(settings, kTransformerNetwork, 0.0));
        project.transformer = transformer;
    } else {
        project.transformer.reset();
    }

    const RememberedBills remembered = LoadRememberedBills();
    std::vector<forms::TableMonth> months;
    try {
        // MonthsOfRows throws for rows it cannot read; returning here leaves the project's bills
        // and their prices untouched.
        months = forms::MonthsOfRows(remembered.rows);
    } catch (const base::Error&) {
        return;  // the table shows why; the project keeps the months it had
    }
    if (months.empty() && !project.bills)
        return;
    // Starting from the project's own bills keeps the fields that are not remembered, such as
    // priceYuan.
    project::Bills bills = project.bills.value_or(project::Bills{});
    bills.months.clear();
    for (forms::TableMonth& month : months)
        bills.months.push_back(std::move(month.month));
    bills.standard = static_cast<engineering::PowerFactorStandard>(remembered.standard);
    bills.targetPowerFactor = remembered.target;
    bills.hours = remembered.hours;
    // A remembered price per kvar replaces a priceYuan. With none remembered, the price per kvar
    // is cleared only when there is no priceYuan; otherwise it keeps the project's value.
    if (const auto price = Given(Number(settings, kPricePerKvar, 0.0))) {
        bills.pricePerKvar = price;
        bills.priceYuan.reset();
    } else if (!bills.priceYuan) {
        bills.pricePerKvar.reset();
    }
    // Bills left with no months and no price of either kind are dropped altogether.
    if (bills.months.empty() && !bills.pricePerKvar && !bills.priceYuan)
        project.bills.reset();
    else
        project.bills = std::move(bills);
}

}  // namespace corvana::ui

namespace corvana::ui {

void TakeRememberedInputsInOpenReports()
{
    // findChildren does not include the widget itself, so a report that is a top-level window is
    // checked separately.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (ReportWindow* report : window->findChildren<ReportWindow*>())
            report->takeRemembered();
        if (auto* report = qobject_cast<ReportWindow*>(window))
            report->takeRemembered();
    }
}

std::function<void(const project::Project&, const QString&)> DesignBookWriter(
    const QString& programFolder)
{
    // The folder is copied into the closure, so the writer remains usable after the caller's
    // string is gone.
    const std::string folder = programFolder.toStdString();
    return [folder](const project::Project& project, const QString& path) {
        // The book and the logo are built anew on each call, so every export uses the folder's
        // current models and logo.
        const project::DesignBook book = project::BuildDesignBook(project, folder);
        // A logo that cannot be used is left out of the sheet, as the sheet windows leave it.
        const render::SheetLogo logo =
            render::LoadSheetLogo(QString::fromStdString(data::ProgramFolder(folder).logo()));
        render::WriteDesignBookPdf(book, logo.image, path);
    };
}

}  // namespace corvana::ui
