// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's DXF drawing read back by dxflib's own reader: millimetres upwards at the printed
// size, the layers by what they hold, rules as lines as thick as on paper, boxes as solids, texts
// on their baselines in SimSun, the colours, and a file alike in every locale. (The whole sheets
// are read back by ezdxf, an independent reader: read_sheet_dxf.py.)
#include "cad/dxf_canvas.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <gtest/gtest.h>

#include <clocale>
#include <sstream>
#include <string>
#include <vector>

#include "cad/dxf_text.h"
#include "sheet/sheet_recording.h"

namespace corvana::cad {
namespace {

using sheet::SheetPart;

constexpr double kMm = kMillimetresPerTwip;

struct Shape {
    std::string type;
    std::string layer;
    int colour;
    int trueColour;
    int weight;
    std::vector<double> at;  // the points' x and y, a circle's radius, a text's height
    std::string text;
    std::string style;
};

class Reader : public DL_CreationAdapter {
public:
    void addLayer(const DL_LayerData& data) override { layers.push_back(data.name); }
    void addTextStyle(const DL_StyleData& data) override
    {
        styles.push_back(data.name + " " + data.primaryFontFile);
    }
    void addLine(const DL_LineData& d) override { add("LINE", {d.x1, d.y1, d.x2, d.y2}); }
    void addSolid(const DL_SolidData& d) override
    {
        add("SOLID", {d.x[0], d.y[0], d.x[1], d.y[1], d.x[2], d.y[2], d.x[3], d.y[3]});
    }
    void addCircle(const DL_CircleData& d) override { add("CIRCLE", {d.cx, d.cy, d.radius}); }
    void addText(const DL_TextData& d) override
    {
        add("TEXT", {d.ipx, d.ipy, d.height});
        shapes.back().text = d.text;
        shapes.back().style = d.style;
    }
    void setVariableVector(const std::string& key, double x, double y, double, int) override
    {
        if (key == "$EXTMAX")
            extent = {x, y};
    }
    void setVariableString(const std::string& key, const std::string& value, int) override
    {
        if (key == "$DWGCODEPAGE")
            codePage = value;
    }
    void setVariableInt(const std::string& key, int value, int) override
    {
        if (key == "$INSUNITS")
            units = value;
    }

