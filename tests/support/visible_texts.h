// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a window puts before its user: titles, captions, entries, menus, tool tips, the
// names a screen reader speaks, and the texts of a drawn sheet.
#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include "render/sheet_document.h"

namespace corvana::test {

// "Where: text" for every text of the window and the widgets and actions inside it.
inline QStringList VisibleTexts(const QWidget* window)
{
    QStringList texts;
    const auto add = [&](const QObject* where, const QString& text) {
        if (!text.isEmpty())
            texts << where->objectName() + QStringLiteral(" [") +
                         QString::fromUtf8(where->metaObject()->className()) +
                         QStringLiteral("]: ") + text;
    };
    QList<const QWidget*> widgets = {window};
    for (const QWidget* child : window->findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* w : widgets) {
        add(w, w->windowTitle());
        add(w, w->toolTip());
        add(w, w->accessibleName());
        if (const auto* label = qobject_cast<const QLabel*>(w))
            add(w, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            add(w, button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(w))
            add(w, group->title());
        if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            add(w, box->placeholderText());
            add(w, box->currentText());
            for (int i = 0; i < box->count(); ++i)
                add(w, box->itemText(i));
        }
        if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            add(w, edit->text());
            add(w, edit->placeholderText());
        }
        if (const auto* list = qobject_cast<const QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                add(w, list->item(i)->text());
        if (const auto* text = qobject_cast<const QTextEdit*>(w))
            add(w, text->toPlainText());
        const auto affixes = [&](const auto* spin) {
            if (spin != nullptr) {
                add(w, spin->prefix());
                add(w, spin->suffix());
            }
        };
        affixes(qobject_cast<const QSpinBox*>(w));
        affixes(qobject_cast<const QDoubleSpinBox*>(w));
        if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
            add(w, spin->specialValueText());
        if (const auto* menu = qobject_cast<const QMenu*>(w))
            add(w, menu->title());
        for (const QAction* action : w->actions()) {
            add(action, action->text());
            add(action, action->toolTip() == QString(action->text()).remove(QLatin1Char('&'))
                            ? QString()
                            : action->toolTip());
        }
    }
    return texts;
}

// The texts a sheet document shows, in the order drawn and in the document's language.
class SheetTexts : public sheet::SheetCanvas {
public:
    explicit SheetTexts(const render::SheetDocument& document) : SheetCanvas(document.catalogue)
    {
        document.drawing.Replay(*this);
    }
    QStringList texts;

    void ClearCanvas() override {}
    void SetHeight(float height) override { m_height = height; }
    float Height() const override { return m_height; }
    void FillBox(float, float, float, float, sheet::Colour) override {}
    void DrawLine(float, float, float, float, sheet::Colour) override {}

protected:
    void paintCircle(float, float, float, sheet::Colour) override {}
    void paintText(float, float, const base::Message& text, float, bool, sheet::Colour) override
    {
        texts << QString::fromStdString(shown(text));
    }

private:
    float m_height = 0.0f;
};

// The texts that hold Chinese once the data the user wrote (model names, the contact line) is
// taken out of them.
inline QStringList WithChinese(const QStringList& texts, const QStringList& data = {})
{
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{3000}-\\x{303F}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    QStringList found;
    for (const QString& text : texts) {
        QString rest = text;
        for (const QString& datum : data)
            rest.remove(datum);
        if (rest.contains(chinese))
            found << text;
    }
    return found;
}

}  // namespace corvana::test
