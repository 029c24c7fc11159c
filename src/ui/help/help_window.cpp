// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/help_window.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

// The guide lives in a static library: registering its resources here keeps the linker from
// dropping them from a program that shows it.
static void RegisterGuide()
{
    // A static local's initialiser runs once, so repeated calls register the resources only once.
    // Q_INIT_RESOURCE has to be used outside any namespace, which is why this function sits above
    // corvana::ui.
    static const bool registered = [] {
        Q_INIT_RESOURCE(corvana_help);
        return true;
    }();
    (void)registered;
}

namespace corvana::ui {

namespace {

// The guide's pages in the order a reader meets the work: from the load to the book.
const char* const kPageFiles[] = {"index.html",   "need.html",     "wizard.html",
                                  "details.html", "report.html",   "project.html",
                                  "book.html",    "explorer.html", "cli.html"};

// An unreadable page yields an empty string. It still gets an entry, with an empty title and no
// text, so no search word ever matches it.
QString ReadPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The lazy (.*?) stops at the first </title>, and DotMatchesEverything lets a title span lines. A
// page without a title gives an empty string.
QString PageTitle(const QString& html)
{
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return title.match(html).captured(1).trimmed();
}

// Converting through QTextDocument drops the markup, so a search for a tag or attribute name does
// not match every page.
QString PlainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

}  // namespace

// Registers the resources first because this may be called without any window existing. For
// example, a code "en" gives ":/help/en/".
QString HelpWindow::GuideFolder(language::Language language)
{
    RegisterGuide();
    return QStringLiteral(":/help/") + language::LanguageCode(language) + QLatin1Char('/');
}

HelpWindow::HelpWindow(language::Language language, QWidget* parent)
    : QWidget(parent, Qt::Window), m_language(language)
{
    RegisterGuide();
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Corvana 使用说明"));
    // The guide is read beside the work: closing the last main window still ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The URL is "qrc" plus the ":/help/…" path, for example "qrc:/help/en/index.html". This is
    // the string that shownPage compares against the browser's source.
    const QString folder = GuideFolder(language);
    for (const char* file : kPageFiles) {
        const QString path = folder + QString::fromLatin1(file);
        const QString html = ReadPage(path);
        m_pages.push_back({QStringLiteral("qrc") + path, PageTitle(html), PlainText(html)});
    }

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("helpSearch"));
    m_search->setPlaceholderText(tr("搜索使用说明"));
    m_search->setClearButtonEnabled(true);
    m_search->setToolTip(tr("输入一个或几个词（以空格分隔），列出含有全部这些词的页面"));
    m_found = new QLabel(this);
    m_found->setObjectName(QStringLiteral("helpFound"));
    m_contents = new QListWidget(this);
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setOpenExternalLinks(false);

    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(m_search);
    sideLayout->addWidget(m_found);
    sideLayout->addWidget(m_contents, 1);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(side);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);

    connect(m_search, &QLineEdit::textChanged, this,
            [this](const QString& words) { search(words); });
    // Row -1 arrives when the list is cleared or the selection reset. Checking against shownPage
    // avoids reloading a page that is already shown, which would reset its scroll and repeat the
    // find.
    connect(m_contents, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        const int page = m_contents->item(row)->data(Qt::UserRole).toInt();
        if (page != shownPage())
            showPage(page);
    });
    // Links followed inside the browser change its source without going through the list, so this
    // keeps the contents marking in step.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { followSource(); });

    // The list is filled before the first page opens, so followSource can find that page's row and
    // mark it.
    search(QString());
    showPage(0);
    followSource();
    // Wide enough for the English pages' titles.
    splitter->setSizes({270, 630});
    // Within the screen it opens on, also on a small one.
    QSize size(920, 660);
    // Without a primary screen the 920×660 default stands; with one, each side is capped at nine
    // tenths of the free area.
    if (const QScreen* screen = QApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
}

