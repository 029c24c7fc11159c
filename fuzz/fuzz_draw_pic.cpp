// SPDX-License-Identifier: GPL-3.0-or-later
// The whole sheet over the schemes of random records and random contexts onto the op recorder: it
// completes or stops with the system's error, a complete drawing ends below its footer inside its
// canvas, and the recording that PDF, SVG and the screen are painted from replays exactly what was
// drawn.
#include "fuzz_support.h"
#include "sheet/draw_pic.h"
#include "sheet/op_recorder.h"
#include "sheet/sheet_recording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvana;
    if (size < 6)
        return 0;
    sheet::SheetInputs inputs;
    const std::string record(reinterpret_cast<const char*>(data + 6), size - 6);
    inputs.context.modelName = "M";
    // Keep the outputs in the range real models have, so that a run stays short.
    inputs.context.totalOutputs = static_cast<base::Int16>(data[0] % 100);
    inputs.context.hasSlaveUnits = (data[1] & 1U) != 0;
    inputs.context.commonOutputsFirst = (data[1] & 2U) != 0;
    inputs.context.masterLoops = static_cast<base::Int16>(data[2] % 40);
    inputs.context.slave1Loops = static_cast<base::Int16>(data[3] % 40);
    inputs.context.slave2Loops = static_cast<base::Int16>(data[4] % 40);
    const auto variant =
        (data[5] & 1U) != 0 ? sheet::SheetVariant::Explorer : sheet::SheetVariant::Details;
    sheet::OpRecorder recorder;
    float sheetBottom = 0.0f;
    fuzz::expectOnlySystemErrors([&] {
        // Records with huge loop counts would draw for long; a real sheet has at most 99 outputs.
        inputs.scheme = engine::ParseSchemeRecord(record);
        const engine::SchemeParams& params = inputs.scheme;
        // Loop counts come from lists that start at 0; a negative count draws a sheet whose
        // wiring rows the canvas height does not foresee, which no window can ask for.
        if (params.loopsCommon > 200 || params.loopsSplit > 200 || params.loopsCommon < 0 ||
            params.loopsSplit < 0)
            return;
        const sheet::DrawOutcome outcome = sheet::DrawPic(inputs, variant, recorder, sheetBottom);
        fuzz::require(outcome.completed != outcome.error.has_value());
        fuzz::require(!recorder.ops().empty() && recorder.ops()[0] == "clear");
        if (outcome.completed)
            fuzz::require(sheetBottom <= recorder.Height() + 60.0f || recorder.Height() == 9000.0f);

        sheet::SheetRecording recording;
        float recordedBottom = 0.0f;
        sheet::DrawPic(inputs, variant, recording, recordedBottom);
        sheet::OpRecorder replayed;
        recording.Replay(replayed);
        fuzz::require(replayed.ops() == recorder.ops());
        fuzz::require(recordedBottom == sheetBottom);
    });
    return 0;
}
