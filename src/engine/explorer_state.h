// The explorer's rules that need no window: the loop checks its redraw runs with their messages,
// the three totals it shows beside the C1 sliders, the scheme record it draws from the texts it
// shows, and where its default selections fall in lists shorter than the defaults.
#pragma once

#include <string>

#include "base/arithmetic.h"

namespace corvana::engine {

using base::Int16;

// The loop settings RefreshSheet checks; the unit loops count only for a model with slave units.
struct ExplorerLoops {
    Int16 totalOutputs = 0;
    Int16 commonLoops = 0;
    Int16 splitLoops = 0;  // per phase: each split loop takes three outputs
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

// The first check that fails, in the order above.
LoopCheck CheckExplorerLoops(const ExplorerLoops& loops);
// The text of the "错误提示" box of a failed check; empty for Passed.
std::string LoopCheckText(LoopCheck check);

// Outputs a setting uses: common loops + 3 × split loops, 16-bit.
Int16 UsedOutputs(Int16 commonLoops, Int16 splitLoops);

// Units of the common group and of the split group (three phases) for a coding index and a
// loop count; 0 loops give 0 units.
Int16 CommonGroupUnits(int coding, Int16 loops);
Int16 SplitGroupUnits(int coding, Int16 loops);

struct ExplorerTotals {
    Int16 common = 0;    // 16-bit: beyond it is the overflow error
    float split = 0.0f;  // single precision
    float total = 0.0f;  // single precision
};

ExplorerTotals ComputeExplorerTotals(Int16 commonUnits, Int16 commonC1, Int16 splitUnits,
                                     float splitC1);

// The shortest decimal text that reads back as the same single, never in exponent form:
// 150, 50.01, 0.1, 16777216.
std::string ShortestDecimalText(float value);

// The texts the explorer shows, from which its scheme record is built.
struct ExplorerTexts {
    std::string total;         // Label3
    std::string c1Common;      // Label1
    std::string c1Split;       // Label2
    std::string codingCommon;  // Combo6
    std::string codingSplit;   // Combo7
    std::string loopsCommon;   // Combo8
    std::string loopsSplit;    // Combo9
};

// The record text of the shown scheme. The texts are read as the record's fields are (a total
// with a fraction rounds half to even, a total beyond 16 bits is the overflow error), so a record
// that could not be drawn is refused here, before the window changes.
std::string ExplorerSchemeRecord(const ExplorerTexts& texts);

// The entry a default selection falls on in a list of `count` entries: the wanted one when the
// list has it, else the nearest one there is; -1 for an empty list.
int NearestEntry(int wanted, int count);

}  // namespace corvana::engine
