// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' message boxes, Yes/No question and file dialogs, behind one seam: the program
// shows real dialogs, tests install scripted ones so that no test ever blocks on a modal box.
#pragma once

#include <QString>
#include <string>

#include "base/box_titles.h"
#include "base/message.h"

class QWidget;

namespace corvana::ui {

// The one seam of the windows' boxes: an OK box with a text and a title, the Yes/No question,
// and the open-file and save-file dialogs. The layers below give their notices, refusals and
// questions back as values; the windows put them here.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The text and title are shown in the user's language.
    virtual void message(const base::Message& text, const base::Message& title) = 0;
    // An OK box in a language other than the run's (the one the user just chose): its text,
    // title and button as given, for the toolkit would label the button in the run's language.
    virtual void notice(const QString& text, const QString& title, const QString& button) = 0;
    // true for Yes.
    virtual bool question(const base::Message& text, const base::Message& title) = 0;
    // An OK box that offers one more way on beside OK and Cancel, in a button of its own (no
    // printer: 导出 PDF…); true when the user chose it. Dialogs without such a box show the text
    // in the OK box and offer nothing.
    virtual bool offer(const base::Message& text, const base::Message& title,
                       const base::Message& choice)
    {
        static_cast<void>(choice);
        message(text, title);
        return false;
    }
    // 保存 / 不保存 / 取消 before unsaved changes would be lost.
    enum class SaveChoice { Save, Discard, Cancel };
    virtual SaveChoice saveChanges(const base::Message& text, const base::Message& title) = 0;
    // A save-file dialog with one file-type entry and an overwrite prompt, proposing a name; the
    // chosen path, or an empty text when the user cancelled.
    virtual QString saveFileName(const QString& fileType, const QString& proposedName) = 0;
    // An open-file dialog with one file-type entry, starting in a folder (empty: the dialog's
    // own choice); the chosen path, or an empty text when the user cancelled.
    virtual QString openFileName(const QString& fileType, const QString& folder) = 0;
};

// QMessageBox without an icon, QFileDialog; parented to the active window.
class MessageBoxDialogs : public Dialogs {
public:
    void message(const base::Message& text, const base::Message& title) override;
    void notice(const QString& text, const QString& title, const QString& button) override;
    bool question(const base::Message& text, const base::Message& title) override;
    bool offer(const base::Message& text, const base::Message& title,
               const base::Message& choice) override;
    SaveChoice saveChanges(const base::Message& text, const base::Message& title) override;
    QString saveFileName(const QString& fileType, const QString& proposedName) override;
    QString openFileName(const QString& fileType, const QString& folder) override;
};

// The dialogs every window uses.
Dialogs& dialogs();
// Installs other dialogs (tests); nullptr brings the real ones back.
void setDialogs(Dialogs* replacement);

}  // namespace corvana::ui
