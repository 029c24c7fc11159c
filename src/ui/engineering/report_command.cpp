// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/engineering/report_command.h"

#include <QMenu>
#include <QMenuBar>

#include "ui/common/client_area_window.h"
#include "ui/common/error_trap.h"
#include "ui/sheet/sheet_pane.h"

namespace corvana::ui {

// Parented to the window, so the command and its action live as long as the window does; the
// report window is made only on the first open().
ReportCommand::ReportCommand(SheetPane& pane, QWidget* window)
    : QObject(window), m_pane(pane), m_window(window), m_action(new QAction(this))
{
    m_action->setObjectName(QStringLiteral("actionSchemeReport"));
    m_action->setText(tr("方案报告…"));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // The action runs open() inside runTrapped rather than calling it bare.
    connect(m_action, &QAction::triggered, this, [this] { runTrapped([&] { open(); }); });
    // An open report follows every new sheet: a slider drag in the explorer, a new hand-over.
    m_pane.setDrawnHandler([this] {
        // m_report is a QPointer: the report window deletes itself on close, so after closing this
        // is null and a new sheet updates nothing.
        if (m_report)
            m_report->showScheme(m_pane.inputs());
    });
}

void ReportCommand::install(QMenuBar& menuBar)
{
    QMenu* tools = menuBar.addMenu(tr("工具(&T)"));
    tools->setObjectName(QStringLiteral("menuTools"));
    tools->addAction(m_action);
    EnableWhileShownOnlyWhen(*tools, {m_action}, [this] { return m_pane.hasSheet(); });
}

void ReportCommand::open()
{
    // Checked here as well as by the menu's enabling condition, because open() is public and can
    // be called directly.
    if (!m_pane.hasSheet())
        return;
    // A closed report was deleted and left the pointer null, so the next open builds a fresh
    // window.
    if (!m_report)
        m_report = new ReportWindow(m_window);
    // The scheme goes in before show(): showScheme scrolls to the top only while the window is
    // still hidden, so a newly shown report starts at its first line.
    m_report->showScheme(m_pane.inputs());
    m_report->show();
    m_report->raise();
    m_report->activateWindow();
}

}  // namespace corvana::ui
