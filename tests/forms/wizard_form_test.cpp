// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/wizard_form.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "base/text_file.h"
#include "base/text_util.h"
#include "error_matchers.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace corvana::forms {

using engine::DrawingContext;
using engine::RequirementInputs;
using engine::WizardState;
namespace {

using base::ErrorKind;
using test::failsWith;
using test::TempFolder;
using Items = std::vector<std::string>;

// A list's entries as the form's rules read them: in Chinese.
Items texts(const std::vector<base::Message>& items)
{
    // Turns each Message into its text so lists compare as plain strings.
    Items result;
    for (const base::Message& item : items)
        result.push_back(item.text());
    return result;
}

// A program folder with five models and both libraries, and a form started on it.
class Wizard : public ::testing::Test {
protected:
    // The fixture has five one-line models, a common library "10;15;20" and a split library
    // "5;16.67". Start-up runs in the constructor, so each test begins after InitWizard.
    Wizard()
    {
        // As the tests read them, the fields are outputs, slave units, common outputs first and
        // common only. "Short" has only two fields.
        folder.models({{"Single-16", "16||0||0||0"},
                       {"Master-12", "12||1||0||0"},
                       {"Common-12", "12||0||0||1"},
                       {"Short", "24||1"},
                       {"First-16", "16||0||1||0"}});
        folder.libraries("10;15;20", "5;16.67");
        form.InitWizard();
    }

    // Each key is first put to acceptsKey. An accepted key is applied, with backspace dropping the
    // last character, and keyReleased runs for every key whether accepted or not. The form reads
    // the box on keyReleased, so totals update there.
    void type(TextId box, const std::string& keys)
    {
        for (char key : keys) {
            if (form.acceptsKey(box, key)) {
                std::string value = form.text(box).text;
                if (key == kBackspace) {
                    if (!value.empty())
                        value.pop_back();
                } else {
                    value += key;
                }
                form.setText(box, value);
            }
            form.keyReleased(box);
        }
    }

