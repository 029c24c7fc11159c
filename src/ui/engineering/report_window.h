// SPDX-License-Identifier: GPL-3.0-or-later
// "方案报告": the scheme on screen at its site. The site conditions are edited at the top (and
// remembered between runs); below them the report — per-step table, C/k, switching levels,
// totals, bill of materials — follows every change; it is exported as CSV (the bill of
// materials) or as a PDF, and printed. Where the user gives them, the supply transformer adds the
// resonance check, and the site's bills what the scheme's bank saves and when it has paid.
#pragma once

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QWidget>
#include <optional>
#include <vector>

#include "engineering/bills_report.h"
#include "engineering/report_sections.h"
#include "engineering/scheme_report.h"
#include "engineering/supply_transformer.h"
#include "engineering/value_ranges.h"
#include "forms/bills_table.h"
#include "sheet/draw_pic.h"

namespace corvana::ui {

class ReportWindow : public QWidget {
    Q_OBJECT

public:
    explicit ReportWindow(QWidget* parent = nullptr);

    // Reports the scheme of these sheet inputs (scheme and model) at the site shown.
    void showScheme(const sheet::SheetInputs& inputs);

    engineering::SiteConditions site() const;
    void setSite(const engineering::SiteConditions& site);
    // The supply transformer the report checks resonance with; none while its box is unticked.
    std::optional<engineering::SupplyTransformer> transformer() const;
    void setTransformer(const std::optional<engineering::SupplyTransformer>& transformer);
    // What the scheme's bank saves on the site's bills; none while the 电费 box is unticked,
    // there are no bills or they cannot be read (the bills line or the view says why).
    const std::optional<engineering::BillsReport>& bills() const { return m_bills; }
    // The months of a bills file become the site's bills; a refusal is shown and changes nothing.
    void importBills(const QString& path);
    // The report shown; none while the scheme cannot be reported (the view says why).
    const std::optional<engineering::SchemeReport>& report() const { return m_report; }
    QTextBrowser* view() const { return m_view; }

    // Opens 柜内附件 (non-modal) on the cabinet's items; accepted, they are remembered for the
    // project and the bill of materials shows them.
    QDialog* editCabinetItems();
    void exportCsv();
    void exportPdf();
    void printReport();

    // The site, transformer, tariff and bills the windows remember, taken again (a project opened
    // put its own there).
    void takeRemembered();

protected:
    // Coming back to the window, the site's bills as 补偿容量计算 may have left them meanwhile.
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QDoubleSpinBox* spinBox(const char* name, const engineering::ValueRange& range, int decimals,
                            const QString& suffix);
    void buildTariffBox();
    // The site's bills as remembered, into the boxes and the months; whether anything changed.
    bool takeRememberedBills();
    void loadRememberedSite();
    void rememberSite() const;
    void showBillsLine();
    void refresh();
    // The report at its first line.
    void showTop();
    QString heading() const;
    std::vector<engineering::ReportSection> sections() const;

    QDoubleSpinBox* m_voltage;
    QDoubleSpinBox* m_frequency;
    QDoubleSpinBox* m_ratedVoltage;
    QDoubleSpinBox* m_ratedFrequency;
    QDoubleSpinBox* m_detuning;
    QDoubleSpinBox* m_ctPrimary;
    QDoubleSpinBox* m_ctSecondary;
    QGroupBox* m_transformerBox;
    QDoubleSpinBox* m_transformerKva;
    QDoubleSpinBox* m_uk;
    QDoubleSpinBox* m_i0;
    QDoubleSpinBox* m_networkMva;
    QGroupBox* m_tariffBox;
    QComboBox* m_standard;
    QDoubleSpinBox* m_target;
    QDoubleSpinBox* m_hours;
    QDoubleSpinBox* m_pricePerKvar;
    QLabel* m_billsLine;
    // The site's bills as the table of 补偿容量计算 holds them.
    std::vector<forms::BillsRow> m_billRows;
    QTextBrowser* m_view;
    QPushButton* m_cabinetItems;
    QPushButton* m_exportCsv;
    QPushButton* m_exportPdf;
    QPushButton* m_print;
    sheet::SheetInputs m_inputs;
    QWidget* m_inputsColumn = nullptr;
    QBoxLayout* m_body = nullptr;
    std::optional<engineering::SchemeReport> m_report;
    std::optional<engineering::TransformerStudy> m_study;
    std::optional<engineering::BillsReport> m_bills;
    bool m_loading = false;
};

}  // namespace corvana::ui
