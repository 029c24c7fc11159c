// SPDX-License-Identifier: GPL-3.0-or-later
// The titles of the windows' message boxes, which the layers name for the notices and refusals
// they give back.
#pragma once

#include "base/message.h"

namespace corvana::base {

inline const Message kSystemTitle =
    CORVANA_TEXT("Base", "系统提示");  // error trap, questions, notices
inline const Message kErrorTitle =
    CORVANA_TEXT("Base", "错误提示");  // input errors the system finds

}  // namespace corvana::base