    // Members are built in declaration order. The folder comes first, then the store on its path,
    // then the form on both, so reordering them would give the form a store that is not yet built.
    test::ProgramFolderFixture folder;
    FolderLibraryStore store{folder.path()};
    WizardForm form{folder.path(), store};
    // c refers into form.controls, so it always shows the controls' current state.
    const WizardControls& c = form.controls;
};

TEST_F(Wizard, StartsWithTheModelsTheLibrariesAndTheDefaultSteps)
{
    // Models are listed in folder order, and nothing is picked yet: index -1 with the prompt text.
    EXPECT_EQ(texts(c.model.items),
              (Items{"Single-16", "Master-12", "Common-12", "Short", "First-16"}));
    EXPECT_EQ(c.model.text(), "请选择补偿器型号");
    EXPECT_EQ(c.model.index, -1);
    // Common entries come first, then split entries, each with its kind's prefix.
    EXPECT_EQ(texts(c.purchasable.items),
              (Items{"共补-10", "共补-15", "共补-20", "分补-5", "分补-16.67"}));
    // listText wraps every entry in semicolons, so a list ";5;16.67;" can be searched for ";5;".
    EXPECT_EQ(form.state.purchasableSplit.listText(), ";5;16.67;");
    EXPECT_TRUE(form.state.listsSaved);
    EXPECT_TRUE(c.defaultRatio.selected && c.suggestedC1.selected && c.systemC1.selected &&
                c.systemCodings.selected);
    EXPECT_TRUE(c.userLoops.selected);
    EXPECT_FALSE(c.systemLoops.selected || c.systemLoops.enabled);
    EXPECT_FALSE(c.userC1.enabled || c.commonC1.enabled || c.splitC1.enabled);
    EXPECT_FALSE(c.commonLoops.enabled || c.splitLoops.enabled || c.masterLoops.enabled);
    EXPECT_FALSE(c.purchasable.enabled || c.copySelected.enabled || c.customCapacity.enabled ||
                 c.addCustom.enabled);
    EXPECT_FALSE(c.commonTotal.enabled || c.splitTotal.enabled || c.ratioCommon.enabled);
    EXPECT_EQ((Items{c.commonC1Min.text, c.commonC1Max.text, c.splitC1Min.text, c.splitC1Max.text}),
              (Items{"1", "45", "1", "20"}));
    EXPECT_EQ(c.commonCoding.index, 0);
    EXPECT_EQ(c.commonCoding.text(), "1:1:1:1:1");
    EXPECT_EQ(c.commonCoding.items.size(), 11U);
    EXPECT_EQ(c.allowedError.text, "5");
    EXPECT_FALSE(c.schemes.enabled || c.viewDetails.enabled || c.download.enabled);
}

// Steps 8 and 9 belong to the form: a run's list, the pick, and the details' buttons.
TEST_F(Wizard, TheFormOwnsTheRunsListAndItsButtons)
{
    // A run state is built by hand. beginRun disables the scheme list, takeRunState copies the
    // run's totals and loops into the form's state, and listSchemes fills the list.
    form.pick(ComboId::Model, 0);
    WizardState run = form.state;
    run.commonTotal = 100;
    run.splitTotal = 50;
    run.commonLoops = 4;
    run.splitLoops = 2;
    run.schemes = {engine::ParseSchemeRecord("150|25|8.33|1:1:1:1:1|1:1:1:1:1|4|2||"),
                   engine::ParseSchemeRecord("149|9|8.33|1:2:4:4:4|1:1:1:1:1|4|2||")};
    form.beginRun();
    EXPECT_FALSE(c.schemes.enabled || c.viewDetails.enabled);
    form.takeRunState(run);
    form.listSchemes(run.schemes);
    EXPECT_EQ(form.state.commonTotal, 100);
    EXPECT_EQ(form.state.splitLoops, 2);
    ASSERT_EQ(c.schemes.items.size(), 2U);
    // Each entry's text starts with the scheme's total capacity.
    EXPECT_EQ(c.schemes.items[1].text().rfind("总容量:149KVar", 0), 0U);
    EXPECT_TRUE(c.schemes.enabled);
    // Index 0 would be the prompt, so listing alone leaves no scheme picked.
    EXPECT_FALSE(form.pickedScheme().has_value());  // the prompt is no scheme

    form.pickScheme(1);
    EXPECT_EQ(form.pickedScheme(), std::optional<engine::SchemeParams>(run.schemes[1]));
    EXPECT_TRUE(c.viewDetails.enabled);
    EXPECT_FALSE(c.download.enabled);
    // Typing into the combo drops the pick.
    form.typeComboText(ComboId::Schemes, "typed");
    EXPECT_FALSE(form.pickedScheme().has_value());

    // Saving and printing are enabled only while the details window is shown.
    form.detailsShown();
    EXPECT_TRUE(c.savePicture.enabled && c.printScheme.enabled);
    form.detailsClosed();
    EXPECT_FALSE(c.savePicture.enabled || c.printScheme.enabled);
    const DrawingContext context = form.drawingContext("Single-16");
    EXPECT_EQ(context.totalOutputs, 16);

    // A new model clears the scheme list and disables the details button.
    form.pick(ComboId::Model, 1);  // a new model: the run's schemes can no longer be opened
    EXPECT_TRUE(c.schemes.items.empty());
    EXPECT_FALSE(c.viewDetails.enabled);
}

TEST_F(Wizard, AModelFolderThatCannotBeListedEndsStartUp)
{
    // Without the model folder, InitWizard throws PathNotFound naming it. The libraries are read
    // after the models, so the purchasable list stays empty.
    fs::remove_all(fs::u8path(folder.path() + "/CCP/CCD"));
    WizardForm broken(folder.path(), store);
    EXPECT_TRUE(failsWith([&] { broken.InitWizard(); }, ErrorKind::PathNotFound, "CCP/CCD"));
    EXPECT_TRUE(broken.controls.purchasable.items.empty());  // the libraries come after the models
}

// Program folders whose libraries cannot be read: each library on its own, the notice names the
// one not in use, and no save ever replaces a file nobody read.
TEST(WizardLibraries, ALibraryThatCannotBeReadIsNeitherUsedNorOverwritten)
{
    // In this table, gc is the common library and fc the split one.
    const struct {
        const char* name;
        const char* gc;  // nullptr: no file; "<dir>": a folder in its place
        const char* fc;
        Items startList;
        const char* notice;       // the start-up box, "" for none
        const char* gcAfterSave;  // what gc holds after a custom 25 was added (nullptr: no file)
        const char* fcAfterSave;
    } cases[] = {
        {"both fine", "10;15", "5", {"共补-10", "共补-15", "分补-5"}, "", "10;15;25\n", "5\n"},
        {"gc missing",
         nullptr,
         "5",
         {"分补-5"},
         "文件未找到：{gc}\n共补电容器容量库（gc）不存在，可购买列表中暂无这些容量；"
         "添加容量后保存时将新建这个文件。",
         "25\n",
         "5\n"},
        {"gc empty",
         "",
         "5;16.67",
         {"分补-5", "分补-16.67"},
         "输入超出文件尾：{gc}\n共补电容器容量库（gc）未载入，本次运行不使用也不改写这个文件。",
         "",
         "5;16.67\n"},
        {"gc a folder",
         "<dir>",
         "5",
         {"分补-5"},
         "文件未找到：{gc}\n共补电容器容量库（gc）未载入，本次运行不使用也不改写这个文件。",
         "<dir>",
         "5\n"},
        {"fc without a line break for over a mebibyte",
         "10",
         "<huge>",
         {"共补-10"},
         "文件首行过长：{fc}\n分补电容器容量库（fc）未载入，本次运行不使用也不改写这个文件。",
         "10;25\n",
         "<huge>"},
        {"both missing",
         nullptr,
         nullptr,
         {},
         "文件未找到：{gc}\n共补电容器容量库（gc）不存在，可购买列表中暂无这些容量；"
         "添加容量后保存时将新建这个文件。\n\n文件未找到：{fc}\n分补电容器容量库（fc）不存在，"
         "可购买列表中暂无这些容量；添加容量后保存时将新建这个文件。",
         "25\n",
         ";\n"},
    };
    // One line longer than kLibraryLineLimit, so the file cannot be read.
    const std::string huge(base::kLibraryLineLimit + 10, '5');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("CCP/CCD/01 Single-16", "16||0||0||0");
        fs::create_directories(fs::u8path(folder.path() + "/CCP/CCDB"));
        const std::string gc = folder.path() + "/CCP/CCDB/gc";
        const std::string fc = folder.path() + "/CCP/CCDB/fc";
        // Writes a file, makes a folder, or leaves the path absent, as the case says.
        auto place = [&](const char* relative, const char* content) {
            if (content == nullptr)
                return;
            if (std::string(content) == "<dir>")
                fs::create_directory(fs::u8path(folder.path() + "/" + relative));
            else
                folder.write(relative, std::string(content) == "<huge>" ? huge : content);
        };
        place("CCP/CCDB/gc", c.gc);
        place("CCP/CCDB/fc", c.fc);

        FolderLibraryStore store{folder.path()};
        WizardForm form{folder.path(), store};
        // InitWizard returns its notices and still runs to the end. A missing library is created
        // by the next save. An empty one, a folder, or one with an over-long line is neither used
        // nor written.
        const std::string notices = form.InitWizard().text();
        EXPECT_EQ(texts(form.controls.purchasable.items), c.startList);
        EXPECT_EQ(form.controls.commonC1Min.text, "1");  // start-up went on to its end
        std::string notice = base::replaceAll(c.notice, "{gc}", gc);
        notice = base::replaceAll(notice, "{fc}", fc);
        EXPECT_EQ(notices, notice);

        // Adding the common 25 saves both lists. Afterwards only a readable or missing file holds
        // the new list; an empty split list is saved as ";".
        form.select(OptionId::CustomList);
        form.setText(TextId::CustomCapacity, "25");
        form.clickAddCustom();
        // listsSaved is true even when a library that was not read is left alone.
        EXPECT_TRUE(form.state.listsSaved);
        auto expectFile = [&](const char* relative, const char* expected) {
            const fs::path path = fs::u8path(folder.path() + "/" + relative);
            if (expected == nullptr)
                EXPECT_FALSE(fs::exists(path)) << relative;
            else if (std::string(expected) == "<dir>")
                EXPECT_TRUE(fs::is_directory(path)) << relative;
            else
                EXPECT_EQ(folder.read(relative),
                          std::string(expected) == "<huge>" ? huge : test::AsSaved(expected))
                    << relative;
        };
        expectFile("CCP/CCDB/gc", c.gcAfterSave);
        expectFile("CCP/CCDB/fc", c.fcAfterSave);
    }
}

