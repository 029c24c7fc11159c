// SPDX-License-Identifier: GPL-3.0-or-later
// The report's document in the design book's style against the report window's: charts drawn in
// the room their images took, numbers kept whole in squeezed columns, the same grey rules.
#include "render/report_document.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <memory>
#include <string>
#include <vector>

#include "picture_probe.h"
#include "render/sheet_style.h"

namespace corvana::render {
namespace {

using base::Data;

constexpr ReportStyle kWindow;
constexpr ReportStyle kBook{true, true, true};

engineering::ReportSection billsSection()
{
    engineering::ReportSection section;
    section.title = Data("Monthly bills");
    section.lines = {Data("Standard 0.90, target power factor 0.95")};
    section.plot.emplace();
    for (int month = 1; month <= 6; ++month)
        section.plot->xLabels.push_back(Data("2025-0" + std::to_string(month)));
    section.plot->series = {{Data("Before"), {0.76, 0.76, 0.77, 0.77, 0.78, 0.78}}};
    section.plot->references = {{0.9, 0.0, Data("Standard 0.90")}};
    // The English bills' headers, longer than the figures under them.
    section.table.header = {
        Data("Month"),        Data("Active (kWh)"),   Data("Reactive (kvarh)"),  Data("Hours (h)"),
        Data("PF"),           Data("Adjustment (%)"), Data("Adjustment (yuan)"), Data("PF after"),
        Data("Saving (yuan)")};
    for (int month = 1; month <= 6; ++month)
        section.table.rows.push_back({Data("2025-0" + std::to_string(month)), Data("155000"),
                                      Data("133000"), Data("400"), Data("0.76"), Data("+6.5"),
                                      Data("+8540"), Data("0.89"), Data("7930")});
    return section;
}

// The section laid out as the book lays out a chapter, on the device when one is given.
std::unique_ptr<QTextDocument> laidOut(const engineering::ReportSection& section,
                                       const ReportStyle& style, double width,
                                       QPaintDevice* device = nullptr)
{
    auto document = std::make_unique<QTextDocument>();
    if (device)
        document->documentLayout()->setPaintDevice(device);
    QFont font = SheetTextFont(9.0f, false);
    KeepTextExtractable(font);
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    document->setTextWidth(width);
    SetReportDocument(*document, QStringLiteral("Electricity bills"), {section}, style);
    document->documentLayout()->documentSize();  // lays the whole document out
    return document;
}

QTextTable* firstTable(QTextDocument& document)
{
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

int linesOf(QTextTable& table, int row, int column)
{
    return table.cellAt(row, column).firstCursorPosition().block().layout()->lineCount();
}

QImage painted(QTextDocument& document)
{
    QImage image(document.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    document.drawContents(&painter);
    return image;
}

QByteArray pdfOf(const ReportStyle& style)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        auto document = laidOut(billsSection(), style, writer.width(), &writer);
        QPainter painter(&writer);
        document->drawContents(&painter);
    }
    return bytes;
}

TEST(ReportStyle, VectorChartsTakeTheRoomTheirImagesTookOnEveryDevice)
{
    QImage screen(10, 10, QImage::Format_RGB32);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter printer(&buffer);
    printer.setResolution(1200);
    for (QPaintDevice* device : std::vector<QPaintDevice*>{&screen, &printer}) {
        SCOPED_TRACE(device->logicalDpiY());
        const double width = 700.0 * device->logicalDpiX() / 96.0;
        const QSizeF image = laidOut(billsSection(), kWindow, width, device)->size();
        const QSizeF vector = laidOut(billsSection(), kBook, width, device)->size();
        EXPECT_NEAR(vector.height(), image.height(), image.height() * 0.02)
            << "the chart moved what follows it";
    }
}

TEST(ReportStyle, VectorChartsAreDrawnNotHeld)
{
    const auto document = laidOut(billsSection(), kBook, 700.0);
    EXPECT_FALSE(
        document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("corvana-plot:0")))
            .isValid());
    const QImage page = painted(*document);
    EXPECT_GT(test::inkOf(page, [](QRgb p) { return p == qRgb(0x1f, 0x5f, 0xbf); }).count, 50)
        << "no series drawn";
    const auto red = [](QRgb p) { return qRed(p) > 0xa0 && qGreen(p) < 0x60 && qBlue(p) < 0x60; };
    EXPECT_GT(test::inkOf(page, red).count, 50) << "no reference line drawn";

