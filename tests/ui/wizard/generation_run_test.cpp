// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <sstream>

#include "apps/cli/cli.h"
#include "control_lookup.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"
#include "ui/controls/cool_progress_bar.h"
#include "ui/engineering/compensation_dialog.h"
#include "ui/wizard/wizard_window.h"

namespace corvana::ui {
namespace {

class Generation : public ::testing::Test {
protected:
    Generation()
    {
        folder.models({{"Single-24", "24||0||0||0"}, {"Master-36", "36||1||0||0"}});
        folder.libraries("10;15;20;25;30", "5;10;16.67");
        folder.contact("联系电话：010-1");
        window = std::make_unique<WizardWindow>(QString::fromStdString(folder.path()));
        window->setPacingIntervals(0, 0);
        window->show();
    }
    ~Generation() override
    {
        if (window->detailsWindow() != nullptr)
            delete window->detailsWindow();
    }

    template <typename T>
    T* find(const char* name)
    {
        return test::control<T>(window.get(), name);
    }
    QComboBox* combo(const char* name) { return find<QComboBox>(name); }
    QPushButton* button(const char* name) { return find<QPushButton>(name); }
    void click(const char* name)
    {
        QAbstractButton* target = window->findChild<QAbstractButton*>(QString::fromUtf8(name));
        ASSERT_NE(target, nullptr) << name;
        QTest::mouseClick(target, Qt::LeftButton);
    }
    void pick(const char* name, int index) { test::chooseEntry(combo(name), index); }
    void type(const char* name, const QString& text)
    {
        QLineEdit* edit = find<QLineEdit>(name);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    QStringList schemeList()
    {
        QStringList entries;
        QComboBox* list = combo("Combo10");
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        return entries;
    }
    QStringList cli(std::vector<std::string> args)
    {
        args.insert(args.begin(), {"generate", "--data", folder.path()});
        std::ostringstream out;
        std::ostringstream err;
        cli::RunCli(args, "/nonexistent", out, err);
        QStringList lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);)
            lines << QString::fromStdString(line);
        return lines;
    }

    test::ProgramFolderFixture folder;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<WizardWindow> window;
};

TEST_F(Generation, TheCompensationDialogTypesTheTotalAndTheWizardGeneratesFromIt)
{
    pick("Combo1", 0);
    QAction* open = window->findChild<QAction*>(QStringLiteral("actionCompensationNeed"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    open->trigger();
    CompensationDialog* dialog = window->compensationDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal()) << "the wizard stays usable beside it";
    // 355 kW from 0.80 to 0.95: 355 · (0.75 − 0.328684) = 149.57 kvar, a bank of 150.
    test::control<QDoubleSpinBox>(dialog, "powerSpin")->setValue(355);
    ASSERT_TRUE(dialog->need().has_value());
    EXPECT_EQ(dialog->need()->requiredRoundedKvar, 150);
    QTest::mouseClick(test::control<QPushButton>(dialog, "fillButton"), Qt::LeftButton);
    EXPECT_EQ(find<QLineEdit>("Text4")->text(), QStringLiteral("150"));
    EXPECT_EQ(window->form().state.totalCapacity, 150) << "the box's handlers ran";

    pick("Combo8", 4);
    pick("Combo9", 2);
    click("Command3");
    EXPECT_EQ(schemeList(), cli({"--model", "Single-24", "--total", "150", "--loops", "4,2"}));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Generation, TheDialogFillsNothingWhileTheTotalBoxIsDisabled)
{
    pick("Combo1", 0);
    click("Opt13");  // custom capacities: the total is their sum
    ASSERT_FALSE(find<QLineEdit>("Text4")->isEnabled());
    const QString before = find<QLineEdit>("Text4")->text();
    window->openCompensationDialog();
    QTest::mouseClick(test::control<QPushButton>(window->compensationDialog(), "fillButton"),
                      Qt::LeftButton);
    EXPECT_EQ(find<QLineEdit>("Text4")->text(), before);
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].text, "第 3 步的补偿总容量现在不能更改，未填入");
    EXPECT_EQ(dialogs.shown()[0].title, "系统提示");
}

