// Splitting and replacing as the system's texts are taken apart: every piece is kept, empty ones
// included, and replacements scan left to right without overlapping.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvana::base {

// "a||b" split at "||" gives a and b; "" gives one empty piece; "a|" at "|" gives a and "".
std::vector<std::string> splitText(std::string_view text, std::string_view separator);

// Every occurrence of `what`, found left to right after the previous replacement, replaced.
std::string replaceAll(std::string_view text, std::string_view what, std::string_view with);

}  // namespace corvana::base
