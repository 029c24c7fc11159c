// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/error.h"

#include <utility>

#include "base/translatable.h"

namespace corvana::base {

namespace {

const char* errorKindSource(ErrorKind kind)
{
    switch (kind) {
        case ErrorKind::Overflow:
            return QT_TRANSLATE_NOOP("Base", "溢出");
        case ErrorKind::TypeMismatch:
            return QT_TRANSLATE_NOOP("Base", "类型不匹配");
        case ErrorKind::DivisionByZero:
            return QT_TRANSLATE_NOOP("Base", "除数为零");
        case ErrorKind::SubscriptOutOfRange:
            return QT_TRANSLATE_NOOP("Base", "下标越界");
        case ErrorKind::InvalidArgument:
            return QT_TRANSLATE_NOOP("Base", "无效的过程调用或参数");
        case ErrorKind::FileNotFound:
            return QT_TRANSLATE_NOOP("Base", "文件未找到");
        case ErrorKind::PathNotFound:
            return QT_TRANSLATE_NOOP("Base", "路径未找到");
        case ErrorKind::InputPastEnd:
            return QT_TRANSLATE_NOOP("Base", "输入超出文件尾");
        case ErrorKind::PermissionDenied:
            return QT_TRANSLATE_NOOP("Base", "权限被拒绝");
        case ErrorKind::DeviceIoError:
            return QT_TRANSLATE_NOOP("Base", "设备 I/O 错误");
        case ErrorKind::NoPrinter:
            return QT_TRANSLATE_NOOP("Base", "未安装打印机");
        case ErrorKind::DiskFull:
            return QT_TRANSLATE_NOOP("Base", "磁盘已满");
        case ErrorKind::NotARegularFile:
            return QT_TRANSLATE_NOOP("Base", "不是普通文件");
        case ErrorKind::LineTooLong:
            return QT_TRANSLATE_NOOP("Base", "文件首行过长");
        case ErrorKind::SheetTooLarge:
            return QT_TRANSLATE_NOOP("Base", "方案图过大");
        case ErrorKind::BadPicture:
            return QT_TRANSLATE_NOOP("Base", "无效的图片文件");
        case ErrorKind::InvalidValue:
            return QT_TRANSLATE_NOOP("Base", "数值无效");
        case ErrorKind::FileInUse:
            return QT_TRANSLATE_NOOP("Base", "文件正被另一个程序使用");
        case ErrorKind::FileTooLarge:
            return QT_TRANSLATE_NOOP("Base", "文件过大");
        case ErrorKind::BadTable:
            return QT_TRANSLATE_NOOP("Base", "表格格式不符");
    }
    return "";
}

}  // namespace

Message ErrorKindText(ErrorKind kind)
{
    return Message("Base", errorKindSource(kind));
}

Error::Error(ErrorKind kind, const std::string& detail) : Error(kind, Data(detail)) {}

Error::Error(ErrorKind kind, Message detail)
    : m_kind(kind),
      m_detail(std::move(detail)),
      m_message(m_detail.empty()
                    ? ErrorKindText(kind)
                    : CORVANA_TEXT("Base", "%1：%2").arg(ErrorKindText(kind)).arg(m_detail)),
      m_description(m_message.text())
{
}

Error Error::inFile(const std::string& path) const
{
    return hasDetail() ? *this : Error(m_kind, path);
}

Error Error::withinFile(const std::string& path) const
{
    if (!hasDetail())
        return inFile(path);
    return Error(m_kind, CORVANA_TEXT("Base", "%1：%2").arg(path).arg(m_detail));
}

}  // namespace corvana::base
