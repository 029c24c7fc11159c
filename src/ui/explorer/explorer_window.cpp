// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/explorer/explorer_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/number_text.h"
#include "data/model_catalogue.h"
#include "engine/capacity_arithmetic.h"
#include "engine/coding_table.h"
#include "engine/loop_checks.h"
#include "forms/explorer_form.h"
#include "forms/explorer_rules.h"
#include "project/design_book.h"
#include "ui/common/accessibility.h"
#include "ui/common/dialogs.h"
#include "ui/common/error_trap.h"
#include "ui/common/language_menu.h"
#include "ui/common/twips.h"
#include "ui/engineering/project_inputs.h"
#include "ui/engineering/report_command.h"
#include "ui/help/control_tips.h"
#include "ui/help/help_menu.h"
#include "ui/sheet/sheet_actions.h"
#include "ui/sheet/sheet_commands.h"

namespace corvana::ui {

using base::Int16;

namespace {

constexpr double kClientWidth = 11850;
constexpr double kClientHeight = 12480;
constexpr double kCollapsedHeight = 3915;    // outer: only the settings area
constexpr double kSheetShownHeight = 12990;  // outer: settings and viewport
constexpr float kFirstPictureTop = 105.0f;   // until the first drawing fits the viewport
constexpr int kSliderMaximum = 200;          // kvar
constexpr int kDefaultLoops = forms::ExplorerForm::kDefaultLoops;
constexpr int kDefaultMasterLoops = forms::ExplorerForm::kDefaultMasterLoops;

// Loop combo boxes beside the unit lists, and alone in their frame. Beside the unit lists they
// stand a little right of their design place (1320, 615 wide) and their labels start a little
// left of it (120): at 15 twips per pixel the seven characters of "共补输出回路：" otherwise run
// into the box.
constexpr double kLoopsLeftBesideUnits = 1365;
constexpr double kLoopsWidthBesideUnits = 600;
constexpr double kLoopLabelsLeft = 75;
constexpr double kLoopLabelsWidth = kLoopsLeftBesideUnits - kLoopLabelsLeft;
constexpr double kLoopsLeftAlone = 1440;
constexpr double kLoopsWidthAlone = 2175;
constexpr double kComboHeight = 300;
constexpr double kLabelHeight = 255;

void place(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

QGroupBox* frame(const char* name, const QString& caption, QWidget* parent)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromUtf8(name));
    // Each frame by its own title: without it an untitled frame is announced by its parent's.
    box->setAccessibleName(caption);
    return box;
}

QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromUtf8(name));
    return l;
}

QLabel* captionLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* l = new CaptionLabel(text, parent);
    l->setObjectName(QString::fromUtf8(name));
    return l;
}

QComboBox* combo(const char* name, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromUtf8(name));
    return c;
}

// The value labels are 12-point SimSun; where SimSun is missing the serif CJK face stands in,
// and failing that any face that shows Simplified Chinese.
QFont valueFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setStyleHint(QFont::Serif);
    font.setPointSize(12);
    return font;
}

// Beside its caption: the label or the frame's title that it is read out with.
QLabel* valueLabel(const char* name, QWidget* caption, Qt::Alignment alignment, QWidget* parent)
{
    auto* l = new ValueLabel(caption, parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setText(QStringLiteral("0"));
    l->setFont(valueFont());
    l->setAlignment(alignment | Qt::AlignVCenter);
    return l;
}

QSlider* slider(const char* name, QWidget* parent)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QString::fromUtf8(name));
    s->setRange(0, kSliderMaximum);
    s->setSingleStep(1);
    s->setPageStep(5);
    s->setTickInterval(20);
    s->setTickPosition(QSlider::TicksBelow);
    // Every value a drag passes is accepted and redrawn: one redraw of the catalogue's tallest
    // sheet takes a few milliseconds (bench/explorer_bench.cpp), well inside a fluid drag.
    s->setTracking(true);
    s->setValue(0);
    return s;
}

// Replaces the entries without running the box's handler: the box ends with no selection, and
// the selection the caller makes next counts as a change.
void fillList(QComboBox* box, const std::vector<std::string>& entries)
{
    const QSignalBlocker blocker(box);
    box->clear();
    for (const std::string& entry : entries)
        box->addItem(QString::fromStdString(entry));
    box->setCurrentIndex(-1);
}