TEST(WizardLibraries, StaleTemporariesOfAKilledSaveGoAtStartUp)
{
    TempFolder folder;
    folder.write("CCP/CCD/01 Single-16", "16||0||0||0");
    folder.write("CCP/CCDB/gc", "10");
    folder.write("CCP/CCDB/fc", "5");
    folder.write("CCP/CCDB/.gc.tmp-3f2a9c0b1d4e", "10;15");
    folder.write("CCP/CCDB/.fc.tmp-0a1b2c3d4e5f", "5;6");
    // The temporaries are dated two hours back so start-up takes them as left over. They are
    // deleted, and the lists come from gc and fc, not from them.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (const char* name : {".gc.tmp-3f2a9c0b1d4e", ".fc.tmp-0a1b2c3d4e5f"})
        fs::last_write_time(fs::u8path(folder.path() + "/CCP/CCDB/" + name), old);
    FolderLibraryStore store{folder.path()};
    WizardForm form{folder.path(), store};
    form.InitWizard();
    // Reading the libraries leaves nothing behind, not even a lock file.
    EXPECT_EQ(folder.listing("CCP/CCDB"), "fc gc");
    EXPECT_EQ(texts(form.controls.purchasable.items), (Items{"共补-10", "分补-5"}));
}

// Two wizards on one program folder: a save adds what its window added to the library as it is
// now, and the window then shows what the other one added.
TEST(WizardLibraries, TwoWindowsOnOneFolderKeepEachOthersAdditions)
{
    test::ProgramFolderFixture folder;
    folder.models({{"Single-16", "16||0||0||0"}});
    folder.libraries("10;15", "5");
    // Each window has its own store on the same folder, as two processes would.
    struct Window {
        explicit Window(const std::string& path) : store(path), form(path, store)
        {
            form.InitWizard();
            form.userSelect(OptionId::CustomList);
        }
        void add(const std::string& capacity, OptionId kind)
        {
            form.select(kind);
            form.setText(TextId::CustomCapacity, capacity);
            form.clickAddCustom();
        }
        FolderLibraryStore store;
        WizardForm form;
    };
    Window a(folder.path());
    Window b(folder.path());

    // B's save reads the file as A left it, with 77, and adds 88 to it. B shows its own 88 first
    // and puts the 77 found in the file at the end.
    a.add("77", OptionId::AddToCommon);
    b.add("88", OptionId::AddToCommon);
    EXPECT_EQ(folder.read("CCP/CCDB/gc"), test::AsSaved("10;15;77;88\n"));
    EXPECT_EQ(texts(b.form.controls.purchasable.items),
              (Items{"共补-10", "共补-15", "分补-5", "共补-88", "共补-77"}));
    EXPECT_TRUE(b.form.state.purchasableCommon.contains("77"));

    b.add("16.67", OptionId::AddToSplit);
    EXPECT_EQ(folder.read("CCP/CCDB/fc"), test::AsSaved("5;16.67\n"));
    // Any save of A's lists brings B's additions in, at the end of the list box.
    a.form.clickRemoveAll();
    EXPECT_EQ(texts(a.form.controls.purchasable.items),
              (Items{"共补-10", "共补-15", "分补-5", "共补-77", "共补-88", "分补-16.67"}));
    EXPECT_TRUE(a.form.controls.copyAll.enabled);
    EXPECT_EQ(folder.read("CCP/CCDB/gc"), test::AsSaved("10;15;77;88\n"));

    // An entry taken out of the file by hand leaves the window at its next save and is not
    // written back as if the window had added it.
    folder.write("CCP/CCDB/gc", "10;77;88\n");
    a.form.selectPurchasable(1);
    a.form.clickCopySelected();  // 共补-15, still shown until this save
    EXPECT_EQ(folder.read("CCP/CCDB/gc"), test::AsSaved("10;77;88\n"));
    EXPECT_EQ(texts(a.form.controls.purchasable.items),
              (Items{"共补-10", "分补-5", "共补-77", "共补-88", "分补-16.67"}));
    EXPECT_EQ(a.form.controls.purchasable.index, -1);
}

