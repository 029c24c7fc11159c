// SPDX-License-Identifier: GPL-3.0-or-later
// The project a windowed program is started with: `corvana-1 FILE` (the desktop opens a .cvproj
// so). It opens once the window shows, so that a refused file is said over the window, which
// then goes on without it.
#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include "ui/common/error_trap.h"

namespace corvana::apps {

// The first argument that is no option nor an option's value; empty when there is none.
inline QString ProjectArgument(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--lang")) {
            ++i;  // its value
            continue;
        }
        if (argument.startsWith(QStringLiteral("--")) || argument.isEmpty())
            continue;
        return argument;
    }
    return {};
}

// The window's project session (ui::ProjectSession) opens it.
template <typename Session>
void openStartProject(Session& project)
{
    const QString path = ProjectArgument(QCoreApplication::arguments());
    if (path.isEmpty())
        return;
    QTimer::singleShot(0, &project,
                       [&project, path] { ui::runTrapped([&] { project.open(path); }); });
}

}  // namespace corvana::apps
