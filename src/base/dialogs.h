// SPDX-License-Identifier: GPL-3.0-or-later
// The seam for the windows' message boxes: an OK box with a text and a title, and the Yes/No
// question. The windows show real boxes; tests and the CLI record and answer them.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/translatable.h"

namespace corvana::base {

inline constexpr const char* kSystemTitle =
    QT_TRANSLATE_NOOP("Base", "系统提示");  // error trap, questions, notices
inline constexpr const char* kErrorTitle =
    QT_TRANSLATE_NOOP("Base", "错误提示");  // input errors the system finds

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void message(const std::string& text, const std::string& title) = 0;
    // true for Yes.
    virtual bool question(const std::string& text, const std::string& title) = 0;
};

// Records every box; questions take their answers from a queue, then the default answer.
class RecordingDialogs : public Dialogs {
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

    explicit RecordingDialogs(bool defaultAnswer = false) : m_defaultAnswer(defaultAnswer) {}

    void message(const std::string& text, const std::string& title) override
    {
        shown.push_back({text, title, false});
    }
    bool question(const std::string& text, const std::string& title) override
    {
        shown.push_back({text, title, true});
        if (answers.empty())
            return m_defaultAnswer;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<Shown> shown;
    std::deque<bool> answers;

private:
    bool m_defaultAnswer;
};

}  // namespace corvana::base
