// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/report_plot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engineering/scheme_report.h"
#include "language/shown_text.h"
#include "render/sheet_style.h"

namespace corvana::render {

namespace {

// Series colours alternate by index (s % 2), so a third series takes the first colour again. The
// reference colour serves the dashed lines, their labels and, at alpha 28, the bands.
const QColor kSeriesColours[] = {QColor(0x1f, 0x5f, 0xbf), QColor(0x2e, 0x8b, 0x3e)};
const QColor kReferenceColour(0xc0, 0x00, 0x00);

// A step of 1, 2 or 5 times a power of ten that cuts the span into about `count` parts.
double niceStep(double span, int count)
{
    // raw is the step that would give exactly count parts, and power is the largest power of ten
    // not above it. The span must be positive: the caller widens a flat range to 1 first, so log10
    // never sees zero.
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (raw <= factor * power)
            return factor * power;
    // Reached when raw lies above 5 × power. For example, span 0.37 over 5 parts gives raw 0.074
    // and power 0.01; 0.01, 0.02 and 0.05 are all too small, so the step is 0.1. The result is
    // never below raw.
    return 10.0 * power;
}

// For step 0.1, −log10 gives 1, and the 1e-9 keeps a value rounded just above 1 from asking for 2
// decimals. Steps of 1 or more print whole numbers.
QString figure(double value, double step)
{
    // As many decimals as the step needs: 0.05 steps read 0.85, 0.90.
    const int decimals = step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return QString::fromStdString(engineering::ReportNumber(value, decimals));
}

}  // namespace

// Finds the value range from the finite y values and the reference bands, sizes the frame from the
// font metrics, then paints in layers: the white frame, bands, grid, ticks, titles, reference
// lines, series, legend, and the border last. The painter's state is saved and restored, so the
// caller's pen, brush and hints come back unchanged.
void DrawReportPlot(QPainter& painter, const QRectF& area, const engineering::ReportPlot& plot,
                    double pixel)
{
    // The point count comes from the numeric x values when there are any, else from the labels.
    // Series longer than this are cut to it below.
    const std::size_t points = plot.x.empty() ? plot.xLabels.size() : plot.x.size();
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const auto& series : plot.series)
        for (const double y : series.y)
            if (std::isfinite(y)) {
                low = std::min(low, y);
                high = std::max(high, y);
            }
    // References widen the range by their bands, so a standard line and its tolerance stay on the
    // chart even when every value lies far from it.
    for (const auto& reference : plot.references) {
        low = std::min(low, reference.y - reference.band);
        high = std::max(high, reference.y + reference.band);
    }
    // Still inverted when no series has a finite value and there are no references; then nothing
    // at all is drawn, not even the frame.
    if (!(low <= high))
        return;
    // A flat range (one value, or all equal) is opened to a span of 1. For example, all 0.95
    // becomes 0.45 … 1.45.
    if (high - low < 1e-9) {
        low -= 0.5;
        high += 0.5;
    }
    // For values 0.82 … 0.97: span 0.15, raw 0.03, so the step is 0.05. Then low = floor(16.4) ×
    // 0.05 = 0.80 and high = ceil(19.4) × 0.05 = 1.00, giving grid lines at 0.80, 0.85 … 1.00.
    const double yStep = niceStep(high - low, 5);
    low = std::floor(low / yStep) * yStep;
    high = std::ceil(high / yStep) * yStep;
    double left = 0.0;
    // Without numeric x, point i sits at x = i on 0 … points − 1. A single point gets a 0 … 1
    // axis, but xOf centres it.
    double right = static_cast<double>(points > 1 ? points - 1 : 1);
    if (!plot.x.empty()) {
        // The numeric x axis always includes 0. The 1e-9 keeps right above left, so px never
        // divides by zero when every x is 0.
        left = std::min(0.0, *std::min_element(plot.x.begin(), plot.x.end()));
        right = std::max(left + 1e-9, *std::max_element(plot.x.begin(), plot.x.end()));
    }

