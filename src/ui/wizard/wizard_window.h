// SPDX-License-Identifier: GPL-3.0-or-later
// frmCompensatorCal, the window of Corvana - 1: the nine steps of the wizard. Steps 1 to 7 are
// the wizard form of the engine shown as widgets: every user action runs the form's handler
// under the error trap, and the widgets then show what the form's controls hold.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>

#include "forms/wizard_form.h"
#include "ui/common/client_area_window.h"
#include "ui/common/error_trap.h"
#include "ui/details/details_window.h"
#include "ui/engineering/compensation_dialog.h"
#include "ui/engineering/project_session.h"

namespace corvana::ui {

class CoolProgressBar;

class WizardWindow : public ClientAreaWindow {
    Q_OBJECT

public:
    explicit WizardWindow(const QString& programFolder, QWidget* parent = nullptr);
    ~WizardWindow() override;

    forms::WizardForm& form() { return *m_form; }
    const QString& programFolder() const { return m_programFolder; }

    // The waits of a run: 1000 ms before the search, 10 ms per progress step; tests shorten
    // them.
    void setPacingIntervals(int firstWaitMs, int stepWaitMs);
    bool running() const { return m_running; }
    DetailsWindow* detailsWindow() const { return m_details; }

    // 工具 → "补偿容量计算…" (Ctrl+K): the dialog, opened once and brought forward again.
    void openCompensationDialog();
    CompensationDialog* compensationDialog() const { return m_compensation; }
    // Types the whole kvar into step 3's total box as a user would (all selected, then the
    // digits), so that its key filter and handlers run. False when the box is disabled.
    bool typeTotal(int kvar);

    // The project the window's work is kept in (文件 menu); none opened until the user asks.
    ProjectSession& project() { return *m_project; }

    // The generate button: checks, then the search with its progress panel.
    void generateSchemes();
    // "查看详情": hands the picked scheme over and opens or redraws the details window.
    void ShowSchemeDetails();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildStep1();
    void buildStep2();
    void buildStep3();
    void buildStep4();
    void buildListEditor(QWidget* step4);
    void buildSteps5To7();
    void buildSteps8And9();
    void buildProgressPanel();
    // Where an English caption needs more room than the Chinese layout gives it.
    void placeForEnglish();

    QFrame* frame(QWidget* parent, const char* name, const QString& caption, double left,
                  double top, double width, double height);
    QLabel* label(QWidget* parent, const char* name, const QString& text, double left, double top,
                  double width, double height = 255);
    QRadioButton* option(QWidget* parent, forms::OptionId id, const char* name, const QString& text,
                         double left, double top, double width, double height = 285);
    QLabel* caption(QWidget* parent, const char* name, const QString& text, int firstLine,
                    double left, double top, double width);
    QComboBox* combo(QWidget* parent, forms::ComboId id, const char* name, double left, double top,
                     double width, bool editable = true);
    QLineEdit* box(QWidget* parent, forms::TextId id, const char* name, double left, double top,
                   double width);
    QPushButton* button(QWidget* parent, const char* name, const QString& text, double left,
                        double top, double width, double height);

    // Runs a handler of the form under the error trap, then shows the controls again (also when
    // the handler failed: what it changed before the error stays changed).
    // A handler under the error trap, after which the widgets show the form again.
    template <typename Handler>
    void handle(Handler&& handler)
    {
        runTrapped(std::forward<Handler>(handler));
        showControls();
        m_project->refreshMark();
    }
    void connectListEditorAndPanel();
    void showControls();
    void placeStep7();
    void lineEdited(forms::TextId id, QLineEdit* edit, const QString& text);

    friend class RunPacing;
    // Processes window events until the timer has ticked once (or the run is abandoned).
    void wait(int intervalMs);
    void closeDetails();
    // The project's parts this window shows: the steps, the picked scheme, the load, and what
    // the windows remember of the bills, the site and the transformer.
    void captureProject(project::Project& project) const;
    void restoreProject(const project::Project& project);
    void restartWizard();
    // 补偿容量计算 on the project's way: its load, or its bills where it has no load.
    void showProjectNeed();

    QString m_programFolder;
    std::unique_ptr<forms::LibraryStore> m_libraries;
    std::unique_ptr<forms::WizardForm> m_form;

    std::map<forms::OptionId, QRadioButton*> m_options;
    std::map<forms::ComboId, QComboBox*> m_combos;
    std::map<forms::TextId, QLineEdit*> m_boxes;
    std::map<QObject*, forms::TextId> m_boxIds;
    std::map<forms::TextId, QString> m_shownTexts;
    bool m_keyEditing = false;  // a box is handling a key press: its release runs the updates

    QLabel* m_label1 = nullptr;
    QListWidget* m_listL = nullptr;
    QListWidget* m_listR = nullptr;
    QPushButton* m_rOne = nullptr;
    QPushButton* m_rAll = nullptr;
    QPushButton* m_lOne = nullptr;
    QPushButton* m_lAll = nullptr;
    QPushButton* m_command1 = nullptr;
    QLabel* m_unitLabels[3] = {nullptr, nullptr, nullptr};
    QLabel* m_loopLabels[2] = {nullptr, nullptr};
    QPushButton* m_command3 = nullptr;
    QPushButton* m_stepNine[4] = {nullptr, nullptr, nullptr, nullptr};
    QFrame* m_progressPanel = nullptr;
    CoolProgressBar* m_progressBar = nullptr;
    QTimer* m_timer = nullptr;  // Timer1

    // The run's pacing, shared with the timer and the Cancel button only.
    int m_timerTicks = 0;
    bool m_cancelRequested = false;
    bool m_running = false;
    bool m_abandonRun = false;  // a model pick or closing ends the run as a Cancel
    bool m_closeAfterRun = false;
    int m_firstWaitMs = 1000;
    int m_stepWaitMs = 10;

    // The open details window, if any: the next scheme is drawn in it, not in a new one.
    QPointer<DetailsWindow> m_details;
    QPointer<CompensationDialog> m_compensation;
    // A project's load, for the dialog when it opens.
    std::optional<engineering::LoadInput> m_projectLoad;
    bool m_projectByBills = false;
    ProjectSession* m_project = nullptr;
};

}  // namespace corvana::ui
