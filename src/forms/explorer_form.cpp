// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/explorer_form.h"

#include <utility>

#include "base/number_text.h"
#include "engine/coding_table.h"
#include "forms/explorer_rules.h"

namespace corvana::forms {

using engine::CapacityTotals;
using engine::CheckLoops;
using engine::CodingUnits;
using engine::ComputeCapacityTotals;
using engine::DrawingContext;
using engine::LoopCheck;
using engine::SplitUnits;

// Leaves changingModel as it is. With initialising set, takeRefresh answers that no redraw runs
// until initialising is cleared, and clearing silentCheck makes the first redraw that does run
// report its check.
void ExplorerForm::beginStartUp()
{
    silentCheck = false;
    initialising = true;
    commonC1 = 0;
    splitC1 = 0.0f;
}

ExplorerForm::ModelFacts ExplorerForm::ReadModelFacts(const data::ModelLine& model)
{
    ModelFacts facts;
    facts.totalOutputs = model.totalOutputs();
    facts.hasSlaveUnits = model.hasSlaveUnits();
    facts.commonOutputsFirst = model.commonOutputsFirst();
    return facts;
}

bool ExplorerForm::changeSetting(Setting setting, int position)
{
    // The array follows the order of Setting, so the cast picks the field: SplitLoops, the fourth,
    // writes splitLoops. Reordering either the enum or the array breaks this.
    Int16* const fields[] = {&commonCodingIndex, &splitCodingIndex, &commonLoops, &splitLoops};
    Int16& field = *fields[static_cast<int>(setting)];
    // Picking the same position again writes nothing and answers false, so the window does not
    // collapse.
    if (position == field)
        return false;
    field = static_cast<Int16>(position);
    return true;
}

void ExplorerForm::recomputeUnits(Setting setting)
{
    // Both common settings recompute the common units; SplitCoding and SplitLoops fall through to
    // the split units.
    if (setting == Setting::CommonCoding || setting == Setting::CommonLoops)
        commonUnits = CodingUnits(commonCodingIndex, commonLoops);
    else
        splitUnits = SplitUnits(splitCodingIndex, splitLoops);
}

void ExplorerForm::recomputeUnits()
{
    recomputeUnits(Setting::CommonLoops);
    recomputeUnits(Setting::SplitLoops);
}

CapacityTotals ExplorerForm::totals() const
{
    return ComputeCapacityTotals(commonUnits, commonC1, splitUnits, splitC1);
}

std::optional<bool> ExplorerForm::takeRefresh()
{
    if (initialising || changingModel)
        return std::nullopt;
    // Only the first redraw after a setting change is silent: exchange hands back the flag and
    // leaves it false. A redraw refused here keeps the flag for the next one.
    return std::exchange(silentCheck, false);
}

LoopCheck ExplorerForm::checkLoops() const
{
    return CheckLoops({totalOutputs, commonLoops, splitLoops, hasSlaveUnits, masterLoops,
                       slave1Loops, slave2Loops});
}

engine::SchemeParams ExplorerForm::scheme() const
{
    engine::SchemeParams params;
    // The total passes through the label's text, so 150.0f becomes "150" and then 150, the number
    // the user saw beside the sliders.
    params.total = base::textToInt16(ShortestDecimalText(totals().total));
    params.c1Common = commonC1;
    params.c1Split = splitC1;
    params.codingCommon = engine::CodingText(commonCodingIndex);
    params.codingSplit = engine::CodingText(splitCodingIndex);
    params.loopsCommon = commonLoops;
    params.loopsSplit = splitLoops;
    return engine::RecordedScheme(params);
}

DrawingContext ExplorerForm::drawingContext(const std::string& modelName) const
{
    return {modelName,   totalOutputs, hasSlaveUnits, commonOutputsFirst,
            masterLoops, slave1Loops,  slave2Loops};
}

}  // namespace corvana::forms
