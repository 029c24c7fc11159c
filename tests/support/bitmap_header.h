// SPDX-License-Identifier: GPL-3.0-or-later
// The file header and info header (54 bytes) of the uncompressed 24-bit bottom-up bitmap that
// saving a sheet writes: every field checked, each wrong one named.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <string>

namespace corvana::test {

inline constexpr int kBitmapHeaderSize = 54;

inline std::uint32_t littleEndian(const QByteArray& bytes, int at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// The bytes are a whole bitmap of width × height pixels as the sheet's saving writes it: rows
// padded to four bytes, 3780 pixels per metre (96 dpi), no palette.
inline ::testing::AssertionResult Is24BitBitmap(const QByteArray& bytes, int width, int height)
{
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = stride * static_cast<std::uint32_t>(height);
    if (bytes.size() < kBitmapHeaderSize)
        return ::testing::AssertionFailure() << bytes.size() << " bytes: no bitmap header";
    if (bytes.left(2) != QByteArray("BM"))
        return ::testing::AssertionFailure() << "no BM signature";
    const struct {
        const char* field;
        int at, size;
        std::uint32_t expected;
    } fields[] = {
        {"file size", 2, 4, kBitmapHeaderSize + pixelBytes},
        {"reserved", 6, 4, 0},
        {"pixel data offset", 10, 4, kBitmapHeaderSize},
        {"info header size (BITMAPINFOHEADER)", 14, 4, 40},
        {"width", 18, 4, static_cast<std::uint32_t>(width)},
        {"height (positive: bottom-up)", 22, 4, static_cast<std::uint32_t>(height)},
        {"planes", 26, 2, 1},
        {"bits per pixel", 28, 2, 24},
        {"compression (BI_RGB)", 30, 4, 0},
        {"pixel data size", 34, 4, pixelBytes},
        {"horizontal pixels per metre", 38, 4, 3780},
        {"vertical pixels per metre", 42, 4, 3780},
        {"colours used", 46, 4, 0},
        {"important colours", 50, 4, 0},
    };
    std::string wrong;
    for (const auto& f : fields) {
        const std::uint32_t found = littleEndian(bytes, f.at, f.size);
        if (found != f.expected)
            wrong += std::string("\n  ") + f.field + ": " + std::to_string(found) + ", not " +
                     std::to_string(f.expected);
    }
    if (static_cast<std::uint32_t>(bytes.size()) != kBitmapHeaderSize + pixelBytes)
        wrong += "\n  the file holds " + std::to_string(bytes.size()) + " bytes";
    if (!wrong.empty())
        return ::testing::AssertionFailure()
               << "not the 24-bit bitmap of " << width << " x " << height << " pixels:" << wrong;
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Is24BitBitmapFile(const QString& path, int width, int height)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "cannot read " << path.toStdString();
    return Is24BitBitmap(file.readAll(), width, height);
}

}  // namespace corvana::test