// The model folder of a doctored program folder: a gap in the numbers and a folder in a model's
// place leave every later model openable, and the broken entry is named once at start-up.
TEST(WizardModels, AModelIsOpenedByTheFileItWasListedFrom)
{
    // The names are numbered 01, 02 and 04, and 02 is a folder. It is named once in the notice and
    // left out of the list.
    test::ProgramFolderFixture folder;
    folder.libraries("10", "5");
    folder.write("CCP/CCD/01 A", "12||0||0||0");
    fs::create_directories(fs::u8path(folder.path() + "/CCP/CCD/02 Broken"));
    folder.write("CCP/CCD/04 B", "24||1||0||0");
    FolderLibraryStore store{folder.path()};
    WizardForm form{folder.path(), store};
    EXPECT_EQ(form.InitWizard().text(),
              "不是可读的型号文件，未列入型号目录：" + folder.path() + "/CCP/CCD/02 Broken");
    EXPECT_EQ(texts(form.controls.model.items), (Items{"A", "B"}));

    // Index 1 opens "04 B" by the file it was listed from, not by the number 2.
    form.ApplyModel(1);
    EXPECT_EQ(form.state.totalOutputs, 24);
    EXPECT_TRUE(form.state.hasSlaveUnits);
}

TEST_F(Wizard, APickedModelSetsTheLoopChoicesAndClosesTheDetails)
{
    int closed = 0;
    // Counts calls, so the test can check that every model pick closes the details.
    form.closeDetails = [&] { ++closed; };
    // Master-12 gives 12 outputs and slave units. Common loops are offered 0 to 12 (13 items);
    // split loops and each unit's loops are offered 0 to 4, with the units starting at 0.
    form.pick(ComboId::Model, 1);
    EXPECT_EQ(form.state.totalOutputs, 12);
    EXPECT_TRUE(c.hardwareWarningVisible);
    EXPECT_EQ(c.hardwareWarning.text(),
              "注意：受硬件的限制，该控制器总输出回路数不得大于12，"
              "请慎重规划每只电容器的容量使其总输出路数在允许范围内。");
    EXPECT_TRUE(form.state.hasSlaveUnits);
    EXPECT_TRUE(c.masterArrangement);
    EXPECT_EQ(c.commonLoops.items.size(), 13U);
    EXPECT_EQ(c.commonLoops.text(), "0");
    EXPECT_EQ(texts(c.splitLoops.items), (Items{"0", "1", "2", "3", "4"}));
    for (const ComboControl* unit : {&c.masterLoops, &c.slave1Loops, &c.slave2Loops}) {
        EXPECT_EQ(texts(unit->items), (Items{"0", "1", "2", "3", "4"}));
        EXPECT_EQ(unit->index, 0);
        EXPECT_TRUE(unit->enabled);
    }
    EXPECT_TRUE(c.commonLoops.enabled && c.splitLoops.enabled);
    EXPECT_EQ(closed, 1);

    // First-16 has no slave units but puts common outputs first. Picking it closes the details a
    // second time.
    form.pick(ComboId::Model, 4);
    EXPECT_FALSE(form.state.hasSlaveUnits);
    EXPECT_FALSE(c.masterArrangement);
    EXPECT_TRUE(form.state.commonOutputsFirst);
    EXPECT_EQ(closed, 2);
}

