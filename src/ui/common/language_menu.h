// SPDX-License-Identifier: GPL-3.0-or-later
// The 语言/Language menu of the main windows: its title reads in both languages, so that a user
// who reads only one of them finds it. A choice is remembered and takes effect at the next start
// (every window is built in the language chosen at start).
#pragma once

#include <QMenuBar>
#include <QStringList>

#include "language/language.h"

namespace corvana::ui {

// The language of this run: --lang among the arguments, else the one the user chose last, else
// Chinese. The system's locale plays no part.
language::Language ChosenLanguage(const QStringList& arguments);

language::Language RememberedLanguage();
void setRememberedLanguage(language::Language language);

// Adds the menu at the end of the bar: "中文" and "English", the current one checked.
void AddLanguageMenu(QMenuBar& menuBar);

}  // namespace corvana::ui
