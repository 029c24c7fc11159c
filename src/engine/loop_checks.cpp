// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/loop_checks.h"

#include "base/translatable.h"

namespace corvana::engine {

Int16 UsedOutputs(Int16 commonLoops, Int16 splitLoops)
{
    return base::checkedAdd(commonLoops, base::checkedMul(3, splitLoops));
}

Int16 UnitLoops(Int16 masterLoops, Int16 slave1Loops, Int16 slave2Loops)
{
    return base::checkedAdd(base::checkedAdd(masterLoops, slave1Loops), slave2Loops);
}

LoopCheck CheckLoops(const LoopSettings& loops)
{
    const Int16 used = UsedOutputs(loops.commonLoops, loops.splitLoops);
    if (loops.totalOutputs < used)
        return LoopCheck::LoopsExceedOutputs;
    if (loops.commonLoops == 0 && loops.splitLoops == 0)
        return LoopCheck::NoLoops;
    if (loops.hasSlaveUnits &&
        UnitLoops(loops.masterLoops, loops.slave1Loops, loops.slave2Loops) != used)
        return LoopCheck::UnitLoopsDiffer;
    return LoopCheck::Passed;
}

base::Message LoopCheckText(LoopCheck check)
{
    switch (check) {
        case LoopCheck::Passed:
            return {};
        case LoopCheck::LoopsExceedOutputs:
            return CORVANA_TEXT(
                "Engine",
                "当前共补与分补回路设置下，总回路大于当前选择的仪表的总回路，请更改回路大小！");
        case LoopCheck::NoLoops:
            return CORVANA_TEXT("Engine", "共补回路与分补回路不能同时为0，请更改回路大小！");
        case LoopCheck::UnitLoopsDiffer:
            return CORVANA_TEXT("Engine",
                                "当前共补与分补回路设置下，与主副机总回路不相等，请更改回路大小！");
    }
    return {};
}

}  // namespace corvana::engine
