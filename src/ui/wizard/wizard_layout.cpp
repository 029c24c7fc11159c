// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard window's layout: its frames, captions and controls in twips, named as the system
// names them, and the two arrangements of step 7. What the controls do is wizard_window.cpp.
#include <QFont>

#include "ui/common/accessibility.h"
#include "ui/common/twips.h"
#include "ui/controls/cool_progress_bar.h"
#include "ui/wizard/wizard_window.h"

namespace corvana::ui {

using forms::ComboId;
using forms::OptionId;
using forms::TextId;

// ---- building ------------------------------------------------------------------------------

QFrame* WizardWindow::frame(QWidget* parent, const char* name, const QString& caption, double left,
                            double top, double width, double height)
{
    auto* group = new QFrame(parent);
    group->setObjectName(QString::fromUtf8(name));
    group->setGeometry(twipsRect(left, top, width, height));
    group->setFrameShape(QFrame::StyledPanel);
    group->setFrameShadow(QFrame::Sunken);
    group->setAccessibleName(caption);
    if (!caption.isEmpty()) {
        auto* title = new CaptionLabel(caption, group);
        title->setObjectName(QString::fromUtf8(name) + QStringLiteral("Caption"));
        title->move(px(120), 0);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        title->adjustSize();
    }
    return group;
}

QLabel* WizardWindow::label(QWidget* parent, const char* name, const QString& text, double left,
                            double top, double width, double height)
{
    auto* caption = new QLabel(text, parent);
    caption->setObjectName(QString::fromUtf8(name));
    caption->setGeometry(twipsRect(left, top, width, height));
    return caption;
}

QLabel* WizardWindow::caption(QWidget* parent, const char* name, const QString& text, int firstLine,
                              double left, double top, double width)
{
    // Shown in two lines broken after `firstLine` characters; read out whole. A text of words
    // (a translation) breaks between words instead: as many as the first line holds.
    QString lines = text.left(firstLine) + QLatin1Char('\n') + text.mid(firstLine);
    if (text.contains(QLatin1Char(' '))) {
        const QFontMetrics metrics(parent->font());
        const QStringList words = text.split(QLatin1Char(' '));
        QString first = words.first();
        qsizetype next = 1;
        for (; next < words.size(); ++next) {
            const QString longer = first + QLatin1Char(' ') + words[next];
            if (metrics.horizontalAdvance(longer) > twipsRect(0, 0, width, 0).width())
                break;
            first = longer;
        }
        lines = first + QLatin1Char('\n') + words.mid(next).join(QLatin1Char(' '));
    }
    QLabel* shown = label(parent, name, lines, left, top, width, 480);
    shown->setAccessibleName(text);
    return shown;
}

QRadioButton* WizardWindow::option(QWidget* parent, OptionId id, const char* name,
                                   const QString& text, double left, double top, double width,
                                   double height)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(twipsRect(left, top, width, height));
    // The form decides which option of a frame is selected.
    button->setAutoExclusive(false);
    connect(button, &QRadioButton::clicked, this,
            [this, id] { handle([&] { m_form->userSelect(id); }); });
    m_options[id] = button;
    return button;
}

QComboBox* WizardWindow::combo(QWidget* parent, ComboId id, const char* name, double left,
                               double top, double width, bool editable)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setGeometry(twipsRect(left, top, width, 315));
    box->setEditable(editable);
    if (editable) {
        box->setInsertPolicy(QComboBox::NoInsert);
        connect(box->lineEdit(), &QLineEdit::textEdited, this,
                [this, id](const QString& text) { m_form->typeComboText(id, text.toStdString()); });
    }
    connect(box, qOverload<int>(&QComboBox::activated), this,
            [this, id](int index) { handle([&] { m_form->pick(id, index); }); });
    m_combos[id] = box;
    return box;
}

QLineEdit* WizardWindow::box(QWidget* parent, TextId id, const char* name, double left, double top,
                             double width)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromUtf8(name));
    edit->setGeometry(twipsRect(left, top, width, 315));
    // Numbers only: an input method would hand over characters the key filter never sees.
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this,
            [this, id, edit](const QString& text) { lineEdited(id, edit, text); });
    m_boxes[id] = edit;
    m_boxIds[edit] = id;
    return edit;
}

QPushButton* WizardWindow::button(QWidget* parent, const char* name, const QString& text,
                                  double left, double top, double width, double height)
{
    auto* push = new QPushButton(text, parent);
    push->setObjectName(QString::fromUtf8(name));
    push->setGeometry(twipsRect(left, top, width, height));
    return push;
}

