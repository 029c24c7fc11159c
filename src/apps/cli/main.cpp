// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QStringList>
#include <iostream>

#include "apps/cli/cli.h"
#include "apps/common/toolkit_messages.h"
#include "base/platform_file.h"

int main(int argc, char* argv[])
{
    corvana::apps::keepToolkitMessagesQuiet();
    // A CSV's "\r\n" stays "\r\n" on a Windows console.
    corvana::base::platform::useBinaryStandardStreams();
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
                                std::cout, std::cerr, corvana::cli::EnglishCatalogueOfThisBuild());
}
