// What the desktop shows of a program: its name, its display name and the icon made from the
// logo, set once before the first window opens.
#pragma once

#include <QApplication>
#include <QIcon>

namespace corvana::apps {

inline void setApplicationIdentity(const QString& programName, const QString& displayName)
{
    QApplication::setApplicationName(programName);
    QApplication::setApplicationDisplayName(displayName);
    QGuiApplication::setDesktopFileName(programName);
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/corvana-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

}  // namespace corvana::apps
