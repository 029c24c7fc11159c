// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/requirement_checks.h"

#include <gtest/gtest.h>

#include <functional>

#include "error_matchers.h"

namespace corvana::engine {
namespace {

using base::ErrorKind;
using test::failsWith;

// A 16-output model, default ratio, 150 kvar at 5 %, C1 ranges 1-45 / 1-20, user loops 4 + 4:
// every check passes.
struct Click {
    Click()
    {
        state.totalOutputs = 16;
        in.requiredTotal = "150";
        in.commonLoops = "4";
        in.splitLoops = "4";
        in.masterLoops = in.slave1Loops = in.slave2Loops = "0";
    }
    CheckOutcome run()
    {
        return CheckRequirements(in, state, [this](const base::Message& question) {
            asked.push_back(question.text());
            return answer;
        });
    }

    RequirementInputs in;
    WizardState state;
    std::vector<std::string> asked;
    bool answer = true;
};

void customList(Click& c)
{
    c.in.customList = true;
    c.in.candidateCount = 2;
    c.state.candidateCommon = data::CapacityList::fromLibraryLine("10;20");
    c.state.candidateSplit = data::CapacityList::fromLibraryLine("5");
}

TEST(RequirementChecks, APassingClickDerivesTheSearchState)
{
    Click c;
    const CheckOutcome outcome = c.run();
    EXPECT_EQ(outcome.status, CheckStatus::Passed);
    EXPECT_EQ(c.state.ratioCommon, 2);
    EXPECT_EQ(c.state.totalCapacity, 150);
    EXPECT_EQ(c.state.commonTotal, 100);
    EXPECT_EQ(c.state.splitTotal, 50);
    EXPECT_EQ(c.state.allowedError, 5);
    EXPECT_TRUE(c.state.c1RangeMode);
    EXPECT_EQ(c.state.commonC1Min, 1);
    EXPECT_EQ(c.state.commonC1Max, 45);
    EXPECT_EQ(c.state.splitC1Min, 1.0f);
    EXPECT_EQ(c.state.splitC1Max, 20.0f);
    EXPECT_TRUE(c.state.c1SystemMode);
    EXPECT_TRUE(c.state.codingSystemMode);
    EXPECT_FALSE(c.state.loopSystemMode);
    EXPECT_EQ(c.state.commonLoops, 4);
    EXPECT_EQ(c.state.splitLoops, 4);
    EXPECT_TRUE(c.asked.empty());
}

TEST(RequirementChecks, EachCheckFailsWithItsMessage)
{
    const struct {
        const char* what;
        std::function<void(Click&)> arrange;
        const char* message;
    } cases[] = {
        {"no model, whatever else is missing",
         [](Click& c) {
             c.state.totalOutputs = 0;
             c.in.requiredTotal.clear();
             c.in.allowedError.clear();
         },
         "请在 步骤1 中选择补偿器型号！"},
        {"custom capacities without a common total",
         [](Click& c) { c.in.step2 = Step2Choice::CustomCapacities; },
         "请在 步骤2 中，选择了自定义容量，请输入共补容量！"},
        {"custom capacities without a split total",
         [](Click& c) {
             c.in.step2 = Step2Choice::CustomCapacities;
             c.in.commonTotal = "100";
         },
         "请在 步骤2 中，选择了自定义容量，请输入分补容量！"},
        {"custom capacities both 0, before any step 3 check",
         [](Click& c) {
             c.in.step2 = Step2Choice::CustomCapacities;
             c.in.commonTotal = "0";
             c.in.splitTotal = "0";
             c.in.requiredTotalEnabled = false;
             c.in.allowedError.clear();
         },
         "请在 步骤2 中，选择了自定义容量，共补与分补容量不能同时为0！"},
        {"no total", [](Click& c) { c.in.requiredTotal.clear(); },
         "请在 步骤3 中，请输入补偿总容量！"},
        {"total 0", [](Click& c) { c.in.requiredTotal = "0"; },
         "请在 步骤3 中，补偿总容量不能为0！"},
        {"total rounding to 0", [](Click& c) { c.in.requiredTotal = "0.5"; },
         "请在 步骤3 中，补偿总容量不能为0！"},
        {"no allowed error", [](Click& c) { c.in.allowedError.clear(); },
         "请在 步骤3 中，请输入方案允许误差！"},
        {"allowed error 0", [](Click& c) { c.in.allowedError = "000"; },
         "请在 步骤3 中，方案允许误差不能为0！"},
        {"custom list with an empty candidate box",
         [](Click& c) {
             customList(c);
             c.in.candidateCount = 0;
         },
         "请在 步骤4 中，请在左侧的可购买容量库中选择相应的容量，导入到右侧的设备备选容量库中，"
         "并点击保存按钮进行保存设置！"},
        {"custom list not saved",
         [](Click& c) {
             customList(c);
             c.state.listsSaved = false;
         },
         "请在 步骤4 中，请点击保存按钮进行保存设置！"},
        {"no common candidate for a common requirement",
         [](Click& c) {
             customList(c);
             c.state.candidateCommon = {};
         },
         "请在 步骤4 中，未选择相应的共补电容器容量！"},
        {"no split candidate for a split requirement",
         [](Click& c) {
             customList(c);
             c.state.candidateSplit = {};
         },
         "请在 步骤4 中，未选择相应的分补电容器容量！"},
        {"an empty C1 range box", [](Click& c) { c.in.splitC1Max.clear(); },
         "请在 步骤4 中，请输入C1容量区间！"},
        {"split minimum with two points", [](Click& c) { c.in.splitC1Min = "1.2.3"; },
         "请在 步骤4 中，分补C1容量最小值的输入框中，请不要输入过多的小数点！"},
        {"split minimum 12.5", [](Click& c) { c.in.splitC1Min = "12.5"; },
         "分补C1容量最小值可以为带小数部分，但是小数部分必须为 33 或 67 ！"},
        {"split minimum 12.330", [](Click& c) { c.in.splitC1Min = "12.330"; },
         "分补C1容量最小值可以为带小数部分，但是小数部分必须为 33 或 67 ！"},
        {"split minimum 12.", [](Click& c) { c.in.splitC1Min = "12."; },
         "分补C1容量最小值可以为带小数部分，但是小数部分必须为 33 或 67 ！"},
        {"split maximum with two points", [](Click& c) { c.in.splitC1Max = "2..33"; },
         "请在 步骤4 中，分补C1容量最大值的输入框中，请不要输入过多的小数点！"},
        {"split maximum 20.5", [](Click& c) { c.in.splitC1Max = "20.5"; },
         "分补C1容量最大值可以为带小数部分，但是小数部分必须为 33 或 67 ！"},
        {"a range bound of 0", [](Click& c) { c.in.commonC1Max = "0"; },
         "请在 步骤4 中，C1容量区间的最大值和最小值都不能为0！"},
        {"equal common bounds",
         [](Click& c) {
             c.in.commonC1Min = "5";
             c.in.commonC1Max = "5";
         },
         "请在 步骤4 中，共补容量区间的最大值必须大于共补容量区间的最小值，请重新输入！"},
        {"equal split bounds",
         [](Click& c) {
             c.in.splitC1Min = "5.33";
             c.in.splitC1Max = "5.33";
         },
         "请在 步骤4 中，分补容量区间的最大值必须大于分补容量区间的最小值，请重新输入！"},
        {"more loops than outputs", [](Click& c) { c.in.splitLoops = "5"; },
         "请在 步骤7 "
         "中，当前共补与分补回路设置下，总回路大于当前选择的仪表的总回路，请更改回路大小！"},
        {"no common loop for a common requirement", [](Click& c) { c.in.commonLoops = "0"; },
         "请在 步骤7 中，由于共补总容量大于0，所以共补回路不能为0，请更改回路大小！"},
        {"no split loop for a split requirement", [](Click& c) { c.in.splitLoops = "0"; },
         "请在 步骤7 中，由于分补总容量大于0，所以分补回路不能为0，请更改回路大小！"},
        {"unit loops that miss the used outputs",
         [](Click& c) {
             c.state.hasSlaveUnits = true;
             c.in.masterLoops = "4";
             c.in.slave1Loops = "4";
             c.in.slave2Loops = "3";
         },
         "请在 步骤7 中，当前共补与分补回路设置下，与主副机总回路不相等，请更改回路大小！"},
    };
    for (const auto& c : cases) {
        Click click;
        c.arrange(click);
        const CheckOutcome outcome = click.run();
        EXPECT_EQ(outcome.status, CheckStatus::Failed) << c.what;
        EXPECT_EQ(outcome.message.text(), c.message) << c.what;
    }
}

TEST(RequirementChecks, TheStep7ChecksRunInTheirOrder)
{
    // A split-only requirement with no loops at all: the common-loop check does not apply.
    Click c;
    c.in.step2 = Step2Choice::CustomCapacities;
    c.in.commonTotal = "0";
    c.in.splitTotal = "0";
    c.in.requiredTotalEnabled = false;
    EXPECT_EQ(c.run().message.text(),
              "请在 步骤2 中，选择了自定义容量，共补与分补容量不能同时为0！");

    Click zero;
    zero.state.commonTotal = 0;
    zero.in.requiredTotal = "1";  // 2:1 of 1 kvar: common 1, split 0
    zero.in.commonLoops = "0";
    zero.in.splitLoops = "0";
    EXPECT_EQ(zero.run().message.text(),
              "请在 步骤7 中，由于共补总容量大于0，所以共补回路不能为0，请更改回路大小！");

    Click none;
    none.in.step2 = Step2Choice::CustomRatio;
    none.in.ratioCommon = "1";
    none.in.ratioSplit = "1";
    none.in.requiredTotal = "1";  // 1:1 of 1 kvar: 0.5 and 0.5 round to 0 and 0
    none.in.commonLoops = "0";
    none.in.splitLoops = "0";
    EXPECT_EQ(none.run().message.text(),
              "请在 步骤7 中，共补回路与分补回路不能同时为0，请更改回路大小！");
    EXPECT_EQ(none.state.commonTotal, 0);
    EXPECT_EQ(none.state.splitTotal, 0);
}

TEST(RequirementChecks, AllowedErrorAbove20AsksFirst)
{
    Click twenty;
    twenty.in.allowedError = "20";
    EXPECT_EQ(twenty.run().status, CheckStatus::Passed);
    EXPECT_TRUE(twenty.asked.empty());

    Click yes;
    yes.in.allowedError = "25";
    EXPECT_EQ(yes.run().status, CheckStatus::Passed);
    EXPECT_EQ(yes.asked,
              std::vector<std::string>{
                  "请在 步骤3 中，方案允许误差为25，最佳保持在20以内！是否继续该误差值操作？"});

    Click no;
    no.in.allowedError = "21";
    no.answer = false;
    no.in.commonC1Min.clear();  // a later failure is never reached
    const CheckOutcome outcome = no.run();
    EXPECT_EQ(outcome.status, CheckStatus::AnsweredNo);
    EXPECT_TRUE(outcome.message.empty());
    EXPECT_EQ(no.state.allowedError, 21);  // values derived before the question stay
    EXPECT_EQ(no.state.totalCapacity, 150);
}

TEST(RequirementChecks, CustomCapacitiesKeepTheTotalTheBoxesMaintain)
{
    Click c;
    c.in.step2 = Step2Choice::CustomCapacities;
    c.in.commonTotal = "80";
    c.in.splitTotal = "40";
    c.in.requiredTotalEnabled = false;
    c.in.requiredTotal = "999";   // disabled: never read
    c.state.totalCapacity = 120;  // maintained by the boxes' key releases
    EXPECT_EQ(c.run().status, CheckStatus::Passed);
    EXPECT_EQ(c.state.commonTotal, 80);
    EXPECT_EQ(c.state.splitTotal, 40);
    EXPECT_EQ(c.state.totalCapacity, 120);
}

TEST(RequirementChecks, CommonOnlyModelsNeverReadTheSplitControls)
{
    Click c;
    c.state.commonOnly = true;
    c.in.step2 = Step2Choice::CustomCapacities;
    c.in.commonTotal = "100";
    c.in.splitTotal = "not read";
    c.in.requiredTotalEnabled = false;
    customList(c);
    c.state.candidateSplit = {};
    c.in.userC1 = true;
    c.in.commonC1 = "20";
    c.in.splitC1 = "not read";
    c.in.userCodings = true;
    c.in.commonCodingIndex = 3;
    c.in.splitCodingIndex = 7;
    c.in.splitLoops = "not read";
    c.state.splitC1 = 9.0f;
    EXPECT_EQ(c.run().status, CheckStatus::Passed);
    EXPECT_EQ(c.state.splitTotal, 0);
    EXPECT_EQ(c.state.splitC1, 0.0f);
    EXPECT_EQ(c.state.splitCodingIndex, 0);
    EXPECT_EQ(c.state.commonCodingIndex, 3);
    EXPECT_EQ(c.state.splitLoops, 0);
    EXPECT_EQ(c.state.commonC1, 20);
}

TEST(RequirementChecks, UsedOutputsAtTheLimitPass)
{
    Click fits;  // 4 + 3 × 4 = 16 of 16
    EXPECT_EQ(fits.run().status, CheckStatus::Passed);
    Click master;
    master.state.hasSlaveUnits = true;
    master.in.masterLoops = "5";
    master.in.slave1Loops = "5";
    master.in.slave2Loops = "6";
    EXPECT_EQ(master.run().status, CheckStatus::Passed);
    EXPECT_EQ(master.state.slave2Loops, 6);

    Click system;
    system.state.hasSlaveUnits = true;
    system.state.masterLoops = 3;
    customList(system);
    system.in.userLoops = false;
    system.in.commonLoops = "junk";  // not read when the loops are left to the system
    EXPECT_EQ(system.run().status, CheckStatus::Passed);
    EXPECT_TRUE(system.state.loopSystemMode);
    EXPECT_EQ(system.state.masterLoops, 0);
}

TEST(RequirementChecks, SplitBoundsAcceptThirds)
{
    for (const char* bound : {"12.33", "12.67", ".33", "7"}) {
        Click c;
        c.in.splitC1Min = bound;
        c.in.splitC1Max = "20.67";
        EXPECT_EQ(c.run().status, CheckStatus::Passed) << bound;
    }
    Click c;
    c.in.splitC1Min = ".33";
    c.run();
    EXPECT_EQ(c.state.splitC1Min, 0.33f);
}

TEST(RequirementChecks, TextsReadWithoutACheckOfTheirOwnRaiseConversionErrors)
{
    const struct {
        const char* what;
        std::function<void(Click&)> arrange;
        ErrorKind kind;
    } cases[] = {
        {"total beyond 16 bits", [](Click& c) { c.in.requiredTotal = "40000"; },
         ErrorKind::Overflow},
        {"total not a number", [](Click& c) { c.in.requiredTotal = "1a"; },
         ErrorKind::TypeMismatch},
        {"ratio not a number",
         [](Click& c) {
             c.in.step2 = Step2Choice::CustomRatio;
             c.in.ratioCommon = "";
             c.in.ratioSplit = "1";
         },
         ErrorKind::TypeMismatch},
        {"share beyond 16 bits",
         [](Click& c) {
             c.in.step2 = Step2Choice::CustomRatio;
             c.in.ratioCommon = "32767";
             c.in.ratioSplit = "1";
         },
         ErrorKind::Overflow},
        {"common C1 bound not a number", [](Click& c) { c.in.commonC1Min = "x"; },
         ErrorKind::TypeMismatch},
        {"empty user C1 that is read",
         [](Click& c) {
             customList(c);
             c.in.userC1 = true;
         },
         ErrorKind::TypeMismatch},
        {"loop text not a number", [](Click& c) { c.in.commonLoops = "four"; },
         ErrorKind::TypeMismatch},
        {"used outputs beyond 16 bits", [](Click& c) { c.in.splitLoops = "20000"; },
         ErrorKind::Overflow},
        {"unit loops not numbers",
         [](Click& c) {
             c.state.hasSlaveUnits = true;
             c.in.slave1Loops = "";
         },
         ErrorKind::TypeMismatch},
    };
    for (const auto& c : cases) {
        Click click;
        c.arrange(click);
        EXPECT_TRUE(failsWith([&] { click.run(); }, c.kind)) << c.what;
    }
}

}  // namespace
}  // namespace corvana::engine
