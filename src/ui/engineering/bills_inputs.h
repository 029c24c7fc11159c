// SPDX-License-Identifier: GPL-3.0-or-later
// The site's bills as both windows take them: 补偿容量计算 types, pastes and imports the months,
// 方案报告 reads what a scheme's bank saves on them. One site, one set of bills: they are
// remembered between runs as the table holds them, with the standard, the target and the hours of
// the months that give none, and either window's change is the other's next start.
#pragma once

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "engineering/bills_report.h"
#include "forms/bills_table.h"

namespace corvana::ui {

struct RememberedBills {
    std::vector<forms::BillsRow> rows;  // the cells as typed; at most a bills file's months
    int standard = 90;                  // in hundredths
    double target = 0.95;
    // The hours of the months that give none: none until the user says how long the site runs.
    std::optional<double> hours;
};

RememberedBills LoadRememberedBills();
void RememberBills(const RememberedBills& bills);

// The standards of the power-factor adjustment, 0.90 first; an item's data is its hundredths.
QComboBox* NewStandardCombo(QWidget* parent);
// The target power factor and the hours of a month, bounded by the ranges the tariff's rules take.
QDoubleSpinBox* NewTargetSpin(QWidget* parent);
QDoubleSpinBox* NewHoursSpin(QWidget* parent);
// Shows the standard of `hundredths` (the first where the combo has none).
void SelectStandard(QComboBox* combo, int hundredths);

// The hours box's value: none while it shows none given.
std::optional<double> HoursForAll(const QDoubleSpinBox* hours);
void SetHoursForAll(QDoubleSpinBox* box, std::optional<double> hours);

// The months at the inputs the boxes show, with the bank the bills need.
engineering::BillsInput BillsInputOf(const std::vector<forms::TableMonth>& months,
                                     const QComboBox* standard, const QDoubleSpinBox* target,
                                     const QDoubleSpinBox* hours);

// The months that give no hours of their own while the box gives none for all: the bank cannot
// be computed until the user says how long the site runs. Marks the box as asking for them, or
// shows it as usual when nothing is missing.
QStringList MonthsWithoutHours(const std::vector<forms::TableMonth>& months, QDoubleSpinBox* hours);
// What the result says while hours are missing: the months, and where to give their hours.
QString MissingHoursText(const QStringList& months);
// The hours the result was computed with: "按每月 400 h 计", or which months use their own.
QString HoursUsedText(const std::vector<forms::TableMonth>& months, const QDoubleSpinBox* hours);

// A bills file chosen through the dialogs seam, in the folder the last one came from (which it
// remembers); empty when the user chose none.
QString ChooseBillsFile();

// How a bills file or a pasted table was read (rows and columns left out, months sorted), one
// notice a line in one OK box; nothing where there is nothing to say.
void ShowBillsNotices(const std::vector<base::Message>& notices);

}  // namespace corvana::ui