TEST_F(Generation, EachEnumerationListsWhatTheCliLists)
{
    // B: user loops, system codings, C1 within ranges.
    pick("Combo1", 0);
    type("Text4", QStringLiteral("150"));
    pick("Combo8", 4);
    pick("Combo9", 2);
    click("Command3");
    QStringList b = schemeList();
    EXPECT_FALSE(b.isEmpty());
    EXPECT_EQ(b, cli({"--model", "Single-24", "--total", "150", "--loops", "4,2"}));
    EXPECT_EQ(combo("Combo10")->currentText(),
              QStringLiteral("请选择该下拉框列表中的方案名称，再点击相应的按钮进行查看等操作！"));
    EXPECT_TRUE(combo("Combo10")->isEnabled());
    EXPECT_TRUE(button("Command3")->isEnabled());
    EXPECT_FALSE(find<QFrame>("Frame14")->isVisible());

    // A: user codings too.
    click("Opt62");
    pick("Combo6", 1);
    click("Command3");
    EXPECT_EQ(schemeList(),
              cli({"--model", "Single-24", "--total", "150", "--loops", "4,2", "--coding", "1,0"}));

    // C: custom lists, loops and codings left to the system.
    click("Opt61");
    click("Opt422");
    click("RAll_Btn");
    click("Opt71");
    click("Command3");
    const std::vector<std::string> lists = {"--common-list", "10,15,20,25,30", "--split-list",
                                            "5,10,16.67"};
    std::vector<std::string> c = {"--model", "Single-24", "--total", "150", "--system-loops"};
    c.insert(c.end(), lists.begin(), lists.end());
    EXPECT_EQ(schemeList(), cli(c));
    EXPECT_FALSE(schemeList().isEmpty());

    // D: codings from the user, loops from the system.
    click("Opt62");
    click("Command3");
    c.insert(c.end(), {"--coding", "0,0"});
    EXPECT_EQ(schemeList(), cli(c));
    EXPECT_TRUE(dialogs.shown().empty());
}

// The entry text is the scheme: the open list shows every entry whole, and a picked entry reads
// from its beginning.
TEST_F(Generation, SchemeEntriesReadWhole)
{
    // A larger list font, as on a screen with larger fonts, makes the entries wider than the box.
    QComboBox* list = combo("Combo10");
    QFont larger = list->view()->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.4);
    list->view()->setFont(larger);
    pick("Combo1", 0);
    type("Text4", QStringLiteral("150"));
    pick("Combo8", 4);
    pick("Combo9", 2);
    click("Command3");
    ASSERT_GT(list->count(), 1);
    const QFontMetrics metrics(list->view()->font());
    int widest = 0;
    for (const QString& entry : schemeList())
        widest = std::max(widest, metrics.horizontalAdvance(entry));
    EXPECT_GT(widest, list->width());  // the entries are longer than the field
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    EXPECT_GE(list->view()->width(), widest);
    EXPECT_EQ(list->view()->textElideMode(), Qt::ElideNone);
    list->hidePopup();

    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);  // the user steps to the next entry
    EXPECT_EQ(list->currentText(), schemeList()[list->currentIndex()]);
    EXPECT_EQ(list->lineEdit()->cursorPosition(), 0);
}

