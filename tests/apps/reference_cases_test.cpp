// SPDX-License-Identifier: GPL-3.0-or-later
// Reference cases of the command line, one folder each under cases/: `command` holds the
// arguments (one per line), `stdout`, `stderr` and `exit` what the run must give. Every case runs
// on the shipped program folder (resources/CCP), so a case shows in full what the engine lists
// and the sheet draws for a real model. A new case is a new folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/cli/cli.h"
#include "language/language.h"

namespace fs = std::filesystem;

namespace corvana::cli {
namespace {

const fs::path kCases = fs::u8path(CORVANA_SOURCE_DIR "/tests/apps/cases");

std::string fileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    return all;
}

std::vector<std::string> caseNames()
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(kCases))
        if (entry.is_directory())
            names.push_back(entry.path().filename().u8string());
    std::sort(names.begin(), names.end());
    return names;
}

class ReferenceCase : public ::testing::TestWithParam<std::string> {};

TEST_P(ReferenceCase, GivesWhatItsFolderHolds)
{
    const fs::path folder = kCases / fs::u8path(GetParam());
    std::vector<std::string> args = lines(fileText(folder / "command"));
    ASSERT_FALSE(args.empty());
    args.insert(args.end(), {"--data", CORVANA_SOURCE_DIR "/resources"});
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCli(args, "/nonexistent", out, err, EnglishCatalogueOfThisBuild());
    language::InstallLanguage(language::Language::Chinese);
    EXPECT_EQ(code, std::stoi(fileText(folder / "exit")));
    // Line by line, so that a difference shows where it is.
    const std::vector<std::string> expected = lines(fileText(folder / "stdout"));
    const std::vector<std::string> actual = lines(out.str());
    for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "stdout line " << i + 1;
    EXPECT_EQ(actual.size(), expected.size()) << "stdout lines";
    EXPECT_EQ(err.str(), fileText(folder / "stderr"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReferenceCase, ::testing::ValuesIn(caseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

}  // namespace
}  // namespace corvana::cli
