// The program folder's one-line text files (model files, capacity libraries, the contact line):
// read the first line, and replace a file's content without ever leaving it half written.
#pragma once

#include <string>

namespace corvana::base {

// The first line of the file at the UTF-8 path, without its line end ("\r\n", "\n" or "\r").
// A UTF-8 byte order mark is dropped; other bytes are kept as they are (ANSI files load).
// Fails with 文件未找到 / 路径未找到 / 权限被拒绝 naming the path, and with 输入超出文件尾 when
// the file holds no line at all.
std::string readFirstLine(const std::string& path);

// Replaces the file's content by `line` and the platform's line end: written to a temporary file
// in the same folder, flushed to disk and renamed over the old file, so that a failure at any
// point leaves the old content in place. Failures name the file. A file without write
// permission counts as read-only and is refused like on the original platform.
void writeLineAtomically(const std::string& path, const std::string& line);

}  // namespace corvana::base
