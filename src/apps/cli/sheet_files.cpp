#include "apps/cli/sheet_files.h"

#include <QString>
#include <ostream>

#include "apps/cli/cli.h"
#include "apps/cli/cli_options.h"
#include "data/program_folder.h"
#include "render/raster_canvas.h"
#include "render/sheet_output.h"

namespace corvana::cli {

namespace {

enum class FileType { Bitmap, Png, Pdf };

FileType fileTypeOf(const QString& path)
{
    if (path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
        return FileType::Bitmap;
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return FileType::Png;
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return FileType::Pdf;
    throw BadCommandLine{"--out 的文件名须以 .bmp、.png 或 .pdf 结尾"};
}

}  // namespace

int DrawSheetFile(const sheet::SheetInputs& inputs, sheet::SheetVariant variant,
                  const std::string& programFolder, const std::string& path, base::Dialogs& dialogs,
                  std::ostream& err)
{
    const QString target = QString::fromStdString(path);
    const FileType type = fileTypeOf(target);
    render::RasterCanvas canvas(QString::fromStdString(data::ProgramFolder(programFolder).logo()));
    if (canvas.logoFailure())
        err << canvas.logoFailure()->description() << '\n';
    float sheetBottom = 0.0f;
    const sheet::DrawOutcome outcome =
        sheet::DrawPic(inputs, variant, canvas, sheetBottom, dialogs);
    if (!outcome.completed) {
        err << outcome.error->description() << '\n';
        return kRuntimeError;
    }
    switch (type) {
        case FileType::Bitmap:
            render::WriteSheetBitmap(canvas.image(), target);
            break;
        case FileType::Png:
            render::WriteSheetPng(canvas.image(), target);
            break;
        case FileType::Pdf:
            render::WriteSheetPdf(canvas.image(), sheetBottom, target);
            break;
    }
    return kSuccess;
}

}  // namespace corvana::cli