    QFont font = SheetTextFont(8.0f, false);
    painter.setFont(font);
    // Measured on the device the chart is drawn on: its units are not a screen's on a PDF.
    const QFontMetricsF metrics(font, painter.device());
    // One text line's height is the unit for the margins below and beside the frame.
    const double line = metrics.height();
    // Room on the right for the reference lines' labels as the user's language words them.
    double labels = metrics.horizontalAdvance(QStringLiteral("0000"));
    for (const auto& reference : plot.references)
        labels = std::max(
            labels, metrics.horizontalAdvance(language::ShownQText(reference.label)) + 6.0 * pixel);
    // The left margin fits a tick like "0000.00" plus a line for the rotated y title. The bottom
    // keeps 3.2 lines for the x ticks and the x title, and the right keeps the widest reference
    // label.
    const QRectF frame(
        area.left() + metrics.horizontalAdvance(QStringLiteral("0000.00")) + line,
        area.top() + line * 0.5,
        area.width() - metrics.horizontalAdvance(QStringLiteral("0000.00")) - line - labels,
        area.height() - line * 3.2);
    // An area too small for the margins draws nothing.
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    const auto px = [&](double x) {
        return frame.left() + (x - left) / (right - left) * frame.width();
    };
    // py inverts the axis because device y grows downward: y = low lands on frame.bottom() and y =
    // high on frame.top().
    const auto py = [&](double y) {
        return frame.bottom() - (y - low) / (high - low) * frame.height();
    };
    const auto xOf = [&](std::size_t i) {
        if (!plot.x.empty())
            return px(plot.x[i]);
        return points > 1 ? px(static_cast<double>(i)) : frame.center().x();
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(frame, Qt::white);

    // The bands first, under everything.
    for (const auto& reference : plot.references)
        if (reference.band > 0.0) {
            QColor band = kReferenceColour;
            band.setAlpha(28);
            painter.fillRect(QRectF(QPointF(frame.left(), py(reference.y + reference.band)),
                                    QPointF(frame.right(), py(reference.y - reference.band)))
                                 .intersected(frame),
                             band);
        }

    // Grid and y ticks.
    painter.setPen(QPen(QColor(0xd8, 0xd8, 0xd8), 0.6 * pixel));
    // Adding yStep repeatedly drifts; 0.80 + 4 × 0.05 can land just above 1.00. The slack of yStep
    // × 1e-6 keeps the top line.
    for (double y = low; y <= high + yStep * 1e-6; y += yStep)
        painter.drawLine(QPointF(frame.left(), py(y)), QPointF(frame.right(), py(y)));
    painter.setPen(Qt::black);
    for (double y = low; y <= high + yStep * 1e-6; y += yStep)
        painter.drawText(
            QRectF(area.left(), py(y) - line / 2, frame.left() - area.left() - 4 * pixel, line),
            Qt::AlignRight | Qt::AlignVCenter, figure(y, yStep));

    // x ticks: numbers at round steps, or labels, as many as fit.
    if (!plot.x.empty()) {
        // Ticks start at the first multiple of xStep at or above left.
        const double xStep = niceStep(right - left, 6);
        for (double x = std::ceil(left / xStep) * xStep; x <= right + xStep * 1e-6; x += xStep)
            painter.drawText(
                QRectF(px(x) - 40 * pixel, frame.bottom() + 2 * pixel, 80 * pixel, line),
                Qt::AlignHCenter, figure(x, xStep));
    } else if (points > 0) {
        // every is how many points each label must skip to fit. For example, 12 labels of 30 px
        // over a 300 px frame give room 300 / 11 ≈ 27.3, and (30 + 6) / 27.3 rounds up to 2, so
        // labels go at points 0, 2, 4 … 10.
        double widest = pixel;
        for (const auto& label : plot.xLabels)
            widest = std::max(widest, metrics.horizontalAdvance(language::ShownQText(label)));
        const double room = points > 1 ? frame.width() / static_cast<double>(points - 1) : widest;
        const std::size_t every = std::max<std::size_t>(
            1, static_cast<std::size_t>(std::ceil((widest + 6 * pixel) / room)));
        for (std::size_t i = 0; i < points; i += every)
            painter.drawText(QRectF(xOf(i) - widest, frame.bottom() + 2 * pixel, widest * 2, line),
                             Qt::AlignHCenter, language::ShownQText(plot.xLabels[i]));
    }
    painter.drawText(QRectF(frame.left(), frame.bottom() + line * 1.1, frame.width(), line),
                     Qt::AlignHCenter, language::ShownQText(plot.xTitle));
    painter.save();
    // Rotated by −90° so the y title reads bottom to top. In the rotated coordinates the rectangle
    // is centred on 0 across the frame's height, and the inner save/restore undoes the turn.
    painter.translate(area.left() + line * 0.1, frame.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-frame.height() / 2, 0, frame.height(), line), Qt::AlignHCenter,
                     language::ShownQText(plot.yTitle));
    painter.restore();

