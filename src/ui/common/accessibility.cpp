// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace corvana::ui {

namespace {

class OptionButtonAccessible : public QAccessibleWidget {
public:
    explicit OptionButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        return button()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && button()->isEnabled())
            button()->click();
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// The value labels that name the caption: beside it, or inside it when it is a frame.
QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> labelledValues(QWidget* caption)
{
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> found;
    QList<QWidget*> places{caption};
    if (caption->parentWidget() != nullptr)
        places.append(caption->parentWidget());
    for (QWidget* place : places)
        for (ValueLabel* value : place->findChildren<ValueLabel*>(Qt::FindDirectChildrenOnly))
            if (value->caption() == caption)
                found.append({QAccessible::queryAccessibleInterface(value), QAccessible::Labelled});
    return found;
}

// Value labels and their caption labels. Qt relates a label only to the input it is the buddy
// of, and a value label is no input: a buddy would also hand it the focus on the caption's
// mnemonic. The relations are answered here instead, both ways, as AT-SPI's labelled-by and
// label-for. A value label is labelled by its caption alone: Label5, 共补 inside the frame 总容量,
// must not be read as a total.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(kind);
    }

    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        auto* value = qobject_cast<ValueLabel*>(label());
        const bool captioned = value != nullptr && value->caption() != nullptr;
        auto all = QAccessibleWidget::relations(
            captioned ? QAccessible::Relation(match & ~QAccessible::Label) : match);
        if (captioned && (match & QAccessible::Label))
            all.append(
                {QAccessible::queryAccessibleInterface(value->caption()), QAccessible::Label});
        if (match & QAccessible::Labelled) {
            if (QWidget* buddy = label()->buddy())
                all.append({QAccessible::queryAccessibleInterface(buddy), QAccessible::Labelled});
            all += labelledValues(label());
        }
        return all;
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

// A frame inside a titled frame: Qt labels every widget by the title of the group box around
// it, and a screen reader then announces the inner frame by the outer frame's title ("单位：
// KVar" for each of the explorer's three C1 and total frames). A frame speaks for itself.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QGroupBox* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QGroupBox*>(widget())->title().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(kind);
    }

    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        auto all = QAccessibleWidget::relations(match);
        QWidget* outer = widget()->parentWidget();
        all.erase(std::remove_if(all.begin(), all.end(),
                                 [&](const auto& relation) {
                                     return relation.second == QAccessible::Label &&
                                            relation.first->object() == outer;
                                 }),
                  all.end());
        if (match & QAccessible::Labelled)
            all += labelledValues(widget());
        return all;
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String(ValueLabel::staticMetaObject.className()) ||
        className == QLatin1String(CaptionLabel::staticMetaObject.className()))
        return new LabelAccessible(static_cast<QLabel*>(object));
    if (className == QLatin1String("QRadioButton"))
        return new OptionButtonAccessible(static_cast<QRadioButton*>(object));
    if (className == QLatin1String("QGroupBox") &&
        qobject_cast<QGroupBox*>(static_cast<QWidget*>(object)->parentWidget()) != nullptr)
        return new FrameAccessible(static_cast<QGroupBox*>(object));
    return nullptr;
}

}  // namespace

void InstallAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

namespace {

template <typename Widget>
Widget* child(QWidget* window, const char* name)
{
    auto* found = window->findChild<Widget*>(QString::fromUtf8(name));
    if (found == nullptr)
        throw std::logic_error(std::string("no control ") + name);
    return found;
}

}  // namespace

ValueLabel::ValueLabel(QWidget* caption, QWidget* parent) : QLabel(parent), m_caption(caption)
{
    setTextFormat(Qt::PlainText);
}

CaptionLabel::CaptionLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // Set here, not by QLabel's constructor: the accessible interface its change announcement
    // makes must be the one of a caption.
    setText(text);
}

void NameInputs(QWidget* window, std::initializer_list<InputCaption> inputs)
{
    for (const InputCaption& entry : inputs) {
        auto* input = child<QWidget>(window, entry.input);
        input->setAccessibleName(QCoreApplication::translate("Accessibility", entry.caption));
        if (entry.label != nullptr)
            child<QLabel>(window, entry.label)->setBuddy(input);
    }
}

void NameGroupSettingInputs(QWidget* window)
{
    NameInputs(window,
               {
                   {"Combo6", QT_TRANSLATE_NOOP("Accessibility", "共补输出编码"), "Label22"},
                   {"Combo7", QT_TRANSLATE_NOOP("Accessibility", "分补输出编码"), "Label21"},
                   {"Combo8", QT_TRANSLATE_NOOP("Accessibility", "共补输出回路"), "Label27"},
                   {"Combo9", QT_TRANSLATE_NOOP("Accessibility", "分补输出回路"), "Label28"},
                   {"Combo11", QT_TRANSLATE_NOOP("Accessibility", "主机回路"), "Label18"},
                   {"Combo12", QT_TRANSLATE_NOOP("Accessibility", "副机1回路"), "Label19"},
                   {"Combo13", QT_TRANSLATE_NOOP("Accessibility", "副机2回路"), "Label20"},
               });
}

}  // namespace corvana::ui
