// SPDX-License-Identifier: GPL-3.0-or-later
// The titles of the windows' message boxes, which the layers name for the notices and refusals
// they give back.
#pragma once

#include "base/translatable.h"

namespace corvana::base {

inline constexpr const char* kSystemTitle =
    QT_TRANSLATE_NOOP("Base", "系统提示");  // error trap, questions, notices
inline constexpr const char* kErrorTitle =
    QT_TRANSLATE_NOOP("Base", "错误提示");  // input errors the system finds

}  // namespace corvana::base
