// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet as a vector document: the vector canvas on the raster canvas's pixels, the pages of
// the print layout (every one the sheet needs, any range of them), the PDF's texts, images and
// title, the SVG's texts and size, and the readable texts of Qt's PDF maps.
#include "render/sheet_document.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <functional>
#include <string>
#include <vector>

#include "picture_probe.h"
#include "render/pdf_unicode.h"
#include "render/raster_canvas.h"
#include "render/sheet_style.h"
#include "render/vector_canvas.h"
#include "sheet/draw_pic.h"
#include "sheet/sheet_pixels.h"
#include "temp_folder.h"

namespace corvana::render {
namespace {

struct SvgTexts {
    QStringList texts;
    QString title;
};

// The texts and the title of the document's SVG, in their order.
SvgTexts svgTexts(const SheetDocument& document)
{
    QXmlStreamReader reader(SheetSvg(document));
    SvgTexts found;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QStringLiteral("text"))
            found.texts << reader.readElementText();
        else if (reader.name() == QStringLiteral("title"))
            found.title = reader.readElementText();
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return found;
}

QString logoPath()
{
    return QString::fromUtf8(CORVANA_SOURCE_DIR "/resources/CCP/logo.png");
}

QString inFolder(const test::TempFolder& folder, const std::string& relative)
{
    return QString::fromStdString(folder.path() + "/" + relative);
}

// Runs a tool of poppler or Ghostscript; empty output when it is not installed.
QString runTool(const char* tool, const QStringList& arguments, bool* found = nullptr)
{
    const QString program = QStandardPaths::findExecutable(QString::fromUtf8(tool));
    if (found != nullptr)
        *found = !program.isEmpty();
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A sheet as tall as `pages` slices, each slice marked near its top in its own colour, with a
// text on each page.
SheetDocument markedSheet(int pages)
{
    static const sheet::Colour colours[] = {sheet::kBlack, sheet::kRed, sheet::kBlue, {0, 128, 0}};
    SheetDocument document;
    document.logo = LoadSheetLogo(logoPath()).image;
    document.modelName = "DMK-99S";
    document.sheetBottom = 16200.0f * static_cast<float>(pages);
    sheet::SheetRecording& drawing = document.drawing;
    drawing.ClearCanvas();
    drawing.SetHeight(document.sheetBottom);
    for (int page = 0; page < pages; ++page) {
        const float top = 16200.0f * static_cast<float>(page);
        drawing.FillBox(0, top + 1200, 11535, top + 1800, colours[page % 4]);
        drawing.DrawText(3500, top + 2400,
                         base::Data("第" + std::to_string(page + 1) + "页 补偿方案参考"), 10, false,
                         {128, 0, 128});
    }
    return document;
}

// What a drawing looks like on the raster canvas and on the vector canvas painted at 96 dpi.
struct BothCanvases {
    QImage raster;
    QImage vector;
};
BothCanvases drawnOnBoth(float height, const std::function<void(sheet::SheetCanvas&)>& draw)
{
    RasterCanvas raster{SheetLogo{}, height};
    draw(raster);
    QImage vector(raster.image().size(), QImage::Format_RGB32);
    vector.fill(Qt::white);
    {
        QPainter painter(&vector);
        painter.scale(1.0 / 15.0, 1.0 / 15.0);
        VectorCanvas canvas(painter, QImage(), height);
        draw(canvas);
    }
    return {raster.image(), vector};
}

TEST(VectorCanvasTest, OnA96DpiPictureItPutsRulesLinesAndBoxesOnTheRasterCanvasPixels)
{
    // Whole and fractional twips (the sheet's columns fall on 2563.89 and the like).
    const auto draw = [](sheet::SheetCanvas& canvas) {
        canvas.ClearCanvas();
        canvas.FillBox(200, 600, 11300, 612, sheet::kRed);
        canvas.FillBox(2563.89f, 750, 2575.89f, 1650, sheet::kBlack);
        canvas.FillBox(4000, 2000, 5000, 2600, sheet::kBlue);
        canvas.DrawLine(300, 3000, 3000, 3000, sheet::kBlack);
        canvas.DrawLine(1234.5f, 3300, 1234.5f, 4400, sheet::kBlack);
    };
    const BothCanvases drawn = drawnOnBoth(4800.0f, draw);
    for (const QRgb colour : {qRgb(255, 0, 0), qRgb(0, 0, 0), qRgb(0, 0, 255)}) {
        const test::Ink expected = test::inkOf(drawn.raster, colour);
        const test::Ink actual = test::inkOf(drawn.vector, colour);
        EXPECT_EQ(actual.bounds, expected.bounds) << std::hex << colour;
        EXPECT_EQ(actual.count, expected.count) << std::hex << colour;
    }
}

TEST(VectorCanvasTest, TextsSitWhereThePictureHasThem)
{
    const auto draw = [](sheet::SheetCanvas& canvas) {
        canvas.ClearCanvas();
        canvas.DrawText(280, 842, base::Data("共补C1容量 150 KVar"), 10, false, sheet::kBlue);
    };
    const BothCanvases drawn = drawnOnBoth(1500.0f, draw);
    // Glyphs are drawn unhinted and unkerned on the vector canvas: the ink may spread by a pixel
    // at its edges, never by more.
    const auto blue = [](QRgb pixel) { return qBlue(pixel) > 128 && qRed(pixel) < 128; };
    const QRect expected = test::inkOf(drawn.raster, blue).bounds;
    const QRect actual = test::inkOf(drawn.vector, blue).bounds;
    ASSERT_FALSE(expected.isNull());
    EXPECT_NEAR(actual.top(), expected.top(), 1);
    EXPECT_NEAR(actual.bottom(), expected.bottom(), 1);
    EXPECT_NEAR(actual.left(), expected.left(), 1);
    EXPECT_NEAR(actual.right(), expected.right(), 3);
}

TEST(SheetPageCountTest, OnePageMoreForEverySliceTheSheetReachesStrictlyInto)
{
    const std::vector<std::pair<float, int>> cases = {
        {0.0f, 1},     {8790.0f, 1},  {16200.0f, 1}, {16200.5f, 2}, {32400.0f, 2},
        {32400.5f, 3}, {48600.0f, 3}, {48600.5f, 4}, {49740.0f, 4}, {200000.0f, 13},
    };
    for (const auto& [sheetBottom, pages] : cases)
        EXPECT_EQ(SheetPageCount(sheetBottom), pages) << sheetBottom;
}

class SheetPagesTest : public ::testing::Test {
protected:
    // Prints onto A4 at 1200 dpi without margins and returns the PDF's path.
    QString printToPdf(const SheetDocument& document, int first = 0, int last = 0)
    {
        const QString path = inFolder(folder, "sheet.pdf");
        {
            QPdfWriter writer(path);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            writer.setResolution(1200);
            PrintSheetPages(document, writer, first, last);
        }
        return path;
    }

    // Renders the PDF's pages at 72 dpi without smoothing; false when Ghostscript is missing.
    bool renderPages(const QString& pdf)
    {
        bool found = false;
        const QString output = runTool(
            "gs",
            {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
             QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=png16m"), QStringLiteral("-r72"),
             QStringLiteral("-dGraphicsAlphaBits=1"), QStringLiteral("-dTextAlphaBits=1"),
             QStringLiteral("-sOutputFile=") + inFolder(folder, "page%d.png"), pdf},
            &found);
        EXPECT_FALSE(output.startsWith(QStringLiteral("failed"))) << output.toStdString();
        return found;
    }

    QImage page(int number) const
    {
        return QImage(inFolder(folder, "page" + std::to_string(number) + ".png"))
            .convertToFormat(QImage::Format_RGB32);
    }

    test::TempFolder folder;
};

TEST_F(SheetPagesTest, EveryPageTheSheetNeedsShowsItsSliceInThePageRectangle)
{
    // Four pages: the sheet of the largest master/slave models reaches below 48600 twips.
    if (!renderPages(printToPdf(markedSheet(4))))
        GTEST_SKIP() << "Ghostscript (gs) renders the PDF pages; not installed";
    const std::vector<QRgb> marks = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255),
                                     qRgb(0, 128, 0)};
    // At 72 dpi a printer twip is 1/20 pixel. The page rectangle runs across x 34.6 to 542.2;
    // each mark covers twips 1200 to 1815 of its slice, printed at 972 + 0.88 × (1200 − 1) =
    // 2027 to 972 + 0.88 × 1814 = 2568 printer twips, pixels 101.4 to 128.4.
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        const QImage rendered = page(number);
        ASSERT_EQ(rendered.size(), QSize(595, 842));
        const test::Ink mark = test::inkOf(rendered, marks[number - 1]);
        EXPECT_NEAR(mark.bounds.left(), 35, 1);
        EXPECT_NEAR(mark.bounds.right(), 541, 1);
        EXPECT_NEAR(mark.bounds.top(), 101, 1);
        EXPECT_NEAR(mark.bounds.bottom(), 128, 1);
        for (int other = 0; other < 4; ++other) {
            if (other != number - 1) {
                EXPECT_EQ(test::inkOf(rendered, marks[other]).count, 0) << "mark " << other + 1;
            }
        }
        EXPECT_TRUE(test::isWhite(rendered.pixel(20, 20))) << "outside the page rectangle";
    }
}

