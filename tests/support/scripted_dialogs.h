// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs that record what the windows show and answer from a script: no test ever blocks on
// a modal box. Installed for the lifetime of the object.
#pragma once

#include <QString>
#include <deque>
#include <functional>

#include "base/dialogs.h"
#include "ui/common/dialogs.h"

namespace corvana::test {

class ScriptedDialogs : public ui::UiDialogs {
public:
    ScriptedDialogs() { ui::setDialogs(this); }
    ~ScriptedDialogs() override { ui::setDialogs(nullptr); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void message(const std::string& text, const std::string& title) override
    {
        m_recorded.message(text, title);
        if (onMessage)
            onMessage();
    }
    bool question(const std::string& text, const std::string& title) override
    {
        return m_recorded.question(text, title);
    }
    QString saveFileName(const QString& fileType, const QString& proposedName) override
    {
        saveRequests.push_back({fileType, proposedName});
        if (savePaths.empty())
            return {};
        const QString path = savePaths.front();
        savePaths.pop_front();
        return path;
    }

    const std::vector<base::RecordingDialogs::Shown>& shown() const { return m_recorded.shown; }
    std::deque<bool>& answers() { return m_recorded.answers; }

    struct SaveRequest {
        QString fileType;
        QString proposedName;
    };
    std::vector<SaveRequest> saveRequests;
    std::deque<QString> savePaths;  // answers of the save dialog; empty: cancelled
    // Runs while a box shows, to look at the window as the user sees it then.
    std::function<void()> onMessage;

private:
    base::RecordingDialogs m_recorded;
};

}  // namespace corvana::test
