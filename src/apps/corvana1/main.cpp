// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "apps/common/application_identity.h"
#include "apps/common/start_language.h"
#include "apps/common/start_project.h"
#include "apps/common/toolkit_messages.h"
#include "ui/wizard/wizard_window.h"

int main(int argc, char* argv[])
{
    corvana::apps::keepToolkitMessagesQuiet();
    QApplication app(argc, argv);
    corvana::apps::setApplicationIdentity(QStringLiteral("corvana-1"));
    corvana::apps::installStartLanguage();
    corvana::ui::WizardWindow window(QCoreApplication::applicationDirPath());
    window.show();
    corvana::apps::openStartProject(window.project());
    return QApplication::exec();
}
