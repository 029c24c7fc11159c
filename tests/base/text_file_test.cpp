// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/text_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "error_matchers.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace corvana::base {
namespace {

using test::failsWith;
using test::TempFolder;

// The line end a saved library line ends with: the platform's own, as Notepad writes it.
#ifdef _WIN32
const std::string kLineEnd = "\r\n";
#else
const std::string kLineEnd = "\n";
#endif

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

TEST(ReadSmallFile, GivesEveryByteUpToTheLimitAndRefusesOneMore)
{
    TempFolder folder;
    const std::string bytes("\xEF\xBB\xBFmonth,kwh\r\n\0\xD4\xC2\n", 17);
    const std::string path = folder.write("bills.csv", bytes);
    EXPECT_EQ(readSmallFile(path, bytes.size()), bytes);
    EXPECT_TRUE(failsWith([&] { readSmallFile(path, bytes.size() - 1); }, ErrorKind::FileTooLarge,
                          "文件过大：" + path));
    EXPECT_EQ(readSmallFile(folder.write("empty", ""), 0), "");
}

TEST(ReadSmallFile, FailuresNameTheFile)
{
    TempFolder folder;
    const std::string missing = folder.path() + "/missing.csv";
    EXPECT_TRUE(failsWith([&] { readSmallFile(missing, 100); }, ErrorKind::FileNotFound,
                          "文件未找到：" + missing));
    const std::string noFolder = folder.path() + "/nowhere/bills.csv";
    EXPECT_TRUE(
        failsWith([&] { readSmallFile(noFolder, 100); }, ErrorKind::PathNotFound, noFolder));
}

// None of them is opened: a FIFO would block until a writer came, /dev/zero would never end.
TEST(ReadSmallFile, AFolderAFifoOrADeviceIsRefusedAsNoRegularFile)
{
    TempFolder folder;
    std::vector<std::string> paths = {folder.path() + "/sub"};
    fs::create_directory(fs::u8path(paths.back()));
#ifndef _WIN32
    paths.push_back(folder.path() + "/fifo");
    ASSERT_EQ(::mkfifo(paths.back().c_str(), 0600), 0);
    paths.emplace_back("/dev/zero");
#endif
    for (const std::string& path : paths)
        EXPECT_TRUE(failsWith([&] { readSmallFile(path, 100); }, ErrorKind::NotARegularFile,
                              "不是普通文件：" + path))
            << path;
}

TEST(WriteLineAtomically, ReplacesTheContentAndLeavesNoTemporaryFile)
{
    TempFolder folder;
    const std::string path = folder.write("CCDB/gc", "10;15;20\n");
    // Over an existing file: on Windows a plain rename would refuse the existing target.
    writeLineAtomically(path, "10;15;20;25");
    EXPECT_EQ(folder.read("CCDB/gc"), "10;15;20;25" + kLineEnd);
    writeLineAtomically(folder.path() + "/CCDB/fc", ";");
    EXPECT_EQ(folder.read("CCDB/fc"), ";" + kLineEnd);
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
                          ErrorKind::NotARegularFile, folder.path() + "/CCDB/fc"));
    EXPECT_EQ(folder.listing("CCDB"), "fc gc");
}

// POSIX permission bits, symbolic links, devices and FIFOs: what Windows has none of.
#ifndef _WIN32
TEST(WriteLineAtomically, KeepsTheFilePermissions)
{
    TempFolder folder;
    const std::string path = folder.write("gc", "10\n");
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    fs::permissions(fs::u8path(path), perms);
    writeLineAtomically(path, "20");
    EXPECT_EQ(fs::status(fs::u8path(path)).permissions() & fs::perms::all, perms);
}

#endif

