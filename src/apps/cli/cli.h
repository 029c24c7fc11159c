// SPDX-License-Identifier: GPL-3.0-or-later
// corvana-cli: the windows' engine and drawing without a window, for batch planning. It fills
// the same inputs the windows fill from their controls and calls the same code; it writes only
// through the streams it is given, so tests run it in-process.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "base/message.h"
#include "base/translatable.h"

namespace corvana::cli {

enum ExitCode : int {
    kSuccess = 0,
    kNoScheme = 1,
    kCheckFailed = 2,
    kAnsweredNo = 3,
    kRuntimeError = 4,
    kBadCommandLine = 64,
};

// A text of the layers in the user's language, preferring the texts of the layer named (or none).
using LayerTranslator = std::function<std::string(const std::string& text, const char* layer)>;
// The layers' texts in English: the catalogue their messages are shown in, and the translator of
// finished texts.
struct EnglishTexts {
    base::TextCatalogue catalogue;
    LayerTranslator translate;
};
// The English texts, which only the build with Qt carries (its translation catalogue): makes
// English the language of the run and gives back its texts.
using EnglishCatalogue = std::function<EnglishTexts()>;

// args: the command line without the program name. defaultProgramFolder: the folder holding
// CCP/ when --data is not given (the executable's folder). --lang en speaks English where the
// English catalogue is given and is refused (64) where it is not.
int RunCli(const std::vector<std::string>& args, const std::string& defaultProgramFolder,
           std::ostream& out, std::ostream& err, const EnglishCatalogue& english = {});

// The English catalogue this build carries: the Qt build's, none without Qt.
EnglishCatalogue EnglishCatalogueOfThisBuild();

}  // namespace corvana::cli
