#include "base/text_file.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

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

// Compared as portable conditions: on Windows the file system reports its own error codes.
ErrorKind kindOf(const std::error_code& error)
{
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system || error == std::errc::is_a_directory)
        return ErrorKind::PermissionDenied;
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return ErrorKind::PathNotFound;
    return ErrorKind::DeviceIoError;
}

std::string temporaryName(const fs::path& target)
{
    static std::mt19937_64 generator{std::random_device{}()};
    static const char hex[] = "0123456789abcdef";
    std::string suffix;
    auto bits = generator();
    for (int i = 0; i < 12; ++i, bits >>= 4U)
        suffix += hex[bits & 15U];
    return "." + target.filename().u8string() + ".tmp-" + suffix;
}

}  // namespace

std::string readFirstLine(const std::string& path)
{
    const fs::path file = fs::u8path(path);
    if (!isFolder(folderOf(file)))
        throw Error(ErrorKind::PathNotFound, path);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        throw Error(ErrorKind::FileNotFound, path);

    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw Error(ErrorKind::PermissionDenied, path);

    std::string line;
    std::istreambuf_iterator<char> it(in);
    const std::istreambuf_iterator<char> end;
    if (it == end)
        throw Error(ErrorKind::InputPastEnd, path);
    for (; it != end; ++it) {
        const char c = *it;
        if (c == '\n' || c == '\r')
            break;
        line += c;
    }
    if (in.bad())
        throw Error(ErrorKind::DeviceIoError, path);
    if (line.rfind("\xEF\xBB\xBF", 0) == 0)
        line.erase(0, 3);
    return line;
}

void writeLineAtomically(const std::string& path, const std::string& line)
{
    const fs::path file = fs::u8path(path);
    const fs::path folder = folderOf(file);
    if (!isFolder(folder))
        throw Error(ErrorKind::PathNotFound, path);

    std::error_code ec;
    const fs::file_status old = fs::status(file, ec);
    const bool exists = fs::exists(old);
    if (exists) {
        if (!fs::is_regular_file(old))
            throw Error(ErrorKind::PermissionDenied, path);
        // Renaming over a file ignores its own permissions; honour a read-only file explicitly.
        if ((old.permissions() & fs::perms::owner_write) == fs::perms::none)
            throw Error(ErrorKind::PermissionDenied, path);
    }

#ifdef _WIN32
    const std::string lineEnd = "\r\n";
#else
    const std::string lineEnd = "\n";
#endif
    const fs::path temporary = folder / fs::u8path(temporaryName(file));
    if (const int failure = platform::writeFileDurably(temporary, line + lineEnd); failure != 0)
        throw Error(kindOf(std::error_code(failure, std::generic_category())), path);
    if (exists)
        fs::permissions(temporary, old.permissions(), ec);

    fs::rename(temporary, file, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw Error(kindOf(ec), path);
    }
    platform::syncFolder(folder);
}

}  // namespace corvana::base
