// SPDX-License-Identifier: GPL-3.0-or-later
// What a group of capacitors delivers and how a requirement is divided and bounded: the common
// and split shares of a total, the tolerance band, the split C1 derived from a split total, and
// the scheme total.
#pragma once

#include <string>

#include "base/arithmetic.h"

namespace corvana::engine {

using base::Int16;

struct GroupTotals {
    Int16 common = 0;
    Int16 split = 0;
    bool operator==(const GroupTotals& o) const { return common == o.common && split == o.split; }
};

// Each part rounded on its own from the ratio partCommon : partSplit; the two may miss the
// total by one (5 at 2:1 gives 3 and 2).
GroupTotals ShareOfTotal(Int16 total, Int16 partCommon, Int16 partSplit);

struct Band {
    Int16 low = 0;
    Int16 high = 0;
    // Both ends included.
    bool contains(double value) const { return low <= value && value <= high; }
    bool operator==(const Band& o) const { return low == o.low && high == o.high; }
};

// round((1 ∓ e / 100) × value), computed in double precision, halves to even.
Band ToleranceBand(Int16 value, Int16 errorPercent);

struct SplitC1 {
    float c1 = 0.0f;
    bool acceptable = false;
};

// splitTotal / splitUnits as a single; a fraction is cut to "#.00" and acceptable only when
// those two decimals are 33 or 67. No units: C1 0, acceptable.
SplitC1 SplitC1FromTotal(Int16 splitTotal, Int16 splitUnits);

// How a typed split capacity or C1 bound fares against the rule that a fraction must be a
// third: no point or the decimals "33"/"67" pass; two points or other decimals do not.
enum class SplitDecimals { Allowed, TooManyPoints, NotAThird };
SplitDecimals CheckSplitDecimals(const std::string& text);

// 3 × CodingUnits: the single-phase capacitors of n split loops, all three phases.
Int16 SplitUnits(int coding, Int16 loops);

// What the capacitors of a scheme add up to: the common product commonUnits × c1Common in 16-bit
// integers (beyond them the overflow error), the split product splitUnits × c1Split and the sum
// in single precision. The explorer shows the three; the scheme's total is the sum rounded.
struct CapacityTotals {
    Int16 common = 0;
    float split = 0.0f;
    float total = 0.0f;
};
CapacityTotals ComputeCapacityTotals(Int16 commonUnits, Int16 c1Common, Int16 splitUnits,
                                     float c1Split);

// The total of ComputeCapacityTotals rounded to a 16-bit integer, halves to even.
Int16 SchemeTotal(Int16 commonUnits, Int16 c1Common, Int16 splitUnits, float c1Split);

}  // namespace corvana::engine
