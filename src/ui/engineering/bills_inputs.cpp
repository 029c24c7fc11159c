// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/engineering/bills_inputs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QVariant>
#include <algorithm>

#include "engineering/bills_file.h"
#include "engineering/bills_report.h"
#include "engineering/tariff.h"
#include "engineering/value_ranges.h"
#include "ui/common/dialogs.h"
#include "ui/common/settings.h"

namespace corvana::ui {

namespace {

const QString kBillsGroup = QStringLiteral("bills/");

// The texts of the bills pane, where they first stood.
QString paneText(const char* source)
{
    return QCoreApplication::translate("corvana::ui::BillsPane", source);
}

}  // namespace

RememberedBills LoadRememberedBills()
{
    RememberedBills bills;
    QSettings settings = RememberedSettings();
    const auto value = [&](const char* key, double fallback) {
        bool ok = false;
        const double read = settings.value(kBillsGroup + QString::fromUtf8(key)).toDouble(&ok);
        return ok ? read : fallback;
    };
    bills.standard = static_cast<int>(value("standard", bills.standard));
    bills.target = value("target", bills.target);
    bills.hours = value("hours", bills.hours);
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
    return bills;
}

void RememberBills(const RememberedBills& bills)
{
    QSettings settings = RememberedSettings();
    settings.setValue(kBillsGroup + QStringLiteral("standard"), bills.standard);
    settings.setValue(kBillsGroup + QStringLiteral("target"), bills.target);
    settings.setValue(kBillsGroup + QStringLiteral("hours"), bills.hours);
    QVariantList months;
    for (const forms::BillsRow& row : bills.rows) {
        QStringList cells;
        for (const std::string& cell : row)
            cells << QString::fromStdString(cell);
        months << cells;
    }
    settings.setValue(kBillsGroup + QStringLiteral("months"), months);
    rememberedInputs().announce();
}

QComboBox* NewStandardCombo(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("standardCombo"));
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
    box->setRange(engineering::kOperatingHoursRange.minimum,
                  engineering::kOperatingHoursRange.maximum);
    box->setValue(RememberedBills().hours);
    box->setSuffix(QStringLiteral(" h"));
    box->setToolTip(
        paneText(QT_TRANSLATE_NOOP("corvana::ui::BillsPane", "表中没有填运行小时的月份按此计算")));
    return box;
}

void SelectStandard(QComboBox* combo, int hundredths)
{
    combo->setCurrentIndex(std::max(0, combo->findData(hundredths)));
}

engineering::BillsInput BillsInputOf(const std::vector<forms::TableMonth>& months,
                                     const QComboBox* standard, const QDoubleSpinBox* target,
                                     const QDoubleSpinBox* hours)
{
    engineering::BillsInput input;
    for (const forms::TableMonth& month : months)
        input.months.push_back(month.month);
    input.hoursForAll = hours->value();
    input.standard = static_cast<engineering::PowerFactorStandard>(standard->currentData().toInt());
    input.targetPowerFactor = target->value();
    return input;
}

QString ChooseBillsFile()
{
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
    if (!notices.empty())
        dialogs().message(base::Message::Joined(notices, "\n"), base::kSystemTitle);
}

}  // namespace corvana::ui
