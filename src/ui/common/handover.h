// The program-wide values through which the wizard hands a scheme to the details window: the
// record, the model's name, outputs and flags, the loops on each unit, and whether the window is
// open. One writer each: the wizard writes the scheme, the details window its open state.
#pragma once

#include <string>

#include "base/arithmetic.h"

namespace corvana::ui {

struct Handover {
    std::string currentSchemeRecord;
    std::string currentModelName;
    base::Int16 currentTotalOutputs = 0;
    bool hasSlaveUnits = false;
    bool commonOutputsFirst = false;
    bool commonOnly = false;
    base::Int16 masterLoops = 0;
    base::Int16 slave1Loops = 0;
    base::Int16 slave2Loops = 0;
    bool detailsOpen = false;
};

Handover& handover();

}  // namespace corvana::ui
