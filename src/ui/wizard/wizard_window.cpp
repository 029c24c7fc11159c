// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wizard/wizard_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

#include "engine/requirement_checks.h"
#include "engine/scheme_params.h"
#include "engine/scheme_search.h"
#include "forms/numeric_input.h"
#include "language/language.h"
#include "language/shown_text.h"
#include "project/design_book.h"
#include "project/wizard_steps.h"
#include "ui/common/accessibility.h"
#include "ui/common/dialogs.h"
#include "ui/common/error_trap.h"
#include "ui/common/language_menu.h"
#include "ui/common/twips.h"
#include "ui/controls/cool_progress_bar.h"
#include "ui/details/details_window.h"
#include "ui/engineering/compensation_dialog.h"
#include "ui/engineering/project_inputs.h"
#include "ui/help/control_tips.h"
#include "ui/help/help_menu.h"
#include "ui/sheet/sheet_actions.h"

namespace corvana::ui {

using forms::ComboId;
using forms::TextId;

namespace {

// The client area's size, in the units that px() converts to pixels. It is applied after the menu
// bar exists.
constexpr double kClientWidth = 9690;
constexpr double kClientHeight = 9120;

// What the form shows, in the chosen language (a scheme entry, a list entry, the model prompt);
// numbers and model names stay as they are.
QString qt(const base::Message& text)
{
    return language::ShownQText(text);
}

// The open list as wide as its longest entry, within the screen: a scheme entry is the scheme,
// and one shortened in the middle hides what it says.
void fitPopupToEntries(QComboBox* box)
{
    // Eliding is switched off, so the popup's width is the only thing that decides whether an
    // entry shows whole.
    QAbstractItemView* view = box->view();
    view->setTextElideMode(Qt::ElideNone);
    const QFontMetrics metrics(view->font());
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
    // The entry's own width is not enough. The popup also needs both frame edges, room for a
    // vertical scroll bar and one average character of slack on each side.
    const int margins = 2 * view->frameWidth() +
                        view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view) +
                        2 * metrics.averageCharWidth();
    const QScreen* screen = box->screen();
    // Without a screen the limit equals the wanted width, so nothing is capped. With a screen, the
    // width is capped at the screen's available width: widest 400 plus margins 40 on a 1920 wide
    // screen gives 440.
    const int limit = screen != nullptr ? screen->availableGeometry().width() : widest + margins;
    view->setMinimumWidth(std::min(widest + margins, limit));
}

// Each message is translated in its given order, so list rows stay aligned with the form's item
// indices.
QStringList qtList(const std::vector<base::Message>& items)
{
    QStringList list;
    for (const base::Message& item : items)
        list << qt(item);
    return list;
}

}  // namespace

