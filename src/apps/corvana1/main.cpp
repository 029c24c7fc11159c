#include <QApplication>

#include "ui/wizard/wizard_window.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    corvana::ui::WizardWindow window(QCoreApplication::applicationDirPath());
    window.show();
    return QApplication::exec();
}
