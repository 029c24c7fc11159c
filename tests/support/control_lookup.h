// Finds a window's control by the system's own name (Combo10, Text4, Frame14), as every GUI test
// does; a name the window lacks is a failure of the test, never a crash on a null pointer later.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

namespace corvana::test {

template <typename Control>
Control* control(const QWidget* window, const char* name)
{
    auto* found = window->findChild<Control*>(QString::fromUtf8(name));
    if (found == nullptr)
        ADD_FAILURE() << "no control " << name;
    return found;
}

}  // namespace corvana::test
