// SPDX-License-Identifier: GPL-3.0-or-later
// What the wizard's numeric boxes take: the key filter decides for each typed character; an edit
// that inserts several characters at once (a paste, a drop) goes in whole only when the filter
// would have taken each of them typed one by one at its place, and not at all otherwise.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace corvana::forms {

// The key rules of the numeric boxes: which characters a box takes in its present state.
enum class KeyRule {
    Digits,             // totals, the common C1 range, a common capacity
    DigitsAndPoint,     // the split C1 range, a split capacity
    AtMostThreeDigits,  // the allowed error: three characters at most, then only Backspace
    NoKeys,             // the capacity box while neither common nor split is chosen
};

// Whether a box with the rule and the text takes the key (Backspace is '\b').
bool KeyAccepted(KeyRule rule, const std::string& text, char key);

// How many characters a box with the rule holds at most; none for no limit.
std::optional<std::size_t> KeyRuleLength(KeyRule rule);

// A character of a box as the key filter sees it: ASCII as it is, anything else a code no box
// takes ('\x7f'); backspace is '\b'.
char KeyCode(char32_t character);

struct FilteredEdit {
    std::u32string text;  // what the box holds afterwards
    std::size_t cursor;   // where the caret goes
    std::size_t anchor;   // the selection's other end; the cursor when nothing is selected
    bool refused;         // the inserted run was refused and the box holds what it held
};

// The box held `before` and an edit left `after`. The inserted run is what lies between the
// common beginning and end of both, without the blanks around it (a spreadsheet cell comes with
// its line end). Each of its characters is offered to `accepts` with the text the box would hold
// at that moment (the filter may depend on it: the allowed-error box takes three characters at
// most). One refused character refuses the whole run: "12.5" in a box of whole numbers is not
// "125", and "1e3" is not "13". A run of nothing but blanks is refused too, and a backspace is
// never inserted. A refused edit gives back `before` with the replaced part selected again.
FilteredEdit FilterEdit(
    const std::u32string& before, const std::u32string& after,
    const std::function<bool(const std::u32string& current, char key)>& accepts);

}  // namespace corvana::forms
