// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/capacity_list.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/error.h"
#include "data/program_folder.h"
#include "error_matchers.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace corvana::data {
namespace {

using base::ErrorKind;
using test::failsWith;
using test::TempFolder;
using Entries = std::vector<std::string>;

TEST(CapacityList, LibraryLinesBecomeListTexts)
{
    const struct {
        const char* line;
        const char* listText;
        Entries entries;
    } cases[] = {
        {"10;15;20", ";10;15;20;", {"10", "15", "20"}},
        {";", ";", {}},
        {"", ";", {}},
        {"5;16.67;33.33", ";5;16.67;33.33;", {"5", "16.67", "33.33"}},
        {"10;;20", ";10;;20;", {"10", "", "20"}},
        {"10;", ";10;;", {"10", ""}},
        {";;", ";;;;", {"", "", ""}},
        {"10;10", ";10;10;", {"10", "10"}},  // duplicates a file holds stay
    };
    for (const auto& c : cases) {
        const CapacityList list = CapacityList::fromLibraryLine(c.line);
        EXPECT_EQ(list.listText(), c.listText) << c.line;
        EXPECT_EQ(list.entries(), c.entries) << c.line;
        EXPECT_EQ(list.empty(), c.entries.empty()) << c.line;
    }
}

TEST(CapacityList, MembershipComparesTexts)
{
    const CapacityList list = CapacityList::fromLibraryLine("10;15;16.67");
    EXPECT_TRUE(list.contains("10"));
    EXPECT_TRUE(list.contains("16.67"));
    EXPECT_FALSE(list.contains("010"));
    EXPECT_FALSE(list.contains("10.0"));
    EXPECT_FALSE(list.contains("1"));
    EXPECT_FALSE(list.contains("5"));
    EXPECT_FALSE(CapacityList().contains(""));
}

TEST(CapacityList, AppendAndRemoveKeepTheListTextWellFormed)
{
    CapacityList list = CapacityList::fromLibraryLine("10;15;20");
    list.append("25");
    EXPECT_EQ(list.listText(), ";10;15;20;25;");
    EXPECT_EQ(list.libraryLine(), "10;15;20;25");
    list.remove("15");
    EXPECT_EQ(list.listText(), ";10;20;25;");
    list.remove("99");
    EXPECT_EQ(list.listText(), ";10;20;25;");
    for (const char* entry : {"10", "20", "25"})
        list.remove(entry);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.libraryLine(), ";");

    const struct {
        const char* line;
        const char* removed;
        const char* listText;
    } removals[] = {
        {"a;b;a", "a", ";b;"},
        {"a;a;b", "a", ";a;b;"},  // adjacent copies overlap: one scan removes every other one
        {"1;10;100", "10", ";1;100;"},
        {"10;;20", "", ";10;20;"},
    };
    for (const auto& r : removals) {
        CapacityList l = CapacityList::fromLibraryLine(r.line);
        l.remove(r.removed);
        EXPECT_EQ(l.listText(), r.listText) << r.line << " - " << r.removed;
    }
}

TEST(CapacityList, EntriesThatWouldBreakTheListAreRefused)
{
    CapacityList list;
    for (const char* entry : {"1;2", ";", "5\n", "5\r"})
        EXPECT_TRUE(failsWith([&] { list.append(entry); }, ErrorKind::InvalidArgument)) << entry;
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(CapacityList::fromEntries({"10", "15"}).listText(), ";10;15;");
}

class LibraryFolder : public ::testing::Test {
protected:
    std::string gc() const { return ProgramFolder(folder.path()).commonLibrary(); }
    std::string fc() const { return ProgramFolder(folder.path()).splitLibrary(); }
    TempFolder folder;
};