TEST_F(Wizard, ACommonOnlyModelMovesStep2ToCustomCapacities)
{
    // Common-12 is common only. Step 2 is forced to custom totals and the split total to 0, and
    // the split controls are disabled, with the split C1 range showing 1 to 25.
    form.pick(ComboId::Model, 2);
    EXPECT_TRUE(form.state.commonOnly);
    EXPECT_TRUE(c.customTotals.selected);
    EXPECT_FALSE(c.defaultRatio.enabled || c.customRatio.enabled);
    EXPECT_FALSE(c.splitTotal.enabled);
    EXPECT_EQ(c.splitTotal.text, "0");
    EXPECT_EQ(form.state.splitTotal, 0);
    EXPECT_FALSE(c.splitC1Min.enabled || c.splitC1Max.enabled);
    EXPECT_EQ(c.splitC1Min.text, "1");
    EXPECT_EQ(c.splitC1Max.text, "25");
    EXPECT_FALSE(c.splitLoops.enabled);
    EXPECT_FALSE(c.requiredTotal.enabled);

    // A normal model enables the split controls again, and their texts are kept.
    form.pick(ComboId::Model, 0);
    EXPECT_TRUE(c.defaultRatio.enabled && c.customRatio.enabled && c.customTotals.selected);
    EXPECT_TRUE(c.splitTotal.enabled && c.splitC1Min.enabled && c.splitC1Max.enabled &&
                c.splitLoops.enabled);
    EXPECT_EQ(c.splitC1Max.text, "25");  // the texts stay
}

TEST_F(Wizard, AModelLineTooShortAppliesOnlyTheTotal)
{
    // Model 0 leaves 17 common loop choices. The short line fails with SubscriptOutOfRange naming
    // its file, yet its total of 24 is applied and the warning updated, while the loop choices
    // stay as they were.
    form.pick(ComboId::Model, 0);
    EXPECT_TRUE(failsWith([&] { form.pick(ComboId::Model, 3); }, ErrorKind::SubscriptOutOfRange,
                          "下标越界：" + folder.path() + "/CCP/CCD/04 Short"));
    EXPECT_EQ(form.state.totalOutputs, 24);
    EXPECT_NE(c.hardwareWarning.text().find("24"), std::string::npos);
    EXPECT_EQ(c.commonLoops.items.size(), 17U);  // the earlier model's loop choices stay
    EXPECT_FALSE(form.state.hasSlaveUnits);
}

TEST_F(Wizard, OptionHandlersRunOnlyWhenTheOptionBecomesSelected)
{
    // select on an option that is already selected runs no handler. userSelect is the user's click
    // and returns false on a disabled option.
    form.select(OptionId::UserLoops);  // already selected and no model: nothing changes
    EXPECT_FALSE(c.commonLoops.enabled);
    form.select(OptionId::SuggestedC1);
    EXPECT_TRUE(c.splitLoops.enabled == false);  // already selected: its handler did not run

    // The custom list enables the purchasable list, user C1 and system loops, disables the C1
    // range, and marks the lists unsaved.
    form.userSelect(OptionId::CustomList);
    EXPECT_TRUE(c.purchasable.enabled && c.userC1.enabled && c.systemLoops.enabled);
    EXPECT_FALSE(form.state.listsSaved);
    EXPECT_FALSE(c.commonC1Min.enabled);
    form.userSelect(OptionId::SuggestedC1);
    EXPECT_TRUE(c.splitLoops.enabled);  // no model yet: only the common-only rule enables it
    EXPECT_FALSE(c.commonLoops.enabled);
    EXPECT_FALSE(c.purchasable.enabled);

    EXPECT_FALSE(form.userSelect(OptionId::SystemLoops));  // disabled in the C1 range mode
    EXPECT_FALSE(form.userSelect(OptionId::UserC1));
}

TEST_F(Wizard, CustomRatioShowsTheCurrentRatio)
{
    form.userSelect(OptionId::CustomRatio);
    EXPECT_EQ(c.ratioCommon.text(), "2");
    EXPECT_EQ(c.ratioSplit.text(), "1");
    // The ratio picks stay in the state after switching back to the default ratio.
    form.userPick(ComboId::RatioCommon, 2);
    form.userPick(ComboId::RatioSplit, 1);
    form.userSelect(OptionId::DefaultRatio);
    EXPECT_EQ(form.state.ratioCommon, 2);
    EXPECT_EQ(c.requiredTotal.text, "0");  // an empty total box shows 0
    EXPECT_FALSE(c.ratioCommon.enabled);
    // The combos are filled from the state each time the custom ratio becomes selected.
    form.state.ratioCommon = 3;
    form.state.ratioSplit = 2;
    form.userSelect(OptionId::CustomRatio);
    EXPECT_EQ(c.ratioCommon.text(), "3");
    EXPECT_EQ(c.ratioSplit.text(), "2");
    EXPECT_TRUE(c.ratioCommon.enabled && c.requiredTotal.enabled);
}