// Selects the wanted entry, or the nearest one a short list has; a change runs the handler.
void selectNearest(QComboBox* box, int wanted)
{
    const int entry = forms::NearestEntry(wanted, box->count());
    if (entry >= 0)
        box->setCurrentIndex(entry);
}

// The selected position as a loop count or coding index; 0 without a selection.
Int16 position(const QComboBox* box)
{
    return static_cast<Int16>(std::max(box->currentIndex(), 0));
}

std::string text(const QComboBox* box)
{
    return box->currentText().toStdString();
}

}  // namespace

ExplorerWindow::ExplorerWindow(const QString& programFolder, QWidget* parent)
    : ClientAreaWindow(parent), m_programFolder(programFolder)
{
    // Before any frame exists: Qt keeps the first accessible interface it makes.
    InstallAccessibility();
    setObjectName(QStringLiteral("frmCompensatorCalAndPic"));
    setWindowTitle(QStringLiteral("Corvana 2"));
    buildControls();
    resizeClientArea(px(kClientWidth), px(kClientHeight));
    connectHandlers();
    runTrapped([&] { startUp(); });
}

ExplorerWindow::~ExplorerWindow() = default;

void ExplorerWindow::buildControls()
{
    // Frames carry their caption in the top border line, so that the controls laid out in twips
    // below it keep clear of it.
    setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 7px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 6px; padding: 0 2px; }"));
    QGroupBox* frame2 = frame("Frame2", QString(), clientArea());
    place(frame2, 0, 0, 11535, 3375);

    QGroupBox* frame3 = frame("Frame3", QString(), frame2);
    place(frame3, 120, 120, 7335, 735);
    m_combo1 = combo("Combo1", frame3);
    m_combo1->setPlaceholderText(tr("请选择补偿器型号"));
    place(m_combo1, 120, 300, 6975, kComboHeight);

    QGroupBox* frame4 = frame("Frame4", tr("单位：KVar"), frame2);
    place(frame4, 120, 960, 7335, 1695);

    QGroupBox* frame5 = frame("Frame5", tr("共补C1容量"), frame4);
    place(frame5, 120, 240, 5055, 615);
    m_slider1 = slider("Slider1", frame5);
    place(m_slider1, 120, 240, 4095, kLabelHeight);
    m_label1 = valueLabel("Label1", frame5, Qt::AlignRight, frame5);
    place(m_label1, 4320, 240, 615, kLabelHeight);

    QGroupBox* frame7 = frame("Frame7", tr("分补C1容量"), frame4);
    place(frame7, 120, 960, 5055, 615);
    m_slider2 = slider("Slider2", frame7);
    place(m_slider2, 120, 240, 4095, kLabelHeight);
    m_label2 = valueLabel("Label2", frame7, Qt::AlignRight, frame7);
    place(m_label2, 4320, 240, 615, kLabelHeight);

    QGroupBox* frame6 = frame("Frame6", tr("总容量"), frame4);
    place(frame6, 5280, 240, 1935, 1335);
    QLabel* label4 = captionLabel("Label4", tr("总："), frame6);
    place(label4, 120, 240, 735, kLabelHeight);
    m_label3 = valueLabel("Label3", label4, Qt::AlignHCenter, frame6);
    place(m_label3, 1080, 240, 735, kLabelHeight);
    QLabel* label6 = captionLabel("Label6", tr("共补："), frame6);
    place(label6, 120, 600, 735, kLabelHeight);
    m_label5 = valueLabel("Label5", label6, Qt::AlignHCenter, frame6);
    place(m_label5, 1080, 600, 735, kLabelHeight);
    QLabel* label8 = captionLabel("Label8", tr("分补："), frame6);
    place(label8, 120, 960, 735, kLabelHeight);
    m_label7 = valueLabel("Label7", label8, Qt::AlignHCenter, frame6);
    place(m_label7, 1080, 960, 735, kLabelHeight);

    QGroupBox* frame9 = frame("Frame9", QString(), frame2);
    place(frame9, 7560, 120, 3855, 975);
    place(label("Label22", tr("共补输出编码："), frame9), 120, 240, 1455, kComboHeight);
    m_combo6 = combo("Combo6", frame9);
    place(m_combo6, 1680, 240, 2055, kComboHeight);
    place(label("Label21", tr("分补输出编码："), frame9), 120, 600, 1455, kComboHeight);
    m_combo7 = combo("Combo7", frame9);
    place(m_combo7, 1680, 600, 2055, kComboHeight);
    // The list positions are the coding indices.
    std::vector<std::string> codings;
    for (int coding = 0; coding < engine::kCodingCount; ++coding)
        codings.push_back(engine::CodingText(coding));
    fillList(m_combo6, codings);
    fillList(m_combo7, codings);

    QGroupBox* frame10 = frame("Frame10", QString(), frame2);
    place(frame10, 7560, 1200, 3855, 1455);
    place(label("Label27", tr("共补输出回路："), frame10), kLoopLabelsLeft, 360, kLoopLabelsWidth,
          kComboHeight);
    m_combo8 = combo("Combo8", frame10);
    place(label("Label28", tr("分补输出回路："), frame10), kLoopLabelsLeft, 960, kLoopLabelsWidth,
          kComboHeight);
    m_combo9 = combo("Combo9", frame10);
    placeGroupLoopCombos(true);
    m_label18 = label("Label18", tr("主机回路："), frame10);
    place(m_label18, 2040, 240, 1215, kComboHeight);
    m_combo11 = combo("Combo11", frame10);
    place(m_combo11, 3120, 240, 615, kComboHeight);
    m_label19 = label("Label19", tr("副机1回路："), frame10);
    place(m_label19, 2040, 660, 1215, kComboHeight);
    m_combo12 = combo("Combo12", frame10);
    place(m_combo12, 3120, 660, 615, kComboHeight);
    m_label20 = label("Label20", tr("副机2回路："), frame10);
    place(m_label20, 2040, 1080, 1215, kComboHeight);
    m_combo13 = combo("Combo13", frame10);
    place(m_combo13, 3120, 1080, 615, kComboHeight);

    auto button = [&](const char* name, const QString& caption, double left) {
        auto* b = new QPushButton(caption, frame2);
        b->setObjectName(QString::fromUtf8(name));
        place(b, left, 2760, 1335, 420);
        return b;
    };
    m_command4 = button("Command4", tr("查看详情"), 6480);
    m_command1 = button("Command1", tr("保存图片"), 8250);
    m_command2 = button("Command2", tr("打印方案"), 10035);
    m_command1->setEnabled(false);
    m_command2->setEnabled(false);

    m_pane = std::make_unique<SheetPane>(m_programFolder, this, clientArea(),
                                         QRectF(0, 3360, 11895, 9140), kFirstPictureTop);
    m_commands = new SheetCommands(
        *m_pane, [this] { return m_combo1->currentText(); }, this);
    m_commands->install(*menuBar(), *m_pane->viewport().picture());
    ProjectSession::Window hooks;
    hooks.capture = [this](project::Project& project) { captureProject(project); };
    hooks.restore = [this](const project::Project& project) { restoreProject(project); };
    hooks.modelKnown = project::CatalogueModelCheck(m_programFolder.toStdString());
    hooks.writeBook = DesignBookWriter(m_programFolder);
    m_project = new ProjectSession(*this, *menuBar(), std::move(hooks));
    m_project->addActions(*menuBar()->findChild<QMenu*>(QStringLiteral("menuFile")));
    addQuitCommand();
    (new ReportCommand(*m_pane, this))->install(*menuBar());
    AddLanguageMenu(*menuBar());
    AddHelpMenu(*menuBar());

    NameInputs(this, {
                         {"Combo1", QT_TRANSLATE_NOOP("Accessibility", "补偿器型号")},
                         {"Slider1", QT_TRANSLATE_NOOP("Accessibility", "共补C1容量")},
                         {"Slider2", QT_TRANSLATE_NOOP("Accessibility", "分补C1容量")},
                     });
    NameGroupSettingInputs(this);
    ExplainExplorerControls(*this);
}