TEST(ReadFirstLine, ALineBeyondTheLimitIsAnErrorNamingTheFile)
{
    TempFolder folder;
    const std::string fits = folder.write("fits", std::string(16, '7') + "\nsecond line");
    EXPECT_EQ(readFirstLine(fits, 16), std::string(16, '7'));
    const std::string marked = folder.write("marked", "\xEF\xBB\xBF" + std::string(16, '7'));
    EXPECT_EQ(readFirstLine(marked, 16), std::string(16, '7'));  // the mark does not count
    const std::string tooLong = folder.write("long", std::string(17, '7'));
    EXPECT_TRUE(failsWith([&] { readFirstLine(tooLong, 16); }, ErrorKind::LineTooLong,
                          "文件首行过长：" + tooLong));
    // A library of 100 MB without a line break is refused after its first mebibyte.
    const std::string huge = folder.write("gc", std::string(kLibraryLineLimit + 1, '1'));
    EXPECT_TRUE(failsWith([&] { readFirstLine(huge, kLibraryLineLimit); }, ErrorKind::LineTooLong));
}

// A program folder whose gc is a link to a library several folders share.
#ifndef _WIN32
TEST(WriteLineAtomically, ALinkedFileIsReplacedWhereItLivesAndStaysALink)
{
    TempFolder folder;
    const std::string shared = folder.write("shared/gc", "10;15\n");
    fs::create_directories(fs::u8path(folder.path() + "/CCP/CCDB"));
    const fs::path link = fs::u8path(folder.path() + "/CCP/CCDB/gc");
    fs::create_symlink("../../shared/gc", link);
    const fs::path chained = fs::u8path(folder.path() + "/gc-link");
    fs::create_symlink(link, chained);

    writeLineAtomically(chained.u8string(), "10;15;20");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(chained));
    EXPECT_EQ(folder.read("shared/gc"), "10;15;20\n");
    EXPECT_EQ(folder.listing("shared"), "gc");

    // A link to nothing yet: the first save creates the file it names.
    fs::create_symlink("../../shared/fc", fs::u8path(folder.path() + "/CCP/CCDB/fc"));
    writeLineAtomically(folder.path() + "/CCP/CCDB/fc", "5");
    EXPECT_EQ(folder.read("shared/fc"), "5\n");
}

TEST(WriteLineAtomically, NeverReplacesADeviceAFifoOrALinkLoop)
{
    TempFolder folder;
    const fs::path device = fs::u8path(folder.path() + "/sheet.bmp");
    fs::create_symlink("/dev/null", device);
    EXPECT_TRUE(failsWith([&] { writeFileAtomically(device.u8string(), "BM"); },
                          ErrorKind::NotARegularFile, "不是普通文件：/dev/null"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_symlink(device));

#ifndef _WIN32
    const std::string fifo = folder.path() + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_TRUE(
        failsWith([&] { writeLineAtomically(fifo, "1"); }, ErrorKind::NotARegularFile, fifo));
    EXPECT_TRUE(fs::is_fifo(fs::u8path(fifo)));
#endif

    const fs::path loop = fs::u8path(folder.path() + "/loop");
    fs::create_symlink(loop.filename(), loop);
    EXPECT_TRUE(
        failsWith([&] { writeLineAtomically(loop.u8string(), "1"); }, ErrorKind::NotARegularFile));
    EXPECT_EQ(folder.listing(""), "fifo loop sheet.bmp");
}

#endif

TEST(FileErrorKind, HowFileSystemFailuresRead)
{
    const struct {
        std::errc error;
        ErrorKind kind;
    } cases[] = {
        {std::errc::no_space_on_device, ErrorKind::DiskFull},
        {std::errc::permission_denied, ErrorKind::PermissionDenied},
        {std::errc::read_only_file_system, ErrorKind::PermissionDenied},
        {std::errc::no_such_file_or_directory, ErrorKind::PathNotFound},
        {std::errc::io_error, ErrorKind::DeviceIoError},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileErrorKind(std::make_error_code(c.error)), c.kind)
            << std::make_error_code(c.error).message();
#ifndef _WIN32
    EXPECT_EQ(FileErrorKind(std::error_code(EDQUOT, std::generic_category())), ErrorKind::DiskFull);
#endif
    EXPECT_EQ(ErrorKindText(ErrorKind::DiskFull).text(), "磁盘已满");
}

TEST(RemoveStaleTemporaries, OnlyOldTemporariesOfTheNamedFileGo)
{
    TempFolder folder;
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {".gc.tmp-0123456789ab", ".fc.tmp-0123456789ab", ".gc.tmp-fresh"})
        folder.write(std::string("CCDB/") + name, "10;15");
    folder.write("CCDB/gc", "10\n");
    fs::create_directory(fs::u8path(folder.path() + "/CCDB/.gc.tmp-folder"));
    for (const char* name : {".gc.tmp-0123456789ab", ".fc.tmp-0123456789ab", "gc"})
        fs::last_write_time(fs::u8path(folder.path() + "/CCDB/" + name), old);
#ifndef _WIN32
    // Windows keeps a folder's own times out of reach of the standard library.
    fs::last_write_time(fs::u8path(folder.path() + "/CCDB/.gc.tmp-folder"), old);
#endif

    removeStaleTemporaries(folder.path() + "/CCDB", "gc");
    // A fresh one may be another program's save in progress; a folder is no temporary file.
    EXPECT_EQ(folder.listing("CCDB"), ".fc.tmp-0123456789ab .gc.tmp-folder .gc.tmp-fresh gc");
    removeStaleTemporaries(folder.path() + "/nowhere", "gc");  // nothing to do, no error
}

