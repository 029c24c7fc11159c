// SPDX-License-Identifier: GPL-3.0-or-later
// The English of the build with Qt: its translation catalogue, which the language layer installs.
#include "apps/cli/cli.h"
#include "language/language.h"
#include "language/shown_text.h"

namespace corvana::cli {

EnglishCatalogue EnglishCatalogueOfThisBuild()
{
    return [] {
        language::InstallLanguage(language::Language::English);
        return language::CurrentCatalogue();
    };
}

}  // namespace corvana::cli
