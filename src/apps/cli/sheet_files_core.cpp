// SPDX-License-Identifier: GPL-3.0-or-later
// The build without Qt writes the sheet as SVG (the sheet layer's own writer) or DXF (the CAD
// layer's) only: the bitmap, PNG and PDF need Qt's painting. It carries no English catalogue
// (--lang en is refused).
#include <cstddef>
#include <ostream>
#include <string>
#include <utility>

#include "apps/cli/cli.h"
#include "apps/cli/cli_options.h"
#include "apps/cli/sheet_files.h"
#include "base/message.h"
#include "base/text_file.h"
#include "base/translatable.h"
#include "cad/dxf_canvas.h"
#include "data/program_folder.h"
#include "sheet/sheet_recording.h"
#include "sheet/svg_canvas.h"
#include "sheet/svg_logo.h"

namespace corvana::cli {

namespace {

bool endsWith(const std::string& path, const std::string& ending)
{
    if (path.size() < ending.size())
        return false;
    for (std::size_t i = 0; i < ending.size(); ++i) {
        const char c = path[path.size() - ending.size() + i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != ending[i])
            return false;
    }
    return true;
}

}  // namespace

int DrawSheetFile(const SheetRequest& request, sheet::SheetVariant variant,
                  const std::string& programFolder, const std::string& path,
                  const base::TextCatalogue& catalogue, std::ostream& err)
{
    const bool dxf = endsWith(path, ".dxf");
    if (!dxf && !endsWith(path, ".svg"))
        throw BadCommandLine{CORVANA_TEXT(
            "Cli",
            "此版本的 corvana-cli 只写 SVG 与 DXF 文件：--out 的文件名须以 .svg 或 .dxf 结尾")};
    // A logo file that is no usable PNG is named as the Qt build names it, and left out.
    sheet::LoadedSvgLogo logo = sheet::LoadSvgLogo(data::ProgramFolder(programFolder).logo());
    if (logo.failure)
        err << logo.failure->message().text(catalogue) << '\n';

    sheet::SheetRecording drawing;
    float sheetBottom = 0.0f;
    const sheet::DrawOutcome outcome = DrawRequest(request, variant, drawing, sheetBottom);
    if (!outcome.completed) {
        err << outcome.error->message().text(catalogue) << '\n';
        return kRuntimeError;
    }
    if (dxf) {
        cad::DxfCanvas canvas(catalogue);
        drawing.Replay(canvas);
        base::writeFileAtomically(path, canvas.document());
        return kSuccess;
    }
    sheet::SvgCanvas canvas(request.inputs.context.modelName +
                                CORVANA_TEXT("SheetDocument", " 补偿方案图").text(catalogue),
                            std::move(logo.logo), {}, drawing.Height(), catalogue);
    drawing.Replay(canvas);
    base::writeFileAtomically(path, canvas.document());
    return kSuccess;
}

EnglishCatalogue EnglishCatalogueOfThisBuild()
{
    return {};
}

void WriteBookPdf(const project::DesignBook&, const std::string&, const std::string&,
                  const base::TextCatalogue&, std::ostream&)
{
    throw BadCommandLine{CORVANA_TEXT("Cli", "此版本的 corvana-cli 不写 PDF 文件")};
}

}  // namespace corvana::cli
