// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/terminal_allocation.h"

#include <gtest/gtest.h>

#include "error_matchers.h"

namespace corvana::sheet {
namespace {

using base::ErrorKind;
using test::failsWith;
using Codes = std::vector<std::string>;
using Numbers = std::vector<Int16>;

engine::SchemeParams scheme(Int16 c, Int16 s, const char* codingCommon = "1:1:1:1:1",
                            const char* codingSplit = "1:1:1:1:1", Int16 c1Common = 10,
                            float c1Split = 5.0f)
{
    engine::SchemeParams p;
    p.loopsCommon = c;
    p.loopsSplit = s;
    p.codingCommon = codingCommon;
    p.codingSplit = codingSplit;
    p.c1Common = c1Common;
    p.c1Split = c1Split;
    return p;
}

engine::DrawingContext context(Int16 totalOutputs, bool hasSlaveUnits = false,
                               bool commonOutputsFirst = false, Int16 master = 0, Int16 slave1 = 0,
                               Int16 slave2 = 0)
{
    engine::DrawingContext c;
    c.modelName = "M";
    c.totalOutputs = totalOutputs;
    c.hasSlaveUnits = hasSlaveUnits;
    c.commonOutputsFirst = commonOutputsFirst;
    c.masterLoops = master;
    c.slave1Loops = slave1;
    c.slave2Loops = slave2;
    return c;
}

TEST(TerminalAllocation, OutputsCodesNumbersAndCapacities)
{
    // Two split loops of 1:2:4:8:8 at 16.67 and three common loops of 1:1:2:4:8 at 10.
    const TerminalAllocation a =
        AllocateTerminals(scheme(3, 2, "1:1:2:4:8", "1:2:4:8:8", 10, 16.67f), context(12));
    Codes codes;
    Numbers numbers;
    Codes capacities;
    for (const OutputAssignment& o : a.outputs) {
        codes.push_back(o.functionCode.get());
        if (o.codingNumber) {
            numbers.push_back(*o.codingNumber);
            capacities.push_back(o.capacityText.get());
        }
        EXPECT_EQ(o.common, o.functionCode.get()[0] == 'G');
    }
    // The outputs the sheet draws: the nine used, and the two a last split figure would take.
    EXPECT_EQ(codes, (Codes{"A1", "A2", "B1", "B2", "C1", "C2", "G1", "G2", "G3", "G4", "G5"}));
    EXPECT_EQ(numbers, (Numbers{1, 2, 1, 2, 1, 2, 1, 1, 2}));
    EXPECT_EQ(capacities,
              (Codes{"16.7", "33.3", "16.7", "33.3", "16.7", "33.3", "10", "10", "20"}));
    EXPECT_EQ(a.commonCodingIndex, 6);
    EXPECT_EQ(a.splitCodingIndex, 3);
}

TEST(TerminalAllocation, CommonOutputsFirstAndLongGroups)
{
    Codes codes;
    for (Int16 n = 1; n <= 5; ++n)
        codes.push_back(GetFunctionCode(n, 2, 1, true));
    EXPECT_EQ(codes, (Codes{"G1", "G2", "A1", "B1", "C1"}));
    EXPECT_EQ(GetCodingNumbers(2, 1, "1:2:4:8:8", "1:1:2:3:6", true), (Numbers{1, 2, 1, 1, 1}));

    // Seven split loops per phase: A6 and A7 take the fifth factor like A5; so do B6, C7.
    const Numbers seven = GetCodingNumbers(0, 7, "1:1:1:1:1", "1:2:3:6:6", false);
    EXPECT_EQ(seven, (Numbers{1, 2, 3, 6, 6, 6, 6, 1, 2, 3, 6, 6, 6, 6, 1, 2, 3, 6, 6, 6, 6}));
    EXPECT_EQ(GetFunctionCode(7, 0, 7, false), "A7");
    EXPECT_EQ(GetFunctionCode(21, 0, 7, false), "C7");
    EXPECT_EQ(GetFunctionCode(22, 5, 7, false), "G1");
    EXPECT_EQ(GetFunctionCode(9, 8, 3, true), "A1");
    EXPECT_EQ(GetFunctionCode(17, 8, 3, true), "C3");
}

TEST(TerminalAllocation, CapacityTexts)
{
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {10.0f, "10"},         {0.5f, ".5"},     {2.0f * 16.67f, "33.3"},
        {3.0f * 16.67f, "50"}, {16.67f, "16.7"}, {50.01f, "50"},
        {8.33f, "8.3"},        {33.33f, "33.3"}, {0.25f, ".2"} /* 2.5 tenths round to even */,
        {9.96f, "10"},         {2.5f, "2.5"},    {16.65f, "16.6"},
        {0.04f, "0"},          {100.0f, "100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CapacityText(c.value), c.text) << c.value;
    EXPECT_EQ(DriveCapacityText(false, 2, scheme(0, 1, "1:1:1:1:1", "1:1:1:1:1", 0, 0.25f)), ".5");
    EXPECT_EQ(DriveCapacityText(false, 2, scheme(0, 1, "1:1:1:1:1", "1:1:1:1:1", 0, 5.0f)), "10");
    EXPECT_EQ(DriveCapacityText(true, 8, scheme(1, 0)), "80");
    EXPECT_TRUE(failsWith([] { DriveCapacityText(true, 8, scheme(1, 0, "", "", 5000)); },
                          ErrorKind::Overflow));
}

TEST(TerminalLayout, BlocksAndColumnsFollowTheOutputCount)
{
    const struct {
        Int16 totalOutputs;
        Int16 blocks;
        Int16 perBlock;
    } cases[] = {{18, 1, 18}, {19, 2, 10}, {36, 2, 18}, {48, 3, 16}, {12, 1, 12}, {7, 1, 7}};
    for (const auto& c : cases) {
        const TerminalLayout layout = LayoutTerminals(scheme(2, 1), context(c.totalOutputs));
        EXPECT_EQ(layout.blocks, c.blocks) << c.totalOutputs;
        EXPECT_EQ(layout.columnsPerBlock, c.perBlock) << c.totalOutputs;
        EXPECT_EQ(layout.columns.size(), static_cast<std::size_t>(c.blocks * c.perBlock));
    }
    EXPECT_TRUE(
        failsWith([] { LayoutTerminals(scheme(2, 1), context(0)); }, ErrorKind::DivisionByZero));
}

TEST(TerminalLayout, SingleNumbering)
{
    // 19 outputs, 5 used: 1 … 5 carry their outputs, 6 … 19 are empty, 20 is blank.
    const TerminalLayout layout = LayoutTerminals(scheme(2, 1), context(19));
    ASSERT_EQ(layout.columns.size(), 20U);
    EXPECT_FALSE(layout.slaveNumbering);
    for (const TerminalColumn& column : layout.columns) {
        const Int16 t = column.position;
        const ColumnKind expected =
            t > 19 ? ColumnKind::Blank : (t <= 5 ? ColumnKind::Used : ColumnKind::Empty);
        EXPECT_EQ(column.kind, expected) << t;
        if (expected != ColumnKind::Blank) {
            EXPECT_EQ(column.shown, t);
        }
        if (expected == ColumnKind::Used) {
            EXPECT_EQ(column.output, t);
        }
    }
}

TEST(TerminalLayout, SlaveNumberingRunsOnOverTheUnits)
{
    // u = 12: master 8, slave 1 4 → 1 … 8 used, 9 … 12 empty, 13 … 16 carry outputs 9 … 12.
    const TerminalLayout layout = LayoutTerminals(scheme(6, 2), context(36, true, false, 8, 4, 0));
    EXPECT_TRUE(layout.slaveNumbering);
    EXPECT_EQ(layout.unitOutputs, 12);
    Numbers shown;
    Numbers outputs;
    Numbers units;
    for (const TerminalColumn& column : layout.columns) {
        shown.push_back(column.shown);
        outputs.push_back(column.kind == ColumnKind::Used ? column.output : 0);
        units.push_back(column.unitNumber);
    }
    EXPECT_EQ(Numbers(shown.begin(), shown.begin() + 18),
              (Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 9, 10, 11, 12, 17, 18}));
    EXPECT_EQ(Numbers(outputs.begin(), outputs.begin() + 18),
              (Numbers{1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 9, 10, 11, 12, 0, 0}));
    EXPECT_EQ(Numbers(units.begin() + 10, units.begin() + 26),
              (Numbers{11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2}));

    // All unit loops 0: single numbering, the unit numbers and the caption still there.
    const TerminalAllocation zero = AllocateTerminals(scheme(3, 3), context(36, true));
    EXPECT_FALSE(zero.layout.slaveNumbering);
    EXPECT_TRUE(zero.layout.slaveLayout);
    EXPECT_EQ(zero.layout.columns[11].kind, ColumnKind::Used);
    EXPECT_EQ(zero.layout.columns[12].kind, ColumnKind::Empty);
    EXPECT_EQ(zero.layout.columns[12].unitNumber, 1);
    EXPECT_EQ(zero.caption.text(),
              "原主副机端子编号（依次为：主机编号 1-12；副机1编号 1-12；副机2编号 1-12）");
}

TEST(TerminalAllocation, CodingIndicesAndErrors)
{
    EXPECT_EQ(CodingIndexOf("1:2:4:8:8"), 3);
    EXPECT_EQ(CodingIndexOf("1:2:4:8:9"), 0);
    EXPECT_EQ(CodingIndexOf(""), 0);

    EXPECT_TRUE(failsWith([] { GetCodingNumbers(0, 0, "1:1:1:1:1", "1:1:1:1:1", false); },
                          ErrorKind::SubscriptOutOfRange));
    EXPECT_TRUE(failsWith([] { GetCodingNumbers(5, 0, "1:2:4:8", "", false); },
                          ErrorKind::SubscriptOutOfRange));
    EXPECT_EQ(GetCodingNumbers(4, 0, "1:2:4:8", "", false), (Numbers{1, 2, 4, 8}));
    EXPECT_TRUE(
        failsWith([] { GetCodingNumbers(2, 0, "1:x:4:8:8", "", false); }, ErrorKind::TypeMismatch));
    EXPECT_TRUE(failsWith([] { GetFunctionCode(30000, 0, 20000, false); }, ErrorKind::Overflow));
}

// What cannot be worked out stays with its value, for the sheet to meet where it draws it.
TEST(TerminalAllocation, FailuresStayWithTheirValues)
{
    // No loops: no coding numbers, reported once, and no output has one.
    int reported = 0;
    const TerminalAllocation none =
        AllocateTerminals(scheme(0, 0), context(12), [&](const base::Error& error) {
            ++reported;
            EXPECT_EQ(error.kind(), ErrorKind::SubscriptOutOfRange);
        });
    EXPECT_EQ(reported, 1);
    ASSERT_TRUE(none.codingNumbersError.has_value());
    EXPECT_FALSE(none.output(1).codingNumber.has_value());

    // A common drive capacity beyond 16 bits: the error waits at its output.
    const TerminalAllocation huge =
        AllocateTerminals(scheme(2, 0, "1:2:4:8:8", "1:1:1:1:1", 20000, 5.0f), context(12));
    EXPECT_EQ(huge.output(1).capacityText.get(), "20000");
    EXPECT_TRUE(failsWith([&] { huge.output(2).capacityText.get(); }, ErrorKind::Overflow));

    // Unit loops beyond the scheme's outputs: output 5 has a code but no coding number.
    const TerminalAllocation units = AllocateTerminals(scheme(4, 0), context(36, true, false, 5));
    EXPECT_EQ(units.output(5).functionCode.get(), "G5");
    EXPECT_FALSE(units.output(5).codingNumber.has_value());
    EXPECT_TRUE(failsWith([&] { units.output(0); }, ErrorKind::SubscriptOutOfRange));
}

}  // namespace
}  // namespace corvana::sheet
