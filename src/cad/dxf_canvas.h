// SPDX-License-Identifier: GPL-3.0-or-later
// The scheme sheet as a DXF drawing that CAD programs (AutoCAD and those that read its DXF) open
// and edit, written from its canvas operations through dxflib without a graphics library, so that
// the build without Qt writes it too. Millimetres, the sheet as large as the print puts it on A4,
// y upwards from the sheet's bottom-left corner; layers by what they hold; rules and lines as
// LINE, filled boxes as SOLID, circles as CIRCLE, texts as TEXT on SimSun at their place, size and
// colour. The logo is left out: a DXF of AutoCAD 2000 can only refer to a picture file beside it.
#pragma once

#include <string>
#include <vector>

#include "base/message.h"
#include "sheet/sheet_canvas.h"

namespace corvana::cad {

// The print puts the sheet's 11535 twips across 10151 twips of the A4 page: the drawing is that
// size, 179.06 mm wide.
inline constexpr double kMillimetresPerTwip = 10151.0 / 11535.0 * 25.4 / 1440.0;

// The layers, by what they hold: the title and the footer with their red rules, the tables'
// rules, the wiring diagram's lines and circles, and every other text.
inline constexpr const char* kTitleLayer = "标题";
inline constexpr const char* kTableLayer = "表格";
inline constexpr const char* kWiringLayer = "接线";
inline constexpr const char* kTextLayer = "文字";

// The text styles: TrueType SimSun (宋体), which every Chinese Windows has, regular and bold.
// AutoCAD and the readers that follow it take the font from the style's font file and its ACAD
// font data. LibreCAD reads neither: it draws a TEXT in the stroke font named like the text's
// style, reading a name up to its '#' (the QCAD 1 custom), and in its standard font, which has no
// Chinese, where it has no font of that name. Its kst32b has the CJK ideographs of the JIS and
// KS sets, and so most of the sheet's Chinese, and is shipped by every LibreCAD.
inline constexpr const char* kTextStyle = "kst32b#Sheet";
inline constexpr const char* kBoldTextStyle = "kst32b#SheetBold";

class DxfCanvas : public sheet::SheetCanvas {
public:
    // catalogue: the language of the texts drawn (empty: Chinese).
    explicit DxfCanvas(base::TextCatalogue catalogue = {});

    // Drops what was drawn.
    void ClearCanvas() override;
    // The drawing's extent follows the height set last; y counts up from the sheet's bottom.
    void SetHeight(float height) override;
    float Height() const override { return m_height; }
    void BeginPart(sheet::SheetPart part) override;
    void FillBox(float x1, float y1, float x2, float y2, sheet::Colour colour) override;
    void DrawLine(float x1, float y1, float x2, float y2, sheet::Colour colour) override;

    // The whole DXF file: AutoCAD 2000 (AC1015), ASCII (texts as \U+XXXX, code page ANSI_936),
    // CR LF line ends as AutoCAD writes them, numbers alike in every locale and on every system.
    std::string document() const;

protected:
    void paintCircle(float x, float y, float radius, sheet::Colour colour) override;
    void paintText(float x, float y, const base::Message& message, float size, bool bold,
                   sheet::Colour colour) override;

private:
    enum class Layer { Title, Table, Wiring, Text };
    // What was drawn, in sheet twips from the top-left corner, the way the PDF paints it; turned
    // upwards and into millimetres when the file is written, at the height the sheet has then.
    struct Entity {
        enum class Kind { Line, Solid, Circle, Text } kind;
        Layer layer;
        sheet::Colour colour;
        double x1 = 0.0;
        double y1 = 0.0;
        double x2 = 0.0;  // a circle's radius, a text's height
        double y2 = 0.0;
        double thickness = 0.0;  // a line's, in twips
        bool bold = false;
        std::string text;  // as the DXF carries it
    };
    void add(Entity::Kind kind, Layer layer, sheet::Colour colour, double x1, double y1, double x2,
             double y2, double thickness, bool bold = false, std::string text = {});
    // Where an operation of this kind goes in the current part of the sheet.
    Layer layerOf(Layer byKind) const;

    float m_height;
    bool m_inTitle = false;
    std::vector<Entity> m_entities;
};

}  // namespace corvana::cad
