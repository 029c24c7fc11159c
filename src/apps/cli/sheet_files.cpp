#include "apps/cli/sheet_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <ostream>

#include "apps/cli/cli.h"
#include "apps/cli/cli_options.h"
#include "base/error.h"
#include "base/text_file.h"
#include "ui/common/raster_canvas.h"
#include "ui/common/sheet_output.h"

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

// PNG and PDF are made in memory and then written like the bitmap: through the one writer that
// follows links, refuses special files, names a full disk, and never leaves half a file.
void writeBytes(const QByteArray& bytes, const QString& path)
{
    base::writeFileAtomically(
        path.toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void writePng(const QImage& picture, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        throw base::Error(base::ErrorKind::DeviceIoError, path.toStdString());
    writeBytes(bytes, path);
}

void writePdf(const QImage& picture, float sheetBottom, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        throw base::Error(base::ErrorKind::DeviceIoError, path.toStdString());
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Corvana"));
        ui::PrintSheetPages(picture, sheetBottom, writer);
    }
    writeBytes(bytes, path);
}

}  // namespace

int DrawSheetFile(const sheet::SheetInputs& inputs, sheet::SheetVariant variant,
                  const std::string& programFolder, const std::string& path, base::Dialogs& dialogs,
                  std::ostream& err)
{
    const QString target = QString::fromStdString(path);
    const FileType type = fileTypeOf(target);
    ui::RasterCanvas canvas(QString::fromStdString(programFolder + "/CCP/logo.png"));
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
            ui::WriteSheetBitmap(canvas.image(), target);
            break;
        case FileType::Png:
            writePng(canvas.image(), target);
            break;
        case FileType::Pdf:
            writePdf(canvas.image(), sheetBottom, target);
            break;
    }
    return kSuccess;
}

}  // namespace corvana::cli
