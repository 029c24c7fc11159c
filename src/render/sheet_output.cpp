// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/sheet_output.h"

#include <QBuffer>
#include <QByteArray>
#include <QtEndian>
#include <cstdint>

#include "base/error.h"
#include "base/text_file.h"

namespace corvana::render {

namespace {

using base::Error;
using base::ErrorKind;

// A 14-byte file header and a 40-byte info header; the pixel data follows directly at byte 54.
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPixelDataOffset = kFileHeaderSize + kInfoHeaderSize;
constexpr std::int32_t kPixelsPerMeter = 3780;  // 96 dpi, the resolution the picture is held at

void putLittleEndian16(char* at, std::uint16_t value)
{
    // qToLittleEndian stores the bytes in little-endian order whatever the host's order, at any
    // alignment.
    qToLittleEndian(value, at);
}
void putLittleEndian32(char* at, std::uint32_t value)
{
    qToLittleEndian(value, at);
}

}  // namespace

void WriteSheetBytes(const QByteArray& bytes, const QString& path)
{
    base::writeFileAtomically(
        path.toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void WriteSheetBitmap(const QImage& picture, const QString& path)
{
    const QImage rgb = picture.format() == QImage::Format_RGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    const qint64 width = rgb.width();
    const qint64 height = rgb.height();
    // Each row holds 3 bytes per pixel, rounded up to a multiple of 4. For example, width 5 gives
    // 15 bytes, padded to 16.
    const qint64 stride = (width * 3 + 3) / 4 * 4;
    const qint64 imageSize = stride * height;
    const qint64 fileSize = kPixelDataOffset + imageSize;
    // The size fields in the header are 32-bit. For example, 30000 × 30000 needs about 2.7 GB and
    // throws before any allocation.
    if (fileSize > INT32_MAX)
        throw Error(ErrorKind::DeviceIoError, path.toStdString());

    // Zero-filled, so the row padding and every header field not set below are 0.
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

    // Row y of the image goes to row height − 1 − y of the file, as bytes in blue, green, red
    // order; the alpha byte is dropped.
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

void WriteSheetPng(const QImage& picture, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The PNG is encoded fully in memory first, so a failed encoding throws before the file at the
    // path is touched.
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        throw Error(ErrorKind::DeviceIoError, path.toStdString());
    WriteSheetBytes(bytes, path);
}

}  // namespace corvana::render