TEST_F(Wizard, CustomCapacitiesSumIntoTheTotalBox)
{
    // The two typed totals sum into the required total: 10 + 25 = 35. Two backspaces empty the
    // common box, which reads as 0 and leaves 10.
    form.pick(ComboId::Model, 0);
    form.userSelect(OptionId::CustomTotals);
    EXPECT_EQ(c.commonTotal.text, "0");
    EXPECT_FALSE(c.requiredTotal.enabled);
    form.setText(TextId::SplitTotal, "");
    type(TextId::SplitTotal, "10");
    form.setText(TextId::CommonTotal, "");
    type(TextId::CommonTotal, "25");
    EXPECT_EQ(c.requiredTotal.text, "35");
    EXPECT_EQ(form.state.totalCapacity, 35);
    type(TextId::CommonTotal, "\b\b");
    EXPECT_EQ(c.requiredTotal.text, "10");
    EXPECT_EQ(form.state.commonTotal, 0);

    // A sum beyond 16 bits is an overflow; the total keeps its value and the box its text.
    form.setText(TextId::CommonTotal, "30000");
    form.keyReleased(TextId::CommonTotal);
    form.setText(TextId::SplitTotal, "3000");
    EXPECT_TRUE(failsWith([&] { form.keyReleased(TextId::SplitTotal); }, ErrorKind::Overflow));
    EXPECT_EQ(form.state.totalCapacity, 30010);
    EXPECT_EQ(c.requiredTotal.text, "30010");
    form.userSelect(OptionId::DefaultRatio);
    EXPECT_TRUE(failsWith([&] { form.userSelect(OptionId::CustomTotals); }, ErrorKind::Overflow));
    EXPECT_EQ(c.commonTotal.text, "30000");
}

TEST_F(Wizard, KeyFilterPerBox)
{
    const struct {
        TextId box;
        const char* text;
        const char* accepted;
        const char* rejected;
    } cases[] = {
        {TextId::CommonTotal, "", "0123456789\b", ".-a e"},
        {TextId::RequiredTotal, "12", "9\b", "."},
        {TextId::CommonC1Min, "", "7\b", "."},
        {TextId::SplitC1Min, "1.2", "5.\b", "a-"},
        {TextId::SplitC1Max, "", ".", ","},
        {TextId::AllowedError, "10", "0\b", "."},
        {TextId::AllowedError, "100", "\b", "0"},
        {TextId::AllowedError, "1000", "", "0\b"},
    };
    // Each box is given its text before the keys are tried. Split C1 boxes take a point. The
    // allowed-error box takes backspace only while it holds at most three characters, so "1000"
    // refuses it.
    for (const auto& k : cases) {
        form.setText(k.box, k.text);
        for (const char* key = k.accepted; *key != '\0'; ++key)
            EXPECT_TRUE(form.acceptsKey(k.box, *key)) << k.text << " + " << int(*key);
        for (const char* key = k.rejected; *key != '\0'; ++key)
            EXPECT_FALSE(form.acceptsKey(k.box, *key)) << k.text << " + " << int(*key);
    }
    // The capacity box takes a point only for a split capacity.
    EXPECT_FALSE(form.acceptsKey(TextId::CustomCapacity, '.'));
    form.select(OptionId::AddToSplit);
    EXPECT_TRUE(form.acceptsKey(TextId::CustomCapacity, '.'));
    form.controls.addToSplit.selected = false;
    EXPECT_FALSE(form.acceptsKey(TextId::CustomCapacity, '5'));
    EXPECT_FALSE(form.acceptsKey(TextId::CustomCapacity, kBackspace));
}

TEST_F(Wizard, ARejectedKeyIsDroppedAndTheNextAcceptedOneGoesIn)
{
    form.setText(TextId::RequiredTotal, "");
    // The refused "a" is dropped and the later "2" goes in after the "1".
    type(TextId::RequiredTotal, "1a");
    EXPECT_EQ(c.requiredTotal.text, "1");
    type(TextId::RequiredTotal, "2");
    EXPECT_EQ(c.requiredTotal.text, "12");
    EXPECT_EQ(form.state.totalCapacity, 12);

    form.setText(TextId::AllowedError, "");
    // The fourth '0' is refused because the box already holds three characters.
    type(TextId::AllowedError, "1000");
    EXPECT_EQ(c.allowedError.text, "100");
    // Typed over a selection, a key is judged by what stays of the text: "100" all selected
    // takes the digit that replaces it.
    EXPECT_TRUE(form.acceptsKey(TextId::AllowedError, "", '6'));
    EXPECT_TRUE(form.acceptsKey(TextId::AllowedError, "10", '6'));
    // The backspace leaves "10", and the 5 makes "105".
    type(TextId::AllowedError, "\b5");
    EXPECT_EQ(c.allowedError.text, "105");
    EXPECT_EQ(form.state.allowedError, 105);
}

