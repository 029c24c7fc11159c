// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/coding_table.h"

#include <gtest/gtest.h>

#include "error_matchers.h"

namespace corvana::engine {
namespace {

using base::ErrorKind;
using test::failsWith;

// A coding's units over k outputs are the running sum of its factors, so 1:2:4:8:8 gives 1, 3, 7,
// 15, 23. The index order is fixed and is checked both ways, through CodingText and through
// indexOf on the standard table.
TEST(CodingTable, TextsCumulativeUnitsAndLastFactorsInTheirFixedOrder)
{
    const struct {
        const char* text;
        std::array<Int16, 5> cumulative;
        Int16 last;
    } rows[kCodingCount] = {
        {"1:1:1:1:1", {1, 2, 3, 4, 5}, 1},   {"1:2:2:2:2", {1, 3, 5, 7, 9}, 2},
        {"1:2:4:4:4", {1, 3, 7, 11, 15}, 4}, {"1:2:4:8:8", {1, 3, 7, 15, 23}, 8},
        {"1:1:2:2:2", {1, 2, 4, 6, 8}, 2},   {"1:1:2:4:4", {1, 2, 4, 8, 12}, 4},
        {"1:1:2:4:8", {1, 2, 4, 8, 16}, 8},  {"1:2:3:3:3", {1, 3, 6, 9, 12}, 3},
        {"1:2:3:6:6", {1, 3, 6, 12, 18}, 6}, {"1:1:2:3:3", {1, 2, 4, 7, 10}, 3},
        {"1:1:2:3:6", {1, 2, 4, 7, 13}, 6},
    };
    const CodingTable& table = CodingTable::standard();
    for (int c = 0; c < kCodingCount; ++c) {
        EXPECT_EQ(CodingText(c), rows[c].text);
        EXPECT_EQ(table.indexOf(rows[c].text), c);
        EXPECT_EQ(Factor(c, 5), rows[c].last);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(CodingUnits(c, static_cast<Int16>(k + 1)), rows[c].cumulative[k])
                << c << ' ' << k;
    }
    // indexOf matches whole texts only: a four-factor prefix or the empty text gives -1.
    EXPECT_EQ(table.indexOf("1:2:4:8"), -1);
    EXPECT_EQ(table.indexOf(""), -1);
}

// Past the fifth output, each further output adds the last factor again. CodingUnits(3, 8) is 23 +
// 3 × 8 = 47, and CodingUnits(10, 6) is 13 + 6 = 19.
TEST(CodingUnits, OutputsBeyondTheFifthRepeatTheLastFactor)
{
    EXPECT_EQ(CodingUnits(3, 8), 47);
    EXPECT_EQ(CodingUnits(10, 6), 19);
    EXPECT_EQ(Factor(6, 7), 8);
    EXPECT_EQ(Factor(3, 3), 4);
    // Zero outputs give zero units. Up to 12 outputs, the units equal the running sum of Factor,
    // whose output index counts from 1.
    for (int c = 0; c < kCodingCount; ++c) {
        EXPECT_EQ(CodingUnits(c, 0), 0);
        Int16 sum = 0;
        for (int k = 1; k <= 12; ++k) {
            sum = static_cast<Int16>(sum + Factor(c, k));
            EXPECT_EQ(CodingUnits(c, static_cast<Int16>(k)), sum) << c << ' ' << k;
        }
    }
}

// Index errors come from a coding outside 0 … 10, output index 0 in Factor, or a negative count.
// Coding 6 at 5000 outputs gives 16 + 4995 × 8, which overflows. Coding 0 at 32767 fits exactly.
TEST(CodingUnits, BadIndicesAndHugeCountsAreErrors)
{
    EXPECT_TRUE(failsWith([] { CodingText(11); }, ErrorKind::SubscriptOutOfRange));
    EXPECT_TRUE(failsWith([] { CodingText(-1); }, ErrorKind::SubscriptOutOfRange));
    EXPECT_TRUE(failsWith([] { Factor(0, 0); }, ErrorKind::SubscriptOutOfRange));
    EXPECT_TRUE(failsWith([] { CodingUnits(0, -1); }, ErrorKind::SubscriptOutOfRange));
    EXPECT_TRUE(failsWith([] { CodingUnits(11, 3); }, ErrorKind::SubscriptOutOfRange));
    EXPECT_TRUE(failsWith([] { CodingUnits(6, 5000); }, ErrorKind::Overflow));
    EXPECT_EQ(CodingUnits(0, 32767), 32767);
}

// Codings whose first outputs factors match form a group, and only the lowest index of each group
// is listed. With 3 outputs, 1:2:4:4:4 and 1:2:4:8:8 both begin 1:2:4, so only 2 stays. Counts of
// 1 or less, negatives included, leave only 0. From 5 outputs on, every coding is distinct.
TEST(DistinctCodings, LowestIndexOfCodingsThatAgreeOnTheFirstOutputs)
{
    using Indices = std::vector<int>;
    const Indices all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const struct {
        Int16 outputs;
        Indices distinct;
    } cases[] = {
        {0, {0}},
        {1, {0}},
        {2, {0, 1}},
        {3, {0, 1, 2, 4, 7}},
        {4, {0, 1, 2, 3, 4, 5, 7, 8, 9}},
        {5, all},
        {6, all},
        {48, all},
        {-1, {0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DistinctCodings(c.outputs), c.distinct) << c.outputs;
        for (int coding = 0; coding < kCodingCount; ++coding)
            EXPECT_EQ(IsDistinctCoding(c.outputs, coding),
                      std::count(c.distinct.begin(), c.distinct.end(), coding) == 1);
    }
    // IsDistinctCoding gives false for a non-lowest member of a group and for index 11, with no
    // error.
    EXPECT_FALSE(IsDistinctCoding(3, 3));
    EXPECT_FALSE(IsDistinctCoding(4, 6));
    EXPECT_FALSE(IsDistinctCoding(4, 10));
    EXPECT_FALSE(IsDistinctCoding(5, 11));
}

}  // namespace
}  // namespace corvana::engine
