// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/wizard_steps.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/error.h"
#include "engine/scheme_params.h"
#include "temp_folder.h"

namespace corvana::project {
namespace {

using forms::ComboId;
using forms::OptionId;
using forms::TextId;

// Every control of the form as a line each: what it shows, what it offers, whether it is on.
std::string Describe(const forms::WizardForm& form)
{
    // Describe flattens the whole form, every control and the search's state, into one string, so
    // two forms compare equal only if every line matches; a control left out here goes unchecked
    // by the round trip.
    const forms::WizardControls& c = form.controls;
    std::ostringstream out;
    const auto option = [&](const char* name, const forms::OptionControl& o) {
        // Bools stream as 0 or 1 because no boolalpha is set, so "defaultRatio 10" reads as
        // selected and disabled.
        out << name << ' ' << o.selected << o.enabled << '\n';
    };
    const auto combo = [&](const char* name, const forms::ComboControl& b) {
        // Each combo line holds the picked index, the shown text in brackets, the enabled flag,
        // and then every item ending in '|', so a lost or reordered item also shows up as a
        // difference.
        out << name << ' ' << b.index << " [" << b.text() << "] " << b.enabled << " |";
        for (const base::Message& item : b.items)
            out << item.text() << '|';
        out << '\n';
    };
    const auto text = [&](const char* name, const forms::TextControl& t) {
        out << name << " [" << t.text << "] " << t.enabled << '\n';
    };
    const auto list = [&](const char* name, const forms::ListControl& l) {
        out << name << ' ' << l.enabled << " |";
        for (const base::Message& item : l.items)
            out << item.text() << '|';
        out << '\n';
    };
    combo("model", c.model);
    option("defaultRatio", c.defaultRatio);
    option("customRatio", c.customRatio);
    option("customTotals", c.customTotals);
    combo("ratioCommon", c.ratioCommon);
    combo("ratioSplit", c.ratioSplit);
    text("commonTotal", c.commonTotal);
    text("splitTotal", c.splitTotal);
    text("requiredTotal", c.requiredTotal);
    text("allowedError", c.allowedError);
    option("suggestedC1", c.suggestedC1);
    option("customList", c.customList);
    text("commonC1Min", c.commonC1Min);
    text("commonC1Max", c.commonC1Max);
    text("splitC1Min", c.splitC1Min);
    text("splitC1Max", c.splitC1Max);
    list("purchasable", c.purchasable);
    list("candidates", c.candidates);
    option("systemC1", c.systemC1);
    option("userC1", c.userC1);
    combo("commonC1", c.commonC1);
    combo("splitC1", c.splitC1);
    option("systemCodings", c.systemCodings);
    option("userCodings", c.userCodings);
    combo("commonCoding", c.commonCoding);
    combo("splitCoding", c.splitCoding);
    option("systemLoops", c.systemLoops);
    option("userLoops", c.userLoops);
    combo("commonLoops", c.commonLoops);
    combo("splitLoops", c.splitLoops);
    combo("masterLoops", c.masterLoops);
    combo("slave1Loops", c.slave1Loops);
    combo("slave2Loops", c.slave2Loops);
    combo("schemes", c.schemes);
    out << "viewDetails " << c.viewDetails.enabled << '\n';
    const engine::WizardState& s = form.state;
    // Only the number of schemes is written, so two states whose scheme lists differ in content
    // but not in length describe the same.
    out << "state " << s.ratioCommon << ' ' << s.ratioSplit << ' ' << s.ratioMode << ' '
        << s.totalCapacity << ' ' << s.allowedError << ' ' << s.commonC1 << ' ' << s.splitC1 << ' '
        << s.commonCodingIndex << ' ' << s.splitCodingIndex << ' ' << s.commonLoops << ' '
        << s.splitLoops << ' ' << s.masterLoops << ' ' << s.slave1Loops << ' ' << s.slave2Loops
        << ' ' << s.schemes.size() << '\n';
    return out.str();
}

class WizardSteps : public ::testing::Test {
protected:
    WizardSteps()
    {
        // The models are listed in combo order: index 0 is Single-16, 1 is Master-12 and 2 is
        // Common-12, which are the indices the tests pass to pick(ComboId::Model, ...).
        folder.models({{"Single-16", "16||0||0||0"},
                       {"Master-12", "12||1||0||0"},
                       {"Common-12", "12||0||0||1"}});
        // The purchasable list runs through the first library's entries and then the second's: 0
        // is 10, 1 is 15, 2 is 20, 3 is 7, 4 is 5 and 5 is 16.67.
        folder.libraries("10;15;20;7", "5;16.67");
    }

    // A form started on the folder, as a window starts it.
    std::unique_ptr<forms::WizardForm> started()
    {
        // Each store is kept in the fixture for the whole test, and the form is built over a
        // reference to it; unique_ptr keeps earlier stores in place when the vector grows.
        stores.push_back(std::make_unique<forms::FolderLibraryStore>(folder.path()));
        auto form = std::make_unique<forms::WizardForm>(folder.path(), *stores.back());
        form->InitWizard();
        return form;
    }

    // Returns the position of the item whose text matches; if none matches, it records a failure
    // and returns 0 so the test can go on.
    static int entry(const forms::ComboControl& box, const std::string& text)
    {
        for (std::size_t i = 0; i < box.items.size(); ++i) {
            if (box.items[i].text() == text)
                return static_cast<int>(i);
        }
        ADD_FAILURE() << "no entry " << text;
        return 0;
    }

