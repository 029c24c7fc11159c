#include "forms/explorer_form.h"

#include <gtest/gtest.h>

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
    form.commonCodingIndex = 3;  // 1:2:4:8:8
    form.commonLoops = 4;
    form.recomputeUnits();
    EXPECT_EQ(form.commonUnits, 15);

    EXPECT_FALSE(form.changeSetting(Setting::CommonLoops, 4));
    EXPECT_TRUE(form.changeSetting(Setting::CommonLoops, 2));
    EXPECT_EQ(form.commonLoops, 2);
    EXPECT_EQ(form.commonUnits, 15);  // the units follow when the window asks
    form.recomputeUnits(Setting::CommonLoops);
    EXPECT_EQ(form.commonUnits, 3);

    EXPECT_TRUE(form.changeSetting(Setting::SplitLoops, 3));
    form.splitUnits = 99;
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
    const CapacityTotals totals = form.totals();
    EXPECT_EQ(totals.common, 450);
    EXPECT_EQ(totals.split, 30.0f);
    EXPECT_EQ(totals.total, 480.0f);
    form.setCommonC1(3000);
    EXPECT_TRUE(failsWith([&] { form.totals(); }, ErrorKind::Overflow));
}

TEST(ExplorerForm, ARedrawTakesTheSilentCheckAndWaitsForStartUpAndModelChanges)
{
    ExplorerForm form;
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
    const ExplorerForm::ModelFacts facts =
        ExplorerForm::ReadModelFacts(data::ModelLine("36||1||1||0"));
    EXPECT_EQ(facts.totalOutputs, 36);
    EXPECT_TRUE(facts.hasSlaveUnits && facts.commonOutputsFirst);
    EXPECT_TRUE(failsWith([] { ExplorerForm::ReadModelFacts(data::ModelLine("24||0")); },
                          ErrorKind::SubscriptOutOfRange));
}

}  // namespace
}  // namespace corvana::forms
