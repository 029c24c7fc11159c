// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/translatable.h"

#include <vector>

namespace corvana::base {

std::string FillTemplate(std::string_view pattern, const std::vector<std::string>& args)
{
    std::string text;
    text.reserve(pattern.size() + 16 * args.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                text += args[n];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

std::optional<Language> LanguageNamed(std::string_view code)
{
    std::string language;
    for (const char c : code.substr(0, code.find_first_of("_-")))
        language += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (language == "zh")
        return Language::Chinese;
    if (language == "en")
        return Language::English;
    return std::nullopt;
}

}  // namespace corvana::base
