// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/raster_canvas.h"

#include <QPen>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace corvana::render {

namespace {

// The screen resolution at which the sheet's point sizes were laid out (96 dpi), as a QImage keeps
// it.
constexpr int kDotsPerMeter = 3780;
const int kPictureWidth = sheet::PictureWidth();

QColor toQColor(sheet::Colour colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

}  // namespace

RasterCanvas::RasterCanvas(const QString& logoPath, float height, base::TextCatalogue catalogue)
    : RasterCanvas(LoadSheetLogo(logoPath), height, std::move(catalogue))
{
}

RasterCanvas::RasterCanvas(SheetLogo logo, float height, base::TextCatalogue catalogue)
    : SheetCanvas(std::move(catalogue)), m_height(height)
{
    m_logo = std::move(logo.image);
    m_logoFailure = std::move(logo.failure);
    m_image = blankPicture(sheet::PixelRows(height));
}

QImage RasterCanvas::blankPicture(int pixelHeight) const
{
    QImage picture(kPictureWidth, pixelHeight, QImage::Format_RGB32);
    picture.setDotsPerMeterX(kDotsPerMeter);
    picture.setDotsPerMeterY(kDotsPerMeter);
    picture.fill(Qt::white);
    if (!m_logo.isNull()) {
        QPainter logoPainter(&picture);
        logoPainter.drawImage(0, 0, m_logo);
    }
    return picture;
}

QPainter& RasterCanvas::painter()
{
    if (!m_painter.isActive()) {
        m_painter.begin(&m_image);
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.setRenderHint(QPainter::TextAntialiasing, true);
        // begin() resets the painter's font.
        m_painterStyle = kNoStyle;
    }
    return m_painter;
}

void RasterCanvas::endPainting() const
{
    if (m_painter.isActive())
        m_painter.end();
}

const QImage& RasterCanvas::image() const
{
    endPainting();
    return m_image;
}

void RasterCanvas::ClearCanvas()
{
    QPainter& p = painter();
    p.fillRect(m_image.rect(), Qt::white);
    if (!m_logo.isNull())
        p.drawImage(0, 0, m_logo);
}

void RasterCanvas::SetHeight(float height)
{
    m_height = height;
    const int rows = sheet::PixelRows(height);
    if (rows == m_image.height())
        return;
    endPainting();
    QImage resized = blankPicture(rows);
    {
        // What was drawn stays as far as it fits.
        QPainter copier(&resized);
        copier.drawImage(0, 0, m_image, 0, 0, kPictureWidth, std::min(rows, m_image.height()));
    }
    m_image = resized;
}

float RasterCanvas::Height() const
{
    return m_height;
}

void RasterCanvas::FillBox(float x1, float y1, float x2, float y2, sheet::Colour colour)
{
    const int left = sheet::PixelOf(std::min(x1, x2));
    const int right = sheet::PixelOf(std::max(x1, x2));
    const int top = sheet::PixelOf(std::min(y1, y2));
    const int bottom = sheet::PixelOf(std::max(y1, y2));
    // Both corner pixels belong to the box, so equal corners give a one-pixel rule.
    painter().fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), toQColor(colour));
}

void RasterCanvas::DrawLine(float x1, float y1, float x2, float y2, sheet::Colour colour)
{
    QPainter& p = painter();
    p.setPen(QPen(toQColor(colour), 0));
    p.drawLine(QPoint(sheet::PixelOf(x1), sheet::PixelOf(y1)),
               QPoint(sheet::PixelOf(x2), sheet::PixelOf(y2)));
}

void RasterCanvas::paintCircle(float x, float y, float radius, sheet::Colour colour)
{
    QPainter& p = painter();
    p.setPen(QPen(toQColor(colour), 0));
    p.setBrush(Qt::NoBrush);
    // A whole-pixel radius around the centre pixel keeps the small connection dot symmetric on
    // the one-pixel wire through it; an aliased outline of a fractional circle comes out lopsided.
    const int r = std::max(1, sheet::PixelOf(radius));
    p.drawEllipse(QRect(sheet::PixelOf(x) - r, sheet::PixelOf(y) - r, 2 * r, 2 * r));
}

std::size_t RasterCanvas::textStyle(float size, bool bold)
{
    for (std::size_t i = 0; i < m_styles.size(); ++i)
        if (m_styles[i].size == size && m_styles[i].bold == bold)
            return i;
    const QFont font = SheetTextFont(size, bold);
    const int baseline = sheet::BaselinePixels(size, SheetBaselineEms(font));
    m_styles.push_back({size, bold, font, baseline});
    return m_styles.size() - 1;
}

void RasterCanvas::paintText(float x, float y, const base::Message& message, float size, bool bold,
                             sheet::Colour colour)
{
    const std::string text = shown(message);
    if (text.empty())
        return;
    QPainter& p = painter();
    const std::size_t style = textStyle(size, bold);
    if (style != m_painterStyle) {
        p.setFont(m_styles[style].font);
        m_painterStyle = style;
    }
    p.setPen(toQColor(colour));
    p.drawText(QPoint(sheet::PixelOf(x), sheet::PixelOf(y) + m_styles[style].baseline),
               QString::fromStdString(text));
}

}  // namespace corvana::render