    std::vector<std::string> layers;
    std::vector<std::string> styles;
    std::vector<Shape> shapes;
    std::vector<double> extent;
    std::string codePage;
    int units = 0;

private:
    void add(const char* type, std::vector<double> at)
    {
        const DL_Attributes& a = getAttributes();
        shapes.push_back({type,
                          a.getLayer(),
                          a.getColor(),
                          a.getColor24(),
                          a.getWidth(),
                          std::move(at),
                          {},
                          {}});
    }
};

Reader read(const std::string& dxf)
{
    Reader reader;
    std::istringstream in(dxf);
    DL_Dxf parser;
    EXPECT_TRUE(parser.in(in, &reader));
    return reader;
}

void expectPoints(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6) << "value " << i;
}

TEST(DxfCanvas, PlacesTheSheetInMillimetresUpwardsAtItsPrintedSize)
{
    DxfCanvas canvas;
    canvas.SetHeight(1000.0f);
    canvas.DrawLine(0.0f, 0.0f, 1000.0f, 500.0f, sheet::kBlack);
    canvas.DrawCircle(100.0f, 200.0f, 25.0f);
    const Reader r = read(canvas.document());
    // The print's width: 10151 twips of the A4 page.
    EXPECT_NEAR(11535.0 * kMm, 10151.0 / 1440.0 * 25.4, 1e-9);
    expectPoints(r.extent, {11535.0 * kMm, 1000.0 * kMm});
    EXPECT_EQ(r.units, 4);  // millimetres
    EXPECT_EQ(r.codePage, "ANSI_936");
    ASSERT_EQ(r.shapes.size(), 2U);
    // Half a pixel on, where the PDF draws the middle of its one-pixel lines.
    expectPoints(r.shapes[0].at, {7.5 * kMm, 992.5 * kMm, 1007.5 * kMm, 492.5 * kMm});
    EXPECT_EQ(r.shapes[0].weight, 25);  // one pixel on paper: 0.23 mm
    expectPoints(r.shapes[1].at, {107.5 * kMm, 792.5 * kMm, 25.0 * kMm});
}

TEST(DxfCanvas, RulesAreLinesAsThickAsOnPaperAndLargerBoxesSolids)
{
    DxfCanvas canvas;
    canvas.SetHeight(2000.0f);
    canvas.FillBox(200.0f, 600.0f, 11300.0f, 612.0f, sheet::kRed);  // 27 twips: 0.42 mm
    canvas.FillBox(200.0f, 750.0f, 11300.0f, 750.0f, sheet::kBlack);
    canvas.FillBox(212.0f, 1650.0f, 200.0f, 750.0f, sheet::kBlack);  // corners either way round
    canvas.FillBox(1000.0f, 1000.0f, 1100.0f, 1200.0f, sheet::kBlue);
    const Reader r = read(canvas.document());
    ASSERT_EQ(r.shapes.size(), 4U);
    EXPECT_EQ(r.shapes[0].type, "LINE");
    expectPoints(r.shapes[0].at, {200 * kMm, 1386.5 * kMm, 11315 * kMm, 1386.5 * kMm});
    EXPECT_EQ(r.shapes[0].weight, 40);
    EXPECT_EQ(r.shapes[1].type, "LINE");
    EXPECT_EQ(r.shapes[1].weight, 25);
    EXPECT_EQ(r.shapes[2].type, "LINE");
    expectPoints(r.shapes[2].at, {213.5 * kMm, 1250 * kMm, 213.5 * kMm, 335 * kMm});
    EXPECT_EQ(r.shapes[3].type, "SOLID");
    expectPoints(r.shapes[3].at, {1000 * kMm, 1000 * kMm, 1115 * kMm, 1000 * kMm, 1000 * kMm,
                                  785 * kMm, 1115 * kMm, 785 * kMm});
}

TEST(DxfCanvas, TextsStandOnTheirBaselinesInSimSunInTheirColours)
{
    DxfCanvas canvas;
    canvas.SetHeight(2000.0f);
    canvas.DrawText(280.0f, 842.0f, base::Data("仪表型号"), 10.0f, false, sheet::kBlue);
    canvas.DrawText(280.0f, 1892.0f, base::Data("Bold ^"), 10.0f, true, sheet::kBlack);
    canvas.DrawText(0.0f, 0.0f, base::Data("purple"), 8.0f, false, {128, 0, 128});
    canvas.DrawText(0.0f, 0.0f, base::Data(""), 8.0f, false, sheet::kBlack);  // draws nothing
    const Reader r = read(canvas.document());
    ASSERT_EQ(r.shapes.size(), 3U);
    // SimSun's ascent, 220/256 of the em (200 twips at 10 points), is the height and the
    // baseline's depth in the line cell.
    const double height = 200.0 * 220.0 / 256.0;
    expectPoints(r.shapes[0].at, {280 * kMm, (2000 - 842 - height) * kMm, height * kMm});
    EXPECT_EQ(r.shapes[0].text, "\\U+4EEA\\U+8868\\U+578B\\U+53F7");
    EXPECT_EQ(r.shapes[0].style, kTextStyle);
    EXPECT_EQ(r.shapes[0].colour, 5);
    EXPECT_EQ(r.shapes[1].text, "Bold ^ ");
    EXPECT_EQ(r.shapes[1].style, kBoldTextStyle);
    EXPECT_EQ(r.shapes[1].colour, 7);
    EXPECT_EQ(r.shapes[2].trueColour, 0x800080);
    EXPECT_EQ(r.styles, (std::vector<std::string>{"Standard ", "kst32b#Sheet simsun.ttc",
                                                  "kst32b#SheetBold simsun.ttc"}));
}

TEST(DxfCanvas, SortsTheDrawingIntoLayersByWhatItHoldsAlsoWhenReplayed)
{
    sheet::SheetRecording drawing;
    drawing.ClearCanvas();
    drawing.SetHeight(9000.0f);
    const auto text = [&] { drawing.DrawText(0, 0, base::Data("t"), 10, false, sheet::kBlack); };
    const auto box = [&] { drawing.FillBox(0, 0, 100, 0, sheet::kRed); };
    drawing.BeginPart(SheetPart::Title);
    text();
    box();
    drawing.BeginPart(SheetPart::ParameterTable);
    box();
    text();
    drawing.BeginPart(SheetPart::Wiring);
    drawing.DrawLine(0, 0, 100, 100, sheet::kBlack);
    drawing.DrawCircle(50, 50, 25);
    text();
    drawing.BeginPart(SheetPart::Footer);
    box();
    text();
    DxfCanvas canvas;
    drawing.Replay(canvas);
    const Reader r = read(canvas.document());
    std::vector<std::string> layers;
    for (const Shape& shape : r.shapes)
        layers.push_back(shape.type + " " + shape.layer);
    const std::string title = DxfText(kTitleLayer);
    const std::string table = DxfText(kTableLayer);
    const std::string wiring = DxfText(kWiringLayer);
    const std::string texts = DxfText(kTextLayer);
    EXPECT_EQ(layers,
              (std::vector<std::string>{"TEXT " + title, "LINE " + title, "LINE " + table,
                                        "TEXT " + texts, "LINE " + wiring, "CIRCLE " + wiring,
                                        "TEXT " + texts, "LINE " + title, "TEXT " + title}));
    EXPECT_EQ(r.layers, (std::vector<std::string>{"0", title, table, wiring, texts}));
    // A new drawing drops the old one.
    canvas.ClearCanvas();
    EXPECT_TRUE(read(canvas.document()).shapes.empty());
}

TEST(DxfCanvas, TheFileIsTheSameInEveryLocaleWithCrLfLineEnds)
{
    const auto draw = [] {
        DxfCanvas canvas;
        canvas.SetHeight(1234.5f);
        canvas.DrawLine(0.25f, 1.5f, 3.75f, 1000.125f, sheet::kBlack);
        canvas.DrawText(1.5f, 2.5f, base::Data("中 1.5"), 9.5f, false, sheet::kBlack);
        return canvas.document();
    };
    const std::string plain = draw();
    for (std::size_t at = plain.find('\n'); at != std::string::npos; at = plain.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && plain[at - 1] == '\r') << "line end at byte " << at;
    EXPECT_NE(plain.find("\r\n 40\r\n2.534538\r\n"), std::string::npos);  // the text's height, mm
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_ALL, locale) == nullptr)
            continue;
        EXPECT_EQ(draw(), plain) << locale;
    }
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace corvana::cad
