// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs that record what the windows show and answer from a script: no test ever blocks on
// a modal box. Installed for the lifetime of the object.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "language/shown_text.h"
#include "ui/common/dialogs.h"

namespace corvana::test {

class ScriptedDialogs : public ui::Dialogs {
public:
    struct Shown {
        std::string text;
        std::string title;
        bool isQuestion = false;
        bool operator==(const Shown& o) const
        {
            return text == o.text && title == o.title && isQuestion == o.isQuestion;
        }
    };

    ScriptedDialogs() { ui::setDialogs(this); }
    ~ScriptedDialogs() override { ui::setDialogs(nullptr); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // What a user reads: the texts in the language of the run.
    void message(const base::Message& text, const base::Message& title) override
    {
        m_shown.push_back({language::ShownText(text), language::ShownText(title), false});
        if (onMessage)
            onMessage();
    }
    void notice(const QString& text, const QString& title, const QString& button) override
    {
        m_shown.push_back({text.toStdString(), title.toStdString(), false});
        noticeButtons.push_back(button.toStdString());
        if (onMessage)
            onMessage();
    }
    // Answered from the script, then No.
    bool question(const base::Message& text, const base::Message& title) override
    {
        m_shown.push_back({language::ShownText(text), language::ShownText(title), true});
        if (m_answers.empty())
            return false;
        const bool answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    // The OK box with a way on: recorded as a box, with the way it offered; chosen from its own
    // script, then not.
    bool offer(const base::Message& text, const base::Message& title,
               const base::Message& choice) override
    {
        m_shown.push_back({language::ShownText(text), language::ShownText(title), false});
        offered.push_back(language::ShownText(choice));
        if (offerChoices.empty())
            return false;
        const bool chosen = offerChoices.front();
        offerChoices.pop_front();
        return chosen;
    }
    std::vector<std::string> offered;
    std::deque<bool> offerChoices;

    // Answered from its own script, then 取消 (nothing lost by a test that forgot it).
    SaveChoice saveChanges(const base::Message& text, const base::Message& title) override
    {
        m_shown.push_back({language::ShownText(text), language::ShownText(title), true});
        if (saveChoices.empty())
            return SaveChoice::Cancel;
        const SaveChoice choice = saveChoices.front();
        saveChoices.pop_front();
        return choice;
    }
    std::deque<SaveChoice> saveChoices;
    std::vector<std::string> noticeButtons;  // the buttons of the notices shown, in turn

    QString saveFileName(const QString& fileType, const QString& proposedName) override
    {
        saveRequests.push_back({fileType, proposedName});
        if (savePaths.empty())
            return {};
        const QString path = savePaths.front();
        savePaths.pop_front();
        return path;
    }

    QString openFileName(const QString& fileType, const QString& folder) override
    {
        openRequests.push_back({fileType, folder});
        if (openPaths.empty())
            return {};
        const QString path = openPaths.front();
        openPaths.pop_front();
        return path;
    }

    const std::vector<Shown>& shown() const { return m_shown; }
    std::deque<bool>& answers() { return m_answers; }

    struct SaveRequest {
        QString fileType;
        QString proposedName;
    };
    std::vector<SaveRequest> saveRequests;
    std::deque<QString> savePaths;  // answers of the save dialog; empty: cancelled
    struct OpenRequest {
        QString fileType;
        QString folder;
    };
    std::vector<OpenRequest> openRequests;
    std::deque<QString> openPaths;  // answers of the open dialog; empty: cancelled
    // Runs while a box shows, to look at the window as the user sees it then.
    std::function<void()> onMessage;

private:
    std::vector<Shown> m_shown;
    std::deque<bool> m_answers;
};

}  // namespace corvana::test