TEST_F(Wizard, TheLoopOptionNeedsAModel)
{
    // With a model and a custom list, system loops can be selected, and that disables the loop
    // combos, so the pick of 3 is refused. User loops enable them again; index 13 is past the 0 to
    // 12 choices.
    form.pick(ComboId::Model, 1);
    form.userSelect(OptionId::CustomList);
    EXPECT_TRUE(form.userSelect(OptionId::SystemLoops));
    EXPECT_FALSE(c.commonLoops.enabled || c.masterLoops.enabled);
    form.userPick(ComboId::CommonLoops, 3);  // refused: disabled
    EXPECT_EQ(form.state.commonLoops, 0);
    form.userSelect(OptionId::UserLoops);
    EXPECT_TRUE(c.commonLoops.enabled && c.slave2Loops.enabled);
    EXPECT_TRUE(form.userPick(ComboId::CommonLoops, 3));
    EXPECT_EQ(form.state.commonLoops, 3);
    EXPECT_FALSE(form.userPick(ComboId::CommonLoops, 13));
}

// ---- list editor ----

class ListEditor : public Wizard {
protected:
    // Every list-editor test starts in custom-list mode, with the lists unsaved.
    ListEditor() { form.userSelect(OptionId::CustomList); }
    std::string library(const char* name) { return folder.read(std::string("CCP/CCDB/") + name); }
};

TEST_F(ListEditor, CopyWithNothingSelectedStillSaves)
{
    EXPECT_FALSE(form.state.listsSaved);
    // Nothing is copied, but both libraries are still saved.
    form.clickCopySelected();
    EXPECT_TRUE(c.candidates.items.empty());
    EXPECT_TRUE(form.state.listsSaved);
    EXPECT_EQ(library("gc"), test::AsSaved("10;15;20\n"));
    EXPECT_EQ(library("fc"), test::AsSaved("5;16.67\n"));
}

TEST_F(ListEditor, CopyAllThenRemoveAll)
{
    // Copying index 1 (共补-15) makes it the only common candidate. The common C1 list and its state
    // follow the candidates.
    form.selectPurchasable(1);
    form.clickCopySelected();
    EXPECT_EQ(texts(c.candidates.items), (Items{"共补-15"}));
    EXPECT_TRUE(c.copyAll.enabled && c.removeSelected.enabled);
    EXPECT_EQ(texts(c.commonC1.items), (Items{"15"}));
    EXPECT_EQ(form.state.commonC1, 15);

    // Copy all appends the entries that are not candidates yet, after 15, and moves the
    // purchasable selection to the last one.
    form.clickCopyAll();
    EXPECT_EQ(texts(c.candidates.items),
              (Items{"共补-15", "共补-10", "共补-20", "分补-5", "分补-16.67"}));
    EXPECT_EQ(c.purchasable.index, 4);
    EXPECT_EQ(form.state.candidateCommon.listText(), ";15;10;20;");
    EXPECT_EQ(form.state.candidateSplit.listText(), ";5;16.67;");
    EXPECT_FALSE(c.copySelected.enabled || c.copyAll.enabled);
    EXPECT_EQ(texts(c.splitC1.items), (Items{"5", "16.67"}));
    EXPECT_EQ(form.state.splitC1, 5.0f);

    // The candidates are emptied, but the common C1 keeps its last value, 15.
    form.clickRemoveAll();
    EXPECT_TRUE(c.candidates.items.empty());
    EXPECT_FALSE(c.removeSelected.enabled || c.removeAll.enabled);
    EXPECT_TRUE(c.copySelected.enabled);
    EXPECT_TRUE(c.commonC1.items.empty() && c.splitC1.items.empty());
    EXPECT_EQ(c.commonC1.text(), "");
    EXPECT_TRUE(form.state.candidateCommon.empty() && form.state.candidateSplit.empty());
    EXPECT_EQ(form.state.commonC1, 15);  // an empty list leaves the last value
}

TEST_F(ListEditor, RemovingTheLastCandidateSelectsTheNewLast)
{
    // Removing the last entry selects the new last one. Removing index 1 leaves index 1 selected,
    // and with -1 nothing is removed.
    form.clickCopyAll();
    form.selectCandidate(4);
    form.clickRemoveSelected();
    EXPECT_EQ(c.candidates.index, 3);
    EXPECT_EQ(form.state.candidateSplit.listText(), ";5;");
    form.selectCandidate(1);
    form.clickRemoveSelected();
    EXPECT_EQ(c.candidates.index, 1);
    EXPECT_EQ(texts(c.candidates.items), (Items{"共补-10", "共补-20", "分补-5"}));
    EXPECT_EQ(form.state.candidateCommon.listText(), ";10;20;");
    form.selectCandidate(-1);
    form.clickRemoveSelected();
    EXPECT_EQ(c.candidates.items.size(), 3U);
}

