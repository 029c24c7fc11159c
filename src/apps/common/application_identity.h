// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop shows of a program: its name and the icon made from the logo, set once before
// the first window opens. No display name is set: Qt would append it to every window and box
// title ("错误提示 — Corvana - 1"), and the titles are the system's own. The menu shows the
// programs' names from their desktop entries.
#pragma once

#include <QApplication>
#include <QIcon>

namespace corvana::apps {

inline void setApplicationIdentity(const QString& programName)
{
    QApplication::setApplicationName(programName);
    QGuiApplication::setDesktopFileName(programName);
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/corvana-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

}  // namespace corvana::apps
