// SPDX-License-Identifier: GPL-3.0-or-later
// Corvana - 2: the explorer window, centred on the screen, on the data beside the program.
#include <QApplication>

#include "apps/common/application_identity.h"
#include "apps/common/start_language.h"
#include "apps/common/start_project.h"
#include "apps/common/toolkit_messages.h"
#include "ui/explorer/explorer_window.h"

int main(int argc, char* argv[])
{
    corvana::apps::keepToolkitMessagesQuiet();
    QApplication app(argc, argv);
    corvana::apps::setApplicationIdentity(QStringLiteral("corvana-2"));
    corvana::apps::installStartLanguage();
    corvana::ui::ExplorerWindow window(QCoreApplication::applicationDirPath());
    window.centreOnScreen();
    window.show();
    corvana::apps::openStartProject(window.project());
    return QApplication::exec();
}
