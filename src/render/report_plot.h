// SPDX-License-Identifier: GPL-3.0-or-later
// A report's chart drawn with QPainter: the resonance orders of a bank's levels against the
// harmonics, a year's power factors against the standard. The report window and the report's PDF
// show it as an image after its section's table, the design book draws it as vectors in its place.
#pragma once

#include <QImage>
#include <QSize>

#include "engineering/report_sections.h"

class QPainter;
class QRectF;

namespace corvana::render {

// The chart within the rectangle: axes with their titles and ticks, the reference lines with
// their bands and labels, the series as points (joined where they are few enough to read as a
// line), a legend where there are several; its texts in the language of this run. `pixel` is the
// length in the painter's units of one of the chart's pixels (a CSS pixel, 1/96 inch): the widths
// of its lines, its marks and its gaps; its texts are set in points on the painter's device.
void DrawReportPlot(QPainter& painter, const QRectF& area, const engineering::ReportPlot& plot,
                    double pixel = 1.0);

// The chart as an image of `size` logical pixels at twice their resolution, for print.
QImage ReportPlotImage(const engineering::ReportPlot& plot, QSize size = QSize(640, 260));

}  // namespace corvana::render
