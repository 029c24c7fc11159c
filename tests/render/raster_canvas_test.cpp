// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet picture: its pixel geometry, crisp one-pixel rules and lines, the logo under the
// drawing, and texts placed below their position in a font that shows Chinese.
#include "render/raster_canvas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "picture_probe.h"
#include "render/sheet_style.h"

namespace corvana::render {
namespace {

using base::Data;
using sheet::kBlack;
using sheet::kBlue;
using sheet::kRed;
using test::inkOf;
using test::nonWhiteInk;
using test::rgbOf;

const QRgb kLogoBlue = qRgb(0, 69, 143);

QString logoPath()
{
    return QString::fromUtf8(CORVANA_SOURCE_DIR "/resources/CCP/logo.png");
}

// A canvas without the logo, so that every non-white pixel is the drawing under test.
class RasterCanvasTest : public ::testing::Test {
protected:
    RasterCanvas canvas{QString(), 6000.0f};
};

struct GeometryCase {
    float height;
    int rows;
};

TEST(RasterCanvasGeometryTest, PictureIs769PixelsWideAndTheHeightRoundedUpToWholePixels)
{
    const std::vector<GeometryCase> cases = {
        {9000.0f, 600}, {11880.0f, 792}, {11881.0f, 793}, {7.5f, 1}, {0.0f, 1}, {48600.0f, 3240},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.height);
        RasterCanvas built(QString(), c.height);
        EXPECT_EQ(built.image().size(), QSize(769, c.rows));
        EXPECT_EQ(built.Height(), c.height);

        RasterCanvas resized(QString(), 3000.0f);
        resized.SetHeight(c.height);
        EXPECT_EQ(resized.image().size(), QSize(769, c.rows));
        EXPECT_EQ(resized.Height(), c.height);
    }
}

struct BoxCase {
    const char* name;
    float x1, y1, x2, y2;
    QRect pixels;
};

TEST_F(RasterCanvasTest, FillBoxCoversBothCornerPixelsSoEqualCornersGiveOnePixelRule)
{
    const std::vector<BoxCase> cases = {
        {"horizontal rule", 1500, 1800, 10500, 1800, QRect(QPoint(100, 120), QPoint(700, 120))},
        {"vertical rule", 3000, 1500, 3000, 3000, QRect(QPoint(200, 100), QPoint(200, 200))},
        {"rule between pixels", 1507, 1793, 1522, 1793, QRect(QPoint(100, 120), QPoint(101, 120))},
        {"corners given bottom-right first", 4500, 3000, 3000, 1500,
         QRect(QPoint(200, 100), QPoint(300, 200))},
        {"bar across the whole width", 0, 2985, 11535, 3000,
         QRect(QPoint(0, 199), QPoint(768, 200))},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.ClearCanvas();
        canvas.FillBox(c.x1, c.y1, c.x2, c.y2, kRed);
        const QImage& picture = canvas.image();
        const test::Ink red = inkOf(picture, rgbOf(kRed));
        EXPECT_EQ(red.bounds, c.pixels);
        EXPECT_EQ(red.count, c.pixels.width() * c.pixels.height());
        EXPECT_EQ(nonWhiteInk(picture).count, red.count) << "an aliased box has no blended edge";
    }
}

struct LineCase {
    const char* name;
    float x1, y1, x2, y2;
    QRect bounds;
};

TEST_F(RasterCanvasTest, DrawLineIsOnePixelWideWithBothEndsAndNoBlending)
{
    const std::vector<LineCase> cases = {
        {"horizontal", 1500, 1500, 3000, 1500, QRect(QPoint(100, 100), QPoint(200, 100))},
        {"vertical", 1500, 1500, 1500, 3000, QRect(QPoint(100, 100), QPoint(100, 200))},
        {"switch blade", 1500, 1500, 3000, 2250, QRect(QPoint(100, 100), QPoint(200, 150))},
        {"drawn right to left", 3000, 2250, 1500, 1500, QRect(QPoint(100, 100), QPoint(200, 150))},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.ClearCanvas();
        canvas.DrawLine(c.x1, c.y1, c.x2, c.y2, kBlue);
        const QImage& picture = canvas.image();
        const test::Ink blue = inkOf(picture, rgbOf(kBlue));
        EXPECT_EQ(blue.bounds, c.bounds);
        // One pixel per step along the longer side: exactly one pixel thick.
        EXPECT_EQ(blue.count, std::max(c.bounds.width(), c.bounds.height()));
        EXPECT_EQ(nonWhiteInk(picture).count, blue.count);
    }
}

TEST_F(RasterCanvasTest, CircleIsASmallOutlineCentredOnItsPixelInTheCurrentColour)
{
    canvas.DrawText(6000, 4500, Data("A"), 10, false, kRed);  // sets the current colour
    canvas.DrawCircle(3000, 3000, 25);
    const QImage& picture = canvas.image();
    const QRect around(QPoint(190, 190), QPoint(210, 210));
    const test::Ink red = inkOf(picture, rgbOf(kRed), around);
    ASSERT_GT(red.count, 0);
    EXPECT_EQ(nonWhiteInk(picture, around).count, red.count);
    EXPECT_EQ(red.bounds.center(), QPoint(200, 200));
    EXPECT_LE(red.bounds.width(), 5) << "radius 25 is a dot of about two pixels";
    EXPECT_TRUE(test::isWhite(picture.pixel(200, 200))) << "an outline, not a disc";
}

TEST_F(RasterCanvasTest, DrawingBelowTheHeightIsClipped)
{
    canvas.FillBox(0, 5000, 11535, 9000, kBlack);
    const QImage& picture = canvas.image();
    EXPECT_EQ(picture.height(), 400);
    EXPECT_EQ(inkOf(picture, rgbOf(kBlack)).bounds, QRect(QPoint(0, 333), QPoint(768, 399)));
}

TEST_F(RasterCanvasTest, PictureReadBetweenOperationsShowsTheDrawingSoFarAndKeepsItsCopy)
{
    canvas.FillBox(0, 1500, 11535, 1500, kRed);
    const QImage first = canvas.image();
    canvas.FillBox(0, 3000, 11535, 3000, kBlue);
    const QImage& second = canvas.image();
    EXPECT_EQ(inkOf(second, rgbOf(kRed)).count, 769);
    EXPECT_EQ(inkOf(second, rgbOf(kBlue)).count, 769);
    EXPECT_EQ(inkOf(first, rgbOf(kBlue)).count, 0) << "a copy taken earlier must not change";
}

// The logo file itself, to compare the picture's corner with.
class RasterCanvasLogoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(logo.size(), QSize(167, 36))
            << "logo picture missing: " << logoPath().toStdString();
        logoBlue = inkOf(logo, kLogoBlue).count;
        ASSERT_GT(logoBlue, 0);
    }

    // The logo's blue pixels at their places in the top-left corner.
    int logoBlueInCorner(const QImage& picture) const
    {
        int matching = 0;
        for (int y = 0; y < logo.height(); ++y)
            for (int x = 0; x < logo.width(); ++x)
                if (logo.pixel(x, y) == kLogoBlue && picture.pixel(x, y) == kLogoBlue)
                    ++matching;
        return matching;
    }

    QImage logo = QImage(logoPath()).convertToFormat(QImage::Format_RGB32);
    int logoBlue = 0;
    RasterCanvas canvas{logoPath(), 9000.0f};
};

