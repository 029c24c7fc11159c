// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/language_menu.h"

#include <QActionGroup>
#include <QMenu>

#include "ui/common/dialogs.h"
#include "ui/common/settings.h"

namespace corvana::ui {

namespace {

const QString kLanguageKey = QStringLiteral("language");

}  // namespace

language::Language ChosenLanguage(const QStringList& arguments)
{
    if (const auto given = language::LanguageArgument(arguments))
        return *given;
    return RememberedLanguage();
}

language::Language RememberedLanguage()
{
    return language::LanguageNamed(RememberedSettings().value(kLanguageKey).toString())
        .value_or(language::Language::Chinese);
}

void setRememberedLanguage(language::Language language)
{
    RememberedSettings().setValue(kLanguageKey, language::LanguageCode(language));
}

void AddLanguageMenu(QMenuBar& menuBar)
{
    // Not translated: each entry names its language in that language.
    QMenu* menu = menuBar.addMenu(QStringLiteral("语言/Language"));
    menu->setObjectName(QStringLiteral("menuLanguage"));
    auto* group = new QActionGroup(menu);
    const struct {
        language::Language language;
        const char* name;
        const char* objectName;
        const char* notice;
        const char* button;
    } choices[] = {
        {language::Language::Chinese, "中文", "actionLanguageChinese", "程序下次启动时将显示中文。",
         "确定"},
        {language::Language::English, "English", "actionLanguageEnglish",
         "The program will show English from its next start.", "OK"},
    };
    for (const auto& choice : choices) {
        QAction* action = menu->addAction(QString::fromUtf8(choice.name));
        action->setObjectName(QString::fromUtf8(choice.objectName));
        action->setCheckable(true);
        action->setChecked(language::CurrentLanguage() == choice.language);
        group->addAction(action);
        const language::Language chosen = choice.language;
        const QString notice = QString::fromUtf8(choice.notice);
        const QString button = QString::fromUtf8(choice.button);
        QObject::connect(action, &QAction::triggered, menu, [chosen, notice, button] {
            setRememberedLanguage(chosen);
            // Said in the language chosen, which the user reads, button and all; nothing to wait
            // for when the choice is the language of this run.
            if (chosen != language::CurrentLanguage())
                dialogs().notice(notice, QStringLiteral("语言/Language"), button);
        });
    }
}

}  // namespace corvana::ui