TEST_F(LibraryFolder, LoadsAndSavesTheFirstLine)
{
    folder.write("CCP/CCDB/gc", "10;15;20\r\nignored\r\n");
    folder.write("CCP/CCDB/fc", "5;16.67;33.33\n");
    CapacityList common = LoadCapacityList(gc());
    EXPECT_EQ(common.listText(), ";10;15;20;");
    EXPECT_EQ(LoadCapacityList(fc()).entries(), (Entries{"5", "16.67", "33.33"}));

    common.append("25");
    SaveCapacityList(gc(), common);
    EXPECT_EQ(folder.read("CCP/CCDB/gc"), test::AsSaved("10;15;20;25\n"));
    EXPECT_EQ(LoadCapacityList(gc()), common);

    SaveCapacityList(fc(), CapacityList());
    EXPECT_EQ(folder.read("CCP/CCDB/fc"), test::AsSaved(";\n"));
    EXPECT_TRUE(LoadCapacityList(fc()).empty());
}

TEST_F(LibraryFolder, MissingOrEmptyLibrariesFail)
{
    EXPECT_TRUE(failsWith([&] { LoadCapacityList(gc()); }, ErrorKind::PathNotFound, gc()));
    folder.write("CCP/CCDB/fc", "");
    EXPECT_TRUE(failsWith([&] { LoadCapacityList(gc()); }, ErrorKind::FileNotFound, gc()));
    EXPECT_TRUE(failsWith([&] { LoadCapacityList(fc()); }, ErrorKind::InputPastEnd, fc()));
}

TEST_F(LibraryFolder, AFailedSaveKeepsTheOldLibrary)
{
    EXPECT_TRUE(
        failsWith([&] { SaveCapacityList(gc(), CapacityList()); }, ErrorKind::PathNotFound, gc()));

    const std::string path = folder.write("CCP/CCDB/gc", "10;15;20\n");
    fs::permissions(fs::u8path(path), fs::perms::owner_read);
    EXPECT_TRUE(failsWith([&] { SaveCapacityList(gc(), CapacityList::fromLibraryLine("30")); },
                          ErrorKind::PermissionDenied, gc()));
    EXPECT_EQ(LoadCapacityList(gc()).libraryLine(), "10;15;20");
    EXPECT_EQ(folder.listing("CCP/CCDB"), "gc");
}

// What another program added since this one read the library stays; this program's additions
// join it in their order, each once.
TEST_F(LibraryFolder, AdditionsJoinWhatTheFileHoldsNow)
{
    folder.write("CCP/CCDB/gc", "10;15;77\n");  // 77: another program's addition
    const CapacityList known = CapacityList::fromLibraryLine("10;15");
    const CapacityList saved = AddToCapacityLibrary(gc(), known, {"88", "77", "10.0"});
    EXPECT_EQ(saved.libraryLine(), "10;15;77;88;10.0");
    EXPECT_EQ(folder.read("CCP/CCDB/gc"), test::AsSaved("10;15;77;88;10.0\n"));

    // Nothing to add still writes what the file holds (and reads what others added).
    folder.write("CCP/CCDB/fc", "5;5\n");
    EXPECT_EQ(AddToCapacityLibrary(fc(), CapacityList(), {}).libraryLine(), "5;5");
    EXPECT_EQ(folder.read("CCP/CCDB/fc"), test::AsSaved("5;5\n"));
}

TEST_F(LibraryFolder, AMissingLibraryIsWrittenWithWhatThisProgramKnew)
{
    fs::create_directories(fs::u8path(folder.path() + "/CCP/CCDB"));
    const CapacityList saved =
        AddToCapacityLibrary(gc(), CapacityList::fromLibraryLine("10;15"), {"20"});
    EXPECT_EQ(saved.libraryLine(), "10;15;20");
    EXPECT_EQ(folder.read("CCP/CCDB/gc"), test::AsSaved("10;15;20\n"));
}

TEST_F(LibraryFolder, ALibraryThatCannotBeReadAtSaveIsLeftAsItIs)
{
    folder.write("CCP/CCDB/gc", "");
    EXPECT_TRUE(failsWith([&] { AddToCapacityLibrary(gc(), CapacityList(), {"20"}); },
                          ErrorKind::InputPastEnd, gc()));
    EXPECT_EQ(folder.read("CCP/CCDB/gc"), "");
}

}  // namespace
}  // namespace corvana::data
