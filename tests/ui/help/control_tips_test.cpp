// SPDX-License-Identifier: GPL-3.0-or-later
// The main windows' tooltips: each named value says its unit, and a disabled command says why it
// waits, following the window's state as the user moves on.
#include "ui/help/control_tips.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "control_lookup.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"
#include "ui/explorer/explorer_window.h"
#include "ui/wizard/wizard_window.h"

namespace corvana::ui {
namespace {

// One expected tooltip row: the control's object name and a fragment its tooltip must contain. The
// check is by substring, so a tip may say more than the unit.
struct UnitTip {
    const char* control;
    const char* unit;
};

// Each test gets a fresh program folder holding one model and the two libraries. Each test builds
// its own window from path(), so no window state carries over between tests.
class Tips : public ::testing::Test {
protected:
    // The folder and dialogs members are built before this body runs. So the files exist before
    // any test body constructs a window on path().
    Tips()
    {
        folder.models({{"Single-24", "24||0||0||0"}});
        folder.libraries("10;15;20;25;30", "5;10;16.67");
    }
    QString path() const { return QString::fromStdString(folder.path()); }

    // Returns an empty string when no control has that name. A misspelt or missing control then
    // fails the caller's contains or equality check instead of crashing.
    static QString tip(const QWidget* window, const char* name)
    {
        const auto* control = test::control<QWidget>(window, name);
        return control != nullptr ? control->toolTip() : QString();
    }
    // Each row is checked with EXPECT, so every missing unit is reported in one run, together with
    // the tip actually found. For example, a Text5 tip without "单位 %" fails that row only.
    static void expectUnits(const QWidget* window, std::initializer_list<UnitTip> table)
    {
        for (const UnitTip& row : table)
            EXPECT_TRUE(tip(window, row.control).contains(QString::fromUtf8(row.unit)))
                << row.control << ": " << tip(window, row.control).toStdString();
    }
    // A fatal ASSERT inside a helper ends only the helper, not the test. A missing button
    // therefore still marks the test failed, but the caller's later checks run on unchanged state.
    static void click(const QWidget* window, const char* name)
    {
        auto* button = test::control<QAbstractButton>(window, name);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    test::ProgramFolderFixture folder;
    test::ScriptedDialogs dialogs;
};

// Most rows only need "kvar" somewhere in the tip. Text4 and Text5 must hold their whole phrase.
TEST_F(Tips, EachValueOfTheWizardSaysItsUnit)
{
    WizardWindow window(path());
    expectUnits(&window, {{"Text1", "kvar"},
                          {"Text2", "kvar"},
                          {"Text4", "方案总补偿容量，单位 kvar"},
                          {"Text5", "单位 %"},
                          {"Text6", "kvar"},
                          {"Text7", "kvar"},
                          {"Text8", "kvar"},
                          {"Text9", "kvar"},
                          {"Text3", "kvar"},
                          {"ListL", "kvar"},
                          {"ListR", "kvar"},
                          {"Combo4", "kvar"},
                          {"Combo5", "kvar"},
                          {"Combo6", "C1"},
                          {"Combo7", "C1"},
                          {"Combo8", "回路"},
                          {"Combo9", "回路"},
                          {"Combo1", "型号"}});
    // The captions and labels stay as they were.
    EXPECT_EQ(test::control<QWidget>(&window, "Label10")->toolTip(), QString());
}

// The explorer's sliders and read-out labels carry the same units as the wizard's fields. Combo6,
// Combo8 and Combo1 share the wizard's wording.
TEST_F(Tips, EachValueOfTheExplorerSaysItsUnit)
{
    ExplorerWindow window(path());
    expectUnits(&window, {{"Slider1", "kvar"},
                          {"Slider2", "kvar"},
                          {"Label1", "kvar"},
                          {"Label2", "kvar"},
                          {"Label3", "方案总补偿容量，单位 kvar"},
                          {"Label5", "kvar"},
                          {"Label7", "kvar"},
                          {"Combo6", "C1"},
                          {"Combo8", "回路"},
                          {"Combo1", "型号"}});
}

// One window is walked through four states: before any scheme, schemes listed, one picked, and its
// details open. Each step checks that the tips change with the state.
TEST_F(Tips, TheWizardsDisabledCommandsSayWhyUntilTheyAreAvailable)
{
    WizardWindow window(path());
    window.setPacingIntervals(0, 0);
    window.show();
    // Both reasons are compared exactly, so any rewording in the window must be repeated here.
    const QString noPick = QStringLiteral("不可用：先生成方案，再在“预选方案”中选一个");
    const QString noSheet = QStringLiteral("不可用：先按“查看详情”打开所选方案的方案图");
    EXPECT_EQ(tip(&window, "Command4"), noPick);
    EXPECT_EQ(tip(&window, "Command5"), noSheet);
    EXPECT_EQ(tip(&window, "Command6"), noSheet);
    EXPECT_EQ(tip(&window, "Combo10"), QStringLiteral("没有方案：先在步骤8按“生成方案”"));
    EXPECT_TRUE(tip(&window, "Command7").startsWith(QStringLiteral("这一版本不提供下载")));

    test::chooseEntry(test::control<QComboBox>(&window, "Combo1"), 0);
    auto* total = test::control<QLineEdit>(&window, "Text4");
    // Selecting first makes the typed "150" replace the field's current value rather than extend
    // it.
    total->selectAll();
    QTest::keyClicks(total, QStringLiteral("150"));
    test::chooseEntry(test::control<QComboBox>(&window, "Combo8"), 4);
    test::chooseEntry(test::control<QComboBox>(&window, "Combo9"), 2);
    // Command3 generates the schemes that Combo10 lists.
    click(&window, "Command3");
    // Fatal here, because every later check assumes a non-empty scheme list.
    ASSERT_TRUE(test::control<QWidget>(&window, "Combo10")->isEnabled()) << "schemes listed";
    EXPECT_TRUE(tip(&window, "Combo10").startsWith(QStringLiteral("生成的方案")));
    EXPECT_EQ(tip(&window, "Command4"), noPick) << "listed, none picked yet";

    // Picking entry 0 makes Command4 available. Command5 still waits, because no sheet has been
    // opened yet.
    test::chooseEntry(test::control<QComboBox>(&window, "Combo10"), 0);
    EXPECT_EQ(tip(&window, "Command4"), QStringLiteral("打开所选方案的方案图（方案详情）"));
    EXPECT_EQ(tip(&window, "Command5"), noSheet);

    click(&window, "Command4");
    // The details window must exist before the picture commands' tips are checked against their
    // available wording.
    ASSERT_NE(window.detailsWindow(), nullptr);
    EXPECT_EQ(tip(&window, "Command5"), QStringLiteral("把方案图保存为位图（.bmp）"));
    EXPECT_EQ(tip(&window, "Command6"), QStringLiteral("在默认打印机上打印方案图"));
    // 下载方案 never becomes available: its tooltip keeps saying where the sheet goes instead.
    EXPECT_TRUE(tip(&window, "Command7").startsWith(QStringLiteral("这一版本不提供下载")));
}

// The explorer starts with a sheet drawn, so its picture commands begin available. Choosing too
// many loops then removes the sheet.
TEST_F(Tips, TheExplorersPictureCommandsSayWhyWithoutASheet)
{
    ExplorerWindow window(path());
    window.show();
    const QString noSheet =
        QStringLiteral("不可用：还没有画出方案图（先选型号，并使编码与回路相符）");
    ASSERT_TRUE(test::control<QWidget>(&window, "Command1")->isEnabled()) << "a sheet at start";
    EXPECT_EQ(tip(&window, "Command1"), QStringLiteral("把方案图保存为位图（.bmp）"));
    EXPECT_EQ(tip(&window, "Command2"), QStringLiteral("在默认打印机上打印方案图"));

    // More loops than the model has outputs: the sheet folds away.
    for (const char* loops : {"Combo8", "Combo9"}) {
        auto* box = test::control<QComboBox>(&window, loops);
        // count() - 1 picks the last entry, whatever the list's length.
        test::chooseEntry(box, box->count() - 1);
    }
    // Fatal, because the tip checks below only mean something once the commands are disabled.
    ASSERT_FALSE(test::control<QWidget>(&window, "Command1")->isEnabled()) << "no sheet";
    EXPECT_EQ(tip(&window, "Command1"), noSheet);
    EXPECT_EQ(tip(&window, "Command2"), noSheet);
}

}  // namespace
}  // namespace corvana::ui
