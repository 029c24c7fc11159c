// SPDX-License-Identifier: GPL-3.0-or-later
// corvana-cli sheet: the scheme sheet of one record, drawn as the details window (or the
// explorer) draws it, either as its list of canvas operations or into a picture, PDF pages
// included.
#include <optional>
#include <ostream>

#include "apps/cli/cli.h"
#include "apps/cli/cli_options.h"
#include "apps/cli/cli_project.h"
#include "apps/cli/sheet_files.h"
#include "base/error.h"
#include "base/number_text.h"
#include "base/text_util.h"
#include "base/translatable.h"
#include "data/model_catalogue.h"
#include "engine/scheme_params.h"
#include "project/design_book.h"
#include "sheet/draw_pic.h"
#include "sheet/op_recorder.h"

namespace corvana::cli {

SheetRequest SheetRequestFromOptions(const Options& options, const std::string& programFolder,
                                     const project::PlannedScheme* planned)
{
    const data::ModelFolderListing listing = data::ListModelFiles(programFolder);
    const std::string& name =
        options.has("--model") ? options.value("--model") : planned->choice.model;
    std::size_t position = 0;
    while (position < listing.models.size() && listing.models[position].name != name)
        ++position;
    if (position == listing.models.size())
        throw BadCommandLine{CORVANA_TEXT("Cli", "型号目录中没有该型号: %1").arg(name)};
    const data::ModelSpec model =
        data::LoadModelSpec(programFolder, listing, base::toInt16(static_cast<double>(position)));

    SheetRequest request;
    sheet::SheetInputs& inputs = request.inputs;
    inputs.context.modelName = name;
    inputs.context.totalOutputs = model.totalOutputs;
    inputs.context.hasSlaveUnits = model.hasSlaveUnits;
    inputs.context.commonOutputsFirst = model.commonOutputsFirst;
    if (options.has("--units")) {
        if (!model.hasSlaveUnits)
            throw BadCommandLine{CORVANA_TEXT("Cli", "该型号没有副机，不能设置主副机回路")};
        const std::vector<std::string> units = base::splitText(options.value("--units"), ",");
        if (units.size() != 3)
            throw BadCommandLine{CORVANA_TEXT("Cli", "选项 --units 的格式应为 主机,副机1,副机2")};
        try {
            inputs.context.masterLoops = base::textToInt16(units[0]);
            inputs.context.slave1Loops = base::textToInt16(units[1]);
            inputs.context.slave2Loops = base::textToInt16(units[2]);
        } catch (const base::Error&) {
            throw BadCommandLine{CORVANA_TEXT("Cli", "选项 --units 的回路数必须为整数: %1")
                                     .arg(options.value("--units"))};
        }
    } else if (planned && planned->choice.units && model.hasSlaveUnits &&
               name == planned->choice.model) {
        // Unit loops belong to the model they were set for: another model starts at 0,0,0.
        inputs.context.masterLoops = (*planned->choice.units)[0];
        inputs.context.slave1Loops = (*planned->choice.units)[1];
        inputs.context.slave2Loops = (*planned->choice.units)[2];
    }
    if (options.has("--record")) {
        request.record = options.value("--record");
        try {
            inputs.scheme = engine::ParseSchemeRecord(request.record);
        } catch (const base::Error& error) {
            request.recordError = error;
        }
    } else {
        inputs.scheme = planned->choice.scheme;
        request.record = engine::FormatSchemeRecord(inputs.scheme);
    }
    if (!request.recordError) {
        const base::Message problem = engine::SchemeFitProblem(inputs.scheme, inputs.context);
        if (!problem.empty()) {
            if (planned && !AnyOption(options, {"--model", "--record", "--units"}))
                throw ProjectValueError(options, planned->key + ".record",
                                        base::Error(base::ErrorKind::InvalidValue, problem));
            throw BadCommandLine{problem};
        }
    }
    inputs.contactLine = sheet::LoadContactLine(programFolder);
    return request;
}

sheet::DrawOutcome DrawRequest(const SheetRequest& request, sheet::SheetVariant variant,
                               sheet::SheetCanvas& canvas, float& sheetBottom)
{
    if (request.recordError) {
        canvas.ClearCanvas();
        return {false, request.recordError, {}};
    }
    // A script has no one to read a notice and go on: the first one ends the drawing.
    return sheet::DrawPic(request.inputs, variant, canvas, sheetBottom,
                          sheet::SheetNotices::StopAtFirst);
}

int RunSheet(const Options& options, const std::string& programFolder, std::ostream& out,
             std::ostream& err)
{
    if (!options.has("--model") || !options.has("--record"))
        throw BadCommandLine{CORVANA_TEXT("Cli", "缺少选项 --model 或 --record")};
    if (options.has("--out") == options.has("--ops"))
        throw BadCommandLine{CORVANA_TEXT("Cli", "请给出 --out 文件 或 --ops 之一")};
    const sheet::SheetVariant variant =
        options.has("--explorer") ? sheet::SheetVariant::Explorer : sheet::SheetVariant::Details;
    const SheetRequest request = SheetRequestFromOptions(options, programFolder);

    if (options.has("--out"))
        return DrawSheetFile(request, variant, programFolder, options.value("--out"),
                             options.catalogue, err);

    sheet::OpRecorder recorder(options.catalogue);
    float sheetBottom = 0.0f;
    const sheet::DrawOutcome outcome = DrawRequest(request, variant, recorder, sheetBottom);
    for (const std::string& op : recorder.ops())
        out << op << '\n';
    if (!outcome.completed) {
        // The error line among the operations stays in Chinese in either language, as it always
        // has; the user reads the error on err.
        out << "error " << outcome.error->description() << '\n';
        err << options.shown(outcome.error->message()) << '\n';
        return kRuntimeError;
    }
    out << "bottom " << sheet::twipsText(sheetBottom) << '\n';
    out << "fit " << sheet::FittedWidth(sheetBottom) << '\n';
    return kSuccess;
}

}  // namespace corvana::cli
