// SPDX-License-Identifier: GPL-3.0-or-later
// Which language a run speaks, and what installing it changes.
#include "language/language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

namespace corvana::language {
namespace {

TEST(Language, NamedByItsCodeWithOrWithoutARegion)
{
    const struct {
        const char* code;
        std::optional<Language> language;
    } cases[] = {
        {"zh", Language::Chinese}, {"zh_CN", Language::Chinese}, {"ZH-cn", Language::Chinese},
        {"en", Language::English}, {"en_US", Language::English}, {"EN", Language::English},
        {"de", std::nullopt},      {"", std::nullopt},           {"english", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageNamed(QString::fromUtf8(c.code)), c.language) << c.code;
}

TEST(Language, TheLangOptionInEitherForm)
{
    const struct {
        QStringList arguments;
        std::optional<Language> language;
        bool valid;
    } cases[] = {
        {{}, std::nullopt, true},
        {{QStringLiteral("--lang"), QStringLiteral("en")}, Language::English, true},
        {{QStringLiteral("-x"), QStringLiteral("--lang=zh")}, Language::Chinese, true},
        {{QStringLiteral("--lang")}, std::nullopt, false},
        {{QStringLiteral("--lang"), QStringLiteral("fr")}, std::nullopt, false},
        {{QStringLiteral("--language"), QStringLiteral("en")}, std::nullopt, true},
    };
    for (const auto& c : cases) {
        bool valid = !c.valid;
        EXPECT_EQ(LanguageArgument(c.arguments, &valid), c.language)
            << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(valid, c.valid) << c.arguments.join(QLatin1Char(' ')).toStdString();
    }
}

// Qt's own texts: Chinese from its catalogue; English needs none. The programs' texts: English
// from the program's catalogue, Chinese as written. Installing one language undoes the other.
TEST(Language, InstallingSwitchesQtsAndTheProgramsTexts)
{
    ASSERT_TRUE(InstallLanguage(Language::English));
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(QCoreApplication::translate("Base", "系统提示"), QStringLiteral("Message"));
    EXPECT_EQ(QLocale().language(), QLocale::English);

    ASSERT_TRUE(InstallLanguage(Language::Chinese));
    EXPECT_EQ(CurrentLanguage(), Language::Chinese);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    EXPECT_EQ(QCoreApplication::translate("Base", "系统提示"), QStringLiteral("系统提示"));
    EXPECT_EQ(QLocale().language(), QLocale::Chinese);
}

}  // namespace
}  // namespace corvana::language
