// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet drawn through a QPainter onto any paint device (a PDF page, a printer, a screen at its
// own pixel ratio) with the geometry of the 96-dpi sheet picture: coordinates in twips that the
// painter's transform maps onto the device, the picture's fonts, sizes, colours and one-pixel
// (15-twip) lines, texts kept as text, circles as circles, the logo as an image.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <vector>

#include "base/message.h"
#include "sheet/sheet_canvas.h"

namespace corvana::render {

class VectorCanvas : public sheet::SheetCanvas {
public:
    // `height`: how tall the sheet is, in twips; clearing paints it white with the logo.
    // `catalogue`: the language of the texts drawn (empty: Chinese).
    VectorCanvas(QPainter& painter, const QImage& logo, float height,
                 base::TextCatalogue catalogue = {});
    VectorCanvas(const VectorCanvas&) = delete;
    VectorCanvas& operator=(const VectorCanvas&) = delete;

    void ClearCanvas() override;
    // The height of the white background the next clearing paints; nothing drawn moves.
    void SetHeight(float height) override;
    float Height() const override { return m_height; }
    void FillBox(float x1, float y1, float x2, float y2, sheet::Colour colour) override;
    void DrawLine(float x1, float y1, float x2, float y2, sheet::Colour colour) override;

protected:
    void paintCircle(float x, float y, float radius, sheet::Colour colour) override;
    void paintText(float x, float y, const base::Message& message, float size, bool bold,
                   sheet::Colour colour) override;

private:
    struct TextStyle {
        float size;
        bool bold;
        QFont font;
        double baseline;  // twips below the top of the line cell
    };
    const TextStyle& textStyle(float size, bool bold);

    QPainter& m_painter;
    QImage m_logo;
    float m_height;
    std::vector<TextStyle> m_styles;
};

}  // namespace corvana::render