TEST_F(SheetPagesTest, APageRangePrintsOnlyItsPages)
{
    const struct {
        int first, last;
        int pages;
        QRgb firstMark;
    } cases[] = {
        {2, 3, 2, qRgb(255, 0, 0)}, {4, 4, 1, qRgb(0, 128, 0)},
        {3, 0, 2, qRgb(0, 0, 255)},  // to the last
        {0, 0, 4, qRgb(0, 0, 0)},    // all
        {6, 9, 1, qRgb(0, 128, 0)},  // beyond the sheet: its last page
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
        const QString pdf = printToPdf(markedSheet(4), c.first, c.last);
        bool found = false;
        const QString info = runTool("pdfinfo", {pdf}, &found);
        if (!found)
            GTEST_SKIP() << "pdfinfo (poppler-utils) reads the PDF; not installed";
        EXPECT_TRUE(info.contains(QStringLiteral("Pages:           ") + QString::number(c.pages)))
            << info.toStdString();
        if (renderPages(pdf)) {
            EXPECT_GT(test::inkOf(page(1), c.firstMark).count, 0);
        }
    }
}

TEST(SheetPdfTest, TextsReadBackImagesAreTheLogoAndTheTitleNamesTheModel)
{
    test::TempFolder folder;
    const QString path = inFolder(folder, "sheet.pdf");
    WriteSheetPdf(markedSheet(2), path);
    bool found = false;
    const QString text = runTool("pdftotext", {path, QStringLiteral("-")}, &found);
    if (!found)
        GTEST_SKIP() << "pdftotext (poppler-utils) reads the PDF; not installed";
    // 方 would come back as the Kangxi radical ⽅, digits after Latin letters not at all.
    EXPECT_TRUE(text.contains(QStringLiteral("第1页 补偿方案参考"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("第2页 补偿方案参考"))) << text.toStdString();

    const QString images = runTool("pdfimages", {QStringLiteral("-list"), path});
    // Two header lines, then the logo once on each page: no picture of the sheet itself.
    const QStringList lines = images.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << images.toStdString();
    EXPECT_TRUE(lines[2].contains(QStringLiteral(" 167    36 "))) << images.toStdString();

    const QString info = runTool("pdfinfo", {path});
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           DMK-99S 补偿方案图")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Creator:         Corvana")));
    EXPECT_TRUE(info.contains(QStringLiteral("Page size:       595 x 842 pts (A4)")));
    // Each font embedded (emb) and mapped to Unicode (uni).
    const QString fonts = runTool("pdffonts", {path});
    const QRegularExpression flags(QStringLiteral(" (yes|no) +(yes|no) +(yes|no) "));
    int fontCount = 0;
    for (auto match = flags.globalMatch(fonts); match.hasNext(); ++fontCount) {
        const QRegularExpressionMatch font = match.next();
        EXPECT_EQ(font.captured(1), QStringLiteral("yes")) << fonts.toStdString();
        EXPECT_EQ(font.captured(3), QStringLiteral("yes")) << fonts.toStdString();
    }
    EXPECT_GE(fontCount, 1) << fonts.toStdString();
}

