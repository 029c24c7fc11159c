// SPDX-License-Identifier: GPL-3.0-or-later
// The recording a drawn sheet is kept as: replayed, it performs exactly what the drawing did
// (texts and circles in the state they were drawn in); replayed for a band of the sheet, it
// leaves out only what lies wholly outside the band; a new drawing drops the old one.
#include "sheet/sheet_recording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sheet/draw_pic.h"
#include "sheet/op_recorder.h"

namespace corvana::sheet {
namespace {

using base::Data;

SheetInputs tallSheet()
{
    return {engine::ParseSchemeRecord("300|20|10|1:2:4:8:8|1:2:2:2:2|10|8||"),
            engine::DrawingContext{"DMK-48S", 48, true, false, 16, 16, 2}, "联系电话：010-1"};
}

TEST(SheetRecordingTest, ReplayingPerformsWhatTheDrawingPerformed)
{
    for (const SheetVariant variant : {SheetVariant::Details, SheetVariant::Explorer}) {
        OpRecorder direct;
        float directBottom = 0.0f;
        ASSERT_TRUE(DrawPic(tallSheet(), variant, direct, directBottom).completed);

        SheetRecording recording;
        float recordedBottom = 0.0f;
        ASSERT_TRUE(DrawPic(tallSheet(), variant, recording, recordedBottom).completed);
        OpRecorder replayed;
        recording.Replay(replayed);
        EXPECT_EQ(replayed.ops(), direct.ops());
        EXPECT_EQ(recordedBottom, directBottom);
        EXPECT_EQ(recording.Height(), direct.Height());
    }
}

TEST(SheetRecordingTest, ABandLeavesOutOnlyWhatLiesWhollyOutsideIt)
{
    SheetRecording recording;
    recording.ClearCanvas();
    recording.SetHeight(20000.0f);
    recording.FillBox(200, 600, 11300, 600, kRed);     // a rule above the band
    recording.DrawLine(300, 4000, 300, 5200, kBlack);  // reaches into it from above
    recording.DrawText(280, 4800, Data("共补C1容量"), 10, false, kBlue);  // its cell ends inside
    recording.SetTextPosition(500, 7000);
    recording.PrintText(Data("25"));                      // inside, in the state drawn
    recording.DrawCircle(900, 10010, 30);                 // its outline reaches into it
    recording.FillBox(200, 12000, 11300, 12000, kBlack);  // below the band
    OpRecorder band;
    recording.Replay(band, 5000.0f, 10000.0f);
    EXPECT_EQ(band.ops(), (std::vector<std::string>{
                              "clear",
                              "height 20000",
                              "line 300 4000 300 5200 000000",
                              "text 280 4800 10 0 0000FF 共补C1容量",
                              "text 500 7000 10 0 0000FF 25",
                              "circle 900 10010 30 0000FF",
                          }));
}

// The recording keeps what each text is made of: a canvas it is replayed onto shows the labels in
// its own language and the data as written, so one drawing serves a canvas of either language.
TEST(SheetRecordingTest, EachCanvasShowsTheRecordedTextsInItsOwnLanguage)
{
    SheetRecording recording;
    recording.ClearCanvas();
    recording.DrawText(280, 842, CORVANA_TEXT("Sheet", "共补C1容量"), 10, false, kBlue);
    recording.DrawText(2130, 842, CORVANA_TEXT("Sheet", "%1 KVar").arg("25"), 10, false, kBlack);
    recording.SetTextPosition(2130, 4060);
    recording.PrintText(Data("共补C1容量"));  // data that reads like a label stays data
    const auto english = [](const char*, const char* source) {
        return std::string(source) == "%1 KVar" ? "%1 kvar" : "Common C1";
    };
    for (const bool band : {false, true}) {
        OpRecorder chinese;
        OpRecorder inEnglish(english);
        for (OpRecorder* target : {&chinese, &inEnglish}) {
            if (band)
                recording.Replay(*target, 0.0f, 5000.0f);
            else
                recording.Replay(*target);
        }
        EXPECT_EQ(chinese.ops(), (std::vector<std::string>{
                                     "clear",
                                     "text 280 842 10 0 0000FF 共补C1容量",
                                     "text 2130 842 10 0 000000 25 KVar",
                                     "text 2130 4060 10 0 000000 共补C1容量",
                                 }));
        EXPECT_EQ(inEnglish.ops(), (std::vector<std::string>{
                                       "clear",
                                       "text 280 842 10 0 0000FF Common C1",
                                       "text 2130 842 10 0 000000 25 kvar",
                                       "text 2130 4060 10 0 000000 共补C1容量",
                                   }));
    }
}

TEST(SheetRecordingTest, ANewDrawingDropsTheOldOne)
{
    SheetRecording recording;
    recording.ClearCanvas();
    recording.FillBox(0, 0, 10, 10, kRed);
    recording.ClearCanvas();
    recording.DrawLine(0, 0, 10, 10, kBlue);
    OpRecorder replayed;
    recording.Replay(replayed);
    EXPECT_EQ(replayed.ops(), (std::vector<std::string>{"clear", "line 0 0 10 10 0000FF"}));
}

}  // namespace
}  // namespace corvana::sheet
