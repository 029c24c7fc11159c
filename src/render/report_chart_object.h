// SPDX-License-Identifier: GPL-3.0-or-later
// A report's charts as objects of its document, drawn as vectors at their place wherever the
// document is painted: a PDF keeps their lines sharp and their labels searchable, and holds no
// picture to compress.
#pragma once

#include <QObject>
#include <QString>
#include <QTextObjectInterface>
#include <map>

#include "engineering/report_sections.h"

namespace corvana::render {

// Stands in for the document's images: each one named like a chart (the name of its <img>) is
// drawn from that chart, its size the image's width and height in CSS pixels (1/96 inch) on the
// document's device; any other image is left blank.
class ReportChartObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    ReportChartObject(std::map<QString, engineering::ReportPlot> charts, QObject* parent);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    std::map<QString, engineering::ReportPlot> m_charts;
};

}  // namespace corvana::render
