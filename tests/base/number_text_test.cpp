// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comma_locale.h"
#include "error_matchers.h"

namespace corvana::base {
namespace {

using test::failsWith;

TEST(TextToInt16, DecimalTextsRoundHalfToEven)
{
    const struct {
        const char* text;
        Int16 value;
    } cases[] = {
        {"142.5", 142},
        {"157.5", 158},
        {"24.5", 24},
        {"25.5", 26},
        {" 24 ", 24},
        {"\t7\t", 7},
        {"0", 0},
        {"-32768", -32768},
        {"+12", 12},
        {"-2.5", -2},
        {".5", 0},
        {"1.5", 2},
        {"5.", 5},
        {"007", 7},
        {"32767.4", 32767},
        {"-32768.5", -32768},
        {"0.0000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000001",
         0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textToInt16(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextToInt16, OutOfRangeIsOverflow)
{
    for (const std::string& text :
         std::vector<std::string>{"32767.5", "32768", "-32769", "99999999999999999999999999",
                                  "1" + std::string(400, '0')})
        EXPECT_TRUE(failsWith([&] { textToInt16(text); }, ErrorKind::Overflow)) << text;
}

TEST(TextToNumber, AnythingButADecimalNumberIsATypeMismatch)
{
    for (const char* text :
         {"",      " ",   "abc", "12a",  "1e3",  "1E3", ".",   "-",    "+",   "1.2.3",
          "1,000", "inf", "nan", "0x10", "&H10", "--1", "1 2", "１２", "1;2", "\n5"}) {
        EXPECT_TRUE(failsWith([&] { textToInt16(text); }, ErrorKind::TypeMismatch))
            << '"' << text << '"';
        EXPECT_TRUE(failsWith([&] { textToSingle(text); }, ErrorKind::TypeMismatch))
            << '"' << text << '"';
    }
}

TEST(TextToSingle, ReadsAsSinglePrecision)
{
    EXPECT_EQ(textToSingle("16.67"), 16.67f);
    EXPECT_EQ(textToSingle(".33"), 0.33f);
    EXPECT_EQ(textToSingle(" 8.33 "), 8.33f);
    EXPECT_EQ(textToSingle("-5"), -5.0f);
    EXPECT_TRUE(failsWith([] { textToSingle("1" + std::string(40, '0')); }, ErrorKind::Overflow));
}

TEST(GeneralText, SevenSignificantDigitsWithoutExponent)
{
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {5.0f, "5"},
        {25.0f, "25"},
        {100.0f, "100"},
        {16.67f, "16.67"},
        {8.33f, "8.33"},
        {33.33f, "33.33"},
        {0.33f, "0.33"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {50.01f, "50.01"},
        {-2.5f, "-2.5"},
        {1234567.0f, "1234567"},
        {12345678.0f, "12345680"},
        {1e10f, "10000000000"},
        {0.00001234f, "0.00001234"},
        {74.97f, "74.97"},
        {9.0f * 8.33f, "74.97"},
        {999999.94f, "999999.9"},
        {9999999.0f, "9999999"},
        {0.99999997f, "0.9999999"},
        {0.999999999f, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(generalText(c.value), c.text) << c.value;
}

TEST(HashDecimals, TwoDecimalsRoundHalfAwayOnTheBinaryValue)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.125, ".13"},  // an exact half: away from zero
        {0.375, ".38"},
        {1.625, "1.63"},
        {-0.125, "-.13"},
        {2.675, "2.67"},  // binary value just below the half
        {1.005, "1.00"},
        {16.675f, "16.67"},  // the single lies below the half
        {16.665f, "16.67"},  // and this one above it
        {33.333332f, "33.33"},
        {16.666666f, "16.67"},
        {11.111111f, "11.11"},
        {0.5, ".50"},
        {0.0, ".00"},
        {0.004, ".00"},
        {-0.004, ".00"},
        {0.999, "1.00"},
        {99.999, "100.00"},
        {5.001f, "5.00"},
        {12345.678, "12345.68"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatHash00(c.value), c.text) << c.value;
}

TEST(HashDecimals, OneDecimal)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.5, ".5"},    {0.25, ".3"},    {0.75, ".8"},     {2.25, "2.3"}, {-2.25, "-2.3"},
        {16.7, "16.7"}, {16.67, "16.7"}, {0.04, ".0"},     {1.05, "1.1"}, {0.35, ".3"},
        {33.3, "33.3"}, {9.96, "10.0"},  {250.0, "250.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatHash0(c.value), c.text) << c.value;
}

// A window runs in the user's locale: a decimal comma there changes no text the system reads or
// writes.
TEST(NumberTexts, APointWhateverTheLocale)
{
    CORVANA_WITH_COMMA_LOCALE(german);
    EXPECT_EQ(textToDouble("16.67"), 16.67);
    EXPECT_EQ(textToSingle(" 8.33 "), 8.33F);
    EXPECT_THROW(textToDouble("16,67"), Error);
    EXPECT_EQ(leadingNumber("1.2.3"), 1.2);
    EXPECT_EQ(generalText(8.33F), "8.33");
    EXPECT_EQ(formatHash00(0.5), ".50");
    EXPECT_EQ(formatHash0(16.67), "16.7");
    EXPECT_EQ(trimmedFixedText(2563.891, 2), "2563.89");
}

}  // namespace
}  // namespace corvana::base
