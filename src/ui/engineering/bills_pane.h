// SPDX-License-Identifier: GPL-3.0-or-later
// The bills way of "补偿容量计算": a site's monthly bills, typed, pasted from a spreadsheet or
// imported from a bills file, read against the tariff: each month's billed power factor and fee
// adjustment, the bank the bills need (fixed and switched) and what it saves in a year. The
// months and inputs are remembered between runs.
#pragma once

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <optional>
#include <vector>

#include "engineering/bills_file.h"
#include "engineering/bills_report.h"
#include "forms/bills_table.h"

namespace corvana::ui {

class BillsPane : public QWidget {
    Q_OBJECT

public:
    explicit BillsPane(QWidget* parent = nullptr);

    // The months at the inputs with the whole bank the bills need; none while the table holds no
    // month or a value is refused (the result line says why).
    const std::optional<engineering::BillsReport>& report() const { return m_report; }
    // The bank the bills need in whole kvar, as "填入" hands it over; none without a report.
    std::optional<double> wholeBankKvar() const;

    // A spreadsheet's clipboard put into the table, as Ctrl+V does: with a header row the months
    // it names replace the table's; bare cells are written from the current cell on. A refusal
    // is shown and leaves the table as it was.
    void paste(const QString& text);
    // The months of a bills file replace the table's; a refusal is shown and changes nothing.
    void importFile(const QString& path);
    // The months, standard, target and hours the windows remember, taken again.
    void takeRemembered();

Q_SIGNALS:
    // After every change of the months or the inputs, with the new result.
    void resultChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addMonth();
    void removeMonths();
    void pasteClipboard();
    void chooseFile();
    void clearSelectedCells();
    void setRows(const std::vector<forms::BillsRow>& rows);
    std::vector<forms::BillsRow> rows() const;
    void showMonthResults(const std::vector<forms::TableMonth>& months);
    void recompute();
    void showRefusal(const QString& why);
    void remember() const;

    QComboBox* m_standard;
    QDoubleSpinBox* m_target;
    QDoubleSpinBox* m_hours;
    QTableWidget* m_table;
    QPushButton* m_add;
    QPushButton* m_remove;
    QLabel* m_result;
    std::optional<engineering::BillsReport> m_report;
    // While the pane writes cells and boxes itself: no recomputing, nothing remembered.
    bool m_writing = false;
};

}  // namespace corvana::ui