TEST(SheetSvgTest, OneDrawingOfTheSheetsTrueSizeWithItsTextsAsText)
{
    const QByteArray svg = SheetSvg(markedSheet(2));
    QXmlStreamReader reader(svg);
    QStringList texts;
    QString width;
    QString viewBox;
    int images = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QStringLiteral("svg")) {
            width = reader.attributes().value(QStringLiteral("width")).toString();
            viewBox = reader.attributes().value(QStringLiteral("viewBox")).toString();
        } else if (reader.name() == QStringLiteral("text")) {
            texts << reader.readElementText();
        } else if (reader.name() == QStringLiteral("image")) {
            ++images;
        }
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    // 11535 twips are 8.01 inches.
    EXPECT_EQ(width, QStringLiteral("203.465mm"));
    EXPECT_EQ(viewBox, QStringLiteral("0 0 11535 32400"));
    EXPECT_EQ(texts, (QStringList{QStringLiteral("第1页 补偿方案参考"),
                                  QStringLiteral("第2页 补偿方案参考")}));
    EXPECT_EQ(images, 1);
    EXPECT_TRUE(svg.contains("<title>DMK-99S 补偿方案图</title>"));
}

TEST(SheetSvgTest, EveryTextReadsBackFromTheXmlAsDrawn)
{
    // What XML cannot hold at all comes back as U+FFFD, the mark the picture draws for it.
    const std::vector<std::pair<std::string, QString>> cases = {
        {"a<b & c>\"d\"", QStringLiteral("a<b & c>\"d\"")},
        {"  联系电话：010-1  010-2 ", QStringLiteral("  联系电话：010-1  010-2 ")},
        {"tab\tand\r\nline ends", QStringLiteral("tab\tand\r\nline ends")},
        {"bell\a", QStringLiteral("bell\uFFFD")},
        {"\xFF\xFE", QStringLiteral("\uFFFD\uFFFD")},
    };
    SheetDocument document;
    document.modelName = "<DMK & 24>";
    document.drawing.ClearCanvas();
    float y = 0.0f;
    for (const auto& c : cases)
        document.drawing.DrawText(100, y += 300, base::Data(c.first), 10, false, sheet::kBlack);
    const auto [texts, title] = svgTexts(document);
    ASSERT_EQ(texts.size(), static_cast<int>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(texts[static_cast<int>(i)], cases[i].second) << cases[i].first;
    EXPECT_EQ(title, QStringLiteral("<DMK & 24> 补偿方案图"));
}

// The document's language is the one of every output made from it: the SVG's and the PDF's texts
// and titles, and what the painter draws; the data among the texts stays as written.
TEST(SheetDocumentTest, EveryOutputShowsTheTextsAndTheTitleInTheDocumentsLanguage)
{
    const auto english = [](const char*, const char* source) -> std::string {
        const std::string text = source;
        if (text == "共补C1容量")
            return "Common C1";
        return text == " 补偿方案图" ? " compensation scheme" : text;
    };
    const auto sheetWith = [](const base::Message& label) {
        SheetDocument document;
        document.modelName = "DMK-24";
        document.drawing.ClearCanvas();
        document.drawing.SetHeight(1500.0f);
        document.drawing.DrawText(280, 842, label, 10, false, sheet::kBlue);
        document.drawing.DrawText(2130, 842, base::Data("共补C1容量"), 10, false, sheet::kBlack);
        return document;
    };
    SheetDocument document = sheetWith(CORVANA_TEXT("Sheet", "共补C1容量"));
    document.catalogue = english;
    EXPECT_EQ(document.title(), QStringLiteral("DMK-24 compensation scheme"));

    const auto [texts, title] = svgTexts(document);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Common C1"), QStringLiteral("共补C1容量")}));
    EXPECT_EQ(title, QStringLiteral("DMK-24 compensation scheme"));

    // Painted, it is the sheet that has the English written as data.
    const auto painted = [](const SheetDocument& shown) {
        QImage picture(sheet::PictureWidth(), 100, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.scale(1.0 / 15.0, 1.0 / 15.0);
        PaintSheet(shown, painter);
        painter.end();
        return picture;
    };
    EXPECT_EQ(painted(document), painted(sheetWith(base::Data("Common C1"))));
    EXPECT_NE(painted(document), painted(sheetWith(base::Data("共补C1容量"))));

    test::TempFolder folder;
    const QString path = inFolder(folder, "sheet.pdf");
    WriteSheetPdf(document, path);
    bool found = false;
    const QString text = runTool("pdftotext", {path, QStringLiteral("-")}, &found);
    if (!found)
        GTEST_SKIP() << "pdftotext (poppler-utils) reads the PDF; not installed";
    EXPECT_TRUE(text.contains(QStringLiteral("Common C1"))) << text.toStdString();
    EXPECT_TRUE(runTool("pdfinfo", {path})
                    .contains(QStringLiteral("Title:           DMK-24 compensation scheme")));
}

// A copy of some of a drawing's shapes, never its texts (the picture and an SVG renderer shape
// glyphs each their own way): the slanted lines, or everything else. Every circle keeps the
// colour it was drawn in.
class ShapesCopy : public sheet::SheetCanvas {
public:
    enum class Shapes { Slanted, Upright };
    ShapesCopy(sheet::SheetRecording& target, Shapes kept) : m_target(target), m_kept(kept) {}
    void ClearCanvas() override { m_target.ClearCanvas(); }
    void SetHeight(float height) override { m_target.SetHeight(height); }
    float Height() const override { return m_target.Height(); }
    void FillBox(float x1, float y1, float x2, float y2, sheet::Colour colour) override
    {
        if (m_kept == Shapes::Upright)
            m_target.FillBox(x1, y1, x2, y2, colour);
    }
    void DrawLine(float x1, float y1, float x2, float y2, sheet::Colour colour) override
    {
        const bool slanted =
            sheet::PixelOf(x1) != sheet::PixelOf(x2) && sheet::PixelOf(y1) != sheet::PixelOf(y2);
        if (slanted == (m_kept == Shapes::Slanted))
            m_target.DrawLine(x1, y1, x2, y2, colour);
    }

protected:
    void paintCircle(float x, float y, float radius, sheet::Colour colour) override
    {
        if (m_kept == Shapes::Slanted)
            return;
        // An empty text only sets the colour.
        m_target.DrawText(x, y, base::Data(""), 10.0f, false, colour);
        m_target.DrawCircle(x, y, radius);
    }
    void paintText(float, float, const base::Message&, float, bool, sheet::Colour) override {}

private:
    sheet::SheetRecording& m_target;
    Shapes m_kept;
};

// Some shapes of a sheet with split groups (slanted switch blades, delta capacitors, connection
// dots, dashed unit borders) over master and slave units; the logo with the upright shapes.
SheetDocument sheetShapes(sheet::SheetVariant variant, ShapesCopy::Shapes kept)
{
    const sheet::SheetInputs inputs{
        engine::ParseSchemeRecord("300|20|10|1:2:4:8:8|1:2:2:2:2|10|8||"),
        engine::DrawingContext{"DMK-48S", 48, true, false, 16, 16, 2}, "联系电话：010-1"};
    sheet::SheetRecording drawn;
    float sheetBottom = 0.0f;
    EXPECT_TRUE(sheet::DrawPic(inputs, variant, drawn, sheetBottom).completed);
    SheetDocument document;
    if (kept == ShapesCopy::Shapes::Upright)
        document.logo = LoadSheetLogo(logoPath()).image;
    document.modelName = "DMK-48S";
    document.sheetBottom = sheetBottom;
    ShapesCopy copy(document.drawing, kept);
    drawn.Replay(copy);
    return document;
}

// The sheet picture of a document, as "保存图片" makes it.
QImage pictureOf(const SheetDocument& document)
{
    RasterCanvas canvas{SheetLogo{document.logo, std::nullopt}, document.drawing.Height()};
    document.drawing.Replay(canvas);
    return canvas.image();
}

// The SVG rendered by rsvg-convert (librsvg2-bin) at 96 dpi on white, cut to the picture's size; a
// null picture when rsvg-convert is not installed.
QImage renderedSvg(const QByteArray& svg, QSize size)
{
    test::TempFolder folder;
    const QString path = inFolder(folder, "sheet.svg");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size())
        return {};
    file.close();
    bool found = false;
    const QString output =
        runTool("rsvg-convert",
                {QStringLiteral("--dpi-x"), QStringLiteral("96"), QStringLiteral("--dpi-y"),
                 QStringLiteral("96"), QStringLiteral("-b"), QStringLiteral("white"),
                 QStringLiteral("-o"), inFolder(folder, "sheet.png"), path},
                &found);
    EXPECT_FALSE(output.startsWith(QStringLiteral("failed"))) << output.toStdString();
    if (!found)
        return {};
    // rsvg-convert rounds the millimetres up to whole pixels: a column and a row more at most,
    // beyond the picture's edge.
    const QImage rendered(inFolder(folder, "sheet.png"));
    EXPECT_LE(rendered.width() - size.width(), 1);
    EXPECT_LE(rendered.height() - size.height(), 1);
    return rendered.copy(QRect(QPoint(0, 0), size)).convertToFormat(QImage::Format_RGB32);
}

// The pixels where the picture has ink and the other has none, and where it is the other way
// round.
struct Difference {
    std::vector<QPoint> onlyInPicture;
    std::vector<QPoint> onlyShown;
};
Difference differenceOf(const QImage& picture, const QImage& shown)
{
    Difference difference;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool inPicture = !test::isWhite(picture.pixel(x, y));
            const bool isShown = !test::isWhite(shown.pixel(x, y));
            if (inPicture && !isShown)
                difference.onlyInPicture.emplace_back(x, y);
            if (isShown && !inPicture)
                difference.onlyShown.emplace_back(x, y);
        }
    }
    return difference;
}

