// SPDX-License-Identifier: GPL-3.0-or-later
// frmCompensatorCalAndPic, "Corvana 2": one scheme set directly — model, codings, loops of the
// common and split groups and of the master and slave units, the two C1 capacities on sliders —
// with its totals shown at once and its sheet redrawn below the settings after every accepted
// change, to be scrolled, saved as a bitmap and printed; its menu bar and context menu export,
// preview and copy it.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "base/arithmetic.h"
#include "data/model_catalogue.h"
#include "forms/explorer_form.h"
#include "sheet/draw_pic.h"
#include "ui/common/client_area_window.h"
#include "ui/engineering/project_session.h"
#include "ui/sheet/sheet_pane.h"

namespace corvana::ui {

class SheetCommands;

class ExplorerWindow : public ClientAreaWindow {
    Q_OBJECT

public:
    // programFolder: where CCP/CCD lists the models and CCP holds the logo and the contact line.
    // The window starts up at once: it lists the models, selects the first one and tries to
    // draw its first sheet.
    explicit ExplorerWindow(const QString& programFolder, QWidget* parent = nullptr);
    ~ExplorerWindow() override;

    // Checks the loop settings and, when they pass, draws the sheet of the shown settings. A
    // failed check after a changed setting collapses the window silently; otherwise its message
    // shows in an "错误提示" box and nothing changes.
    void RefreshSheet();
    // The common, split and total capacities of the current state into Label5, Label7, Label3.
    void ShowTotals();
    // Only the settings area stays: save and print off, the wheel idle until the next sheet.
    void CollapseExplorer();

    // Places the window in the middle of its screen's free area, its top-left corner kept on
    // the screen when the window is larger.
    void centreOnScreen();

    const QImage& picture() const { return m_pane->picture(); }
    const render::SheetDocument& document() const { return m_pane->document(); }
    float sheetBottom() const { return m_pane->sheetBottom(); }
    SheetViewport& viewport() { return m_pane->viewport(); }
    SheetCommands& commands() const { return *m_commands; }
    // What the last drawing was given: the scheme, the model and the unit loops.
    const sheet::SheetInputs& sheetInputs() const { return m_pane->inputs(); }
    bool silentCheck() const { return m_form.silentCheck; }
    bool initialising() const { return m_form.initialising; }
    bool collapsed() const { return !m_pane->viewport().sheetShown(); }
    // The project the explorer's scheme is kept in (文件 menu); none opened until the user asks.
    ProjectSession& project() { return *m_project; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void startUp();
    void fillStartUpLists();
    void fillModels();

    // The handlers of the settings.
    void modelChanged(int selected);
    void applyModel(int selected);
    void groupSettingChanged(forms::ExplorerForm::Setting setting, int selected);
    void unitLoopsChanged();
    void commonC1Changed(int value);
    void splitC1Changed(int value);
    void commandRefresh();

    void readUnitLoops();
    void placeGroupLoopCombos(bool besideUnits);
    void showUnitControls(bool visible);
    void DrawPic();
    void setWindowHeight(double outerTwips);
    // The explorer's scheme in a project, and a project's scheme shown as a user would set it.
    void captureProject(project::Project& project) const;
    void restoreProject(const project::Project& project);

    QString m_programFolder;
    data::ModelFolderListing m_models;  // the files Combo1's entries were listed from
    std::unique_ptr<SheetPane> m_pane;  // made after the settings, so that it lies below them
    SheetCommands* m_commands = nullptr;

    QComboBox* m_combo1 = nullptr;   // models
    QSlider* m_slider1 = nullptr;    // common C1
    QSlider* m_slider2 = nullptr;    // split C1
    QLabel* m_label1 = nullptr;      // common C1 value
    QLabel* m_label2 = nullptr;      // split C1 value
    QLabel* m_label3 = nullptr;      // total
    QLabel* m_label5 = nullptr;      // common total
    QLabel* m_label7 = nullptr;      // split total
    QComboBox* m_combo6 = nullptr;   // common coding
    QComboBox* m_combo7 = nullptr;   // split coding
    QComboBox* m_combo8 = nullptr;   // common loops
    QComboBox* m_combo9 = nullptr;   // split loops per phase
    QComboBox* m_combo11 = nullptr;  // master unit loops
    QComboBox* m_combo12 = nullptr;  // slave 1 loops
    QComboBox* m_combo13 = nullptr;  // slave 2 loops
    QLabel* m_label18 = nullptr;
    QLabel* m_label19 = nullptr;
    QLabel* m_label20 = nullptr;
    QPushButton* m_command4 = nullptr;  // 查看详情
    QPushButton* m_command1 = nullptr;  // 保存图片
    QPushButton* m_command2 = nullptr;  // 打印方案

    forms::ExplorerForm m_form;
    ProjectSession* m_project = nullptr;
};

}  // namespace corvana::ui
