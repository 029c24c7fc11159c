// SPDX-License-Identifier: GPL-3.0-or-later
// "补偿容量计算": the kvar a load needs, from its active power, apparent power, or voltage and
// current, and its power factor before and after; with the whole kvar of a bank and the power
// factor that bank reaches. Or, chosen last under "已知", the bank a site's monthly bills need.
// "填入" hands the whole kvar to whoever opened the dialog (the wizard types it into step 3's
// total).
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "engineering/compensation_need.h"
#include "engineering/value_ranges.h"

namespace corvana::ui {

class BillsPane;

class CompensationDialog : public QDialog {
    Q_OBJECT

public:
    // fill: takes the whole kvar; false when it cannot be taken now (the total box is disabled).
    explicit CompensationDialog(std::function<bool(int kvar)> fill, QWidget* parent = nullptr);

    // The need for what the fields show; none while a value is refused (the result line says
    // why).
    const std::optional<engineering::CompensationNeed>& need() const { return m_need; }

    // The bills come last, so that the load's choices keep their places.
    enum class Given { ActivePower, ApparentPower, VoltageCurrent, Bills };
    void setGiven(Given given);

    // The load as its way gives it (none while the bills are shown); a project keeps it.
    std::optional<engineering::LoadInput> load() const;
    // A project's load: its way chosen and its values in the boxes.
    void setLoad(const engineering::LoadInput& load);
    // The bills the windows remember, taken again (a project opened put its own there).
    void takeRememberedBills();

Q_SIGNALS:
    // The load's boxes changed (a project's mark of unsaved changes follows).
    void loadChanged();

private:
    QDoubleSpinBox* spinBox(const char* name, const engineering::ValueRange& range, int decimals,
                            double value, const QString& suffix);
    bool billsShown() const;
    BillsPane* billsPane();
    void showBills(bool bills);
    void recompute();
    void showBillsResult();
    void fillTotal();

    std::function<bool(int)> m_fill;
    QVBoxLayout* m_layout;
    QFormLayout* m_form;
    QFormLayout::FieldGrowthPolicy m_loadGrowth;
    QComboBox* m_given;
    QDoubleSpinBox* m_power;
    QDoubleSpinBox* m_apparent;
    QDoubleSpinBox* m_voltage;
    QDoubleSpinBox* m_current;
    QDoubleSpinBox* m_powerFactor;
    QDoubleSpinBox* m_target;
    QLabel* m_result;
    BillsPane* m_bills = nullptr;
    QPushButton* m_fillButton;
    std::optional<engineering::CompensationNeed> m_need;
    // The size the user left each way at; the load's is the dialog's own until then.
    QSize m_loadSize;
    QSize m_billsSize;
};

}  // namespace corvana::ui
