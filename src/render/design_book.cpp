// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/design_book.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <vector>

#include "base/error.h"
#include "language/shown_text.h"
#include "render/pdf_unicode.h"
#include "render/report_document.h"
#include "render/sheet_document.h"
#include "render/sheet_output.h"
#include "render/sheet_style.h"
#include "sheet/draw_pic.h"

namespace corvana::render {

namespace {

using base::Error;
using base::ErrorKind;
using project::BookChapter;
using project::BookChapterKind;
using project::DesignBook;

// Vectors are exact at any resolution; 1200 dpi keeps the coordinates to a fiftieth of a
// millimetre, as the sheet's own PDF does.
constexpr int kResolution = 1200;
constexpr double kUnitsPerMm = kResolution / 25.4;

// The frame of a bound A4 drawing: the wider margin on the left, where the pages are bound.
constexpr double kFrameLeftMm = 20.0;
constexpr double kFrameMarginMm = 10.0;
constexpr double kPaddingMm = 5.0;
// The title block: six columns under four rows of 7 mm in the frame's bottom right corner.
constexpr double kColumnsMm[] = {16.0, 34.0, 14.0, 24.0, 14.0, 28.0};
constexpr double kRowMm = 7.0;
constexpr int kRows = 4;

// The charts as vectors on the page (sharp, their labels searchable, nothing to compress); the
// figures of the tables whole however narrow the longer English headers leave their columns; the
// tables' rules cheap enough for a scheme's hundreds of rows.
constexpr ReportStyle kBookStyle{true, true, true};

double mm(double value)
{
    return value * kUnitsPerMm;
}

QString shown(const base::Message& message)
{
    return language::ShownQText(message);
}

struct PageGeometry {
    QRectF frame;
    QRectF titleBlock;
    QRectF content;  // where a chapter's text or a sheet's slice goes, above the title block
};

PageGeometry pageGeometry()
{
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    PageGeometry page;
    page.frame =
        QRectF(mm(kFrameLeftMm), mm(kFrameMarginMm), mm(a4.width() - kFrameLeftMm - kFrameMarginMm),
               mm(a4.height() - 2 * kFrameMarginMm));
    double width = 0.0;
    for (double column : kColumnsMm)
        width += column;
    page.titleBlock =
        QRectF(page.frame.right() - mm(width), page.frame.bottom() - mm(kRowMm * kRows), mm(width),
               mm(kRowMm * kRows));
    page.content = QRectF(page.frame.left() + mm(kPaddingMm), page.frame.top() + mm(kPaddingMm),
                          page.frame.width() - 2 * mm(kPaddingMm),
                          page.titleBlock.top() - page.frame.top() - 2 * mm(kPaddingMm));
    return page;
}

QFont bookFont(float size, bool bold)
{
    QFont font = SheetTextFont(size, bold);
    KeepTextExtractable(font);
    return font;
}

// A text in its cell: shrunk until it fits the cell's width (down to a size still read on
// paper), then cut with an ellipsis.
void cellText(QPainter& painter, const QRectF& cell, const QString& text, float size, bool bold)
{
    if (text.isEmpty())
        return;
    const QRectF inner = cell.adjusted(mm(1.0), 0, -mm(1.0), 0);
    QFont font = bookFont(size, bold);
    for (float smaller = size; smaller >= 4.5f; smaller -= 0.5f) {
        font = bookFont(smaller, bold);
        if (QFontMetricsF(font, painter.device()).horizontalAdvance(text) <= inner.width())
            break;
    }
    painter.setFont(font);
    const QString fitted =
        QFontMetricsF(font, painter.device()).elidedText(text, Qt::ElideRight, inner.width());
    painter.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, fitted);
}

void drawFrame(QPainter& painter, const PageGeometry& page, const project::TitleBlock& block,
               const QString& drawingTitle, int pageNumber, int pages)
{
    const std::vector<project::TitleBlockField> fields = project::TitleBlockFields(block);
    const auto label = [&](std::size_t field) { return shown(fields[field].label); };
    const auto value = [&](std::size_t field) {
        return QString::fromStdString(fields[field].value);
    };
    struct Cell {
        int row;
        int column;
        int span;
        QString text;
        bool isLabel;
    };
    const Cell cells[] = {
        {0, 0, 1, label(0), true},
        {0, 1, 5, value(0), false},
        {1, 0, 1, shown(CORVANA_TEXT("Project", "图名")), true},
        {1, 1, 3, drawingTitle, false},
        {1, 4, 1, label(3), true},
        {1, 5, 1, value(3), false},
        {2, 0, 1, label(4), true},
        {2, 1, 1, value(4), false},
        {2, 2, 1, label(5), true},
        {2, 3, 1, value(5), false},
        {2, 4, 1, label(6), true},
        {2, 5, 1, value(6), false},
        {3, 0, 1, label(7), true},
        {3, 1, 1, value(7), false},
        {3, 2, 1, label(8), true},
        {3, 3, 1, value(8), false},
        {3, 4, 2,
         shown(CORVANA_TEXT("Project", "第 %1 页 共 %2 页")
                   .arg(std::to_string(pageNumber))
                   .arg(std::to_string(pages))),
         false},
    };
    painter.save();
    painter.setPen(QPen(Qt::black, mm(0.18)));
    painter.setBrush(Qt::NoBrush);
    for (const Cell& cell : cells) {
        double left = page.titleBlock.left();
        for (int c = 0; c < cell.column; ++c)
            left += mm(kColumnsMm[c]);
        double width = 0.0;
        for (int c = cell.column; c < cell.column + cell.span; ++c)
            width += mm(kColumnsMm[c]);
        const QRectF rect(left, page.titleBlock.top() + mm(kRowMm) * cell.row, width, mm(kRowMm));
        painter.drawRect(rect);
        cellText(painter, rect, cell.text, cell.isLabel ? 7.0f : 8.0f,
                 cell.row == 1 && !cell.isLabel);
    }
    // The frame and the title block's outline are drawn thick, as drawings draw them.
    painter.setPen(QPen(Qt::black, mm(0.6)));
    painter.drawRect(page.titleBlock);
    painter.drawRect(page.frame);
    painter.restore();
}

// A chapter's sections as the report lays them out, paginated to the frame's content area.
std::unique_ptr<QTextDocument> chapterDocument(QPaintDevice& device, const QSizeF& pageSize,
                                               const QString& html,
                                               const BookChapter* chapter = nullptr)
{
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    document->setDefaultFont(bookFont(9.0f, false));
    document->setDocumentMargin(0);
    document->setPageSize(pageSize);
    if (chapter)
        SetReportDocument(*document, shown(chapter->title), chapter->sections, kBookStyle);
    else
        document->setHtml(html);
    return document;
}

// The cover: the project's name, the book's name, the title block and the contents with the
// page each chapter starts on.
QString coverHtml(const DesignBook& book, const std::vector<int>& firstPages)
{
    std::vector<engineering::ReportSection> sections = book.chapters.front().sections;
    engineering::ReportSection contents;
    contents.title = CORVANA_TEXT("Project", "目录");
    contents.table.header = {CORVANA_TEXT("Project", "章节"), CORVANA_TEXT("Project", "页码")};
    for (std::size_t i = 1; i < book.chapters.size(); ++i)
        contents.table.rows.push_back(
            {book.chapters[i].title, base::Data(std::to_string(firstPages[i]))});
    sections.push_back(std::move(contents));
    QString html;
    if (!book.titleBlock.project.empty())
        html += QStringLiteral("<h1 align=\"center\" style=\"margin:40px 0 8px 0\">") +
                QString::fromStdString(book.titleBlock.project).toHtmlEscaped() +
                QStringLiteral("</h1>");
    return html + ReportHtml(shown(project::DesignBookTitle()), sections, kBookStyle);
}

std::vector<int> firstPagesOf(const std::vector<int>& pageCounts)
{
    std::vector<int> first(pageCounts.size());
    int next = 1;
    for (std::size_t i = 0; i < pageCounts.size(); ++i) {
        first[i] = next;
        next += pageCounts[i];
    }
    return first;
}

void paintTextPage(QPainter& painter, QTextDocument& document, const QRectF& content, int page)
{
    const double height = document.pageSize().height();
    painter.save();
    painter.translate(content.left(), content.top() - height * page);
    document.drawContents(&painter, QRectF(0, height * page, content.width(), height));
    painter.restore();
}

void paintSheetPage(QPainter& painter, const SheetDocument& sheet, const QRectF& content, int page)
{
    const QRectF slice = SheetPageSlice(page);
    const double scale =
        std::min(content.width() / slice.width(), content.height() / slice.height());
    painter.save();
    painter.translate(content.left() + (content.width() - slice.width() * scale) / 2.0,
                      content.top());
    painter.scale(scale, scale);
    painter.translate(-slice.left(), -slice.top());
    PaintSheetSlice(sheet, painter, page);
    painter.restore();
}

}  // namespace

