// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "apps/common/start_project.h"
#include "control_lookup.h"
#include "project/project_file.h"
#include "project/wizard_steps.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"
#include "ui/common/settings.h"
#include "ui/details/details_window.h"
#include "ui/engineering/compensation_dialog.h"
#include "ui/wizard/wizard_window.h"

namespace corvana::ui {
namespace {

using Choice = Dialogs::SaveChoice;

// Each test gets its own program folder holding two models and both capacity libraries, remembered
// settings emptied, and one wizard window already shown; further windows come from opened() and
// stay alive until the fixture ends.
class WizardProject : public ::testing::Test {
protected:
    WizardProject()
    {
        // Emptied first, so values stored by an earlier test or run do not carry into this one.
        RememberedSettings().clear();
        // plan() picks entry 0, and the round-trip test expects the saved scheme's model to read
        // back as "Single-24".
        folder.models({{"Single-24", "24||0||0||0"}, {"Master-36", "36||1||0||0"}});
        // The two semicolon-separated capacity lists the wizard loads from the program folder.
        folder.libraries("10;15;20;25;30", "5;10;16.67");
        // Made in the constructor, so every test body starts with this window open.
        window = opened();
    }
    ~WizardProject() override
    {
        // A details window exists only after Command4 was clicked in that wizard; it is deleted
        // here before the vector destroys the wizard windows themselves.
        for (auto& each : windows)
            if (each->detailsWindow() != nullptr)
                delete each->detailsWindow();
    }

    WizardWindow* opened()
    {
        // Each window is kept in the vector, so the pointer returned here stays valid for the rest
        // of the test, even after later calls to opened().
        windows.push_back(std::make_unique<WizardWindow>(QString::fromStdString(folder.path())));
        // Both pacing intervals are zero for every window this fixture opens.
        windows.back()->setPacingIntervals(0, 0);
        windows.back()->show();
        return windows.back().get();
    }