// The constructor builds the store first because the form is given *m_libraries. It then sets up
// the menus and client area, builds each step, names the inputs, wires the signals and finally
// initialises the wizard.
WizardWindow::WizardWindow(const QString& programFolder, QWidget* parent)
    : ClientAreaWindow(parent),
      m_programFolder(programFolder),
      m_libraries(std::make_unique<forms::FolderLibraryStore>(programFolder.toStdString())),
      m_form(std::make_unique<forms::WizardForm>(programFolder.toStdString(), *m_libraries))
{
    // Before any option button exists: Qt keeps the first accessible interface it makes.
    InstallAccessibility();
    setObjectName(QStringLiteral("frmCompensatorCal"));
    setWindowTitle(QStringLiteral("Corvana"));
    // The menus first: the bar's height adds to the client area's.
    buildMenus();
    // The size is fixed only after buildMenus(), so the menu bar's height is already known.
    fixClientAreaSize(px(kClientWidth), px(kClientHeight));

    buildStep1();
    buildStep2();
    buildStep3();
    buildStep4();
    buildSteps5To7();
    buildSteps8And9();
    buildProgressPanel();
    // The English layout moves widgets that already exist, so it must come after every build step.
    if (language::CurrentLanguage() == language::Language::English)
        placeForEnglish();
    // Each entry names a widget by object name and gives its accessible name, marked for
    // translation in the Accessibility context. Where a third name is given, it is the label that
    // goes with the widget.
    NameInputs(
        this,
        {
            {"Combo1", QT_TRANSLATE_NOOP("Accessibility", "补偿器型号")},
            {"Combo2", QT_TRANSLATE_NOOP("Accessibility", "共补比例")},
            {"Combo3", QT_TRANSLATE_NOOP("Accessibility", "分补比例")},
            {"Text1", QT_TRANSLATE_NOOP("Accessibility", "共补总容量"), "Label4"},
            {"Text2", QT_TRANSLATE_NOOP("Accessibility", "三相分补总容量"), "Label3"},
            {"Text4", QT_TRANSLATE_NOOP("Accessibility", "补偿总容量"), "Label10"},
            {"Text5", QT_TRANSLATE_NOOP("Accessibility", "方案允许误差"), "Label13"},
            {"Text6", QT_TRANSLATE_NOOP("Accessibility", "共补C1容量下限"), "Label9"},
            {"Text7", QT_TRANSLATE_NOOP("Accessibility", "共补C1容量上限")},
            {"Text8", QT_TRANSLATE_NOOP("Accessibility", "分补C1容量下限"), "Label25"},
            {"Text9", QT_TRANSLATE_NOOP("Accessibility", "分补C1容量上限")},
            {"ListL", QT_TRANSLATE_NOOP("Accessibility", "用户可购买到的电容器容量列表"), "Label5"},
            {"ListR", QT_TRANSLATE_NOOP("Accessibility", "本方案备选电容器容量列表"), "Label6"},
            {"Text3", QT_TRANSLATE_NOOP("Accessibility", "电容器容量"), "Label7"},
            {"Combo4", QT_TRANSLATE_NOOP("Accessibility", "共补C1容量"), "Label15"},
            {"Combo5", QT_TRANSLATE_NOOP("Accessibility", "分补C1容量"), "Label16"},
            {"Combo10", QT_TRANSLATE_NOOP("Accessibility", "预选方案"), "Label29"},
        });
    NameGroupSettingInputs(this);
    ExplainWizardControls(*this);

    connectListEditorAndPanel();
    // The timer only counts ticks. wait() spins the event loop until the count reaches one.
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(m_firstWaitMs);
    connect(m_timer, &QTimer::timeout, this, [this] { ++m_timerTicks; });
    // This hook lets the form close the details window and end a waiting run. restartWizard must
    // install it again on each new form.
    m_form->closeDetails = [this] { closeDetails(); };

    connect(m_command3, &QPushButton::clicked, this, [this] { generateSchemes(); });
    // activated is emitted only for a user's pick, so setCurrentIndex in showControls never
    // triggers a scheme pick.
    connect(m_combos[ComboId::Schemes], qOverload<int>(&QComboBox::activated), this,
            [this](int index) { handle([&] { m_form->pickScheme(index); }); });
    // The step nine buttons are, in order: view details, save the sheet picture, print. Saving and
    // printing do nothing unless a details window is open.
    connect(m_stepNine[0], &QPushButton::clicked, this,
            [this] { handle([&] { ShowSchemeDetails(); }); });
    connect(m_stepNine[1], &QPushButton::clicked, this, [this] {
        handle([&] {
            if (m_details)
                SaveSheetBitmap(m_details->picture(), m_combos[ComboId::Model]->currentText());
        });
    });
    connect(m_stepNine[2], &QPushButton::clicked, this, [this] {
        handle([&] {
            if (m_details)
                PrintSheet(m_details->document(), m_combos[ComboId::Model]->currentText());
        });
    });

    // Start-up: an error ends it at the failing step and the window still opens.
    handle([&] {
        // Start-up notices are shown only when there are some.
        const base::Message notices = m_form->InitWizard();
        if (!notices.empty())
            dialogs().message(notices, base::kSystemTitle);
    });
}

WizardWindow::~WizardWindow() = default;