QByteArray DesignBookPdf(const DesignBook& book, const QImage& logo)
{
    if (book.chapters.empty() || book.chapters.front().kind != BookChapterKind::Cover)
        throw Error(ErrorKind::InvalidArgument);
    SheetDocument sheet;
    if (book.sheet) {
        sheet.logo = logo;
        sheet.modelName = book.sheet->context.modelName;
        sheet.catalogue = language::CurrentCatalogue();
        const sheet::DrawOutcome outcome =
            sheet::DrawPic(*book.sheet, sheet::SheetVariant::Details, sheet.drawing,
                           sheet.sheetBottom, sheet::SheetNotices::StopAtFirst);
        if (!outcome.completed)
            throw *outcome.error;
    }

    const QString title = shown(project::DesignBookTitle());
    const QString documentTitle =
        book.titleBlock.project.empty()
            ? title
            : QString::fromStdString(book.titleBlock.project) + QLatin1Char(' ') + title;
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    return CorvanaPdf(documentTitle, a4, kResolution, [&](QPdfWriter& writer) {
        const PageGeometry page = pageGeometry();

        // Every chapter laid out first: the cover's contents and each corner's "of N" need the
        // page counts of all.
        std::vector<std::unique_ptr<QTextDocument>> documents(book.chapters.size());
        std::vector<int> pageCounts(book.chapters.size(), 1);
        for (std::size_t i = 1; i < book.chapters.size(); ++i) {
            if (book.chapters[i].kind == BookChapterKind::Sheet) {
                pageCounts[i] = SheetPageCount(sheet.sheetBottom);
                continue;
            }
            documents[i] =
                chapterDocument(writer, page.content.size(), QString(), &book.chapters[i]);
            pageCounts[i] = std::max(1, documents[i]->pageCount());
        }
        // The cover's length moves every page number after it; its contents are written again
        // when it is longer than the page it was first counted with.
        for (int pass = 0; pass < 2; ++pass) {
            documents[0] = chapterDocument(writer, page.content.size(),
                                           coverHtml(book, firstPagesOf(pageCounts)));
            const int coverPages = std::max(1, documents[0]->pageCount());
            if (coverPages == pageCounts[0])
                break;
            pageCounts[0] = coverPages;
        }
        int pages = 0;
        for (int count : pageCounts)
            pages += count;

        QPainter painter;
        if (!painter.begin(&writer))
            throw Error(ErrorKind::DeviceIoError);
        painter.setRenderHint(QPainter::LosslessImageRendering);
        int number = 0;
        for (std::size_t i = 0; i < book.chapters.size(); ++i) {
            const BookChapter& chapter = book.chapters[i];
            for (int p = 0; p < pageCounts[i]; ++p) {
                if (++number > 1 && !writer.newPage()) {
                    painter.end();
                    throw Error(ErrorKind::DeviceIoError);
                }
                if (chapter.kind == BookChapterKind::Sheet)
                    paintSheetPage(painter, sheet, page.content, p);
                else
                    paintTextPage(painter, *documents[i], page.content, p);
                drawFrame(painter, page, book.titleBlock, shown(chapter.title), number, pages);
            }
        }
        if (!painter.end())
            throw Error(ErrorKind::DeviceIoError);
    });
}

void WriteDesignBookPdf(const DesignBook& book, const QImage& logo, const QString& path)
{
    WriteSheetBytes(DesignBookPdf(book, logo), path);
}

}  // namespace corvana::render
