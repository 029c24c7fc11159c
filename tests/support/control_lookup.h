// SPDX-License-Identifier: GPL-3.0-or-later
// Finds a window's control by the system's own name (Combo10, Text4, Frame14), as every GUI test
// does; a name the window lacks is a failure of the test, never a crash on a null pointer later.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QString>
#include <QTest>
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

// Picks an entry as a user does: opens the list and clicks the entry. The box then reports the
// pick exactly as after a real click (activated, currentIndexChanged).
inline void chooseEntry(QComboBox* box, int index)
{
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(index >= 0 && index < box->count()) << index;
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QModelIndex entry = view->model()->index(index, box->modelColumn(), view->rootIndex());
    view->scrollTo(entry);
    const QPoint at = view->visualRect(entry).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(), at);
    if (view->isVisible())
        box->hidePopup();
}

}  // namespace corvana::test