    // Reference lines with their labels on the right.
    for (const auto& reference : plot.references) {
        painter.setPen(QPen(kReferenceColour, pixel, Qt::DashLine));
        painter.drawLine(QPointF(frame.left(), py(reference.y)),
                         QPointF(frame.right(), py(reference.y)));
        painter.setPen(kReferenceColour);
        painter.drawText(QRectF(frame.right() + 4 * pixel, py(reference.y) - line / 2,
                                area.right() - frame.right() - 4 * pixel, line),
                         Qt::AlignLeft | Qt::AlignVCenter, language::ShownQText(reference.label));
    }

    // The series: joined while a line can be followed, points alone beyond.
    for (std::size_t s = 0; s < plot.series.size(); ++s) {
        const auto& series = plot.series[s];
        const QColor colour = kSeriesColours[s % 2];
        const std::size_t count = std::min(points, series.y.size());
        // More than 60 values are drawn as small separate dots; up to 60 are joined by a line with
        // larger marks.
        const bool joined = count <= 60;
        if (joined && count > 1) {
            QPainterPath path;
            bool started = false;
            for (std::size_t i = 0; i < count; ++i) {
                // A non-finite value ends the current subpath. The next finite value starts a new
                // one with moveTo, so a gap shows as a gap.
                if (!std::isfinite(series.y[i])) {
                    started = false;
                    continue;
                }
                const QPointF at(xOf(i), py(series.y[i]));
                started ? path.lineTo(at) : path.moveTo(at);
                started = true;
            }
            painter.setPen(QPen(colour, 1.4 * pixel));
            painter.drawPath(path);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const double radius = (joined ? 2.6 : 1.2) * pixel;
        for (std::size_t i = 0; i < count; ++i)
            if (std::isfinite(series.y[i]))
                painter.drawEllipse(QPointF(xOf(i), py(series.y[i])), radius, radius);
        // The brush is cleared so that the closing drawRect does not fill over the chart.
        painter.setBrush(Qt::NoBrush);
    }

    // A legend where there is more than one series.
    if (plot.series.size() > 1) {
        // Legend entries run left to right inside the frame's top edge: a 16 px stroke, the name
        // at 20 px, and the next entry 30 px plus the name's width further on. Nothing wraps.
        double x = frame.left() + 8 * pixel;
        for (std::size_t s = 0; s < plot.series.size(); ++s) {
            const QString name = language::ShownQText(plot.series[s].name);
            painter.setPen(QPen(kSeriesColours[s % 2], 2 * pixel));
            painter.drawLine(QPointF(x, frame.top() + line * 0.6),
                             QPointF(x + 16 * pixel, frame.top() + line * 0.6));
            painter.setPen(Qt::black);
            painter.drawText(
                QPointF(x + 20 * pixel, frame.top() + line * 0.6 + metrics.ascent() / 2 - pixel),
                name);
            x += 30 * pixel + metrics.horizontalAdvance(name);
        }
    }
    // The border is drawn last, over the series' marks at the frame's edge.
    painter.setPen(QPen(Qt::black, 0.8 * pixel));
    painter.drawRect(frame);
    painter.restore();
}

// Paints into a buffer of twice the size with device pixel ratio 2, so the chart is laid out in
// logical pixels with pixel = 1. For example, 640 × 260 becomes a 1280 × 520 buffer, with the
// chart in 632 × 252 from (4, 4).
QImage ReportPlotImage(const engineering::ReportPlot& plot, QSize size)
{
    QImage image(size * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawReportPlot(painter, QRectF(QPointF(4, 4), QSizeF(size) - QSizeF(8, 8)), plot);
    return image;
}

}  // namespace corvana::render