    template <typename T>
    static T* find(QWidget* in, const char* name)
    {
        // Looks the control up by object name through the shared lookup helper.
        return test::control<T>(in, name);
    }
    static QAction* action(QWidget* in, const char* name)
    {
        // A missing action is recorded as a non-fatal failure with its name, and the null pointer
        // is still returned.
        auto* found = in->findChild<QAction*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void type(QWidget* in, const char* name, const QString& text)
    {
        // Replaces the whole text the way a user would: select all, Backspace, then real key
        // clicks, so the box's key handling and filter see every character.
        QLineEdit* edit = find<QLineEdit>(in, name);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // The project mark shows the project's name, with " *" added while there are unsaved changes,
    // e.g. "a" after saving a.cvproj and "a *" after the next edit.
    static QString mark(QWidget* in) { return find<QLabel>(in, "projectMark")->text(); }
    // Joins with "/" on every platform; the two-window test expects the platform's own form of a
    // path only inside a dialog's text.
    std::string path(const char* name) const { return folder.path() + "/" + name; }

    // A plan as an engineer leaves it: model, total, loops, a run, a picked scheme, the load in
    // 补偿容量计算.
    void plan(WizardWindow* in)
    {
        // Model entry 0, a total of 150, then entry 4 of Combo8 and entry 2 of Combo9.
        test::chooseEntry(find<QComboBox>(in, "Combo1"), 0);
        type(in, "Text4", QStringLiteral("150"));
        test::chooseEntry(find<QComboBox>(in, "Combo8"), 4);
        test::chooseEntry(find<QComboBox>(in, "Combo9"), 2);
        // Command3 runs the calculation that fills Combo10; if it yields two entries or fewer, the
        // failure shows the first dialog's text, where a refused run reports why.
        QTest::mouseClick(find<QPushButton>(in, "Command3"), Qt::LeftButton);
        ASSERT_GT(find<QComboBox>(in, "Combo10")->count(), 2)
            << (dialogs.shown().empty() ? std::string() : dialogs.shown()[0].text);
        test::chooseEntry(find<QComboBox>(in, "Combo10"), 2);
        // The load typed into the compensation dialog is part of the plan; the round-trip test
        // reads it back as activePowerKw 355.
        in->openCompensationDialog();
        find<QDoubleSpinBox>(in->compensationDialog(), "powerSpin")->setValue(355);
    }

    test::ProgramFolderFixture folder;
    // Holds the queued answers the window's dialogs take (savePaths, openPaths, saveChoices,
    // answers()) and records each message shown, in order, in shown().
    test::ScriptedDialogs dialogs;
    std::vector<std::unique_ptr<WizardWindow>> windows;
    // The window made in the constructor, also the first element of windows.
    WizardWindow* window;
};

// With no project ever saved or opened, the title stays plain, the mark stays hidden, and closing
// after a full plan asks nothing.
TEST_F(WizardProject, AWindowThatNeverUsedAProjectShowsAndAsksNothingNew)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corvana"));
    EXPECT_FALSE(find<QLabel>(window, "projectMark")->isVisible());
    plan(window);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(dialogs.shown().empty());
}

// Round trip: save a plan, open the file in a second window, compare every visible choice and the
// results, then save from the second window and expect the same bytes.
TEST_F(WizardProject, ASavedPlanOpensAgainToTheSameStateAndSavesTheSameFile)
{
    plan(window);
    window->project().setTitleBlock(
        {"配电房无功补偿", "某厂", "", "CV-01", "张工", "", "", "2026-12-14", "A"});
    // The next Save As dialog answers with this path.
    dialogs.savePaths.push_back(QString::fromStdString(path("厂区.cvproj")));
    action(window, "actionSaveProjectAs")->trigger();
    // The streamed text is evaluated only on failure, so indexing shown()[0] runs only when the
    // list is not empty.
    ASSERT_TRUE(dialogs.shown().empty()) << dialogs.shown()[0].text;
    const std::string first = folder.read("厂区.cvproj");
    // Once a title block is set, the mark shows its project field, not the file name.
    EXPECT_EQ(mark(window), QStringLiteral("配电房无功补偿"));

    WizardWindow* again = opened();
    ASSERT_TRUE(again->project().open(QString::fromStdString(path("厂区.cvproj"))));
    // Opening a file leaves the project unmodified, so it starts clean.
    EXPECT_FALSE(again->project().modified());
    EXPECT_TRUE(project::CaptureWizard(again->form()) == project::CaptureWizard(window->form()));
    for (const char* name : {"Combo1", "Combo8", "Combo9", "Combo10"}) {
        EXPECT_EQ(find<QComboBox>(again, name)->currentText(),
                  find<QComboBox>(window, name)->currentText())
            << name;
    }
    // An equal number of results in Combo10 shows the results came back from the file; the second
    // window never ran Command3.
    EXPECT_EQ(find<QComboBox>(again, "Combo10")->count(),
              find<QComboBox>(window, "Combo10")->count());
    EXPECT_EQ(find<QLineEdit>(again, "Text4")->text(), QStringLiteral("150"));
    // Ready for 查看详情 without a new run: the same sheet as the first window's.
    ASSERT_TRUE(find<QPushButton>(again, "Command4")->isEnabled());
    QTest::mouseClick(find<QPushButton>(again, "Command4"), Qt::LeftButton);
    // Both windows open their details so the two sheets can be compared.
    QTest::mouseClick(find<QPushButton>(window, "Command4"), Qt::LeftButton);
    ASSERT_NE(again->detailsWindow(), nullptr);
    EXPECT_EQ(again->detailsWindow()->picture(), window->detailsWindow()->picture());
    // The dialog's load opens as it was saved.
    again->openCompensationDialog();
    EXPECT_EQ(find<QDoubleSpinBox>(again->compensationDialog(), "powerSpin")->value(), 355.0);

    dialogs.savePaths.push_back(QString::fromStdString(path("again.cvproj")));
    action(again, "actionSaveProjectAs")->trigger();
    // Byte-for-byte equality: what was read back writes out exactly as the first save did.
    EXPECT_EQ(folder.read("again.cvproj"), first);
    const project::Project read = project::ReadProject(path("again.cvproj"));
    // Scheme and load are optional parts of a project; both must be present after a full plan.
    ASSERT_TRUE(read.scheme && read.load);
    EXPECT_EQ(read.scheme->model, "Single-24");
    EXPECT_EQ(read.load->activePowerKw, 355.0);
}

// Without a title block, the mark after Save As is the file's base name, "a"; an edit to Text5
// adds " *".
TEST_F(WizardProject, TheMarkFollowsChangesAndTheQuestionGuardsThem)
{
    dialogs.savePaths.push_back(QString::fromStdString(path("a.cvproj")));
    action(window, "actionSaveProjectAs")->trigger();
    EXPECT_EQ(mark(window), QStringLiteral("a"));
    type(window, "Text5", QStringLiteral("8"));
    EXPECT_EQ(mark(window), QStringLiteral("a *"));

    // Cancel keeps the window open and shows exactly one question naming the project.
    dialogs.saveChoices = {Choice::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].text, "工程“a”有未保存的更改。是否保存？");

