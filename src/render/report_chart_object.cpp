// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/report_chart_object.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextFormat>
#include <utility>

#include "render/report_plot.h"

namespace corvana::render {

namespace {

// HTML's pixel: what an <img>'s width and height count in.
constexpr double kCssPixelsPerInch = 96.0;
// The chart keeps this margin inside its place, as its image does.
constexpr double kMarginPixels = 4.0;

double unitsPerPixel(const QPaintDevice* device)
{
    return device ? device->logicalDpiY() / kCssPixelsPerInch : 1.0;
}

}  // namespace

ReportChartObject::ReportChartObject(std::map<QString, engineering::ReportPlot> charts,
                                     QObject* parent)
    : QObject(parent), m_charts(std::move(charts))
{
}

QSizeF ReportChartObject::intrinsicSize(QTextDocument* document, int /*position*/,
                                        const QTextFormat& format)
{
    const QTextImageFormat image = format.toImageFormat();
    return QSizeF(image.width(), image.height()) *
           unitsPerPixel(document->documentLayout()->paintDevice());
}

void ReportChartObject::drawObject(QPainter* painter, const QRectF& rect,
                                   QTextDocument* /*document*/, int /*position*/,
                                   const QTextFormat& format)
{
    const auto chart = m_charts.find(format.toImageFormat().name());
    if (chart == m_charts.end())
        return;
    const double pixel = unitsPerPixel(painter->device());
    const double margin = kMarginPixels * pixel;
    painter->save();
    DrawReportPlot(*painter, rect.adjusted(margin, margin, -margin, -margin), chart->second, pixel);
    painter->restore();
}

}  // namespace corvana::render
