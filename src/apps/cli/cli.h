// corvana-cli: the windows' engine and drawing without a window, for batch planning. It fills
// the same inputs the windows fill from their controls and calls the same code; it writes only
// through the streams it is given, so tests run it in-process.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace corvana::cli {

enum ExitCode : int {
    kSuccess = 0,
    kNoScheme = 1,
    kCheckFailed = 2,
    kAnsweredNo = 3,
    kRuntimeError = 4,
    kBadCommandLine = 64,
};

// args: the command line without the program name. defaultProgramFolder: the folder holding
// CCP/ when --data is not given (the executable's folder).
int RunCli(const std::vector<std::string>& args, const std::string& defaultProgramFolder,
           std::ostream& out, std::ostream& err);

}  // namespace corvana::cli