TEST(SheetSvgTest, ShownAt96DpiItsRulesBoxesLinesCirclesAndLogoAreThePicturesPixels)
{
    for (const auto variant : {sheet::SheetVariant::Details, sheet::SheetVariant::Explorer}) {
        SCOPED_TRACE(variant == sheet::SheetVariant::Details ? "details" : "explorer");
        const SheetDocument document = sheetShapes(variant, ShapesCopy::Shapes::Upright);
        const QImage picture = pictureOf(document);
        const QImage shown = renderedSvg(SheetSvg(document), picture.size());
        if (shown.isNull())
            GTEST_SKIP() << "rsvg-convert (librsvg2-bin) renders the SVG; not installed";
        const Difference difference = differenceOf(picture, shown);
        EXPECT_TRUE(difference.onlyInPicture.empty())
            << difference.onlyInPicture.front().x() << "," << difference.onlyInPicture.front().y();
        EXPECT_TRUE(difference.onlyShown.empty())
            << difference.onlyShown.front().x() << "," << difference.onlyShown.front().y();
        int colours = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                colours += picture.pixel(x, y) != shown.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(colours, 0) << "pixels of another colour";
    }
}

TEST(SheetSvgTest, ShownAt96DpiASlantedLineIsOnePixelAStepWithinAPixelOfThePictures)
{
    // The picture steps its slanted lines its own way (Qt's cosmetic lines); the SVG gives the
    // renderer the line between the middles of its end pixels. A step may fall a pixel apart,
    // never further, and the line is as heavy: one pixel a step, not two where it runs
    // diagonally.
    for (const auto variant : {sheet::SheetVariant::Details, sheet::SheetVariant::Explorer}) {
        SCOPED_TRACE(variant == sheet::SheetVariant::Details ? "details" : "explorer");
        const SheetDocument document = sheetShapes(variant, ShapesCopy::Shapes::Slanted);
        const QImage picture = pictureOf(document);
        const QImage shown = renderedSvg(SheetSvg(document), picture.size());
        if (shown.isNull())
            GTEST_SKIP() << "rsvg-convert (librsvg2-bin) renders the SVG; not installed";
        const Difference difference = differenceOf(picture, shown);
        const auto nearInk = [](const QImage& image, QPoint at) {
            return !test::nonWhiteInk(image, QRect(at - QPoint(1, 1), QSize(3, 3))).bounds.isNull();
        };
        for (const QPoint& at : difference.onlyShown)
            EXPECT_TRUE(nearInk(picture, at)) << at.x() << "," << at.y();
        for (const QPoint& at : difference.onlyInPicture)
            EXPECT_TRUE(nearInk(shown, at)) << at.x() << "," << at.y();
        const int weight = test::nonWhiteInk(picture).count;
        EXPECT_GT(weight, 1000);
        EXPECT_NEAR(test::nonWhiteInk(shown).count, weight, weight / 50);
    }
}

