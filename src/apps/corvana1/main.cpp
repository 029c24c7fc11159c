#include <QApplication>

#include "apps/common/application_identity.h"
#include "apps/common/toolkit_messages.h"
#include "language/language.h"
#include "ui/common/language_menu.h"
#include "ui/wizard/wizard_window.h"

int main(int argc, char* argv[])
{
    corvana::apps::keepToolkitMessagesQuiet();
    QApplication app(argc, argv);
    corvana::apps::setApplicationIdentity(QStringLiteral("corvana-1"));
    corvana::language::InstallLanguage(corvana::ui::ChosenLanguage(QCoreApplication::arguments()));
    corvana::ui::WizardWindow window(QCoreApplication::applicationDirPath());
    window.show();
    return QApplication::exec();
}