// The row signals below fire only for user moves, because showControls blocks them while it sets
// rows from the form.
void WizardWindow::connectListEditorAndPanel()
{
    connect(m_listL, &QListWidget::currentRowChanged, this,
            [this](int row) { handle([&] { m_form->selectPurchasable(row); }); });
    connect(m_rOne, &QPushButton::clicked, this,
            [this] { handle([&] { m_form->clickCopySelected(); }); });
    connect(m_rAll, &QPushButton::clicked, this,
            [this] { handle([&] { m_form->clickCopyAll(); }); });
    connect(m_lOne, &QPushButton::clicked, this,
            [this] { handle([&] { m_form->clickRemoveSelected(); }); });
    connect(m_lAll, &QPushButton::clicked, this,
            [this] { handle([&] { m_form->clickRemoveAll(); }); });
    connect(m_listR, &QListWidget::currentRowChanged, this,
            [this](int row) { handle([&] { m_form->selectCandidate(row); }); });
    connect(m_command1, &QPushButton::clicked, this, [this] {
        handle([&] {
            // A refused custom capacity comes back with its own text and title for the box.
            if (const auto refusal = m_form->clickAddCustom())
                dialogs().message(refusal->text, refusal->title);
        });
    });
    // Cancel only raises a flag. RunPacing reads it after each step's wait.
    connect(findChild<QPushButton*>(QStringLiteral("Command8")), &QPushButton::clicked, this,
            [this] { m_cancelRequested = true; });
}

// ---- the widgets show the form ------------------------------------------------------------

void WizardWindow::showControls()
{
    // The widgets are set from the form's state with their signals blocked, so nothing set here is
    // fed back into the form as a user action.
    const forms::WizardControls& c = m_form->controls;

    for (const auto& [id, button] : m_options) {
        const QSignalBlocker blocker(button);
        button->setChecked(m_form->isSelected(id));
        button->setEnabled(m_form->isEnabled(id));
    }
    for (const auto& [id, box] : m_combos) {
        const forms::ComboControl& state = m_form->combo(id);
        const QSignalBlocker blocker(box);
        // Items are rebuilt only when their shown text differs. This keeps an unchanged list, its
        // popup width and its index untouched.
        const QStringList items = qtList(state.items);
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        if (shown != items) {
            box->clear();
            box->addItems(items);
            fitPopupToEntries(box);
        }
        // The index is set after any rebuild, because clear() resets it.
        box->setCurrentIndex(state.index);
        // An editable combo's field can hold text that matches no item, such as typed text, so the
        // field is set separately from the index.
        if (box->isEditable()) {
            if (const QString field = qt(state.field); box->currentText() != field)
                box->setEditText(field);
            // A picked scheme entry reads from its beginning ("总容量…"), not from its end.
            box->lineEdit()->home(false);
        }
        box->setEnabled(state.enabled);
    }
    for (const auto& [id, edit] : m_boxes) {
        const forms::TextControl& state = m_form->text(id);
        const QSignalBlocker blocker(edit);
        if (const QString text = QString::fromStdString(state.text); edit->text() != text)
            edit->setText(text);
        // The text recorded here is what lineEdited treats as the box's state before the next
        // edit.
        m_shownTexts[id] = edit->text();
        edit->setEnabled(state.enabled);
    }
    // Both capacity lists get the same rebuild-only-on-change treatment as the combos.
    for (auto [list, state] :
         {std::pair{m_listL, &c.purchasable}, std::pair{m_listR, &c.candidates}}) {
        const QSignalBlocker blocker(list);
        const QStringList items = qtList(state->items);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        if (shown != items) {
            list->clear();
            list->addItems(items);
        }
        list->setCurrentRow(state->index);
        list->setEnabled(state->enabled);
    }
    m_rOne->setEnabled(c.copySelected.enabled);
    m_rAll->setEnabled(c.copyAll.enabled);
    m_lOne->setEnabled(c.removeSelected.enabled);
    m_lAll->setEnabled(c.removeAll.enabled);
    m_command1->setEnabled(c.addCustom.enabled);
    m_label1->setText(qt(c.hardwareWarning));
    m_label1->setVisible(c.hardwareWarningVisible);
    placeStep7();
    // The order matches m_stepNine: details, picture, print, download.
    const forms::ButtonControl* stepNine[] = {&c.viewDetails, &c.savePicture, &c.printScheme,
                                              &c.download};
    for (int i = 0; i < 4; ++i)
        m_stepNine[i]->setEnabled(stepNine[i]->enabled);
}

