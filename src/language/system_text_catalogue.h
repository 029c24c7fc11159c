// SPDX-License-Identifier: GPL-3.0-or-later
// The sources of the core layers' texts, read from the translation file the program carries, so
// that a finished text can be traced back to the template it was filled from.
#pragma once

#include <string>
#include <vector>

namespace corvana::language {

struct SourceText {
    std::string context;  // the context the layer named ("Engine", "Sheet", …)
    std::string source;   // the Chinese text, with %1 … %9 where numbers and names go
};

// Reads the catalogue once (later calls do nothing); texts of the windows are left out.
void LoadSystemTextCatalogue();
const std::vector<SourceText>& SystemTextSources();

// Drops the translations kept of finished texts: another catalogue was installed.
void ForgetTranslatedTexts();

}  // namespace corvana::language
