// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a sheet picture: the 24-bit bitmap file as bytes, PNG, and their failures.
#include "render/sheet_output.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bitmap_header.h"
#include "error_matchers.h"
#include "picture_probe.h"
#include "render/raster_canvas.h"
#include "temp_folder.h"

namespace corvana::render {
namespace {

using base::ErrorKind;
using test::failsWith;

QString logoPath()
{
    return QString::fromUtf8(CORVANA_SOURCE_DIR "/resources/CCP/logo.png");
}

QString inFolder(const test::TempFolder& folder, const char* relative)
{
    return QString::fromStdString(folder.path() + "/" + relative);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A sheet picture whose top and bottom differ, so that the row order shows.
QImage samplePicture()
{
    RasterCanvas canvas(logoPath(), 3000.0f);
    canvas.ClearCanvas();
    canvas.FillBox(1500, 900, 4500, 1200, sheet::kRed);
    canvas.DrawText(3000, 1500, base::Data("低压无功补偿方案图"), 10, false, sheet::kBlue);
    canvas.FillBox(0, 2985, 11535, 2985, sheet::kBlack);
    return canvas.image();
}

// A small picture with a different colour in every pixel.
QImage gradient(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x + y) * 13 % 256));
    return picture;
}

// Every header field and every pixel of an uncompressed 24-bit bottom-up bitmap of the picture.
void expectBitmapOf(const QImage& picture, const QByteArray& bytes)
{
    const int width = picture.width();
    const int height = picture.height();
    const int stride = (width * 3 + 3) / 4 * 4;
    ASSERT_TRUE(test::Is24BitBitmap(bytes, width, height));

    int wrongPixels = 0;
    int wrongPadding = 0;
    for (int y = 0; y < height; ++y) {
        const int row = test::kBitmapHeaderSize + (height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const auto byte = [&](int i) {
                return static_cast<std::uint8_t>(bytes[row + 3 * x + i]);
            };
            if (byte(0) != qBlue(pixel) || byte(1) != qGreen(pixel) || byte(2) != qRed(pixel))
                ++wrongPixels;
        }
        for (int pad = width * 3; pad < stride; ++pad)
            if (bytes[row + pad] != '\0')
                ++wrongPadding;
    }
    EXPECT_EQ(wrongPixels, 0);
    EXPECT_EQ(wrongPadding, 0);
}

class SheetBitmapTest : public ::testing::Test {
protected:
    test::TempFolder folder;
};

TEST_F(SheetBitmapTest, FileHoldsTheWholePictureAs24BitBottomUpRows)
{
    struct Case {
        const char* name;
        QImage picture;
    };
    const std::vector<Case> cases = {
        {"sheet picture, rows of 2307 bytes padded to 2308", samplePicture()},
        {"width 1, one padding byte", gradient(1, 3)},
        {"width 2, two padding bytes", gradient(2, 3)},
        {"width 3, three padding bytes", gradient(3, 2)},
        {"width 4, no padding", gradient(4, 2)},
        {"a picture held in another format", gradient(5, 4).convertToFormat(QImage::Format_RGB888)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = inFolder(folder, "sheet.bmp");
        WriteSheetBitmap(c.picture, path);
        expectBitmapOf(c.picture, readAll(path));
        const QImage loaded(path);
        EXPECT_EQ(loaded.convertToFormat(QImage::Format_RGB32),
                  c.picture.convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(SheetBitmapTest, ReplacesAnExistingFileAndLeavesNothingBeside)
{
    const std::string existing = folder.write("DMK-24 补偿方案图.bmp", std::string(100000, 'x'));
    const QImage picture = samplePicture();
    WriteSheetBitmap(picture, QString::fromStdString(existing));
    expectBitmapOf(picture, readAll(QString::fromStdString(existing)));
    EXPECT_EQ(folder.listing(""), "DMK-24 补偿方案图.bmp");
}

TEST_F(SheetBitmapTest, FailuresNameTheFileAndCreateNothing)
{
    std::filesystem::create_directory(std::filesystem::u8path(folder.path() + "/a folder"));
    struct Case {
        const char* name;
        const char* relative;
        ErrorKind kind;
    };
    const std::vector<Case> cases = {
        {"missing folder", "no such folder/sheet.bmp", ErrorKind::PathNotFound},
        {"missing folders", "no/such/sheet.bmp", ErrorKind::PathNotFound},
        {"the name of a folder", "a folder", ErrorKind::NotARegularFile},
    };
    const QImage picture = samplePicture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = inFolder(folder, c.relative);
        EXPECT_TRUE(
            failsWith([&] { WriteSheetBitmap(picture, path); }, c.kind, path.toStdString()));
        EXPECT_EQ(folder.listing(""), "a folder");
        EXPECT_EQ(folder.listing("a folder"), "");
    }
}

TEST_F(SheetBitmapTest, WriteProtectedFolderOrFileIsPermissionDeniedAndKeepsWhatWasThere)
{
    namespace fs = std::filesystem;
    const std::string kept = folder.write("locked/kept.bmp", "the user's old file");
    const std::string protectedFile = folder.write("protected.bmp", "the user's old file");
    fs::permissions(fs::u8path(protectedFile), fs::perms::owner_read);
    const fs::path locked = fs::u8path(folder.path() + "/locked");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    if (QFile probe(inFolder(folder, "locked/probe")); probe.open(QIODevice::WriteOnly))
        GTEST_SKIP() << "this user writes into write-protected folders (root)";

    for (const char* relative : {"locked/sheet.bmp", "locked/kept.bmp", "protected.bmp"}) {
        SCOPED_TRACE(relative);
        const QString path = inFolder(folder, relative);
        EXPECT_TRUE(failsWith([&] { WriteSheetBitmap(samplePicture(), path); },
                              ErrorKind::PermissionDenied, path.toStdString()));
    }
    EXPECT_EQ(folder.listing("locked"), "kept.bmp");
    EXPECT_EQ(folder.read("locked/kept.bmp"), "the user's old file");
    EXPECT_EQ(folder.read("protected.bmp"), "the user's old file");
    EXPECT_EQ(folder.listing(""), "locked protected.bmp");
}

}  // namespace
}  // namespace corvana::render
