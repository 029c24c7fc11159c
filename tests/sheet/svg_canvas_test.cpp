// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's own SVG writer: the document's size for any sheet height, every shape on the band
// of pixels the sheet picture paints it on, texts where the picture hangs them, text that XML can
// carry whatever the drawing holds, and the logo embedded only when there is one.
#include "sheet/svg_canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corvana::sheet {
namespace {

using base::Data;

// The drawing elements of the document, between the group that holds them and its end.
std::string drawingOf(const std::string& document)
{
    const std::string open = "<g shape-rendering=\"crispEdges\"";
    const std::size_t start = document.find('\n', document.find(open));
    const std::size_t end = document.rfind("</g>");
    if (start == std::string::npos || end == std::string::npos)
        return "no drawing group in:\n" + document;
    return document.substr(start + 1, end - start - 1);
}

std::string drawn(const std::function<void(SheetCanvas&)>& draw)
{
    SvgCanvas canvas("DMK-24 补偿方案图");
    canvas.ClearCanvas();
    draw(canvas);
    return drawingOf(canvas.document());
}

TEST(SvgCanvasTest, TheDrawingIsThePicturesSizeWithAViewBoxInTwips)
{
    const struct {
        float height;
        const char* millimetres;  // 25.4 / 96 mm a pixel row, rows rounded up
        const char* viewBox;
        const char* background;
    } cases[] = {
        {9000.0f, "158.75", "0 0 11535 9000", "9000"},
        // The tallest sheets (99 outputs over master and slave units): four pages.
        {49740.0f, "877.358", "0 0 11535 49740", "49740"},
        // A height between pixel rows: one more row, painted white to its end.
        {8792.5f, "155.31", "0 0 11535 8792.5", "8805"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        SvgCanvas canvas("DMK-24 补偿方案图");
        canvas.SetHeight(c.height);
        const std::string document = canvas.document();
        EXPECT_EQ(document.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0U);
        // 769 pixels at 96 dpi, the picture's width.
        EXPECT_NE(document.find(" width=\"203.465mm\" height=\"" + std::string(c.millimetres) +
                                "mm\" viewBox=\"" + c.viewBox + "\""),
                  std::string::npos)
            << document;
        EXPECT_NE(document.find("<rect width=\"11535\" height=\"" + std::string(c.background) +
                                "\" fill=\"#FFFFFF\"/>"),
                  std::string::npos)
            << document;
        EXPECT_NE(document.find("<title>DMK-24 补偿方案图</title>\n<desc>Corvana</desc>"),
                  std::string::npos);
        EXPECT_EQ(document.substr(document.size() - 7), "</svg>\n");
    }
}

TEST(SvgCanvasTest, ShapesLieOnThePixelsThePictureHasThem)
{
    // Pixel p covers twips 15p to 15p + 15 and a coordinate is painted on the pixel whose corner
    // lies nearest; boxes and level or upright lines take both end pixels.
    const struct {
        const char* name;
        std::function<void(SheetCanvas&)> draw;
        std::string element;
    } cases[] = {
        {"box on fractional twips",
         [](SheetCanvas& c) { c.FillBox(2563.89f, 750, 2575.89f, 1650, kBlack); },
         "<rect x=\"2565\" y=\"750\" width=\"30\" height=\"915\" fill=\"#000000\"/>"},
        {"rule given right to left", [](SheetCanvas& c) { c.FillBox(11300, 612, 200, 600, kRed); },
         "<rect x=\"195\" y=\"600\" width=\"11115\" height=\"30\" fill=\"#FF0000\"/>"},
        {"box of equal corners", [](SheetCanvas& c) { c.FillBox(1000, 300, 1000, 300, kBlue); },
         "<rect x=\"1005\" y=\"300\" width=\"15\" height=\"15\" fill=\"#0000FF\"/>"},
        {"level line", [](SheetCanvas& c) { c.DrawLine(300, 3000, 3000, 3000, kBlack); },
         "<rect x=\"300\" y=\"3000\" width=\"2715\" height=\"15\" fill=\"#000000\"/>"},
        {"upright line drawn upwards",
         [](SheetCanvas& c) { c.DrawLine(1234.5f, 4400, 1234.5f, 3300, kBlack); },
         "<rect x=\"1230\" y=\"3300\" width=\"15\" height=\"1110\" fill=\"#000000\"/>"},
        // A switch blade: pixels (51, 509) to (58, 523), seven across and fourteen down; the band
        // one pixel wide across each row, through the pixels' middles and on to their far edges,
        // a hair (1/128 pixel) to the left: x 761.25 - 0.117 at the top.
        {"slanted line", [](SheetCanvas& c) { c.DrawLine(762.5f, 7640, 862.5f, 7840, kBlack); },
         "<polygon points=\"761.133,7635 873.633,7860 888.633,7860 776.133,7635\" "
         "fill=\"#000000\"/>"},
        // A side of a delta drawn upwards: pixels (294, 583) to (325, 552), a hair higher.
        {"slanted line drawn upwards",
         [](SheetCanvas& c) { c.DrawLine(4402.5f, 8750, 4867.5f, 8285, kBlack); },
         "<polygon points=\"4410,8752.383 4890,8272.383 4890,8287.383 4410,8767.383\" "
         "fill=\"#000000\"/>"},
        {"connection dot in the current colour",
         [](SheetCanvas& c) {
             c.DrawText(0, 0, Data(""), 10, false, kBlue);
             c.DrawCircle(762.5f, 6840, 25);
         },
         "<circle cx=\"772.5\" cy=\"6847.5\" r=\"30\" fill=\"none\" stroke=\"#0000FF\" "
         "stroke-width=\"15\"/>"},
        {"circle smaller than a pixel", [](SheetCanvas& c) { c.DrawCircle(-10, 0, 5); },
         "<circle cx=\"-7.5\" cy=\"7.5\" r=\"15\" fill=\"none\" stroke=\"#000000\" "
         "stroke-width=\"15\"/>"},
        // 18 points are 360 twips; the baseline lies round(0.73 × 24) = 18 pixels below the top.
        {"bold title",
         [](SheetCanvas& c) {
             c.DrawText(3500, 150, Data("Dellmark 补偿方案参考"), 18, true, kBlue);
         },
         "<text x=\"3495\" y=\"420\" font-size=\"360\" font-weight=\"bold\" fill=\"#0000FF\">"
         "Dellmark 补偿方案参考</text>"},
        {"text in the current state",
         [](SheetCanvas& c) {
             c.DrawText(0, 0, Data(""), 12, false, kRed);
             c.SetTextPosition(500, 7000);
             c.SetFontSize(10);
             c.PrintText(Data("25"));
         },
         "<text x=\"495\" y=\"7155\" font-size=\"200\" fill=\"#FF0000\">25</text>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drawn(c.draw), c.element + "\n") << c.name;
}

TEST(SvgCanvasTest, ClearingDropsTheDrawingAndAnEmptyTextDrawsNothing)
{
    SvgCanvas canvas("DMK-24 补偿方案图");
    canvas.FillBox(0, 0, 100, 100, kRed);
    canvas.ClearCanvas();
    canvas.FillBox(0, 0, 0, 0, kBlue);
    canvas.DrawText(300, 300, Data(""), 10, false, kBlack);
    EXPECT_EQ(drawingOf(canvas.document()),
              "<rect x=\"0\" y=\"0\" width=\"15\" height=\"15\" fill=\"#0000FF\"/>\n");
}

TEST(SvgCanvasTest, TextsAndTheTitleAreWhatXmlCanCarry)
{
    const std::string replacement = "\xEF\xBF\xBD";
    const struct {
        const char* name;
        std::string text;
        std::string written;
    } cases[] = {
        {"markup", "a<b & c>d \"q\" 'x'", "a&lt;b &amp; c&gt;d &quot;q&quot; 'x'"},
        {"spaces kept", "  联系电话：010-1  010-2 ", "  联系电话：010-1  010-2 "},
        {"tab and line ends", "a\tb\nc\rd", "a&#9;b&#10;c&#13;d"},
        {"other control characters", std::string("bell\a nul") + '\0' + "\x1F",
         "bell" + replacement + " nul" + replacement + replacement},
        {"no UTF-8", "\xFF x \xC0\xAF", replacement + " x " + replacement + replacement},
        {"a cut character", "补\xE5\x81", "补" + replacement + replacement},
        {"a surrogate", "\xED\xA0\x80", replacement + replacement + replacement},
        {"noncharacters", "\xEF\xBF\xBE\xEF\xBF\xBF", replacement + replacement},
        {"beyond the first plane", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SvgCanvas canvas(c.text);
        canvas.DrawText(0, 0, Data(c.text), 10, false, kBlack);
        const std::string document = canvas.document();
        EXPECT_NE(document.find("<title>" + c.written + "</title>"), std::string::npos) << document;
        EXPECT_NE(document.find("fill=\"#000000\">" + c.written + "</text>"), std::string::npos)
            << document;
    }
    // Spaces and line ends stay as the texts have them, wherever they are.
    EXPECT_NE(SvgCanvas("t").document().find("<svg xmlns=\"http://www.w3.org/2000/svg\" "),
              std::string::npos);
    EXPECT_NE(SvgCanvas("t").document().find(" xml:space=\"preserve\">"), std::string::npos);
}

// A text is written as the canvas shows it, in its language, and what XML cannot carry is
// escaped in the text shown, whichever language gave it.
TEST(SvgCanvasTest, TextsAreWrittenInTheLanguageOfTheCanvas)
{
    const auto english = [](const char*, const char* source) {
        return std::string(source) == "%1 KVar" ? std::string("%1 <kvar>") : std::string(source);
    };
    SvgCanvas canvas("t", std::nullopt, {}, 9000.0f, english);
    canvas.DrawText(0, 0, CORVANA_TEXT("Sheet", "%1 KVar").arg("25 & 5"), 10, false, kBlack);
    canvas.DrawText(0, 300, Data("%1 KVar"), 10, false, kBlack);
    EXPECT_EQ(drawingOf(canvas.document()),
              "<text x=\"0\" y=\"150\" font-size=\"200\" fill=\"#000000\">25 &amp; 5 &lt;kvar&gt;"
              "</text>\n"
              "<text x=\"0\" y=\"450\" font-size=\"200\" fill=\"#000000\">%1 KVar</text>\n");
}

TEST(SvgCanvasTest, TextsNameTheFaceWithTheViewersSansSerifBehindIt)
{
    const struct {
        SvgTextFace face;
        const char* fontFamily;
        const char* text;
    } cases[] = {
        {SvgTextFace{}, "'Noto Sans CJK SC', sans-serif",
         "<text x=\"0\" y=\"150\" font-size=\"200\""},
        // A baseline further down moves the text, in whole pixels.
        {SvgTextFace{"WenQuanYi Zen Hei", 0.8}, "'WenQuanYi Zen Hei', sans-serif",
         "<text x=\"0\" y=\"165\" font-size=\"200\""},
        {SvgTextFace{"A \"quoted\" O'Font\\", 0.73},
         "'A &quot;quoted&quot; O\\'Font\\\\', sans-serif", "<text x=\"0\" y=\"150\""},
    };
    for (const auto& c : cases) {
        SvgCanvas canvas("t", std::nullopt, c.face);
        canvas.DrawText(0, 0, Data("共补"), 10, false, kBlack);
        const std::string document = canvas.document();
        EXPECT_NE(document.find("font-family=\"" + std::string(c.fontFamily) + "\">"),
                  std::string::npos)
            << document;
        EXPECT_NE(document.find(c.text), std::string::npos) << document;
    }
}

TEST(SvgCanvasTest, TheLogoIsEmbeddedAtItsPixelsOnlyWhenThereIsOne)
{
    EXPECT_EQ(SvgCanvas("t").document().find("<image"), std::string::npos);

    const struct {
        std::string bytes;
        const char* base64;
    } cases[] = {
        {"abc", "YWJj"},
        {"ab", "YWI="},
        {"a", "YQ=="},
        {"\x89PNG\r\n\x1a\n", "iVBORw0KGgo="},
        {"\xFF\xFE\xFD\xFC", "//79/A=="},
    };
    for (const auto& c : cases) {
        SvgCanvas canvas("t", SvgLogo{c.bytes, 167, 36});
        canvas.ClearCanvas();
        const std::string document = canvas.document();
        // Under the drawing: after the white sheet, before the group of drawing elements.
        const std::size_t image = document.find(
            "<image width=\"2505\" height=\"540\" preserveAspectRatio=\"none\" "
            "href=\"data:image/png;base64," +
            std::string(c.base64) + "\"/>");
        EXPECT_NE(image, std::string::npos) << document;
        EXPECT_LT(document.find("fill=\"#FFFFFF\""), image);
        EXPECT_GT(document.find("<g "), image);
    }
}

}  // namespace
}  // namespace corvana::sheet