// Programs that change a library one after another: a second holder waits, then gives up naming
// the file; the lock is free again once its holder is gone (as it is when a program is killed).
TEST(DataFileLock, ASecondHolderWaitsThenGivesUpNamingTheFile)
{
    TempFolder folder;
    const std::string gc = folder.write("CCP/CCDB/gc", "10\n");
    {
        const DataFileLock first(gc);
        EXPECT_TRUE(failsWith([&] { DataFileLock second(gc, std::chrono::milliseconds(30)); },
                              ErrorKind::FileInUse, "文件正被另一个程序使用：" + gc));
        // Another file of the folder has a lock of its own.
        EXPECT_NO_THROW(DataFileLock(folder.path() + "/CCP/CCDB/fc", std::chrono::milliseconds(0)));
    }
    EXPECT_NO_THROW(DataFileLock(gc, std::chrono::milliseconds(0)));
    EXPECT_EQ(folder.listing("CCP/CCDB"), ".fc.lock .gc.lock gc");
}

// A library shared by several program folders through links is one library: its lock lies beside
// the file the links name.
#ifndef _WIN32
TEST(DataFileLock, ALinkedFileIsLockedWhereItLives)
{
    TempFolder folder;
    const std::string shared = folder.write("shared/gc", "10\n");
    fs::create_directories(fs::u8path(folder.path() + "/CCP/CCDB"));
    const std::string link = folder.path() + "/CCP/CCDB/gc";
    fs::create_symlink("../../shared/gc", fs::u8path(link));

    const DataFileLock throughLink(link);
    EXPECT_TRUE(failsWith([&] { DataFileLock direct(shared, std::chrono::milliseconds(0)); },
                          ErrorKind::FileInUse, shared));
    EXPECT_EQ(folder.listing("shared"), ".gc.lock gc");
    EXPECT_EQ(folder.listing("CCP/CCDB"), "gc");
}
#endif

// A reader locks only where a program has made the lock file: reading leaves nothing behind.
TEST(DataFileLock, AReaderMakesNoLockFile)
{
    TempFolder folder;
    const std::string gc = folder.write("CCP/CCDB/gc", "10\n");
    using LockFile = DataFileLock::LockFile;
    EXPECT_TRUE(
        failsWith([&] { DataFileLock(gc, std::chrono::milliseconds(0), LockFile::MustExist); },
                  ErrorKind::FileNotFound, ".gc.lock"));
    EXPECT_EQ(folder.listing("CCP/CCDB"), "gc");
    {
        const DataFileLock writer(gc);
        EXPECT_TRUE(
            failsWith([&] { DataFileLock(gc, std::chrono::milliseconds(20), LockFile::MustExist); },
                      ErrorKind::FileInUse, gc));
    }
    EXPECT_NO_THROW(DataFileLock(gc, std::chrono::milliseconds(0), LockFile::MustExist));
}

TEST(DataFileLock, AFolderThatCannotHoldTheLockFailsLikeASave)
{
    TempFolder folder;
    EXPECT_TRUE(failsWith([&] { DataFileLock lock(folder.path() + "/none/gc"); },
                          ErrorKind::PathNotFound, folder.path() + "/none/gc"));
}

}  // namespace
}  // namespace corvana::base
