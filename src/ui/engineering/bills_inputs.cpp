// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/engineering/bills_inputs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QVariant>
#include <algorithm>

#include "engineering/bills_file.h"
#include "engineering/bills_report.h"
#include "engineering/scheme_report.h"
#include "engineering/tariff.h"
#include "engineering/value_ranges.h"
#include "ui/common/dialogs.h"
#include "ui/common/settings.h"

namespace corvana::ui {

namespace {

// Every key below sits under this prefix; kBillsGroup + "months", for example, gives
// "bills/months".
const QString kBillsGroup = QStringLiteral("bills/");

// The texts of the bills pane, where they first stood.
QString paneText(const char* source)
{
    // Translated in the BillsPane context, so these texts share that pane's translations.
    return QCoreApplication::translate("corvana::ui::BillsPane", source);
}

// The hours for all months under a key of their own: an earlier build kept 720 under "hours"
// whenever the user had given none, so a 720 there is nobody's choice and is not taken again;
// any other value there was typed by the user.
const QString kHoursKey = kBillsGroup + QStringLiteral("hoursForAll");
const QString kEarlierHoursKey = kBillsGroup + QStringLiteral("hours");
constexpr double kEarlierDefaultHours = 720.0;

// Each row becomes a list of its cell strings, and all rows one list under "months";
// LoadRememberedBills reads them back in the same row and cell order.
void rememberMonths(QSettings& settings, const std::vector<forms::BillsRow>& rows)
{
    QVariantList months;
    for (const forms::BillsRow& row : rows) {
        QStringList cells;
        for (const std::string& cell : row)
            cells << QString::fromStdString(cell);
        months << cells;
    }
    settings.setValue(kBillsGroup + QStringLiteral("months"), months);
}

}  // namespace

RememberedBills LoadRememberedBills()
{
    RememberedBills bills;
    QSettings settings = RememberedSettings();
    // A key that is missing or not numeric leaves the field at its default: no "target" keeps
    // 0.95, no "standard" keeps 90.
    const auto value = [&](const char* key, double fallback) {
        bool ok = false;
        const double read = settings.value(kBillsGroup + QString::fromUtf8(key)).toDouble(&ok);
        return ok ? read : fallback;
    };
    // The standard is read as a double and truncated to its integer hundredths.
    bills.standard = static_cast<int>(value("standard", bills.standard));
    bills.target = value("target", bills.target);
    // The own key wins whenever present, and the earlier key is then not read at all. With no
    // hoursForAll, "hours" = 720 leaves hours empty, while any other value inside
    // kOperatingHoursRange is taken.
    const bool ownKey = settings.contains(kHoursKey);
    bool ok = false;
    const double hours = settings.value(ownKey ? kHoursKey : kEarlierHoursKey).toDouble(&ok);
    if (ok && engineering::kOperatingHoursRange.holds(hours) &&
        (ownKey || hours != kEarlierDefaultHours))
        bills.hours = hours;
    // At most kMostBilledMonths rows are read; a stored row with fewer cells than a BillsRow keeps
    // the rest as a default row has them, and extra cells are dropped.
    for (const QVariant& remembered :
         settings.value(kBillsGroup + QStringLiteral("months")).toList()) {
        if (bills.rows.size() == engineering::kMostBilledMonths)
            break;
        const QStringList cells = remembered.toStringList();
        forms::BillsRow row;
        for (std::size_t column = 0; column < row.size() && column < std::size_t(cells.size());
             ++column)
            row[column] = cells[static_cast<qsizetype>(column)].toStdString();
        bills.rows.push_back(row);
    }
    // Cells an earlier build let grow without bound are kept cut, so that no later start reads
    // them whole again.
    if (forms::CutLongCells(bills.rows))
        rememberMonths(settings, bills.rows);
    return bills;
}

void RememberBills(const RememberedBills& bills)
{
    QSettings settings = RememberedSettings();
    settings.setValue(kBillsGroup + QStringLiteral("standard"), bills.standard);
    settings.setValue(kBillsGroup + QStringLiteral("target"), bills.target);
    // The earlier key goes on every save, so later loads read only the own key; with hours none,
    // the own key goes too, and the next load leaves hours empty.
    settings.remove(kEarlierHoursKey);
    if (bills.hours)
        settings.setValue(kHoursKey, *bills.hours);
    else
        settings.remove(kHoursKey);
    rememberMonths(settings, bills.rows);
    rememberedInputs().announce();
}

QComboBox* NewStandardCombo(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("standardCombo"));
    // Listed 0.90, 0.85, 0.80; each item's data is the enum's integer value, which SelectStandard
    // searches for and BillsInputOf casts back.
    for (const engineering::PowerFactorStandard standard :
         {engineering::PowerFactorStandard::P90, engineering::PowerFactorStandard::P85,
          engineering::PowerFactorStandard::P80})
        combo->addItem(
            QString::fromStdString(engineering::PowerFactorText(static_cast<int>(standard))),
            static_cast<int>(standard));
    combo->setToolTip(
        paneText(QT_TRANSLATE_NOOP("corvana::ui::BillsPane", "供电合同规定的功率因数考核标准")));
    return combo;
}

