// SPDX-License-Identifier: GPL-3.0-or-later
// The one error type of the system: a kind and the description that the windows' error trap
// shows in its "系统提示" box and the CLI prints, kept as a message until it is shown.
#pragma once

#include <exception>
#include <string>

#include "base/message.h"

namespace corvana::base {

enum class ErrorKind {
    Overflow,             // 溢出
    TypeMismatch,         // 类型不匹配
    DivisionByZero,       // 除数为零
    SubscriptOutOfRange,  // 下标越界
    InvalidArgument,      // 无效的过程调用或参数
    FileNotFound,         // 文件未找到
    PathNotFound,         // 路径未找到
    InputPastEnd,         // 输入超出文件尾
    PermissionDenied,     // 权限被拒绝
    DeviceIoError,        // 设备 I/O 错误
    NoPrinter,            // 未安装打印机
    DiskFull,             // 磁盘已满
    NotARegularFile,      // 不是普通文件: a device, FIFO or folder where a file is written
    LineTooLong,          // 文件首行过长: a data file far beyond what it can hold by nature
    SheetTooLarge,        // 方案图过大
    BadPicture,           // 无效的图片文件
    InvalidValue,         // 数值无效: an engineering value outside what it can be, saying why
    FileInUse,  // 文件正被另一个程序使用: another program kept a data file's lock too long
    FileTooLarge,  // 文件过大: a data file far beyond what it can hold by nature
    BadTable,  // 表格格式不符: a data file's rows and columns are not the table it must be
};

// The description of a kind without any detail, e.g. "溢出".
Message ErrorKindText(ErrorKind kind);

class Error : public std::exception {
public:
    // The description is the kind's text, followed by "：" and the detail when one is given
    // (file errors name their file this way).
    // A detail given as text is data (a file's path, a value as the user wrote it).
    explicit Error(ErrorKind kind, Message detail = {});
    Error(ErrorKind kind, const std::string& detail);

    ErrorKind kind() const noexcept { return m_kind; }
    // What the error says, to be shown in the user's language.
    const Message& message() const noexcept { return m_message; }
    // The same in Chinese (tests, logs).
    const std::string& description() const noexcept { return m_description; }
    bool hasDetail() const noexcept { return !m_detail.empty(); }
    // What follows the kind's text: for an error told again in other words ("load：…").
    const Message& detail() const noexcept { return m_detail; }

    // The same error naming the data file it came from; an error that already names something
    // (a file error names its own file) stays as it is. A 类型不匹配 of a model file's first line
    // is of no use to a user who does not know which of the files holds it.
    Error inFile(const std::string& path) const;
    // The same error with the file put before its detail ("数值无效：bills.csv：第 3 行…"): for a
    // file whose refusals name a place within it, which means nothing without the file.
    Error withinFile(const std::string& path) const;
    const char* what() const noexcept override { return m_description.c_str(); }

private:
    ErrorKind m_kind;
    Message m_detail;
    Message m_message;
    std::string m_description;
};

}  // namespace corvana::base
