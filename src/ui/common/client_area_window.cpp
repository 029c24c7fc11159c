// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/client_area_window.h"

#include <QAction>
#include <QMenu>
#include <QResizeEvent>

namespace corvana::ui {

ClientAreaWindow::ClientAreaWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_menuBar(new QMenuBar(this)), m_client(new QWidget(this))
{
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    m_client->setObjectName(QStringLiteral("clientArea"));
}

int ClientAreaWindow::menuBarHeight() const
{
    return m_menuBar->sizeHint().height();
}

void ClientAreaWindow::resizeClientArea(int width, int height)
{
    resize(width, height + menuBarHeight());
}

void ClientAreaWindow::fixClientAreaSize(int width, int height)
{
    setFixedSize(width, height + menuBarHeight());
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
    m_client->setGeometry(0, bar, width(), std::max(0, height() - bar));
}

}  // namespace corvana::ui
