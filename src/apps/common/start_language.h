// SPDX-License-Identifier: GPL-3.0-or-later
// The language a windowed program starts in: --lang for this run, else the user's choice from
// the 语言/Language menu, else Chinese. A --lang that names no language is said on the error
// stream (in both languages: none is chosen yet) and the run goes on as without it.
#pragma once

#include <QCoreApplication>
#include <iostream>

#include "language/language.h"
#include "ui/common/language_menu.h"

namespace corvana::apps {

inline void installStartLanguage()
{
    const QStringList arguments = QCoreApplication::arguments();
    bool valid = true;
    language::LanguageArgument(arguments, &valid);
    if (!valid)
        std::cerr << "选项 --lang 须为 zh 或 en / --lang must be zh or en\n";
    language::InstallLanguage(ui::ChosenLanguage(arguments));
}

}  // namespace corvana::apps
