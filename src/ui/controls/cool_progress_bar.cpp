// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/cool_progress_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstring>

#include "base/arithmetic.h"
#include "ui/common/dialogs.h"

namespace corvana::ui {

namespace {

// The gradient is sampled at this many positions; the stretch uses all but the last one.
constexpr int kPositions = 256;
constexpr int kStretchedPositions = 255;

struct Channels {
    int red;
    int green;
    int blue;
};

Channels takeApart(quint32 colour)
{
    return {static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
            static_cast<int>((colour & 16711680u) / 65536u)};
}

QColor colourOf(quint32 colour)
{
    const Channels c = takeApart(colour);
    return QColor(c.red, c.green, c.blue);
}

quint32 colourNumber(const QColor& colour)
{
    return static_cast<quint32>(colour.red()) | (static_cast<quint32>(colour.green()) << 8) |
           (static_cast<quint32>(colour.blue()) << 16);
}

int channelAt(int c1, int c2, int position)
{
    return static_cast<int>(
        base::roundHalfEven(c1 + static_cast<double>(c2 - c1) * position / kPositions));
}

qint16 buttonCode(Qt::MouseButtons buttons)
{
    qint16 code = 0;
    if (buttons & Qt::LeftButton)
        code |= 1;
    if (buttons & Qt::RightButton)
        code |= 2;
    if (buttons & Qt::MiddleButton)
        code |= 4;
    return code;
}

qint16 shiftCode(Qt::KeyboardModifiers modifiers)
{
    qint16 code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return code;
}

}  // namespace

CoolProgressBar::CoolProgressBar(QWidget* parent)
    : QWidget(parent), m_backColor(colourNumber(palette().color(QPalette::Button)))
{
    // The window system erases the control with BackColor before every paint, so that an
    // orientation that paints nothing still shows the background.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, colourOf(m_backColor));
    setPalette(background);
}

void CoolProgressBar::setBackColor(quint32 colour)
{
    m_backColor = colour;
    QPalette background = palette();
    background.setColor(QPalette::Window, colourOf(m_backColor));
    setPalette(background);
    rebuildGradient();
    paintBar();
}

void CoolProgressBar::setEnabledProperty(bool enabled)
{
    setEnabled(enabled);
}

void CoolProgressBar::setBorderStyle(qint16 style)
{
    m_borderStyle = style;
    // The border takes its pixels from the inner area, which is a resize of the gradient.
    if (m_bufferReady)
        rebuildGradient();
    paintBar();
}

void CoolProgressBar::Refresh()
{
    repaint();
}

void CoolProgressBar::setColor2(quint32 colour)
{
    m_color2 = colour;
    rebuildGradient();
    paintBar();
}

void CoolProgressBar::setColor1(quint32 colour)
{
    m_color1 = colour;
    rebuildGradient();
    paintBar();
}

void CoolProgressBar::setOrientation(qint16 orientation)
{
    m_orientation = (orientation == 0 || orientation == 1) ? orientation : 0;
    rebuildGradient();
    paintBar();
}

void CoolProgressBar::setValue(qint16 value)
{
    m_value = value;
    if (m_value > m_max)
        m_value = m_max;
    if (m_value < m_min)
        m_value = m_min;
    paintBar();
}

void CoolProgressBar::setMin(qint16 value)
{
    m_min = value;
    if (m_min >= m_max) {
        dialogs().message(base::Data("\"Min\" must be smaller than \"Max\"."), base::Data("Error"));
        m_min = static_cast<qint16>(m_max - 1);
    }
    if (m_value < m_min)
        m_value = m_min;
    rebuildGradient();
    paintBar();
}

void CoolProgressBar::setMax(qint16 value)
{
    m_max = value;
    if (m_max <= m_min) {
        dialogs().message(base::Data("\"Max\" must be greater than \"Min\"."), base::Data("Error"));
        m_max = static_cast<qint16>(m_min + 1);
    }
    if (m_value > m_max)
        m_value = m_max;
    rebuildGradient();
    paintBar();
}

QRect CoolProgressBar::innerRect() const
{
    const int border = m_borderStyle == 1 ? 1 : 0;
    return rect().adjusted(border, border, -border, -border);
}

void CoolProgressBar::rebuildGradient()
{
    ++m_builds;
    const Channels c1 = takeApart(m_color1);
    const Channels c2 = takeApart(m_color2);
    const QSize inner = innerRect().size().expandedTo(QSize(0, 0));
    const int w = inner.width();
    const int h = inner.height();
    m_backbuffer = QImage(inner, QImage::Format_RGB32);
    m_backbuffer.fill(colourOf(m_backColor));
    if ((m_orientation != 0 && m_orientation != 1) || m_backbuffer.isNull()) {
        m_bufferReady = true;
        return;
    }

    std::array<QRgb, kPositions> colours{};
    for (int p = 0; p < kPositions; ++p) {
        colours[p] = qRgb(channelAt(c1.red, c2.red, p), channelAt(c1.green, c2.green, p),
                          channelAt(c1.blue, c2.blue, p));
    }
    // The source line runs from its first pixel; vertically Color2 is at the top.
    std::array<QRgb, kPositions> line{};
    for (int i = 0; i < kPositions; ++i)
        line[i] = m_orientation == 0 ? colours[i] : colours[kPositions - 1 - i];

    // A plain nearest-neighbour stretch of the first 255 source pixels: destination pixel d of
    // n takes source pixel floor(d × 255 / n), so the last source pixel is never shown.
    if (m_orientation == 0) {
        auto* first = reinterpret_cast<QRgb*>(m_backbuffer.scanLine(0));
        for (int x = 0; x < w; ++x)
            first[x] = line[x * kStretchedPositions / w];
        for (int y = 1; y < h; ++y)
            std::memcpy(m_backbuffer.scanLine(y), first, static_cast<size_t>(w) * sizeof(QRgb));
    } else {
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<QRgb*>(m_backbuffer.scanLine(y));
            std::fill(row, row + w, line[y * kStretchedPositions / h]);
        }
    }
    m_bufferReady = true;
}

