// SPDX-License-Identifier: GPL-3.0-or-later
// Reference cases of the command line, one folder each under cases/: `command` holds the
// arguments (one per line), `stdout`, `stderr` and `exit` what the run must give. Every case runs
// on the shipped program folder (resources/CCP), so a case shows in full what the engine lists
// and the sheet draws for a real model. A case that reads files of its own (a bills file) keeps
// them in its folder's `files/` and runs there, so that its command and its messages name them
// by the relative path a user would type. A new case is a new folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "apps/cli/cli.h"
#include "comma_locale.h"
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

// The current folder changed for the life of the object.
class WorkingFolder {
public:
    explicit WorkingFolder(const fs::path& folder) : m_previous(fs::current_path())
    {
        fs::current_path(folder);
    }
    ~WorkingFolder() { fs::current_path(m_previous); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    fs::path m_previous;
};

class ReferenceCase : public ::testing::TestWithParam<std::string> {};

void checkCase(const std::string& name)
{
    const fs::path folder = kCases / fs::u8path(name);
    std::vector<std::string> args = lines(fileText(folder / "command"));
    ASSERT_FALSE(args.empty());
    args.insert(args.end(), {"--data", CORVANA_SOURCE_DIR "/resources"});
    std::ostringstream out;
    std::ostringstream err;
    std::optional<WorkingFolder> files;
    if (fs::is_directory(folder / "files"))
        files.emplace(folder / "files");
    const int code = RunCli(args, "/nonexistent", out, err, EnglishCatalogueOfThisBuild());
    files.reset();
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

TEST_P(ReferenceCase, GivesWhatItsFolderHolds)
{
    checkCase(GetParam());
}

// A Qt program runs in the user's locale: under a decimal comma every option, file and figure
// still reads and writes a point ("--pf 0.95"; C1 8.33, never 8).
TEST_P(ReferenceCase, GivesTheSameUnderADecimalComma)
{
    CORVANA_WITH_COMMA_LOCALE(german);
    checkCase(GetParam());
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
