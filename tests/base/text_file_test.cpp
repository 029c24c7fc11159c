#include "base/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "error_matchers.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace corvana::base {
namespace {

using test::failsWith;
using test::TempFolder;

TEST(ReadFirstLine, OnlyTheFirstLineCountsWhateverItsLineEnd)
{
    const struct {
        const char* bytes;
        const char* line;
    } cases[] = {
        {"10;15;20\r\n", "10;15;20"},
        {"10;15;20\n", "10;15;20"},
        {"10;15;20", "10;15;20"},
        {"24||1||0||0\r\nsecond line\r\n", "24||1||0||0"},
        {"24||1\n||0", "24||1"},
        {"old mac\rline", "old mac"},
        {"\n", ""},
        {"\r\n10", ""},
        {"\xEF\xBB\xBF"
         "24||0||0||0\n",
         "24||0||0||0"},  // a byte order mark is no content
        {"12||0||0||0||\xD0\xCD\xBA\xC5\n", "12||0||0||0||\xD0\xCD\xBA\xC5"},  // ANSI bytes kept
    };
    TempFolder folder;
    for (const auto& c : cases)
        EXPECT_EQ(readFirstLine(folder.write("file", c.bytes)), c.line) << c.bytes;
}

TEST(ReadFirstLine, FailuresNameTheFile)
{
    TempFolder folder;
    const std::string empty = folder.write("empty", "");
    EXPECT_TRUE(failsWith([&] { readFirstLine(empty); }, ErrorKind::InputPastEnd, empty));
    const std::string missing = folder.path() + "/missing";
    EXPECT_TRUE(failsWith([&] { readFirstLine(missing); }, ErrorKind::FileNotFound,
                          "文件未找到：" + missing));
    const std::string noFolder = folder.path() + "/nowhere/gc";
    EXPECT_TRUE(failsWith([&] { readFirstLine(noFolder); }, ErrorKind::PathNotFound, noFolder));
    fs::create_directory(fs::u8path(folder.path() + "/sub"));
    EXPECT_TRUE(failsWith([&] { readFirstLine(folder.path() + "/sub"); }, ErrorKind::FileNotFound));
}

TEST(WriteLineAtomically, ReplacesTheContentAndLeavesNoTemporaryFile)
{
    TempFolder folder;
    const std::string path = folder.write("CCDB/gc", "10;15;20\n");
    writeLineAtomically(path, "10;15;20;25");
    EXPECT_EQ(folder.read("CCDB/gc"), "10;15;20;25\n");
    writeLineAtomically(folder.path() + "/CCDB/fc", ";");
    EXPECT_EQ(folder.read("CCDB/fc"), ";\n");
    EXPECT_EQ(folder.listing("CCDB"), "fc gc");
}

TEST(WriteLineAtomically, AFailedSaveKeepsTheOldContent)
{
    TempFolder folder;
    const std::string missing = folder.path() + "/CCDB/gc";
    EXPECT_TRUE(
        failsWith([&] { writeLineAtomically(missing, "10"); }, ErrorKind::PathNotFound, missing));

    const std::string readOnly = folder.write("CCDB/gc", "10;15\n");
    fs::permissions(fs::u8path(readOnly), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(failsWith([&] { writeLineAtomically(readOnly, "99"); }, ErrorKind::PermissionDenied,
                          readOnly));
    EXPECT_EQ(folder.read("CCDB/gc"), "10;15\n");
    EXPECT_EQ(folder.listing("CCDB"), "gc");

    fs::create_directory(fs::u8path(folder.path() + "/CCDB/fc"));
    EXPECT_TRUE(failsWith([&] { writeLineAtomically(folder.path() + "/CCDB/fc", "5"); },
                          ErrorKind::PermissionDenied));
    EXPECT_EQ(folder.listing("CCDB"), "fc gc");
}

TEST(WriteLineAtomically, KeepsTheFilePermissions)
{
    TempFolder folder;
    const std::string path = folder.write("gc", "10\n");
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    fs::permissions(fs::u8path(path), perms);
    writeLineAtomically(path, "20");
    EXPECT_EQ(fs::status(fs::u8path(path)).permissions() & fs::perms::all, perms);
}

}  // namespace
}  // namespace corvana::base
