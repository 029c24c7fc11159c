// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/numeric_input.h"

#include <algorithm>
#include <string_view>

namespace corvana::forms {

namespace {

constexpr char kBackspaceKey = '\b';
constexpr char kRefusedKey = '\x7f';
// Serves both as the key limit of the allowed-error box and as the length KeyRuleLength reports.
constexpr std::size_t kAllowedErrorLength = 3;

// Blanks a copied cell or a line brings along: spaces (also the ideographic and the no-break
// one), tabs and line ends.
bool isBlank(char32_t character)
{
    // The range '\t' through '\r' covers tab, line feed, vertical tab, form feed and carriage
    // return.
    return character == U' ' || (character >= U'\t' && character <= U'\r') ||
           character == U'\u00a0' || character == U'\u3000';
}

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
            // At three characters only Backspace is taken. A box already longer than three, set
            // without the filter, takes no key at all.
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
    // Full-width digits and every other non-ASCII character become '\x7f', which no rule accepts,
    // so a paste holding one is refused whole.
    return character < 128 ? static_cast<char>(character) : kRefusedKey;
}

FilteredEdit FilterEdit(const std::u32string& before, const std::u32string& after,
                        const std::function<bool(const std::u32string& current, char key)>& accepts)
{
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    // The suffix stops where the prefix ends, so the two never overlap. For example, "12" edited
    // to "1562" gives prefix 1 ("1"), suffix 1 ("2") and run "56".
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const std::u32string_view run =
        std::u32string_view(after).substr(prefix, after.size() - prefix - suffix);
    const std::u32string head = before.substr(0, prefix);
    const std::u32string tail = before.substr(before.size() - suffix);

    const std::size_t first = std::find_if_not(run.begin(), run.end(), isBlank) - run.begin();
    const std::size_t last = std::find_if_not(run.rbegin(), run.rend(), isBlank) - run.rbegin();
    const std::u32string_view inserted =
        first == run.size() ? run.substr(0, 0) : run.substr(first, run.size() - first - last);

    // An empty run, as after a deletion, is not refused: the loop takes nothing and head and tail
    // are joined.
    bool refused = !run.empty() && inserted.empty();
    std::u32string kept;
    for (const char32_t character : inserted) {
        const char code = KeyCode(character);
        // Each character is checked against the text built so far. With "12" in the allowed-error
        // box and "34" pasted, '3' is offered with "12" and taken, then '4' is offered with "123"
        // and refused, so nothing goes in.
        if (code == kBackspaceKey || !accepts(head + kept + tail, code)) {
            refused = true;
            break;
        }
        kept += character;
    }
    if (refused)
        return {before, before.size() - suffix, prefix, true};
    const std::size_t cursor = head.size() + kept.size();
    return {head + kept + tail, cursor, cursor, false};
}

}  // namespace corvana::forms