TEST(SheetSvgTest, ShownAt96DpiATextSitsWhereThePictureHasIt)
{
    SheetDocument document;
    document.modelName = "DMK-24";
    document.drawing.ClearCanvas();
    document.drawing.SetHeight(1500.0f);
    document.drawing.DrawText(280, 842, base::Data("共补C1容量 150 KVar"), 10, false, sheet::kBlue);
    const QImage picture = pictureOf(document);
    const QImage shown = renderedSvg(SheetSvg(document), picture.size());
    if (shown.isNull())
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) renders the SVG; not installed";
    // Each renderer hints and smooths its glyphs its own way: the ink may spread by a pixel at
    // its edges, and the glyphs' advances, hinted in the picture, add up to a few pixels along a
    // text.
    const auto blue = [](QRgb pixel) { return qBlue(pixel) > 128 && qRed(pixel) < 128; };
    const QRect expected = test::inkOf(picture, blue).bounds;
    const QRect actual = test::inkOf(shown, blue).bounds;
    ASSERT_FALSE(expected.isNull());
    EXPECT_NEAR(actual.top(), expected.top(), 1);
    EXPECT_NEAR(actual.bottom(), expected.bottom(), 1);
    EXPECT_NEAR(actual.left(), expected.left(), 1);
    EXPECT_NEAR(actual.right(), expected.right(), expected.width() / 20);
}