TEST_F(Generation, CheckFailuresAndTheAllowedErrorQuestion)
{
    click("Command3");
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].text, "请在 步骤1 中选择补偿器型号！");
    EXPECT_EQ(dialogs.shown()[0].title, "错误提示");
    EXPECT_TRUE(button("Command3")->isEnabled());

    pick("Combo1", 0);
    type("Text4", QStringLiteral("150"));
    pick("Combo8", 4);
    pick("Combo9", 2);
    type("Text5", QStringLiteral("20"));
    click("Command3");
    EXPECT_EQ(dialogs.shown().size(), 1U);  // 20 passes without a question
    type("Text5", QStringLiteral("21"));
    dialogs.answers().push_back(false);
    const int before = combo("Combo10")->count();
    click("Command3");
    ASSERT_EQ(dialogs.shown().size(), 2U);
    EXPECT_TRUE(dialogs.shown()[1].isQuestion);
    EXPECT_EQ(dialogs.shown()[1].title, "系统提示");
    EXPECT_EQ(combo("Combo10")->count(), before);  // No: nothing ran
    EXPECT_TRUE(button("Command3")->isEnabled());
}

TEST_F(Generation, NoSchemeAndRunErrors)
{
    pick("Combo1", 0);
    type("Text4", QStringLiteral("150"));
    pick("Combo8", 1);
    pick("Combo9", 1);
    click("Opt62");
    pick("Combo6", 3);
    click("Command3");
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].text, "当前设置选择下，无合适方案！");
    EXPECT_EQ(dialogs.shown()[0].title, "系统提示");
    EXPECT_FALSE(combo("Combo10")->isEnabled());
    EXPECT_EQ(combo("Combo10")->count(), 0);

    // The band of 32767 kvar at 5 % overflows when the search orders its records.
    click("Opt61");
    pick("Combo8", 4);
    pick("Combo9", 2);
    type("Text4", QStringLiteral("32767"));
    // The run undoes what it showed before its box appears.
    bool undoneFirst = false;
    dialogs.onMessage = [&] {
        undoneFirst = button("Command3")->isEnabled() && !find<QFrame>("Frame14")->isVisible();
    };
    click("Command3");
    dialogs.onMessage = nullptr;
    EXPECT_TRUE(undoneFirst);
    ASSERT_EQ(dialogs.shown().size(), 2U);
    EXPECT_EQ(dialogs.shown()[1].text, "溢出");
    EXPECT_EQ(dialogs.shown()[1].title, "系统提示");
    EXPECT_FALSE(find<QFrame>("Frame14")->isVisible());
    EXPECT_TRUE(button("Command3")->isEnabled());
    EXPECT_FALSE(combo("Combo10")->isEnabled());
}

TEST_F(Generation, CancelEndsTheRunButNotInTheFirstWait)
{
    pick("Combo1", 1);
    type("Text4", QStringLiteral("150"));
    click("Opt422");
    click("RAll_Btn");
    click("Opt71");

    // Pressed during the first wait: forgotten.
    QTimer::singleShot(0, button("Command8"), [this] { click("Command8"); });
    click("Command3");
    EXPECT_FALSE(schemeList().isEmpty());

    // Pressed at the fifth step: the panel hides, the list stays empty, no message.
    CoolProgressBar* bar = find<CoolProgressBar>("CoolProgressBar1");
    QTimer watcher;
    int steps = 0;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (bar->Value() > 0 && ++steps == 5) {
            click("Command8");
            watcher.stop();
        }
    });
    watcher.start(0);
    click("Command3");
    EXPECT_EQ(combo("Combo10")->count(), 0);
    EXPECT_FALSE(combo("Combo10")->isEnabled());
    EXPECT_FALSE(find<QFrame>("Frame14")->isVisible());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_LT(bar->Value(), 500);
}

