#include <QCoreApplication>
#include <QStringList>
#include <iostream>

#include "apps/cli/cli.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::vector<std::string> args;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        args.push_back(arguments[i].toStdString());
    return corvana::cli::RunCli(args, QCoreApplication::applicationDirPath().toStdString(),
                                std::cout, std::cerr);
}
