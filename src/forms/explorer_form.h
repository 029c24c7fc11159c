// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's state and its rules without a window: the settings it shows (model facts,
// codings, loops, C1 capacities, unit loops), the units and totals that follow from them, and
// what RefreshSheet does with them. The explorer window shows this form and does what its
// answers say: collapse, show a message, draw. The names are the system's own: silentCheck,
// RefreshSheet; CollapseExplorer is the window's.
#pragma once

#include <optional>
#include <string>

#include "base/arithmetic.h"
#include "data/model_catalogue.h"
#include "engine/capacity_arithmetic.h"
#include "engine/loop_checks.h"
#include "engine/scheme_params.h"

namespace corvana::forms {

using base::Int16;

class ExplorerForm {
public:
    // The lists a setting is picked from; the position picked is the setting.
    enum class Setting { CommonCoding, SplitCoding, CommonLoops, SplitLoops };

    static constexpr int kDefaultLoops = 1;
    static constexpr int kDefaultMasterLoops = 4;

    // The model's facts.
    Int16 totalOutputs = 0;  // 0 while no model could be read
    bool hasSlaveUnits = false;
    bool commonOutputsFirst = false;
    // The settings.
    Int16 commonCodingIndex = 0;
    Int16 splitCodingIndex = 0;
    Int16 commonLoops = 0;
    Int16 splitLoops = 0;  // per phase
    Int16 commonC1 = 0;
    float splitC1 = 0.0f;
    Int16 masterLoops = 0;
    Int16 slave1Loops = 0;
    Int16 slave2Loops = 0;
    // What follows from them.
    Int16 commonUnits = 0;
    Int16 splitUnits = 0;
    // The redraw's modes: a check after a changed setting fails silently; during start-up and
    // while a model change selects its lists in turn, redraws are not asked for.
    bool silentCheck = false;
    bool initialising = false;
    bool changingModel = false;

    // Start-up, before the lists are filled: no C1 yet, redraws not asked for.
    void beginStartUp();

    // The facts of a model file, all read before any is applied: a model that cannot be read
    // changes nothing.
    struct ModelFacts {
        Int16 totalOutputs = 0;
        bool hasSlaveUnits = false;
        bool commonOutputsFirst = false;
    };
    static ModelFacts ReadModelFacts(const data::ModelLine& model);

    // A coding or loop list picked an entry. Whether the setting changed (the window then
    // collapses before anything else: a stale sheet beside changed settings would be saved and
    // printed as if it were theirs).
    bool changeSetting(Setting setting, int position);
    // The units of the group a setting belongs to, or of both groups.
    void recomputeUnits(Setting setting);
    void recomputeUnits();
    void setCommonC1(int value) { commonC1 = base::toInt16(value); }
    void setSplitC1(int value) { splitC1 = static_cast<float>(value); }

    // The three totals beside the sliders; beyond 16 bits the overflow error.
    engine::CapacityTotals totals() const;

    // Whether a redraw asked for now runs (not during start-up or a model change), and if so
    // whether its check is silent: the redraw takes silentCheck and clears it.
    std::optional<bool> takeRefresh();
    // The loop checks of the settings (unit loops as last read).
    engine::LoopCheck checkLoops() const;

    // The scheme the settings make, as the sheet is drawn from it. Its total is the total beside
    // the sliders as that label shows it (the shortest decimal of the single): a total with a
    // fraction rounds half to even, one beyond 16 bits is the overflow error, so a scheme that
    // could not be drawn is refused here, before the window changes.
    engine::SchemeParams scheme() const;
    // What the sheet is drawn with besides the scheme.
    engine::DrawingContext drawingContext(const std::string& modelName) const;
};

}  // namespace corvana::forms
