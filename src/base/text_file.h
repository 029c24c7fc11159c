// SPDX-License-Identifier: GPL-3.0-or-later
// The program folder's one-line text files (model files, capacity libraries, the contact line):
// read the first line, and replace a file's content without ever leaving it half written.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/error.h"
#include "base/platform_file.h"

namespace corvana::base {

// How long a first line may be. The data files hold a handful of fields or capacities by nature;
// a longer line is a damaged or foreign file, and reading it whole would cost memory in
// proportion to whatever was put there.
inline constexpr std::size_t kLibraryLineLimit = std::size_t{1} << 20;  // 1 MiB
inline constexpr std::size_t kShortLineLimit = 4096;                    // model files, contact

// The first line of the file at the UTF-8 path, without its line end ("\r\n", "\n" or "\r").
// A UTF-8 byte order mark is dropped; other bytes are kept as they are (ANSI files load).
// Fails with 文件未找到 / 路径未找到 / 权限被拒绝 naming the path, with 输入超出文件尾 when the
// file holds no line at all, and with 文件首行过长 when the line is longer than `limit` bytes.
std::string readFirstLine(const std::string& path, std::size_t limit = kShortLineLimit);

// The whole content of the small data file at the UTF-8 path (a bills file), bytes as they are.
// Fails like readFirstLine naming the path, but with 不是普通文件 for a folder, FIFO or device
// (never opened: a FIFO would block, /dev/zero never end), and with 文件过大 when it holds more
// than `limit` bytes: such a file is no data file of its kind, and reading it would cost memory in
// proportion to whatever was put there.
std::string readSmallFile(const std::string& path, std::size_t limit);

// Replaces the file's content by `bytes`: written to a temporary file in the target's folder,
// flushed to disk and renamed over the old file, so that a failure at any point leaves the old
// content in place. A symbolic link is followed and the file it names is replaced (a library
// shared by several program folders stays shared). Only a regular file is ever replaced: a
// device, FIFO or folder at the path is refused with 不是普通文件 naming it. A file without
// write permission counts as read-only and is refused like on the original platform; a full
// disk is 磁盘已满. Failures name the file.
void writeFileAtomically(const std::string& path, std::string_view bytes);

// writeFileAtomically for a file that a library writes itself, by its name (a workbook): `write`
// makes the whole file at the temporary path it is handed, in the target's folder (an empty file
// is there already), and throws when it cannot; the temporary is then removed. Checks, flushing,
// renaming and the failures' names are writeFileAtomically's.
void writeFileAtomicallyBy(
    const std::string& path,
    const std::function<void(const std::filesystem::path& temporary)>& write);

// The lock of a data file that several programs read, change and write back (a capacity
// library): a lock file beside the file the path finally names (".gc.lock" beside "gc"), so that
// a library shared through symbolic links is locked wherever it is reached from. Taking it waits
// while another program holds it, at most `wait` (a save holds it for milliseconds; a program
// stopped in a debugger must not freeze every other one), then fails with 文件正被另一个程序使用
// naming the file. A lock file that cannot be made fails like a save would, naming the file.
class DataFileLock {
public:
    // A reader takes the lock only where some program has made the lock file (MustExist), so
    // that reading leaves nothing behind; it fails with 文件未找到 where there is none.
    enum class LockFile { Create, MustExist };

    explicit DataFileLock(const std::string& path,
                          std::chrono::milliseconds wait = std::chrono::seconds(10),
                          LockFile lockFile = LockFile::Create);

private:
    platform::FileLock m_lock;
};

// writeFileAtomically of `line` and the platform's line end.
void writeLineAtomically(const std::string& path, const std::string& line);

// How a failure of the file system reads to the user: 权限被拒绝, 路径未找到, 磁盘已满 (also
// for a full quota), else 设备 I/O 错误.
ErrorKind FileErrorKind(const std::error_code& error);

// Whether something exists at the path, symbolic links followed (a link to nothing is nothing).
// A path that cannot be examined counts as existing: callers use this to decide that a file is
// safe to create.
bool pathExists(const std::string& path);

// The temporary files a killed program left beside `fileName` in `folder` (".gc.tmp-…"), older
// than `age` so that another program's save in progress is left alone, are removed; failures to
// remove are ignored.
void removeStaleTemporaries(const std::string& folder, const std::string& fileName,
                            std::chrono::seconds age = std::chrono::seconds(60));

}  // namespace corvana::base
