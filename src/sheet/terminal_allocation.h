// SPDX-License-Identifier: GPL-3.0-or-later
// Which control terminal carries which output of a scheme: function codes (A1 … Cs, G1 … Gc),
// coding numbers, drive capacities and the columns of the terminal table, in single numbering
// or running over the master and slave units.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/arithmetic.h"
#include "base/error.h"
#include "base/message.h"
#include "engine/scheme_params.h"

namespace corvana::sheet {

using base::Int16;

// The code of output n: split outputs phase by phase (A, B, C), common outputs G, the common ones
// first or last. 16-bit arithmetic; an overflow throws.
// c common loops, s split loops per phase.
std::string GetFunctionCode(Int16 n, Int16 c, Int16 s, bool commonOutputsFirst);

// The coding number of every used output, element i for output i + 1: the three phases of a split
// loop share their factor, outputs beyond the fifth of a group repeat its fifth factor. No used
// outputs, a coding text with fewer than five factors or a factor that is no number throw.
std::vector<Int16> GetCodingNumbers(Int16 c, Int16 s, const std::string& codingCommon,
                                    const std::string& codingSplit, bool commonOutputsFirst);

// The drive capacity text of a split output: an integer when the value or its one-decimal
// rounding has no fraction, else one decimal in the "#.0" pattern (16.67 → 16.7, 0.5 → .5,
// 50.01 → 50).
std::string CapacityText(float value);

// The position of the coding text in the coding table, 0 when it is none of its entries.
int CodingIndexOf(const std::string& codingText);

// The caption of every block of the slave layout, with u terminals per unit.
base::Message SlaveLayoutCaption(Int16 unitOutputs);

enum class ColumnKind { Used, Empty, Blank };

struct TerminalColumn {
    Int16 position = 0;    // t, 1-based across all blocks
    Int16 unitNumber = 0;  // the terminal's number on its own unit (slave layout only)
    ColumnKind kind = ColumnKind::Blank;
    Int16 shown = 0;   // the row "控制端子编号" (used and empty columns)
    Int16 output = 0;  // the output a used column carries
};

struct TerminalLayout {
    Int16 blocks = 0;                     // B = ⌈totalOutputs / 18⌉
    Int16 columnsPerBlock = 0;            // P = ⌈totalOutputs / B⌉
    Int16 usedOutputs = 0;                // U = c + 3s
    Int16 unitOutputs = 0;                // u = totalOutputs \ 3
    bool slaveLayout = false;             // the model has slave units
    bool slaveNumbering = false;          // …and the loops were placed on the units
    std::vector<TerminalColumn> columns;  // B × P, in position order
};

// totalOutputs 0 is the division-by-zero error.
TerminalLayout LayoutTerminals(const engine::SchemeParams& scheme,
                               const engine::DrawingContext& context);

// A value of the allocation, or the error that computing it gave. The sheet meets the error
// where it draws the value: the box of a function code shows at each place the code is drawn,
// a drive capacity that cannot be computed stops the drawing at its column.
template <typename T>
struct Computed {
    std::optional<T> value;
    std::optional<base::Error> error;

    // The value, or the error thrown.
    const T& get() const
    {
        if (error)
            throw *error;
        return *value;
    }
};

struct OutputAssignment {
    Int16 output = 0;
    Computed<std::string> functionCode;
    bool common = false;                 // the function code is a G code
    std::optional<Int16> codingNumber;   // none beyond the coding numbers (or without them)
    Computed<std::string> capacityText;  // with a coding number: common the decimal integer,
                                         // split CapacityText
};

struct TerminalAllocation {
    TerminalLayout layout;
    // Every output the sheet draws: 1 … U, the outputs of the unit columns and the two
    // neighbours a split figure takes, whichever reaches furthest.
    std::vector<OutputAssignment> outputs;
    std::optional<base::Error> codingNumbersError;  // no coding numbers at all
    int commonCodingIndex = 0;
    int splitCodingIndex = 0;
    base::Message caption;  // slave layout only

    // Output n; an n outside the list is the subscript error.
    const OutputAssignment& output(int n) const;
};

// The whole allocation at once, from which the sheet draws. The layout's own failures (no
// outputs, 16-bit overflows) throw; the coding numbers' failure is kept and, when given, reported
// at once through reportCodingNumbers (the sheet shows its box there); every other failure stays
// with the value it belongs to.
TerminalAllocation AllocateTerminals(
    const engine::SchemeParams& scheme, const engine::DrawingContext& context,
    const std::function<void(const base::Error&)>& reportCodingNumbers = {});

// The drive capacity text of an output with its coding number, by its group.
std::string DriveCapacityText(bool common, Int16 codingNumber, const engine::SchemeParams& scheme);

}  // namespace corvana::sheet
