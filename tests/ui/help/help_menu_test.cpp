// SPDX-License-Identifier: GPL-3.0-or-later
// The 帮助 menu of both main windows: last in the bar, F1 opens the one guide window, 关于 names
// the version, the licence and every library linked with its licence.
#include "ui/help/help_menu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>

#include "scripted_dialogs.h"
#include "temp_folder.h"
#include "ui/explorer/explorer_window.h"
#include "ui/help/help_window.h"
#include "ui/wizard/wizard_window.h"

namespace corvana::ui {
namespace {

using OpenWindow = std::function<std::unique_ptr<ClientAreaWindow>(const QString& folder)>;

// Test parameter: a name used in test names and failure messages, and a factory that builds that
// main window on a folder.
struct MainWindow {
    const char* name;
    OpenWindow open;
};

// Used by googletest to print the parameter in messages, instead of a raw byte dump of the struct.
void PrintTo(const MainWindow& window, std::ostream* out)
{
    *out << window.name;
}

class HelpMenu : public ::testing::TestWithParam<MainWindow> {
protected:
    // Runs for each test and each main window. The window is opened after folder and dialogs
    // exist, and shown and activated so key clicks reach it.
    HelpMenu()
    {
        folder.models({{"Single-24", "24||0||0||0"}});
        folder.libraries("10;15;20", "5;10");
        window = GetParam().open(QString::fromStdString(folder.path()));
        window->show();
        window->activateWindow();
        // Only EXPECT is possible here, because googletest's fatal ASSERT macros cannot be used in
        // a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Deletes every guide window left behind by the test, so the next test's guides() finds only
    // windows it opened itself.
    ~HelpMenu() override
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<HelpWindow*>(top) != nullptr)
                delete top;
    }

    // Counts only visible guide windows, so a guide that was closed but not deleted is not
    // reported as open.
    static std::vector<HelpWindow*> guides()
    {
        std::vector<HelpWindow*> found;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* guide = qobject_cast<HelpWindow*>(top);
                guide != nullptr && guide->isVisible())
                found.push_back(guide);
        return found;
    }

    test::ProgramFolderFixture folder;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<ClientAreaWindow> window;
};

TEST_P(HelpMenu, IsTheLastMenuOfTheBar)
{
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_FALSE(menus.isEmpty());
    // The last bar entry must be a menu, not a bare action, before its name is read.
    ASSERT_NE(menus.back()->menu(), nullptr);
    EXPECT_EQ(menus.back()->menu()->objectName(), QStringLiteral("menuHelp"));
}

TEST_P(HelpMenu, F1OpensTheGuideAndAgainShowsTheSameWindow)
{
    QTest::keyClick(window.get(), Qt::Key_F1);
    std::vector<HelpWindow*> shown = guides();
    ASSERT_EQ(shown.size(), 1U);
    HelpWindow* first = shown.front();
    EXPECT_FALSE(first->listedTitles().isEmpty());
    EXPECT_EQ(first->shownPage(), 0);

    // The guide is closed and the main window reactivated so that the second F1 reaches it. The
    // same pointer returned proves the closed guide is reused rather than rebuilt.
    first->close();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F1);
    shown = guides();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown.front(), first);
    // Reading the guide never keeps the program alive once its windows are closed.
    EXPECT_FALSE(first->testAttribute(Qt::WA_QuitOnClose));
}

TEST_P(HelpMenu, AboutNamesTheVersionTheLicenceAndTheLibraries)
{
    auto* about = window->findChild<QAction*>(QStringLiteral("actionAbout"));
    ASSERT_NE(about, nullptr);
    // The dialogs fixture records the message box instead of blocking, so exactly one recorded box
    // is expected.
    about->trigger();
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].title, "关于 Corvana");
    const std::string& text = dialogs.shown()[0].text;
    // The version string comes from the macro supplied to the build.
    EXPECT_NE(text.find(std::string("Corvana ") + CORVANA_VERSION), std::string::npos) << text;
    for (const char* named :
         {"GPL-3.0-or-later", "Qt 6 — LGPL-3.0", "libcsv — LGPL-2.1-or-later",
          "dxflib — GPL-2.0-or-later", "libxlsxwriter — BSD-2-Clause", "minizip（zlib 许可证）",
          "tmpfileplus（MPL-2.0）", "md5（公有领域）", "zlib — zlib 许可证", "nlohmann/json — MIT"})
        EXPECT_NE(text.find(named), std::string::npos) << named << " in\n" << text;
}

// Runs every HelpMenu test once per main window. The name generator turns the parameters into
// readable names such as Wizard and Explorer.
INSTANTIATE_TEST_SUITE_P(
    BothMainWindows, HelpMenu,
    ::testing::Values(MainWindow{"Wizard",
                                 [](const QString& folder) -> std::unique_ptr<ClientAreaWindow> {
                                     return std::make_unique<WizardWindow>(folder);
                                 }},
                      MainWindow{"Explorer",
                                 [](const QString& folder) -> std::unique_ptr<ClientAreaWindow> {
                                     return std::make_unique<ExplorerWindow>(folder);
                                 }}),
    [](const ::testing::TestParamInfo<MainWindow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvana::ui
