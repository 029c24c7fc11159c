// SPDX-License-Identifier: GPL-3.0-or-later
// Edits a user makes in a box, with the standard editing keys or through the box's context menu
// (whose commands call the line edit's slots), for tables of boxes × edits. A box is a line edit
// or a widget holding one (a spin box, an editable combo box); keys go to the box as the user's
// keyboard would send them, menu commands to its line edit.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <functional>
#include <utility>

namespace corvana::test {

using BoxEdit = std::function<void(QWidget*)>;

inline QLineEdit* lineEditOf(QWidget* box)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        return edit;
    return box->findChild<QLineEdit*>();
}

inline void selectAllByKeys(QWidget* box)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
}

// The keys typed one by one (texts are UTF-8).
inline BoxEdit typing(const char* keys)
{
    return [keys = QString::fromUtf8(keys)](QWidget* box) { QTest::keyClicks(box, keys); };
}

// Ctrl+A, then the edit.
inline BoxEdit overAll(BoxEdit then)
{
    return [then = std::move(then)](QWidget* box) {
        selectAllByKeys(box);
        then(box);
    };
}

inline BoxEdit pasteByKeys(const char* text)
{
    return [clip = QString::fromUtf8(text)](QWidget* box) {
        QApplication::clipboard()->setText(clip);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    };
}

inline BoxEdit pasteFromMenu(const char* text)
{
    return [clip = QString::fromUtf8(text)](QWidget* box) {
        QApplication::clipboard()->setText(clip);
        lineEditOf(box)->paste();
    };
}

// Shift+Home from the end, then Delete: the whole text selected by keys and deleted.
inline BoxEdit deleteToStart()
{
    return [](QWidget* box) {
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Delete);
    };
}

}  // namespace corvana::test