TEST_F(RasterCanvasLogoTest, NewCanvasIsWhiteWithTheLogoInTheTopLeftCorner)
{
    const QImage& picture = canvas.image();
    EXPECT_EQ(logoBlueInCorner(picture), logoBlue);
    EXPECT_EQ(nonWhiteInk(picture).bounds.united(logo.rect()), logo.rect());
}

TEST_F(RasterCanvasLogoTest, ClearCanvasErasesTheDrawingAndKeepsTheLogo)
{
    canvas.FillBox(0, 0, 11535, 9000, kRed);
    canvas.DrawText(3000, 3000, Data("方案"), 18, true, kBlue);
    canvas.ClearCanvas();
    const QImage& picture = canvas.image();
    EXPECT_EQ(logoBlueInCorner(picture), logoBlue);
    EXPECT_EQ(nonWhiteInk(picture).bounds.united(logo.rect()), logo.rect());
}

TEST_F(RasterCanvasLogoTest, DrawingLiesOverTheLogo)
{
    canvas.ClearCanvas();
    canvas.FillBox(0, 150, 11535, 150, kRed);  // pixel row 10, through the logo
    const QImage& picture = canvas.image();
    EXPECT_EQ(inkOf(picture, rgbOf(kRed)).bounds, QRect(0, 10, 769, 1));
    const int blueInRow10 = inkOf(logo, kLogoBlue, QRect(0, 10, 167, 1)).count;
    EXPECT_EQ(logoBlueInCorner(picture), logoBlue - blueInRow10);
}

