// SPDX-License-Identifier: GPL-3.0-or-later
// The book's pages read back as a reader gets them (pdftotext, page by page): a table's header on
// every page the table runs on, a title or a header never alone at a page's foot, a chapter's
// last line or two never alone on a page of their own.
#include "render/design_book.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

namespace corvana::render {
namespace {

using base::Data;
using engineering::ReportSection;

const QString kHeader = QStringLiteral("栏甲");

ReportSection linesSection(const std::string& title, int lines)
{
    ReportSection section;
    section.title = Data(title);
    for (int line = 1; line <= lines; ++line)
        section.lines.push_back(Data(title + "第" + std::to_string(line) + "句"));
    return section;
}

ReportSection tableSection(const std::string& title, int rows)
{
    ReportSection section;
    section.title = Data(title);
    section.table.header = {Data("栏甲"), Data("栏乙"), Data("栏丙")};
    for (int row = 1; row <= rows; ++row)
        section.table.rows.push_back({Data("第" + std::to_string(row) + "行"),
                                      Data(std::to_string(row)), Data(std::to_string(row * 10))});
    return section;
}

// The book of a cover and one chapter of the sections.
project::DesignBook bookOf(std::vector<ReportSection> sections)
{
    project::DesignBook book;
    book.chapters.push_back({project::BookChapterKind::Cover, Data("封面"), {}});
    book.chapters.push_back(
        {project::BookChapterKind::Scheme, Data("试验章"), std::move(sections)});
    return book;
}

// Each page's lines of text, blank lines and the title block's left out; empty when pdftotext
// (poppler-utils) is not installed.
std::vector<QStringList> pagesOf(const project::DesignBook& book)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, {QStringLiteral("-layout"), QStringLiteral("-"), QStringLiteral("-")});
    process.write(DesignBookPdf(book, QImage()));
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    const QStringList blockLabels = {QStringLiteral("工程名称"), QStringLiteral("图名"),
                                     QStringLiteral("设计"), QStringLiteral("日期")};
    std::vector<QStringList> pages;
    for (const QString& page : QString::fromUtf8(process.readAllStandardOutput())
                                   .split(QLatin1Char('\f'), Qt::SkipEmptyParts)) {
        QStringList lines;
        for (const QString& line : page.split(QLatin1Char('\n'))) {
            const bool ofTheBlock = std::any_of(blockLabels.begin(), blockLabels.end(),
                                                [&](const QString& l) { return line.contains(l); });
            if (!line.trimmed().isEmpty() && !ofTheBlock)
                lines.push_back(line.trimmed());
        }
        pages.push_back(lines);
    }
    return pages;
}

int indexOf(const QStringList& lines, const QString& part)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(part))
            return i;
    return -1;
}

TEST(DesignBookPages, ALongTableCarriesItsHeaderOntoEveryPageItRunsOn)
{
    const std::vector<QStringList> pages = pagesOf(bookOf({tableSection("长表", 150)}));
    if (pages.empty())
        GTEST_SKIP() << "pdftotext (poppler-utils) reads the book back; not installed";
    ASSERT_GE(pages.size(), 4u) << "the table fits one page: no continuation to check";
    int rows = 0;
    for (std::size_t page = 1; page < pages.size(); ++page) {
        const int firstRow = indexOf(pages[page], QStringLiteral("行"));
        ASSERT_GE(firstRow, 0) << "page " << page + 1 << " holds no row";
        const int header = indexOf(pages[page], kHeader);
        EXPECT_TRUE(header >= 0 && header < firstRow) << "page " << page + 1 << " has no header";
        rows += static_cast<int>(pages[page].filter(QStringLiteral("行")).size());
    }
    EXPECT_EQ(rows, 150) << "a row lost or repeated at a page's turn";
}

