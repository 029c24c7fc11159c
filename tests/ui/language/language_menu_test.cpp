// SPDX-License-Identifier: GPL-3.0-or-later
// The language a run speaks: --lang over the remembered choice, the remembered choice over
// Chinese, and never the system's locale.
#include "ui/common/language_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>

#include "language/language.h"
#include "scripted_dialogs.h"
#include "ui/common/settings.h"

namespace corvana::ui {
namespace {

using language::Language;

class LanguageChoice : public ::testing::Test {
protected:
    LanguageChoice() { RememberedSettings().remove(QStringLiteral("language")); }
    ~LanguageChoice() override
    {
        RememberedSettings().remove(QStringLiteral("language"));
        QLocale::setDefault(QLocale::system());
    }
    test::ScriptedDialogs dialogs;
};

TEST_F(LanguageChoice, TheArgumentOverTheRememberedChoiceOverChinese)
{
    const QStringList none;
    const QStringList english = {QStringLiteral("corvana-1"), QStringLiteral("--lang"),
                                 QStringLiteral("en")};
    const QStringList chinese = {QStringLiteral("corvana-1"), QStringLiteral("--lang=zh")};
    // A system in another language changes nothing by itself.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ChosenLanguage(none), Language::Chinese);
    EXPECT_EQ(ChosenLanguage(english), Language::English);

    setRememberedLanguage(Language::English);
    EXPECT_EQ(ChosenLanguage(none), Language::English);
    EXPECT_EQ(ChosenLanguage(chinese), Language::Chinese);
    EXPECT_EQ(RememberedLanguage(), Language::English) << "an argument is for one run only";

    RememberedSettings().setValue(QStringLiteral("language"), QStringLiteral("klingon"));
    EXPECT_EQ(ChosenLanguage(none), Language::Chinese);
}

TEST_F(LanguageChoice, TheMenuRemembersAChoiceAndSaysWhenItTakesEffect)
{
    QMainWindow window;
    AddLanguageMenu(*window.menuBar());
    auto* english = window.findChild<QAction*>(QStringLiteral("actionLanguageEnglish"));
    auto* chinese = window.findChild<QAction*>(QStringLiteral("actionLanguageChinese"));
    ASSERT_NE(english, nullptr);
    ASSERT_NE(chinese, nullptr);
    EXPECT_EQ(english->text(), QStringLiteral("English"));
    EXPECT_EQ(chinese->text(), QStringLiteral("中文"));

    english->trigger();
    EXPECT_EQ(RememberedLanguage(), Language::English);
    EXPECT_TRUE(english->isChecked());
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].text, "The program will show English from its next start.");

    chinese->trigger();  // back to the language of this run: nothing to wait for, nothing said
    EXPECT_EQ(RememberedLanguage(), Language::Chinese);
    EXPECT_EQ(dialogs.shown().size(), 1U);
}

// The notice speaks the language chosen, its button too, whichever language the run speaks.
TEST_F(LanguageChoice, TheNoticeAndItsButtonSpeakTheLanguageChosen)
{
    const struct {
        Language run;
        const char* choice;
        const char* text;
        const char* button;
    } cases[] = {
        {Language::Chinese, "actionLanguageEnglish",
         "The program will show English from its next start.", "OK"},
        {Language::English, "actionLanguageChinese", "程序下次启动时将显示中文。", "确定"},
    };
    std::size_t said = 0;
    for (const auto& c : cases) {
        language::InstallLanguage(c.run);
        QMainWindow window;
        AddLanguageMenu(*window.menuBar());
        window.findChild<QAction*>(QString::fromLatin1(c.choice))->trigger();
        ASSERT_EQ(dialogs.shown().size(), ++said) << c.choice;
        EXPECT_EQ(dialogs.shown().back().text, c.text);
        EXPECT_EQ(dialogs.shown().back().title, "语言/Language");
        EXPECT_EQ(dialogs.noticeButtons.back(), c.button);
    }
    language::InstallLanguage(Language::Chinese);
}

}  // namespace
}  // namespace corvana::ui
