#include "base/platform_file.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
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

int writeFileDurably(const std::filesystem::path& path, const std::string& bytes)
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

}  // namespace corvana::base::platform
