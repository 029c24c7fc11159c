// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "ui/common/client_area_window.h"
#include "ui/common/twips.h"

namespace corvana::ui {

namespace {

// A title bar and borders as the systems of the windows' time drew them (the designed outer
// size is the client area plus 120 × 510 twips); the real frame replaces it once known.
QMargins FrameAllowance()
{
    const int side = px(kFrameWidthTwips / 2);
    return {side, px(kFrameHeightTwips) - side, side, side};
}

const QScreen* ScreenOf(const QWidget& window)
{
    if (const QScreen* own = window.screen())
        return own;
    return QGuiApplication::primaryScreen();
}

// Places windows as they first show: after Qt sized them from their layouts, and after a dialog
// was centred over its parent.
class PlacementFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const Qt::WindowType type = widget->windowType();
            if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog))
                KeepOnScreen(*widget);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QRect FitFrameInto(const QRect& frame, const QRect& area)
{
    const QSize size = frame.size().boundedTo(area.size());
    const int left = std::clamp(frame.left(), area.left(), area.right() + 1 - size.width());
    const int top = std::clamp(frame.top(), area.top(), area.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

QMargins FrameMarginsOf(const QWidget& window)
{
    if (const QWindow* handle = window.windowHandle(); handle != nullptr && handle->isVisible()) {
        const QMargins known = handle->frameMargins();
        // A window manager that has not yet framed the window reports none.
        if (known.top() > 0)
            return known;
    }
    return FrameAllowance();
}

void KeepOnScreen(QWidget& window)
{
    if (auto* designed = qobject_cast<ClientAreaWindow*>(&window)) {
        designed->keepOnScreen();
        return;
    }
    KeepOnScreenAsSized(window);
}

void KeepOnScreenAsSized(QWidget& window)
{
    if (!window.isWindow() || window.isMaximized() || window.isFullScreen())
        return;
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameMarginsOf(window);
    QRect client = window.geometry();
    const QWindow* handle = window.windowHandle();
    if ((handle == nullptr || !handle->isVisible()) && !window.testAttribute(Qt::WA_Moved)) {
        // The system places a window nobody placed; one larger than the screen opens in the
        // middle of it, sized to it.
        if (client.marginsAdded(frame).size().boundedTo(area.size()) ==
            client.marginsAdded(frame).size())
            return;
        client.moveCenter(area.center());
    }
    const QRect fitted = FitFrameInto(client.marginsAdded(frame), area).marginsRemoved(frame);
    if (fitted != client)
        window.setGeometry(fitted);
}

void KeepWindowsOnScreen()
{
    static bool installed = false;
    if (installed || qApp == nullptr)
        return;
    installed = true;
    qApp->installEventFilter(new PlacementFilter(qApp));
}

}  // namespace corvana::ui
