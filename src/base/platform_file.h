// The one place that knows the operating system's own calls: durable writes, replacing a file by
// another, the disk-quota error, the ANSI code page of Simplified Chinese Windows (GB18030) for
// data written there, and what a command-line program gets from the system (its arguments in
// UTF-8, its own folder, standard streams that write bytes as they are).
#pragma once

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
