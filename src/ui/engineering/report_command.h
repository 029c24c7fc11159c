// SPDX-License-Identifier: GPL-3.0-or-later
// "方案报告…" in a sheet window's 工具 menu (Ctrl+R): opens the report window for the scheme the
// window's sheet shows, or brings it forward with that scheme; an open report follows every new
// sheet of the window.
#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>

#include "ui/engineering/report_window.h"

class QMenuBar;

namespace corvana::ui {

class SheetPane;

class ReportCommand : public QObject {
    Q_OBJECT

public:
    ReportCommand(SheetPane& pane, QWidget* window);

    // Adds the 工具 menu with the command to the window's menu bar.
    void install(QMenuBar& menuBar);

    // Nothing without a complete sheet on screen.
    void open();

private:
    SheetPane& m_pane;
    QWidget* m_window;
    QAction* m_action;
    QPointer<ReportWindow> m_report;
};

}  // namespace corvana::ui