    // The steps restored into a fresh form must read back the same, with every control and the
    // search's inputs as the first form had them.
    void expectRoundTrip(const forms::WizardForm& form)
    {
        Project project;
        // The steps take three trips: captured from the form, written to project JSON and parsed
        // back, then restored into a freshly started form.
        project.wizard = CaptureWizard(form);
        const Project read = ParseProject(ProjectJson(project), "a.cvproj");
        // In a void helper, ASSERT_TRUE returns early, so a missing wizard section never reaches
        // the dereferences below.
        ASSERT_TRUE(read.wizard);
        EXPECT_TRUE(*read.wizard == *project.wizard);
        auto restored = started();
        RestoreWizard(*restored, *read.wizard);
        EXPECT_TRUE(CaptureWizard(*restored) == *project.wizard);
        // Equal captured steps are not enough: the restored form must also show every control and
        // state field as the first form did.
        EXPECT_EQ(Describe(*restored), Describe(form));
        // Writing the parsed project again must give the same JSON, so reading loses nothing that
        // writing keeps.
        EXPECT_EQ(ProjectJson(read), ProjectJson(project));
    }

    test::ProgramFolderFixture folder;
    std::vector<std::unique_ptr<forms::FolderLibraryStore>> stores;
};

TEST_F(WizardSteps, ACustomListWithUnitsAndAPickedSchemeComesBack)
{
    auto form = started();
    form->pick(ComboId::Model, 1);  // Master-12: the units' boxes
    form->select(OptionId::CustomRatio);
    form->pick(ComboId::RatioCommon, 2);
    form->pick(ComboId::RatioSplit, 1);
    form->setText(TextId::RequiredTotal, "150");
    // Each typed text is followed by its key release, as a user's edit would be.
    form->keyReleased(TextId::RequiredTotal);
    form->setText(TextId::AllowedError, "8");
    form->keyReleased(TextId::AllowedError);
    form->select(OptionId::CustomList);
    // With the purchasable order above, 1, 5 and 3 copy 15, 16.67 and 7, so the custom list gets
    // two common entries and one split entry.
    for (const int purchasable : {1, 5, 3}) {  // 共补-15, 分补-16.67, 共补-7, in this order
        form->selectPurchasable(purchasable);
        form->clickCopySelected();
    }
    form->select(OptionId::UserC1);
    form->pick(ComboId::CommonC1, 1);
    form->select(OptionId::UserCodings);
    form->pick(ComboId::CommonCoding, 3);
    form->pick(ComboId::SplitCoding, 2);
    form->select(OptionId::UserLoops);
    form->pick(ComboId::CommonLoops, 2);
    form->pick(ComboId::MasterLoops, 1);

    // The run's result is made up from a copy of the current state plus two scheme records, and
    // then fed through the calls a finished search makes, in the same order.
    engine::WizardState run = form->state;
    run.schemes = {engine::ParseSchemeRecord("150|15|16.67|1:2:2:2:2|1:1:2:2:2|3|1||"),
                   engine::ParseSchemeRecord("149|7|16.67|1:2:4:4:4|1:1:2:2:2|2|1||")};
    form->beginRun();
    form->takeRunState(run);
    form->listSchemes(run.schemes);
    // The state is changed after the run and before a scheme is picked, so the round trip must
    // keep the later value along with the picked second scheme.
    form->state.masterLoops = 3;
    form->pickScheme(1);

    expectRoundTrip(*form);
}

TEST_F(WizardSteps, ACandidateTheLibrariesLackJoinsThem)
{
    project::WizardSteps steps;
    steps.model = "Single-16";
    steps.c1FromList = true;
    // true entries go to the common list and false entries to the split list; 25 and 3.33 are
    // accepted, while 3.5 is refused.
    steps.candidates = {{true, "25"}, {false, "3.33"}, {false, "3.5"}};
    auto form = started();
    RestoreWizard(*form, steps);
    // 3.5 is no third of a kvar: the editor refuses it, as it would the user.
    EXPECT_EQ(form->state.candidateCommon.entries(), std::vector<std::string>{"25"});
    EXPECT_EQ(form->state.candidateSplit.entries(), std::vector<std::string>{"3.33"});
    // Accepted candidates are also written into the folder's library files.
    EXPECT_NE(folder.read("CCP/CCDB/gc").find("25"), std::string::npos);
    EXPECT_NE(folder.read("CCP/CCDB/fc").find("3.33"), std::string::npos);
    EXPECT_EQ(form->text(TextId::CustomCapacity).text, "");
}

TEST_F(WizardSteps, TotalsOfACommonOnlyModelComeBack)
{
    auto form = started();
    form->pick(ComboId::Model, 2);  // Common-12: the totals, common only
    form->setText(TextId::CommonTotal, "120");
    form->keyReleased(TextId::CommonTotal);
    form->setText(TextId::CommonC1Max, "30");
    expectRoundTrip(*form);
}

TEST_F(WizardSteps, AWizardNeverTouchedComesBackUntouched)
{
    auto form = started();
    expectRoundTrip(*form);
}

TEST_F(WizardSteps, AModelTheFolderLacksChangesNothing)
{
    auto form = started();
    // Index 0 is picked first so that the snapshot below holds a known model.
    form->pick(ComboId::Model, 0);
    const std::string before = Describe(*form);
    project::WizardSteps steps;
    steps.model = "DMK-99";
    steps.requiredTotal = "300";
    // The restore must throw an error naming both the field and the unknown value; if it returns
    // instead, the test fails.
    try {
        RestoreWizard(*form, steps);
        ADD_FAILURE() << "restored";
    } catch (const base::Error& error) {
        EXPECT_NE(error.description().find("wizard.model"), std::string::npos);
        EXPECT_NE(error.description().find("DMK-99"), std::string::npos);
    }
    // An identical description shows that the failed restore left no part of the form changed.
    EXPECT_EQ(Describe(*form), before);
}

}  // namespace
}  // namespace corvana::project