TEST_F(ListEditor, AddingCustomCapacities)
{
    const struct {
        OptionId kind;
        const char* text;
        const char* message;  // nullptr: no box
        const char* title;
        const char* lastEntry;
    } cases[] = {
        {OptionId::AddToSplit, "16.5", "分补C1容量可以为带小数部分，但是小数部分必须为 33 或 67 ！",
         "错误提示", "分补-16.67"},
        {OptionId::AddToSplit, "1.2.3", "请不要输入过多的小数点！", "错误提示", "分补-16.67"},
        {OptionId::AddToSplit, "33.33", nullptr, nullptr, "分补-33.33"},
        {OptionId::AddToSplit, ".33", nullptr, nullptr, "分补-.33"},
        {OptionId::AddToSplit, "5", nullptr, nullptr, "分补-.33"},  // present: skipped silently
        {OptionId::AddToCommon, "10", nullptr, nullptr, "分补-.33"},
        {OptionId::AddToCommon, "25", nullptr, nullptr, "共补-25"},
        {OptionId::AddToCommon, "", "要添加的自定义容量不能为空！", "系统提示", "共补-25"},
    };
    // A split capacity may have a fraction only of 33 or 67, and ".33" is taken as written. A
    // capacity already present ("5", "10") is skipped with no box, and an empty box is refused.
    // The typed text stays in every case.
    for (const auto& a : cases) {
        form.select(a.kind);
        form.setText(TextId::CustomCapacity, a.text);
        const std::optional<Refusal> refusal = form.clickAddCustom();
        if (a.message != nullptr) {
            ASSERT_TRUE(refusal.has_value()) << a.text;
            EXPECT_EQ(refusal->text.text(), a.message) << a.text;
            EXPECT_EQ(refusal->title.text(), a.title) << a.text;
        } else {
            EXPECT_FALSE(refusal.has_value()) << a.text;
        }
        EXPECT_EQ(c.purchasable.items.back().text(), a.lastEntry) << a.text;
        EXPECT_EQ(c.customCapacity.text, a.text);
    }
    // The files hold the additions in the order they were made.
    EXPECT_EQ(library("fc"), test::AsSaved("5;16.67;33.33;.33\n"));
    EXPECT_EQ(library("gc"), test::AsSaved("10;15;20;25\n"));
}

TEST_F(ListEditor, SwitchingToCommonRoundsTheCapacityBox)
{
    const struct {
        const char* text;
        const char* rounded;
    } cases[] = {{"16.67", "17"}, {"16.5", "16"}, {"17.5", "18"},
                 {"", "0"},       {".", "0"},     {"1.2.3", "1"}};
    // Switching to common rounds half to even: 16.5 to 16 and 17.5 to 18. "" and "." become 0, and
    // "1.2.3" keeps its leading 1. 40000 does not fit in 16 bits, so it throws Overflow and keeps
    // its text.
    for (const auto& r : cases) {
        form.select(OptionId::AddToSplit);
        form.setText(TextId::CustomCapacity, r.text);
        form.select(OptionId::AddToCommon);
        EXPECT_EQ(c.customCapacity.text, r.rounded) << r.text;
    }
    form.select(OptionId::AddToSplit);
    form.setText(TextId::CustomCapacity, "40000");
    EXPECT_TRUE(failsWith([&] { form.select(OptionId::AddToCommon); }, ErrorKind::Overflow));
    EXPECT_EQ(c.customCapacity.text, "40000");
}

TEST_F(ListEditor, AFailedSaveLeavesTheListsUnsaved)
{
    const std::string gc = folder.path() + "/CCP/CCDB/gc";
    // With gc read-only, the copy adds the candidate but the save fails, naming gc. The lists stay
    // unsaved, common C1 stays empty, and gc keeps its bytes.
    fs::permissions(fs::u8path(gc), fs::perms::owner_read);
    form.selectPurchasable(0);
    EXPECT_TRUE(failsWith([&] { form.clickCopySelected(); }, ErrorKind::PermissionDenied, gc));
    EXPECT_EQ(texts(c.candidates.items), (Items{"共补-10"}));
    EXPECT_FALSE(form.state.listsSaved);
    EXPECT_TRUE(c.commonC1.items.empty());
    EXPECT_EQ(library("gc"), "10;15;20\r\n");
}

TEST_F(ListEditor, UserC1TakesTheFirstCandidate)
{
    // Indexes 2 and 4 are 共补-20 and 分补-16.67. User C1 takes the first candidate of each kind, and
    // requirementInputs passes the C1s on as text.
    form.selectPurchasable(2);
    form.clickCopySelected();
    form.selectPurchasable(4);
    form.clickCopySelected();
    form.userSelect(OptionId::UserC1);
    EXPECT_TRUE(c.commonC1.enabled && c.splitC1.enabled);
    EXPECT_EQ(form.state.commonC1, 20);
    EXPECT_EQ(form.state.splitC1, 16.67f);
    const RequirementInputs in = form.requirementInputs();
    EXPECT_TRUE(in.customList && in.userC1);
    EXPECT_EQ(in.commonC1, "20");
    EXPECT_EQ(in.splitC1, "16.67");
    EXPECT_EQ(in.candidateCount, 2);
}

}  // namespace
}  // namespace corvana::forms
