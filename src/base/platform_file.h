// The one place that knows the operating system's own calls: durable writes, the disk-quota
// error, and the ANSI code page of Simplified Chinese Windows (GB18030) for data written there.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace corvana::base::platform {

// Creates the file at the native path, writes the bytes and forces them to the disk.
// Returns 0 on success, else the errno value of the failing call; a partial file is removed.
int writeFileDurably(const std::filesystem::path& path, std::string_view bytes);

// Forces a folder's entries (a finished rename) to the disk where the platform allows it.
void syncFolder(const std::filesystem::path& folder);

// Whether the error is the platform's "disk quota exceeded" (a full disk for this user).
bool isQuotaExceeded(const std::error_code& error);

// GB18030 bytes as UTF-8; a byte sequence that is no GB18030 character becomes U+FFFD.
std::string gb18030ToUtf8(std::string_view bytes);

}  // namespace corvana::base::platform
