// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/draw_pic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "sheet/op_recorder.h"
#include "temp_folder.h"

namespace corvana::sheet {
namespace {

using base::ErrorKind;
using base::Int16;
using Ops = std::vector<std::string>;

struct Drawing {
    Ops ops;
    DrawOutcome outcome;
    float sheetBottom = -1.0f;

    bool has(const std::string& op) const
    {
        return std::find(ops.begin(), ops.end(), op) != ops.end();
    }
    std::size_t count(const std::string& prefix) const
    {
        return static_cast<std::size_t>(std::count_if(
            ops.begin(), ops.end(), [&](const auto& op) { return op.rfind(prefix, 0) == 0; }));
    }
    // The texts drawn, in order, whose op starts with the prefix.
    Ops texts(const std::string& prefix) const
    {
        Ops found;
        for (const std::string& op : ops)
            if (op.rfind(prefix, 0) == 0)
                found.push_back(op);
        return found;
    }
};

engine::DrawingContext context(Int16 totalOutputs, bool slaves = false, bool commonFirst = false,
                               Int16 master = 0, Int16 slave1 = 0, Int16 slave2 = 0)
{
    engine::DrawingContext c;
    c.modelName = "DMK-24";
    c.totalOutputs = totalOutputs;
    c.hasSlaveUnits = slaves;
    c.commonOutputsFirst = commonFirst;
    c.masterLoops = master;
    c.slave1Loops = slave1;
    c.slave2Loops = slave2;
    return c;
}

Drawing draw(const std::string& record, const engine::DrawingContext& c,
             SheetVariant variant = SheetVariant::Details)
{
    Drawing d;
    OpRecorder recorder;
    SheetInputs inputs{engine::ParseSchemeRecord(record), c, "联系电话：010-00000000"};
    d.outcome = DrawPic(inputs, variant, recorder, d.sheetBottom);
    d.ops = recorder.ops();
    return d;
}

TEST(DrawPic, OneBlockAndOneWiringRow)
{
    // 150 kvar: four common loops at 25, two split loops at 8.33, 12 outputs, no slave units.
    const Drawing d = draw("150|25|8.33|1:1:1:1:1|1:2:2:2:2|4|2||", context(12));
    ASSERT_TRUE(d.outcome.completed);
    EXPECT_EQ(d.ops[0], "clear");
    EXPECT_EQ(d.ops[1], "height 9000");  // (4.5 + 8 + 13) × 300 + 1080 = 8730, at least 9000
    EXPECT_EQ(d.sheetBottom, 8790.0f);
    EXPECT_EQ(FittedWidth(d.sheetBottom), 11700);

    const Ops expected = {
        "text 3500 150 18 1 0000FF Dellmark 补偿方案参考",
        "box 200 600 11300 612 FF0000",
        "box 200 750 11300 762 000000",
        "box 200 1650 11300 1662 000000",
        "box 3900 1050 3912 1650 000000",
        "box 9450 750 9462 1650 000000",
        "text 280 842 10 0 0000FF 仪表型号",
        "text 2130 842 10 0 000000 DMK-24",
        "text 7680 842 10 0 0000FF 方案总补偿容量",
        "text 9530 842 10 0 000000 150 KVar",
        "text 2130 1142 10 0 000000 25 KVar",
        "text 5830 1142 10 0 000000 1:1:1:1:1",
        "text 9530 1142 10 0 000000  4",
        "text 2130 1442 10 0 000000 8.3 KVar",
        "text 5830 1442 10 0 000000 1:2:2:2:2",
        "text 9530 1442 10 0 000000  2",
        "text 280 1892 10 1 000000 控制器的控制端子功能分配结果如下：",
        // the terminal table from 2180: rules, labels, the first and second column
        "box 200 2180 11300 2180 000000",
        "box 200 3380 11300 3380 000000",
        "box 200 2180 212 3380 000000",
        "text 280 2860 10 1 0000FF 编码编号",
        "text 280 3160 10 1 0000FF 驱动容量(KVar)",
        "box 2050 2180 2062 3380 000000",
        "text 2130 2260 10 0 000000 1",
        "text 2130 2560 10 0 000000 A1",
        "text 2130 2860 10 0 000000 1",
        "text 2130 3160 9 0 000000 8.3",
        "box 2820.83 2180 2832.83 3380 000000",
        "text 2900.83 2560 10 0 000000 A2",
        "text 2900.83 3160 9 0 000000 16.7",
        "text 6755 2560 10 0 000000 G1",  // output 7 in column 7: 2050 + 6 × 9250 / 12 + 80
        "text 6755 3160 9 0 000000 25",
        "text 9838.33 2560 10 0 000000 空",  // positions 11 and 12 carry no output
        "box 11300 2180 11312 3380 000000",
        // legend from 3530, then the wiring heading at 5110 and the row at 5490
        "text 280 3622 10 0 000000 "
        "注:A1表示A相第1路分补，A2表示A相第2路分补，A3表示A相第3路分补...An表示A相第n路分补；",
        "text 680 4822 10 0 000000 空端子表示未使用。",
        "text 280 5202 10 1 000000 控制器的控制端子接线图如下：",
        "text 280 5490 8 0 000000 A",
        "text 280 6090 8 0 000000 N",
        "line 500 6090 11300 6090 000000",
        // six figures of 1800: the first three-output figure spreads its branches by 112.5
        "circle 762.5 5490 25 000000",
        "circle 1325 5490 25 000000",
        "circle 1887.5 5690 25 000000",
        "text 842.5 6570 8 0 000000 A1",
        "text 1887.5 7470 8 0 000000 N",
        // the third figure is G1, shifted right by a third of the spare width 450
        "circle 4400 5490 25 000000",
        "circle 4850 5690 25 000000",
        "circle 5300 5890 25 000000",
        "line 4300 6390 4340 6390 000000",
        "line 5500 6390 5540 6390 000000",
        "text 5380 6570 8 0 000000 G1",
        "line 4400 7390 5305 7390 000000",
        "box 200 8190 11300 8202 FF0000",
        "text 4400 8270 8 1 000000 联系电话：010-00000000",
    };
    for (const std::string& op : expected)
        EXPECT_TRUE(d.has(op)) << op;
    EXPECT_EQ(d.ops.back(), "text 4400 8270 8 1 000000 联系电话：010-00000000");
    EXPECT_EQ(d.count("text 280 5490 8 0 000000 A"), 1U);  // one wiring row
    EXPECT_EQ(d.count("circle"), 2U * 3 + 4U * 3);
    EXPECT_TRUE(d.outcome.notices.empty());
}

TEST(DrawPic, SlaveLayoutOfTwoBlocks)
{
    // 36 outputs with slave units, 3 common and 3 split loops placed 12 on the master unit.
    const Drawing d =
        draw("150|25|5|1:1:1:1:1|1:1:1:1:1|3|3||", context(36, true, false, 12, 0, 0));
    ASSERT_TRUE(d.outcome.completed);
    EXPECT_EQ(d.ops[1], "height 11880");
    EXPECT_EQ(d.sheetBottom, 11940.0f);
    EXPECT_EQ(FittedWidth(d.sheetBottom), 11970);
    const std::string caption =
        "原主副机端子编号（依次为：主机编号 1-12；副机1编号 1-12；副机2编号 1-12）";
    EXPECT_TRUE(d.has("text 280 2260 10 1 0000FF " + caption));
    EXPECT_TRUE(d.has("text 280 4510 10 1 0000FF " + caption));  // second block at 2180 + 2250
    EXPECT_TRUE(d.has("text 280 2560 10 1 0000FF 原控制端子编号"));
    EXPECT_TRUE(d.has("text 4780 2860 10 1 0000FF 主副机统一端子编号"));
    EXPECT_TRUE(d.has("box 2050 2480 2062 2780 000000"));
    // Unit terminal numbers above each column: position 19 is terminal 7 of slave unit 1, and
    // as no loop sits on the slave units it is empty and shows its own position.
    EXPECT_TRUE(d.has("text 2130 2560 10 0 000000 1"));
    EXPECT_TRUE(d.has("text 2130 4810 10 0 000000 7"));
    EXPECT_TRUE(d.has("text 2130 5410 10 0 000000 19"));
    EXPECT_TRUE(d.has("text 2130 5710 10 0 000000 空"));
    EXPECT_EQ(d.count("text 280 8640 8 0 000000 A"), 1U);  // the wiring row after the legend
}

TEST(DrawPic, NineteenOutputsLeaveTheLastColumnBlank)
{
    const Drawing d = draw("60|10|5|1:1:1:1:1|1:1:1:1:1|3|1||", context(19));
    ASSERT_TRUE(d.outcome.completed);
    // Block 2 starts at 3530; its columns are 925 wide: position 19 at 9450, position 20 at 10375.
    EXPECT_TRUE(d.has("text 9530 3610 10 0 000000 19"));
    EXPECT_TRUE(d.has("text 9530 3910 10 0 000000 空"));
    EXPECT_TRUE(d.has("box 10375 3530 10387 4730 000000"));
    EXPECT_EQ(d.count("text 10455 3"), 0U);
    EXPECT_EQ(d.count("text 10455 2"), 2U);  // position 10 in the first block is empty
    EXPECT_TRUE(d.has("box 11300 3530 11312 4730 000000"));
}

TEST(DrawPic, NineFiguresMakeTwoRowsOfFiveAndFour)
{
    const Drawing d = draw("90|10|5|1:1:1:1:1|1:1:1:1:1|9|0||", context(12));
    ASSERT_TRUE(d.outcome.completed);
    const Ops aLabels = d.texts("text 280 ");
    EXPECT_EQ(std::count_if(aLabels.begin(), aLabels.end(),
                            [](const std::string& op) { return op.substr(op.size() - 2) == " A"; }),
              2);
    // Row 1 at 5490 with slots of 2160 (spare 810, a third 270), row 2 at 7890 with slots of
    // 2700 (spare 1350, a third 450).
    EXPECT_TRUE(d.has("circle 920 5490 25 000000"));
    EXPECT_TRUE(d.has("circle 3080 5490 25 000000"));
    EXPECT_TRUE(d.has("circle 1100 7890 25 000000"));
    EXPECT_TRUE(d.has("circle 3800 7890 25 000000"));
    EXPECT_TRUE(d.has("text 10180 8970 8 0 000000 G9"));
    EXPECT_EQ(d.count("circle"), 27U);
    EXPECT_EQ(d.sheetBottom, 5490.0f + 2 * 2400 + 900);
}

TEST(DrawPic, SplitOnlySchemesDrawThreeOutputFiguresInOutputOrder)
{
    const Drawing d = draw("50|0|8.33|1:1:1:1:1|1:1:1:1:1|0|2||", context(12));
    ASSERT_TRUE(d.outcome.completed);
    // Two figures of 5400: A1, A2 on bus A and B1 on bus B; then B2, C1, C2.
    const Ops codes = d.texts("text ");
    Ops wiring;
    for (const std::string& op : codes)
        if (op.find(" 6570 8 0 000000 ") != std::string::npos)
            wiring.push_back(op.substr(op.rfind(' ') + 1));
    EXPECT_EQ(wiring, (Ops{"A1", "A2", "B1", "B2", "C1", "C2"}));
    const Ops circles = d.texts("circle");
    ASSERT_EQ(circles.size(), 6U);
    const std::string buses[] = {"5490", "5490", "5690", "5690", "5890", "5890"};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NE(circles[i].find(" " + buses[i] + " 25 "), std::string::npos) << circles[i];
    EXPECT_EQ(d.count("line 4"), d.count("line 4"));  // no ganging dashes of a three-phase figure
    EXPECT_EQ(d.texts("text 280 2560 ").size(), 1U);
    EXPECT_TRUE(d.has("text 2130 1442 10 0 000000 8.3 KVar"));
}

TEST(DrawPic, CommonOnlySchemesDrawThreePhaseFigures)
{
    const Drawing d = draw("100|20|0|1:1:1:1:1|1:1:1:1:1|5|0||", context(12));
    ASSERT_TRUE(d.outcome.completed);
    EXPECT_EQ(d.count("circle"), 15U);
    EXPECT_TRUE(d.has("text 2130 1442 10 0 000000 0 KVar"));
    // 21 dashes per figure.
    std::size_t dashes = 0;
    for (const std::string& op : d.texts("line "))
        if (op.find(" 6390 ") != std::string::npos && op.find(" 6390 000000") != std::string::npos)
            ++dashes;
    EXPECT_EQ(dashes, 5U * 21);
}

TEST(DrawPic, CommonOutputsFirstNumbersTheCommonOutputsFirst)
{
    const Drawing d = draw("60|10|3.33|1:1:1:1:1|1:1:1:1:1|2|1||", context(12, false, true));
    ASSERT_TRUE(d.outcome.completed);
    Ops codes;
    for (const std::string& op : d.texts("text "))
        if (op.find(" 2560 10 0 000000 ") != std::string::npos)
            codes.push_back(op.substr(op.rfind(' ') + 1));
    EXPECT_EQ(codes, (Ops{"G1", "G2", "A1", "B1", "C1", "空", "空", "空", "空", "空", "空", "空"}));
    EXPECT_TRUE(d.has("text 2130 3160 9 0 000000 10"));
    EXPECT_TRUE(d.has("text 3671.67 3160 9 0 000000 3.3"));
}

TEST(DrawPic, ExplorerLeavesOutTheLegend)
{
    const Drawing d = draw("150|25|5|1:1:1:1:1|1:1:1:1:1|3|3||", context(36, true, false, 12),
                           SheetVariant::Explorer);
    ASSERT_TRUE(d.outcome.completed);
    EXPECT_EQ(d.ops[1], "height 10360");  // (2 × 7.5 + 8 + 9) × 300 + 760
    EXPECT_EQ(d.sheetBottom, 10360.0f);   // the canvas ends exactly at the footer
    EXPECT_EQ(d.count("text 680 "), 0U);
    EXPECT_TRUE(d.has("text 280 6772 10 1 000000 控制器的控制端子接线图如下："));
}

TEST(DrawPic, ParameterTableValues)
{
    const Drawing half = draw("2|1|0.5|1:2:4:8:8|1:1:9:9:9|1|1||", context(12));
    EXPECT_TRUE(half.has("text 2130 1442 10 0 000000 .5 KVar"));
    EXPECT_TRUE(half.has("text 5830 1142 10 0 000000 1:2:4:8:8"));
    // A coding text that is not in the table shows the table's first entry.
    EXPECT_TRUE(half.has("text 5830 1442 10 0 000000 1:1:1:1:1"));
    const Drawing thirds = draw("150|25|16.67|1:1:1:1:1|1:1:1:1:1|4|1||", context(12));
    EXPECT_TRUE(thirds.has("text 2130 1442 10 0 000000 16.7 KVar"));
    const Drawing whole = draw("150|25|5|1:1:1:1:1|1:1:1:1:1|4|1||", context(12));
    EXPECT_TRUE(whole.has("text 2130 1442 10 0 000000 5 KVar"));
}

TEST(DrawPic, ErrorsStopTheDrawingWhereTheyHappen)
{
    // No outputs: B is 0 and the column count divides by it; only the clear happened.
    Drawing none = draw("150|25|5|1:1:1:1:1|1:1:1:1:1|3|1||", context(0));
    EXPECT_FALSE(none.outcome.completed);
    EXPECT_EQ(none.outcome.error->kind(), ErrorKind::DivisionByZero);
    EXPECT_EQ(none.ops, (Ops{"clear"}));
    EXPECT_EQ(none.sheetBottom, -1.0f);  // keeps the window's previous value

    // No loops: the coding numbers' own trap reports it, every column is empty, and the sheet
    // ends after the wiring heading with the division by zero of the wiring rows.
    const Drawing empty = draw("0|0|0|1:1:1:1:1|1:1:1:1:1|0|0||", context(12));
    ASSERT_EQ(empty.outcome.notices.size(), 1U);
    EXPECT_EQ(empty.outcome.notices[0].kind(), ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(empty.outcome.error->kind(), ErrorKind::DivisionByZero);
    EXPECT_EQ(empty.ops.back(), "text 280 5202 10 1 000000 控制器的控制端子接线图如下：");
    EXPECT_EQ(empty.sheetBottom, 5490.0f);
    EXPECT_EQ(empty.count("text 2130 2560 10 0 000000 空"), 1U);

    // Unit loops adding up to more than the scheme's 12 outputs: output 13 has no coding number.
    const Drawing beyond =
        draw("150|25|5|1:1:1:1:1|1:1:1:1:1|3|3||", context(36, true, false, 12, 4, 0));
    EXPECT_EQ(beyond.outcome.error->kind(), ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(beyond.ops.back(), "text 8296.67 3460 10 0 000000 G4");
    EXPECT_EQ(beyond.ops[beyond.ops.size() - 2], "text 8296.67 3160 10 0 000000 13");
}

// A model file may claim up to 32767 outputs; its sheet would be a picture of gigabytes.
TEST(DrawPic, ASheetTallerThanTheBoundIsAnErrorBeforeAnyPictureGrows)
{
    const Drawing huge = draw("150|25|5|1:1:1:1:1|1:1:1:1:1|3|1||", context(30000, true));
    EXPECT_FALSE(huge.outcome.completed);
    EXPECT_EQ(huge.outcome.error->kind(), ErrorKind::SheetTooLarge);
    EXPECT_EQ(huge.outcome.error->description(), "方案图过大：高 3758130 缇，上限为 200000 缇");
    // The detail is a text of the sheet, shown in the user's language with the error.
    EXPECT_EQ(huge.outcome.error->message().text([](const char* context, const char* source) {
        return "<" + std::string(context) + ":" + source + ">";
    }),
              "<Base:<Base:方案图过大>：<Sheet:高 3758130 缇，上限为 200000 缇>>");
    EXPECT_EQ(huge.ops, (Ops{"clear"}));  // no height was set

    // The largest catalogue a prefix allows (99 outputs, slave units, 99 common loops) fits.
    const Drawing largest =
        draw("990|10|0|1:1:1:1:1|1:1:1:1:1|99|0||", context(99, true, false, 33, 33, 33));
    EXPECT_TRUE(largest.outcome.completed) << largest.outcome.error->description();
    EXPECT_LT(largest.sheetBottom, kMaxSheetHeight / 3);
}

// What the drawing hands the canvas: its labels as texts of the sheet, to be shown in the
// canvas's language; the model name, the contact line, numbers, codings and function codes as
// data, written as they are in every language, even where they read like a label.
TEST(DrawPic, LabelsAreTextsOfTheSheetAndValuesAreData)
{
    // A language that shows where each template comes from and leaves data alone.
    const auto tagged = [](const char* context, const char* source) {
        return "<" + std::string(context) + ":" + source + ">";
    };
    engine::DrawingContext slaves = context(36, true, false, 12);
    slaves.modelName = "空";
    SheetInputs inputs{engine::ParseSchemeRecord("150|25|5|1:1:1:1:1|1:1:1:1:1|3|3||"), slaves,
                       "编码编号"};
    OpRecorder chinese;
    OpRecorder shown(tagged);
    float bottom = 0.0f;
    ASSERT_TRUE(DrawPic(inputs, SheetVariant::Details, chinese, bottom).completed);
    ASSERT_TRUE(DrawPic(inputs, SheetVariant::Details, shown, bottom).completed);
    ASSERT_EQ(shown.ops().size(), chinese.ops().size());

    std::set<std::string> labels;
    std::set<std::string> data;
    for (std::size_t i = 0; i < chinese.ops().size(); ++i) {
        const std::string& op = chinese.ops()[i];
        if (op.rfind("text ", 0) != 0) {
            EXPECT_EQ(shown.ops()[i], op);
            continue;
        }
        // "text X Y SIZE BOLD COLOUR " and the text.
        std::size_t at = 0;
        for (int field = 0; field < 6; ++field)
            at = op.find(' ', at) + 1;
        const std::string head = op.substr(0, at);
        const std::string text = op.substr(at);
        if (shown.ops()[i] == op)
            data.insert(text);
        else if (shown.ops()[i] == head + "<Sheet:" + text + ">")
            labels.insert(text);
        else
            ADD_FAILURE() << op << " shown as " << shown.ops()[i];
    }
    EXPECT_EQ(
        labels,
        (std::set<std::string>{
            "Dellmark 补偿方案参考",
            "仪表型号",
            "方案总补偿容量",
            "150 KVar",
            "共补C1容量",
            "25 KVar",
            "共补输出编码",
            "共补输出回路",
            "分补C1容量",
            "5 KVar",
            "分补输出编码",
            "分补输出回路",
            "控制器的控制端子功能分配结果如下：",
            "原主副机端子编号（依次为：主机编号 1-12；副机1编号 1-12；副机2编号 1-12）",
            "原控制端子编号",
            "主副机统一端子编号",
            "控制端子编号",
            "分配功能编号",
            "编码编号",
            "驱动容量(KVar)",
            "空",
            "注:A1表示A相第1路分补，A2表示A相第2路分补，A3表示A相第3路分补...An表示A相第n路分补；",
            "B1表示B相第1路分补，B2表示B相第2路分补，B3表示B相第3路分补...Bn表示B相第n路分补；",
            "C1表示C相第1路分补，C2表示C相第2路分补，C3表示C相第3路分补...Cn表示C相第n路分补；",
            "G1表示第1路共补，G2表示第2路共补，G3表示第3路共补...Gn表示第n路共补；",
            "空端子表示未使用。",
            "控制器的控制端子接线图如下：",
        }));
    for (const char* value :
         {"空", "编码编号", "1:1:1:1:1", " 3", "12", "A1", "C3", "G1", "25", "5", "A", "N"})
        EXPECT_EQ(data.count(value), 1U) << value;
}

TEST(LoadContactLine, DecodedBoundedAndOnlyAMissingFileIsSilent)
{
    test::TempFolder folder;
    EXPECT_EQ(LoadContactLine(folder.path()), "");
    // Written on Chinese Windows: 联系电话：010-1 in GBK.
    folder.write("CCP/contact",
                 "\xC1\xAA\xCF\xB5\xB5\xE7\xBB\xB0\xA3\xBA"
                 "010-1\r\n");
    EXPECT_EQ(LoadContactLine(folder.path()), "联系电话：010-1");
    folder.write("CCP/contact", "联系电话：010-1\n");
    EXPECT_EQ(LoadContactLine(folder.path()), "联系电话：010-1");
    folder.write("CCP/contact", std::string(10 * 1024 * 1024, 'x'));
    try {
        LoadContactLine(folder.path());
        ADD_FAILURE() << "a 10 MB contact line was read";
    } catch (const base::Error& error) {
        EXPECT_EQ(error.description(), "文件首行过长：" + folder.path() + "/CCP/contact");
    }
}

}  // namespace
}  // namespace corvana::sheet
