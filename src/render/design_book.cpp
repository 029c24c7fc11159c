// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/design_book.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cmath>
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
// tables' rules cheap enough for a scheme's hundreds of rows; a table's header on every page it
// runs on.
constexpr ReportStyle kBookStyle{true, true, true, true, false};
constexpr ReportStyle kCompactBookStyle{true, true, true, true, true};
// The size of the chapters' text.
constexpr float kTextSize = 9.0f;
// A table's header keeps this many of its rows with it at a page's foot.
constexpr int kRowsWithHeader = 2;
// A chapter's last page holding no more than this many lines of text is one to avoid.
constexpr double kShortTailLines = 5.0;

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

// One piece of a chapter's flow as laid out: a paragraph or a table, where its top falls.
struct Piece {
    QTextBlock block;  // invalid for a table
    QTextTable* table = nullptr;
    double top = 0.0;
    bool title = false;  // a section's title
};

std::vector<Piece> piecesOf(QTextDocument& document)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    std::vector<Piece> pieces;
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        Piece piece;
        if (QTextFrame* frame = it.currentFrame()) {
            piece.table = qobject_cast<QTextTable*>(frame);
            if (!piece.table)
                continue;
            piece.top = layout->frameBoundingRect(frame).top();
        } else {
            piece.block = it.currentBlock();
            piece.top = layout->blockBoundingRect(piece.block).top();
            piece.title = piece.block.blockFormat().headingLevel() == 3;
        }
        pieces.push_back(piece);
    }
    return pieces;
}

double rowTopOf(QAbstractTextDocumentLayout& layout, const QTextTable& table, int row)
{
    return layout.blockBoundingRect(table.cellAt(row, 0).firstCursorPosition().block()).top();
}

// Lays the whole document out again. A format changed lays out anew only what it touches, and
// what follows may be left unlaid (not drawn, not counted) where the change moved it.
void layOutAgain(QTextDocument& document)
{
    document.markContentsDirty(0, document.characterCount());
    document.documentLayout()->documentSize();
}

void breakBefore(QTextDocument& document, const Piece& piece)
{
    if (piece.table) {
        QTextTableFormat format = piece.table->format();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        piece.table->setFormat(format);
    } else {
        QTextBlockFormat format = piece.block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(piece.block).setBlockFormat(format);
    }
    layOutAgain(document);
}

// Mends the first place where the layout leaves a section's title or a table's header alone at
// a page's foot, by a page break before what must go with them; false when there is none left
// that a break can mend (a piece already at a page's top stays).
bool mendOrphan(QTextDocument& document)
{
    const double height = document.pageSize().height();
    const auto pageOf = [&](double y) { return static_cast<int>(std::floor(y / height)); };
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const std::vector<Piece> pieces = piecesOf(document);
    // Whether a break before the piece moves it: not where it already opens a page.
    const auto movable = [&](std::size_t i) {
        return i > 0 && pageOf(pieces[i - 1].top) == pageOf(pieces[i].top);
    };
    // What a reader sees after the piece: an empty paragraph spaces, it does not count.
    const auto nextShown = [&](std::size_t i) {
        ++i;
        while (i < pieces.size() && !pieces[i].table && pieces[i].block.text().isEmpty())
            ++i;
        return i;
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const std::size_t next = nextShown(i);
        if (piece.title && next < pieces.size() && pageOf(pieces[next].top) > pageOf(piece.top) &&
            movable(i)) {
            breakBefore(document, piece);
            return true;
        }
        if (!piece.table || piece.table->rows() < 2 || piece.table->columns() < 1)
            continue;
        const auto rowTop = [&](int row) { return rowTopOf(*layout, *piece.table, row); };
        const int headerPage = pageOf(rowTop(0));
        if (pageOf(rowTop(std::min(kRowsWithHeader, piece.table->rows() - 1))) == headerPage)
            continue;
        // What leads to the table on the header's page goes with it, back to its section's
        // title at most: a chart or a line is not left parted from the figures it introduces.
        std::size_t lead = i;
        while (lead > 0 && !pieces[lead].title && !pieces[lead - 1].table &&
               pageOf(pieces[lead - 1].top) == headerPage)
            --lead;
        if (movable(lead)) {
            breakBefore(document, pieces[lead]);
            return true;
        }
    }
    return false;
}

// How wide a cell's text is, set in one line or (its widest word) broken between its words.
struct CellWidth {
    double line = 0.0;
    double word = 0.0;
};

CellWidth cellWidth(const QTextTableCell& cell, const QFont& base, QPaintDevice& device)
{
    CellWidth width;
    for (QTextBlock block = cell.firstCursorPosition().block();
         block.isValid() && block.position() <= cell.lastPosition(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QFontMetricsF metrics(fragment.charFormat().font().resolve(base), &device);
            width.line += metrics.horizontalAdvance(fragment.text());
            for (const QString& word : fragment.text().split(QLatin1Char(' ')))
                width.word = std::max(width.word, metrics.horizontalAdvance(word));
        }
    }
    return width;
}

bool bodyCellBroken(QTextDocument& document, const QTextTable& table)
{
    layOutAgain(document);
    for (int row = 1; row < table.rows(); ++row)
        for (int column = 0; column < table.columns(); ++column) {
            const QTextBlock block = table.cellAt(row, column).firstCursorPosition().block();
            if (block.layout() && block.layout()->lineCount() > 1)
                return true;
        }
    return false;
}

