// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/help_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "ui/common/dialogs.h"
#include "ui/help/help_window.h"

namespace corvana::ui {

// The menu is parented to the bar, and each lambda's connection uses the menu as context, so the
// connections end when the menu is destroyed. The object names give the menu and its actions
// stable names for findChild lookups.
void AddHelpMenu(QMenuBar& menuBar)
{
    QMenu* menu = menuBar.addMenu(QCoreApplication::translate("HelpMenu", "帮助(&H)"));
    menu->setObjectName(QStringLiteral("menuHelp"));
    QAction* guide = menu->addAction(QCoreApplication::translate("HelpMenu", "使用说明"));
    guide->setObjectName(QStringLiteral("actionUserGuide"));
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    QObject::connect(guide, &QAction::triggered, menu, [] { ShowUserGuide(); });
    QAction* about = menu->addAction(QCoreApplication::translate("HelpMenu", "关于 Corvana"));
    about->setObjectName(QStringLiteral("actionAbout"));
    QObject::connect(about, &QAction::triggered, menu, [] { ShowAbout(); });
}

// %1 is filled with CORVANA_VERSION passed through base::Data. The translated text must keep the
// %1 placeholder for the version to appear.
base::Message AboutText()
{
    // The libraries the programs link, with the licences their Debian copyright files give;
    // libxlsxwriter's bundled pieces are named, for the Windows build compiles them in.
    return CORVANA_TEXT("Help",
                        "Corvana %1\n"
                        "无功补偿电容器组的设计工具\n"
                        "\n"
                        "许可证：GPL-3.0-or-later（GNU 通用公共许可证第 3 版或更新版本），"
                        "随程序附有 LICENSE。\n"
                        "\n"
                        "使用的库及其许可证：\n"
                        "Qt 6 — LGPL-3.0\n"
                        "libcsv — LGPL-2.1-or-later\n"
                        "dxflib — GPL-2.0-or-later\n"
                        "libxlsxwriter — BSD-2-Clause，含 minizip（zlib 许可证）、"
                        "tmpfileplus（MPL-2.0）、md5（公有领域）\n"
                        "zlib — zlib 许可证\n"
                        "nlohmann/json — MIT")
        .arg(base::Data(CORVANA_VERSION));
}

// Shown as a message through the program's dialogs(), under the same title as the menu entry.
void ShowAbout()
{
    dialogs().message(AboutText(), CORVANA_TEXT("Help", "关于 Corvana"));
}

}  // namespace corvana::ui
