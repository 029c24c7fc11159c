#include <QGuiApplication>
#include <QStringList>
#include <iostream>

#include "apps/cli/cli.h"
#include "apps/common/toolkit_messages.h"

int main(int argc, char* argv[])
{
    corvana::apps::keepToolkitMessagesQuiet();
    // The sheet's pictures need fonts but never a display: run on the offscreen platform unless
    // the caller chose another.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::vector<std::string> args;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        args.push_back(arguments[i].toStdString());
    return corvana::cli::RunCli(args, QCoreApplication::applicationDirPath().toStdString(),
                                std::cout, std::cerr);
}
