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
        return all;
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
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
