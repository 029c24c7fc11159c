// SPDX-License-Identifier: GPL-3.0-or-later
// "补偿容量计算": the kvar a load needs, from its active power, apparent power, or voltage and
// current, and its power factor before and after; with the whole kvar of a bank and the power
// factor that bank reaches. "填入" hands the whole kvar to whoever opened the dialog (the wizard
// types it into step 3's total).
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <optional>

#include "engineering/compensation_need.h"
#include "engineering/value_ranges.h"

namespace corvana::ui {

class CompensationDialog : public QDialog {
    Q_OBJECT

public:
    // fill: takes the whole kvar; false when it cannot be taken now (the total box is disabled).
    explicit CompensationDialog(std::function<bool(int kvar)> fill, QWidget* parent = nullptr);

    // The need for what the fields show; none while a value is refused (the result line says
    // why).
    const std::optional<engineering::CompensationNeed>& need() const { return m_need; }

    enum class Given { ActivePower, ApparentPower, VoltageCurrent };
    void setGiven(Given given);

private:
    QDoubleSpinBox* spinBox(const char* name, const engineering::ValueRange& range, int decimals,
                            double value, const QString& suffix);
    void recompute();
    void fillTotal();

    std::function<bool(int)> m_fill;
    QComboBox* m_given;
    QDoubleSpinBox* m_power;
    QDoubleSpinBox* m_apparent;
    QDoubleSpinBox* m_voltage;
    QDoubleSpinBox* m_current;
    QDoubleSpinBox* m_powerFactor;
    QDoubleSpinBox* m_target;
    QLabel* m_result;
    QPushButton* m_fillButton;
    std::optional<engineering::CompensationNeed> m_need;
};

}  // namespace corvana::ui
