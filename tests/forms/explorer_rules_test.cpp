#include "forms/explorer_rules.h"

#include <gtest/gtest.h>

#include "error_matchers.h"

namespace corvana::forms {

namespace {

using base::ErrorKind;
using test::failsWith;

TEST(ExplorerState, ShortestDecimalTextNeverUsesAnExponent)
{
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {150.0f, "150"},
        {50.01f, "50.01"},
        {0.1f, "0.1"},
        {0.5f, "0.5"},
        {3.0f * 16.67f, "50.010002"},  // the shortest text that reads back as this single
        {16777216.0f, "16777216"},
        {1e10f, "10000000000"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {-2.5f, "-2.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortestDecimalText(c.value), c.text) << c.text;
}

TEST(ExplorerState, TheRecordIsReadFromTheShownTexts)
{
    EXPECT_EQ(ExplorerSchemeRecord({"540", "30", "10", "1:2:4:8:8", "1:1:1:1:1", "4", "3"}),
              "540|30|10|1:2:4:8:8|1:1:1:1:1|4|3||");
    // A total with a fraction is read as the record's field is: rounded half to even.
    EXPECT_EQ(ExplorerSchemeRecord({"50.5", "0", "16.5", "1:1:1:1:1", "1:2:2:2:2", "0", "1"}),
              "50|0|16.5|1:1:1:1:1|1:2:2:2:2|0|1||");
    EXPECT_TRUE(failsWith(
        [] {
            ExplorerSchemeRecord({"66600", "0", "200", "1:1:1:1:1", "1:2:4:8:8", "0", "16"});
        },
        ErrorKind::Overflow));
}

TEST(ExplorerState, DefaultsFallOnTheNearestEntry)
{
    EXPECT_EQ(NearestEntry(1, 25), 1);
    EXPECT_EQ(NearestEntry(4, 9), 4);
    EXPECT_EQ(NearestEntry(4, 4), 3);  // 9 outputs: units list 0 … 3
    EXPECT_EQ(NearestEntry(1, 1), 0);
    EXPECT_EQ(NearestEntry(0, 0), -1);
    EXPECT_EQ(NearestEntry(-1, 5), 0);
}

}  // namespace
}  // namespace corvana::forms
