// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/control_tips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace corvana::ui {

namespace {

// Each entry pairs a control's object name with its tip. The texts are untranslated source strings
// that are translated only when they are applied, so the strings in every table must carry the
// same "ControlTips" context that Translated looks up; otherwise the lookup finds nothing and the
// source text shows.
struct Tip {
    const char* name;
    const char* tip;
    // Shown instead while the control is disabled: why it is. nullptr: the same tip.
    const char* disabledTip = nullptr;
};

// Runtime lookup of a string marked with QT_TRANSLATE_NOOP. The marker only flags the string for
// extraction, and this call does the translating in the current language.
QString Translated(const char* text)
{
    return QCoreApplication::translate("ControlTips", text);
}

// Follows a control's enabled state, so that a disabled command says why it waits.
class StateTip : public QObject {
public:
    // The filter is parented to the control, so Qt deletes it with the control and no one else has
    // to own it. follow runs once here so that the right tip shows before any enabled change
    // arrives.
    StateTip(QWidget& control, QString tip, QString disabledTip)
        : QObject(&control), m_tip(std::move(tip)), m_disabledTip(std::move(disabledTip))
    {
        control.installEventFilter(this);
        follow(control);
    }

    // Returning false lets every event, EnabledChange included, go on to the control unchanged.
    // Only the tooltip is swapped.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            follow(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    // Reads the state at call time, so a control created disabled starts with the disabled tip.
    void follow(QWidget& control) const
    {
        control.setToolTip(control.isEnabled() ? m_tip : m_disabledTip);
    }

    // Both texts are already translated, so a later change of language does not reach an existing
    // StateTip.
    QString m_tip;
    QString m_disabledTip;
};

// findChild searches every descendant of the window and takes the first widget with the name. A
// name the window lacks is skipped, which lets the shared table serve both windows.
template <std::size_t N>
void Explain(QWidget& window, const Tip (&tips)[N])
{
    for (const Tip& tip : tips) {
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(tip.name));
        if (control == nullptr)
            continue;
        // Only entries with a disabled text get a StateTip. The rest get a fixed tooltip that
        // stays the same while the control is disabled.
        if (tip.disabledTip != nullptr)
            new StateTip(*control, Translated(tip.tip), Translated(tip.disabledTip));
        else
            control->setToolTip(Translated(tip.tip));
    }
}

// The controls both windows share: the model, the codings and the loops.
const Tip kSchemeSettings[] = {
    {"Combo1", QT_TRANSLATE_NOOP("ControlTips", "补偿控制器的型号：决定输出路数和可带的副机")},
    {"Combo6",
     QT_TRANSLATE_NOOP("ControlTips",
                       "共补输出编码：各回路的容量是 C1 的几倍（1:2:2 即 C1、2·C1、2·C1）")},
    {"Combo7",
     QT_TRANSLATE_NOOP("ControlTips",
                       "分补输出编码：各回路的容量是 C1 的几倍（1:2:2 即 C1、2·C1、2·C1）")},
    {"Combo8",
     QT_TRANSLATE_NOOP("ControlTips", "共补输出回路数：每回路一台三相电容器，占一路输出")},
    {"Combo9",
     QT_TRANSLATE_NOOP("ControlTips",
                       "分补输出回路数：每回路 A、B、C 三相各一台单相电容器，占三路输出")},
    {"Combo11", QT_TRANSLATE_NOOP("ControlTips", "接在主机上的输出回路数")},
    {"Combo12", QT_TRANSLATE_NOOP("ControlTips", "接在副机1上的输出回路数")},
    {"Combo13", QT_TRANSLATE_NOOP("ControlTips", "接在副机2上的输出回路数")},
};

// Shared by the wizard's Command5 and Command6, which both stay disabled until a sheet is open.
const char* const kOpenSheetFirst =
    QT_TRANSLATE_NOOP("ControlTips", "不可用：先按“查看详情”打开所选方案的方案图");