// ---- steps 8 and 9 ------------------------------------------------------------------------

// The wizard's side of the search's pacing: the progress panel, Timer1 and Cancel.
class RunPacing : public engine::SearchPacing {
public:
    explicit RunPacing(WizardWindow& window) : m_window(window) {}

    // The form enters its running state and the widgets show it before the panel appears over the
    // steps.
    void beginRun() override
    {
        m_window.m_form->beginRun();
        m_window.showControls();
        m_window.m_progressPanel->show();
        m_window.m_progressPanel->raise();
        m_window.m_progressBar->setValue(0);
        m_window.wait(m_window.m_firstWaitMs);
        m_window.m_progressBar->setValue(0);
        // A Cancel pressed during the first wait is forgotten.
        m_window.m_cancelRequested = false;
    }

    // Returning true stops the search. The wait after each value lets the bar repaint and lets
    // Cancel, a close or a model pick be handled.
    bool progressStep(base::Int16 value) override
    {
        m_window.m_progressBar->setValue(value);
        m_window.wait(m_window.m_stepWaitMs);
        if (m_window.m_cancelRequested || m_window.m_abandonRun) {
            m_window.m_progressPanel->hide();
            return true;
        }
        return false;
    }

private:
    WizardWindow& m_window;
};

void WizardWindow::setPacingIntervals(int firstWaitMs, int stepWaitMs)
{
    m_firstWaitMs = firstWaitMs;
    m_stepWaitMs = stepWaitMs;
}

// This is a nested event loop. WaitForMoreEvents blocks until some event arrives, so either a
// timer tick or an abandoned run ends the wait. Clicks are handled in the meantime, which is why
// generateSchemes guards against re-entry.
void WizardWindow::wait(int intervalMs)
{
    m_timerTicks = 0;
    m_timer->setInterval(intervalMs);
    m_timer->start();
    while (m_timerTicks < 1 && !m_abandonRun)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    m_timer->stop();
}

void WizardWindow::generateSchemes()
{
    if (m_running)
        return;  // the button is disabled for the whole run; never enter twice
    m_running = true;
    // A new run starts unabandoned. The flag is set during a run by closeDetails or closeEvent.
    m_abandonRun = false;
    m_command3->setEnabled(false);
    // The second lambda runs only when the first throws, before the error is reported.
    runTrapped(
        [&] {
            using Status = forms::GenerateOutcome::Status;
            RunPacing pacing(*this);
            // The search uses the pacing object, which lives only for this call. It asks yes/no
            // questions through a dialog and polls m_abandonRun to learn when to stop.
            forms::GenerateOutcome outcome = m_form->generate(
                pacing,
                [](const base::Message& question) {
                    return dialogs().question(question, base::kSystemTitle);
                },
                [this] { return m_abandonRun; });
            m_progressPanel->hide();
            switch (outcome.status) {
                case Status::CheckFailed:
                    dialogs().message(outcome.message, base::kErrorTitle);
                    break;
                case Status::Failed:
                    // The stored error is rethrown, so runTrapped reports it like any other
                    // failure.
                    throw *outcome.error;
                case Status::NoScheme:
                    dialogs().message(engine::kNoSchemeMessage, base::kSystemTitle);
                    break;
                case Status::AnsweredNo:
                case Status::Abandoned:
                case Status::Cancelled:
                case Status::Listed:
                    break;
            }
        },
        [this] {
            // A failed run undoes what it showed before its box does.
            m_progressPanel->hide();
            m_command3->setEnabled(true);
        });
    // Both paths end here. The button comes back, the run flag clears, the widgets show the form's
    // final state, and a close deferred by closeEvent is carried out.
    m_progressPanel->hide();
    m_command3->setEnabled(true);
    m_running = false;
    showControls();
    if (m_closeAfterRun)
        close();
}

