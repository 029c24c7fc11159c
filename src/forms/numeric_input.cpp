// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/numeric_input.h"

namespace corvana::forms {

namespace {

constexpr char kBackspaceKey = '\b';
constexpr char kRefusedKey = '\x7f';
constexpr std::size_t kAllowedErrorLength = 3;

}  // namespace

bool KeyAccepted(KeyRule rule, const std::string& text, char key)
{
    const bool digitOrBack = (key >= '0' && key <= '9') || key == kBackspaceKey;
    switch (rule) {
        case KeyRule::Digits:
            return digitOrBack;
        case KeyRule::DigitsAndPoint:
            return digitOrBack || key == '.';
        case KeyRule::AtMostThreeDigits:
            if (text.size() < kAllowedErrorLength)
                return digitOrBack;
            return text.size() == kAllowedErrorLength && key == kBackspaceKey;
        case KeyRule::NoKeys:
            return false;
    }
    return false;
}

std::optional<std::size_t> KeyRuleLength(KeyRule rule)
{
    if (rule == KeyRule::AtMostThreeDigits)
        return kAllowedErrorLength;
    return std::nullopt;
}

char KeyCode(char32_t character)
{
    return character < 128 ? static_cast<char>(character) : kRefusedKey;
}

FilteredEdit FilterEdit(const std::u32string& before, const std::u32string& after,
                        const std::function<bool(const std::u32string& current, char key)>& accepts)
{
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const std::u32string inserted = after.substr(prefix, after.size() - prefix - suffix);
    const std::u32string head = before.substr(0, prefix);
    const std::u32string tail = before.substr(before.size() - suffix);

    std::u32string kept;
    for (const char32_t character : inserted) {
        const char code = KeyCode(character);
        if (code != kBackspaceKey && accepts(head + kept + tail, code))
            kept += character;
    }
    return {head + kept + tail, head.size() + kept.size()};
}

}  // namespace corvana::forms
