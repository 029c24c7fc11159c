// SPDX-License-Identifier: GPL-3.0-or-later
// The scheme search written out step by step, kept deliberately plain, against which the tests
// hold the real search: records as texts in their slots, duplicate tests by substring search over
// every stored record, every candidate item read when its walk reaches it, the ordering one total
// value at a time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "engine/scheme_search.h"
#include "engine/wizard_state.h"

namespace corvana::engine::literal {

using Records = std::vector<std::string>;
using Steps = std::vector<Int16>;

struct RunOutcome {
    SearchStatus status = SearchStatus::Completed;
    Records records;
    std::optional<base::ErrorKind> error;
    Steps steps;
    int runsBegun = 0;
    Int16 commonTotal = 0;
    Int16 splitTotal = 0;
    Int16 commonLoops = 0;
    Int16 splitLoops = 0;
    Records schemeEntries;
};

// The records of the schemes, as the edges write them.
Records RecordsOf(const std::vector<SchemeParams>& schemes);

// What a run left in the state it was given: the totals it derived, the loops it chose, the
// records of its list.
void TakeRunState(RunOutcome& outcome, const WizardState& state);

// The records ordered by their distance from the total, as the plain search orders them.
Records literalOrder(const Records& records, Int16 totalCapacity, Int16 allowedError);

// The plain search over a copy of the state, cancelled at the given progress step (0: never).
RunOutcome runLiteral(WizardState state, int cancelAtStep);

}  // namespace corvana::engine::literal
