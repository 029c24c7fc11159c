// Corvana - 2: the explorer window, centred on the screen, on the data beside the program.
#include <QApplication>

#include "apps/common/application_identity.h"
#include "apps/common/toolkit_messages.h"
#include "language/language.h"
#include "ui/common/language_menu.h"
#include "ui/explorer/explorer_window.h"

int main(int argc, char* argv[])
{
    corvana::apps::keepToolkitMessagesQuiet();
    QApplication app(argc, argv);
    corvana::apps::setApplicationIdentity(QStringLiteral("corvana-2"));
    corvana::language::InstallLanguage(corvana::ui::ChosenLanguage(QCoreApplication::arguments()));
    corvana::ui::ExplorerWindow window(QCoreApplication::applicationDirPath());
    window.centreOnScreen();
    window.show();
    return QApplication::exec();
}
