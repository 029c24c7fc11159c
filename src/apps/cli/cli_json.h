// SPDX-License-Identifier: GPL-3.0-or-later
// How corvana-cli's JSON (need, report, tariff and bills with --json) holds its numbers and is
// written: through nlohmann's library, keys in the order the command sets them.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace corvana::cli {

// The order of the keys is part of the output: a reader compares runs line by line.
using Json = nlohmann::ordered_json;

// A number as JSON: a whole number exactly as an integer (150, not 150.0; 0 for -0), any other
// finite number as the shortest text the library writes for it, and a result beyond any number
// (JSON has no infinities) as null, as is a value that does not apply.
Json JsonNumber(double value);
Json JsonNumber(const std::optional<double>& value);

// One line of compact JSON, its texts in UTF-8 as they are (月份 stays 月份).
std::string JsonLine(const Json& value);

}  // namespace corvana::cli
