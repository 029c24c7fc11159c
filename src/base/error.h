// The one error type of the system: a kind and the description in Simplified Chinese that the
// windows' error trap shows in its "系统提示" box and the CLI prints.
#pragma once

#include <exception>
#include <string>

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
};

// The description of a kind without any detail, e.g. "溢出".
const char* ErrorKindText(ErrorKind kind);

class Error : public std::exception {
public:
    // The description is the kind's text, followed by "：" and the detail when one is given
    // (file errors name their file this way).
    explicit Error(ErrorKind kind, const std::string& detail = {});

    ErrorKind kind() const noexcept { return m_kind; }
    const std::string& description() const noexcept { return m_description; }
    const char* what() const noexcept override { return m_description.c_str(); }

private:
    ErrorKind m_kind;
    std::string m_description;
};

}  // namespace corvana::base
