// SPDX-License-Identifier: GPL-3.0-or-later
// A top-level window whose client area keeps the layout the windows were designed with (twips
// from its top-left corner) and gains a menu bar above it: the window is the client area plus
// the bar, so nothing inside moves when a menu is added. On a screen too small for it the window
// is sized to the screen and the client area scrolls.
#pragma once

#include <QList>
#include <QMenuBar>
#include <QWidget>
#include <functional>

class QAction;
class QMenu;
class QScrollArea;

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
    // The client area's designed size (larger than the window shows on a small screen).
    QSize clientAreaSize() const { return m_designed; }

    // Moves the window wholly onto its screen, sized to the screen's available area where the
    // designed size does not fit (the client area then scrolls).
    void keepOnScreen();
    // 文件 → 退出 (Ctrl+Q) at the foot of the window's 文件 menu: closes the window as its close
    // button does.
    void addQuitCommand();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sizeWindow(const QSize& size);

    QMenuBar* m_menuBar;
    QScrollArea* m_scroll;
    QWidget* m_client;
    QSize m_designed;
    bool m_fixed = false;
};

}  // namespace corvana::ui
