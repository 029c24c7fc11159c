/*
 * Tests the explorer's checks and arithmetic. The loop check reports one failure in a fixed order,
 * and each failure maps to its own message. Units and totals come from the coding table, with
 * Int16 overflow raised as an error. Decimal text is the shortest form without an exponent. A
 * scheme record is built from the shown field texts.
 */
#include "engine/explorer_state.h"

#include <gtest/gtest.h>

#include "error_matchers.h"

namespace corvana::engine {
namespace {

using base::ErrorKind;
using test::failsWith;

// Outputs used are common + 3 × split. The cases fix the order of checks: exceeding outputs first
// (so -3 outputs with no loops fails that way), then no loops, then, only with slave units, master
// + slave1 + slave2 differing from outputs used. For example, 1 + 3 = 4 passes with master 4, but
// 5 does not.
TEST(ExplorerState, LoopChecksReportTheFirstFailure)
{
    const struct {
        ExplorerLoops loops;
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
        const ExplorerLoops& l = c.loops;
        EXPECT_EQ(CheckExplorerLoops(l), c.expected)
            << l.totalOutputs << " " << l.commonLoops << "+" << l.splitLoops << " units "
            << l.masterLoops << "/" << l.slave1Loops << "/" << l.slave2Loops;
    }
}

TEST(ExplorerState, CheckTexts)
{
    // Passed maps to the empty text, and each failure to its own fixed message.
    EXPECT_EQ(LoopCheckText(LoopCheck::Passed), "");
    EXPECT_EQ(LoopCheckText(LoopCheck::LoopsExceedOutputs),
              "当前共补与分补回路设置下，总回路大于当前选择的仪表的总回路，请更改回路大小！");
    EXPECT_EQ(LoopCheckText(LoopCheck::NoLoops), "共补回路与分补回路不能同时为0，请更改回路大小！");
    EXPECT_EQ(LoopCheckText(LoopCheck::UnitLoopsDiffer),
              "当前共补与分补回路设置下，与主副机总回路不相等，请更改回路大小！");
}

TEST(ExplorerState, UnitsAndTotals)
{
    EXPECT_EQ(CommonGroupUnits(3, 4), 15);  // 1:2:4:8:8
    EXPECT_EQ(SplitGroupUnits(0, 3), 9);    // three phases of 1:1:1:1:1
    EXPECT_EQ(CommonGroupUnits(3, 0), 0);
    EXPECT_EQ(SplitGroupUnits(3, 16), 333);  // 3 × (23 + 11 × 8)

    // The common total is the Int16 product 15 × 30. The split total 9 × 10 stays single
    // precision, and the total adds the two.
    const ExplorerTotals t = ComputeExplorerTotals(15, 30, 9, 10.0f);
    EXPECT_EQ(t.common, 450);
    EXPECT_EQ(t.split, 90.0f);
    EXPECT_EQ(t.total, 540.0f);
    // The split total is a single product: 3 × 16.67 is not the single nearest 50.01.
    EXPECT_EQ(ComputeExplorerTotals(0, 0, 3, 16.67f).split, 3.0f * 16.67f);

    // 367 × 89 = 32663 fits. 367 × 90 = 33030 does not.
    EXPECT_EQ(ComputeExplorerTotals(367, 89, 0, 0.0f).common, 32663);
    EXPECT_TRUE(failsWith([] { ComputeExplorerTotals(367, 90, 0, 0.0f); }, ErrorKind::Overflow));
    // 32767 common loops plus any split output cannot fit in Int16.
    EXPECT_TRUE(failsWith([] { UsedOutputs(32767, 1); }, ErrorKind::Overflow));
}

// Fixed notation only: 1e10 is written in full, and negative zero prints as 0.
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
    // The seven texts are joined with '|', and the record ends in "||".
    EXPECT_EQ(ExplorerSchemeRecord({"540", "30", "10", "1:2:4:8:8", "1:1:1:1:1", "4", "3"}),
              "540|30|10|1:2:4:8:8|1:1:1:1:1|4|3||");
    // A total with a fraction is read as the record's field is: rounded half to even.
    EXPECT_EQ(ExplorerSchemeRecord({"50.5", "0", "16.5", "1:1:1:1:1", "1:2:2:2:2", "0", "1"}),
              "50|0|16.5|1:1:1:1:1|1:2:2:2:2|0|1||");
    // The total 66600 cannot be held as an Int16.
    EXPECT_TRUE(failsWith(
        [] {
            ExplorerSchemeRecord({"66600", "0", "200", "1:1:1:1:1", "1:2:4:8:8", "0", "16"});
        },
        ErrorKind::Overflow));
}

// The cases agree with clamping the wanted index into 0 … count − 1, with -1 for an empty list.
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
}  // namespace corvana::engine
