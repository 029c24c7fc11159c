// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSlider>

#include "control_lookup.h"
#include "project/project_file.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"
#include "ui/common/settings.h"
#include "ui/explorer/explorer_window.h"

namespace corvana::ui {
namespace {

// Each test starts from empty remembered settings, so nothing an earlier test stored changes what
// a window opens with, and from a folder with DMK-12 and DMK-24S models.
class ExplorerProject : public ::testing::Test {
protected:
    ExplorerProject()
    {
        RememberedSettings().clear();
        folder.contact("联系电话：010-1");
        folder.models({{"DMK-12", "12||0||0||0"}, {"DMK-24S", "24||1||0||0"}});
        folder.libraries("10", "5");
    }

    // Windows are kept in a vector rather than replaced, so a second window can reopen a file
    // while the first one that saved it stays alive for comparison.
    ExplorerWindow* opened()
    {
        windows.push_back(std::make_unique<ExplorerWindow>(QString::fromStdString(folder.path())));
        windows.back()->show();
        return windows.back().get();
    }
    static QComboBox* combo(QWidget* in, const char* name)
    {
        return test::control<QComboBox>(in, name);
    }
    static QSlider* slider(QWidget* in, const char* name)
    {
        return test::control<QSlider>(in, name);
    }
    // ASSERT_NE returns from this void helper when the action is missing, so trigger never runs on
    // null; the action's name is streamed with the failure.
    static void trigger(QWidget* in, const char* name)
    {
        auto* action = in->findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    std::string path(const char* name) const { return folder.path() + "/" + name; }

    test::ProgramFolderFixture folder;
    test::ScriptedDialogs dialogs;
    std::vector<std::unique_ptr<ExplorerWindow>> windows;
};

TEST_F(ExplorerProject, ItsSchemeComesBackAndTheOtherSectionsStay)
{
    // A project the wizard saved: its bills and title block are no business of the explorer's.
    folder.write("plan.cvproj", R"({"format":"corvana-project","version":1,
      "title_block":{"project":"配电房"},
      "bills":{"standard":0.9,"months":[{"month":"1月","kwh":100000,"kvarh":80000,"fee_yuan":1}]},
      "scheme":{"model":"DMK-12","record":"60|10|0|1:1:1:1:1|1:1:1:1:1|6|0||","units":null},
      "note":"kept"})");
    ExplorerWindow* first = opened();
    ASSERT_TRUE(first->project().open(QString::fromStdString(path("plan.cvproj"))));
    // Without an explorer section it opens at the scheme the report uses.
    EXPECT_EQ(combo(first, "Combo1")->currentText(), QStringLiteral("DMK-12"));
    // Combo8 takes the record's sixth field, 6 common loops.
    EXPECT_EQ(combo(first, "Combo8")->currentText(), QStringLiteral("6"));

    test::chooseEntry(combo(first, "Combo1"), 1);  // DMK-24S, with slave units
    test::chooseEntry(combo(first, "Combo6"), 3);
    test::chooseEntry(combo(first, "Combo8"), 4);
    test::chooseEntry(combo(first, "Combo9"), 2);
    test::chooseEntry(combo(first, "Combo11"), 4);
    test::chooseEntry(combo(first, "Combo12"), 6);
    slider(first, "Slider1")->setValue(15);
    slider(first, "Slider2")->setValue(6);
    // The streamed text is the first box shown, if any, so a failure names the check that
    // collapsed the window.
    ASSERT_FALSE(first->collapsed()) << (dialogs.shown().empty() ? "" : dialogs.shown()[0].text);
    EXPECT_TRUE(first->project().modified());
    // While unsaved changes exist, the mark shows the title block's project name followed by an
    // asterisk.
    EXPECT_EQ(test::control<QLabel>(first, "projectMark")->text(), QStringLiteral("配电房 *"));
    trigger(first, "actionSaveProject");
    EXPECT_FALSE(first->project().modified());
    const std::string saved = folder.read("plan.cvproj");

    ExplorerWindow* second = opened();
    ASSERT_TRUE(second->project().open(QString::fromStdString(path("plan.cvproj"))));
    for (const char* name :
         {"Combo1", "Combo6", "Combo7", "Combo8", "Combo9", "Combo11", "Combo12", "Combo13"})
        EXPECT_EQ(combo(second, name)->currentText(), combo(first, name)->currentText()) << name;
    EXPECT_EQ(slider(second, "Slider1")->value(), 15);
    EXPECT_EQ(slider(second, "Slider2")->value(), 6);
    ASSERT_FALSE(second->collapsed());
    EXPECT_EQ(second->picture(), first->picture());
    dialogs.savePaths.push_back(QString::fromStdString(path("again.cvproj")));
    trigger(second, "actionSaveProjectAs");
    // Save As from the reopened window must write byte for byte what the first window saved: the
    // settings survive the round trip, and sections the explorer does not own are written back as
    // they were.
    EXPECT_EQ(folder.read("again.cvproj"), saved);

    const project::Project read = project::ReadProject(path("again.cvproj"));
    ASSERT_TRUE(read.explorer && read.bills && read.scheme);
    EXPECT_EQ(read.explorer->model, "DMK-24S");
    ASSERT_TRUE(read.explorer->units);
    EXPECT_EQ(QString::number((*read.explorer->units)[0]), combo(first, "Combo11")->currentText());
    EXPECT_EQ(QString::number((*read.explorer->units)[1]), combo(first, "Combo12")->currentText());
    // The explorer writes a section of its own beside the scheme rather than over it.
    EXPECT_EQ(read.scheme->model, "DMK-12") << "the wizard's scheme stays";
    EXPECT_EQ(read.bills->months.size(), 1U);
    EXPECT_EQ(read.titleBlock.project, "配电房");
    // The unknown "note" key survives the save, written with a space after the colon.
    EXPECT_NE(saved.find("\"note\": \"kept\""), std::string::npos);
}

TEST_F(ExplorerProject, ClosingWithUnsavedChangesAsks)
{
    ExplorerWindow* window = opened();
    // The window first gets a file, so the slider change afterwards leaves it modified with a
    // place to save to.
    dialogs.savePaths.push_back(QString::fromStdString(path("a.cvproj")));
    trigger(window, "actionSaveProjectAs");
    slider(window, "Slider1")->setValue(20);
    // Answers are used in order: the first close gets Cancel and is refused, the second gets
    // Discard and closes, and each close asks once.
    dialogs.saveChoices = {Dialogs::SaveChoice::Cancel, Dialogs::SaveChoice::Discard};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->close());
    EXPECT_EQ(dialogs.shown().size(), 2U);
}

}  // namespace
}  // namespace corvana::ui