    // Save writes the edit before closing, so the file now holds the allowed error "8".
    dialogs.saveChoices = {Choice::Save};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(project::ReadProject(path("a.cvproj")).wizard->allowedError, "8");
}

// Discard on New Project leaves the saved bytes alone and resets the form: Combo1 has no entry
// chosen and the mark says the project is unnamed.
TEST_F(WizardProject, NotSavingLeavesTheFileAsItWas)
{
    dialogs.savePaths.push_back(QString::fromStdString(path("a.cvproj")));
    action(window, "actionSaveProjectAs")->trigger();
    const std::string saved = folder.read("a.cvproj");
    // Choosing a model modifies the project, so New Project asks first.
    test::chooseEntry(find<QComboBox>(window, "Combo1"), 0);
    dialogs.saveChoices = {Choice::Discard};
    action(window, "actionNewProject")->trigger();
    EXPECT_EQ(folder.read("a.cvproj"), saved);
    EXPECT_EQ(find<QComboBox>(window, "Combo1")->currentIndex(), -1)
        << "a new project starts afresh";
    EXPECT_EQ(mark(window), QStringLiteral("未命名工程"));
}

// Each refused file is named in its message, while the open project's path and wizard state stay
// exactly as they were before the attempt.
TEST_F(WizardProject, ARefusedFileIsNamedAndTheOpenProjectStays)
{
    plan(window);
    dialogs.savePaths.push_back(QString::fromStdString(path("good.cvproj")));
    action(window, "actionSaveProjectAs")->trigger();
    const project::WizardSteps before = project::CaptureWizard(window->form());
    // The fourth month's kvarh is a string, and the message must point at it as months[3],
    // counting from zero.
    folder.write("bad.cvproj", R"({"format":"corvana-project","version":1,
        "bills":{"months":[{"kwh":1,"kvarh":1},{"kwh":1,"kvarh":1},{"kwh":1,"kvarh":1},
                           {"kwh":1,"kvarh":"x"}]}})");
    // A model that is not in the program folder's list is refused, with the message naming
    // wizard.model.
    folder.write("other-model.cvproj",
                 R"({"format":"corvana-project","version":1,"wizard":{"model":"DMK-99"}})");
    // Deeper than any project, with a key after it: the library's tree of it would be copied
    // by recursion beyond the stack.
    folder.write("deep.cvproj", R"({"format":"corvana-project","version":1,"x":)" +
                                    std::string(100000, '[') + std::string(100000, ']') +
                                    R"(,"y":1})");
    // SCOPED_TRACE labels each failure with the file being tried; openPaths answers the next Open
    // dialog.
    for (const char* bad : {"bad.cvproj", "other-model.cvproj", "deep.cvproj"}) {
        SCOPED_TRACE(bad);
        dialogs.openPaths.push_back(QString::fromStdString(path(bad)));
        action(window, "actionOpenProject")->trigger();
        ASSERT_FALSE(dialogs.shown().empty());
        // back() is the message for the file just tried.
        EXPECT_NE(dialogs.shown().back().text.find(bad), std::string::npos)
            << dialogs.shown().back().text;
        EXPECT_EQ(window->project().path(), QString::fromStdString(path("good.cvproj")));
        EXPECT_TRUE(project::CaptureWizard(window->form()) == before);
    }
    // The indices rely on each file adding exactly one message, in loop order.
    EXPECT_NE(dialogs.shown()[0].text.find("bills.months[3].kvarh"), std::string::npos);
    EXPECT_NE(dialogs.shown()[1].text.find("wizard.model"), std::string::npos);
    // 44 characters precede the first bracket, so column 108 holds the 64th bracket, which
    // together with the enclosing object makes the 65th level of nesting.
    EXPECT_NE(dialogs.shown()[2].text.find("嵌套超过 64 层（第 1 行第 108 列）"), std::string::npos)
        << dialogs.shown()[2].text;
}

// A save first checks whether the file changed since this window last read or wrote it, and asks
// before overwriting another window's save.
TEST_F(WizardProject, TwoWindowsOnOneFileAskBeforeOverwritingTheOthersSave)
{
    const QString file = QString::fromStdString(path("a.cvproj"));
    dialogs.savePaths.push_back(file);
    action(window, "actionSaveProjectAs")->trigger();
    WizardWindow* other = opened();
    ASSERT_TRUE(other->project().open(file));
    // Reads the file from disk on each call, so every check sees what is on disk at that moment.
    const auto saved = [&] { return project::ReadProject(path("a.cvproj")).wizard->allowedError; };
    // The file as the platform writes its path (Windows: its own separators and folder names).
    const auto asked = [](const test::ScriptedDialogs::Shown& shown) {
        const std::string question =
            "a.cvproj”在打开后已被修改（其他窗口或程序保存过）。覆盖将丢失那些修改。仍要覆盖吗？";
        // The question is matched by its title, its question flag, its opening and its ending; the
        // path between them is left free. The size check keeps the suffix compare inside the text.
        return shown.title == "系统提示" && shown.isQuestion &&
               shown.text.rfind("工程文件“", 0) == 0 && shown.text.size() > question.size() &&
               shown.text.compare(shown.text.size() - question.size(), question.size(), question) ==
                   0;
    };

    // The first window's save asks nothing: the file is as that window read it.
    type(window, "Text5", QStringLiteral("8"));
    action(window, "actionSaveProject")->trigger();
    ASSERT_TRUE(dialogs.shown().empty()) << dialogs.shown()[0].text;
    EXPECT_EQ(saved(), "8");

    // The other window read the file before that save: asked, 否 keeps its work unsaved.
    type(other, "Text5", QStringLiteral("9"));
    // answers() holds the replies to yes/no questions: No leaves the file at "8" and the other
    // window still modified.
    dialogs.answers() = {false};
    action(other, "actionSaveProject")->trigger();
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_TRUE(asked(dialogs.shown()[0])) << dialogs.shown()[0].text;
    EXPECT_EQ(saved(), "8");
    EXPECT_EQ(mark(other), QStringLiteral("a *"));

    // 是 overwrites; now the first window is the one behind, and its own next save asks.
    dialogs.answers() = {true};
    // Yes overwrites: the second question is answered, the file holds "9" and the mark is clean.
    action(other, "actionSaveProject")->trigger();
    EXPECT_EQ(dialogs.shown().size(), 2U);
    EXPECT_EQ(saved(), "9");
    EXPECT_EQ(mark(other), QStringLiteral("a"));
    // The file on disk is now this window's own save, so saving again asks nothing.
    action(other, "actionSaveProject")->trigger();
    EXPECT_EQ(dialogs.shown().size(), 2U) << "its own save is no other's";

    // The first window is now the one behind; No keeps the file at "9".
    type(window, "Text5", QStringLiteral("7"));
    dialogs.answers() = {false};
    action(window, "actionSaveProject")->trigger();
    ASSERT_EQ(dialogs.shown().size(), 3U);
    EXPECT_TRUE(asked(dialogs.shown()[2])) << dialogs.shown()[2].text;
    EXPECT_EQ(saved(), "9");
}

// A 61-character project field exceeds the 60 the reader allows, so the save is refused before
// writing: the bytes stay and the project stays modified.
TEST_F(WizardProject, ASaveTheReaderWouldRefuseKeepsTheFileAndTheMark)
{
    dialogs.savePaths.push_back(QString::fromStdString(path("a.cvproj")));
    action(window, "actionSaveProjectAs")->trigger();
    const std::string before = folder.read("a.cvproj");
    window->project().setTitleBlock({std::string(61, 'x'), "", "", "", "", "", "", "", ""});
    action(window, "actionSaveProject")->trigger();
    ASSERT_EQ(dialogs.shown().size(), 1U);
    const std::string& said = dialogs.shown()[0].text;
    // The message must name the file, the field with its limit, and say that nothing was saved.
    for (const char* names : {"a.cvproj", "title_block.project：至多 60 个字符", "未保存"})
        EXPECT_NE(said.find(names), std::string::npos) << said;
    EXPECT_EQ(folder.read("a.cvproj"), before);
    EXPECT_TRUE(window->project().modified());
}

TEST_F(WizardProject, APlanFromTheBillsOpensTheDialogOnThem)
{
    // A project that has bills but no load.
    folder.write("bills.cvproj", R"({"format":"corvana-project","version":1,
        "bills":{"standard":0.9,"target_pf":0.95,"hours":400,
                 "months":[{"month":"2025-01","kwh":100000,"kvarh":80000,"fee_yuan":100000}]}})");
    ASSERT_TRUE(window->project().open(QString::fromStdString(path("bills.cvproj"))));
    // With bills and no load, the dialog opens on the Bills choice.
    window->openCompensationDialog();
    EXPECT_EQ(find<QComboBox>(window->compensationDialog(), "givenCombo")->currentIndex(),
              static_cast<int>(CompensationDialog::Given::Bills));
    EXPECT_FALSE(window->project().modified()) << "showing the bills changes nothing";
    const project::Project saved = window->project().current();
    ASSERT_TRUE(saved.bills);
    EXPECT_EQ(saved.bills->months.size(), 1U);
    EXPECT_EQ(saved.bills->hours, 400.0);
    // Showing the bills does not create a load.
    EXPECT_FALSE(saved.load);
}

