// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's rules that need no window: the texts of its values and totals, and where its
// default selections fall in lists shorter than the defaults. Its loop checks are
// engine/loop_checks.h, its totals engine/capacity_arithmetic.h.
#pragma once

#include <string>

#include "base/arithmetic.h"

namespace corvana::forms {

using base::Int16;

// The shortest decimal text that reads back as the same single, never in exponent form:
// 150, 50.01, 0.1, 16777216.
std::string ShortestDecimalText(float value);

// The entry a default selection falls on in a list of `count` entries: the wanted one when the
// list has it, else the nearest one there is; -1 for an empty list.
int NearestEntry(int wanted, int count);

}  // namespace corvana::forms
