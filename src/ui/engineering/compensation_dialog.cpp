// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/engineering/compensation_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

#include "base/error.h"
#include "engineering/scheme_report.h"
#include "engineering/value_ranges.h"
#include "language/shown_text.h"
#include "ui/common/dialogs.h"
#include "ui/engineering/bills_pane.h"
#include "ui/engineering/project_inputs.h"

namespace corvana::ui {

namespace {

QString number(double value, int decimals = 2)
{
    return QString::fromStdString(engineering::ReportNumber(value, decimals));
}

}  // namespace

// m_fill takes the whole kvar to fill in. It returns false when step 3 cannot take it now.
CompensationDialog::CompensationDialog(std::function<bool(int)> fill, QWidget* parent)
    : QDialog(parent), m_fill(std::move(fill))
{
    setObjectName(QStringLiteral("CompensationDialog"));
    setWindowTitle(tr("补偿容量计算"));

    m_given = new QComboBox(this);
    m_given->setObjectName(QStringLiteral("givenCombo"));
    // The item order must match Given, since indexes are cast to Given in setGiven and load.
    m_given->addItems({tr("有功功率 P"), tr("视在功率 S"), tr("电压 U 与电流 I"), tr("电费账单")});
    // Bounded by the ranges the computation takes: a box cannot hold what it would refuse.
    m_power = spinBox("powerSpin", engineering::kActivePowerRange, 2, 100.0, QStringLiteral(" kW"));
    m_apparent =
        spinBox("apparentSpin", engineering::kApparentPowerRange, 2, 125.0, QStringLiteral(" kVA"));
    m_voltage =
        spinBox("voltageSpin", engineering::kLoadVoltageRange, 1, 400.0, QStringLiteral(" V"));
    m_current =
        spinBox("currentSpin", engineering::kLoadCurrentRange, 1, 180.0, QStringLiteral(" A"));
    m_powerFactor = spinBox("powerFactorSpin", engineering::kPowerFactorRange, 3, 0.80, QString());
    m_target = spinBox("targetSpin", engineering::kTargetPowerFactorRange, 3, 0.95, QString());
    m_powerFactor->setSingleStep(0.01);
    m_target->setSingleStep(0.01);

    auto* form = new QFormLayout;
    form->addRow(tr("已知："), m_given);
    form->addRow(tr("有功功率 P："), m_power);
    form->addRow(tr("视在功率 S："), m_apparent);
    form->addRow(tr("线电压 U："), m_voltage);
    form->addRow(tr("线电流 I："), m_current);
    form->addRow(tr("补偿前功率因数 cos φ1："), m_powerFactor);
    form->addRow(tr("目标功率因数 cos φ2："), m_target);
    m_form = form;
    // The load way's field growth is saved here, so showBills can restore it when leaving the
    // bills way.
    m_loadGrowth = form->fieldGrowthPolicy();

    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("resultLabel"));
    m_result->setTextFormat(Qt::RichText);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_result->setMinimumHeight(m_result->fontMetrics().lineSpacing() * 5);