    EXPECT_TRUE(pdfOf(kWindow).contains("/Subtype /Image"));
    EXPECT_FALSE(pdfOf(kBook).contains("/Subtype /Image")) << "the chart went in as a picture";
}

TEST(ReportStyle, FiguresStayWholeWhereTheHeadersSqueezeTheirColumns)
{
    // Laid out as the book lays out its pages, at widths where the headers' longer words claim
    // the room of the figures' columns.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter printer(&buffer);
    printer.setResolution(1200);
    engineering::ReportSection section = billsSection();
    section.plot.reset();
    int brokenInTheWindowsStyle = 0;
    for (const double mm : {100.0, 120.0, 150.0, 170.0}) {
        SCOPED_TRACE(mm);
        const double width = mm * printer.logicalDpiX() / 25.4;
        const auto window = laidOut(section, kWindow, width, &printer);
        const auto book = laidOut(section, kBook, width, &printer);
        QTextTable* squeezed = firstTable(*window);
        QTextTable* table = firstTable(*book);
        ASSERT_TRUE(squeezed && table);
        for (int row = 1; row < table->rows(); ++row)
            for (int column = 0; column < table->columns(); ++column) {
                brokenInTheWindowsStyle += linesOf(*squeezed, row, column) > 1;
                EXPECT_EQ(linesOf(*table, row, column), 1) << "row " << row << " column " << column;
            }
        EXPECT_LE(book->size().width(), width + 1.0) << "the table runs off the page";
    }
    EXPECT_GT(brokenInTheWindowsStyle, 0) << "the fixture squeezes no figure";
}

TEST(ReportStyle, WhatCountsAsAFigure)
{
    struct Case {
        const char* cell;
        bool figure;
    };
    const Case cases[] = {
        {"0.76", true},      {"+6.5", true},        {"-3", true},        {"2025-01", true},
        {"1:2:2:2:2", true}, {"7%", true},          {"\u22120.5", true}, {"-", false},
        {"13 次", false},    {"6 mm\u00b2", false}, {"DMK-24", false},   {"", false},
    };
    for (const Case& c : cases) {
        engineering::ReportSection section;
        section.table.header = {Data("h")};
        section.table.rows = {{Data(c.cell)}};
        EXPECT_EQ(ReportHtml(QString(), {section}, kBook).contains(QStringLiteral("nowrap")),
                  c.figure)
            << c.cell;
        EXPECT_FALSE(ReportHtml(QString(), {section}, kWindow).contains(QStringLiteral("nowrap")))
            << "the report window's table changed";
    }
}

TEST(ReportStyle, TheBooksTablesKeepTheReportsRules)
{
    engineering::ReportSection section = billsSection();
    section.plot.reset();
    for (const ReportStyle& style : {kWindow, kBook}) {
        SCOPED_TRACE(style.rulesAsCellSpacing ? "book" : "window");
        const auto document = laidOut(section, style, 700.0);
        QTextTable* table = firstTable(*document);
        ASSERT_NE(table, nullptr);
        const QImage page = painted(*document);
        const auto rules = [&](QPoint from, QPoint step) {
            int count = 0;
            bool inRule = false;
            for (QPoint at = from; page.rect().contains(at); at += step) {
                const bool dark = qGray(page.pixel(at)) < 0xd0;
                count += dark && !inRule;
                inRule = dark;
            }
            return count;
        };
        // Down the first cells' left padding and across the last row's bottom padding, where no
        // text lies: a rule at every edge of a row, of a column.
        const int top = qRound(document->documentLayout()->frameBoundingRect(table).top()) - 6;
        EXPECT_EQ(rules(QPoint(2, top), QPoint(0, 1)), table->rows() + 1);
        int bottom = page.height() - 1;  // the table ends the document
        while (bottom > top && qGray(page.pixel(2, bottom)) >= 0xd0)
            --bottom;
        EXPECT_EQ(rules(QPoint(0, bottom - 2), QPoint(1, 0)), table->columns() + 1);
    }
}

}  // namespace
}  // namespace corvana::render
