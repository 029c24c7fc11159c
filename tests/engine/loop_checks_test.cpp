// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/loop_checks.h"

#include <gtest/gtest.h>

#include "engine/capacity_arithmetic.h"
#include "engine/coding_table.h"
#include "error_matchers.h"

namespace corvana::engine {
namespace {

using base::ErrorKind;
using test::failsWith;

TEST(LoopChecks, TheFirstFailureIsReported)
{
    const struct {
        LoopSettings loops;
        LoopCheck expected;
    } cases[] = {
        {{24, 10, 5, false, 0, 0, 0}, LoopCheck::LoopsExceedOutputs},  // 10 + 15 > 24
        {{24, 9, 5, false, 0, 0, 0}, LoopCheck::Passed},               // exactly 24
        {{24, 0, 0, false, 0, 0, 0}, LoopCheck::NoLoops},
        {{0, 0, 0, false, 0, 0, 0}, LoopCheck::NoLoops},
        {{-3, 0, 0, false, 0, 0, 0}, LoopCheck::LoopsExceedOutputs},
        {{24, 0, 1, false, 0, 0, 0}, LoopCheck::Passed},
        // Unit loops count only with slave units, and must add up to the outputs used.
        {{24, 1, 1, false, 0, 0, 0}, LoopCheck::Passed},
        {{24, 1, 1, true, 4, 0, 0}, LoopCheck::Passed},
        {{24, 1, 1, true, 4, 1, 0}, LoopCheck::UnitLoopsDiffer},
        {{24, 1, 1, true, 0, 0, 0}, LoopCheck::UnitLoopsDiffer},
        {{48, 48, 0, true, 16, 16, 16}, LoopCheck::Passed},
        {{24, 22, 1, true, 4, 0, 0}, LoopCheck::LoopsExceedOutputs},
        {{24, 0, 0, true, 4, 0, 0}, LoopCheck::NoLoops},
    };
    for (const auto& c : cases) {
        const LoopSettings& l = c.loops;
        EXPECT_EQ(CheckLoops(l), c.expected)
            << l.totalOutputs << " " << l.commonLoops << "+" << l.splitLoops << " units "
            << l.masterLoops << "/" << l.slave1Loops << "/" << l.slave2Loops;
    }
}

TEST(LoopChecks, CheckTexts)
{
    EXPECT_EQ(LoopCheckText(LoopCheck::Passed).text(), "");
    EXPECT_EQ(LoopCheckText(LoopCheck::LoopsExceedOutputs).text(),
              "当前共补与分补回路设置下，总回路大于当前选择的仪表的总回路，请更改回路大小！");
    EXPECT_EQ(LoopCheckText(LoopCheck::NoLoops).text(),
              "共补回路与分补回路不能同时为0，请更改回路大小！");
    EXPECT_EQ(LoopCheckText(LoopCheck::UnitLoopsDiffer).text(),
              "当前共补与分补回路设置下，与主副机总回路不相等，请更改回路大小！");
}

TEST(LoopChecks, UsedOutputsAndUnitLoopsAreSixteenBit)
{
    EXPECT_EQ(UsedOutputs(4, 2), 10);
    EXPECT_EQ(UnitLoops(4, 3, 2), 9);
    EXPECT_TRUE(failsWith([] { UsedOutputs(32767, 1); }, ErrorKind::Overflow));
    EXPECT_TRUE(failsWith([] { UnitLoops(32767, 1, 0); }, ErrorKind::Overflow));
}

TEST(CapacityTotals, UnitsAndTotals)
{
    EXPECT_EQ(CodingUnits(3, 4), 15);  // 1:2:4:8:8
    EXPECT_EQ(SplitUnits(0, 3), 9);    // three phases of 1:1:1:1:1
    EXPECT_EQ(CodingUnits(3, 0), 0);
    EXPECT_EQ(SplitUnits(3, 16), 333);  // 3 × (23 + 11 × 8)

    const CapacityTotals t = ComputeCapacityTotals(15, 30, 9, 10.0f);
    EXPECT_EQ(t.common, 450);
    EXPECT_EQ(t.split, 90.0f);
    EXPECT_EQ(t.total, 540.0f);
    // The split total is a single product: 3 × 16.67 is not the single nearest 50.01.
    EXPECT_EQ(ComputeCapacityTotals(0, 0, 3, 16.67f).split, 3.0f * 16.67f);

    EXPECT_EQ(ComputeCapacityTotals(367, 89, 0, 0.0f).common, 32663);
    EXPECT_TRUE(failsWith([] { ComputeCapacityTotals(367, 90, 0, 0.0f); }, ErrorKind::Overflow));
    // The scheme total is the same sum, rounded.
    EXPECT_EQ(SchemeTotal(15, 30, 9, 10.0f), 540);
}

}  // namespace
}  // namespace corvana::engine
