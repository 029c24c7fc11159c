// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard's state fields that the requirement checks derive and the scheme search reads and
// writes: 16-bit integers, singles for the split C1 values, the four capacity lists, the modes.
#pragma once

#include <string>
#include <vector>

#include "base/arithmetic.h"
#include "data/capacity_list.h"
#include "engine/scheme_params.h"

namespace corvana::engine {

using base::Int16;

struct WizardState {
    bool listsSaved = true;
    Int16 totalOutputs = 0;  // 0: no model chosen
    bool hasSlaveUnits = false;
    bool commonOutputsFirst = false;
    bool commonOnly = false;

    Int16 commonLoops = 0;
    Int16 splitLoops = 0;  // per phase
    Int16 commonTotal = 0;
    Int16 splitTotal = 0;  // all three phases
    Int16 ratioCommon = 2;
    Int16 ratioSplit = 1;
    bool ratioMode = true;
    Int16 totalCapacity = 0;
    Int16 allowedError = 5;

    data::CapacityList purchasableCommon;
    data::CapacityList purchasableSplit;
    data::CapacityList candidateCommon;
    data::CapacityList candidateSplit;

    Int16 commonC1 = 0;
    float splitC1 = 0.0f;
    int commonCodingIndex = 0;
    int splitCodingIndex = 0;

    bool c1RangeMode = false;
    Int16 commonC1Min = 0;
    Int16 commonC1Max = 0;
    float splitC1Min = 0.0f;
    float splitC1Max = 0.0f;
    bool c1SystemMode = true;
    bool codingSystemMode = true;
    bool loopSystemMode = false;

    Int16 masterLoops = 0;
    Int16 slave1Loops = 0;
    Int16 slave2Loops = 0;

    // The ordered schemes of the last completed run; entry i of the scheme list shows scheme i.
    std::vector<SchemeParams> schemes;
};

}  // namespace corvana::engine