// Two saves fill the recent list, newest first; the menu entries carry "&1", "&2" accelerators,
// and reopening one moves it to the front.
TEST_F(WizardProject, RecentProjectsReopenFromTheMenu)
{
    for (const char* name : {"a.cvproj", "b.cvproj"}) {
        dialogs.savePaths.push_back(QString::fromStdString(path(name)));
        action(window, "actionSaveProjectAs")->trigger();
    }
    QMenu* file = window->findChild<QMenu*>(QStringLiteral("menuFile"));
    // Emitted by hand so the recent entries are built as when the File menu opens.
    Q_EMIT file->aboutToShow();
    EXPECT_EQ(action(window, "actionRecentProject1")->text(), QStringLiteral("&1 b.cvproj"));
    EXPECT_EQ(action(window, "actionRecentProject2")->text(), QStringLiteral("&2 a.cvproj"));
    action(window, "actionRecentProject2")->trigger();
    EXPECT_EQ(window->project().path(), QString::fromStdString(path("a.cvproj")));
    EXPECT_EQ(ProjectSession::RecentProjects().front(), QString::fromStdString(path("a.cvproj")));
}

// The dialog trims the project field ("  1# 配电房  " becomes "1# 配电房") and caps the revision at 10
// characters.
TEST_F(WizardProject, TheTitleBlockIsEditedInItsDialog)
{
    action(window, "actionTitleBlock")->trigger();
    auto* dialog = window->findChild<QDialog*>(QStringLiteral("titleBlockDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    find<QLineEdit>(dialog, "projectEdit")->setText(QStringLiteral("  1# 配电房  "));
    find<QLineEdit>(dialog, "designerEdit")->setText(QStringLiteral("张工"));
    // A field takes what its cell of the book's title block holds, and says so.
    QLineEdit* revision = find<QLineEdit>(dialog, "revisionEdit");
    QTest::keyClicks(revision, QStringLiteral("Rev 12345678901"));
    // "Rev 123456" is the first 10 characters typed: R, e, v, the space and 1 to 6; the rest were
    // refused.
    EXPECT_EQ(revision->text(), QStringLiteral("Rev 123456"));
    EXPECT_NE(revision->toolTip().indexOf(QStringLiteral("至多 10 个字符")), -1);
    QTest::mouseClick(find<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    EXPECT_EQ(window->project().current().titleBlock.project, "1# 配电房");
    EXPECT_EQ(window->project().current().titleBlock.designer, "张工");
    EXPECT_EQ(window->project().current().titleBlock.revision, "Rev 123456");
    // The mark follows the new project field, with " *" for the unsaved change.
    EXPECT_EQ(mark(window), QStringLiteral("1# 配电房 *"));
}

TEST_F(WizardProject, TheMenuCarriesTheCommandsWithTheirKeys)
{
    const std::pair<const char*, QKeySequence> keys[] = {
        {"actionNewProject", QKeySequence::New},
        {"actionOpenProject", QKeySequence::Open},
        {"actionSaveProject", QKeySequence::Save},
        {"actionSaveProjectAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}};
    for (const auto& [name, key] : keys)
        EXPECT_EQ(action(window, name)->shortcut(), key) << name;
    QMenu* file = window->findChild<QMenu*>(QStringLiteral("menuFile"));
    EXPECT_EQ(window->menuBar()->actions().front(), file->menuAction()) << "文件 comes first";
}

// The first element is the program's name; options are skipped, "--lang" takes the next argument
// as its value, and "--lang=en" is a single argument.
TEST(StartProject, TheFileIsTheArgumentThatIsNoOption)
{
    const auto argument = [](QStringList arguments) {
        return apps::ProjectArgument(QStringList{QStringLiteral("corvana-1")} + arguments);
    };
    // With no arguments past the program name, there is no file.
    EXPECT_EQ(argument({}), QString());
    EXPECT_EQ(argument({QStringLiteral("a.cvproj")}), QStringLiteral("a.cvproj"));
    EXPECT_EQ(
        argument({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("b.cvproj")}),
        QStringLiteral("b.cvproj"));
    EXPECT_EQ(argument({QStringLiteral("--lang=en"), QStringLiteral("c.cvproj")}),
              QStringLiteral("c.cvproj"));
}

}  // namespace
}  // namespace corvana::ui
