// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/capacity_arithmetic.h"

#include <gtest/gtest.h>

#include "error_matchers.h"

namespace corvana::engine {
namespace {

using base::ErrorKind;
using test::failsWith;

// Each part is the total times its share of the ratio sum, rounded half to even on its own, so the
// parts need not add back to the total. 3 at 1:1 gives 1.5 twice, each rounded to 2. 7 at 10:1
// gives 6.36 and 0.64, so 6 and 1. Both ratio parts zero fails with Overflow.
TEST(ShareOfTotal, EachPartRoundedOnItsOwn)
{
    const struct {
        Int16 total, partCommon, partSplit;
        GroupTotals totals;
    } cases[] = {
        {100, 2, 1, {67, 33}}, {5, 2, 1, {3, 2}},
        {0, 2, 1, {0, 0}},     {150, 1, 1, {75, 75}},
        {3, 1, 1, {2, 2}},     {10, 1, 10, {1, 9}},
        {7, 10, 1, {6, 1}},    {32767, 1, 1, {16384, 16384}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShareOfTotal(c.total, c.partCommon, c.partSplit), c.totals) << c.total;
    EXPECT_TRUE(failsWith([] { ShareOfTotal(10, 0, 0); }, ErrorKind::Overflow));
}

// Each end is value ∓ value × error / 100, rounded half to even. 150 at 5 spans 142.5 to 157.5,
// giving 142 and 158. 10 at 25 spans 7.5 to 12.5, giving 8 and 12. An end past Int16, as 36000 for
// 30000 at 20, fails with Overflow.
TEST(ToleranceBand, RoundedHalfToEvenBothEndsIncluded)
{
    const struct {
        Int16 value, error;
        Band band;
    } cases[] = {
        {150, 5, {142, 158}}, {100, 5, {95, 105}}, {0, 5, {0, 0}},       {0, 20, {0, 0}},
        {67, 5, {64, 70}},    {33, 5, {31, 35}},   {100, 100, {0, 200}}, {10, 25, {8, 12}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToleranceBand(c.value, c.error), c.band) << c.value << ' ' << c.error;
    const Band band = ToleranceBand(150, 5);
    EXPECT_TRUE(band.contains(142));
    EXPECT_TRUE(band.contains(158));
    // contains compares floats against the rounded ends, so a value just outside either end is
    // rejected.
    EXPECT_FALSE(band.contains(141.99f));
    EXPECT_FALSE(band.contains(158.01f));
    EXPECT_TRUE(failsWith([] { ToleranceBand(30000, 20); }, ErrorKind::Overflow));
}

// c1 is the quotient shown to two decimals. The cases agree with acceptable meaning the exact
// quotient is a whole number or a whole number of thirds: 150/9 = 50/3 passes, while 100/9 and
// 25/2 do not. Zero units give 0 and pass.
TEST(SplitC1FromTotal, WholeOrThirdsAreAcceptable)
{
    const struct {
        Int16 splitTotal, splitUnits;
        float c1;
        bool acceptable;
    } cases[] = {
        {100, 3, 33.33f, true}, {100, 9, 11.11f, false}, {150, 9, 16.67f, true},
        {90, 9, 10.0f, true},   {0, 9, 0.0f, true},      {1, 3, 0.33f, true},
        {2, 3, 0.67f, true},    {50, 0, 0.0f, true},     {5001, 1000, 5.0f, false},
        {25, 2, 12.5f, false},  {200, 3, 66.67f, true},
    };
    for (const auto& c : cases) {
        const SplitC1 result = SplitC1FromTotal(c.splitTotal, c.splitUnits);
        EXPECT_EQ(result.c1, c.c1) << c.splitTotal << '/' << c.splitUnits;
        EXPECT_EQ(result.acceptable, c.acceptable) << c.splitTotal << '/' << c.splitUnits;
    }
}

TEST(SchemeTotal, CommonInIntegersSplitInSingle)
{
    // Three common loops of 1:2:4:8:8 at 10 and two split loops of 1:2:2:2:2 at 8.33.
    EXPECT_EQ(SplitUnits(1, 2), 9);
    EXPECT_EQ(SchemeTotal(7, 10, 9, 8.33f), 145);
    EXPECT_EQ(SchemeTotal(0, 0, 9, 16.67f), 150);
    EXPECT_EQ(SchemeTotal(5, 30, 0, 0.0f), 150);
    EXPECT_EQ(SchemeTotal(1, 0, 1, 0.5f), 0);  // 0.5 rounds to the even 0
    EXPECT_EQ(SchemeTotal(1, 1, 1, 0.5f), 2);  // 1.5 rounds to 2
    // 47 × 1000 and 3000 × 20 pass the Int16 limit. SplitUnits(6, 2000) is 3 × (16 + 1995 × 8) =
    // 47928, also too large.
    EXPECT_TRUE(failsWith([] { SchemeTotal(47, 1000, 0, 0.0f); }, ErrorKind::Overflow));
    EXPECT_TRUE(failsWith([] { SchemeTotal(0, 0, 3000, 20.0f); }, ErrorKind::Overflow));
    EXPECT_TRUE(failsWith([] { SplitUnits(6, 2000); }, ErrorKind::Overflow));
}

}  // namespace
}  // namespace corvana::engine
