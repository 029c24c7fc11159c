// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/explorer_form.h"

#include <gtest/gtest.h>

#include "engine/coding_table.h"
#include "error_matchers.h"

namespace corvana::forms {

using engine::CapacityTotals;
using engine::DrawingContext;
using engine::LoopCheck;
namespace {

using base::ErrorKind;
using Setting = ExplorerForm::Setting;
using test::failsWith;

TEST(ExplorerForm, ASettingChangesOnlyWhenThePickDiffers)
{
    ExplorerForm form;
    // With coding 1:2:4:8:8 and 4 loops, the units are the first four weights: 1 + 2 + 4 + 8 = 15.
    // With 2 loops they become 1 + 2 = 3.
    form.commonCodingIndex = 3;  // 1:2:4:8:8
    form.commonLoops = 4;
    form.recomputeUnits();
    EXPECT_EQ(form.commonUnits, 15);

    // changeSetting returns false and changes nothing when the value equals the current one. It
    // never recomputes the units itself.
    EXPECT_FALSE(form.changeSetting(Setting::CommonLoops, 4));
    EXPECT_TRUE(form.changeSetting(Setting::CommonLoops, 2));
    EXPECT_EQ(form.commonLoops, 2);
    EXPECT_EQ(form.commonUnits, 15);  // the units follow when the window asks
    form.recomputeUnits(Setting::CommonLoops);
    EXPECT_EQ(form.commonUnits, 3);

    EXPECT_TRUE(form.changeSetting(Setting::SplitLoops, 3));
    form.splitUnits = 99;
    // recomputeUnits given a setting recomputes only that setting's group: the common coding
    // leaves splitUnits at 99.
    form.recomputeUnits(Setting::CommonCoding);  // the other group is left as it is
    EXPECT_EQ(form.splitUnits, 99);
    form.recomputeUnits(Setting::SplitCoding);
    EXPECT_EQ(form.splitUnits, 9);  // three phases of 1:1:1:1:1
}

TEST(ExplorerForm, TotalsFollowTheSlidersAndOverflowAsErrors)
{
    ExplorerForm form;
    form.commonCodingIndex = 3;
    form.commonLoops = 4;
    form.splitLoops = 1;
    form.recomputeUnits();
    form.setCommonC1(30);
    form.setSplitC1(10);
    // Each total is units × C1. Common is 15 × 30 = 450, split is 3 units × 10 = 30, and the sum
    // is 480.
    const CapacityTotals totals = form.totals();
    EXPECT_EQ(totals.common, 450);
    EXPECT_EQ(totals.split, 30.0f);
    EXPECT_EQ(totals.total, 480.0f);
    // 15 × 3000 = 45000 is past the 16-bit range, so totals() throws Overflow instead of returning
    // a value.
    form.setCommonC1(3000);
    EXPECT_TRUE(failsWith([&] { form.totals(); }, ErrorKind::Overflow));
}

TEST(ExplorerForm, TheSchemeIsTheOneTheSettingsAndTheShownTotalMake)
{
    // Turns a coding's text into its index in the standard coding table.
    const auto coding = [](const char* text) {
        return static_cast<Int16>(engine::CodingTable::standard().indexOf(text));
    };
    const struct {
        Int16 commonUnits, commonC1, splitUnits;
        float splitC1;
        const char* record;
    } cases[] = {
        {15, 30, 9, 10.0f, "540|30|10|1:2:4:8:8|1:1:1:1:1|4|3||"},
        // The total beside the sliders, 50.5, is read as its label shows it: half to even.
        {0, 0, 1, 50.5f, "50|0|50.5|1:2:4:8:8|1:1:1:1:1|4|3||"},
        // A split C1 is drawn as its record keeps it.
        {0, 0, 3, 25.0f / 3.0f, "25|0|8.333333|1:2:4:8:8|1:1:1:1:1|4|3||"},
    };
    // Each record starts with the total: 15 × 30 + 9 × 10 = 540. The second case gives 1 × 50.5,
    // kept as 50 by rounding half to even. The third gives 3 × 25/3 = 25 with the split C1 written
    // as 8.333333.
    for (const auto& c : cases) {
        ExplorerForm form;
        form.commonCodingIndex = coding("1:2:4:8:8");
        form.splitCodingIndex = coding("1:1:1:1:1");
        form.commonLoops = 4;
        form.splitLoops = 3;
        form.commonUnits = c.commonUnits;
        form.commonC1 = c.commonC1;
        form.splitUnits = c.splitUnits;
        form.splitC1 = c.splitC1;
        EXPECT_EQ(engine::FormatSchemeRecord(form.scheme()), c.record);
    }
    ExplorerForm beyond;
    // 333 × 200 = 66600 does not fit in 16 bits, so scheme() throws Overflow.
    beyond.splitUnits = 333;
    beyond.splitC1 = 200.0f;
    EXPECT_TRUE(failsWith([&] { beyond.scheme(); }, ErrorKind::Overflow));
}

TEST(ExplorerForm, ARedrawTakesTheSilentCheckAndWaitsForStartUpAndModelChanges)
{
    ExplorerForm form;
    // takeRefresh returns nothing while start-up or a model change is under way, and it keeps
    // silentCheck. Once both end, it returns the flag and clears it, so the next call returns
    // false.
    form.beginStartUp();
    form.silentCheck = true;
    EXPECT_FALSE(form.takeRefresh().has_value());
    EXPECT_TRUE(form.silentCheck);  // kept for the redraw that runs
    form.initialising = false;
    form.changingModel = true;
    EXPECT_FALSE(form.takeRefresh().has_value());
    form.changingModel = false;
    EXPECT_EQ(form.takeRefresh(), std::optional<bool>(true));
    EXPECT_EQ(form.takeRefresh(), std::optional<bool>(false));  // taken
}

TEST(ExplorerForm, ChecksAndDrawingContextUseTheUnitLoopsOnlyWithSlaveUnits)
{
    ExplorerForm form;
    // Without slave units the master's loops are not compared. With slave units, masterLoops 0 is
    // reported as UnitLoopsDiffer until it is set to 4. With 22 common loops, the check reports
    // loops exceeding the 24 outputs.
    form.totalOutputs = 24;
    form.commonLoops = 1;
    form.splitLoops = 1;
    EXPECT_EQ(form.checkLoops(), LoopCheck::Passed);
    form.hasSlaveUnits = true;
    EXPECT_EQ(form.checkLoops(), LoopCheck::UnitLoopsDiffer);
    form.masterLoops = 4;
    EXPECT_EQ(form.checkLoops(), LoopCheck::Passed);
    form.commonLoops = 22;
    EXPECT_EQ(form.checkLoops(), LoopCheck::LoopsExceedOutputs);

    form.commonOutputsFirst = true;
    const DrawingContext context = form.drawingContext("DMK-24S");
    EXPECT_EQ(context.modelName, "DMK-24S");
    EXPECT_EQ(context.totalOutputs, 24);
    EXPECT_TRUE(context.hasSlaveUnits && context.commonOutputsFirst);
    EXPECT_EQ(context.masterLoops, 4);
}

TEST(ExplorerForm, AModelIsReadWholeBeforeAnythingIsApplied)
{
    // In "36||1||1||0" the first field is the output count, and the next two set the slave-unit
    // and common-first flags. A line with too few fields throws SubscriptOutOfRange.
    const ExplorerForm::ModelFacts facts =
        ExplorerForm::ReadModelFacts(data::ModelLine("36||1||1||0"));
    EXPECT_EQ(facts.totalOutputs, 36);
    EXPECT_TRUE(facts.hasSlaveUnits && facts.commonOutputsFirst);
    EXPECT_TRUE(failsWith([] { ExplorerForm::ReadModelFacts(data::ModelLine("24||0")); },
                          ErrorKind::SubscriptOutOfRange));
}

}  // namespace
}  // namespace corvana::forms