qint16 CoolProgressBar::computeBarExtent() const
{
    const QRect inner = innerRect();
    const int range = static_cast<int>(m_max) - static_cast<int>(m_min);
    if (range <= 0)
        return 0;  // only stored limits can be equal or crossed; there is no bar to show then
    if (m_orientation == 0) {
        const float step = static_cast<float>(inner.width()) / static_cast<float>(range);
        const float extent = step * static_cast<float>(m_value - m_min);
        return base::toInt16(extent);
    }
    if (m_orientation == 1) {
        const float step = static_cast<float>(inner.height()) / static_cast<float>(range);
        const float extent = step * static_cast<float>(m_max - m_value);
        return base::toInt16(extent);
    }
    return m_barExtent;
}

void CoolProgressBar::paintBar()
{
    m_barExtent = computeBarExtent();
    update();
}

void CoolProgressBar::paintEvent(QPaintEvent* /*event*/)
{
    if (!m_bufferReady)
        rebuildGradient();
    QPainter painter(this);
    if (m_borderStyle == 1) {
        // A single-line border is the window frame's black line, one pixel wide.
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (m_orientation != 0 && m_orientation != 1)
        return;

    const QRect inner = innerRect();
    m_barExtent = computeBarExtent();
    painter.fillRect(inner, colourOf(m_backColor));
    const QRect source = m_orientation == 0
                             ? QRect(0, 0, m_barExtent, inner.height())
                             : QRect(0, m_barExtent, inner.width(), inner.height() - m_barExtent);
    if (!source.isEmpty())
        painter.drawImage(inner.topLeft() + source.topLeft(), m_backbuffer, source);
}

void CoolProgressBar::resizeEvent(QResizeEvent* /*event*/)
{
    if (m_bufferReady) {
        rebuildGradient();
        paintBar();
    }
}

void CoolProgressBar::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT MouseDown(buttonCode(event->button()), shiftCode(event->modifiers()),
                     static_cast<float>(event->position().x()),
                     static_cast<float>(event->position().y()));
}

void CoolProgressBar::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT MouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()),
                     static_cast<float>(event->position().x()),
                     static_cast<float>(event->position().y()));
}

void CoolProgressBar::mouseReleaseEvent(QMouseEvent* event)
{
    Q_EMIT MouseUp(buttonCode(event->button()), shiftCode(event->modifiers()),
                   static_cast<float>(event->position().x()),
                   static_cast<float>(event->position().y()));
    // The release that ends a double click raises no second Click; a press dragged off the
    // control raises none either.
    const bool endsDoubleClick = m_releaseEndsDoubleClick;
    m_releaseEndsDoubleClick = false;
    if (!endsDoubleClick && rect().contains(event->position().toPoint()))
        Q_EMIT Click();
}

void CoolProgressBar::mouseDoubleClickEvent(QMouseEvent* /*event*/)
{
    // The second press of a double click is the DblClick, not another MouseDown.
    m_releaseEndsDoubleClick = true;
    Q_EMIT DblClick();
}

}  // namespace corvana::ui