    auto* buttons = new QDialogButtonBox(this);
    // The fill button's clicked signal goes only to fillTotal. The box's accepted signal is never
    // connected, so filling in leaves the dialog open.
    m_fillButton = buttons->addButton(tr("填入"), QDialogButtonBox::AcceptRole);
    m_fillButton->setObjectName(QStringLiteral("fillButton"));
    m_fillButton->setToolTip(tr("把取整后的容量填入第 3 步的补偿总容量"));
    QPushButton* close = buttons->addButton(tr("关闭"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(m_fillButton, &QPushButton::clicked, this, [this] { fillTotal(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_result);
    layout->addWidget(buttons);
    m_layout = layout;

    connect(m_given, &QComboBox::currentIndexChanged, this,
            [this](int index) { setGiven(static_cast<Given>(index)); });
    for (QDoubleSpinBox* box : {m_power, m_apparent, m_voltage, m_current, m_powerFactor, m_target})
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { recompute(); });
    // The dialog starts on active power. This enables its box and shows a first result.
    setGiven(Given::ActivePower);
}

// The range comes from the computation's own ValueRange. The minimum width fits the widest figure
// with a unit plus the arrows.
QDoubleSpinBox* CompensationDialog::spinBox(const char* name, const engineering::ValueRange& range,
                                            int decimals, double value, const QString& suffix)
{
    auto* box = new QDoubleSpinBox(this);
    box->setObjectName(QString::fromUtf8(name));
    box->setDecimals(decimals);
    box->setRange(range.minimum, range.maximum);
    box->setValue(value);
    box->setSuffix(suffix);
    box->setAccelerated(true);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000.00 kVA")) +
                         40);
    return box;
}

void CompensationDialog::setGiven(Given given)
{
    // setCurrentIndex calls setGiven again through currentIndexChanged. That inner call finds the
    // index already matching and goes straight on.
    if (m_given->currentIndex() != static_cast<int>(given))
        m_given->setCurrentIndex(static_cast<int>(given));
    // In the bills way the load boxes are hidden. The fill button follows the pane's bank instead.
    showBills(given == Given::Bills);
    if (given == Given::Bills) {
        showBillsResult();
        return;
    }
    // Only the boxes the chosen way uses are enabled. The two power-factor boxes stay enabled in
    // all three ways.
    m_power->setEnabled(given == Given::ActivePower);
    m_apparent->setEnabled(given == Given::ApparentPower);
    m_voltage->setEnabled(given == Given::VoltageCurrent);
    m_current->setEnabled(given == Given::VoltageCurrent);
    recompute();
}

bool CompensationDialog::billsShown() const
{
    return m_given->currentIndex() == static_cast<int>(Given::Bills);
}

BillsPane* CompensationDialog::billsPane()
{
    // Made when first chosen: until then the dialog is the load's alone, as it always was.
    if (m_bills == nullptr) {
        m_bills = new BillsPane(this);
        m_bills->hide();
        // The pane goes right after the load's result with stretch 1. It gets the height the
        // dialog gains.
        m_layout->insertWidget(m_layout->indexOf(m_result) + 1, m_bills, 1);
        // Only the bills way's fill button follows the pane. A pane that is built but hidden
        // leaves the button as the load way set it.
        connect(m_bills, &BillsPane::resultChanged, this, [this] {
            if (billsShown())
                showBillsResult();
        });
    }
    return m_bills;
}

void CompensationDialog::showBills(bool bills)
{
    // A switch to the way already shown does nothing. Leaving the load way before the pane exists
    // also returns here, so the pane is never built for it.
    if (bills == (m_bills != nullptr && !m_bills->isHidden()))
        return;
    BillsPane* pane = billsPane();
    // Each way keeps the size the user left it at.
    if (isVisible())
        (bills ? m_loadSize : m_billsSize) = size();
    // Row 0, the choice of given, stays in both ways.
    for (int row = 1; row < m_form->rowCount(); ++row)
        m_form->setRowVisible(row, !bills);
    // Above the wide table of months the choice keeps its own width.
    m_form->setFieldGrowthPolicy(bills ? QFormLayout::FieldsStayAtSizeHint : m_loadGrowth);
    m_result->setVisible(!bills);
    pane->setVisible(bills);
    if (!isVisible())
        return;  // a dialog not yet shown takes the size of the way it opens with
    // The layout is brought up to date first, so adjustSize works from the pane's current size
    // hints.
    m_layout->activate();
    const QSize& kept = bills ? m_billsSize : m_loadSize;
    // A way shown for the first time has no saved size and takes its own size hint.
    if (kept.isValid())
        resize(kept);
    else
        adjustSize();
    // Never beyond the screen, whatever the months hold: the buttons stay within reach.
    if (const QScreen* shown = screen())
        resize(size().boundedTo(shown->availableGeometry().size()));
}

void CompensationDialog::showBillsResult()
{
    // The bank must be at least 1 kvar to fill in; with no report there is none.
    const std::optional<double> kvar = m_bills->wholeBankKvar();
    m_fillButton->setEnabled(kvar && *kvar >= 1.0);
}

// The bills way gives no load. recompute then leaves the load's result alone.
std::optional<engineering::LoadInput> CompensationDialog::load() const
{
    engineering::LoadInput load;
    switch (static_cast<Given>(m_given->currentIndex())) {
        case Given::ActivePower:
            load.activePowerKw = m_power->value();
            break;
        case Given::ApparentPower:
            load.apparentPowerKva = m_apparent->value();
            break;
        case Given::VoltageCurrent:
            load.voltageV = m_voltage->value();
            load.currentA = m_current->value();
            break;
        case Given::Bills:
            return std::nullopt;
    }
    load.powerFactor = m_powerFactor->value();
    load.targetPowerFactor = m_target->value();
    return load;
}

void CompensationDialog::setLoad(const engineering::LoadInput& load)
{
    // The way is chosen from which value the load carries, in this order: active power, then
    // apparent power, otherwise voltage and current.
    const Given given = load.activePowerKw      ? Given::ActivePower
                        : load.apparentPowerKva ? Given::ApparentPower
                                                : Given::VoltageCurrent;
    // The blockers keep each setValue from recomputing with half the values set. setGiven
    // recomputes once at the end.
    const QSignalBlocker blocking[] = {QSignalBlocker(m_power),       QSignalBlocker(m_apparent),
                                       QSignalBlocker(m_voltage),     QSignalBlocker(m_current),
                                       QSignalBlocker(m_powerFactor), QSignalBlocker(m_target)};
    if (load.activePowerKw)
        m_power->setValue(*load.activePowerKw);
    if (load.apparentPowerKva)
        m_apparent->setValue(*load.apparentPowerKva);
    if (load.voltageV)
        m_voltage->setValue(*load.voltageV);
    if (load.currentA)
        m_current->setValue(*load.currentA);
    m_powerFactor->setValue(load.powerFactor);
    m_target->setValue(load.targetPowerFactor);
    setGiven(given);
}

void CompensationDialog::takeRememberedBills()
{
    if (m_bills != nullptr)
        m_bills->takeRemembered();
}

void CompensationDialog::recompute()
{
    // The bills pane computes its own; the load's result waits until its way is chosen again.
    const std::optional<engineering::LoadInput> load = this->load();
    if (!load)
        return;
    // loadChanged fires on every recompute in a load way, even one the computation goes on to
    // refuse.
    Q_EMIT loadChanged();
    m_need.reset();
    try {
        m_need = engineering::ComputeCompensationNeed(*load);
        // The unrounded need is remembered on success. A refusal remembers none.
        RememberLoadNeedKvar(m_need->requiredKvar);
    } catch (const base::Error& error) {
        RememberLoadNeedKvar(std::nullopt);
        m_result->setText(QStringLiteral("<span style=\"color:#c00000\">") +
                          language::ShownQText(error.message()).toHtmlEscaped() +
                          QStringLiteral("</span>"));
        m_fillButton->setEnabled(false);
        return;
    }
    const engineering::CompensationNeed& need = *m_need;
    QString text = tr("有功功率 %1 kW，无功功率 %2 kvar<br>")
                       .arg(number(need.activePowerKw), number(need.reactivePowerKvar));
    if (need.targetAlreadyMet) {
        text += tr("<b>已达到目标功率因数，无需补偿。</b>");
    } else {
        // The bank is built in whole kvar: what the rounded-up bank reaches.
        bool leading = false;
        // PowerFactorWith sets leading when the rounded bank overshoots. The result line then
        // marks the reached factor as leading.
        const double reached = engineering::PowerFactorWith(
            need.activePowerKw, need.reactivePowerKvar, need.requiredRoundedKvar, leading);
        text += tr("所需补偿容量 <b>%1 kvar</b>，取整 <b>%2 kvar</b><br>"
                   "装设 %2 kvar 后功率因数 %3%4")
                    .arg(number(need.requiredKvar), number(need.requiredRoundedKvar, 0),
                         number(reached, 4), leading ? tr("（超前）") : QString());
        if (need.currentAfterA)
            text += tr("<br>补偿后线电流 %1 A").arg(number(*need.currentAfterA));
    }
    m_result->setText(text);
    m_fillButton->setEnabled(!need.targetAlreadyMet && need.requiredRoundedKvar >= 1.0);
}

void CompensationDialog::fillTotal()
{
    // The kvar comes from whichever way is shown: the pane's whole bank, or the load's rounded
    // need.
    std::optional<double> whole;
    if (billsShown())
        whole = m_bills->wholeBankKvar();
    else if (m_need)
        whole = m_need->requiredRoundedKvar;
    if (!whole || !m_fill)
        return;
    const double kvar = *whole;
    // The total box takes whole kvar up to the system's 16-bit range.
    if (kvar > 32767.0) {
        dialogs().message(base::Data(tr("所需补偿容量 %1 kvar 超出补偿总容量的范围（至多 32767）")
                                         .arg(number(kvar, 0))
                                         .toStdString()),
                          base::kSystemTitle);
        return;
    }
    // Both sources hold whole kvar already, so the cast drops no fraction. A false from m_fill
    // means step 3 did not take it.
    if (!m_fill(static_cast<int>(kvar)))
        dialogs().message(base::Data(tr("第 3 步的补偿总容量现在不能更改，未填入").toStdString()),
                          base::kSystemTitle);
}

}  // namespace corvana::ui
