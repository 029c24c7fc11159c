// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/report_document.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <map>
#include <utility>

#include "base/error.h"
#include "language/shown_text.h"
#include "render/pdf_unicode.h"
#include "render/report_chart_object.h"
#include "render/report_plot.h"
#include "render/sheet_output.h"
#include "render/sheet_style.h"

namespace corvana::render {

namespace {

const QSize kPlotSize(640, 260);

QUrl plotUrl(std::size_t section);

QString html(const base::Message& text)
{
    return language::ShownQText(text).toHtmlEscaped();
}

// A table cell that holds a number is right-aligned, as engineers read columns of figures; a
// book's figures may be grouped and signed too.
bool numeric(const QString& cell, bool bookFigures)
{
    return !cell.isEmpty() && std::all_of(cell.begin(), cell.end(), [&](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || u == u'.' || u == u'-' ||
               (bookFigures && (u == u',' || u == u'+' || u == u'\u2212'));
    });
}

// A figure as tables hold it: a number with its sign, a percentage, a date, a coding (1:2:2:2);
// a line may break between its words but never inside one of these.
bool figure(const QString& cell)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[+\\-\u2212\u00b1]?[0-9][0-9.,:\\-]*%?$"));
    return pattern.match(cell).hasMatch();
}

void layOut(QTextDocument& document, const QString& heading,
            const std::vector<engineering::ReportSection>& sections)
{
    QFont font = SheetTextFont(10.0f, false);
    KeepTextExtractable(font);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    SetReportDocument(document, heading, sections);
}

// Where the document finds a section's chart.
QUrl plotUrl(std::size_t section)
{
    return QUrl(QStringLiteral("corvana-plot:%1").arg(section));
}

}  // namespace

void SetReportDocument(QTextDocument& document, const QString& heading,
                       const std::vector<engineering::ReportSection>& sections,
                       const ReportStyle& style)
{
    std::map<QString, engineering::ReportPlot> charts;
    for (std::size_t index = 0; index < sections.size(); ++index) {
        if (!sections[index].plot)
            continue;
        if (style.vectorCharts)
            charts.emplace(plotUrl(index).toString(), *sections[index].plot);
        else
            document.addResource(QTextDocument::ImageResource, plotUrl(index),
                                 ReportPlotImage(*sections[index].plot, kPlotSize));
    }
    if (style.vectorCharts)
        document.documentLayout()->registerHandler(
            QTextFormat::ImageObject, new ReportChartObject(std::move(charts), &document));
    document.setHtml(ReportHtml(heading, sections, style));
}

QString ReportHtml(const QString& heading, const std::vector<engineering::ReportSection>& sections,
                   const ReportStyle& style)
{
    QString out = QStringLiteral("<h2>") + heading.toHtmlEscaped() + QStringLiteral("</h2>");
    const QString titleMargin =
        style.compact ? QStringLiteral("8px 0 2px 0") : QStringLiteral("12px 0 4px 0");
    const QString padding = style.compact ? QStringLiteral("2") : QStringLiteral("3");
    for (std::size_t index = 0; index < sections.size(); ++index) {
        const engineering::ReportSection& section = sections[index];
        out += QStringLiteral("<h3 style=\"margin:%1\">").arg(titleMargin) + html(section.title) +
               QStringLiteral("</h3>");
        for (const base::Message& warning : section.warnings)
            out += QStringLiteral("<p style=\"color:#c00000; margin:0 0 3px 0\"><b>") +
                   QCoreApplication::translate("ReportDocument", "警告：").toHtmlEscaped() +
                   QStringLiteral("</b>") + html(warning) + QStringLiteral("</p>");
        for (const base::Message& line : section.lines)
            out += QStringLiteral("<p style=\"margin:0 0 3px 0\">") + html(line) +
                   QStringLiteral("</p>");
        if (!section.table.header.empty())
            out += QStringLiteral("<p style=\"margin:0 0 3px 0\"></p>");
        const engineering::ReportTable& table = section.table;
        if (section.plot)
            out += QStringLiteral(
                       "<p style=\"margin:4px 0 6px 0\"><img src=\"%1\" width=\"%2\" "
                       "height=\"%3\"></p>")
                       .arg(plotUrl(index).toString())
                       .arg(kPlotSize.width())
                       .arg(kPlotSize.height());
        if (table.header.empty())
            continue;
        // The same grey rules either way: collapsed borders, or the table's grey showing through
        // a pixel's spacing between white cells.
        out += (style.rulesAsCellSpacing
                    ? QStringLiteral("<table border=\"0\" cellspacing=\"1\" cellpadding=\"%1\" "
                                     "bgcolor=\"#808080\">")
                    : QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"%1\" "
                                     "style=\"border-collapse:collapse; border-color:#808080\">"))
                   .arg(padding);
        // A header row in <thead> is one the layout repeats on every page the table runs on.
        out += style.bookTables ? QStringLiteral("<thead><tr>") : QStringLiteral("<tr>");
        for (const base::Message& head : table.header)
            out +=
                QStringLiteral("<th bgcolor=\"#e8e8f4\">") + html(head) + QStringLiteral("</th>");
        out += style.bookTables ? QStringLiteral("</tr></thead>") : QStringLiteral("</tr>");
        for (const auto& row : table.rows) {
            out += QStringLiteral("<tr>");
            for (const base::Message& cell : row) {
                const QString shown = language::ShownQText(cell);
                QString open = numeric(shown, style.bookTables)
                                   ? QStringLiteral("<td align=\"right\"")
                                   : QStringLiteral("<td");
                if (style.rulesAsCellSpacing)
                    open += QStringLiteral(" bgcolor=\"#ffffff\"");
                if (style.unbrokenFigures && figure(shown))
                    open += QStringLiteral(" style=\"white-space:nowrap\"");
                out += open + QLatin1Char('>') + shown.toHtmlEscaped() + QStringLiteral("</td>");
            }
            out += QStringLiteral("</tr>");
        }
        out += QStringLiteral("</table>");
    }
    return out;
}

void PrintReport(const QString& heading, const std::vector<engineering::ReportSection>& sections,
                 QPagedPaintDevice& device)
{
    QTextDocument document;
    layOut(document, heading, sections);
    document.print(&device);
}

QByteArray ReportPdf(const QString& heading,
                     const std::vector<engineering::ReportSection>& sections)
{
    // 15 mm margins all round, as a report printed on any office printer has them.
    return CorvanaPdf(heading,
                      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter),
                      0, [&](QPdfWriter& writer) { PrintReport(heading, sections, writer); });
}

void WriteReportPdf(const QString& heading, const std::vector<engineering::ReportSection>& sections,
                    const QString& path)
{
    WriteSheetBytes(ReportPdf(heading, sections), path);
}

}  // namespace corvana::render