void WizardWindow::buildStep1()
{
    QFrame* step = frame(clientArea(), "Frame1", tr("步骤1 型号选择"), 120, 120, 9495, 735);
    combo(step, ComboId::Model, "Combo1", 120, 300, 2655);
    // The model's hardware warning, read out with the step's title.
    m_label1 = new ValueLabel(step->findChild<QLabel*>(QStringLiteral("Frame1Caption")), step);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(twipsRect(2895, 195, 6480, 480));
    m_label1->setWordWrap(true);
    m_label1->setStyleSheet(QStringLiteral("color: #ff0000;"));
    m_label1->hide();
}

void WizardWindow::buildStep2()
{
    QFrame* step =
        frame(clientArea(), "Frame2", tr("步骤2 共补与分补容量的比例关系"), 120, 960, 5295, 1815);
    option(step, OptionId::DefaultRatio, "Opt11", tr("默认比例（共补:分补 = 2:1）"), 120, 285,
           4500);
    option(step, OptionId::CustomRatio, "Opt12", tr("自定义比例（共补 : 分补） ="), 120, 660, 2850);
    combo(step, ComboId::RatioCommon, "Combo2", 3000, 645, 900);
    label(step, "Label2", QStringLiteral(":"), 3960, 675, 120);
    combo(step, ComboId::RatioSplit, "Combo3", 4140, 645, 900);
    option(step, OptionId::CustomTotals, "Opt13", tr("自定义容量(KVar)："), 120, 1035, 2850);
    label(step, "Label4", tr("共补总容量："), 360, 1425, 1140);
    box(step, TextId::CommonTotal, "Text1", 1440, 1395, 900);
    label(step, "Label3", tr("三相分补总容量："), 2520, 1425, 1560);
    box(step, TextId::SplitTotal, "Text2", 4080, 1395, 960);
}

void WizardWindow::buildStep3()
{
    QFrame* step = frame(clientArea(), "Frame5", tr("步骤3 补偿总容量"), 120, 2880, 5295, 735);
    label(step, "Label10", tr("补偿总容量："), 120, 345, 1140);
    box(step, TextId::RequiredTotal, "Text4", 1200, 315, 1020);
    label(step, "Label11", tr("KVar"), 2280, 345, 480);
    label(step, "Label13", tr("方案允许误差：±"), 2820, 345, 1500);
    box(step, TextId::AllowedError, "Text5", 4320, 315, 600);
    label(step, "Label12", QStringLiteral("%"), 4980, 345, 240);
}

void WizardWindow::buildStep4()
{
    QFrame* step =
        frame(clientArea(), "Frame15", tr("步骤4 电容器容量列表（KVar）"), 120, 3720, 5295, 3975);
    // Three rows above the list editor, which stands at 1080 in the frame (4800 in the window).
    option(step, OptionId::SuggestedC1, "Opt421", tr("系统推荐（请输入C1容量区间）"), 120, 240,
           4500, 255);
    label(step, "Label9", tr("共补C1："), 360, 525, 780, 285);
    box(step, TextId::CommonC1Min, "Text6", 1140, 510, 600);
    label(step, "Label24", QStringLiteral("-"), 1770, 525, 120, 285);
    box(step, TextId::CommonC1Max, "Text7", 1920, 510, 600);
    label(step, "Label25", tr("分补C1："), 2760, 525, 780, 285);
    box(step, TextId::SplitC1Min, "Text8", 3540, 510, 660);
    label(step, "Label26", QStringLiteral("-"), 4230, 525, 120, 285);
    box(step, TextId::SplitC1Max, "Text9", 4380, 510, 660);
    option(step, OptionId::CustomList, "Opt422", tr("自定义列表"), 120, 825, 2400, 255);
    buildListEditor(step);
}

