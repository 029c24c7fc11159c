// SPDX-License-Identifier: GPL-3.0-or-later
// The scheme sheet as one SVG drawing, written from its canvas operations without a graphics
// library, so that the build without Qt writes it too: the sheet's true size (the 96-dpi
// picture's, 11535 twips = 203.465 mm wide) with a view box in twips, the document's title, the
// logo under the drawing, every rule, box, level or upright line and circle on the pixels the
// sheet picture paints (a slanted line one pixel a step like the picture's, a step at most a
// pixel apart), and every text as one <text> in the picture's family, size, weight and colour.
// Shown at 96 dpi it is the picture but for the glyphs' rendering; zoomed, it stays sharp.
#pragma once

#include <optional>
#include <string>

#include "base/message.h"
#include "sheet/sheet_canvas.h"
#include "sheet/svg_logo.h"

namespace corvana::sheet {

// The font the texts name and where their baselines lie, as the sheet picture draws them.
struct SvgTextFace {
    // A viewer that lacks the family shows its own sans-serif.
    std::string family = "Noto Sans CJK SC";
    // Below the top of a text's line cell, in ems: Noto Sans CJK's one-em ideographic box rises
    // 0.88 em above its baseline, and the sheet raises its texts by 0.15 em (render/sheet_style
    // says why). The picture's fonts keep that box in both weights.
    double baselineEms = 0.73;
};

class SvgCanvas : public SheetCanvas {
public:
    // title: the document's title (the sheet's "<model> 补偿方案图" in the user's language);
    // catalogue: the language of the texts drawn (empty: Chinese).
    explicit SvgCanvas(std::string title, std::optional<SvgLogo> logo = std::nullopt,
                       SvgTextFace face = {}, float height = 9000.0f,
                       base::TextCatalogue catalogue = {});

    // Drops what was drawn; the white sheet with the logo stays.
    void ClearCanvas() override;
    // The drawing's size follows the height set last.
    void SetHeight(float height) override;
    float Height() const override { return m_height; }
    void FillBox(float x1, float y1, float x2, float y2, Colour colour) override;
    void DrawLine(float x1, float y1, float x2, float y2, Colour colour) override;

    // The whole SVG document, UTF-8.
    std::string document() const;

protected:
    void paintCircle(float x, float y, float radius, Colour colour) override;
    void paintText(float x, float y, const base::Message& message, float size, bool bold,
                   Colour colour) override;

private:
    // A filled rectangle over the pixels left … right and top … bottom, both ends included.
    void pixelBox(int left, int top, int right, int bottom, Colour colour);

    std::string m_title;
    std::optional<SvgLogo> m_logo;
    SvgTextFace m_face;
    float m_height;
    std::string m_drawing;  // the elements drawn since the last clearing, in their order
};

}  // namespace corvana::sheet
