// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the programs' start-up figures: the least a Qt Widgets program does to show
// one Chinese text (scripts/startup-figures). Anything more the programs take is theirs.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("补偿方案"));
    label.setWindowTitle(QStringLiteral("startup-minimal"));
    label.show();
    return QApplication::exec();
}
