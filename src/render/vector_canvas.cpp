// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/vector_canvas.h"

#include <QPen>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "render/pixels.h"
#include "render/sheet_style.h"

namespace corvana::render {

namespace {

// The sheet picture paints pixel p over the twips [15p, 15p + 15): a one-pixel line at y covers
// the band half a pixel below y. Drawing each line 15 twips wide, centred half a pixel further
// on, puts the vector line on that same band.
constexpr double kPixel = kTwipsPerPixel;
constexpr double kHalfPixel = kTwipsPerPixel / 2.0;

QColor toQColor(sheet::Colour colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

QPen linePen(sheet::Colour colour)
{
    QPen pen(toQColor(colour), kPixel);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

}  // namespace

VectorCanvas::VectorCanvas(QPainter& painter, const QImage& logo, float height,
                           base::TextCatalogue catalogue)
    : SheetCanvas(std::move(catalogue)), m_painter(painter), m_logo(logo), m_height(height)
{
}

void VectorCanvas::ClearCanvas()
{
    m_painter.fillRect(QRectF(0.0, 0.0, sheet::kCanvasWidth, m_height), Qt::white);
    if (!m_logo.isNull())
        m_painter.drawImage(QRectF(0.0, 0.0, m_logo.width() * kPixel, m_logo.height() * kPixel),
                            m_logo);
}

void VectorCanvas::SetHeight(float height)
{
    m_height = height;
}

void VectorCanvas::FillBox(float x1, float y1, float x2, float y2, sheet::Colour colour)
{
    // Both corners belong to the box, as both corner pixels do in the picture: equal corners
    // give a one-pixel rule.
    const QPointF topLeft(std::min(x1, x2), std::min(y1, y2));
    const QPointF bottomRight(std::max(x1, x2) + kPixel, std::max(y1, y2) + kPixel);
    m_painter.fillRect(QRectF(topLeft, bottomRight), toQColor(colour));
}

void VectorCanvas::DrawLine(float x1, float y1, float x2, float y2, sheet::Colour colour)
{
    m_painter.setPen(linePen(colour));
    m_painter.drawLine(QPointF(x1 + kHalfPixel, y1 + kHalfPixel),
                       QPointF(x2 + kHalfPixel, y2 + kHalfPixel));
}

void VectorCanvas::paintCircle(float x, float y, float radius, sheet::Colour colour)
{
    m_painter.setPen(linePen(colour));
    m_painter.setBrush(Qt::NoBrush);
    const double r = std::max<double>(radius, kPixel);
    m_painter.drawEllipse(QPointF(x + kHalfPixel, y + kHalfPixel), r, r);
}

const VectorCanvas::TextStyle& VectorCanvas::textStyle(float size, bool bold)
{
    for (const TextStyle& style : m_styles)
        if (style.size == size && style.bold == bold)
            return style;
    // Sized in twips, the painter's own units: a point size would be scaled once by the
    // device's resolution and again by the transform.
    QFont font = SheetTextFont(size, bold);
    const double em = SheetEmTwips(size);
    font.setPixelSize(static_cast<int>(std::lround(em)));
    // Unhinted glyphs scale with the drawing, so a text is as wide on paper as on the screen.
    font.setHintingPreference(QFont::PreferNoHinting);
    KeepTextExtractable(font);
    m_styles.push_back({size, bold, font, SheetBaselineEms(font) * em});
    return m_styles.back();
}

void VectorCanvas::paintText(float x, float y, const base::Message& message, float size, bool bold,
                             sheet::Colour colour)
{
    const std::string text = shown(message);
    if (text.empty())
        return;
    const TextStyle& style = textStyle(size, bold);
    m_painter.setFont(style.font);
    m_painter.setPen(toQColor(colour));
    m_painter.drawText(QPointF(x, y + style.baseline), QString::fromStdString(text));
}

}  // namespace corvana::render
