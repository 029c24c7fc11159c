// Saving and printing a sheet picture: the 24-bit bitmap file as bytes, its failures, the page
// count and where each page's slice of the sheet lands.
#include "render/sheet_output.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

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

std::uint32_t le32(const QByteArray& bytes, int at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8U | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

std::uint16_t le16(const QByteArray& bytes, int at)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                      static_cast<std::uint8_t>(bytes[at + 1]) << 8U);
}

// A sheet picture whose top and bottom differ, so that the row order shows.
QImage samplePicture()
{
    RasterCanvas canvas(logoPath(), 3000.0f);
    canvas.ClearCanvas();
    canvas.FillBox(1500, 900, 4500, 1200, sheet::kRed);
    canvas.DrawText(3000, 1500, "低压无功补偿方案图", 10, false, sheet::kBlue);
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
    ASSERT_EQ(bytes.size(), 54 + stride * height);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(le32(bytes, 2), static_cast<std::uint32_t>(bytes.size()));
    EXPECT_EQ(le32(bytes, 6), 0U) << "reserved";
    EXPECT_EQ(le32(bytes, 10), 54U) << "pixel data offset";
    EXPECT_EQ(le32(bytes, 14), 40U) << "BITMAPINFOHEADER";
    EXPECT_EQ(le32(bytes, 18), static_cast<std::uint32_t>(width));
    EXPECT_EQ(le32(bytes, 22), static_cast<std::uint32_t>(height)) << "positive: bottom-up";
    EXPECT_EQ(le16(bytes, 26), 1U) << "planes";
    EXPECT_EQ(le16(bytes, 28), 24U) << "bits per pixel";
    EXPECT_EQ(le32(bytes, 30), 0U) << "BI_RGB";
    EXPECT_EQ(le32(bytes, 34), static_cast<std::uint32_t>(stride * height));
    EXPECT_EQ(le32(bytes, 38), 3780U);
    EXPECT_EQ(le32(bytes, 42), 3780U);
    EXPECT_EQ(le32(bytes, 46), 0U) << "colours used";
    EXPECT_EQ(le32(bytes, 50), 0U) << "important colours";

    int wrongPixels = 0;
    int wrongPadding = 0;
    for (int y = 0; y < height; ++y) {
        const int row = 54 + (height - 1 - y) * stride;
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

TEST(SheetPageCountTest, SecondAndThirdPageOnlyWhenTheSheetReachesStrictlyBelowTheirTop)
{
    const std::vector<std::pair<float, int>> cases = {
        {0.0f, 1},     {8790.0f, 1},  {16200.0f, 1}, {16200.5f, 2}, {32400.0f, 2},
        {32400.5f, 3}, {40000.0f, 3}, {48600.0f, 3}, {60000.0f, 3},
    };
    for (const auto& [sheetBottom, pages] : cases)
        EXPECT_EQ(SheetPageCount(sheetBottom), pages) << sheetBottom;
}

TEST(PageSliceTest, SliceOf1080RowsScaledBy088IntoThePageRectangle)
{
    struct Case {
        const char* name;
        int page;
        QSize picture;
        int dpiX, dpiY;
        QRect source;
        QRectF target;
    };
    // In printer twips the page rectangle is (692, 972) 10151 × 14256; 1440 dpi shows it as is.
    const QSize tall(769, 3240);
    // clang-format off
    const std::vector<Case> cases = {
        {"page 1 in twips", 0, tall, 1440, 1440, {0, 0, 769, 1080}, {692, 972, 10151, 14256}},
        {"page 2 in twips", 1, tall, 1440, 1440, {0, 1080, 769, 1080}, {692, 972, 10151, 14256}},
        {"page 3 in twips", 2, tall, 1440, 1440, {0, 2160, 769, 1080}, {692, 972, 10151, 14256}},
        {"1200 dpi", 1, tall, 1200, 1200, {0, 1080, 769, 1080},
         {576.6667, 810, 8459.1667, 11880}},
        {"unequal resolutions", 0, tall, 600, 300, {0, 0, 769, 1080},
         {288.3333, 202.5, 4229.5833, 2970}},
        {"page 2 of a shorter picture", 1, {769, 1500}, 1440, 1440, {0, 1080, 769, 420},
         {692, 972, 10151, 14256.0 * 420 / 1080}},
        {"page 1 of a picture shorter than a slice", 0, {769, 600}, 1440, 1440, {0, 0, 769, 600},
         {692, 972, 10151, 14256.0 * 600 / 1080}},
        {"page 2 of a picture ending at the slice", 1, {769, 1080}, 1440, 1440, {}, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PageSlice slice = pageSlice(c.page, c.picture, c.dpiX, c.dpiY);
        EXPECT_EQ(slice.source, c.source);
        EXPECT_NEAR(slice.target.x(), c.target.x(), 1e-3);
        EXPECT_NEAR(slice.target.y(), c.target.y(), 1e-3);
        EXPECT_NEAR(slice.target.width(), c.target.width(), 1e-3);
        EXPECT_NEAR(slice.target.height(), c.target.height(), 1e-3);
    }
}

// A picture as tall as three pages, each page's slice marked at its top in its own colour.
QImage threePageSheet()
{
    RasterCanvas canvas(logoPath(), 48600.0f);
    canvas.ClearCanvas();
    canvas.FillBox(0, 1200, 11535, 1800, sheet::kBlack);
    canvas.FillBox(0, 16200 + 1200, 11535, 16200 + 1800, sheet::kRed);
    canvas.FillBox(0, 32400 + 1200, 11535, 32400 + 1800, sheet::kBlue);
    return canvas.image();
}

class PrintedSheetTest : public ::testing::Test {
protected:
    // Prints onto A4 at 1200 dpi without margins and returns the PDF's path.
    QString printToPdf(const QImage& picture, float sheetBottom)
    {
        const QString path = inFolder(folder, "sheet.pdf");
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(1200);
        PrintSheetPages(picture, sheetBottom, writer);
        return path;
    }

    static int pagesIn(const QByteArray& pdf)
    {
        int pages = 0;
        const QByteArray pageType("/Type /Page");
        for (qsizetype at = pdf.indexOf(pageType); at >= 0; at = pdf.indexOf(pageType, at + 1))
            if (pdf.mid(at + pageType.size(), 1) != "s")
                ++pages;
        return pages;
    }

    test::TempFolder folder;
};

TEST_F(PrintedSheetTest, PrintsOnePageForEachSliceUpToThreeWithoutLossyImages)
{
    const QImage picture = threePageSheet();
    for (const auto& [sheetBottom, pages] : std::vector<std::pair<float, int>>{
             {8790.0f, 1}, {16200.5f, 2}, {40000.0f, 3}, {60000.0f, 3}}) {
        SCOPED_TRACE(sheetBottom);
        const QByteArray pdf = readAll(printToPdf(picture, sheetBottom));
        EXPECT_EQ(pagesIn(pdf), pages);
        EXPECT_FALSE(pdf.contains("/DCTDecode")) << "a JPEG blurs the one-pixel rules";
    }
}

TEST_F(PrintedSheetTest, EachPageShowsItsSliceInThePageRectangle)
{
    const QString ghostscript = QStandardPaths::findExecutable(QStringLiteral("gs"));
    if (ghostscript.isEmpty())
        GTEST_SKIP() << "Ghostscript (gs) renders the PDF pages; not installed";
    const QString pdf = printToPdf(threePageSheet(), 48600.0f);

    // At 72 dpi a printer twip is 1/20 pixel. The page rectangle runs across x 34.6 to 542.15;
    // each mark fills rows 80 to 120 of its slice, which land at printer twips
    // 972 + 80 × 14256 / 1080 = 2028 to 972 + 121 × 14256 / 1080 = 2569.2, pixels 101.4 to 128.5.
    QProcess render;
    render.start(ghostscript,
                 {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                  QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=png16m"),
                  QStringLiteral("-r72"), QStringLiteral("-dGraphicsAlphaBits=1"),
                  QStringLiteral("-sOutputFile=") + inFolder(folder, "page%d.png"), pdf});
    ASSERT_TRUE(render.waitForFinished(60000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();

    // Exact colours: the picture goes into the PDF losslessly and is not smoothed when scaled.
    const std::vector<QRgb> marks = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255)};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page + 1);
        const QImage rendered =
            QImage(inFolder(folder, ("page" + std::to_string(page + 1) + ".png").c_str()))
                .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(rendered.size(), QSize(595, 842));
        const test::Ink mark = test::inkOf(rendered, marks[page]);
        EXPECT_NEAR(mark.bounds.left(), 35, 1);
        EXPECT_NEAR(mark.bounds.right(), 541, 1);
        EXPECT_NEAR(mark.bounds.top(), 101, 1);
        EXPECT_NEAR(mark.bounds.bottom(), 128, 1);
        for (int other = 0; other < 3; ++other) {
            if (other != page) {
                EXPECT_EQ(test::inkOf(rendered, marks[other]).count, 0)
                    << "mark of page " << other + 1;
            }
        }
        EXPECT_TRUE(test::isWhite(rendered.pixel(20, 20))) << "outside the page rectangle";
    }
}

}  // namespace
}  // namespace corvana::render
