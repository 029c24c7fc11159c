// SPDX-License-Identifier: GPL-3.0-or-later
// The one place that knows the operating system's own calls: durable writes, replacing a file by
// another, an exclusive lock between programs, the disk-quota error, the ANSI code page of
// Simplified Chinese Windows (GB18030) for data written there, and what a command-line program gets
// from the system (its arguments in UTF-8, its own folder, standard streams that write bytes as
// they are).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace corvana::base::platform {

// Creates the file at the native path, writes the bytes and forces them to the disk.
// Returns 0 on success, else the errno value of the failing call; a partial file is removed.
int writeFileDurably(const std::filesystem::path& path, std::string_view bytes);

// Puts `from` in the place of `to` in one step, replacing an existing `to` (Windows refuses a
// plain rename onto an existing file). Returns the error, none on success.
std::error_code replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// An exclusive lock on a file, shared by every program that locks the same file (flock on POSIX,
// LockFileEx on Windows). The system drops it with its process, so a killed program never blocks
// the next one.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Opens the file (creating it empty when missing and `create` is set) and takes the lock if
    // no one holds it. Returns the error of opening the file; `taken` tells whether the lock is
    // now held.
    std::error_code tryLock(const std::filesystem::path& path, bool& taken, bool create = true);
    void unlock();

private:
    std::intptr_t m_handle = -1;  // a file descriptor, or a Windows HANDLE
};

// Standard error sent nowhere while the object lives: for the few libraries that write their
// own diagnostics straight to it (libpng on a damaged picture) where the program reports the
// failure itself. Standard error is the process's, so only a single-threaded caller may use it.
class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_saved = -1;  // a duplicate of the standard error's descriptor
};

// Forces the content of a file that something else wrote (a library writing by name) to the
// disk. Returns 0 on success, else the errno value of the failing call.
int syncFile(const std::filesystem::path& path);

// The path of an existing file or folder as the C runtime's narrow calls (fopen, open) take it,
// for a C library that opens files by a char* name: UTF-8 on POSIX; on Windows the ANSI code
// page's bytes, through the short 8.3 name of a folder that has no spelling in it (a user's
// Chinese folder on an English system). Empty when neither exists.
std::string narrowPath(const std::filesystem::path& path);

// Numbers printed and read in C's form ("174.97") on the calling thread while the object lives,
// whatever the user's locale (a decimal comma): for a C library that writes a file's numbers with
// printf. Other threads keep their locale.
class CNumericLocale {
public:
    CNumericLocale();
    ~CNumericLocale();
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
#ifdef _WIN32
    int m_perThread = 0;    // the thread's former _configthreadlocale setting
    std::string m_numeric;  // its former LC_NUMERIC
#else
    void* m_c = nullptr;         // the C locale in force (locale_t)
    void* m_previous = nullptr;  // the thread's locale before (locale_t)
#endif
};

// Forces a folder's entries (a finished rename) to the disk where the platform allows it.
void syncFolder(const std::filesystem::path& folder);

// Whether the error is the platform's "disk quota exceeded" (a full disk for this user).
bool isQuotaExceeded(const std::error_code& error);

// GB18030 bytes as UTF-8; a byte sequence that is no GB18030 character becomes U+FFFD.
std::string gb18030ToUtf8(std::string_view bytes);

// The program's arguments after its name, in UTF-8 (Windows passes main() the ANSI code page).
std::vector<std::string> commandLineArguments(int argc, char* argv[]);
// The folder the running program lives in, UTF-8 with "/" separators.
std::string executableFolder(const char* argv0);
// Standard output and error write their bytes unchanged: a Windows console stream would turn
// every "\n" into "\r\n" (and a CSV's "\r\n" into "\r\r\n").
void useBinaryStandardStreams();

}  // namespace corvana::base::platform
