// The explorer's rules that need no window: the texts of its totals, the scheme record it draws
// from the texts it shows, and where its default selections fall in lists shorter than the
// defaults. Its loop checks are engine/loop_checks.h, its totals engine/capacity_arithmetic.h.
#pragma once

#include <string>

#include "base/arithmetic.h"

namespace corvana::forms {

using base::Int16;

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

}  // namespace corvana::forms
