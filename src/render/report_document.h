// SPDX-License-Identifier: GPL-3.0-or-later
// The scheme report as a document: its sections as rich text (the report window shows it), as an
// A4 PDF of vector text, and on any paged device (the printer).
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "engineering/report_sections.h"

class QPagedPaintDevice;
class QTextDocument;

namespace corvana::render {

// How a report's document is made; by default as the report window and the report PDF make it.
struct ReportStyle {
    // Each chart drawn as vectors at its place wherever the document is painted (sharp at any
    // zoom, its labels searchable in a PDF), not held as an image.
    bool vectorCharts = false;
    // A table cell that holds a figure is never broken over two lines: in a narrow column the
    // header wraps instead.
    bool unbrokenFigures = false;
    // The tables' rules drawn as the grey of the table between its cells rather than as collapsed
    // cell borders, which Qt works out edge by edge against every neighbour: the same rules at a
    // fraction of the cost, for the long tables of a book.
    bool rulesAsCellSpacing = false;
    // The tables of a bound document: the header row repeated at the top of each page a table
    // continues on, and a figure written with grouped thousands or a sign (236,400; +3.00;
    // −0.75) right-aligned as every figure is.
    bool bookTables = false;
    // Less space around the sections and inside the cells, for a chapter that would otherwise
    // leave its last line or two alone on a page.
    bool compact = false;
};

// The heading, then each section: its title, warnings in red, lines, its chart (an image the
// document must hold: SetReportDocument) and its table; the sections' texts in the language of
// this run.
QString ReportHtml(const QString& heading, const std::vector<engineering::ReportSection>& sections,
                   const ReportStyle& style = {});

// The report in a document: its HTML with each section's chart as an image resource (the report
// window's view, and every page the report is laid out on), or as a vector object of the
// document's layout.
void SetReportDocument(QTextDocument& document, const QString& heading,
                       const std::vector<engineering::ReportSection>& sections,
                       const ReportStyle& style = {});

// Lays the report out on the device's pages (A4 by default) in the sheet's font.
void PrintReport(const QString& heading, const std::vector<engineering::ReportSection>& sections,
                 QPagedPaintDevice& device);

// The report as an A4 PDF, titled with the heading; written like every sheet file (a full disk
// or a special file at the path is named, never half a file left).
QByteArray ReportPdf(const QString& heading,
                     const std::vector<engineering::ReportSection>& sections);
void WriteReportPdf(const QString& heading, const std::vector<engineering::ReportSection>& sections,
                    const QString& path);

}  // namespace corvana::render