void ExplorerWindow::connectHandlers()
{
    connect(m_combo1, &QComboBox::currentIndexChanged, this,
            [this](int index) { runTrapped([&] { modelChanged(index); }); });
    using Setting = forms::ExplorerForm::Setting;
    const std::pair<QComboBox*, Setting> settings[] = {{m_combo6, Setting::CommonCoding},
                                                       {m_combo7, Setting::SplitCoding},
                                                       {m_combo8, Setting::CommonLoops},
                                                       {m_combo9, Setting::SplitLoops}};
    for (const auto& [box, setting] : settings)
        connect(box, &QComboBox::currentIndexChanged, this, [this, setting = setting](int index) {
            runTrapped([&] { groupSettingChanged(setting, index); });
        });
    // Combo13 starts nothing: the next redraw reads it.
    for (QComboBox* unit : {m_combo11, m_combo12})
        connect(unit, &QComboBox::currentIndexChanged, this,
                [this](int) { runTrapped([&] { unitLoopsChanged(); }); });
    connect(m_slider1, &QSlider::valueChanged, this,
            [this](int value) { runTrapped([&] { commonC1Changed(value); }); });
    connect(m_slider2, &QSlider::valueChanged, this,
            [this](int value) { runTrapped([&] { splitC1Changed(value); }); });
    connect(m_command4, &QPushButton::clicked, this,
            [this] { runTrapped([&] { commandRefresh(); }); });
    connect(m_command1, &QPushButton::clicked, this,
            [this] { runTrapped([&] { SaveSheetBitmap(picture(), m_combo1->currentText()); }); });
    connect(m_command2, &QPushButton::clicked, this, [this] {
        runTrapped([&] { PrintSheet(m_pane->document(), m_combo1->currentText()); });
    });
    // After the handlers: the project's mark follows every setting.
    for (QComboBox* box :
         {m_combo1, m_combo6, m_combo7, m_combo8, m_combo9, m_combo11, m_combo12, m_combo13})
        connect(box, &QComboBox::currentIndexChanged, m_project, &ProjectSession::refreshMark);
    for (QSlider* slider : {m_slider1, m_slider2})
        connect(slider, &QSlider::valueChanged, m_project, &ProjectSession::refreshMark);
}