void WizardWindow::ShowSchemeDetails()
{
    // Text typed into the list's field picks no scheme: there is nothing to show.
    const std::optional<engine::SchemeParams> scheme = m_form->pickedScheme();
    if (!scheme)
        return;
    // The drawing context takes the model text as the combo shows it now.
    const engine::DrawingContext context =
        m_form->drawingContext(m_combos[ComboId::Model]->currentText().toStdString());
    // An open details window is reused and redrawn. A new one is created without a parent and
    // reports its closing through closed.
    if (m_details) {
        m_details->setScheme(*scheme, context);
        m_details->DrawPic();
    } else {
        m_details = new DetailsWindow(m_programFolder);
        m_details->setScheme(*scheme, context);
        // The details window reads the model text live from the combo, not as a copy taken now.
        m_details->setModelTextSource([this] { return m_combos[ComboId::Model]->currentText(); });
        connect(m_details, &DetailsWindow::closed, this, [this] {
            // Closed is gone, even before Qt deletes it.
            m_details = nullptr;
            m_form->detailsClosed();
            showControls();
        });
        m_details->show();
    }
    // The form is told every time, whether the window was reused or new.
    m_form->detailsShown();
}

void WizardWindow::closeDetails()
{
    // Closing emits closed, which clears m_details and refreshes the widgets.
    if (m_details)
        m_details->close();
    // A model pick while a run waits ends that run like a Cancel.
    if (m_running)
        m_abandonRun = true;
}

void WizardWindow::closeEvent(QCloseEvent* event)
{
    // When idle, the project session decides whether the window may close. If it refuses, the
    // close is ignored.
    if (!m_running && !m_project->mayClose()) {
        event->ignore();
        return;
    }
    // A running search is never cut off here. It is flagged to stop, and generateSchemes closes
    // the window once the run has unwound.
    if (m_running) {
        // The run unwinds first; the window closes when it has.
        m_abandonRun = true;
        m_closeAfterRun = true;
        event->ignore();
        return;
    }
    closeDetails();
    ClientAreaWindow::closeEvent(event);
}

// ---- the project ---------------------------------------------------------------------------

void WizardWindow::captureProject(project::Project& project) const
{
    // The picked scheme is stored with the model text and, when the run recorded units, those
    // units.
    project.wizard = project::CaptureWizard(*m_form);
    if (const std::optional<engine::SchemeParams> scheme = m_form->pickedScheme()) {
        project::SchemeChoice choice;
        choice.model = m_form->controls.model.text();
        choice.scheme = *scheme;
        if (project.wizard->runUnits)
            choice.units = project.wizard->runUnits;
        project.scheme = choice;
    }
    // An open compensation dialog's load wins. If that dialog has none, project.load is left as it
    // was. Without a dialog, the load kept from the last restore is used.
    if (m_compensation) {
        if (const auto load = m_compensation->load())
            project.load = load;
    } else if (m_projectLoad) {
        project.load = m_projectLoad;
    }
    TakeRememberedInputs(project);
}

void WizardWindow::restoreProject(const project::Project& project)
{
    // If restoring fails, the widgets are still redrawn from whatever state the form reached,
    // before the error goes on.
    if (project.wizard) {
        cleanUpOnError([&] { project::RestoreWizard(*m_form, *project.wizard); },
                       [&] { showControls(); });
        showControls();
    } else {
        restartWizard();
    }
    // The loaded project's need is kept so the compensation dialog can be opened on it later.
    m_projectLoad = project.load;
    // A plan made from the bills alone opens 补偿容量计算 on them.
    m_projectByBills = !project.load && project.bills && !project.bills->months.empty();
    RememberProjectInputs(project);
    // An already open compensation dialog is given the restored bills and need right away.
    if (m_compensation) {
        m_compensation->takeRememberedBills();
        showProjectNeed();
    }
    TakeRememberedInputsInOpenReports();
}

