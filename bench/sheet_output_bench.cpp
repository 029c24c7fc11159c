// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet picture's cost: painting a tall sheet's operations onto the raster canvas, and that
// plus writing the 24-bit bitmap that "保存图片" saves. Goals on a two-core machine: drawing
// under 15 ms, drawing and bitmap under 40 ms.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "base/message.h"
#include "render/raster_canvas.h"
#include "render/sheet_output.h"
#include "sheet/draw_pic.h"
#include "sheet/sheet_canvas.h"

using namespace corvana;

namespace {

constexpr float kSheetHeight = 30000.0f;

QString logoPath()
{
    return QString::fromUtf8(CORVANA_SOURCE_DIR "/resources/CCP/logo.png");
}

struct Op {
    enum Kind { Box, Line, Circle, Text } kind;
    float x1, y1, x2, y2;
    sheet::Colour colour;
    base::Message text;
    float size;
    bool bold;
};

// A tall sheet's worth of operations in the proportions the sheet draws them: table rules,
// wiring lines, connection dots and short labels of 8 to 10 points, Chinese among them.
std::vector<Op> tallSheet()
{
    std::mt19937 random(20240601);
    std::uniform_real_distribution<float> across(300.0f, 11200.0f);
    std::uniform_real_distribution<float> down(600.0f, kSheetHeight - 300.0f);
    const std::vector<std::string> labels = {
        "总容量：", "150",       "KVar",     "共补C1：", "分补C1：",
        "8.3",      "1:2:4:8:8", "A1",       "B2",       "C3",
        "G12",      "N",         "控制端子", "主机",     "从机1",
        "12.5",     "25",        "驱动容量", "接线图",   "联系电话：0512-12345678",
    };
    const std::vector<sheet::Colour> colours = {sheet::kBlack, sheet::kBlue, sheet::kRed};
    std::vector<Op> ops;
    for (int i = 0; i < 1500; ++i) {
        const float x = across(random);
        const float y = down(random);
        if (i % 3 == 0)  // column rules of the terminal table
            ops.push_back({Op::Box, x, y, x, y + 300.0f, sheet::kBlack, {}, 0, false});
        else
            ops.push_back({Op::Box, 300.0f, y, 11235.0f, y, sheet::kBlack, {}, 0, false});
    }
    for (int i = 0; i < 600; ++i) {
        const float x = across(random);
        const float y = down(random);
        if (i % 4 == 3)  // switch blades
            ops.push_back({Op::Line, x, y, x + 100.0f, y + 200.0f, sheet::kBlack, {}, 0, false});
        else
            ops.push_back({Op::Line, x, y, x, y + 400.0f, sheet::kBlack, {}, 0, false});
    }
    for (int i = 0; i < 50; ++i)
        ops.push_back(
            {Op::Circle, across(random), down(random), 25.0f, 0, sheet::kBlack, {}, 0, false});
    for (int i = 0; i < 400; ++i) {
        ops.push_back({Op::Text, across(random), down(random), 0, 0, colours[i % 3],
                       base::Data(labels[i % labels.size()]), 8.0f + static_cast<float>(i % 3),
                       i % 7 == 0});
    }
    std::shuffle(ops.begin(), ops.end(), random);
    return ops;
}

void replay(const std::vector<Op>& ops, render::RasterCanvas& canvas)
{
    canvas.ClearCanvas();
    canvas.SetHeight(kSheetHeight);
    for (const Op& op : ops) {
        switch (op.kind) {
            case Op::Box:
                canvas.FillBox(op.x1, op.y1, op.x2, op.y2, op.colour);
                break;
            case Op::Line:
                canvas.DrawLine(op.x1, op.y1, op.x2, op.y2, op.colour);
                break;
            case Op::Circle:
                canvas.DrawCircle(op.x1, op.y1, op.x2);
                break;
            case Op::Text:
                canvas.DrawText(op.x1, op.y1, op.text, op.size, op.bold, op.colour);
                break;
        }
    }
}

// Every iteration starts from a canvas of the details window's first height, so the resize to
// the tall sheet is paid each time, as on a window's first drawing.
void BM_DrawTallSheet(benchmark::State& state)
{
    const std::vector<Op> ops = tallSheet();
    render::RasterCanvas canvas(logoPath());
    for (auto _ : state) {
        state.PauseTiming();
        canvas.SetHeight(9000.0f);
        state.ResumeTiming();
        replay(ops, canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_DrawTallSheet)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly();

void BM_DrawAndSaveTallSheet(benchmark::State& state)
{
    const std::vector<Op> ops = tallSheet();
    const QString path = QDir::temp().filePath(QStringLiteral("corvana-sheet-bench.bmp"));
    render::RasterCanvas canvas(logoPath());
    for (auto _ : state) {
        state.PauseTiming();
        canvas.SetHeight(9000.0f);
        state.ResumeTiming();
        replay(ops, canvas);
        render::WriteSheetBitmap(canvas.image(), path);
    }
    QFile::remove(path);
}
BENCHMARK(BM_DrawAndSaveTallSheet)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

// The tallest sheet the catalogue draws: DMK-48S, 48 outputs in the slave layout, twelve common
// and twelve split loops spread over master and slaves.
sheet::SheetInputs slaveSheet48()
{
    engine::DrawingContext context;
    context.modelName = "DMK-48S";
    context.totalOutputs = 48;
    context.hasSlaveUnits = true;
    context.masterLoops = 16;
    context.slave1Loops = 16;
    context.slave2Loops = 16;
    return {engine::ParseSchemeRecord("480|20|10|1:2:4:8:8|1:1:2:2:2|12|12||"), context,
            "联系电话：0512-12345678  0512-87654321   传真：0512-11112222"};
}

void drawSlaveSheet48(benchmark::State& state, bool save)
{
    const sheet::SheetInputs inputs = slaveSheet48();
    const QString path = QDir::temp().filePath(QStringLiteral("corvana-sheet-bench.bmp"));
    render::RasterCanvas canvas(logoPath());
    float sheetBottom = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        canvas.SetHeight(9000.0f);
        state.ResumeTiming();
        const sheet::DrawOutcome outcome =
            sheet::DrawPic(inputs, sheet::SheetVariant::Details, canvas, sheetBottom);
        if (!outcome.completed) {
            state.SkipWithError(outcome.error ? outcome.error->description().c_str()
                                              : "the drawing stopped");
            break;
        }
        if (save)
            render::WriteSheetBitmap(canvas.image(), path);
        else
            benchmark::DoNotOptimize(canvas.image().constBits());
    }
    state.counters["sheetBottom"] = sheetBottom;
    QFile::remove(path);
}

void BM_DrawPicSlaveSheet48(benchmark::State& state)
{
    drawSlaveSheet48(state, false);
}
BENCHMARK(BM_DrawPicSlaveSheet48)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

void BM_DrawPicAndSaveSlaveSheet48(benchmark::State& state)
{
    drawSlaveSheet48(state, true);
}
BENCHMARK(BM_DrawPicAndSaveSlaveSheet48)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

}  // namespace