// simplified collapses runs of blanks, so "  C1   kvar " becomes two words, C1 and kvar. A page
// qualifies only when each word occurs in its text or title, ignoring case. With no words, all_of
// is true for every page, so the whole contents is listed.
void HelpWindow::search(const QString& words)
{
    m_words = words.simplified();
    const QStringList wanted = m_words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<int> found;
    for (int i = 0; i < static_cast<int>(m_pages.size()); ++i) {
        const Page& page = m_pages[static_cast<std::size_t>(i)];
        const bool all = std::all_of(wanted.begin(), wanted.end(), [&](const QString& word) {
            return page.text.contains(word, Qt::CaseInsensitive) ||
                   page.title.contains(word, Qt::CaseInsensitive);
        });
        if (all)
            found.push_back(i);
    }
    // The list is rebuilt before the label is set. The count in the label is the number of
    // matching pages, not the number of words.
    listPages(found);
    if (wanted.isEmpty())
        m_found->setText(tr("目录"));
    else if (found.empty())
        m_found->setText(tr("没有找到含有这些词的页面"));
    else
        m_found->setText(tr("找到的页面：%1").arg(found.size()));
}

// The blocker stops clear and addItem from firing currentRowChanged, which would open a page. Each
// item stores its index into m_pages, so rows still map to pages after filtering.
void HelpWindow::listPages(const std::vector<int>& indexes)
{
    const QSignalBlocker blocker(m_contents);
    m_contents->clear();
    for (const int index : indexes) {
        auto* item = new QListWidgetItem(m_pages[static_cast<std::size_t>(index)].title);
        item->setData(Qt::UserRole, index);
        m_contents->addItem(item);
    }
    followSource();
}

QStringList HelpWindow::listedTitles() const
{
    QStringList titles;
    for (int i = 0; i < m_contents->count(); ++i)
        titles << m_contents->item(i)->text();
    return titles;
}

// Indexes outside m_pages are ignored, which covers the -1 that shownPage can return.
void HelpWindow::showPage(int index)
{
    if (index < 0 || index >= static_cast<int>(m_pages.size()))
        return;
    m_browser->setSource(QUrl(m_pages[static_cast<std::size_t>(index)].url));
    // A page opened from a search shows where its first word stands.
    const QStringList wanted = m_words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Only the first search word is looked for, from the start of the newly loaded page, so the
    // view scrolls to its first occurrence.
    if (!wanted.isEmpty())
        m_browser->find(wanted.front());
}

// Dropping the fragment lets "page.html#part" match its page. The result is -1 when the browser
// shows something that is not one of the listed pages.
int HelpWindow::shownPage() const
{
    const QString shown = m_browser->source().toString(QUrl::RemoveFragment);
    for (int i = 0; i < static_cast<int>(m_pages.size()); ++i) {
        if (m_pages[static_cast<std::size_t>(i)].url == shown)
            return i;
    }
    return -1;
}

// The selection is cleared first, so when the shown page is filtered out by a search, no row stays
// marked. The blocker keeps setCurrentRow from triggering the row handler and reopening the page.
void HelpWindow::followSource()
{
    // A link followed inside the guide marks its page in the contents.
    const int page = shownPage();
    const QSignalBlocker blocker(m_contents);
    m_contents->clearSelection();
    m_contents->setCurrentRow(-1);
    for (int row = 0; row < m_contents->count(); ++row) {
        if (m_contents->item(row)->data(Qt::UserRole).toInt() == page)
            m_contents->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
}

// The QPointer becomes null once the window is deleted. A language change deletes the old window
// and builds a new one, so the pages are read again from the new language's folder. The window has
// no parent, so deletion is tied to aboutToQuit instead.
HelpWindow* ShowUserGuide()
{
    static QPointer<HelpWindow> window;
    if (window && window->language() != language::CurrentLanguage())
        delete window;
    if (!window) {
        window = new HelpWindow(language::CurrentLanguage());
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace corvana::ui
