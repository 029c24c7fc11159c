// SPDX-License-Identifier: GPL-3.0-or-later
// The site's bills as both windows take them: 补偿容量计算 types, pastes and imports the months,
// 方案报告 reads what a scheme's bank saves on them. One site, one set of bills: they are
// remembered between runs as the table holds them, with the standard, the target and the hours of
// the months that give none, and either window's change is the other's next start.
#pragma once

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QString>
#include <vector>

#include "engineering/bills_report.h"
#include "forms/bills_table.h"

namespace corvana::ui {

struct RememberedBills {
    std::vector<forms::BillsRow> rows;  // the cells as typed; at most a bills file's months
    int standard = 90;                  // in hundredths
    double target = 0.95;
    double hours = 720.0;  // a month around the clock, until the user says how long the site runs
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

// The months at the inputs the boxes show, with the bank the bills need.
engineering::BillsInput BillsInputOf(const std::vector<forms::TableMonth>& months,
                                     const QComboBox* standard, const QDoubleSpinBox* target,
                                     const QDoubleSpinBox* hours);

// A bills file chosen through the dialogs seam, in the folder the last one came from (which it
// remembers); empty when the user chose none.
QString ChooseBillsFile();

// How a bills file or a pasted table was read (rows and columns left out, months sorted), one
// notice a line in one OK box; nothing where there is nothing to say.
void ShowBillsNotices(const std::vector<base::Message>& notices);

}  // namespace corvana::ui
