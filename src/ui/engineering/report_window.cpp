// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/engineering/report_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextCursor>
#include <QVBoxLayout>

#include "base/error.h"
#include "base/text_file.h"
#include "engineering/value_ranges.h"
#include "language/shown_text.h"
#include "render/report_document.h"
#include "ui/common/dialogs.h"
#include "ui/common/error_trap.h"
#include "ui/common/settings.h"
#include "ui/common/window_placement.h"
#include "ui/engineering/bills_inputs.h"
#include "ui/engineering/cabinet_items_dialog.h"
#include "ui/engineering/project_inputs.h"
#include "ui/sheet/print_dialogs.h"

namespace corvana::ui {

namespace {

// Group prefixes of the remembered settings; loadRememberedSite puts kSiteGroup in front of a key
// only when the key has no '/' of its own.
const QString kSiteGroup = QStringLiteral("site/");
const QString kTransformerGroup = QStringLiteral("transformer/");
const QString kTariffGroup = QStringLiteral("tariff/");
// The largest price of a kvar the box holds: far beyond any bank's.
constexpr double kMostPricePerKvar = 100000.0;
// The narrowest report beside the inputs: its tables' columns still side by side.
constexpr int kLeastReportWidth = 560;

// A labelled field in a box's grid: row r, the c-th label and field pair.
void addField(QGridLayout* grid, int r, int c, const QString& text, QWidget* field)
{
    // The label shares the field's parent, so it sits in the same box; as buddy, the label's &
    // mnemonic moves focus to the field. Pair c fills columns 2c and 2c+1, so c = 2 lands in
    // columns 4 and 5.
    auto* label = new QLabel(text, field->parentWidget());
    label->setBuddy(field);
    grid->addWidget(label, r, c * 2);
    grid->addWidget(field, r, c * 2 + 1);
}

}  // namespace

// Qt::Window makes this a top-level window even with a parent. WA_DeleteOnClose deletes it when
// closed, which is what clears ReportCommand's pointer.
ReportWindow::ReportWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("ReportWindow"));
    setWindowTitle(tr("方案报告"));
    setAttribute(Qt::WA_DeleteOnClose);
    KeepWindowsOnScreen();

    // Bounded by the ranges the report takes: a box cannot hold what it would refuse. The
    // detuning's 0 is no reactor; the transformer's primary of 0 stands for none given (the
    // range starts at 1 A, whole amperes).
    m_voltage = spinBox("voltageSpin", engineering::kNetworkVoltageRange, 0, QStringLiteral(" V"));
    m_frequency =
        spinBox("frequencySpin", engineering::kNetworkFrequencyRange, 1, QStringLiteral(" Hz"));
    m_ratedVoltage =
        spinBox("ratedVoltageSpin", engineering::kRatedVoltageRange, 0, QStringLiteral(" V"));
    m_ratedFrequency =
        spinBox("ratedFrequencySpin", engineering::kRatedFrequencyRange, 1, QStringLiteral(" Hz"));
    m_detuning = spinBox("detuningSpin", engineering::kDetuningRange, 2, QStringLiteral(" %"));
    // The special text replaces the number only at the box's minimum, so it appears only when the
    // detuning range lets the box go down to 0.
    m_detuning->setSpecialValueText(tr("无电抗器"));
    m_ctPrimary = spinBox("ctPrimarySpin", engineering::kCtPrimaryRange, 0, QStringLiteral(" A"));
    // Forced down to 0 whatever the range says, so 0 can stand for no CT; site() then leaves the
    // ratio unset.
    m_ctPrimary->setMinimum(0.0);
    m_ctPrimary->setSpecialValueText(tr("未给出"));
    m_ctSecondary =
        spinBox("ctSecondarySpin", engineering::kCtSecondaryRange, 0, QStringLiteral(" A"));

    auto* siteBox = new QGroupBox(tr("现场条件"), this);
    siteBox->setObjectName(QStringLiteral("siteBox"));
    auto* grid = new QGridLayout(siteBox);
    addField(grid, 0, 0, tr("电网电压(&U)："), m_voltage);
    addField(grid, 0, 1, tr("电网频率："), m_frequency);
    addField(grid, 0, 2, tr("电抗率(&P)："), m_detuning);
    addField(grid, 1, 0, tr("电容器额定电压："), m_ratedVoltage);
    addField(grid, 1, 1, tr("电容器额定频率："), m_ratedFrequency);
    auto* ct = new QHBoxLayout;
    ct->addWidget(m_ctPrimary);
    ct->addWidget(new QLabel(QStringLiteral("/"), siteBox));
    ct->addWidget(m_ctSecondary);
    auto* ctLabel = new QLabel(tr("电流互感器："), siteBox);
    ctLabel->setBuddy(m_ctPrimary);
    // The CT pair takes the third label and field slot of row 1 (columns 4 and 5), the same slot
    // addField would give c = 2, with primary and secondary sharing one cell.
    grid->addWidget(ctLabel, 1, 4);
    grid->addLayout(ct, 1, 5);

    // The supply transformer: the resonance check and its own no-load kvar, when the user
    // gives it. I0 and the network's short-circuit power of 0 stand for none given.
    m_transformerBox = new QGroupBox(tr("供电变压器"), this);
    m_transformerBox->setObjectName(QStringLiteral("transformerBox"));
    // Unchecked by default; an unchecked checkable group box disables its fields, and
    // transformer() then returns no transformer at all.
    m_transformerBox->setCheckable(true);
    m_transformerBox->setChecked(false);
    m_transformerKva = spinBox("transformerKvaSpin", engineering::kTransformerRatingRange, 0,
                               QStringLiteral(" kVA"));
    m_uk = spinBox("ukSpin", engineering::kShortCircuitVoltageRange, 2, QStringLiteral(" %"));
    m_i0 = spinBox("i0Spin", engineering::kNoLoadCurrentRange, 2, QStringLiteral(" %"));
    m_i0->setSpecialValueText(tr("未给出"));
    m_networkMva = spinBox("networkMvaSpin", engineering::kNetworkShortCircuitRange, 0,
                           QStringLiteral(" MVA"));
    // As with the CT primary, 0 is made reachable; it reads 无穷大 and transformer() leaves the
    // network's short-circuit power unset.
    m_networkMva->setMinimum(0.0);
    m_networkMva->setSpecialValueText(tr("无穷大"));
    auto* transformerGrid = new QGridLayout(m_transformerBox);
    addField(transformerGrid, 0, 0, tr("容量："), m_transformerKva);
    addField(transformerGrid, 0, 1, tr("短路阻抗 uk："), m_uk);
    addField(transformerGrid, 0, 2, tr("空载电流 I0："), m_i0);
    addField(transformerGrid, 0, 3, tr("电网短路容量："), m_networkMva);

    buildTariffBox();

    m_view = new QTextBrowser(this);
    m_view->setObjectName(QStringLiteral("reportView"));
    // A clicked link in the report does not navigate the browser away from it.
    m_view->setOpenLinks(false);
    m_view->document()->setDefaultFont(font());

    const auto button = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromUtf8(name));
        return b;
    };
    m_cabinetItems = button("cabinetItemsButton", tr("柜内附件…"));
    m_cabinetItems->setToolTip(
        tr("材料清单中手工添加的柜内附件（名称、型号规格、单位、数量、备注）"));
    m_exportCsv = button("exportCsvButton", tr("导出材料清单 CSV…"));
    m_exportPdf = button("exportPdfButton", tr("导出 PDF…"));
    m_print = button("printButton", tr("打印…"));
    QPushButton* close = button("closeButton", tr("关闭"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cabinetItems);
    buttons->addWidget(m_exportCsv);
    buttons->addWidget(m_exportPdf);
    buttons->addWidget(m_print);
    buttons->addStretch();
    buttons->addWidget(close);

    // The inputs above the report; in a wide window (maximised) beside it, at their own width.
    m_inputsColumn = new QWidget(this);
    m_inputsColumn->setObjectName(QStringLiteral("inputsColumn"));
    auto* column = new QVBoxLayout(m_inputsColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(siteBox);
    column->addWidget(m_transformerBox);
    column->addWidget(m_tariffBox);
    column->addStretch();
    // Starts stacked; resizeEvent switches it to side by side once the window is wide enough.
    m_body = new QBoxLayout(QBoxLayout::TopToBottom);
    m_body->addWidget(m_inputsColumn);
    // Stretch 1: the report takes all the space the inputs column leaves.
    m_body->addWidget(m_view, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_body, 1);
    layout->addLayout(buttons);

    connect(m_cabinetItems, &QPushButton::clicked, this, [this] { editCabinetItems(); });
    connect(m_exportCsv, &QPushButton::clicked, this, [this] { runTrapped([&] { exportCsv(); }); });
    connect(m_exportPdf, &QPushButton::clicked, this, [this] { runTrapped([&] { exportPdf(); }); });
    connect(m_print, &QPushButton::clicked, this, [this] { runTrapped([&] { printReport(); }); });
    // Closing also deletes the window, through WA_DeleteOnClose.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // The m_loading guard keeps programmatic setValue calls from saving or rebuilding once per
    // box; the loaders clear it and then remember and refresh once at the end.
    const auto changed = [this] {
        if (m_loading)
            return;
        rememberSite();
        refresh();
    };
    // Every box here has keyboard tracking off, so typing signals a change only when editing
    // finishes, not once per digit.
    for (QDoubleSpinBox* box :
         {m_voltage, m_frequency, m_ratedVoltage, m_ratedFrequency, m_detuning, m_ctPrimary,
          m_ctSecondary, m_transformerKva, m_uk, m_i0, m_networkMva, m_pricePerKvar})
        connect(box, &QDoubleSpinBox::valueChanged, this, changed);
    connect(m_transformerBox, &QGroupBox::toggled, this, changed);
    connect(m_tariffBox, &QGroupBox::toggled, this, changed);
    // The bills are the site's, shared with 补偿容量计算: their inputs are remembered with them,
    // and the months read again as that dialog left them.
    const auto billsChanged = [this] {
        if (m_loading)
            return;
        RememberedBills bills = LoadRememberedBills();
        bills.standard = m_standard->currentData().toInt();
        bills.target = m_target->value();
        bills.hours = HoursForAll(m_hours);
        RememberBills(bills);
        m_billRows = bills.rows;
        rememberSite();
        refresh();
    };
    connect(m_standard, &QComboBox::currentIndexChanged, this, billsChanged);
    connect(m_target, &QDoubleSpinBox::valueChanged, this, billsChanged);
    connect(m_hours, &QDoubleSpinBox::valueChanged, this, billsChanged);

    // Only the boxes are filled here. No report is built until showScheme supplies the inputs.
    loadRememberedSite();
    resize(820, 720);
}

void ReportWindow::buildTariffBox()
{
    // The site's bills against the tariff with the scheme's bank: the monthly savings and the
    // payback of its price.
    m_tariffBox = new QGroupBox(tr("电费"), this);
    m_tariffBox->setObjectName(QStringLiteral("tariffBox"));
    m_tariffBox->setCheckable(true);
    m_tariffBox->setChecked(false);
    m_standard = NewStandardCombo(m_tariffBox);
    m_target = NewTargetSpin(m_tariffBox);
    // Keyboard tracking is off so a half-typed value never reaches billsChanged or the shared
    // remembered bills.
    m_target->setKeyboardTracking(false);
    m_hours = NewHoursSpin(m_tariffBox);
    m_hours->setKeyboardTracking(false);
    m_pricePerKvar = new QDoubleSpinBox(m_tariffBox);
    m_pricePerKvar->setObjectName(QStringLiteral("pricePerKvarSpin"));
    m_pricePerKvar->setRange(0.0, kMostPricePerKvar);
    m_pricePerKvar->setDecimals(2);
    m_pricePerKvar->setSuffix(tr(" 元/kvar"));
    m_pricePerKvar->setSpecialValueText(tr("未给出"));
    m_pricePerKvar->setKeyboardTracking(false);
    m_pricePerKvar->setToolTip(tr("所购电容器每 kvar 铭牌容量的价格，用于计算回收期"));
    auto* import = new QPushButton(tr("导入账单…"), m_tariffBox);
    import->setObjectName(QStringLiteral("importBillsButton"));
    import->setToolTip(tr("从电费账单文件（CSV，逗号或制表符分隔）读入各月账单"));
    // An empty path means the file choice was cancelled, so nothing is read.
    connect(import, &QPushButton::clicked, this, [this] {
        const QString path = ChooseBillsFile();
        if (!path.isEmpty())
            importBills(path);
    });
    m_billsLine = new QLabel(m_tariffBox);
    m_billsLine->setObjectName(QStringLiteral("billsLine"));
    m_billsLine->setTextFormat(Qt::RichText);
    m_billsLine->setWordWrap(true);

    auto* grid = new QGridLayout(m_tariffBox);
    addField(grid, 0, 0, tr("考核标准："), m_standard);
    addField(grid, 0, 1, tr("目标功率因数："), m_target);
    addField(grid, 0, 2, tr("各月运行小时："), m_hours);
    addField(grid, 0, 3, tr("单价："), m_pricePerKvar);
    grid->addWidget(import, 1, 0, 1, 2);
    // The import button covers the first pair's two columns; the bills line spans the remaining
    // six of the four pairs' eight.
    grid->addWidget(m_billsLine, 1, 2, 1, 6);
}

void ReportWindow::importBills(const QString& path)
{
    // Reading, conversion and RequireCellsFit all run before RememberBills, so a file that fails
    // leaves the remembered bills and the window untouched, and the error is handled by
    // runTrapped.
    runTrapped([&] {
        const engineering::BillsRead read = engineering::ReadBillsFile(path.toStdString());
        const std::vector<forms::BillsRow> rows = forms::RowsOfMonths(read.months);
        forms::RequireCellsFit(rows);
        RememberedBills bills = LoadRememberedBills();
        bills.rows = rows;
        RememberBills(bills);
        m_billRows = rows;
        refresh();
        // Notices from reading are shown after the report and bills line already reflect the new
        // months.
        ShowBillsNotices(read.notices);
    });
}

QDoubleSpinBox* ReportWindow::spinBox(const char* name, const engineering::ValueRange& range,
                                      int decimals, const QString& suffix)
{
    auto* box = new QDoubleSpinBox(this);
    box->setObjectName(QString::fromUtf8(name));
    // A range where zero means none starts the box at 0 rather than at the range's minimum, so
    // "none" stays reachable.
    box->setRange(range.zeroIsNone ? 0.0 : range.minimum, range.maximum);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    box->setKeyboardTracking(false);
    return box;
}

engineering::SiteConditions ReportWindow::site() const
{
    engineering::SiteConditions site;
    site.voltageV = m_voltage->value();
    site.frequencyHz = m_frequency->value();
    site.ratedVoltageV = m_ratedVoltage->value();
    site.ratedFrequencyHz = m_ratedFrequency->value();
    site.detuningPercent = m_detuning->value();
    // A primary of 0 means no CT was given: the ratio and the nameplate text both stay unset.
    if (m_ctPrimary->value() > 0.0) {
        site.ctRatio = engineering::CtRatio(m_ctPrimary->value(), m_ctSecondary->value());
        site.ctWritten = engineering::CtNameplateText(m_ctPrimary->value(), m_ctSecondary->value());
    }
    return site;
}

std::optional<engineering::SupplyTransformer> ReportWindow::transformer() const
{
    // The fields keep their values while the box is unchecked; they are simply ignored.
    if (!m_transformerBox->isChecked())
        return std::nullopt;
    engineering::SupplyTransformer transformer;
    transformer.ratingKva = m_transformerKva->value();
    transformer.shortCircuitVoltagePercent = m_uk->value();
    // Zero leaves the optional empty, matching the 未给出 text the box shows at 0.
    if (m_i0->value() > 0.0)
        transformer.noLoadCurrentPercent = m_i0->value();
    if (m_networkMva->value() > 0.0)
        transformer.networkShortCircuitMva = m_networkMva->value();
    return transformer;
}

void ReportWindow::setTransformer(const std::optional<engineering::SupplyTransformer>& transformer)
{
    // setChecked emits toggled and each setValue emits valueChanged; m_loading turns all of these
    // into no-ops until the single remember and refresh below.
    m_loading = true;
    m_transformerBox->setChecked(transformer.has_value());
    if (transformer) {
        m_transformerKva->setValue(transformer->ratingKva);
        m_uk->setValue(transformer->shortCircuitVoltagePercent);
        m_i0->setValue(transformer->noLoadCurrentPercent.value_or(0.0));
        m_networkMva->setValue(transformer->networkShortCircuitMva.value_or(0.0));
    }
    m_loading = false;
    rememberSite();
    refresh();
}

void ReportWindow::setSite(const engineering::SiteConditions& site)
{
    m_loading = true;
    m_voltage->setValue(site.voltageV);
    m_frequency->setValue(site.frequencyHz);
    m_ratedVoltage->setValue(site.ratedVoltageV);
    m_ratedFrequency->setValue(site.ratedFrequencyHz);
    m_detuning->setValue(site.detuningPercent);
    // A ratio alone is shown as that many amperes over 1.
    m_ctPrimary->setValue(site.ctRatio ? *site.ctRatio * m_ctSecondary->value() : 0.0);
    m_loading = false;
    rememberSite();
    refresh();
}

void ReportWindow::loadRememberedSite()
{
    const engineering::SiteConditions defaults;
    QSettings settings = RememberedSettings();
    const auto value = [&](const char* key, double fallback) {
        bool ok = false;
        const QString name = QString::fromUtf8(key);
        const double read =
            settings.value(name.contains(QLatin1Char('/')) ? name : kSiteGroup + name)
                .toDouble(&ok);
        return ok ? read : fallback;
    };
    m_loading = true;
    m_voltage->setValue(value("voltage", defaults.voltageV));
    m_frequency->setValue(value("frequency", defaults.frequencyHz));
    m_ratedVoltage->setValue(value("ratedVoltage", defaults.ratedVoltageV));
    m_ratedFrequency->setValue(value("ratedFrequency", defaults.ratedFrequencyHz));
    m_detuning->setValue(value("detuning", defaults.detuningPercent));
    // Absent a remembered value, the secondary starts at 5 A and the primary at 0, which means no
    // CT.
    m_ctSecondary->setValue(value("ctSecondary", 5.0));
    m_ctPrimary->setValue(value("ctPrimary", 0.0));
    // A 1,000 kVA distribution transformer of 6 % until the user gives another.
    m_transformerBox->setChecked(
        settings.value(kTransformerGroup + QStringLiteral("given"), false).toBool());
    m_transformerKva->setValue(value("transformer/kva", 1000.0));
    m_uk->setValue(value("transformer/uk", 6.0));
    m_i0->setValue(value("transformer/i0", 0.0));
    m_networkMva->setValue(value("transformer/networkMva", 0.0));
    m_tariffBox->setChecked(settings.value(kTariffGroup + QStringLiteral("given"), false).toBool());
    m_pricePerKvar->setValue(value("tariff/pricePerKvar", 0.0));
    m_loading = false;
    // Called after m_loading is cleared, because takeRememberedBills sets and clears it itself.
    takeRememberedBills();
}

// Returns whether the remembered standard, target, hours or months differ from what the window
// held. The old values are captured first and compared after the boxes take the new ones.
bool ReportWindow::takeRememberedBills()
{
    const RememberedBills bills = LoadRememberedBills();
    const int standard = m_standard->currentData().toInt();
    const double target = m_target->value();
    const std::optional<double> hours = HoursForAll(m_hours);
    m_loading = true;
    SelectStandard(m_standard, bills.standard);
    m_target->setValue(bills.target);
    SetHoursForAll(m_hours, bills.hours);
    m_loading = false;
    // As the boxes hold them: a remembered value of more decimals than a box shows is no change.
    const bool changed = bills.rows != m_billRows ||
                         m_standard->currentData().toInt() != standard ||
                         m_target->value() != target || HoursForAll(m_hours) != hours;
    m_billRows = bills.rows;
    return changed;
}

// Runs on every activation, because takeRememberedBills both reports a change and loads the boxes,
// and 补偿容量计算 may have changed the bills meanwhile.
bool ReportWindow::event(QEvent* event)
{
    // The load's need and the cabinet's items as the wizard or a project may have left them.
    const auto extrasChanged = [this] {
        // Compared with the copies refresh put into m_report; with no report there is nothing to
        // compare, and this part alone does not trigger a refresh.
        return m_report && (m_report->loadNeedKvar != RememberedLoadNeedKvar() ||
                            m_report->cabinetItems != RememberedCabinetItems());
    };
    if (event->type() == QEvent::WindowActivate && (takeRememberedBills() | extrasChanged()))
        refresh();
    return QWidget::event(event);
}

// Writes the same keys loadRememberedSite reads. The bills' standard, target and hours are not
// written here; they are stored through RememberBills.
void ReportWindow::rememberSite() const
{
    QSettings settings = RememberedSettings();
    const std::pair<const char*, QDoubleSpinBox*> fields[] = {
        {"voltage", m_voltage},           {"frequency", m_frequency},
        {"ratedVoltage", m_ratedVoltage}, {"ratedFrequency", m_ratedFrequency},
        {"detuning", m_detuning},         {"ctPrimary", m_ctPrimary},
        {"ctSecondary", m_ctSecondary}};
    for (const auto& [key, box] : fields)
        settings.setValue(kSiteGroup + QString::fromUtf8(key), box->value());
    const std::pair<const char*, QDoubleSpinBox*> transformerFields[] = {
        {"kva", m_transformerKva}, {"uk", m_uk}, {"i0", m_i0}, {"networkMva", m_networkMva}};
    for (const auto& [key, box] : transformerFields)
        settings.setValue(kTransformerGroup + QString::fromUtf8(key), box->value());
    settings.setValue(kTransformerGroup + QStringLiteral("given"), m_transformerBox->isChecked());
    settings.setValue(kTariffGroup + QStringLiteral("given"), m_tariffBox->isChecked());
    settings.setValue(kTariffGroup + QStringLiteral("pricePerKvar"), m_pricePerKvar->value());
    rememberedInputs().announce();
}

// Rereads every remembered input and rebuilds the report from them.
void ReportWindow::takeRemembered()
{
    loadRememberedSite();
    refresh();
}

void ReportWindow::showScheme(const sheet::SheetInputs& inputs)
{
    // The inputs are kept, so later box changes rebuild the report for this same scheme.
    m_inputs = inputs;
    refresh();
    // A report opened is read from its first line; one shown follows the scheme in place.
    if (!isVisible())
        showTop();
}

void ReportWindow::showTop()
{
    // Both the cursor and the scroll bars are reset; moving the cursor alone can leave the view
    // scrolled sideways.
    m_view->moveCursor(QTextCursor::Start);
    m_view->verticalScrollBar()->setValue(0);
    m_view->horizontalScrollBar()->setValue(0);
}

void ReportWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; there the reader's place is kept.
    if (!event->spontaneous())
        showTop();
}

void ReportWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Beside the report only where both keep a readable width; stretched across a wide screen
    // the inputs would be hard to read.
    const int inputs = m_inputsColumn->sizeHint().width();
    // For example, an inputs column hinting 600 px goes beside the report only at 1160 px or
    // wider, so the initial 820 px window stays stacked.
    const bool beside = width() >= inputs + kLeastReportWidth;
    const auto direction = beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // Returning early keeps each resize from resetting the direction and the width cap when
    // nothing changes.
    if (m_body->direction() == direction)
        return;
    m_body->setDirection(direction);
    // Side by side, the column is capped at its own hinted width; stacked, it may span the window.
    m_inputsColumn->setMaximumWidth(beside ? inputs : QWIDGETSIZE_MAX);
}

QString ReportWindow::heading() const
{
    return QString::fromStdString(m_inputs.context.modelName) + tr(" 方案报告");
}

std::vector<engineering::ReportSection> ReportWindow::sections() const
{
    // The window's own texts are in the user's language already: data to the report.
    const auto data = [](const QString& text) { return base::Data(text.toStdString()); };
    const QString model = QString::fromStdString(m_inputs.context.modelName);
    const QString record = QString::fromStdString(engine::FormatSchemeRecord(m_inputs.scheme));
    // The first section always exists, even with no report: the model and the scheme record. Its
    // other parts are empty.
    std::vector<engineering::ReportSection> all = {
        {data(tr("方案")),
         {data(tr("型号：%1").arg(model)), data(tr("方案记录：%1").arg(record))},
         {},
         {},
         std::nullopt}};
    // The report's sections and the bills' sections are added only when refresh managed to build
    // them.
    if (m_report) {
        std::vector<engineering::ReportSection> report =
            engineering::ReportSections(*m_report, m_study);
        all.insert(all.end(), report.begin(), report.end());
    }
    if (m_bills) {
        std::vector<engineering::ReportSection> bills = engineering::BillsSections(*m_bills);
        all.insert(all.end(), bills.begin(), bills.end());
    }
    return all;
}

