// SPDX-License-Identifier: GPL-3.0-or-later
// The language the programs speak: Simplified Chinese, the system's own, unless the user picks
// English (the 语言/Language menu, remembered) or starts a program with --lang en. The choice is
// made once at start, before the first window: every window is built in it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "base/translatable.h"

namespace corvana::language {

using base::Language;

// base::LanguageNamed for a Qt text (an argument, a remembered setting).
std::optional<Language> LanguageNamed(const QString& code);
QString LanguageCode(Language language);

// The value of --lang (as "--lang en" or "--lang=en") among a program's arguments; nothing when
// the option is missing. `valid` is false when the option is there with no value or one that
// names no language.
std::optional<Language> LanguageArgument(const QStringList& arguments, bool* valid = nullptr);

// Makes the language the programs' own for this run: the catalogue of the programs' texts, Qt's
// own texts (buttons of the boxes, the save dialog) and the default locale. The system's locale
// plays no part: a user abroad keeps the Chinese the program has always shown until they choose
// otherwise. False when a catalogue it needs is missing (the texts it covers stay as written).
bool InstallLanguage(Language language);
Language CurrentLanguage();

}  // namespace corvana::language