void ExplorerWindow::captureProject(project::Project& project) const
{
    // 柜内附件 of the report window this window opens belong to the project it saves.
    project.cabinetItems = RememberedCabinetItems();
    if (m_combo1->currentIndex() < 0 || m_form.totalOutputs == 0)
        return;
    project::SchemeChoice choice;
    choice.model = text(m_combo1);
    try {
        choice.scheme = m_form.scheme();
    } catch (const base::Error&) {
        return;  // settings no sheet can be drawn of keep the scheme the project had
    }
    if (m_form.hasSlaveUnits)
        choice.units = std::array<Int16, 3>{static_cast<Int16>(position(m_combo11)),
                                            static_cast<Int16>(position(m_combo12)),
                                            static_cast<Int16>(position(m_combo13))};
    project.explorer = std::move(choice);
}

void ExplorerWindow::restoreProject(const project::Project& project)
{
    RememberCabinetItems(project.cabinetItems);
    // A project saved by the wizard alone opens at the scheme its report uses.
    const std::optional<project::SchemeChoice>& choice =
        project.explorer ? project.explorer : project.scheme;
    if (!choice)
        return;
    const auto pickText = [](QComboBox* box, const QString& wanted) {
        const int at = box->findText(wanted);
        if (at >= 0)
            box->setCurrentIndex(at);
    };
    const auto pickNumber = [&](QComboBox* box, int value) {
        pickText(box, QString::number(value));
    };
    // As a user sets it: the model (its lists refilled), the codings, the loops, the units, then
    // the capacities; each change runs its handler and the sheet follows.
    pickText(m_combo1, QString::fromStdString(choice->model));
    const engine::SchemeParams& scheme = choice->scheme;
    pickText(m_combo6, QString::fromStdString(scheme.codingCommon));
    pickText(m_combo7, QString::fromStdString(scheme.codingSplit));
    pickNumber(m_combo8, scheme.loopsCommon);
    pickNumber(m_combo9, scheme.loopsSplit);
    if (choice->units && m_form.hasSlaveUnits) {
        pickNumber(m_combo11, (*choice->units)[0]);
        pickNumber(m_combo12, (*choice->units)[1]);
        pickNumber(m_combo13, (*choice->units)[2]);
    }
    m_slider1->setValue(scheme.c1Common);
    // The explorer's split C1 is whole kvar: a third of one is shown at the nearest.
    m_slider2->setValue(static_cast<int>(std::lround(scheme.c1Split)));
    runTrapped([&] { RefreshSheet(); });
}

void ExplorerWindow::startUp()
{
    m_pane->viewport().hookWheels();
    m_form.beginStartUp();
    // Whatever ends the start-up, later changes must not be ignored.
    cleanUpOnError([&] { fillStartUpLists(); }, [this] { m_form.initialising = false; });
    m_form.initialising = false;
    m_form.silentCheck = true;
    RefreshSheet();
}