void ReportWindow::refresh()
{
    // All three are cleared first, so a failure part-way leaves no result from a previous build.
    // The study and the bills are both derived from m_report.
    m_report.reset();
    m_study.reset();
    m_bills.reset();
    QString problem;
    try {
        // Any base::Error raised while building, taking the controller or studying the transformer
        // ends the step there, and its message is kept to show under the report.
        m_report = engineering::BuildSchemeReport(m_inputs.scheme, site());
        engineering::TakeController(*m_report, m_inputs.context);
        m_report->cabinetItems = RememberedCabinetItems();
        m_report->loadNeedKvar = RememberedLoadNeedKvar();
        // The transformer study runs only while the transformer box is checked.
        if (const std::optional<engineering::SupplyTransformer> given = transformer())
            m_study = engineering::StudyTransformer(*m_report, *given);
    } catch (const base::Error& error) {
        problem = language::ShownQText(error.message());
    }
    // The bills line comes after the report because it reads m_report and fills m_bills.
    showBillsLine();
    // On a failure the report is shown as HTML: whatever sections exist, then the message in red.
    if (problem.isEmpty())
        render::SetReportDocument(*m_view->document(), heading(), sections());
    else
        m_view->setHtml(render::ReportHtml(heading(), sections()) +
                        QStringLiteral("<p style=\"color:#c00000\">") + problem.toHtmlEscaped() +
                        QStringLiteral("</p>"));
    // Export and print follow whether a report object exists.
    for (QPushButton* b : {m_exportCsv, m_exportPdf, m_print})
        b->setEnabled(m_report.has_value());
}

