#include "render/raster_canvas.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <QPen>
#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace corvana::render {

namespace {

// The screen resolution at which the sheet's point sizes were laid out; a QImage keeps it as
// dots per metre.
constexpr double kDotsPerInch = 96.0;
constexpr int kDotsPerMeter = 3780;
const int kPictureWidth = static_cast<int>(std::lround(sheet::kCanvasWidth / kTwipsPerPixel));

constexpr int kMaxLogoSide = 2000;

int toPixel(float twips)
{
    // A coordinate far outside the picture only has to stay outside it; the clamp keeps the
    // rounding defined for any float the drawing produces.
    const double pixels = std::clamp(twips / kTwipsPerPixel, -1.0e6, 1.0e6);
    return static_cast<int>(std::lround(pixels));
}

int pixelHeight(float twips)
{
    const double pixels = std::clamp(std::ceil(twips / kTwipsPerPixel), 1.0, 1.0e6);
    return static_cast<int>(pixels);
}

QColor toQColor(sheet::Colour colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

QString chineseFamily()
{
    static const QString family = [] {
        const QString preferred = QStringLiteral("Noto Sans CJK SC");
        const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        if (families.contains(preferred) || families.isEmpty())
            return preferred;
        return families.front();
    }();
    return family;
}

// How far below the top of its line cell a font puts the baseline, in ems. The sheet's rows
// (a 10-point text in a row of 300 twips) were laid out for a line cell about one em tall. Noto
// CJK's default line cell is 1.45 em, which would set every table text onto the rule below; its
// typographic cell (OS/2 sTypoAscender and sTypoDescender) is its one-em ideographic box, so use
// that whenever the font has one.
double lineCellAscent(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::SimplifiedChinese);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    constexpr int kTypoAscender = 68;  // byte offset of sTypoAscender in the OS/2 table
    if (os2.size() >= kTypoAscender + 2 && raw.unitsPerEm() > 0) {
        const int ascender = qFromBigEndian<qint16>(os2.constData() + kTypoAscender);
        if (ascender > 0)
            return ascender / raw.unitsPerEm();
    }
    const QFontMetricsF metrics(font);
    return metrics.height() > 0 ? metrics.ascent() / metrics.height() : 0.8;
}

// The sheet puts a table text 80 to 92 twips below the rule over its 300-twip row, a position
// made for SimSun, whose ideographs leave a margin inside their em box. Noto CJK's ideographs
// fill the em box, so at the same place their ink reaches the rule below (rows 56-69 of a row
// that ends at 70). Raising the baseline by 0.15 em (30 twips at 10 points) centres the em box
// of a text 80 twips below its rule and leaves two or three clear pixel rows on each side of
// one 92 twips below it.
constexpr double kInkRaise = 0.15;

}  // namespace

RasterCanvas::RasterCanvas(const QString& logoPath, float height) : m_height(height)
{
    if (!logoPath.isEmpty() && QFileInfo::exists(logoPath)) {
        QImageReader reader(logoPath);
        // The logo is a small picture by nature: a huge one is as foreign as a broken one.
        const QSize size = reader.size();
        if (size.isValid() && size.width() <= kMaxLogoSide && size.height() <= kMaxLogoSide &&
            reader.read(&m_logo))
            m_logo = m_logo.convertToFormat(QImage::Format_RGB32);
        else
            m_logoFailure = base::Error(base::ErrorKind::BadPicture, logoPath.toStdString());
    }
    m_image = blankPicture(pixelHeight(height));
}

QFont RasterCanvas::textFont(float size, bool bold)
{
    QFont font(chineseFamily());
    font.setPointSizeF(size > 0.0f ? size : 1.0);
    font.setBold(bold);
    return font;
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
    const int rows = pixelHeight(height);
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
    const int left = toPixel(std::min(x1, x2));
    const int right = toPixel(std::max(x1, x2));
    const int top = toPixel(std::min(y1, y2));
    const int bottom = toPixel(std::max(y1, y2));
    // Both corner pixels belong to the box, so equal corners give a one-pixel rule.
    painter().fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), toQColor(colour));
}

void RasterCanvas::DrawLine(float x1, float y1, float x2, float y2, sheet::Colour colour)
{
    QPainter& p = painter();
    p.setPen(QPen(toQColor(colour), 0));
    p.drawLine(QPoint(toPixel(x1), toPixel(y1)), QPoint(toPixel(x2), toPixel(y2)));
}

void RasterCanvas::paintCircle(float x, float y, float radius, sheet::Colour colour)
{
    QPainter& p = painter();
    p.setPen(QPen(toQColor(colour), 0));
    p.setBrush(Qt::NoBrush);
    // A whole-pixel radius around the centre pixel keeps the small connection dot symmetric on
    // the one-pixel wire through it; an aliased outline of a fractional circle comes out lopsided.
    const int r = std::max(1, toPixel(radius));
    p.drawEllipse(QRect(toPixel(x) - r, toPixel(y) - r, 2 * r, 2 * r));
}

std::size_t RasterCanvas::textStyle(float size, bool bold)
{
    for (std::size_t i = 0; i < m_styles.size(); ++i)
        if (m_styles[i].size == size && m_styles[i].bold == bold)
            return i;
    const QFont font = textFont(size, bold);
    const double em = std::max(size, 1.0f) * kDotsPerInch / 72.0;
    const int baseline = static_cast<int>(std::lround((lineCellAscent(font) - kInkRaise) * em));
    m_styles.push_back({size, bold, font, baseline});
    return m_styles.size() - 1;
}

void RasterCanvas::paintText(float x, float y, const std::string& text, float size, bool bold,
                             sheet::Colour colour)
{
    if (text.empty())
        return;
    QPainter& p = painter();
    const std::size_t style = textStyle(size, bold);
    if (style != m_painterStyle) {
        p.setFont(m_styles[style].font);
        m_painterStyle = style;
    }
    p.setPen(toQColor(colour));
    p.drawText(QPoint(toPixel(x), toPixel(y) + m_styles[style].baseline),
               QString::fromStdString(text));
}

}  // namespace corvana::render
