// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/text_file.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <system_error>
#include <thread>

#include "base/error.h"
#include "base/platform_file.h"

namespace fs = std::filesystem;

namespace corvana::base {

namespace {

bool isFolder(const fs::path& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

fs::path folderOf(const fs::path& path)
{
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

ErrorKind kindOf(const std::error_code& error)
{
    return FileErrorKind(error);
}

constexpr const char* kTemporaryMark = ".tmp-";

std::string temporaryName(const fs::path& target)
{
    static std::mt19937_64 generator{std::random_device{}()};
    static const char hex[] = "0123456789abcdef";
    std::string suffix;
    auto bits = generator();
    for (int i = 0; i < 12; ++i, bits >>= 4U)
        suffix += hex[bits & 15U];
    return "." + target.filename().u8string() + kTemporaryMark + suffix;
}

// The file a path finally names, symbolic links followed (the last one may name a file that
// does not exist yet: the save then creates it there). A loop of links is no file at all.
fs::path followLinks(const fs::path& path, const std::string& shown)
{
    fs::path current = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(current, ec)))
            return current;
        const fs::path target = fs::read_symlink(current, ec);
        if (ec)
            throw Error(kindOf(ec), shown);
        current = target.is_absolute() ? target : folderOf(current) / target;
    }
    throw Error(ErrorKind::NotARegularFile, shown);
}

}  // namespace

// Compared as portable conditions: on Windows the file system reports its own error codes.
ErrorKind FileErrorKind(const std::error_code& error)
{
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system || error == std::errc::is_a_directory)
        return ErrorKind::PermissionDenied;
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return ErrorKind::PathNotFound;
    if (error == std::errc::no_space_on_device || platform::isQuotaExceeded(error))
        return ErrorKind::DiskFull;
    return ErrorKind::DeviceIoError;
}

namespace {

// The regular file at the UTF-8 path, opened to read its bytes; what keeps it from being read is
// named as the original platform names it.
std::ifstream openToRead(const std::string& path, bool onlyRegular)
{
    const fs::path file = fs::u8path(path);
    if (!isFolder(folderOf(file)))
        throw Error(ErrorKind::PathNotFound, path);
    // A folder, a FIFO or a device is no data file and is never opened: a FIFO would wait for a
    // writer, and /dev/zero would never end. The model files' reader names them as the original
    // platform did, as a file not found.
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::is_regular_file(status))
        throw Error(onlyRegular && fs::exists(status) ? ErrorKind::NotARegularFile
                                                      : ErrorKind::FileNotFound,
                    path);

    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw Error(ErrorKind::PermissionDenied, path);
    return in;
}

}  // namespace

std::string readFirstLine(const std::string& path, std::size_t limit)
{
    std::ifstream in = openToRead(path, false);

    std::string line;
    std::istreambuf_iterator<char> it(in);
    const std::istreambuf_iterator<char> end;
    if (it == end)
        throw Error(ErrorKind::InputPastEnd, path);
    // A byte order mark does not count towards the limit.
    const std::size_t allowed = limit + 3;
    for (; it != end; ++it) {
        const char c = *it;
        if (c == '\n' || c == '\r')
            break;
        if (line.size() == allowed)
            throw Error(ErrorKind::LineTooLong, path);
        line += c;
    }
    if (in.bad())
        throw Error(ErrorKind::DeviceIoError, path);
    if (line.rfind("\xEF\xBB\xBF", 0) == 0)
        line.erase(0, 3);
    if (line.size() > limit)
        throw Error(ErrorKind::LineTooLong, path);
    return line;
}

std::string readSmallFile(const std::string& path, std::size_t limit)
{
    std::ifstream in = openToRead(path, true);
    // One byte beyond the limit tells a file that is too large from one that just fits.
    std::string bytes(limit + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        throw Error(ErrorKind::DeviceIoError, path);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > limit)
        throw Error(ErrorKind::FileTooLarge, path);
    return bytes;
}