QDoubleSpinBox* NewTargetSpin(QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QStringLiteral("billsTargetSpin"));
    box->setDecimals(3);
    box->setRange(engineering::kTargetPowerFactorRange.minimum,
                  engineering::kTargetPowerFactorRange.maximum);
    box->setSingleStep(0.01);
    box->setValue(RememberedBills().target);
    return box;
}

QDoubleSpinBox* NewHoursSpin(QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QStringLiteral("hoursSpin"));
    box->setDecimals(0);
    // 0 is none given: hours are the user's to give, never a guess of the window's.
    box->setRange(0.0, engineering::kOperatingHoursRange.maximum);
    // The special text shows at the minimum, 0, so the box reads as none given instead of "0 h".
    box->setSpecialValueText(paneText(QT_TRANSLATE_NOOP("corvana::ui::BillsPane", "未给出")));
    box->setSuffix(QStringLiteral(" h"));
    box->setToolTip(
        paneText(QT_TRANSLATE_NOOP("corvana::ui::BillsPane", "表中没有填运行小时的月份按此计算")));
    return box;
}

void SelectStandard(QComboBox* combo, int hundredths)
{
    // findData gives -1 when no item carries hundredths; max with 0 then selects the first item,
    // 0.90.
    combo->setCurrentIndex(std::max(0, combo->findData(hundredths)));
}

std::optional<double> HoursForAll(const QDoubleSpinBox* hours)
{
    // Values between 0 and the range's minimum count as none too, so only hours the range takes
    // are returned.
    if (hours->value() < engineering::kOperatingHoursRange.minimum)
        return std::nullopt;
    return hours->value();
}

void SetHoursForAll(QDoubleSpinBox* box, std::optional<double> hours)
{
    // None writes 0, the special value, so HoursForAll reads none back.
    box->setValue(hours.value_or(0.0));
}

engineering::BillsInput BillsInputOf(const std::vector<forms::TableMonth>& months,
                                     const QComboBox* standard, const QDoubleSpinBox* target,
                                     const QDoubleSpinBox* hours)
{
    engineering::BillsInput input;
    for (const forms::TableMonth& month : months)
        input.months.push_back(month.month);
    input.hoursForAll = HoursForAll(hours);
    // The combo's item data is cast back to the enum, as NewStandardCombo stored it.
    input.standard = static_cast<engineering::PowerFactorStandard>(standard->currentData().toInt());
    input.targetPowerFactor = target->value();
    return input;
}

