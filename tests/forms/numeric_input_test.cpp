// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/numeric_input.h"

#include <gtest/gtest.h>

namespace corvana::forms {
namespace {

bool digits(const std::u32string&, char key)
{
    return key >= '0' && key <= '9';
}

// At most three characters, like the allowed-error box.
bool threeDigits(const std::u32string& current, char key)
{
    return current.size() < 3 && digits(current, key);
}

TEST(FilterEdit, AnInsertedRunGoesInWholeOrNotAtAll)
{
    const struct {
        const char32_t* before;
        const char32_t* after;
        bool limited;
        const char32_t* result;
        std::size_t anchor;
        std::size_t cursor;
    } cases[] = {
        {U"", U"150", false, U"150", 3, 3},       // a paste into an empty box
        {U"", U"1a50", false, U"", 0, 0},         // one refused character refuses the paste
        {U"", U"12.5", false, U"", 0, 0},         // not 125
        {U"15", U"1a5", false, U"15", 1, 1},      // typed 'a' in the middle: refused
        {U"100", U"1x0", false, U"100", 1, 2},    // the replaced selection is selected again
        {U"100", U"6", true, U"6", 1, 1},         // a selection typed over frees its room
        {U"150", U"15", false, U"15", 2, 2},      // deleting is no insertion
        {U"150", U"", false, U"", 0, 0},          // nor is cutting everything
        {U"5", U"51234", true, U"5", 1, 1},       // the box would fill up before the run ends
        {U"5", U"512", true, U"512", 3, 3},       // ... or not
        {U"", U"１５０", false, U"", 0, 0},       // full-width digits are no digits
        {U"12", U"1\b2", false, U"12", 1, 1},     // a backspace is never inserted
        {U"9", U"0129", false, U"0129", 3, 3},    // inserted before the old text
        {U"", U" 42\r\n", false, U"42", 2, 2},    // a spreadsheet cell: blanks around dropped
        {U"1", U"1\t\u3000", false, U"1", 1, 1},  // nothing but blanks is nothing to insert
        {U"", U"4 2", false, U"", 0, 0},          // a blank inside is a refused character
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const FilteredEdit edit = FilterEdit(c.before, c.after, c.limited ? threeDigits : digits);
        const std::u32string result(c.result);
        EXPECT_EQ(edit.text, result) << "case " << i;
        EXPECT_EQ(edit.refused, result == c.before && std::u32string(c.after) != c.before)
            << "case " << i;
        EXPECT_EQ(edit.anchor, c.anchor) << "case " << i;
        EXPECT_EQ(edit.cursor, c.cursor) << "case " << i;
    }
    EXPECT_EQ(KeyCode(U'7'), '7');
    EXPECT_EQ(KeyCode(U'五'), '\x7f');
}

TEST(KeyAccepted, TheRulesOfTheNumericBoxes)
{
    const struct {
        KeyRule rule;
        const char* text;
        char key;
        bool accepted;
    } cases[] = {
        {KeyRule::Digits, "", '7', true},
        {KeyRule::Digits, "1", '.', false},
        {KeyRule::Digits, "1", '\b', true},
        {KeyRule::Digits, "", '-', false},
        {KeyRule::DigitsAndPoint, "16", '.', true},
        {KeyRule::DigitsAndPoint, "", 'e', false},
        {KeyRule::AtMostThreeDigits, "10", '0', true},
        {KeyRule::AtMostThreeDigits, "100", '0', false},
        {KeyRule::AtMostThreeDigits, "100", '\b', true},
        {KeyRule::AtMostThreeDigits, "1000", '\b', false},  // only a typed text of three
        {KeyRule::NoKeys, "", '1', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyAccepted(c.rule, c.text, c.key), c.accepted) << c.text << " + " << c.key;
}

}  // namespace
}  // namespace corvana::forms
