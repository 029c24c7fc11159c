// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace corvana::language {

namespace {

Language current = Language::Chinese;
// The catalogue installed for the current language, replaced when another is installed.
QTranslator* installed = nullptr;

bool installTranslator(const QString& name, const QStringList& folders)
{
    if (installed != nullptr) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : folders) {
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator);
            installed = translator;
            return true;
        }
    }
    delete translator;
    return false;
}

}  // namespace

std::optional<Language> LanguageNamed(const QString& code)
{
    return base::LanguageNamed(code.toStdString());
}

QString LanguageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
}

std::optional<Language> LanguageArgument(const QStringList& arguments, bool* valid)
{
    if (valid != nullptr)
        *valid = true;
    const QString option = QStringLiteral("--lang");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString value;
        if (arguments[i] == option) {
            if (i + 1 < arguments.size())
                value = arguments[i + 1];
        } else if (arguments[i].startsWith(option + QLatin1Char('='))) {
            value = arguments[i].mid(option.size() + 1);
        } else {
            continue;
        }
        const std::optional<Language> named = LanguageNamed(value);
        if (!named && valid != nullptr)
            *valid = false;
        return named;
    }
    return std::nullopt;
}

bool InstallLanguage(Language language)
{
    current = language;
    if (language == Language::English) {
        // Qt's own texts are English already; numbers never go through QLocale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return installTranslator(QStringLiteral("corvana_en"), {QStringLiteral(":/i18n")});
    }
    // Qt's catalogue from the program folder first, so that a portable folder speaks Chinese on
    // any system; the save dialog's dates and file types follow the default locale.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    return installTranslator(
        QStringLiteral("qtbase_zh_CN"),
        {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
         QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}

Language CurrentLanguage()
{
    return current;
}

}  // namespace corvana::language