void WizardWindow::buildListEditor(QWidget* step4)
{
    // Frame3 stands at (240, 4800) of the window, inside step 4.
    QFrame* editor = frame(step4, "Frame3", QString(), 120, 1080, 5055, 2775);
    // The captions are wider than their boxes: they break between words, never inside 列表.
    caption(editor, "Label5", tr("用户可购买到的电容器容量列表："), 7, 60, 60, 2280);
    m_listL = new QListWidget(editor);
    m_listL->setObjectName(QStringLiteral("ListL"));
    m_listL->setGeometry(twipsRect(60, 540, 2100, 1350));

    m_rOne = button(editor, "ROne_Btn", QStringLiteral(">"), 2250, 570, 480, 255);
    m_rAll = button(editor, "RAll_Btn", QStringLiteral(">>"), 2250, 855, 480, 255);
    m_lOne = button(editor, "LOne_Btn", QStringLiteral("<"), 2250, 1140, 480, 255);
    m_lAll = button(editor, "LAll_Btn", QStringLiteral("<<"), 2250, 1425, 480, 255);

    caption(editor, "Label6", tr("本方案备选电容器容量列表："), 5, 2820, 60, 2160);
    m_listR = new QListWidget(editor);
    m_listR->setObjectName(QStringLiteral("ListR"));
    m_listR->setGeometry(twipsRect(2820, 540, 2160, 1350));

    QFrame* add = frame(editor, "Frame4", tr("自定义添加可购买电容器容量"), 60, 1950, 4920, 765);
    label(add, "Label7", tr("电容器容量："), 90, 360, 1140);
    box(add, TextId::CustomCapacity, "Text3", 1170, 330, 780);
    label(add, "Label8", tr("KVar"), 2010, 360, 480);
    option(add, OptionId::AddToCommon, "Opt41", tr("共补"), 2520, 345, 780);
    option(add, OptionId::AddToSplit, "Opt42", tr("分补"), 3300, 345, 780);
    m_command1 = button(add, "Command1", tr("添加"), 4110, 300, 720, 345);
}

void WizardWindow::buildSteps5To7()
{
    QFrame* step5 =
        frame(clientArea(), "Frame6", tr("步骤5 共补与分补C1容量"), 5520, 960, 4095, 1845);
    option(step5, OptionId::SystemC1, "Opt51", tr("系统推荐"), 120, 285, 1500);
    option(step5, OptionId::UserC1, "Opt52", tr("用户自定义模式"), 1740, 285, 2200);
    label(step5, "Label15", tr("共补C1容量："), 120, 765, 1260);
    combo(step5, ComboId::CommonC1, "Combo4", 1440, 735, 1860);
    label(step5, "Label14", tr("KVar"), 3390, 765, 600);
    label(step5, "Label16", tr("分补C1容量："), 120, 1290, 1260);
    combo(step5, ComboId::SplitC1, "Combo5", 1440, 1260, 1860);
    label(step5, "Label17", tr("KVar"), 3390, 1290, 600);

    QFrame* step6 =
        frame(clientArea(), "Frame7", tr("步骤6 共补与分补输出编码"), 5520, 2880, 4095, 1860);
    option(step6, OptionId::SystemCodings, "Opt61", tr("系统推荐"), 120, 285, 1500);
    option(step6, OptionId::UserCodings, "Opt62", tr("用户自定义模式"), 1740, 285, 2200);
    label(step6, "Label22", tr("共补输出编码："), 120, 765, 1440);
    combo(step6, ComboId::CommonCoding, "Combo6", 1620, 735, 2280, false);
    label(step6, "Label21", tr("分补输出编码："), 120, 1290, 1440);
    combo(step6, ComboId::SplitCoding, "Combo7", 1620, 1260, 2280, false);

    QFrame* step7 =
        frame(clientArea(), "Frame8", tr("步骤7 共补与分补输出回路"), 5520, 4830, 4095, 2025);
    option(step7, OptionId::SystemLoops, "Opt71", tr("系统推荐"), 120, 285, 1500);
    option(step7, OptionId::UserLoops, "Opt72", tr("用户自定义模式"), 1740, 285, 2200);
    m_loopLabels[0] = label(step7, "Label27", tr("共补输出回路："), 120, 795, 1320);
    combo(step7, ComboId::CommonLoops, "Combo8", 1440, 765, 2175);
    m_loopLabels[1] = label(step7, "Label28", tr("分补输出回路："), 120, 1425, 1320);
    combo(step7, ComboId::SplitLoops, "Combo9", 1440, 1395, 2175);
    m_unitLabels[0] = label(step7, "Label18", tr("主机回路："), 2040, 675, 1080);
    m_unitLabels[1] = label(step7, "Label19", tr("副机1回路："), 2040, 1095, 1080);
    m_unitLabels[2] = label(step7, "Label20", tr("副机2回路："), 2040, 1515, 1080);
    combo(step7, ComboId::MasterLoops, "Combo11", 3120, 645, 840);
    combo(step7, ComboId::Slave1Loops, "Combo12", 3120, 1065, 840);
    combo(step7, ComboId::Slave2Loops, "Combo13", 3120, 1485, 840);
}

