// SPDX-License-Identifier: GPL-3.0-or-later
// corvana-cli without Qt: the engine, the sheet's operations and the engineering rules, for
// systems (and builds) that have no Qt. Pictures and PDF files need the Qt build.
#include <iostream>

#include "apps/cli/cli.h"
#include "base/platform_file.h"

int main(int argc, char* argv[])
{
    namespace platform = corvana::base::platform;
    platform::useBinaryStandardStreams();
    return corvana::cli::RunCli(platform::commandLineArguments(argc, argv),
                                platform::executableFolder(argv[0]), std::cout, std::cerr,
                                corvana::cli::EnglishCatalogueOfThisBuild());
}
