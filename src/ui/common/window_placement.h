// SPDX-License-Identifier: GPL-3.0-or-later
// Every window and dialog opens wholly on the screen it starts on, title bar included: a window
// that would not fit is moved in, and sized to the screen's free area where it is larger.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace corvana::ui {

// The frame's rectangle moved inside `area` and, where it is larger, cut to the area's size.
QRect FitFrameInto(const QRect& frame, const QRect& area);

// The frame around a window's client area: the platform's once it is known, else an allowance
// for a title bar and borders.
QMargins FrameMarginsOf(const QWidget& window);

// Places a top-level window (its client size as it stands) wholly inside its screen's available
// area; a maximised or full-screen window is left as it is.
void KeepOnScreen(QWidget& window);

// The same, keeping the window's size unless it is larger than the screen's available area.
void KeepOnScreenAsSized(QWidget& window);

// Keeps every window and dialog of the program on its screen as it first shows (installed once
// for the application; later calls do nothing).
void KeepWindowsOnScreen();

}  // namespace corvana::ui