TEST(SheetSvgTest, TheWriterOfTheBuildWithoutQtPlacesTextsAsThePictureDoes)
{
    // The build without Qt cannot ask the fonts; its default face must be the one the picture
    // uses wherever the sheet's font is installed.
    const sheet::SvgTextFace face = SheetSvgTextFace();
    const sheet::SvgTextFace standard;
    if (face.family != standard.family)
        GTEST_SKIP() << standard.family << " is not installed; the picture uses " << face.family;
    EXPECT_NEAR(face.baselineEms, standard.baselineEms, 1e-9);
}

TEST(PdfUnicodeTest, RadicalsAndTabsBecomeTheCharactersTheTextHadWithoutMovingAByte)
{
    // ⽅ (U+2F45) and ⻚ (U+2EDA) share their glyphs with 方 and 页 in the sheet's font.
    const QByteArray pdf =
        "stream\n5 beginbfrange\n<0000> <0000> <0000>\n<2F45> <2F46> [<2F45> <0009> ]\n"
        "<0010> <0010> <2EDA>\nendbfrange\n2 beginbfchar\n<2F45> <2F45>\n<0003> <6848>\n"
        "endbfchar\n<2F45> outside a map\n";
    const QByteArray expected =
        "stream\n5 beginbfrange\n<0000> <0000> <0000>\n<2F45> <2F46> [<65B9> <0020> ]\n"
        "<0010> <0010> <9875>\nendbfrange\n2 beginbfchar\n<2F45> <65B9>\n<0003> <6848>\n"
        "endbfchar\n<2F45> outside a map\n";
    EXPECT_EQ(WithIdeographsInToUnicode(pdf), expected);
}

}  // namespace
}  // namespace corvana::render