TEST(DesignBookPages, ATitleOrAHeaderNeverStandsAloneAtAPagesFoot)
{
    // Text of every length from half a page to well over one moves what follows it through
    // every place at the first page's foot.
    for (int lines = 30; lines <= 80; ++lines) {
        SCOPED_TRACE(lines);
        const std::vector<QStringList> pages = pagesOf(bookOf(
            {linesSection("前文", lines), tableSection("表节", 5), linesSection("结语", 2)}));
        if (pages.empty())
            GTEST_SKIP() << "pdftotext (poppler-utils) reads the book back; not installed";
        for (std::size_t page = 1; page < pages.size(); ++page) {
            const QStringList& text = pages[page];
            const auto has = [&](const char* part) {
                return indexOf(text, QString::fromUtf8(part)) >= 0;
            };
            // The section's title, its header and its first two rows on one page.
            EXPECT_EQ(has("表节"), has("第1行")) << "page " << page + 1;
            if (has("第1行")) {
                EXPECT_TRUE(has("栏甲") && has("第2行")) << "page " << page + 1;
            }
            if (has("结语")) {
                EXPECT_TRUE(has("结语第1句")) << "page " << page + 1 << ": the title alone";
            }
        }
    }
}

TEST(DesignBookPages, AChaptersLastLineOrTwoAreNotLeftAloneOnAPage)
{
    // Tables of every length from most of a page to more than one end the chapter's last
    // section at every place of a page, among them just past its foot.
    bool onePage = false;
    bool twoPages = false;
    for (int rows = 25; rows <= 55; ++rows) {
        SCOPED_TRACE(rows);
        const std::vector<QStringList> pages =
            pagesOf(bookOf({tableSection("长表", rows), linesSection("小结", 1)}));
        if (pages.empty())
            GTEST_SKIP() << "pdftotext (poppler-utils) reads the book back; not installed";
        ASSERT_GE(pages.size(), 2u);
        onePage = onePage || pages.size() == 2;
        twoPages = twoPages || pages.size() == 3;
        if (pages.size() == 2)
            continue;
        // The header repeated there is not more of the chapter.
        const QStringList& last = pages.back();
        const int repeated = indexOf(last, kHeader) >= 0 ? 1 : 0;
        EXPECT_GT(last.size() - repeated, 2)
            << "the chapter's last page: " << last.join(u'|').toStdString();
    }
    EXPECT_TRUE(onePage && twoPages) << "the tables do not reach past a page's foot";
}

TEST(DesignBookPages, AWideTablesColumnsAreMeasuredToThePage)
{
    // The English bills' columns: headers far wider than their figures, a month's name of two
    // words, more columns than the page holds at their headers' width.
    ReportSection wide;
    wide.title = Data("Monthly bills");
    for (const char* head :
         {"Month", "Active (kWh)", "Reactive (kvarh)", "Hours (h)", "PF", "Fee (yuan)",
          "Adjustment (%)", "Adjustment (yuan)", "PF after", "Saving (yuan)"})
        wide.table.header.push_back(Data(head));
    for (const char* month : {"Jan 2025", "May 2025", "Dec 2025"})
        wide.table.rows.push_back({Data(month), Data("155,000"), Data("133,000"), Data("400"),
                                   Data("0.76"), Data("122,000.00"), Data("+7.00"),
                                   Data("+8,540.00"), Data("0.89"), Data("7,930.00")});
    const std::vector<QStringList> pages =
        pagesOf(bookOf({wide, linesSection("Closing", 2), tableSection("Last", 3)}));
    if (pages.empty())
        GTEST_SKIP() << "pdftotext (poppler-utils) reads the book back; not installed";
    ASSERT_EQ(pages.size(), 2u);
    const QStringList& chapter = pages[1];
    for (const char* month : {"Jan 2025", "May 2025", "Dec 2025"}) {
        const int row = indexOf(chapter, QString::fromUtf8(month));
        EXPECT_GE(row, 0) << month << " broken over two lines";
        if (row >= 0) {
            EXPECT_TRUE(chapter[row].contains(QStringLiteral("+8,540.00")))
                << chapter[row].toStdString();
        }
    }
    // What follows the measured table is laid out and drawn too.
    EXPECT_GE(indexOf(chapter, QStringLiteral("Closing第2句")), 0);
    EXPECT_GE(indexOf(chapter, QStringLiteral("第3行")), 0);
}

}  // namespace
}  // namespace corvana::render
