// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/platform_file.h"

#include <cerrno>
#include <clocale>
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
#include <locale.h>
#include <sys/file.h>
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
    // Windows refuses to replace a file another program has open for a moment (a window reading
    // the library at its start, a virus scanner): such a refusal is waited out for a while.
    constexpr int kAttempts = 200;
    for (int attempt = 1;; ++attempt) {
        if (::MoveFileExW(from.c_str(), to.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0)
            return {};
        const DWORD error = ::GetLastError();
        if ((error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED &&
             error != ERROR_LOCK_VIOLATION) ||
            attempt == kAttempts)
            return std::error_code(static_cast<int>(error), std::system_category());
        ::Sleep(10);
    }
#else
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    return ec;
#endif
}

FileLock::~FileLock()
{
    unlock();
}

std::error_code FileLock::tryLock(const std::filesystem::path& path, bool& taken, bool create)
{
    taken = false;
#ifdef _WIN32
    if (m_handle == -1) {
        const HANDLE file =
            ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          create ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return std::error_code(static_cast<int>(::GetLastError()), std::system_category());
        m_handle = reinterpret_cast<std::intptr_t>(file);
    }
    OVERLAPPED whole = {};
    if (::LockFileEx(reinterpret_cast<HANDLE>(m_handle),
                     LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole) != 0)
        taken = true;
    else if (::GetLastError() != ERROR_LOCK_VIOLATION && ::GetLastError() != ERROR_IO_PENDING)
        return std::error_code(static_cast<int>(::GetLastError()), std::system_category());
#else
    if (m_handle == -1) {
        int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
        // A lock file another user made: reading is enough for flock.
        if (fd < 0 && errno == EACCES)
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return std::error_code(errno, std::generic_category());
        m_handle = fd;
    }
    // flock, not fcntl: an fcntl lock is the whole process's and any close of the file drops it.
    int result = 0;
    while ((result = ::flock(static_cast<int>(m_handle), LOCK_EX | LOCK_NB)) != 0 &&
           errno == EINTR) {
    }
    if (result == 0)
        taken = true;
    else if (errno != EWOULDBLOCK)
        return std::error_code(errno, std::generic_category());
#endif
    return {};
}

void FileLock::unlock()
{
    if (m_handle == -1)
        return;
#ifdef _WIN32
    const HANDLE file = reinterpret_cast<HANDLE>(m_handle);
    OVERLAPPED whole = {};
    ::UnlockFileEx(file, 0, 1, 0, &whole);
    ::CloseHandle(file);
#else
    // Closing the only descriptor of the open file releases its flock.
    ::close(static_cast<int>(m_handle));
#endif
    m_handle = -1;
}

QuietStandardError::QuietStandardError()
{
    std::fflush(stderr);
#ifdef _WIN32
    const int nowhere = ::_open("NUL", _O_WRONLY);
    if (nowhere < 0)
        return;
    m_saved = ::_dup(2);
    if (m_saved >= 0)
        ::_dup2(nowhere, 2);
    ::_close(nowhere);
#else
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0)
        return;
    m_saved = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
    if (m_saved >= 0)
        ::dup2(nowhere, 2);
    ::close(nowhere);
#endif
}

QuietStandardError::~QuietStandardError()
{
    if (m_saved < 0)
        return;
    std::fflush(stderr);
#ifdef _WIN32
    ::_dup2(m_saved, 2);
    ::_close(m_saved);
#else
    ::dup2(m_saved, 2);
    ::close(m_saved);
#endif
}

int syncFile(const std::filesystem::path& path)
{
    errno = 0;
#ifdef _WIN32
    // _commit needs a handle that may write.
    std::FILE* file = ::_wfopen(path.c_str(), L"r+b");
#else
    std::FILE* file = std::fopen(path.c_str(), "rb");
#endif
    if (file == nullptr)
        return errno != 0 ? errno : EIO;
    int failure = flushToDisk(file);
    if (std::fclose(file) != 0 && failure == 0)
        failure = errno != 0 ? errno : EIO;
    return failure;
}

#ifdef _WIN32
namespace {

// The wide text in the ANSI code page; empty when a character has no spelling there.
std::string ansiOf(const std::wstring& text)
{
    if (text.empty())
        return {};
    BOOL lost = FALSE;
    const int size =
        ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(),
                              static_cast<int>(text.size()), nullptr, 0, nullptr, &lost);
    if (size <= 0 || lost)
        return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()),
                          bytes.data(), size, nullptr, &lost);
    return lost ? std::string() : bytes;
}

}  // namespace
#endif

std::string narrowPath(const std::filesystem::path& path)
{
#ifdef _WIN32
    const std::wstring wide = path.wstring();
    if (std::string ansi = ansiOf(wide); !ansi.empty())
        return ansi;
    const DWORD size = ::GetShortPathNameW(wide.c_str(), nullptr, 0);
    if (size == 0)
        return {};
    std::wstring shortPath(size, L'\0');
    const DWORD length = ::GetShortPathNameW(wide.c_str(), shortPath.data(), size);
    if (length == 0 || length >= size)
        return {};
    shortPath.resize(length);
    return ansiOf(shortPath);
#else
    return path.u8string();
#endif
}

#ifdef _WIN32
CNumericLocale::CNumericLocale() : m_perThread(::_configthreadlocale(_ENABLE_PER_THREAD_LOCALE))
{
    if (const char* numeric = std::setlocale(LC_NUMERIC, nullptr))
        m_numeric = numeric;
    std::setlocale(LC_NUMERIC, "C");
}

CNumericLocale::~CNumericLocale()
{
    std::setlocale(LC_NUMERIC, m_numeric.empty() ? "C" : m_numeric.c_str());
    ::_configthreadlocale(m_perThread);
}
#else
// The whole C locale, glibc's own static object: a locale merged from the user's and C's numbers
// gets a composite name that glibc allocates and never frees (LeakSanitizer reports it), and the
// C library this serves reads nothing else of the locale than its numbers.
CNumericLocale::CNumericLocale() : m_c(::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0)))
{
    if (m_c != nullptr)
        m_previous = ::uselocale(static_cast<locale_t>(m_c));
}

CNumericLocale::~CNumericLocale()
{
    if (m_c == nullptr)
        return;
    ::uselocale(static_cast<locale_t>(m_previous));
    ::freelocale(static_cast<locale_t>(m_c));
}
#endif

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