// A stored load takes precedence over bills. If the project has neither, the dialog is left as it
// is.
void WizardWindow::showProjectNeed()
{
    if (m_projectLoad)
        m_compensation->setLoad(*m_projectLoad);
    else if (m_projectByBills)
        m_compensation->setGiven(CompensationDialog::Given::Bills);
}

// The details window belongs to the old form's scheme, so it is closed before the form is
// replaced. The new form's notices are not shown.
void WizardWindow::restartWizard()
{
    closeDetails();
    m_form = std::make_unique<forms::WizardForm>(m_programFolder.toStdString(), *m_libraries);
    m_form->closeDetails = [this] { closeDetails(); };
    m_form->InitWizard();
    m_projectLoad.reset();
    m_projectByBills = false;
    showControls();
}

// ---- the menu bar above the steps ----------------------------------------------------------

void WizardWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("文件(&F)"));
    file->setObjectName(QStringLiteral("menuFile"));
    ProjectSession::Window hooks;
    hooks.capture = [this](project::Project& project) { captureProject(project); };
    hooks.restore = [this](const project::Project& project) { restoreProject(project); };
    hooks.reset = [this] { restartWizard(); };
    hooks.modelKnown = project::CatalogueModelCheck(m_programFolder.toStdString());
    hooks.writeBook = DesignBookWriter(m_programFolder);
    // closeEvent relies on m_project, which exists from here on.
    m_project = new ProjectSession(*this, *menuBar(), std::move(hooks));
    m_project->addActions(*file);
    addQuitCommand();

    QMenu* tools = menuBar()->addMenu(tr("工具(&T)"));
    tools->setObjectName(QStringLiteral("menuTools"));
    QAction* need = tools->addAction(tr("补偿容量计算…"));
    need->setObjectName(QStringLiteral("actionCompensationNeed"));
    need->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(need, &QAction::triggered, this, [this] { openCompensationDialog(); });
    AddLanguageMenu(*menuBar());
    AddHelpMenu(*menuBar());
}

// Only one dialog is created. It is shown, raised and activated on every request and is deleted
// when it closes.
void WizardWindow::openCompensationDialog()
{
    if (!m_compensation) {
        // The dialog hands its result back through typeTotal, which types it into the required
        // total box.
        m_compensation = new CompensationDialog([this](int kvar) { return typeTotal(kvar); }, this);
        m_compensation->setAttribute(Qt::WA_DeleteOnClose);
        showProjectNeed();
        connect(m_compensation, &CompensationDialog::loadChanged, m_project,
                &ProjectSession::refreshMark);
    }
    m_compensation->show();
    m_compensation->raise();
    m_compensation->activateWindow();
}

// The number goes in as key presses and releases rather than through setText. It therefore passes
// the same key filter and release updates as typing. selectAll makes the first key replace the old
// text. For 120, the keys 1, 2 and 0 are sent. A disabled box gets nothing and the result is
// false.
bool WizardWindow::typeTotal(int kvar)
{
    QLineEdit* total = m_boxes[TextId::RequiredTotal];
    if (!total->isEnabled())
        return false;
    total->setFocus();
    total->selectAll();
    for (const QChar digit : QString::number(kvar)) {
        const auto key = static_cast<Qt::Key>(Qt::Key_0 + digit.digitValue());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(digit));
        QApplication::sendEvent(total, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(digit));
        QApplication::sendEvent(total, &release);
    }
    return true;
}

// ---- the numeric boxes ---------------------------------------------------------------------

namespace {

// Whether the key types a character into a box, the way a line edit takes one: printable text
// without Ctrl or Meta (Ctrl+A, Ctrl+V are editing commands, and some platforms hand them over
// with the letter as their text), or Backspace, which the filter judges as a character. Ctrl
// with Alt is AltGr on Windows, which types characters.
bool typesCharacter(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Backspace)
        return true;
    const QString text = key.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (modifiers & Qt::MetaModifier)
        return false;
    // Ctrl alone is refused and Ctrl with Alt is accepted.
    return !(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier);
}

