// The program-wide values through which the wizard hands a scheme to the details window: the
// record, the model's name, outputs and flags, the loops on each unit, and whether the window is
// open. One writer each: the wizard writes the scheme, the details window its open state.
#pragma once

#include <string>

#include "engine/scheme_params.h"

namespace corvana::ui {

struct Handover {
    std::string currentSchemeRecord;
    // The sheet's drawing context: currentModelName (modelName), currentTotalOutputs
    // (totalOutputs), the model's hasSlaveUnits and commonOutputsFirst, and the loops on the
    // master and slave units.
    engine::DrawingContext context;
    bool commonOnly = false;
    bool detailsOpen = false;
};

Handover& handover();

}  // namespace corvana::ui
