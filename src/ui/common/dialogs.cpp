// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "language/system_text.h"

namespace corvana::ui {

namespace {

Dialogs* installed = nullptr;

// The boxes speak the chosen language, whichever layer wrote their text.
QString fromUtf8(const std::string& text)
{
    return language::SystemQText(text);
}

}  // namespace

void MessageBoxDialogs::message(const std::string& text, const std::string& title)
{
    QMessageBox box(QMessageBox::NoIcon, fromUtf8(title), fromUtf8(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool MessageBoxDialogs::question(const std::string& text, const std::string& title)
{
    QMessageBox box(QMessageBox::NoIcon, fromUtf8(title), fromUtf8(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    return box.exec() == QMessageBox::Yes;
}

QString MessageBoxDialogs::saveFileName(const QString& fileType, const QString& proposedName)
{
    // QFileDialog asks before overwriting and adds no extension of its own.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), proposedName,
                                        fileType);
}

Dialogs& dialogs()
{
    static MessageBoxDialogs real;
    return installed != nullptr ? *installed : real;
}

void setDialogs(Dialogs* replacement)
{
    installed = replacement;
}

}  // namespace corvana::ui