void ExplorerWindow::fillStartUpLists()
{
    // A damaged contact file or logo shows its box; the sheets are drawn without them.
    runTrapped([&] { m_pane->loadExtras(); });
    // A model folder that cannot be listed shows its box; the window goes on without models.
    runTrapped([&] { fillModels(); });
    selectNearest(m_combo1, 0);

    m_form.commonLoops = kDefaultLoops;
    m_form.splitLoops = kDefaultLoops;
    selectNearest(m_combo8, kDefaultLoops);
    selectNearest(m_combo9, kDefaultLoops);
    selectNearest(m_combo11, 0);
    selectNearest(m_combo12, 0);
    selectNearest(m_combo13, 0);
    // A list shorter than the default keeps its nearest entry, and the state what it shows.
    m_form.commonLoops = position(m_combo8);
    m_form.splitLoops = position(m_combo9);
    m_form.commonCodingIndex = 0;
    m_form.splitCodingIndex = 0;
    selectNearest(m_combo6, 0);
    selectNearest(m_combo7, 0);

    m_form.recomputeUnits();
    ShowTotals();
}

void ExplorerWindow::fillModels()
{
    m_models = data::ListModelFiles(m_programFolder.toStdString());
    fillList(m_combo1, m_models.names());
    if (const base::Message notice = data::ModelFolderNotice(m_models); !notice.empty())
        dialogs().message(notice, base::kSystemTitle);
}

void ExplorerWindow::modelChanged(int selected)
{
    if (selected < 0)
        return;
    m_form.changingModel = true;
    cleanUpOnError([&] { applyModel(selected); }, [this] { m_form.changingModel = false; });
    m_form.changingModel = false;
    m_form.silentCheck = true;
    RefreshSheet();
}

void ExplorerWindow::applyModel(int selected)
{
    // A model that cannot be read changes no list, and its name never stands over another
    // model's sheet. Without outputs no settings pass the checks until another model is chosen.
    forms::ExplorerForm::ModelFacts model;
    cleanUpOnError(
        [&] {
            model = forms::ExplorerForm::ReadModelFacts(
                data::ModelLine::read(m_programFolder.toStdString(), m_models,
                                      static_cast<Int16>(selected), text(m_combo1)));
        },
        [this] {
            m_form.totalOutputs = 0;
            CollapseExplorer();
        });
    const Int16 outputs = model.totalOutputs;
    if (outputs != m_form.totalOutputs)
        CollapseExplorer();
    m_form.totalOutputs = outputs;

    const bool slaves = model.hasSlaveUnits;
    m_form.hasSlaveUnits = slaves;
    placeGroupLoopCombos(slaves);
    showUnitControls(slaves);
    if (slaves) {
        for (QComboBox* unit : {m_combo11, m_combo12, m_combo13})
            fillList(unit, data::LoopChoices(data::LoopKind::Master, outputs));
        selectNearest(m_combo11, kDefaultMasterLoops);
        selectNearest(m_combo12, 0);
        selectNearest(m_combo13, 0);
    }

    fillList(m_combo8, data::LoopChoices(data::LoopKind::Common, outputs));
    selectNearest(m_combo8, kDefaultLoops);
    fillList(m_combo9, data::LoopChoices(data::LoopKind::Split, outputs));
    selectNearest(m_combo9, kDefaultLoops);

    m_form.commonLoops = position(m_combo8);
    m_form.splitLoops = position(m_combo9);
    m_form.recomputeUnits();
    ShowTotals();

    m_form.commonOutputsFirst = model.commonOutputsFirst;
}

void ExplorerWindow::groupSettingChanged(forms::ExplorerForm::Setting setting, int selected)
{
    if (selected < 0)
        return;
    if (m_form.changeSetting(setting, selected)) {
        CollapseExplorer();
        m_form.recomputeUnits(setting);
        ShowTotals();
    }
    m_form.silentCheck = true;
    RefreshSheet();
}

void ExplorerWindow::unitLoopsChanged()
{
    m_form.silentCheck = true;
    RefreshSheet();
}

void ExplorerWindow::commonC1Changed(int value)
{
    m_form.setCommonC1(value);
    m_label1->setText(QString::number(m_form.commonC1));
    ShowTotals();
    m_form.silentCheck = true;
    RefreshSheet();
}

