// SPDX-License-Identifier: GPL-3.0-or-later
// The scheme search: enumerates the choices left to the system, tests each candidate's common
// and split group, stores the accepted ones as records (at most 1000), then orders them by their
// distance from the required total and drops those outside its tolerance band.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/translatable.h"
#include "engine/search_pacing.h"
#include "engine/wizard_state.h"

namespace corvana::engine {

inline constexpr int kSchemeLimit = 1000;
inline constexpr int kProgressScale = 500;
inline const base::Message kNoSchemeMessage =
    CORVANA_TEXT("Engine", "当前设置选择下，无合适方案！");
inline const base::Message kSchemeListPrompt =
    CORVANA_TEXT("Engine", "请选择该下拉框列表中的方案名称，再点击相应的按钮进行查看等操作！");

enum class SearchStatus { Completed, Cancelled, Failed };

struct SearchResult {
    SearchStatus status = SearchStatus::Completed;
    // Completed: the ordered, band-filtered schemes (empty: no suitable scheme). Cancelled or
    // failed: the schemes stored until then, unordered; the scheme list stays empty.
    std::vector<SchemeParams> schemes;
    std::optional<base::Error> error;  // Failed only
};

// The whole run on the state the requirement checks derived. Writes commonTotal and splitTotal
// in ratio mode, the last loop pair tried when loops are enumerated, and schemes (the ordered
// schemes after a completed run, empty otherwise). Errors of the run (overflow, a
// candidate that is no number) end it as Failed; nothing escapes.
SearchResult GenerateSchemes(WizardState& state, SearchPacing& pacing);

// Exact totals first, then totals below the requirement from the nearest downwards, then totals
// above it from the nearest upwards, each in storage order; totals outside the tolerance band of
// the required total are dropped.
std::vector<SchemeParams> OrderSchemes(const std::vector<SchemeParams>& schemes,
                                       base::Int16 totalCapacity, base::Int16 allowedError);

}  // namespace corvana::engine
