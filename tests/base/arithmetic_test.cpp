// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "error_matchers.h"

namespace corvana::base {
namespace {

using test::failsWith;

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    const struct {
        double value;
        double rounded;
    } cases[] = {
        {2.5, 2},     {3.5, 4},         {142.5, 142},   {157.5, 158}, {-2.5, -2},
        {-3.5, -4},   {0.5, 0},         {1.5, 2},       {2.4999, 2},  {2.5001, 3},
        {-0.4, -0.0}, {32767.5, 32768}, {1e300, 1e300}, {0.0, 0.0},   {-7.0, -7.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(ToInt16, RoundsAndFailsOutsideTheRange)
{
    EXPECT_EQ(toInt16(32767.4), 32767);
    EXPECT_EQ(toInt16(-32768.5), -32768);  // the even neighbour is still in range
    EXPECT_EQ(toInt16(144.97), 145);
    for (double outside :
         {32767.5, 32768.0, -32769.0, -32768.6, 1e10, std::numeric_limits<double>::quiet_NaN(),
          std::numeric_limits<double>::infinity()})
        EXPECT_TRUE(failsWith([&] { toInt16(outside); }, ErrorKind::Overflow)) << outside;
}

TEST(CheckedInt16, OverflowIsAnErrorNotAWrap)
{
    EXPECT_EQ(checkedAdd(32766, 1), 32767);
    EXPECT_EQ(checkedSub(-32767, 1), -32768);
    EXPECT_EQ(checkedMul(181, 181), 32761);
    EXPECT_EQ(checkedMul(-1, 32767), -32767);
    EXPECT_TRUE(failsWith([] { checkedAdd(32767, 1); }, ErrorKind::Overflow));
    EXPECT_TRUE(failsWith([] { checkedSub(-32768, 1); }, ErrorKind::Overflow));
    EXPECT_TRUE(failsWith([] { checkedMul(47, 1000); }, ErrorKind::Overflow));
    EXPECT_TRUE(failsWith([] { checkedMul(-32768, -1); }, ErrorKind::Overflow));
}

TEST(SinglePrecision, ProductsAreRoundedToSingleAndOverflowChecked)
{
    // 9 × 8.33 in single precision is not the double product rounded late.
    EXPECT_EQ(singleMul(9.0f, 8.33f), static_cast<float>(9.0f * 8.33f));
    EXPECT_EQ(toSingle(16.67), 16.67f);
    EXPECT_TRUE(failsWith([] { toSingle(1e39); }, ErrorKind::Overflow));
    EXPECT_TRUE(failsWith([] { singleMul(3e38f, 10.0f); }, ErrorKind::Overflow));
    EXPECT_TRUE(failsWith([] { singleAdd(3.4e38f, 3.4e38f); }, ErrorKind::Overflow));
}

TEST(CheckedDiv, ZeroDivisorsFailAsTheRunTimeDoes)
{
    EXPECT_DOUBLE_EQ(checkedDiv(2, 3), 2.0 / 3.0);
    EXPECT_TRUE(failsWith([] { checkedDiv(1, 0); }, ErrorKind::DivisionByZero));
    EXPECT_TRUE(failsWith([] { checkedDiv(0, 0); }, ErrorKind::Overflow));
}

}  // namespace
}  // namespace corvana::base
