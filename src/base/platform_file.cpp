#include "base/platform_file.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#ifdef _WIN32
// windows.h first: the other system headers build on its definitions.
#include <windows.h>
// (keep the order)
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#else
#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>
#endif

namespace corvana::base::platform {

namespace {

int flushToDisk(std::FILE* file)
{
#ifdef _WIN32
    return _commit(_fileno(file)) == 0 ? 0 : errno;
#else
    return ::fsync(::fileno(file)) == 0 ? 0 : errno;
#endif
}

}  // namespace

int writeFileDurably(const std::filesystem::path& path, std::string_view bytes)
{
    errno = 0;
#ifdef _WIN32
    std::FILE* file = ::_wfopen(path.c_str(), L"wb");
#else
    std::FILE* file = std::fopen(path.c_str(), "wb");
#endif
    if (file == nullptr)
        return errno != 0 ? errno : EIO;
    int failure = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        failure = errno != 0 ? errno : EIO;
    if (failure == 0 && std::fflush(file) != 0)
        failure = errno != 0 ? errno : EIO;
    if (failure == 0)
        failure = flushToDisk(file);
    if (std::fclose(file) != 0 && failure == 0)
        failure = errno != 0 ? errno : EIO;
    if (failure != 0) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    return failure;
}

std::error_code replaceFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
#ifdef _WIN32
    // Replaces an existing target in one step and returns only once the move is on the disk.
    if (::MoveFileExW(from.c_str(), to.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0)
        return {};
    return std::error_code(static_cast<int>(::GetLastError()), std::system_category());
#else
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    return ec;
#endif
}

void syncFolder(const std::filesystem::path& folder)
{
#ifdef _WIN32
    (void)folder;  // NTFS makes a finished MoveFileEx durable on its own
#else
    const int fd = ::open(folder.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

bool isQuotaExceeded(const std::error_code& error)
{
#ifdef _WIN32
    (void)error;
    return false;  // Windows reports a full quota as a full disk
#else
    return error.category() == std::generic_category() && error.value() == EDQUOT;
#endif
}

namespace {

constexpr const char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

std::string gb18030ToUtf8(std::string_view bytes)
{
    if (bytes.empty())
        return {};
#ifdef _WIN32
    // GB18030 where the system has it; else GBK (936), the ANSI code page of Simplified Chinese
    // Windows, which holds every character such data was written in (Wine has only GBK).
    constexpr UINT kGb18030 = 54936;
    constexpr UINT kGbk = 936;
    UINT codePage = kGb18030;
    int wide = ::MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()),
                                     nullptr, 0);
    if (wide <= 0) {
        codePage = kGbk;
        wide = ::MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()),
                                     nullptr, 0);
    }
    if (wide <= 0)
        return kReplacement;
    std::wstring text(static_cast<std::size_t>(wide), L'\0');
    ::MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                          wide);
    const int size =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, utf8.data(), size, nullptr, nullptr);
    return utf8;
#else
    const iconv_t converter = ::iconv_open("UTF-8", "GB18030");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return kReplacement;
    std::string utf8;
    std::string input(bytes);
    char* in = input.data();
    std::size_t inLeft = input.size();
    char buffer[256];
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t done = ::iconv(converter, &in, &inLeft, &out, &outLeft);
        utf8.append(buffer, static_cast<std::size_t>(out - buffer));
        if (done != static_cast<std::size_t>(-1))
            continue;
        if (errno == E2BIG)
            continue;
        // An invalid or cut-off sequence: one replacement character for its first byte.
        utf8 += kReplacement;
        ++in;
        --inLeft;
    }
    ::iconv_close(converter);
    return utf8;
#endif
}

#ifdef _WIN32
namespace {

std::string utf8Of(const wchar_t* text)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();  // the terminating zero
    return utf8;
}

}  // namespace
#endif

std::vector<std::string> commandLineArguments(int argc, char* argv[])
{
    std::vector<std::string> arguments;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    for (int i = 1; wide != nullptr && i < count; ++i)
        arguments.push_back(utf8Of(wide[i]));
    ::LocalFree(wide);
#else
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
#endif
    return arguments;
}

std::string executableFolder(const char* argv0)
{
    std::error_code ec;
#ifdef _WIN32
    (void)argv0;
    std::wstring name(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()))) ==
           name.size())
        name.resize(name.size() * 2);
    name.resize(length);
    const std::filesystem::path program(name);
#else
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        program = std::filesystem::absolute(std::filesystem::u8path(argv0), ec);
#endif
    return program.parent_path().generic_u8string();
}

void useBinaryStandardStreams()
{
#ifdef _WIN32
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
#endif
}

}  // namespace corvana::base::platform
