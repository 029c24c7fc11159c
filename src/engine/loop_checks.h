// SPDX-License-Identifier: GPL-3.0-or-later
// The loop rules that step 7 of the wizard and the explorer's redraw share: the outputs a setting
// uses, the loops on the master and slave units, and the three checks with their texts.
#pragma once

#include <string>

#include "base/arithmetic.h"
#include "base/message.h"

namespace corvana::engine {

using base::Int16;

// Outputs a scheme or a setting uses: common loops + 3 × split loops (each split loop takes the
// three phases), 16-bit.
Int16 UsedOutputs(Int16 commonLoops, Int16 splitLoops);

// The loops placed on the master unit and the two slave units together, 16-bit.
Int16 UnitLoops(Int16 masterLoops, Int16 slave1Loops, Int16 slave2Loops);

// The loop settings to check; the unit loops count only for a model with slave units.
struct LoopSettings {
    Int16 totalOutputs = 0;
    Int16 commonLoops = 0;
    Int16 splitLoops = 0;  // per phase
    bool hasSlaveUnits = false;
    Int16 masterLoops = 0;
    Int16 slave1Loops = 0;
    Int16 slave2Loops = 0;
};

enum class LoopCheck {
    Passed,
    LoopsExceedOutputs,  // more outputs used than the controller offers
    NoLoops,             // neither common nor split loops
    UnitLoopsDiffer,     // master and slave loops do not add up to the outputs used
};

// The explorer's checks: the first that fails, in the order above. Step 7 of the wizard runs
// the same checks with two more between the first and the second (Part of the requirement
// checks), so it asks for each one by itself.
LoopCheck CheckLoops(const LoopSettings& loops);

// The message of a failed check, as the explorer shows it; the wizard puts "请在 步骤7 中，"
// before it. Empty for Passed.
base::Message LoopCheckText(LoopCheck check);

}  // namespace corvana::engine