void ExplorerWindow::splitC1Changed(int value)
{
    m_form.setSplitC1(value);
    m_label2->setText(QString::fromStdString(forms::ShortestDecimalText(m_form.splitC1)));
    ShowTotals();
    m_form.silentCheck = true;
    RefreshSheet();
}

void ExplorerWindow::commandRefresh()
{
    // A click is never a changed setting, whatever an earlier failed redraw left behind.
    m_form.silentCheck = false;
    RefreshSheet();
}

void ExplorerWindow::ShowTotals()
{
    // Totals that cannot be computed belong to no sheet: the window collapses before the
    // error reaches the trap, and the labels keep their last values.
    engine::CapacityTotals totals;
    cleanUpOnError([&] { totals = m_form.totals(); }, [this] { CollapseExplorer(); });
    m_label5->setText(QString::number(totals.common));
    m_label7->setText(QString::fromStdString(forms::ShortestDecimalText(totals.split)));
    m_label3->setText(QString::fromStdString(forms::ShortestDecimalText(totals.total)));
}

void ExplorerWindow::readUnitLoops()
{
    // A list without a selection leaves its value as it was.
    const std::pair<QComboBox*, Int16*> units[] = {{m_combo11, &m_form.masterLoops},
                                                   {m_combo12, &m_form.slave1Loops},
                                                   {m_combo13, &m_form.slave2Loops}};
    for (const auto& [box, loops] : units)
        if (box->currentIndex() >= 0)
            *loops = base::textToInt16(text(box));
}

void ExplorerWindow::RefreshSheet()
{
    const std::optional<bool> silent = m_form.takeRefresh();
    if (!silent)
        return;
    if (m_form.hasSlaveUnits)
        readUnitLoops();
    const engine::LoopCheck check = m_form.checkLoops();
    if (check != engine::LoopCheck::Passed) {
        if (*silent)
            CollapseExplorer();
        else
            dialogs().message(engine::LoopCheckText(check), base::kErrorTitle);
        return;
    }
    // A sheet that cannot be drawn in full is not shown, saved or printed.
    cleanUpOnError([&] { DrawPic(); }, [this] { CollapseExplorer(); });
    m_command1->setEnabled(true);
    m_command2->setEnabled(true);
}

void ExplorerWindow::DrawPic()
{
    // The labels show the totals of the scheme drawn beside them.
    ShowTotals();
    const engine::SchemeParams scheme = m_form.scheme();
    setWindowHeight(kSheetShownHeight);
    m_pane->viewport().frame()->show();
    m_pane->DrawPic(scheme, m_form.drawingContext(text(m_combo1)), sheet::SheetVariant::Explorer);
}

void ExplorerWindow::CollapseExplorer()
{
    m_pane->viewport().collapse();
    // The collapsed height leaves a sliver of the viewport below the settings; hidden, it shows
    // no torn edge of a sheet that no longer belongs to them.
    m_pane->viewport().frame()->hide();
    setWindowHeight(kCollapsedHeight);
    m_command1->setEnabled(false);
    m_command2->setEnabled(false);
}

void ExplorerWindow::setWindowHeight(double outerTwips)
{
    resizeClientArea(clientAreaSize().width(), px(outerTwips - kFrameHeightTwips));
}

void ExplorerWindow::placeGroupLoopCombos(bool besideUnits)
{
    const double left = besideUnits ? kLoopsLeftBesideUnits : kLoopsLeftAlone;
    const double width = besideUnits ? kLoopsWidthBesideUnits : kLoopsWidthAlone;
    place(m_combo8, left, 360, width, kComboHeight);
    place(m_combo9, left, 960, width, kComboHeight);
}

void ExplorerWindow::showUnitControls(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_label18, m_label19, m_label20, m_combo11,
                                                      m_combo12, m_combo13})
        w->setVisible(visible);
}

void ExplorerWindow::centreOnScreen()
{
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    // The frame is not known before the window is shown; the system's frame allowance stands in.
    const QSize outer(width() + px(kFrameWidthTwips), height() + px(kFrameHeightTwips));
    move(std::max(area.left(), area.left() + (area.width() - outer.width()) / 2),
         std::max(area.top(), area.top() + (area.height() - outer.height()) / 2));
}

void ExplorerWindow::closeEvent(QCloseEvent* event)
{
    if (!m_project->mayClose()) {
        event->ignore();
        return;
    }
    m_pane->viewport().unhookWheels();
    QWidget::closeEvent(event);
}

}  // namespace corvana::ui
