// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/client_area_window.h"

#include <QAction>
#include <QMenu>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "ui/common/window_placement.h"

namespace corvana::ui {

ClientAreaWindow::ClientAreaWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_menuBar(new QMenuBar(this)),
      m_scroll(new QScrollArea(this)),
      m_client(new QWidget)
{
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    m_scroll->setObjectName(QStringLiteral("clientScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(false);
    m_scroll->setWidget(m_client);
    m_client->setObjectName(QStringLiteral("clientArea"));
    KeepWindowsOnScreen();
}

int ClientAreaWindow::menuBarHeight() const
{
    return m_menuBar->sizeHint().height();
}

void ClientAreaWindow::resizeClientArea(int width, int height)
{
    m_designed = QSize(width, height);
    sizeWindow(QSize(width, height + menuBarHeight()));
    if (isVisible())
        keepOnScreen();
}

void ClientAreaWindow::fixClientAreaSize(int width, int height)
{
    m_fixed = true;
    resizeClientArea(width, height);
}

void ClientAreaWindow::sizeWindow(const QSize& size)
{
    if (m_fixed)
        setFixedSize(size);
    else
        resize(size);
}

void ClientAreaWindow::keepOnScreen()
{
    if (isMaximized() || isFullScreen())
        return;
    const QScreen* shown = screen();
    if (shown == nullptr || !m_designed.isValid()) {
        KeepOnScreenAsSized(*this);
        return;
    }
    const QRect area = shown->availableGeometry();
    const QMargins frame = FrameMarginsOf(*this);
    QSize wanted(m_designed.width(), m_designed.height() + menuBarHeight());
    // A client area cut short scrolls up and down; its scroll bar takes no width of its own.
    if (wanted.height() + frame.top() + frame.bottom() > area.height())
        wanted.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    const QSize room = area.size().shrunkBy(frame);
    sizeWindow(wanted.boundedTo(room));
    KeepOnScreenAsSized(*this);
}

void ClientAreaWindow::addQuitCommand()
{
    QMenu* file = m_menuBar->findChild<QMenu*>(QStringLiteral("menuFile"));
    if (file == nullptr)
        return;
    auto* quit = new QAction(tr("退出(&X)"), this);
    quit->setObjectName(QStringLiteral("actionQuit"));
    // Ctrl+Q on every system (Windows has no standard key of its own for it).
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    file->addSeparator();
    file->addAction(quit);
    addAction(quit);
}

void EnableWhileShownOnlyWhen(QMenu& menu, const QList<QAction*>& actions,
                              std::function<bool()> available)
{
    const auto enable = [actions](bool enabled) {
        for (QAction* action : actions)
            action->setEnabled(enabled);
    };
    QObject::connect(&menu, &QMenu::aboutToShow, &menu,
                     [enable, available = std::move(available)] { enable(available()); });
    QObject::connect(&menu, &QMenu::aboutToHide, &menu, [enable] { enable(true); });
}

void ClientAreaWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int bar = menuBarHeight();
    m_menuBar->setGeometry(0, 0, width(), bar);
    m_scroll->setGeometry(0, bar, width(), std::max(0, height() - bar));
    // The client area fills the window, and keeps its designed size where the window is smaller.
    QSize shown = m_scroll->maximumViewportSize();
    if (m_designed.height() > shown.height())
        shown.rwidth() -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    m_client->resize(m_designed.isValid() ? shown.expandedTo(m_designed) : shown);
}

}  // namespace corvana::ui
