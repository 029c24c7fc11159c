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

namespace corvana::cli {

enum ExitCode : int {
    kSuccess = 0,
    kNoScheme = 1,
    kCheckFailed = 2,
    kAnsweredNo = 3,
    kRuntimeError = 4,
    kBadCommandLine = 64,
};

// The English texts, which only the build with Qt carries (its translation catalogue): makes
// English the language of the run and gives back the catalogue the messages are shown in.
using EnglishCatalogue = std::function<base::TextCatalogue()>;

// args: the command line without the program name. defaultProgramFolder: the folder holding
// CCP/ when --data is not given (the executable's folder). --lang en speaks English where the
// English catalogue is given and is refused (64) where it is not.
int RunCli(const std::vector<std::string>& args, const std::string& defaultProgramFolder,
           std::ostream& out, std::ostream& err, const EnglishCatalogue& english = {});

// The English catalogue this build carries: the Qt build's, none without Qt.
EnglishCatalogue EnglishCatalogueOfThisBuild();

}  // namespace corvana::cli