TEST_F(RasterCanvasLogoTest, SetHeightKeepsTheLogoAndTheDrawingThatFits)
{
    canvas.FillBox(1500, 4500, 3000, 4500, kRed);  // row 300
    canvas.SetHeight(12000.0f);
    QImage picture = canvas.image();
    EXPECT_EQ(logoBlueInCorner(picture), logoBlue);
    EXPECT_EQ(inkOf(picture, rgbOf(kRed)).bounds, QRect(QPoint(100, 300), QPoint(200, 300)));
    EXPECT_EQ(nonWhiteInk(picture, QRect(0, 600, 769, 200)).count, 0) << "new rows are white";

    canvas.SetHeight(300.0f);  // 20 rows: through the logo, above the rule
    picture = canvas.image();
    EXPECT_EQ(picture.size(), QSize(769, 20));
    EXPECT_EQ(logoBlueInCorner(picture), inkOf(logo, kLogoBlue, QRect(0, 0, 167, 20)).count);
    EXPECT_EQ(inkOf(picture, rgbOf(kRed)).count, 0);

    canvas.SetHeight(9000.0f);  // the logo comes back whole, the clipped drawing does not
    picture = canvas.image();
    EXPECT_EQ(logoBlueInCorner(picture), logoBlue);
    EXPECT_EQ(inkOf(picture, rgbOf(kRed)).count, 0);
}

TEST_F(RasterCanvasLogoTest, MissingLogoFileLeavesThePictureWhite)
{
    RasterCanvas canvas(QString::fromUtf8(CORVANA_SOURCE_DIR "/resources/CCP/no-such-logo.png"));
    canvas.ClearCanvas();
    EXPECT_EQ(nonWhiteInk(canvas.image()).count, 0);
}

// A blend of the colour with white, as smoothed glyph edges are; each channel of the sheet's
// colours is 0 or 255.
bool isTintOf(QRgb pixel, sheet::Colour colour)
{
    const int channels[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    const int wanted[3] = {colour.red, colour.green, colour.blue};
    int dark = -1;
    for (int i = 0; i < 3; ++i) {
        if (wanted[i] == 255) {
            if (channels[i] != 255)
                return false;
        } else if (dark < 0) {
            dark = channels[i];
        } else if (channels[i] != dark) {
            return false;
        }
    }
    return true;
}

// Texts: the top-left corner of a line cell about one em tall at the position (the sheet's rows
// hold a 10-point text in 300 twips), sizes as on a 96-dpi screen.
struct TextCase {
    float size;
    bool bold;
    sheet::Colour colour;
    // The ink height of "中", smoothed edges included, in pixels at 96 dpi; at 72 dpi it would
    // be a quarter smaller.
    int minInkHeight;
    int maxInkHeight;
};

TEST_F(RasterCanvasTest, TextFillsItsLineCellBelowRightOfItsPositionInItsColourAndSize)
{
    const std::vector<TextCase> cases = {
        {8.0f, false, kBlack, 12, 14}, {9.0f, false, kBlack, 12, 15}, {10.0f, false, kBlue, 13, 16},
        {10.0f, true, kBlue, 13, 16},  {18.0f, true, kBlue, 22, 26},  {8.0f, false, kRed, 12, 14},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.size << (c.bold ? " bold" : "") << " " << std::hex << rgbOf(c.colour));
        canvas.ClearCanvas();
        canvas.DrawText(3000, 1500, Data("中"), c.size, c.bold, c.colour);  // pixel (200, 100)
        const QImage& picture = canvas.image();
        const test::Ink ink = nonWhiteInk(picture);
        ASSERT_GT(ink.count, 0);
        const int em = static_cast<int>(std::ceil(c.size * 96 / 72));
        EXPECT_GE(ink.bounds.left(), 199);
        // The ideograph's em box starts 0.15 em above the position, so that the ink of a table
        // text sits centred in its row; hinting may move an edge by a pixel or two.
        const int raise = static_cast<int>(std::lround(0.15 * c.size * 96 / 72));
        EXPECT_GE(ink.bounds.top(), 100 - raise - 2) << "the position is near the cell's top, "
                                                        "not the baseline";
        EXPECT_LE(ink.bounds.bottom(), 100 + em - raise + 1) << "lower, the text sits on the rule "
                                                                "below it";
        EXPECT_GE(ink.bounds.height(), c.minInkHeight);
        EXPECT_LE(ink.bounds.height(), c.maxInkHeight);
        // Smoothed edges blend the colour with the white ground, never with another colour.
        EXPECT_GT(inkOf(picture, rgbOf(c.colour)).count, 0);
        const test::Ink tinted =
            inkOf(picture, [&](QRgb pixel) { return isTintOf(pixel, c.colour); });
        EXPECT_EQ(tinted.count, picture.width() * picture.height());
    }
}

