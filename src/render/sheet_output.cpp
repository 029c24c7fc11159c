#include "render/sheet_output.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/error.h"
#include "base/text_file.h"
#include "render/raster_canvas.h"

namespace corvana::render {

namespace {

using base::Error;
using base::ErrorKind;

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPixelDataOffset = kFileHeaderSize + kInfoHeaderSize;
constexpr std::int32_t kPixelsPerMeter = 3780;  // 96 dpi, the resolution the picture is held at

// The print layout, in twips: the slice of the sheet a page carries and where it lands.
constexpr float kSliceHeight = 16200.0f;
constexpr double kSliceLeft = 1.0;
constexpr double kFirstSliceTop = 1.0;
constexpr double kPageLeft = 692.0;
constexpr double kPageTop = 972.0;
constexpr double kPageSliceWidth = 10151.0;
constexpr double kPageSliceHeight = 14256.0;
constexpr int kMaxPages = 3;
constexpr double kTwipsPerInch = 1440.0;

void putLittleEndian16(char* at, std::uint16_t value)
{
    qToLittleEndian(value, at);
}
void putLittleEndian32(char* at, std::uint32_t value)
{
    qToLittleEndian(value, at);
}

// Every file goes through the one writer that follows links, refuses special files, names a
// full disk and never leaves half a file.
void writeBytes(const QByteArray& bytes, const QString& path)
{
    base::writeFileAtomically(
        path.toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

int pixelOf(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

}  // namespace

void WriteSheetBitmap(const QImage& picture, const QString& path)
{
    const QImage rgb = picture.format() == QImage::Format_RGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    const qint64 width = rgb.width();
    const qint64 height = rgb.height();
    const qint64 stride = (width * 3 + 3) / 4 * 4;
    const qint64 imageSize = stride * height;
    const qint64 fileSize = kPixelDataOffset + imageSize;
    if (fileSize > INT32_MAX)
        throw Error(ErrorKind::DeviceIoError, path.toStdString());

    QByteArray bytes(static_cast<qsizetype>(fileSize), '\0');
    char* data = bytes.data();
    data[0] = 'B';
    data[1] = 'M';
    putLittleEndian32(data + 2, static_cast<std::uint32_t>(fileSize));
    putLittleEndian32(data + 10, kPixelDataOffset);
    char* info = data + kFileHeaderSize;
    putLittleEndian32(info, kInfoHeaderSize);
    putLittleEndian32(info + 4, static_cast<std::uint32_t>(width));
    // A positive height: the rows are stored bottom-up.
    putLittleEndian32(info + 8, static_cast<std::uint32_t>(height));
    putLittleEndian16(info + 12, 1);   // planes
    putLittleEndian16(info + 14, 24);  // bits per pixel
    putLittleEndian32(info + 16, 0);   // BI_RGB, uncompressed
    putLittleEndian32(info + 20, static_cast<std::uint32_t>(imageSize));
    putLittleEndian32(info + 24, kPixelsPerMeter);
    putLittleEndian32(info + 28, kPixelsPerMeter);

    for (qint64 y = 0; y < height; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(rgb.constScanLine(static_cast<int>(y)));
        auto* target =
            reinterpret_cast<unsigned char*>(data + kPixelDataOffset + (height - 1 - y) * stride);
        for (qint64 x = 0; x < width; ++x) {
            *target++ = static_cast<unsigned char>(qBlue(source[x]));
            *target++ = static_cast<unsigned char>(qGreen(source[x]));
            *target++ = static_cast<unsigned char>(qRed(source[x]));
        }
    }

    base::writeFileAtomically(
        path.toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

int SheetPageCount(float sheetBottom)
{
    int pages = 1;
    if (sheetBottom > kSliceHeight)
        ++pages;
    if (sheetBottom > 2.0f * kSliceHeight)
        ++pages;
    return pages;
}

PageSlice pageSlice(int page, QSize pictureSize, int dpiX, int dpiY)
{
    const double sliceTop = page == 0 ? kFirstSliceTop : page * double{kSliceHeight};
    const QRect full(QPoint(pixelOf(kSliceLeft), pixelOf(sliceTop)),
                     QSize(pixelOf(sheet::kCanvasWidth), pixelOf(kSliceHeight)));
    PageSlice slice;
    slice.source = full.intersected(QRect(QPoint(0, 0), pictureSize));
    if (slice.source.isEmpty()) {
        slice.source = QRect();
        return slice;
    }
    const double unitsX = dpiX / kTwipsPerInch;
    const double unitsY = dpiY / kTwipsPerInch;
    const double perPixelX = kPageSliceWidth / full.width() * unitsX;
    const double perPixelY = kPageSliceHeight / full.height() * unitsY;
    slice.target = QRectF(kPageLeft * unitsX + (slice.source.left() - full.left()) * perPixelX,
                          kPageTop * unitsY + (slice.source.top() - full.top()) * perPixelY,
                          slice.source.width() * perPixelX, slice.source.height() * perPixelY);
    return slice;
}

void PrintSheetPages(const QImage& picture, float sheetBottom, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw Error(ErrorKind::DeviceIoError);
    // Without it a PDF (and so a CUPS job) carries the sheet as a JPEG that blurs its rules.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const int pages = std::min(SheetPageCount(sheetBottom), kMaxPages);
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !device.newPage()) {
            painter.end();
            throw Error(ErrorKind::DeviceIoError);
        }
        const PageSlice slice =
            pageSlice(page, picture.size(), device.logicalDpiX(), device.logicalDpiY());
        // Below the picture's bottom the page stays white.
        if (!slice.source.isEmpty())
            painter.drawImage(slice.target, picture, QRectF(slice.source));
    }
    if (!painter.end())
        throw Error(ErrorKind::DeviceIoError);
}

void WriteSheetPng(const QImage& picture, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        throw Error(ErrorKind::DeviceIoError, path.toStdString());
    writeBytes(bytes, path);
}

void WriteSheetPdf(const QImage& picture, float sheetBottom, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        throw Error(ErrorKind::DeviceIoError, path.toStdString());
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Corvana"));
        PrintSheetPages(picture, sheetBottom, writer);
    }
    writeBytes(bytes, path);
}

}  // namespace corvana::render