// The wizard's own controls. Command1 and Command4 mean different things here than in kExplorer,
// which is why each window gets its own table alongside the shared one.
const Tip kWizard[] = {
    {"Combo2", QT_TRANSLATE_NOOP("ControlTips", "共补在总容量中所占的份数（共补 : 分补）")},
    {"Combo3", QT_TRANSLATE_NOOP("ControlTips", "分补在总容量中所占的份数（共补 : 分补）")},
    {"Text1", QT_TRANSLATE_NOOP("ControlTips", "共补总容量，单位 kvar")},
    {"Text2", QT_TRANSLATE_NOOP("ControlTips", "三相分补总容量（三相之和），单位 kvar")},
    {"Text4", QT_TRANSLATE_NOOP("ControlTips", "方案总补偿容量，单位 kvar")},
    {"Text5",
     QT_TRANSLATE_NOOP("ControlTips",
                       "方案允许误差，单位 %：方案的总容量与补偿总容量相差不超过这个百分比")},
    {"Text6", QT_TRANSLATE_NOOP("ControlTips", "系统推荐时共补 C1 容量区间的下限，单位 kvar")},
    {"Text7", QT_TRANSLATE_NOOP("ControlTips", "系统推荐时共补 C1 容量区间的上限，单位 kvar")},
    {"Text8", QT_TRANSLATE_NOOP("ControlTips", "系统推荐时分补 C1 容量区间的下限，单位 kvar")},
    {"Text9", QT_TRANSLATE_NOOP("ControlTips", "系统推荐时分补 C1 容量区间的上限，单位 kvar")},
    {"ListL", QT_TRANSLATE_NOOP("ControlTips", "用户可以买到的电容器容量，单位 kvar")},
    {"ListR", QT_TRANSLATE_NOOP("ControlTips", "本方案搜索时使用的电容器容量，单位 kvar")},
    {"Text3", QT_TRANSLATE_NOOP("ControlTips", "要加入可购买列表的电容器容量，单位 kvar")},
    {"Command1",
     QT_TRANSLATE_NOOP("ControlTips", "把这个容量加入所选一组（共补或分补）的可购买列表"),
     QT_TRANSLATE_NOOP("ControlTips", "不可用：先在步骤4选择“自定义列表”")},
    {"Combo4",
     QT_TRANSLATE_NOOP("ControlTips", "共补 C1 容量：编码为 1 的回路的电容器容量，单位 kvar")},
    {"Combo5",
     QT_TRANSLATE_NOOP("ControlTips", "分补 C1 容量：编码为 1 的回路每相的电容器容量，单位 kvar")},
    {"Command3",
     QT_TRANSLATE_NOOP("ControlTips", "按步骤1–7的设置搜索方案，结果列在步骤9的“预选方案”中")},
    {"Combo10",
     QT_TRANSLATE_NOOP("ControlTips",
                       "生成的方案：总容量、误差、C1、编码和回路，按与补偿总容量之差排列"),
     QT_TRANSLATE_NOOP("ControlTips", "没有方案：先在步骤8按“生成方案”")},
    {"Command4", QT_TRANSLATE_NOOP("ControlTips", "打开所选方案的方案图（方案详情）"),
     QT_TRANSLATE_NOOP("ControlTips", "不可用：先生成方案，再在“预选方案”中选一个")},
    {"Command5", QT_TRANSLATE_NOOP("ControlTips", "把方案图保存为位图（.bmp）"), kOpenSheetFirst},
    {"Command6", QT_TRANSLATE_NOOP("ControlTips", "在默认打印机上打印方案图"), kOpenSheetFirst},
    {"Command7", QT_TRANSLATE_NOOP("ControlTips", "下载方案"),
     QT_TRANSLATE_NOOP(
         "ControlTips",
         "这一版本不提供下载：方案图在方案详情的“文件”菜单中导出（PDF、SVG、DXF、PNG）")},
};

// Shared by the explorer's Command1 and Command2, which wait for a sheet to be drawn.
const char* const kDrawASheetFirst =
    QT_TRANSLATE_NOOP("ControlTips", "不可用：还没有画出方案图（先选型号，并使编码与回路相符）");

// Explorer-only controls. The model, coding and loop combos come from kSchemeSettings.
const Tip kExplorer[] = {
    {"Slider1", QT_TRANSLATE_NOOP("ControlTips", "共补 C1 容量，单位 kvar：拖动时方案图随之重画")},
    {"Slider2", QT_TRANSLATE_NOOP("ControlTips", "分补 C1 容量，单位 kvar：拖动时方案图随之重画")},
    {"Label1", QT_TRANSLATE_NOOP("ControlTips", "共补 C1 容量，单位 kvar")},
    {"Label2", QT_TRANSLATE_NOOP("ControlTips", "分补 C1 容量，单位 kvar")},
    {"Label3", QT_TRANSLATE_NOOP("ControlTips", "方案总补偿容量，单位 kvar")},
    {"Label5", QT_TRANSLATE_NOOP("ControlTips", "共补总容量，单位 kvar")},
    {"Label7", QT_TRANSLATE_NOOP("ControlTips", "三相分补总容量，单位 kvar")},
    {"Command4",
     QT_TRANSLATE_NOOP("ControlTips", "按当前的设置检查并画出方案图，设置不相符时说明原因")},
    {"Command1", QT_TRANSLATE_NOOP("ControlTips", "把方案图保存为位图（.bmp）"), kDrawASheetFirst},
    {"Command2", QT_TRANSLATE_NOOP("ControlTips", "在默认打印机上打印方案图"), kDrawASheetFirst},
};

}  // namespace

// The shared settings are applied first, then the window's own table. Each call looks up names
// only among this window's children.
void ExplainWizardControls(QWidget& window)
{
    Explain(window, kSchemeSettings);
    Explain(window, kWizard);
}

// Same order as for the wizard, with the explorer's table in place of the wizard's.
void ExplainExplorerControls(QWidget& window)
{
    Explain(window, kSchemeSettings);
    Explain(window, kExplorer);
}

}  // namespace corvana::ui
