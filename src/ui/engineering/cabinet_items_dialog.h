// SPDX-License-Identifier: GPL-3.0-or-later
// "柜内附件": the cabinet's items a user adds to the bill of materials by hand (terminals, a fan,
// the enclosure), a row each of 名称, 型号规格, 单位, 数量, 备注. They are kept with the project.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

#include "engineering/scheme_report.h"

namespace corvana::ui {

class CabinetItemsDialog : public QDialog {
    Q_OBJECT

public:
    CabinetItemsDialog(QWidget* parent, const std::vector<engineering::CabinetItem>& items);

    // The items as accepted: rows left wholly empty are none.
    const std::vector<engineering::CabinetItem>& items() const { return m_items; }

    // Closes with the rows as items; a row that cannot be one (no name, a text too long, a
    // quantity that is no number in range) is refused in a box naming its row and column, and the
    // dialog stays open.
    void accept() override;

private:
    void addRow(const engineering::CabinetItem& item);
    void updateButtons();

    QTableWidget* m_table;
    QPushButton* m_add;
    QPushButton* m_remove;
    std::vector<engineering::CabinetItem> m_items;
};

}  // namespace corvana::ui