void ReportWindow::showBillsLine()
{
    // Red where the bills cannot be read with this scheme: the line says why, the report goes on
    // without them.
    const auto refused = [this](const QString& why) {
        m_billsLine->setText(QStringLiteral("<span style=\"color:#c00000\">") +
                             why.toHtmlEscaped() + QStringLiteral("</span>"));
    };
    std::vector<forms::TableMonth> months;
    MonthsWithoutHours({}, m_hours);
    try {
        // Rows that do not convert to months turn the line red; m_bills stays empty and the report
        // goes on without bills.
        months = forms::MonthsOfRows(m_billRows);
    } catch (const base::Error& error) {
        refused(tr("账单：%1").arg(language::ShownQText(error.message())));
        return;
    }
    if (months.empty()) {
        m_billsLine->setText(tr("尚无账单：在“补偿容量计算”中按电费账单输入，或导入账单文件"));
        return;
    }
    m_billsLine->setText(
        tr("账单 %1 个月：%2 至 %3")
            .arg(months.size())
            .arg(QString::fromStdString(months.front().month.month).toHtmlEscaped())
            .arg(QString::fromStdString(months.back().month.month).toHtmlEscaped()));
    // The month count is shown even without a report or with the tariff unchecked; the bills
    // report is built only when both are present.
    if (!m_report || !m_tariffBox->isChecked())
        return;
    // Every month needs operating hours; otherwise the line lists the months without them and no
    // bills report is built.
    if (const QStringList missing = MonthsWithoutHours(months, m_hours); !missing.isEmpty()) {
        refused(MissingHoursText(missing));
        return;
    }
    m_billsLine->setText(m_billsLine->text() + tr("，%1").arg(HoursUsedText(months, m_hours)));
    engineering::BillsInput input = BillsInputOf(months, m_standard, m_target, m_hours);
    engineering::TakeSchemeBank(input, *m_report);
    // A price of 0 means none given, so the input's price is left as it was and no payback figure
    // is supplied.
    if (m_pricePerKvar->value() > 0.0)
        input.pricePerKvar = m_pricePerKvar->value();
    try {
        m_bills = engineering::BuildBillsReport(input);
    } catch (const base::Error& error) {
        // A refused bills report leaves m_bills empty, the state refresh reset it to.
        refused(tr("账单：%1").arg(language::ShownQText(error.message())));
    }
}