TEST_F(Generation, TheSchemeActionsFollowTheStateTable)
{
    pick("Combo1", 0);
    type("Text4", QStringLiteral("150"));
    pick("Combo8", 4);
    pick("Combo9", 2);
    click("Command3");
    for (const char* action : {"Command4", "Command5", "Command6", "Command7"})
        EXPECT_FALSE(button(action)->isEnabled()) << action;

    pick("Combo10", 0);
    EXPECT_TRUE(button("Command4")->isEnabled());
    EXPECT_FALSE(button("Command5")->isEnabled());
    click("Command4");
    ASSERT_NE(window->detailsWindow(), nullptr);
    EXPECT_EQ(window->detailsWindow()->context().modelName, "Single-24");
    EXPECT_EQ(window->detailsWindow()->context().totalOutputs, 24);
    EXPECT_TRUE(button("Command5")->isEnabled());
    EXPECT_TRUE(button("Command6")->isEnabled());
    EXPECT_FALSE(button("Command7")->isEnabled());

    // A second pick redraws the open window at once.
    DetailsWindow* details = window->detailsWindow();
    pick("Combo10", 1);
    click("Command4");
    EXPECT_EQ(window->detailsWindow(), details);
    EXPECT_GT(details->sheetBottom(), 0.0f);
    EXPECT_EQ(details->scheme(), window->form().state.schemes[1]);

    // Save the details window's picture from the wizard.
    const QString path = QString::fromStdString(folder.path() + "/wizard.bmp");
    dialogs.savePaths.push_back(path);
    click("Command5");
    EXPECT_EQ(dialogs.saveRequests.back().proposedName, QStringLiteral("Single-24 补偿方案图.bmp"));
    EXPECT_EQ(QImage(path).width(), 769);

    details->close();
    EXPECT_FALSE(button("Command5")->isEnabled());
    EXPECT_FALSE(button("Command6")->isEnabled());
    EXPECT_TRUE(button("Command4")->isEnabled());
    EXPECT_EQ(window->detailsWindow(), nullptr);

    // Text typed into the list picks nothing: the button does nothing.
    combo("Combo10")->lineEdit()->selectAll();
    QTest::keyClicks(combo("Combo10")->lineEdit(), QStringLiteral("typed"));
    click("Command4");
    EXPECT_EQ(window->detailsWindow(), nullptr);

    // Picking another model empties the list and closes an open details window.
    pick("Combo10", 0);
    click("Command4");
    QPointer<DetailsWindow> open = window->detailsWindow();
    ASSERT_TRUE(open);
    pick("Combo1", 1);
    QTRY_VERIFY(open.isNull());
    EXPECT_EQ(combo("Combo10")->count(), 0);
    EXPECT_FALSE(button("Command4")->isEnabled());
}

TEST_F(Generation, APickedModelEndsAWaitingRunLikeACancel)
{
    window->setPacingIntervals(100, 0);
    pick("Combo1", 0);
    type("Text4", QStringLiteral("150"));
    pick("Combo8", 4);
    pick("Combo9", 2);
    QTimer::singleShot(10, window.get(), [this] { pick("Combo1", 1); });
    click("Command3");
    EXPECT_FALSE(window->running());
    EXPECT_EQ(combo("Combo10")->count(), 0);
    EXPECT_EQ(window->form().state.totalOutputs, 36);
    EXPECT_TRUE(button("Command3")->isEnabled());
    EXPECT_FALSE(find<QFrame>("Frame14")->isVisible());
}

TEST_F(Generation, TheRealWaitsKeepTheWindowResponsive)
{
    window->setPacingIntervals(1000, 10);
    pick("Combo1", 0);
    type("Text4", QStringLiteral("150"));
    pick("Combo8", 4);
    pick("Combo9", 2);
    click("Opt62");  // one candidate: only the first second's wait
    bool handledDuringTheRun = false;
    QTimer::singleShot(200, window.get(), [&] {
        EXPECT_TRUE(window->running());
        EXPECT_TRUE(find<QFrame>("Frame14")->isVisible());
        EXPECT_FALSE(button("Command3")->isEnabled());
        click("Command3");  // disabled: never a second run
        type("Text5", QStringLiteral("6"));
        handledDuringTheRun = window->form().state.allowedError == 6;
    });
    click("Command3");
    EXPECT_TRUE(handledDuringTheRun);
    EXPECT_FALSE(window->running());
    EXPECT_EQ(schemeList().size(), 1);
}

}  // namespace
}  // namespace corvana::ui