TEST_F(RasterCanvasTest, TableTextStaysBetweenTheRulesOfItsRow)
{
    // A parameter-table row: bars 12 twips thick at 750 and 1050, the text at 842.
    canvas.FillBox(200, 750, 11300, 762, kBlack);
    canvas.FillBox(200, 1050, 11300, 1062, kBlack);
    canvas.DrawText(280, 842, Data("共补C1容量"), 10, false, kBlue);
    canvas.DrawText(2130, 842, Data("16.7 KVar"), 10, false, kBlue);
    // Ink as the eye takes it: the faintest smoothing at a glyph's edge does not count.
    auto dark = [](QRgb pixel) {
        return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 170;
    };
    const test::Ink text = inkOf(canvas.image(), [&](QRgb pixel) {
        return dark(pixel) && qBlue(pixel) == 255;  // blue text, not black bars
    });
    ASSERT_GT(text.count, 0);
    // Clear rows above and below: a text that touches a rule reads as underlined.
    EXPECT_GE(text.bounds.top(), 53) << "the upper bar ends at row 51";
    EXPECT_LE(text.bounds.bottom(), 67) << "the lower bar starts at row 70";
    EXPECT_LE(std::abs((text.bounds.top() - 51) - (70 - text.bounds.bottom())), 2)
        << "the ink sits centred in its row";

    // A terminal-table row: the rule at its top, a 10-point text 80 twips and a 9-point drive
    // capacity (in its own row) 80 twips below the rules.
    canvas.ClearCanvas();
    for (float rule : {3000.0f, 3300.0f, 3600.0f})
        canvas.FillBox(200, rule, 11300, rule, kBlack);
    canvas.DrawText(280, 3080, Data("控制端子编号"), 10, true, kBlue);
    canvas.DrawText(2130, 3380, Data("12.5"), 9, false, kBlue);
    const QImage& picture = canvas.image();
    for (const auto& [top, bottom] : {std::pair{200, 220}, std::pair{220, 240}}) {
        const test::Ink row =
            inkOf(picture.copy(0, top + 1, picture.width(), bottom - top - 1), dark);
        ASSERT_GT(row.count, 0) << top;
        EXPECT_GE(row.bounds.top(), 2) << top;
        EXPECT_LE(row.bounds.bottom(), bottom - top - 4) << top;
    }
}

