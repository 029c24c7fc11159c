// SPDX-License-Identifier: GPL-3.0-or-later
// A top-level window whose client area keeps the layout the windows were designed with (twips
// from its top-left corner) and gains a menu bar above it: the window is the client area plus
// the bar, so nothing inside moves when a menu is added.
#pragma once

#include <QList>
#include <QMenuBar>
#include <QWidget>
#include <functional>

class QAction;
class QMenu;

namespace corvana::ui {

// While `menu` shows, its `actions` are enabled only when `available()` holds; otherwise they stay
// enabled, for a disabled action would also swallow its shortcut (the handlers check again).
void EnableWhileShownOnlyWhen(QMenu& menu, const QList<QAction*>& actions,
                              std::function<bool()> available);

class ClientAreaWindow : public QWidget {
    Q_OBJECT

public:
    explicit ClientAreaWindow(QWidget* parent = nullptr);

    // The designed client area: every control of the window lives in it.
    QWidget* clientArea() const { return m_client; }
    QMenuBar* menuBar() const { return m_menuBar; }

    // Sizes the window so that its client area is width × height pixels.
    void resizeClientArea(int width, int height);
    // The same, for a window whose size the user cannot change.
    void fixClientAreaSize(int width, int height);
    // The height the menu bar takes above the client area.
    int menuBarHeight() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QMenuBar* m_menuBar;
    QWidget* m_client;
};

}  // namespace corvana::ui