void WizardWindow::buildSteps8And9()
{
    QFrame* step8 =
        frame(clientArea(), "Frame11", tr("步骤8 生成可执行方案"), 5520, 6960, 4095, 735);
    m_command3 = button(step8, "Command3", tr("生成方案"), 1380, 270, 1335, 375);

    QFrame* step9 = frame(clientArea(), "Frame12", tr("步骤9 预选方案操作"), 120, 7800, 9495, 1215);
    label(step9, "Label29", tr("预选方案："), 120, 345, 1020);
    combo(step9, ComboId::Schemes, "Combo10", 1140, 315, 8220);
    const char* names[] = {"Command4", "Command5", "Command6", "Command7"};
    const QString captions[] = {tr("查看详情"), tr("保存图片"), tr("打印方案"), tr("下载方案")};
    for (int i = 0; i < 4; ++i)
        m_stepNine[i] = button(step9, names[i], captions[i], 1140 + 2055.0 * i, 735, 1335, 375);
}

void WizardWindow::buildProgressPanel()
{
    m_progressPanel = new QFrame(clientArea());
    m_progressPanel->setObjectName(QStringLiteral("Frame14"));
    m_progressPanel->setGeometry(twipsRect(1958, 3473, 5775, 2175));
    m_progressPanel->setFrameShape(QFrame::Panel);
    m_progressPanel->setFrameShadow(QFrame::Raised);
    m_progressPanel->setAutoFillBackground(true);
    QLabel* message = label(m_progressPanel, "Label23",
                            tr("系统正在计算无功补偿方案，请稍等......"), 240, 240, 5300, 420);
    QFont big = message->font();
    big.setPointSize(12);
    message->setFont(big);
    message->setStyleSheet(QStringLiteral("color: #ff0000;"));
    auto* shape = new QFrame(m_progressPanel);
    shape->setObjectName(QStringLiteral("Shape3"));
    shape->setGeometry(twipsRect(240, 840, 5295, 555));
    shape->setStyleSheet(
        QStringLiteral("QFrame#Shape3 { border: 1px solid #404040; border-radius: 6px; }"));
    m_progressBar = new CoolProgressBar(m_progressPanel);
    m_progressBar->setObjectName(QStringLiteral("CoolProgressBar1"));
    m_progressBar->setGeometry(twipsRect(360, 960, 5055, 315));
    m_progressBar->setMax(500);
    m_progressBar->setColor1(16711680);
    m_progressBar->setColor2(16711680);
    m_progressBar->setValue(0);
    button(m_progressPanel, "Command8", tr("取  消"), 2220, 1560, 1335, 375);
    m_progressPanel->hide();
}

void WizardWindow::placeStep7()
{
    // Beside the unit lists the loop boxes stand a little right of their design place (1320,
    // 615 wide) and their captions start a little left of theirs (120): at 15 twips per pixel
    // the seven characters of "共补输出回路：" otherwise run under the box. The explorer does
    // the same.
    const bool master = m_form->controls.masterArrangement;
    for (int row = 0; row < 2; ++row) {
        const double top = row == 0 ? 765 : 1395;
        m_combos[row == 0 ? ComboId::CommonLoops : ComboId::SplitLoops]->setGeometry(
            master ? twipsRect(1365, top, 600, 315) : twipsRect(1440, top, 2175, 315));
        m_loopLabels[row]->setGeometry(master ? twipsRect(75, top + 30, 1290, 255)
                                              : twipsRect(120, top + 30, 1320, 255));
    }
    for (QLabel* unit : m_unitLabels)
        unit->setVisible(master);
    for (ComboId id : {ComboId::MasterLoops, ComboId::Slave1Loops, ComboId::Slave2Loops})
        m_combos[id]->setVisible(master);
}

void WizardWindow::placeForEnglish()
{
    // The custom capacity's row: "Com." needs a little more than 共补; the capacity box (a few
    // digits) and its unit give it up. The Chinese layout stays exactly as designed.
    const struct {
        const char* name;
        double left, top, width, height;
    } places[] = {
        {"Text3", 1170, 330, 720, 315},
        {"Label8", 1950, 360, 420, 255},
        {"Opt41", 2400, 345, 900, 255},
    };
    for (const auto& place : places)
        if (auto* widget = findChild<QWidget*>(QString::fromUtf8(place.name)))
            widget->setGeometry(twipsRect(place.left, place.top, place.width, place.height));
}

}  // namespace corvana::ui