QStringList MonthsWithoutHours(const std::vector<forms::TableMonth>& months, QDoubleSpinBox* hours)
{
    QStringList missing;
    // A month counts as missing only while the box gives no hours for all; with the box set, the
    // list stays empty even for months without their own.
    if (!HoursForAll(hours))
        for (const forms::TableMonth& month : months)
            if (!month.month.hours)
                missing << QString::fromStdString(month.month.month);
    // The box asks for what is missing: marked until it is given.
    hours->setProperty("asking", !missing.isEmpty());
    // The background is coloured while months are missing; an empty style sheet restores the box's
    // usual look.
    hours->setStyleSheet(
        missing.isEmpty() ? QString() : QStringLiteral("QDoubleSpinBox { background: #fff2b3; }"));
    return missing;
}

QString MissingHoursText(const QStringList& months)
{
    // A few months by name; a year of them by their count.
    constexpr qsizetype kNamed = 3;
    // With five months, the first three are quoted and joined with "、", then wrapped as "%1 等 5
    // 个月"; with two, both are named and no count follows.
    QStringList named = months.mid(0, kNamed);
    for (QString& month : named)
        month = QStringLiteral("“") + month + QStringLiteral("”");
    QString which = named.join(paneText(QT_TRANSLATE_NOOP("corvana::ui::BillsPane", "、")));
    if (months.size() > kNamed)
        which = paneText(QT_TRANSLATE_NOOP("corvana::ui::BillsPane", "%1 等 %2 个月"))
                    .arg(which)
                    .arg(months.size());
    return paneText(QT_TRANSLATE_NOOP("corvana::ui::BillsPane",
                                      "缺少运行小时：%1没有运行小时。请在“各月运行小时”中给出各月的"
                                      "运行小时，或在表中逐月填写。"))
        .arg(which);
}

QString HoursUsedText(const std::vector<forms::TableMonth>& months, const QDoubleSpinBox* hours)
{
    // The months that carry hours of their own in the table.
    const auto own = std::count_if(months.begin(), months.end(), [](const forms::TableMonth& m) {
        return m.month.hours.has_value();
    });
    const std::optional<double> forAll = HoursForAll(hours);
    const QString perMonth =
        forAll ? QString::fromStdString(engineering::ReportNumber(*forAll, 0)) : QString();
    // No month has its own hours, so every month uses the box; with the box at 400, this reads
    // "按每月 400 h 计".
    if (own == 0)
        return paneText(QT_TRANSLATE_NOOP("corvana::ui::BillsPane", "按每月 %1 h 计"))
            .arg(perMonth);
    // Every month has its own hours, or the box gives none, so only the table's hours count.
    // Otherwise, for example 3 of 12 months with their own and 400 in the box, the mixed text gets
    // 3 and 400.
    if (own == static_cast<std::ptrdiff_t>(months.size()) || !forAll)
        return paneText(QT_TRANSLATE_NOOP("corvana::ui::BillsPane", "按表中各月的运行小时计"));
    return paneText(QT_TRANSLATE_NOOP("corvana::ui::BillsPane",
                                      "%1 个月按表中的运行小时计，其余按每月 %2 h 计"))
        .arg(own)
        .arg(perMonth);
}

QString ChooseBillsFile()
{
    // The folder of the last chosen file is stored under this key and offered as the dialog's
    // start; a cancelled dialog leaves it unchanged.
    const QString key = kBillsGroup + QStringLiteral("importFolder");
    const QString path = dialogs().openFileName(
        paneText(QT_TRANSLATE_NOOP("corvana::ui::BillsPane", "电费账单 (*.csv *.txt)")),
        RememberedSettings().value(key).toString());
    if (!path.isEmpty())
        RememberedSettings().setValue(key, QFileInfo(path).absolutePath());
    return path;
}

void ShowBillsNotices(const std::vector<base::Message>& notices)
{
    // With no notices, no box is shown; otherwise all are joined by newlines into one message
    // under the system title.
    if (!notices.empty())
        dialogs().message(base::Message::Joined(notices, "\n"), base::kSystemTitle);
}

}  // namespace corvana::ui
