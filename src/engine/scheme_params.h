// SPDX-License-Identifier: GPL-3.0-or-later
// One scheme as it travels through the system: a SchemeParams value from the search to the list,
// the sheet and the report; its record text
// "total|c1Common|c1Split|codingCommon|codingSplit|loopsCommon|loopsSplit||" only where a
// scheme enters or leaves the program (--record, --records, the report's record line); the entry
// text of the scheme list; and the drawing context that accompanies a scheme to the sheet.
#pragma once

#include <string>
#include <string_view>

#include "base/arithmetic.h"
#include "base/message.h"

namespace corvana::engine {

using base::Int16;

struct SchemeParams {
    Int16 total = 0;
    Int16 c1Common = 0;
    float c1Split = 0.0f;
    std::string codingCommon = "1:1:1:1:1";
    std::string codingSplit = "1:1:1:1:1";
    Int16 loopsCommon = 0;
    Int16 loopsSplit = 0;

    bool operator==(const SchemeParams& o) const
    {
        return total == o.total && c1Common == o.c1Common && c1Split == o.c1Split &&
               codingCommon == o.codingCommon && codingSplit == o.codingSplit &&
               loopsCommon == o.loopsCommon && loopsSplit == o.loopsSplit;
    }
};

// What the sheet reads beside the record: the model and the loops placed on each unit.
struct DrawingContext {
    std::string modelName;
    Int16 totalOutputs = 0;
    bool hasSlaveUnits = false;
    bool commonOutputsFirst = false;
    Int16 masterLoops = 0;
    Int16 slave1Loops = 0;
    Int16 slave2Loops = 0;
};

// The record text; c1Split in the general text of a single (5, 16.67, 0).
std::string FormatSchemeRecord(const SchemeParams& params);

// The scheme as its record keeps it: c1Split as the single its seven significant digits read
// back as. The search stores its schemes so, and the explorer draws so, as they always have
// through the record text: the sheets and reports of a scheme stay what they were. Its record
// is the record of the original: the single read back is the one nearest the seven digits, so
// it is no farther from them than the original and rounds to them again.
SchemeParams RecordedScheme(const SchemeParams& params);

// Every "||" removed, the rest split at "|", fields 0 to 6 converted (integers rounded half to
// even). Fewer than seven fields is the subscript error, a field that is no number the
// type-mismatch error, a number beyond 16 bits the overflow error.
SchemeParams ParseSchemeRecord(std::string_view record);

// Why the record cannot be a scheme of the model in its context, or empty when it can: a loop
// count below 0, more outputs than the controller has (common + 3 × split), or unit loops
// beyond the totalOutputs \ 3 that each unit offers. Every scheme the windows produce passes; a
// record written by hand may not, and its sheet would be as large as its loop counts.
base::Message SchemeFitProblem(const SchemeParams& scheme, const DrawingContext& context);

// The step 9 list entry of a scheme, with the fields as they stand in its record text:
// 总容量:145KVar  C1-共:10KVar  分:8.33KVar  编码-共:1:2:4:8:8  分:1:2:2:2:2  回路-共:3  分:2
base::Message SchemeEntryText(const SchemeParams& scheme);

}  // namespace corvana::engine