// The box's text once the key replaces its selection: what the filter judges a typed key by.
QString textBesideSelection(const QLineEdit& edit)
{
    // For example, "1234" with "23" selected (start 1, length 2) gives "14".
    QString text = edit.text();
    if (edit.hasSelectedText())
        text.remove(edit.selectionStart(), edit.selectionLength());
    return text;
}

// A code-point offset is turned into the UTF-16 offset QLineEdit uses. A character outside the
// Basic Multilingual Plane counts as two, so position 1 past such a character gives 2.
int utf16Position(const std::u32string& text, std::size_t position)
{
    return static_cast<int>(QString::fromStdU32String(text.substr(0, position)).size());
}

}  // namespace

// Only the numeric boxes listed in m_boxIds are filtered. Every other object goes to the base
// class.
bool WizardWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = m_boxIds.find(watched);
    if (found == m_boxIds.end())
        return ClientAreaWindow::eventFilter(watched, event);
    const TextId id = found->second;
    QLineEdit* edit = m_boxes[id];
    if (!edit->isEnabled())
        return false;  // a disabled box takes no keys, so its filter and updates never run

    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (typesCharacter(*key)) {
            // Backspace reaches the form as '\b'. Any other typed key is mapped from its first
            // character.
            const char code = key->key() == Qt::Key_Backspace
                                  ? '\b'
                                  : forms::KeyCode(key->text().at(0).unicode());
            // Returning true consumes the key, so the box never sees a refused character.
            if (!m_form->acceptsKey(id, textBesideSelection(*edit).toStdString(), code))
                return true;  // dropped; the box stays editable
        }
        // The box handles the key here, so that what it edits is known to come from a key: the
        // key's release runs the updates, not the edit.
        m_keyEditing = true;
        // The box handles the event inside this call, and returning its result stops Qt from
        // delivering the event a second time. Any lineEdited call made meanwhile sees m_keyEditing
        // set.
        const bool handled = static_cast<QObject*>(edit)->event(event);
        m_keyEditing = false;
        return handled;
    }
    if (event->type() == QEvent::KeyRelease) {
        // Auto-repeat releases are skipped, so a held key brings one update at its real release.
        // Returning false still lets the box see the release.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            handle([&] { m_form->keyReleased(id); });
        return false;
    }
    return ClientAreaWindow::eventFilter(watched, event);
}

void WizardWindow::lineEdited(TextId id, QLineEdit* edit, const QString& text)
{
    // Typing, pasting, dropping, cutting, undoing: whatever a box gains passes the key filter
    // as if typed, and goes in whole or not at all.
    const std::u32string before = m_shownTexts[id].toStdU32String();
    // FilterEdit compares the new text with the last shown text and runs whatever was added
    // through acceptsKey.
    const forms::FilteredEdit filtered = forms::FilterEdit(
        before, text.toStdU32String(), [&](const std::u32string& current, char key) {
            return m_form->acceptsKey(id, QString::fromStdU32String(current).toStdString(), key);
        });
    const QString result = QString::fromStdU32String(filtered.text);
    // The form and m_shownTexts both take the filtered text, so the next edit is judged against
    // what was accepted.
    m_form->setText(id, result.toStdString());
    m_shownTexts[id] = result;
    // The box is rewritten only when the filter changed or refused something. The cursor and
    // selection are then restored from the filter's positions, converted to UTF-16.
    if (result != text || filtered.refused) {
        const QSignalBlocker blocker(edit);
        edit->setText(result);
        const int anchor = utf16Position(filtered.text, filtered.anchor);
        const int cursor = utf16Position(filtered.text, filtered.cursor);
        // cursor - anchor may be negative. The selection then runs back from the anchor and the
        // cursor ends at cursor.
        if (anchor != cursor)
            edit->setSelection(anchor, cursor - anchor);
        else
            edit->setCursorPosition(cursor);
    }
    // An edit without a key (the context menu, a drop, an undo) has no release to bring the
    // wizard's state in step with the box.
    if (!m_keyEditing && !filtered.refused)
        handle([&] { m_form->keyReleased(id); });
}

}  // namespace corvana::ui
