// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of an input: the label that is its buddy, else its accessible name.
// On Linux Qt names a combo box by its value, so a combo box without a label relation is named
// by the accessible name the window gave it.
#pragma once

#include <QAccessible>
#include <QComboBox>
#include <QString>
#include <QWidget>

namespace corvana::test {

inline QString spokenCaption(QWidget* input)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(input);
    const auto labels = node->relations(QAccessible::Label);
    if (!labels.isEmpty())
        return labels.front().first->text(QAccessible::Name);
    return qobject_cast<QComboBox*>(input) != nullptr ? input->accessibleName()
                                                      : node->text(QAccessible::Name);
}

}  // namespace corvana::test