namespace {

// The file a save replaces, checked before anything is written.
struct SaveTarget {
    fs::path file;
    fs::path folder;
    fs::file_status old;
    bool exists = false;
};

SaveTarget checkedTarget(const std::string& path)
{
    SaveTarget target;
    target.file = followLinks(fs::u8path(path), path);
    // Failures name the file the user knows; a refused special file is named as what it is.
    target.folder = folderOf(target.file);
    if (!isFolder(target.folder))
        throw Error(ErrorKind::PathNotFound, path);

    std::error_code ec;
    target.old = fs::status(target.file, ec);
    target.exists = fs::exists(target.old);
    if (target.exists) {
        if (!fs::is_regular_file(target.old))
            throw Error(ErrorKind::NotARegularFile, target.file.u8string());
        // Renaming over a file ignores its own permissions; honour a read-only file explicitly.
        if ((target.old.permissions() & fs::perms::owner_write) == fs::perms::none)
            throw Error(ErrorKind::PermissionDenied, path);
    }
    return target;
}

void putInPlace(const fs::path& temporary, const SaveTarget& target, const std::string& path)
{
    std::error_code ec;
    if (target.exists)
        fs::permissions(temporary, target.old.permissions(), ec);

    ec = platform::replaceFile(temporary, target.file);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw Error(kindOf(ec), path);
    }
    platform::syncFolder(target.folder);
}

}  // namespace

void writeFileAtomically(const std::string& path, std::string_view bytes)
{
    const SaveTarget target = checkedTarget(path);
    const fs::path temporary = target.folder / fs::u8path(temporaryName(target.file));
    if (const int failure = platform::writeFileDurably(temporary, bytes); failure != 0)
        throw Error(kindOf(std::error_code(failure, std::generic_category())), path);
    putInPlace(temporary, target, path);
}

void writeFileAtomicallyBy(const std::string& path,
                           const std::function<void(const fs::path& temporary)>& write)
{
    const SaveTarget target = checkedTarget(path);
    const fs::path temporary = target.folder / fs::u8path(temporaryName(target.file));
    // Made empty first, so that a folder that takes no file fails as the file system says why.
    if (const int failure = platform::writeFileDurably(temporary, {}); failure != 0)
        throw Error(kindOf(std::error_code(failure, std::generic_category())), path);
    try {
        write(temporary);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    if (const int failure = platform::syncFile(temporary); failure != 0) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw Error(kindOf(std::error_code(failure, std::generic_category())), path);
    }
    putInPlace(temporary, target, path);
}

DataFileLock::DataFileLock(const std::string& path, std::chrono::milliseconds wait,
                           LockFile lockFile)
{
    const bool create = lockFile == LockFile::Create;
    const fs::path file = followLinks(fs::u8path(path), path);
    const fs::path folder = folderOf(file);
    if (!isFolder(folder))
        throw Error(ErrorKind::PathNotFound, path);
    const fs::path lockPath = folder / fs::u8path("." + file.filename().u8string() + ".lock");
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        bool taken = false;
        if (const std::error_code ec = m_lock.tryLock(lockPath, taken, create)) {
            if (!create && ec == std::errc::no_such_file_or_directory)
                throw Error(ErrorKind::FileNotFound, lockPath.u8string());
            throw Error(kindOf(ec), path);
        }
        if (taken)
            return;
        if (std::chrono::steady_clock::now() >= deadline)
            throw Error(ErrorKind::FileInUse, path);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void writeLineAtomically(const std::string& path, const std::string& line)
{
#ifdef _WIN32
    const std::string lineEnd = "\r\n";
#else
    const std::string lineEnd = "\n";
#endif
    writeFileAtomically(path, line + lineEnd);
}

bool pathExists(const std::string& path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(fs::u8path(path), ec);
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
        return true;
    return fs::exists(status);
}

void removeStaleTemporaries(const std::string& folder, const std::string& fileName,
                            std::chrono::seconds age)
{
    const std::string prefix = "." + fileName + kTemporaryMark;
    std::error_code ec;
    fs::directory_iterator it(fs::u8path(folder), ec);
    if (ec)
        return;
    const auto now = fs::file_time_type::clock::now();
    for (const fs::directory_entry& entry : it) {
        std::error_code entryError;
        if (entry.path().filename().u8string().rfind(prefix, 0) != 0 ||
            !entry.is_regular_file(entryError))
            continue;
        const auto written = entry.last_write_time(entryError);
        if (!entryError && now - written >= age)
            fs::remove(entry.path(), entryError);
    }
}

}  // namespace corvana::base
