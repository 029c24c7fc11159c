// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/cli/sheet_files.h"

#include <QString>
#include <ostream>

#include "apps/cli/cli.h"
#include "apps/cli/cli_options.h"
#include "base/message.h"
#include "base/translatable.h"
#include "data/program_folder.h"
#include "render/design_book.h"
#include "render/raster_canvas.h"
#include "render/sheet_document.h"
#include "render/sheet_output.h"
#include "render/sheet_style.h"
#include "sheet/sheet_recording.h"

namespace corvana::cli {

namespace {

enum class FileType { Bitmap, Png, Pdf, Svg, Dxf };

FileType fileTypeOf(const QString& path)
{
    const std::pair<const char*, FileType> endings[] = {{".bmp", FileType::Bitmap},
                                                        {".png", FileType::Png},
                                                        {".pdf", FileType::Pdf},
                                                        {".svg", FileType::Svg},
                                                        {".dxf", FileType::Dxf}};
    for (const auto& [ending, type] : endings)
        if (path.endsWith(QString::fromLatin1(ending), Qt::CaseInsensitive))
            return type;
    throw BadCommandLine{
        CORVANA_TEXT("Cli", "--out 的文件名须以 .bmp、.png、.pdf、.svg 或 .dxf 结尾")};
}

}  // namespace

int DrawSheetFile(const SheetRequest& request, sheet::SheetVariant variant,
                  const std::string& programFolder, const std::string& path,
                  const base::TextCatalogue& catalogue, std::ostream& err)
{
    const QString target = QString::fromStdString(path);
    const FileType type = fileTypeOf(target);
    render::SheetLogo logo =
        render::LoadSheetLogo(QString::fromStdString(data::ProgramFolder(programFolder).logo()));
    if (logo.failure)
        err << logo.failure->message().text(catalogue) << '\n';

    render::SheetDocument document;
    document.logo = logo.image;
    document.modelName = request.inputs.context.modelName;
    document.catalogue = catalogue;
    const sheet::DrawOutcome outcome =
        DrawRequest(request, variant, document.drawing, document.sheetBottom);
    if (!outcome.completed) {
        err << outcome.error->message().text(catalogue) << '\n';
        return kRuntimeError;
    }
    switch (type) {
        case FileType::Bitmap:
        case FileType::Png: {
            render::RasterCanvas canvas(std::move(logo), sheet::kVisibleSheetHeight, catalogue);
            document.drawing.Replay(canvas);
            if (type == FileType::Bitmap)
                render::WriteSheetBitmap(canvas.image(), target);
            else
                render::WriteSheetPng(canvas.image(), target);
            break;
        }
        case FileType::Pdf:
            render::WriteSheetPdf(document, target);
            break;
        case FileType::Svg:
            render::WriteSheetSvg(document, target);
            break;
        case FileType::Dxf:
            render::WriteSheetDxf(document, target);
            break;
    }
    return kSuccess;
}

void WriteBookPdf(const project::DesignBook& book, const std::string& programFolder,
                  const std::string& path, const base::TextCatalogue& catalogue, std::ostream& err)
{
    const render::SheetLogo logo =
        render::LoadSheetLogo(QString::fromStdString(data::ProgramFolder(programFolder).logo()));
    if (logo.failure && book.sheet)
        err << logo.failure->message().text(catalogue) << '\n';
    render::WriteDesignBookPdf(book, logo.image, QString::fromStdString(path));
}

}  // namespace corvana::cli
