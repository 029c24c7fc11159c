// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "language/shown_text.h"

namespace corvana::ui {

namespace {

Dialogs* installed = nullptr;

}  // namespace

void MessageBoxDialogs::message(const base::Message& text, const base::Message& title)
{
    QMessageBox box(QMessageBox::NoIcon, language::ShownQText(title), language::ShownQText(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void MessageBoxDialogs::notice(const QString& text, const QString& title, const QString& button)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(button);
    box.exec();
}

bool MessageBoxDialogs::question(const base::Message& text, const base::Message& title)
{
    QMessageBox box(QMessageBox::NoIcon, language::ShownQText(title), language::ShownQText(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    return box.exec() == QMessageBox::Yes;
}

bool MessageBoxDialogs::offer(const base::Message& text, const base::Message& title,
                              const base::Message& choice)
{
    QMessageBox box(QMessageBox::NoIcon, language::ShownQText(title), language::ShownQText(text),
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    QPushButton* chosen = box.addButton(language::ShownQText(choice), QMessageBox::ActionRole);
    chosen->setObjectName(QStringLiteral("offeredButton"));
    box.button(QMessageBox::Ok)->setText(language::ShownQText(CORVANA_TEXT("Ui", "确定")));
    box.button(QMessageBox::Cancel)->setText(language::ShownQText(CORVANA_TEXT("Ui", "取消")));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == chosen;
}

Dialogs::SaveChoice MessageBoxDialogs::saveChanges(const base::Message& text,
                                                   const base::Message& title)
{
    QMessageBox box(QMessageBox::NoIcon, language::ShownQText(title), language::ShownQText(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    QApplication::activeWindow());
    // The words of the question, not the toolkit's: "不保存" says what Discard does here.
    box.button(QMessageBox::Save)->setText(language::ShownQText(CORVANA_TEXT("Ui", "保存")));
    box.button(QMessageBox::Discard)->setText(language::ShownQText(CORVANA_TEXT("Ui", "不保存")));
    box.button(QMessageBox::Cancel)->setText(language::ShownQText(CORVANA_TEXT("Ui", "取消")));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            return SaveChoice::Save;
        case QMessageBox::Discard:
            return SaveChoice::Discard;
        default:
            return SaveChoice::Cancel;
    }
}

QString MessageBoxDialogs::saveFileName(const QString& fileType, const QString& proposedName)
{
    // QFileDialog asks before overwriting and adds no extension of its own.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), proposedName,
                                        fileType);
}

QString MessageBoxDialogs::openFileName(const QString& fileType, const QString& folder)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), folder, fileType);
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
