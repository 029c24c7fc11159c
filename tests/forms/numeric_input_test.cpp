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

TEST(FilterEdit, AnInsertedRunKeepsWhatTypingWouldHaveTaken)
{
    const struct {
        const char32_t* before;
        const char32_t* after;
        bool limited;
        const char32_t* kept;
        std::size_t cursor;
    } cases[] = {
        {U"", U"1a50", false, U"150", 3},    // a paste into an empty box
        {U"15", U"1a5", false, U"15", 1},    // typed 'a' in the middle: refused
        {U"100", U"1x0", false, U"10", 1},   // a selection replaced by a refused character
        {U"150", U"15", false, U"15", 2},    // deleting is no insertion
        {U"5", U"51234", true, U"512", 3},   // the box fills up as the run goes in
        {U"", U"１５０", false, U"", 0},     // full-width digits are no digits
        {U"12", U"1\b2", false, U"12", 1},   // a backspace is never inserted
        {U"9", U"0129", false, U"0129", 3},  // inserted before the old text
    };
    for (const auto& c : cases) {
        const FilteredEdit edit = FilterEdit(c.before, c.after, c.limited ? threeDigits : digits);
        EXPECT_EQ(edit.text, std::u32string(c.kept));
        EXPECT_EQ(edit.cursor, c.cursor);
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
