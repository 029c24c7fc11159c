// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Values print in plain decimal as the shortest text that reads back as the same float. 3 ×
    // 16.67f is not exactly 50.01 in single precision, so it prints with more digits. -0.0 prints
    // as "0".
    for (const auto& c : cases)
        EXPECT_EQ(ShortestDecimalText(c.value), c.text) << c.text;
}

TEST(ExplorerState, DefaultsFallOnTheNearestEntry)
{
    // In these cases the first argument is clamped into the index range of a list whose size is
    // the second. An empty list gives -1.
    EXPECT_EQ(NearestEntry(1, 25), 1);
    EXPECT_EQ(NearestEntry(4, 9), 4);
    EXPECT_EQ(NearestEntry(4, 4), 3);  // 9 outputs: units list 0 … 3
    EXPECT_EQ(NearestEntry(1, 1), 0);
    EXPECT_EQ(NearestEntry(0, 0), -1);
    EXPECT_EQ(NearestEntry(-1, 5), 0);
}

}  // namespace
}  // namespace corvana::forms