TEST(RasterCanvasLogoFileTest, AFileThatIsNoPictureIsNamedAndLeavesThePictureWhite)
{
    const QTemporaryDir folder;
    const QString junk = folder.filePath(QStringLiteral("logo.png"));
    {
        QFile file(junk);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG not a picture at all");
    }
    RasterCanvas canvas(junk);
    ASSERT_TRUE(canvas.logoFailure().has_value());
    EXPECT_EQ(canvas.logoFailure()->description(), "无效的图片文件：" + junk.toStdString());
    EXPECT_EQ(nonWhiteInk(canvas.image()).count, 0);

    EXPECT_FALSE(RasterCanvas(logoPath()).logoFailure().has_value());
    EXPECT_FALSE(RasterCanvas(QString::fromUtf8(CORVANA_SOURCE_DIR "/resources/CCP/none.png"))
                     .logoFailure()
                     .has_value());
}

TEST_F(RasterCanvasTest, BoldTextIsHeavierThanRegular)
{
    canvas.DrawText(1500, 1500, Data("补偿方案图 DMK"), 10, false, kBlack);
    canvas.DrawText(1500, 3000, Data("补偿方案图 DMK"), 10, true, kBlack);
    const QImage& picture = canvas.image();
    const int regular = nonWhiteInk(picture, QRect(0, 90, 769, 100)).count;
    const int bold = nonWhiteInk(picture, QRect(0, 190, 769, 100)).count;
    EXPECT_GT(bold, regular * 11 / 10);
}

TEST(RasterCanvasChineseTest, TextFontHasSimplifiedChineseGlyphs)
{
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    ASSERT_FALSE(chinese.isEmpty()) << "no font with Simplified Chinese installed";
    const QFontInfo used(SheetTextFont(10.0f, false));
    EXPECT_TRUE(chinese.contains(used.family())) << used.family().toStdString();
}

TEST(RasterCanvasChineseTest, ChineseCharactersDrawAsDistinctGlyphs)
{
    // Missing glyphs draw as identical boxes; real ones differ from each other.
    std::vector<QImage> glyphs;
    for (const char* character : {"中", "国", "图", "补"}) {
        RasterCanvas canvas(QString(), 600.0f);
        canvas.DrawText(150, 150, Data(character), 10, false, kBlack);
        glyphs.push_back(canvas.image());
        EXPECT_GT(nonWhiteInk(glyphs.back()).count, 20) << character;
    }
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        for (std::size_t j = i + 1; j < glyphs.size(); ++j)
            EXPECT_NE(glyphs[i], glyphs[j]) << i << " and " << j;
}

// Users type symbols and emoji into a project's title ("1# 配电房 ⚡"): they draw from a font
// that has them (Symbola on Linux, Segoe UI Symbol on Windows), never as the same missing box.
TEST(RasterCanvasChineseTest, SymbolsAndEmojiDrawAsDistinctGlyphs)
{
    std::vector<QImage> glyphs;
    for (const char* symbol : {"\u26A1", "\U0001F50C", "\U0001F3ED", "\u2460", "\U0001F4A1"}) {
        RasterCanvas canvas(QString(), 600.0f);
        canvas.DrawText(150, 150, Data(symbol), 10, false, kBlack);
        glyphs.push_back(canvas.image());
        EXPECT_GT(nonWhiteInk(glyphs.back()).count, 20) << symbol;
    }
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        for (std::size_t j = i + 1; j < glyphs.size(); ++j)
            EXPECT_NE(glyphs[i], glyphs[j]) << i << " and " << j;
}

TEST(RasterCanvasLanguageTest, TextsAreShownInTheLanguageOfTheCanvas)
{
    const auto english = [](const char*, const char* source) {
        return std::string(source) == "%1 KVar" ? std::string("%1 kvar") : std::string(source);
    };
    RasterCanvas shown(QString(), 1500.0f, english);
    shown.DrawText(2130, 842, CORVANA_TEXT("Sheet", "%1 KVar").arg("16.7"), 10, false, kBlue);
    const auto writtenAs = [](const char* text) {
        RasterCanvas written(QString(), 1500.0f);
        written.DrawText(2130, 842, Data(text), 10, false, kBlue);
        return written.image();
    };
    EXPECT_EQ(shown.image(), writtenAs("16.7 kvar"));
    EXPECT_NE(shown.image(), writtenAs("16.7 KVar"));
}

}  // namespace
}  // namespace corvana::render
