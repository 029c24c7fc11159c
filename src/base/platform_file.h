// The one place that knows the operating system's file calls: durable writes.
#pragma once

#include <filesystem>
#include <string>

namespace corvana::base::platform {

// Creates the file at the native path, writes the bytes and forces them to the disk.
// Returns 0 on success, else the errno value of the failing call; a partial file is removed.
int writeFileDurably(const std::filesystem::path& path, const std::string& bytes);

// Forces a folder's entries (a finished rename) to the disk where the platform allows it.
void syncFolder(const std::filesystem::path& folder);

}  // namespace corvana::base::platform
