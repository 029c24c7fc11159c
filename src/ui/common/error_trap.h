// SPDX-License-Identifier: GPL-3.0-or-later
// Every handler of a window runs through here: an error ends the handler and shows its
// description in an OK box titled "系统提示"; what the handler changed before stays changed.
#pragma once

#include <exception>
#include <utility>

#include "base/error.h"
#include "ui/common/dialogs.h"

namespace corvana::ui {

// Runs the handler; when it fails, undoes what it made visible (onError: the generate button
// enables itself again and hides its progress panel) before the error's box shows. True when
// it ended without an error.
template <typename Handler, typename OnError>
bool runTrapped(Handler&& handler, OnError&& onError)
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const base::Error& error) {
        onError();
        dialogs().message(error.message(), base::kSystemTitle);
    } catch (const std::exception& error) {
        onError();
        // Not one of the system's own errors (out of memory, say): still never a crash.
        dialogs().message(base::Data(error.what()), base::kSystemTitle);
    }
    return false;
}

// Runs the handler; true when it ended without an error.
template <typename Handler>
bool runTrapped(Handler&& handler)
{
    return runTrapped(std::forward<Handler>(handler), [] {});
}

// A step of a handler that leaves something behind when it fails: runs the step, and on an
// error runs the cleanup before the error goes on to the handler's trap. The explorer collapses
// this way when a total or a drawing fails, so that no sheet stands beside settings it does not
// belong to.
template <typename Step, typename Cleanup>
void cleanUpOnError(Step&& step, Cleanup&& cleanup)
{
    try {
        std::forward<Step>(step)();
    } catch (...) {
        cleanup();
        throw;
    }
}

}  // namespace corvana::ui
