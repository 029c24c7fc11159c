// SPDX-License-Identifier: GPL-3.0-or-later
// The user guide: its pages in the language of the run, every picture and link a page names
// shipped with it, contents, and a search that lists the pages holding every word.
#include "ui/help/help_window.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBrowser>

#include "language/language.h"
#include "visible_texts.h"

namespace corvana::ui {
namespace {

using language::Language;

// If the resource cannot be opened, the failure is recorded and an empty text returned. The caller
// then finds no references and goes on to the next page.
QString Html(const QString& url)
{
    QFile file(QString(url).remove(0, 3));  // "qrc:/help/…" → ":/help/…"
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << url.toStdString();
    return QString::fromUtf8(file.readAll());
}

// Installs the parameter's language for each test and always restores Chinese afterwards. Later
// tests therefore start in Chinese.
class Guide : public ::testing::TestWithParam<Language> {
protected:
    Guide() { language::InstallLanguage(GetParam()); }
    ~Guide() override { language::InstallLanguage(Language::Chinese); }
};

TEST_P(Guide, EveryPageHasATitleAndEveryPictureAndLinkItNamesIsShipped)
{
    const HelpWindow window(GetParam());
    ASSERT_FALSE(window.pages().empty());
    // Captures the value of src or href when it has no '#'. For example, src="img/a.png" yields
    // img/a.png. A value containing '#' does not match at all, since the closing quote must follow
    // the captured text directly.
    static const QRegularExpression reference(QStringLiteral("(?:src|href)=\"([^\"#]+)\""));
    int pictures = 0;
    for (const HelpWindow::Page& page : window.pages()) {
        EXPECT_FALSE(page.title.isEmpty()) << page.url.toStdString();
        EXPECT_TRUE(
            page.url.startsWith(QStringLiteral("qrc") + HelpWindow::GuideFolder(GetParam())))
            << page.url.toStdString();
        const QString html = Html(page.url);
        for (const QRegularExpressionMatch& match : reference.globalMatch(html)) {
            // Targets are resolved against the guide folder of the language, not against the
            // page's own location.
            const QString target = HelpWindow::GuideFolder(GetParam()) + match.captured(1);
            EXPECT_TRUE(QFile::exists(target))
                << page.url.toStdString() << " names " << target.toStdString();
            // Counts .png references over all pages, so at least one picture in the whole guide
            // satisfies the check below.
            pictures += match.captured(1).endsWith(QStringLiteral(".png")) ? 1 : 0;
        }
    }
    EXPECT_GT(pictures, 0) << "an illustrated guide";
}

// The contents must list the pages in the order of pages(), and the window opens on page 0, with
// that row selected.
TEST_P(Guide, TheContentsListEveryPageAndOpenOnTheFirst)
{
    const HelpWindow window(GetParam());
    QStringList titles;
    for (const HelpWindow::Page& page : window.pages())
        titles << page.title;
    EXPECT_EQ(window.listedTitles(), titles);
    EXPECT_EQ(window.shownPage(), 0);
    // The page shown is the one marked in the contents.
    const auto* contents = window.findChild<QListWidget*>(QStringLiteral("helpContents"));
    ASSERT_NE(contents, nullptr);
    ASSERT_EQ(contents->selectedItems().size(), 1);
    EXPECT_EQ(contents->selectedItems().front()->text(), titles.front());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Guide,
                         ::testing::Values(Language::Chinese, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return language::LanguageCode(info.param).toStdString();
                         });

TEST(GuideLanguage, TheGuideSpeaksTheLanguageOfTheRun)
{
    // Chinese is the language here, because the Guide fixture restores it after each of its tests.
    HelpWindow* chinese = ShowUserGuide();
    ASSERT_NE(chinese, nullptr);
    EXPECT_EQ(chinese->language(), Language::Chinese);
    auto* browser = chinese->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("补偿容量计算")));

    language::InstallLanguage(Language::English);
    HelpWindow* english = ShowUserGuide();
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->language(), Language::English);
    EXPECT_TRUE(english->pages().front().url.contains(QStringLiteral("/en/")));
    // Nothing of the English guide is left in Chinese: window, contents, search box, page.
    const QStringList texts = test::VisibleTexts(english);
    EXPECT_EQ(test::WithChinese(texts), QStringList())
        << test::WithChinese(texts).join(QLatin1Char('\n')).toStdString();
    for (const HelpWindow::Page& page : english->pages())
        EXPECT_EQ(test::WithChinese({page.title, page.text}), QStringList())
            << page.url.toStdString();
    // Chinese is restored before the English window is deleted, so tests after this one start in
    // Chinese.
    language::InstallLanguage(Language::Chinese);
    delete english;
}

TEST(GuideSearch, ListsThePagesHoldingEveryWordInAnyCase)
{
    HelpWindow window(Language::Chinese);
    auto* found = window.findChild<QLabel*>(QStringLiteral("helpFound"));
    ASSERT_NE(found, nullptr);
    // Finds a page by the end of its URL. If no page matches, it records a non-fatal failure and
    // returns an empty title, so the checks that use it fail instead of crashing.
    const auto titleOf = [&](const char* file) {
        for (const HelpWindow::Page& page : window.pages())
            if (page.url.endsWith(QLatin1String(file)))
                return page.title;
        ADD_FAILURE() << "no page " << file;
        return QString();
    };

    // Both project.html and book.html name the word, and cli.html does not.
    window.search(QStringLiteral("标题栏"));
    EXPECT_TRUE(window.listedTitles().contains(titleOf("project.html")));
    EXPECT_TRUE(window.listedTitles().contains(titleOf("book.html")));
    EXPECT_FALSE(window.listedTitles().contains(titleOf("cli.html")));

    // Every word, not any: the workbook is named on the command line's page too.
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("helpSearch"));
    ASSERT_NE(box, nullptr);
    // Setting the box's text runs the search by itself. Leading, trailing and repeated spaces are
    // ignored, leaving two words that only book.html holds together.
    box->setText(QStringLiteral("  标题栏   XLSX "));
    EXPECT_EQ(window.listedTitles(), QStringList{titleOf("book.html")});
    EXPECT_EQ(found->text(), QStringLiteral("找到的页面：1"));
    // Picking a found page shows it.
    window.showPage(static_cast<int>(window.pages().size()) - 1);
    auto* contents = window.findChild<QListWidget*>(QStringLiteral("helpContents"));
    ASSERT_NE(contents, nullptr);
    contents->setCurrentRow(0);
    EXPECT_EQ(window.pages()[static_cast<std::size_t>(window.shownPage())].title,
              titleOf("book.html"));

    // One unknown word is enough to empty the list, since every word must be present.
    window.search(QStringLiteral("标题栏 没有这个词"));
    EXPECT_EQ(window.listedTitles(), QStringList());
    EXPECT_EQ(found->text(), QStringLiteral("没有找到含有这些词的页面"));

    // An empty search restores the full contents, one row per page.
    window.search(QString());
    EXPECT_EQ(window.listedTitles().size(), static_cast<int>(window.pages().size()));
}

}  // namespace
}  // namespace corvana::ui
