// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' message boxes, Yes/No question and save-file dialog, behind one seam: the program
// shows real dialogs, tests install scripted ones so that no test ever blocks on a modal box.
#pragma once

#include <QString>

#include "base/dialogs.h"

class QWidget;

namespace corvana::ui {

class UiDialogs : public base::Dialogs {
public:
    // A save-file dialog with one file-type entry and an overwrite prompt, proposing a name; the
    // chosen path, or an empty text when the user cancelled.
    virtual QString saveFileName(const QString& fileType, const QString& proposedName) = 0;
};

// QMessageBox without an icon, QFileDialog; parented to the active window.
class MessageBoxDialogs : public UiDialogs {
public:
    void message(const std::string& text, const std::string& title) override;
    bool question(const std::string& text, const std::string& title) override;
    QString saveFileName(const QString& fileType, const QString& proposedName) override;
};

// The dialogs every window uses.
UiDialogs& dialogs();
// Installs other dialogs (tests); nullptr brings the real ones back.
void setDialogs(UiDialogs* replacement);

}  // namespace corvana::ui
