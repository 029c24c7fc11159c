// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/requirement_checks.h"

#include <optional>

#include "base/number_text.h"
#include "base/translatable.h"
#include "engine/capacity_arithmetic.h"
#include "engine/loop_checks.h"

namespace corvana::engine {

using base::textToInt16;
using base::textToSingle;

namespace {

CheckOutcome fail(base::Message message)
{
    return {CheckStatus::Failed, std::move(message)};
}

// The loop checks of step 7 speak the explorer's texts, naming the step.
base::Message inStep7(base::Message check)
{
    return CORVANA_TEXT("Engine", "请在 步骤7 中，%1").arg(std::move(check));
}

// A split C1 bound may carry two decimals, and only those of a third: .33 or .67.
std::optional<base::Message> splitBoundFailure(const std::string& text, base::Message tooManyPoints,
                                               base::Message notAThird)
{
    switch (CheckSplitDecimals(text)) {
        case SplitDecimals::Allowed:
            return std::nullopt;
        case SplitDecimals::TooManyPoints:
            return tooManyPoints;
        case SplitDecimals::NotAThird:
            return notAThird;
    }
    return std::nullopt;
}

}  // namespace

base::Message AllowedErrorQuestion(base::Int16 allowedError)
{
    return CORVANA_TEXT("Engine",
                        "请在 步骤3 中，方案允许误差为%1，"
                        "最佳保持在20以内！是否继续该误差值操作？")
        .arg(std::to_string(allowedError));
}

CheckOutcome CheckRequirements(const RequirementInputs& in, WizardState& state,
                               const Confirm& confirm)
{
    // Step 1.
    if (state.totalOutputs == 0)
        return fail(CORVANA_TEXT("Engine", "请在 步骤1 中选择补偿器型号！"));

    // Step 2.
    switch (in.step2) {
        case Step2Choice::DefaultRatio:
            state.ratioCommon = 2;
            state.ratioSplit = 1;
            break;
        case Step2Choice::CustomRatio:
            state.ratioCommon = textToInt16(in.ratioCommon);
            state.ratioSplit = textToInt16(in.ratioSplit);
            break;
        case Step2Choice::CustomCapacities:
            if (in.commonTotal.empty())
                return fail(
                    CORVANA_TEXT("Engine", "请在 步骤2 中，选择了自定义容量，请输入共补容量！"));
            state.commonTotal = textToInt16(in.commonTotal);
            if (!state.commonOnly) {
                if (in.splitTotal.empty())
                    return fail(CORVANA_TEXT("Engine",
                                             "请在 步骤2 中，选择了自定义容量，请输入分补容量！"));
                state.splitTotal = textToInt16(in.splitTotal);
            } else {
                state.splitTotal = 0;
            }
            if (state.commonTotal == 0 && state.splitTotal == 0)
                return fail(CORVANA_TEXT(
                    "Engine", "请在 步骤2 中，选择了自定义容量，共补与分补容量不能同时为0！"));
            break;
    }

    // Step 3: the total box is disabled with custom capacities, whose sum is the total then.
    if (in.requiredTotalEnabled) {
        if (in.requiredTotal.empty())
            return fail(CORVANA_TEXT("Engine", "请在 步骤3 中，请输入补偿总容量！"));
        state.totalCapacity = textToInt16(in.requiredTotal);
        if (state.totalCapacity == 0)
            return fail(CORVANA_TEXT("Engine", "请在 步骤3 中，补偿总容量不能为0！"));
        const GroupTotals totals =
            ShareOfTotal(state.totalCapacity, state.ratioCommon, state.ratioSplit);
        state.commonTotal = totals.common;
        state.splitTotal = totals.split;
    }
    if (in.allowedError.empty())
        return fail(CORVANA_TEXT("Engine", "请在 步骤3 中，请输入方案允许误差！"));
    state.allowedError = textToInt16(in.allowedError);
    if (state.allowedError == 0)
        return fail(CORVANA_TEXT("Engine", "请在 步骤3 中，方案允许误差不能为0！"));
    if (state.allowedError > 20 && !confirm(AllowedErrorQuestion(state.allowedError)))
        return {CheckStatus::AnsweredNo, {}};

    // Step 4.
    if (in.customList) {
        state.c1RangeMode = false;
        if (in.candidateCount == 0)
            return fail(CORVANA_TEXT(
                "Engine",
                "请在 步骤4 中，请在左侧的可购买容量库中选择相应的容量，导入到右侧的设备备选"
                "容量库中，并点击保存按钮进行保存设置！"));
        if (!state.listsSaved)
            return fail(CORVANA_TEXT("Engine", "请在 步骤4 中，请点击保存按钮进行保存设置！"));
        if (state.candidateCommon.empty() && state.commonTotal > 0)
            return fail(CORVANA_TEXT("Engine", "请在 步骤4 中，未选择相应的共补电容器容量！"));
        if (state.candidateSplit.empty() && state.splitTotal > 0)
            return fail(CORVANA_TEXT("Engine", "请在 步骤4 中，未选择相应的分补电容器容量！"));
    } else {
        state.c1RangeMode = true;
        if (in.commonC1Min.empty() || in.commonC1Max.empty() || in.splitC1Min.empty() ||
            in.splitC1Max.empty())
            return fail(CORVANA_TEXT("Engine", "请在 步骤4 中，请输入C1容量区间！"));
        state.commonC1Min = textToInt16(in.commonC1Min);
        state.commonC1Max = textToInt16(in.commonC1Max);
        if (const std::optional<base::Message> message = splitBoundFailure(
                in.splitC1Min,
                CORVANA_TEXT("Engine",
                             "请在 步骤4 中，分补C1容量最小值的输入框中，请不要输入过多的小数点！"),
                CORVANA_TEXT("Engine",
                             "分补C1容量最小值可以为带小数部分，但是小数部分必须为 33 或 67 ！")))
            return fail(*message);
        state.splitC1Min = textToSingle(in.splitC1Min);
        if (const std::optional<base::Message> message = splitBoundFailure(
                in.splitC1Max,
                CORVANA_TEXT("Engine",
                             "请在 步骤4 中，分补C1容量最大值的输入框中，请不要输入过多的小数点！"),
                CORVANA_TEXT("Engine",
                             "分补C1容量最大值可以为带小数部分，但是小数部分必须为 33 或 67 ！")))
            return fail(*message);
        state.splitC1Max = textToSingle(in.splitC1Max);
        if (state.splitC1Min == 0.0f || state.commonC1Min == 0 || state.commonC1Max == 0 ||
            state.splitC1Max == 0.0f)
            return fail(
                CORVANA_TEXT("Engine", "请在 步骤4 中，C1容量区间的最大值和最小值都不能为0！"));
        if (state.commonC1Min >= state.commonC1Max)
            return fail(CORVANA_TEXT(
                "Engine",
                "请在 步骤4 中，共补容量区间的最大值必须大于共补容量区间的最小值，请重新"
                "输入！"));
        if (state.splitC1Min >= state.splitC1Max)
            return fail(CORVANA_TEXT(
                "Engine",
                "请在 步骤4 中，分补容量区间的最大值必须大于分补容量区间的最小值，请重新"
                "输入！"));
    }

    // Step 5.
    state.c1SystemMode = !in.userC1;
    if (in.userC1) {
        state.commonC1 = textToInt16(in.commonC1);
        state.splitC1 = state.commonOnly ? 0.0f : textToSingle(in.splitC1);
    }

    // Step 6.
    state.codingSystemMode = !in.userCodings;
    if (in.userCodings) {
        state.commonCodingIndex = in.commonCodingIndex;
        state.splitCodingIndex = state.commonOnly ? 0 : in.splitCodingIndex;
    }

    // Step 7.
    state.loopSystemMode = !in.userLoops;
    if (!in.userLoops) {
        if (state.hasSlaveUnits) {
            state.masterLoops = 0;
            state.slave1Loops = 0;
            state.slave2Loops = 0;
        }
        return {};
    }
    state.commonLoops = textToInt16(in.commonLoops);
    state.splitLoops = state.commonOnly ? 0 : textToInt16(in.splitLoops);
    const base::Int16 used = UsedOutputs(state.commonLoops, state.splitLoops);
    if (state.totalOutputs < used)
        return fail(inStep7(LoopCheckText(LoopCheck::LoopsExceedOutputs)));
    if (state.commonTotal > 0 && state.commonLoops == 0)
        return fail(CORVANA_TEXT(
            "Engine", "请在 步骤7 中，由于共补总容量大于0，所以共补回路不能为0，请更改回路大小！"));
    if (state.splitTotal > 0 && state.splitLoops == 0)
        return fail(CORVANA_TEXT(
            "Engine", "请在 步骤7 中，由于分补总容量大于0，所以分补回路不能为0，请更改回路大小！"));
    if (state.commonLoops == 0 && state.splitLoops == 0)
        return fail(inStep7(LoopCheckText(LoopCheck::NoLoops)));
    if (state.hasSlaveUnits) {
        state.masterLoops = textToInt16(in.masterLoops);
        state.slave1Loops = textToInt16(in.slave1Loops);
        state.slave2Loops = textToInt16(in.slave2Loops);
        if (UnitLoops(state.masterLoops, state.slave1Loops, state.slave2Loops) != used)
            return fail(inStep7(LoopCheckText(LoopCheck::UnitLoopsDiffer)));
    }
    return {};
}

}  // namespace corvana::engine
