// Every handler of a window runs through here: an error ends the handler and shows its
// description in an OK box titled "系统提示"; what the handler changed before stays changed.
#pragma once

#include <exception>
#include <utility>

#include "base/error.h"
#include "ui/common/dialogs.h"

namespace corvana::ui {

// Runs the handler; true when it ended without an error.
template <typename Handler>
bool runTrapped(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const base::Error& error) {
        dialogs().message(error.description(), base::kSystemTitle);
    } catch (const std::exception& error) {
        // Not one of the system's own errors (out of memory, say): still never a crash.
        dialogs().message(error.what(), base::kSystemTitle);
    }
    return false;
}

}  // namespace corvana::ui