// A table wider than the page, as Qt would lay it out, gets columns measured here instead: each
// as wide as its widest cell in one line, the room left over to the headers that would rather
// not wrap; a month or a figure is never broken, a header is broken between its words.
void fitColumns(QTextDocument& document, QPaintDevice& device)
{
    const double available = document.pageSize().width();
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table || table->rows() < 2)
            continue;
        QTextTableFormat format = table->format();
        // Padding on both sides and the rule between cells, from the document's pixels.
        const double extra =
            (2.0 * format.cellPadding() + format.cellSpacing() + 2.0 * format.border()) *
            device.logicalDpiX() / 96.0;
        const int columns = table->columns();
        std::vector<double> least(static_cast<std::size_t>(columns), 0.0);
        std::vector<double> wanted(least);
        for (int column = 0; column < columns; ++column) {
            const auto c = static_cast<std::size_t>(column);
            const CellWidth header =
                cellWidth(table->cellAt(0, column), document.defaultFont(), device);
            double body = 0.0;
            for (int row = 1; row < table->rows(); ++row)
                body = std::max(
                    body,
                    cellWidth(table->cellAt(row, column), document.defaultFont(), device).line);
            least[c] = std::max(body, header.word) + extra;
            wanted[c] = std::max(body, header.line) + extra;
        }
        double leastSum = 0.0;
        double wantedSum = 0.0;
        for (int column = 0; column < columns; ++column) {
            leastSum += least[static_cast<std::size_t>(column)];
            wantedSum += wanted[static_cast<std::size_t>(column)];
        }
        // Qt lays out a table that fits well enough; one whose cells cannot fit even broken is
        // left to it too (its figures shrink with the book's text instead).
        if (wantedSum <= available || leastSum > available)
            continue;
        // As shares of the page's width: the layout scales a fixed length from pixels by a
        // resolution of the platform's, shares it takes as they are. What the shares leave to
        // the rules and the padding is measured after: while a body cell still breaks, the
        // columns that can give up room give it to the others.
        for (double slack = 0.0; slack < 0.1; slack += 0.01) {
            const double share =
                std::max(0.0, (available * (1.0 - slack) - leastSum) / (wantedSum - leastSum));
            QVector<QTextLength> widths;
            for (int column = 0; column < columns; ++column) {
                const auto c = static_cast<std::size_t>(column);
                const double width = least[c] * (1.0 + slack) + (wanted[c] - least[c]) * share;
                widths.push_back(
                    QTextLength(QTextLength::PercentageLength, 100.0 * width / available));
            }
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100.0));
            format.setColumnWidthConstraints(widths);
            table->setFormat(format);
            if (!bodyCellBroken(document, *table))
                break;
        }
    }
}

// A chapter's sections as the report lays them out, paginated to the frame's content area, its
// tables' columns fitted to the page, a title or a table's header never alone at a page's foot.
std::unique_ptr<QTextDocument> chapterDocument(QPaintDevice& device, const QSizeF& pageSize,
                                               const QString& html,
                                               const BookChapter* chapter = nullptr,
                                               const ReportStyle& style = kBookStyle,
                                               float fontSize = kTextSize)
{
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    document->setDefaultFont(bookFont(fontSize, false));
    document->setDocumentMargin(0);
    document->setPageSize(pageSize);
    if (chapter)
        SetReportDocument(*document, shown(chapter->title), chapter->sections, style);
    else
        document->setHtml(html);
    fitColumns(*document, device);
    // Each mend moves a piece to the next page for good, so the pieces bound the passes.
    for (int pass = 0; pass < document->blockCount() && mendOrphan(*document); ++pass) {
    }
    return document;
}

// The height the chapter's own text takes on its last page: a table's header repeated there is
// not more of the chapter.
double lastPageHeight(QTextDocument& document)
{
    const double height = document.pageSize().height();
    const int pages = std::max(1, document.pageCount());
    const double top = height * (pages - 1);
    double used = document.documentLayout()->documentSize().height() - top;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (const Piece& piece : piecesOf(document)) {
        if (!piece.table || piece.top >= top || piece.table->rows() < 2 ||
            layout->frameBoundingRect(piece.table).bottom() <= top)
            continue;
        used -= rowTopOf(*layout, *piece.table, 1) - rowTopOf(*layout, *piece.table, 0);
    }
    return used;
}

// The chapter laid out; where its last page would hold only a line or two, laid out tighter
// (less space, then a half point smaller) if that brings them onto the page before.
std::unique_ptr<QTextDocument> fittedChapterDocument(QPaintDevice& device, const QSizeF& pageSize,
                                                     const BookChapter& chapter)
{
    std::unique_ptr<QTextDocument> document =
        chapterDocument(device, pageSize, QString(), &chapter);
    const double line = QFontMetricsF(bookFont(kTextSize, false), &device).lineSpacing();
    if (document->pageCount() < 2 || lastPageHeight(*document) > kShortTailLines * line)
        return document;
    for (const float size : {kTextSize, kTextSize - 0.5f}) {
        std::unique_ptr<QTextDocument> tighter =
            chapterDocument(device, pageSize, QString(), &chapter, kCompactBookStyle, size);
        if (tighter->pageCount() < document->pageCount())
            return tighter;
    }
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
            documents[i] = fittedChapterDocument(writer, page.content.size(), book.chapters[i]);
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
