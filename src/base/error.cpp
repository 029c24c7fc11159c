#include "base/error.h"

#include <cstring>

namespace corvana::base {

const char* ErrorKindText(ErrorKind kind)
{
    switch (kind) {
        case ErrorKind::Overflow:
            return "溢出";
        case ErrorKind::TypeMismatch:
            return "类型不匹配";
        case ErrorKind::DivisionByZero:
            return "除数为零";
        case ErrorKind::SubscriptOutOfRange:
            return "下标越界";
        case ErrorKind::InvalidArgument:
            return "无效的过程调用或参数";
        case ErrorKind::FileNotFound:
            return "文件未找到";
        case ErrorKind::PathNotFound:
            return "路径未找到";
        case ErrorKind::InputPastEnd:
            return "输入超出文件尾";
        case ErrorKind::PermissionDenied:
            return "权限被拒绝";
        case ErrorKind::DeviceIoError:
            return "设备 I/O 错误";
        case ErrorKind::NoPrinter:
            return "未安装打印机";
        case ErrorKind::DiskFull:
            return "磁盘已满";
        case ErrorKind::NotARegularFile:
            return "不是普通文件";
        case ErrorKind::LineTooLong:
            return "文件首行过长";
        case ErrorKind::SheetTooLarge:
            return "方案图过大";
        case ErrorKind::BadPicture:
            return "无效的图片文件";
        case ErrorKind::InvalidValue:
            return "数值无效";
    }
    return "";
}

Error::Error(ErrorKind kind, const std::string& detail)
    : m_kind(kind), m_description(ErrorKindText(kind))
{
    if (!detail.empty())
        m_description += "：" + detail;
}

bool Error::hasDetail() const noexcept
{
    return m_description.size() != std::strlen(ErrorKindText(m_kind));
}

Error Error::inFile(const std::string& path) const
{
    return hasDetail() ? *this : Error(m_kind, path);
}

}  // namespace corvana::base
