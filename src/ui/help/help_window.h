// SPDX-License-Identifier: GPL-3.0-or-later
// The user guide's window: the guide's pages (HTML compiled into the programs, in the language
// of the run) with their contents and a search over their text. A browser of our own: the
// Windows build carries Qt Base only, so Qt's help module is not at hand.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "language/language.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace corvana::ui {

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    struct Page {
        QString url;    // qrc:/help/<language>/<file>
        QString title;  // the page's <title>
        QString text;   // what a search reads: the page as plain text
    };

    explicit HelpWindow(language::Language language, QWidget* parent = nullptr);

    language::Language language() const { return m_language; }
    const std::vector<Page>& pages() const { return m_pages; }
    // Lists the pages holding every word of `words` (blank-separated, any case); all pages for
    // no words.
    void search(const QString& words);
    // The titles the contents list shows now.
    QStringList listedTitles() const;
    void showPage(int index);
    int shownPage() const;

    // The folder of a language's guide in the resources.
    static QString GuideFolder(language::Language language);

private:
    void listPages(const std::vector<int>& indexes);
    void followSource();

    language::Language m_language;
    std::vector<Page> m_pages;
    QString m_words;
    QLineEdit* m_search = nullptr;
    QLabel* m_found = nullptr;
    QListWidget* m_contents = nullptr;
    QTextBrowser* m_browser = nullptr;
};

// The one guide window of the program, made on first use (again when the language changed),
// shown and raised.
HelpWindow* ShowUserGuide();

}  // namespace corvana::ui
