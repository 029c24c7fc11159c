// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/explorer_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/error.h"
#include "base/number_text.h"
#include "engine/coding_table.h"
#include "engine/scheme_params.h"

namespace corvana::forms {

using base::Error;
using base::ErrorKind;

std::string ShortestDecimalText(float value)
{
    if (!std::isfinite(value))
        throw Error(ErrorKind::Overflow);
    if (value == 0.0f)
        return "0";  // also for −0
    // Fixed notation of the largest single needs 39 digits and a sign.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

int NearestEntry(int wanted, int count)
{
    if (count <= 0)
        return -1;
    return std::clamp(wanted, 0, count - 1);
}

}  // namespace corvana::forms
