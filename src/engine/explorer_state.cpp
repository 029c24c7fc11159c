#include "engine/explorer_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/error.h"
#include "base/number_text.h"
#include "engine/coding_table.h"
#include "engine/scheme_params.h"

namespace corvana::engine {

using base::Error;
using base::ErrorKind;

LoopCheck CheckExplorerLoops(const ExplorerLoops& loops)
{
    const Int16 used = UsedOutputs(loops.commonLoops, loops.splitLoops);
    if (loops.totalOutputs < used)
        return LoopCheck::LoopsExceedOutputs;
    if (loops.commonLoops == 0 && loops.splitLoops == 0)
        return LoopCheck::NoLoops;
    if (loops.hasSlaveUnits) {
        const Int16 onUnits = base::checkedAdd(
            base::checkedAdd(loops.masterLoops, loops.slave1Loops), loops.slave2Loops);
        if (onUnits != used)
            return LoopCheck::UnitLoopsDiffer;
    }
    return LoopCheck::Passed;
}

std::string LoopCheckText(LoopCheck check)
{
    switch (check) {
        case LoopCheck::Passed:
            return {};
        case LoopCheck::LoopsExceedOutputs:
            return "当前共补与分补回路设置下，总回路大于当前选择的仪表的总回路，请更改回路大小！";
        case LoopCheck::NoLoops:
            return "共补回路与分补回路不能同时为0，请更改回路大小！";
        case LoopCheck::UnitLoopsDiffer:
            return "当前共补与分补回路设置下，与主副机总回路不相等，请更改回路大小！";
    }
    return {};
}

Int16 UsedOutputs(Int16 commonLoops, Int16 splitLoops)
{
    return base::checkedAdd(commonLoops, base::checkedMul(3, splitLoops));
}

Int16 CommonGroupUnits(int coding, Int16 loops)
{
    return CodingUnits(coding, loops);
}

Int16 SplitGroupUnits(int coding, Int16 loops)
{
    return base::checkedMul(3, CodingUnits(coding, loops));
}

ExplorerTotals ComputeExplorerTotals(Int16 commonUnits, Int16 commonC1, Int16 splitUnits,
                                     float splitC1)
{
    ExplorerTotals totals;
    totals.common = base::checkedMul(commonUnits, commonC1);
    totals.split = base::singleMul(static_cast<float>(splitUnits), splitC1);
    totals.total = base::singleAdd(static_cast<float>(totals.common), totals.split);
    return totals;
}

std::string ShortestDecimalText(float value)
{
    if (!std::isfinite(value))
        throw Error(ErrorKind::Overflow);
    if (value == 0.0f)
        return "0";  // also for −0
    // Fixed notation of the largest single needs 39 digits and a sign.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string ExplorerSchemeRecord(const ExplorerTexts& texts)
{
    SchemeParams params;
    params.total = base::textToInt16(texts.total);
    params.c1Common = base::textToInt16(texts.c1Common);
    params.c1Split = base::textToSingle(texts.c1Split);
    params.codingCommon = texts.codingCommon;
    params.codingSplit = texts.codingSplit;
    params.loopsCommon = base::textToInt16(texts.loopsCommon);
    params.loopsSplit = base::textToInt16(texts.loopsSplit);
    return FormatSchemeRecord(params);
}

int NearestEntry(int wanted, int count)
{
    if (count <= 0)
        return -1;
    return std::clamp(wanted, 0, count - 1);
}

}  // namespace corvana::engine
