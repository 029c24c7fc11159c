// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/cli/cli_json.h"

#include <cmath>
#include <cstdint>

namespace corvana::cli {

namespace {

// Every whole number up to 2^53 is a double exactly; beyond, the integer would claim digits the
// double does not hold.
constexpr double kLargestExactWhole = 9007199254740992.0;

}  // namespace

Json JsonNumber(double value)
{
    if (!std::isfinite(value))
        return nullptr;
    // The library writes a whole double as 150.0; kWh, kvar and yuan read better as 150, and the
    // integer drops the sign of a -0 that a product of 0 and a rebate leaves.
    if (std::trunc(value) == value && std::abs(value) <= kLargestExactWhole)
        return static_cast<std::int64_t>(value);
    return value;
}

Json JsonNumber(const std::optional<double>& value)
{
    return value ? JsonNumber(*value) : Json(nullptr);
}

std::string JsonLine(const Json& value)
{
    // No text of ours holds a byte that is not UTF-8 (a bills file's GB18030 is converted as it is
    // read); should one slip through, it shows as U+FFFD rather than stopping the output midway.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace corvana::cli