// open() shows the dialog window-modal, without blocking the event loop. Only acceptance stores
// the items and rebuilds the report; the dialog is returned so the caller can reach it.
QDialog* ReportWindow::editCabinetItems()
{
    auto* dialog = new CabinetItemsDialog(this, RememberedCabinetItems());
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        RememberCabinetItems(dialog->items());
        refresh();
    });
    dialog->open();
    return dialog;
}

void ReportWindow::exportCsv()
{
    // No file is offered without a built report, whether or not the button was enabled.
    if (!m_report)
        return;
    // The suggested file name is the model's name followed by 材料清单.csv.
    ExportToChosenFile(tr("CSV 表格 (*.csv)"),
                       QString::fromStdString(m_inputs.context.modelName) + tr(" 材料清单.csv"),
                       [this](const QString& path) {
                           // The bill of materials is written in the current catalogue's language.
                           base::writeFileAtomically(
                               path.toStdString(),
                               engineering::BomCsv(*m_report, language::CurrentCatalogue()));
                       });
}

void ReportWindow::exportPdf()
{
    if (!m_report)
        return;
    // The sections are built again at the moment of writing, so the PDF matches the boxes as they
    // are then.
    ExportToChosenFile(
        tr("PDF 文档 (*.pdf)"), heading() + QStringLiteral(".pdf"),
        [this](const QString& path) { render::WriteReportPdf(heading(), sections(), path); });
}

void ReportWindow::printReport()
{
    if (!m_report)
        return;
    // If the printer choice is cancelled, nothing is printed.
    const std::unique_ptr<QPrinter> printer = DialogPrinter();
    if (!printDialogs().choosePrinter(*printer, 0))
        return;
    render::PrintReport(heading(), sections(), *printer);
}

}  // namespace corvana::ui
