// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/explorer/explorer_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/text_file.h"
#include "bitmap_header.h"
#include "control_lookup.h"
#include "data/model_catalogue.h"
#include "forms/explorer_rules.h"
#include "render/sheet_document.h"
#include "scripted_dialogs.h"
#include "spoken_caption.h"
#include "temp_folder.h"
#include "ui/common/twips.h"
#include "ui/engineering/report_window.h"
#include "ui/sheet/sheet_actions.h"
#include "ui/sheet/sheet_commands.h"

namespace corvana::ui {
namespace {

// A model as a test writes it: the entry name and the one line of its file. The tests treat the
// first field as the output count (a negative one is refused), a set second field as slave units
// (DMK-24S), and a set third field as common outputs first (DMK-16F).
struct Model {
    const char* name;
    const char* line;
};

const Model kDmk12{"DMK-12", "12||0||0||0"};
const Model kDmk16F{"DMK-16F", "16||0||1||0"};
const Model kDmk24{"DMK-24", "24||0||0||0"};
const Model kDmk24S{"DMK-24S", "24||1||0||0"};
const Model kDmk48S{"DMK-48S", "48||1||0||0"};

const char* const kTooManyLoops =
    "当前共补与分补回路设置下，总回路大于当前选择的仪表的总回路，请更改回路大小！";
const char* const kNoLoops = "共补回路与分补回路不能同时为0，请更改回路大小！";
const char* const kUnitsDiffer = "当前共补与分补回路设置下，与主副机总回路不相等，请更改回路大小！";

// Client sizes in pixels: outer twips less the frame allowance, at 15 twips per pixel.
const QSize kCollapsed(768, 227);   // 11640 × 3915 outside
// 12990 / 15 = 866, less 34, gives 832 for both sheets; 11700 / 15 = 780, less 8, gives 772. The
// same allowances take 11640 × 3915 to 768 × 227.
const QSize kShortSheet(772, 832);  // 11700 × 12990: the sheet fits the viewport
const QSize kTallSheet(790, 832);   // 11970 × 12990: it overflows, the scroll bar shows

// One explorer window on a program folder of its own, with the models a test writes.
class Explorer : public ::testing::Test {
protected:
    // The program's logo is copied in so sheets draw with it; a test that wants a damaged logo
    // overwrites the copy.
    Explorer()
    {
        folder.contact("联系电话：010-1");
        QFile::copy(QStringLiteral(CORVANA_SOURCE_DIR "/resources/CCP/logo.png"),
                    QString::fromStdString(folder.path() + "/CCP/logo.png"));
    }
    // The window goes first, then the print target is emptied, because a target set by a test
    // captures that test's locals by reference and must not outlive them.
    ~Explorer() override
    {
        window.reset();
        setPrintTarget({});
    }

    // Positions count from 0 in the order given, and the model list shows the entries in that
    // order; tests that write further files at higher positions add models after these.
    void writeModels(std::initializer_list<Model> models)
    {
        base::Int16 position = 0;
        for (const Model& model : models)
            folder.write("CCP/CCD/" + data::ModelFileName(position++, model.name), model.line);
    }

    ExplorerWindow& open(std::initializer_list<Model> models)
    {
        writeModels(models);
        return openFolder();
    }

    // Each call replaces the window and destroys the previous one, so a test can reopen the same
    // folder from a clean start.
    ExplorerWindow& openFolder()
    {
        window = std::make_unique<ExplorerWindow>(QString::fromStdString(folder.path()));
        window->show();
        return *window;
    }

    template <typename Widget>
    Widget* find(const char* name) const
    {
        return test::control<Widget>(window.get(), name);
    }
    QComboBox* combo(const char* name) const { return find<QComboBox>(name); }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    QSlider* slider(const char* name) const { return find<QSlider>(name); }
    std::string text(const char* labelName) const
    {
        return find<QLabel>(labelName)->text().toStdString();
    }

    // Picks entries as the user would, one after the other.
    void select(std::initializer_list<std::pair<const char*, int>> picks) const
    {
        // setCurrentIndex signals only when the index changes, so picking the entry already shown
        // starts no handler.
        for (const auto& [name, index] : picks)
            combo(name)->setCurrentIndex(index);
    }

    std::vector<std::string> entries(const char* name) const
    {
        std::vector<std::string> list;
        for (int i = 0; i < combo(name)->count(); ++i)
            list.push_back(combo(name)->itemText(i).toStdString());
        return list;
    }

    // The count is inclusive: numbers(8) is nine entries, 0 to 8, the shape of every loop and unit
    // list.
    static std::vector<std::string> numbers(int last)
    {
        std::vector<std::string> list;
        for (int i = 0; i <= last; ++i)
            list.push_back(std::to_string(i));
        return list;
    }

    // As the totals cases bear out, the fields are, in order: the total, common C1, split C1,
    // common coding, split coding, common loops and split loops, then two empty fields.
    std::string record() const { return engine::FormatSchemeRecord(window->sheetInputs().scheme); }

    // Collapsed means the client area is at its short size and neither the picture button
    // (Command1) nor the print button (Command2) can be used.
    void expectCollapsed() const
    {
        EXPECT_EQ(window->clientArea()->size(), kCollapsed);
        EXPECT_TRUE(window->collapsed());
        EXPECT_FALSE(button("Command1")->isEnabled());
        EXPECT_FALSE(button("Command2")->isEnabled());
    }
    void expectShown(QSize size) const
    {
        EXPECT_EQ(window->clientArea()->size(), size);
        EXPECT_FALSE(window->collapsed());
        EXPECT_TRUE(button("Command1")->isEnabled());
        EXPECT_TRUE(button("Command2")->isEnabled());
    }

    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }

    void wheelTowardsUser(QWidget* target) const
    {
        // An angle delta of (0, −120) is one notch turned towards the user, which scrolls down.
        QWheelEvent towards(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &towards);
    }

    // The tallest sheet of the catalogue: DMK-48S, 48 common loops spread over three units.
    void setTallestSheet() const
    {
        // Combo9 goes to 0 first so 48 common loops fit the 48 outputs; the units then add up to
        // 16 + 16 + 16 = 48. Settings in between fail the checks and collapse the window without a
        // box.
        select({{"Combo9", 0}, {"Combo8", 48}, {"Combo13", 16}, {"Combo11", 16}, {"Combo12", 16}});
    }

    test::ProgramFolderFixture folder;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<ExplorerWindow> window;
};

TEST_F(Explorer, EveryControlCarriesItsNameAndCaption)
{
    open({kDmk24});
    EXPECT_EQ(window->objectName(), QStringLiteral("frmCompensatorCalAndPic"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corvana 2"));

    const struct {
        const char* name;
        const char* container;
        const char* caption;
    } controls[] = {
        // The form's client area, below the menu bar.
        {"Frame2", "clientArea", ""},       {"Frame3", "Frame2", ""},
        {"Frame4", "Frame2", "单位：KVar"}, {"Frame5", "Frame4", "共补C1容量"},
        {"Frame7", "Frame4", "分补C1容量"}, {"Frame6", "Frame4", "总容量"},
        {"Frame9", "Frame2", ""},           {"Frame10", "Frame2", ""},
        {"Combo1", "Frame3", ""},           {"Slider1", "Frame5", ""},
        {"Slider2", "Frame7", ""},          {"Label1", "Frame5", "0"},
        {"Label2", "Frame7", "0"},          {"Label4", "Frame6", "总："},
        {"Label3", "Frame6", "0"},          {"Label6", "Frame6", "共补："},
        {"Label5", "Frame6", "0"},          {"Label8", "Frame6", "分补："},
        {"Label7", "Frame6", "0"},          {"Label22", "Frame9", "共补输出编码："},
        {"Combo6", "Frame9", ""},           {"Label21", "Frame9", "分补输出编码："},
        {"Combo7", "Frame9", ""},           {"Label27", "Frame10", "共补输出回路："},
        {"Combo8", "Frame10", ""},          {"Label28", "Frame10", "分补输出回路："},
        {"Combo9", "Frame10", ""},          {"Label18", "Frame10", "主机回路："},
        {"Combo11", "Frame10", ""},         {"Label19", "Frame10", "副机1回路："},
        {"Combo12", "Frame10", ""},         {"Label20", "Frame10", "副机2回路："},
        {"Combo13", "Frame10", ""},         {"Command4", "Frame2", "查看详情"},
        {"Command1", "Frame2", "保存图片"}, {"Command2", "Frame2", "打印方案"},
        {"Frame1", "clientArea", ""},       {"picBase", "Frame1", ""},
        {"VScroll1", "Frame1", ""},
    };
    // Only labels, buttons and group boxes carry a caption here; every other control is expected
    // with an empty one.
    for (const auto& c : controls) {
        const QWidget* control = find<QWidget>(c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), QString::fromUtf8(c.container)) << c.name;
        QString caption;
        if (const auto* l = qobject_cast<const QLabel*>(control))
            caption = l->text();
        else if (const auto* b = qobject_cast<const QPushButton*>(control))
            caption = b->text();
        else if (const auto* g = qobject_cast<const QGroupBox*>(control))
            caption = g->title();
        EXPECT_EQ(caption, QString::fromUtf8(c.caption)) << c.name;
    }
    EXPECT_EQ(find<QWidget>("Frame1")->geometry(), twipsRect(0, 3360, 11895, 9140));
    EXPECT_EQ(combo("Combo1")->placeholderText(), QStringLiteral("请选择补偿器型号"));

    for (const char* name : {"Slider1", "Slider2"}) {
        const QSlider* s = slider(name);
        EXPECT_EQ(s->orientation(), Qt::Horizontal);
        EXPECT_EQ(s->minimum(), 0);
        EXPECT_EQ(s->maximum(), 200);
        EXPECT_EQ(s->singleStep(), 1);
        EXPECT_EQ(s->pageStep(), 5);
        EXPECT_EQ(s->tickInterval(), 20);
        EXPECT_EQ(s->tickPosition(), QSlider::TicksBelow);
        EXPECT_EQ(s->value(), 0);
    }

    // The value labels: 12 points in SimSun or the face that stands in for it.
    const struct {
        const char* name;
        Qt::Alignment horizontal;
    } values[] = {{"Label1", Qt::AlignRight},
                  {"Label2", Qt::AlignRight},
                  {"Label3", Qt::AlignHCenter},
                  {"Label5", Qt::AlignHCenter},
                  {"Label7", Qt::AlignHCenter}};
    for (const auto& v : values) {
        const QLabel* l = find<QLabel>(v.name);
        EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask, v.horizontal) << v.name;
        EXPECT_EQ(l->font().pointSize(), 12) << v.name;
        EXPECT_EQ(l->font().families().value(0), QStringLiteral("SimSun")) << v.name;
        const QString shown = QFontInfo(l->font()).family();
        // The face check runs only where some Simplified Chinese font is installed; then whichever
        // face stands in for SimSun must cover that script.
        if (!QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty()) {
            EXPECT_TRUE(
                QFontDatabase::writingSystems(shown).contains(QFontDatabase::SimplifiedChinese))
                << v.name << " shows in " << shown.toStdString();
        }
    }
}

TEST_F(Explorer, StartUpWithASingleUnitModelDrawsTheFirstSheet)
{
    open({kDmk24, kDmk24S});
    EXPECT_EQ(entries("Combo1"), (std::vector<std::string>{"DMK-24", "DMK-24S"}));
    EXPECT_EQ(combo("Combo1")->currentText(), QStringLiteral("DMK-24"));
    EXPECT_EQ(entries("Combo6").size(), 11U);
    EXPECT_EQ(combo("Combo6")->currentText(), QStringLiteral("1:1:1:1:1"));
    EXPECT_EQ(combo("Combo7")->currentText(), QStringLiteral("1:1:1:1:1"));
    // The loop lists start on entry 1, one common and one split loop. That passes the checks, so
    // the first sheet is drawn at once with no box.
    EXPECT_EQ(combo("Combo8")->currentIndex(), 1);
    EXPECT_EQ(combo("Combo9")->currentIndex(), 1);
    for (const char* name : {"Label1", "Label2", "Label3", "Label5", "Label7"})
        EXPECT_EQ(text(name), "0") << name;
    for (const char* name : {"Label18", "Label19", "Label20", "Combo11", "Combo12", "Combo13"})
        EXPECT_FALSE(find<QWidget>(name)->isVisible()) << name;
    // Without slave units the loop list is wide: 2175 twips, against 600 when the unit lists share
    // the frame.
    EXPECT_EQ(combo("Combo8")->geometry(), twipsRect(1440, 360, 2175, 300));

    EXPECT_FALSE(window->initialising());
    EXPECT_FALSE(window->silentCheck());
    EXPECT_TRUE(dialogs.shown().empty());
    expectShown(kShortSheet);
    EXPECT_EQ(record(), "0|0|0|1:1:1:1:1|1:1:1:1:1|1|1||");
    EXPECT_EQ(window->sheetInputs().context.modelName, "DMK-24");
    EXPECT_EQ(window->sheetInputs().context.totalOutputs, 24);
    // Two blocks of terminals and no legend: 1800 + 380 + 2 × 1350 + 380 + 2400 + 900.
    EXPECT_EQ(window->sheetBottom(), 8560.0f);
    EXPECT_EQ(window->picture().height(), 600);  // at least 9000 twips
    EXPECT_EQ(window->viewport().picture()->pos(), QPoint(1, 7));
    EXPECT_TRUE(window->viewport().wheel1()->isHooked());
    EXPECT_TRUE(window->viewport().wheel2()->isHooked());
}

TEST_F(Explorer, StartUpWithAMasterSlaveModelStartsCollapsedUntilTheUnitsAddUp)
{
    open({kDmk24S});
    // The start-up's own unit defaults come after the model's: all three lists at 0.
    for (const char* name : {"Combo11", "Combo12", "Combo13"}) {
        // 0 + 0 + 0 unit loops cannot equal the 1 + 3 × 1 = 4 loops the default loops use, so the
        // window starts collapsed and says nothing.
        EXPECT_EQ(combo(name)->currentIndex(), 0) << name;
        EXPECT_TRUE(combo(name)->isVisible()) << name;
        EXPECT_EQ(entries(name), numbers(8)) << name;
    }
    EXPECT_EQ(combo("Combo8")->geometry(), twipsRect(1365, 360, 600, 300));
    EXPECT_EQ(combo("Combo9")->geometry(), twipsRect(1365, 960, 600, 300));
    EXPECT_TRUE(dialogs.shown().empty());
    expectCollapsed();
    wheelTowardsUser(window->viewport().picture());
    // While collapsed, the wheel moves nothing.
    EXPECT_EQ(window->viewport().scrollBar()->value(), 0);

    // Master 4 = 1 common + 3 × 1 split: the units add up and the taller, slave-layout sheet
    // appears.
    select({{"Combo11", 4}});
    expectShown(kTallSheet);
    EXPECT_EQ(record(), "0|0|0|1:1:1:1:1|1:1:1:1:1|1|1||");
    EXPECT_TRUE(window->sheetInputs().context.hasSlaveUnits);
    EXPECT_EQ(window->sheetInputs().context.masterLoops, 4);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Explorer, TotalsAndTheRecordFollowTheSettings)
{
    open({kDmk24});
    const struct {
        int commonCoding, commonLoops, commonC1, splitCoding, splitLoops, splitC1;
        const char* common;
        const char* split;
        const char* total;
        const char* record;
    } cases[] = {
        // 15 units × 30 and 3 × 3 units × 10.
        {3, 4, 30, 0, 3, 10, "450", "90", "540", "540|30|10|1:2:4:8:8|1:1:1:1:1|4|3||"},
        {3, 4, 30, 0, 3, 0, "450", "0", "450", "450|30|0|1:2:4:8:8|1:1:1:1:1|4|3||"},
        {0, 0, 200, 3, 4, 7, "0", "315", "315", "315|200|7|1:1:1:1:1|1:2:4:8:8|0|4||"},
        {10, 9, 200, 0, 5, 200, "7400", "3000", "10400", "10400|200|200|1:1:2:3:6|1:1:1:1:1|9|5||"},
    };
    // Split loops count three times, and loops past the fifth repeat the coding's last ratio. In
    // the last case 1:1:2:3:6 over 9 loops is 13 + 4 × 6 = 37 units, × 200 = 7400, and 5 split
    // loops give 5 × 3 × 200 = 3000. In the third case, 15 units × 3 × 7 = 315.
    for (const auto& c : cases) {
        select({{"Combo6", c.commonCoding},
                {"Combo8", c.commonLoops},
                {"Combo7", c.splitCoding},
                {"Combo9", c.splitLoops}});
        slider("Slider1")->setValue(c.commonC1);
        slider("Slider2")->setValue(c.splitC1);
        EXPECT_EQ(text("Label1"), std::to_string(c.commonC1));
        EXPECT_EQ(text("Label2"), std::to_string(c.splitC1));
        EXPECT_EQ(text("Label5"), c.common) << c.record;
        EXPECT_EQ(text("Label7"), c.split) << c.record;
        EXPECT_EQ(text("Label3"), c.total) << c.record;
        EXPECT_EQ(record(), c.record);
        EXPECT_FALSE(window->collapsed());
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Explorer, SliderKeysStepByOneAndFiveAndRedraw)
{
    open({kDmk24});
    QSlider* s = slider("Slider1");
    s->setFocus();
    // Right steps by the single step of 1 and PageUp by the page step of 5, so 1 + 5 = 6. One loop
    // of 1:1:1:1:1 is one unit, hence 6 for the common total and for the total.
    QTest::keyClick(s, Qt::Key_Right);
    EXPECT_EQ(text("Label1"), "1");
    QTest::keyClick(s, Qt::Key_PageUp);
    EXPECT_EQ(s->value(), 6);
    EXPECT_EQ(text("Label1"), "6");
    EXPECT_EQ(text("Label5"), "6");
    EXPECT_EQ(text("Label3"), "6");
    EXPECT_EQ(record(), "6|6|0|1:1:1:1:1|1:1:1:1:1|1|1||");
}

TEST_F(Explorer, LoopListsFollowTheModelsOutputs)
{
    open({kDmk24, kDmk24S, kDmk48S});
    // The common list runs to all the outputs; the split list and each unit list run to a third of
    // them (24 / 3 = 8, 48 / 3 = 16).
    EXPECT_EQ(entries("Combo8"), numbers(24));
    EXPECT_EQ(entries("Combo9"), numbers(8));
    select({{"Combo1", 2}});
    EXPECT_EQ(entries("Combo8"), numbers(48));
    EXPECT_EQ(entries("Combo9"), numbers(16));
    for (const char* name : {"Combo11", "Combo12", "Combo13"})
        EXPECT_EQ(entries(name), numbers(16)) << name;
}

// Each failed check collapses the window without a word when a setting changed it, and names
// itself in an "错误提示" box on "查看详情", which changes nothing else.
TEST_F(Explorer, FailedChecksCollapseSilentlyAndSpeakOnlyOnTheButton)
{
    const struct {
        int model;  // 0: DMK-24, 1: DMK-24S
        std::vector<std::pair<const char*, int>> picks;
        const char* message;
    } cases[] = {
        {0, {{"Combo8", 10}, {"Combo9", 5}}, kTooManyLoops},  // 10 + 15 > 24
        {0, {{"Combo8", 0}, {"Combo9", 0}}, kNoLoops},
        {1, {{"Combo12", 1}}, kUnitsDiffer},  // 4 + 1 + 0 ≠ 1 + 3
        // The first and the third fail: the first speaks.
        {1, {{"Combo8", 22}}, kTooManyLoops},
    };
    writeModels({kDmk24, kDmk24S});
    // Each case gets a fresh window, so it starts from the default settings. The count taken
    // before the click proves the settings themselves showed no box.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        openFolder();
        select({{"Combo1", c.model}});
        expectShown(c.model == 0 ? kShortSheet : kTallSheet);
        for (const auto& pick : c.picks)
            select({pick});
        const std::size_t before = dialogs.shown().size();
        expectCollapsed();

        click("Command4");
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().back().text, c.message);
        EXPECT_EQ(dialogs.shown().back().title, "错误提示");
        expectCollapsed();
    }
    // Every box in the run came from the button, one per case.
    EXPECT_EQ(dialogs.shown().size(), std::size(cases));
}

TEST_F(Explorer, TheButtonRedrawsSettingsThatPass)
{
    open({kDmk24});
    // 0 and 0 fail the no-loops check; 2 split loops alone pass it.
    select({{"Combo8", 0}, {"Combo9", 0}});
    expectCollapsed();
    select({{"Combo9", 2}});
    expectShown(kShortSheet);
    // After a collapse by hand, the button redraws passing settings without any box.
    window->CollapseExplorer();
    click("Command4");
    EXPECT_TRUE(dialogs.shown().empty());
    expectShown(kShortSheet);
    EXPECT_EQ(record(), "0|0|0|1:1:1:1:1|1:1:1:1:1|0|2||");
}

TEST_F(Explorer, TheSecondSlaveUnitStartsNothing)
{
    open({kDmk24S});
    select({{"Combo11", 4}});
    // The copy is a picture held apart from the window's, so a later redraw cannot change what is
    // compared.
    const QImage before = window->picture().copy();
    select({{"Combo13", 1}});
    EXPECT_EQ(window->picture(), before);
    EXPECT_EQ(window->sheetInputs().context.slave2Loops, 0);
    EXPECT_TRUE(dialogs.shown().empty());
    expectShown(kTallSheet);

    // The next redraw reads it: 4 + 0 + 1 ≠ 4.
    click("Command4");
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].text, kUnitsDiffer);
    // A failure on the button shows its box but leaves the shown sheet and its picture as they
    // were.
    expectShown(kTallSheet);
    EXPECT_EQ(window->picture(), before);
}

// A changed coding or loop count takes the sheet away before the redraw; a slider or a unit
// list redraws over the shown sheet. Save going off and on again tells the collapse.
TEST_F(Explorer, OnlyARealCodingOrLoopChangeCollapsesFirst)
{
    writeModels({kDmk24, kDmk24S});
    openFolder();
    // The filter records each enabled change of the picture button as "on" or "off" and lets the
    // event through, so a collapse followed by a redraw reads "off on ".
    struct SaveSwitches : QObject {
        std::string seen;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::EnabledChange)
                seen += static_cast<QWidget*>(watched)->isEnabled() ? "on " : "off ";
            return false;
        }
    } switches;
    button("Command1")->installEventFilter(&switches);

    const struct {
        const char* control;
        int value;
        const char* seen;
    } cases[] = {
        {"Combo6", 3, "off on "}, {"Combo7", 2, "off on "}, {"Combo8", 4, "off on "},
        {"Combo9", 2, "off on "}, {"Slider1", 20, ""},      {"Slider2", 9, ""},
        {"Combo1", 1, "off on "},  // to DMK-24S: master 4 for 1 + 3 outputs
        {"Combo11", 3, "off "},    // 3 ≠ 4: a silent collapse
        {"Combo12", 1, "on "},     // 3 + 1: drawn again, no collapse first
        {"Combo13", 1, ""},        // starts nothing
        {"Combo12", 0, ""},        // 3 + 0 + 1: redrawn over the shown sheet
    };
    for (const auto& c : cases) {
        switches.seen.clear();
        const std::string recordBefore = record();
        // Sliders are set by value; any other control is taken as a combo box and set by index.
        if (QSlider* s = window->findChild<QSlider*>(QString::fromUtf8(c.control)))
            s->setValue(c.value);
        else
            combo(c.control)->setCurrentIndex(c.value);
        EXPECT_EQ(switches.seen, c.seen) << c.control << " " << c.value;
        // A slider redraw changes the record even though the picture button never switches.
        if (std::string(c.control) == "Slider1") {
            EXPECT_NE(record(), recordBefore);
        }
    }
    expectShown(kTallSheet);
    EXPECT_EQ(window->sheetInputs().context.slave2Loops, 1);

    // The user's own pick runs the same handler.
    switches.seen.clear();
    combo("Combo6")->setFocus();
    QTest::keyClick(combo("Combo6"), Qt::Key_Down);
    // Down moves Combo6 from 3 to 4 through the focused widget, the way a user does.
    EXPECT_EQ(combo("Combo6")->currentIndex(), 4);
    EXPECT_EQ(switches.seen, "off on ");
    EXPECT_NE(record().find("|1:1:2:2:2|"), std::string::npos);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Explorer, AModelChangeResetsTheLoopsAndKeepsCodingsAndSliders)
{
    open({kDmk24, kDmk24S, kDmk12, kDmk16F});
    select({{"Combo6", 3}, {"Combo7", 1}, {"Combo8", 5}, {"Combo9", 2}});
    slider("Slider1")->setValue(30);
    slider("Slider2")->setValue(10);

    // After the model change the loops return to 1 and 1, the master to 4 and the slaves to 0 (4 =
    // 1 + 3 × 1), so the new model draws at once. Codings and slider values carry over.
    select({{"Combo1", 1}});
    EXPECT_EQ(combo("Combo6")->currentIndex(), 3);
    EXPECT_EQ(combo("Combo7")->currentIndex(), 1);
    EXPECT_EQ(slider("Slider1")->value(), 30);
    EXPECT_EQ(text("Label2"), "10");
    EXPECT_EQ(combo("Combo8")->currentIndex(), 1);
    EXPECT_EQ(combo("Combo9")->currentIndex(), 1);
    EXPECT_EQ(combo("Combo11")->currentIndex(), 4);
    EXPECT_EQ(combo("Combo12")->currentIndex(), 0);
    EXPECT_EQ(combo("Combo13")->currentIndex(), 0);
    for (const char* name : {"Label18", "Label19", "Label20", "Combo11", "Combo12", "Combo13"})
        EXPECT_TRUE(find<QWidget>(name)->isVisible()) << name;
    EXPECT_EQ(combo("Combo8")->geometry(), twipsRect(1365, 360, 600, 300));
    // 1 unit × 30 and 3 × 1 unit × 10; the unit defaults agree with one loop of each group.
    EXPECT_EQ(text("Label5"), "30");
    EXPECT_EQ(text("Label7"), "30");
    EXPECT_EQ(text("Label3"), "60");
    expectShown(kTallSheet);
    EXPECT_EQ(record(), "60|30|10|1:2:4:8:8|1:2:2:2:2|1|1||");
    EXPECT_EQ(window->sheetInputs().context.modelName, "DMK-24S");

    // DMK-12 has no slave units: the unit lists hide, the loop lists widen again and the common
    // list shrinks to 0..12.
    select({{"Combo1", 2}});
    for (const char* name : {"Label18", "Label19", "Label20", "Combo11", "Combo12", "Combo13"})
        EXPECT_FALSE(find<QWidget>(name)->isVisible()) << name;
    EXPECT_EQ(entries("Combo11"), numbers(8));  // hidden lists keep their contents
    EXPECT_EQ(combo("Combo8")->geometry(), twipsRect(1440, 360, 2175, 300));
    EXPECT_EQ(combo("Combo9")->geometry(), twipsRect(1440, 960, 2175, 300));
    EXPECT_EQ(entries("Combo8"), numbers(12));
    expectShown(kShortSheet);
    EXPECT_FALSE(window->sheetInputs().context.hasSlaveUnits);
    EXPECT_FALSE(window->sheetInputs().context.commonOutputsFirst);
    EXPECT_EQ(window->sheetInputs().context.totalOutputs, 12);

    select({{"Combo1", 3}});
    // DMK-16F, whose third field is set, orders common outputs first; DMK-12 does not.
    EXPECT_TRUE(window->sheetInputs().context.commonOutputsFirst);
    EXPECT_EQ(window->sheetInputs().context.modelName, "DMK-16F");
    EXPECT_TRUE(dialogs.shown().empty());
}

// Lists shorter than the defaults fall on their nearest entry, and the state follows what they
// show: a sheet is drawn only when those settings pass the checks.
TEST_F(Explorer, ShortModelsTakeTheNearestEntries)
{
    // NINE-S has a split list ending at 9 / 3 = 3, so 1 common and 1 split loop stay and need 4
    // unit loops, but the master list also ends at 3: the default 4 falls to 3 and the check
    // fails. TWO has no split entry above 0, so split falls to 0 and 1 ≤ 2 passes.
    const struct {
        Model model;
        int commonLoops, splitLoops, masterLoops;
        bool shown;
    } cases[] = {
        {{"ONE", "1||0||0||0"}, 1, 0, -1, true},    {{"TWO", "2||0||0||0"}, 1, 0, -1, true},
        {{"NONE", "0||0||0||0"}, 0, 0, -1, false},  {{"TWO-S", "2||1||0||0"}, 1, 0, 0, false},
        {{"NINE-S", "9||1||0||0"}, 1, 1, 3, false}, {{"TWELVE-S", "12||1||0||0"}, 1, 1, 4, true},
    };
    writeModels({kDmk24});
    // Models sit at positions 1 to 6 after DMK-24 at 0, so entry i + 1 is case i.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        folder.write(
            "CCP/CCD/" + data::ModelFileName(static_cast<base::Int16>(i + 1), cases[i].model.name),
            cases[i].model.line);
    openFolder();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.model.name);
        // Going back to DMK-24 between cases lets each short model start from the same shown sheet
        // and default loops.
        select({{"Combo1", 0}});
        expectShown(kShortSheet);
        select({{"Combo1", static_cast<int>(i + 1)}});
        EXPECT_EQ(combo("Combo8")->currentIndex(), c.commonLoops);
        EXPECT_EQ(combo("Combo9")->currentIndex(), c.splitLoops);
        // −1 marks a model without slave units, whose master list is not checked.
        if (c.masterLoops >= 0) {
            EXPECT_EQ(combo("Combo11")->currentIndex(), c.masterLoops);
        }
        if (c.shown) {
            expectShown(kShortSheet);
            EXPECT_EQ(window->sheetInputs().context.modelName, c.model.name);
        } else {
            expectCollapsed();
        }
    }
    EXPECT_TRUE(dialogs.shown().empty());

    // Nine outputs: three master loops and one on the first slave make the four outputs used.
    select({{"Combo1", 5}, {"Combo12", 1}});
    expectShown(kShortSheet);
    EXPECT_EQ(window->sheetInputs().context.masterLoops, 3);
    EXPECT_EQ(window->sheetInputs().context.slave1Loops, 1);
}

TEST_F(Explorer, AModelFileThatCannotBeReadShowsTheSystemBox)
{
    open({kDmk24, {"SHORT", "24||0"}, {"EMPTY", ""}, {"NEGATIVE", "-3||0||0||0"}});
    // SHORT has two fields where four are read: the box names the file by its path, and the window
    // collapses.
    select({{"Combo1", 1}});
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].text, "下标越界：" + folder.path() + "/CCP/CCD/02 SHORT");
    EXPECT_EQ(dialogs.shown()[0].title, "系统提示");
    // No sheet stands under the broken model's name, and none can be drawn for it.
    expectCollapsed();
    // The button then fails the checks with an error box of its own.
    click("Command4");
    ASSERT_EQ(dialogs.shown().size(), 2U);
    EXPECT_EQ(dialogs.shown()[1].title, "错误提示");
    expectCollapsed();

    // EMPTY, a file with no content, shows a system box too.
    select({{"Combo1", 2}});
    ASSERT_EQ(dialogs.shown().size(), 3U);
    EXPECT_EQ(dialogs.shown()[2].title, "系统提示");
    // A negative output count is no model with empty lists: the box names the file.
    select({{"Combo1", 3}});
    ASSERT_EQ(dialogs.shown().size(), 4U);
    EXPECT_EQ(dialogs.shown()[3].text,
              "数值无效：输出回路数不能为负（-3）：" + folder.path() + "/CCP/CCD/04 NEGATIVE");
    expectCollapsed();
    // A readable model afterwards recovers with its full loop list.
    select({{"Combo1", 0}});
    expectShown(kShortSheet);
    EXPECT_EQ(entries("Combo8"), numbers(24));
}

// A folder in a model's place and a gap in the numbers: the entry is named once at start-up and
// every later model opens by the file it was listed from.
TEST_F(Explorer, ABrokenEntryOrAGapCostsOnlyItself)
{
    writeModels({kDmk24});
    // A directory stands at position 02 and 03 is skipped, so DMK-12 at 04 becomes the second
    // entry.
    std::filesystem::create_directories(
        std::filesystem::u8path(folder.path() + "/CCP/CCD/02 Broken"));
    folder.write(std::string("CCP/CCD/04 ") + kDmk12.name, kDmk12.line);
    openFolder();
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].text,
              "不是可读的型号文件，未列入型号目录：" + folder.path() + "/CCP/CCD/02 Broken");
    select({{"Combo1", 1}});
    expectShown(kShortSheet);
    EXPECT_EQ(window->sheetInputs().context.modelName, kDmk12.name);
    // Choosing the entry adds no second box.
    EXPECT_EQ(dialogs.shown().size(), 1U);
}

TEST_F(Explorer, StartUpWithoutUsableModels)
{
    // The first model broken: its box, then a collapsed window that goes on working.
    writeModels({{"BROKEN", "12"}, kDmk12});
    openFolder();
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].title, "系统提示");
    EXPECT_FALSE(window->initialising());
    expectCollapsed();
    select({{"Combo1", 1}});
    expectShown(kShortSheet);
}

TEST_F(Explorer, TheAccessibilityTreeNamesEveryInputAndFrame)
{
    open({kDmk24S});
    auto spoken = [](QWidget* input) { return test::spokenCaption(input).toStdString(); };
    // Every combo box, slider and titled group box in the window must have a non-empty spoken
    // caption.
    for (QWidget* input : window->findChildren<QWidget*>()) {
        const auto* group = qobject_cast<QGroupBox*>(input);
        if (qobject_cast<QComboBox*>(input) != nullptr ||
            qobject_cast<QSlider*>(input) != nullptr ||
            (group != nullptr && !group->title().isEmpty())) {
            EXPECT_FALSE(spoken(input).empty()) << input->objectName().toStdString();
        }
    }
    const struct {
        const char* name;
        const char* spoken;
    } cases[] = {
        {"Frame5", "共补C1容量"},   {"Frame7", "分补C1容量"},  {"Frame6", "总容量"},
        {"Frame4", "单位：KVar"},   {"Slider2", "分补C1容量"}, {"Combo8", "共补输出回路："},
        {"Combo12", "副机1回路："}, {"Combo1", "补偿器型号"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spoken(find<QWidget>(c.name)), c.spoken) << c.name;
}

// A screen reader reads a value label by the number it shows, after the caption it is labelled
// by (the frame's title beside a slider, the label before a total), and that caption as the
// label of the value: each value is found with its caption and follows the sliders.
TEST_F(Explorer, ValueLabelsAreReadOutAsTheirNumberWithTheirCaption)
{
    open({kDmk24});
    select({{"Combo6", 3}, {"Combo8", 4}, {"Combo7", 0}, {"Combo9", 3}});
    const struct {
        const char* value;
        const char* caption;
        const char* spokenCaption;
        const char* before;
        const char* after;
    } cases[] = {
        {"Label1", "Frame5", "共补C1容量", "0", "30"},
        {"Label2", "Frame7", "分补C1容量", "0", "10"},
        {"Label3", "Label4", "总：", "0", "540"},
        {"Label5", "Label6", "共补：", "0", "450"},
        {"Label7", "Label8", "分补：", "0", "90"},
    };
    auto name = [](QAccessibleInterface* node) {
        return node->text(QAccessible::Name).toStdString();
    };
    // Before the sliders move, every value label reads 0.
    for (const auto& c : cases)
        EXPECT_EQ(name(QAccessible::queryAccessibleInterface(find<QWidget>(c.value))), c.before)
            << c.value;
    slider("Slider1")->setValue(30);
    slider("Slider2")->setValue(10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        QAccessibleInterface* value = QAccessible::queryAccessibleInterface(find<QWidget>(c.value));
        EXPECT_EQ(name(value), c.after);
        EXPECT_EQ(value->role(), QAccessible::StaticText);
        // Each value label has exactly one Label relation, to its caption, and the caption's
        // Labelled relation points back at the same interface.
        const auto labels = value->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->object(), find<QWidget>(c.caption));
        EXPECT_EQ(name(labels[0].first), c.spokenCaption);
        const auto labelled = labels[0].first->relations(QAccessible::Labelled);
        ASSERT_EQ(labelled.size(), 1);
        EXPECT_EQ(labelled[0].first, value);
    }
}

// A program folder copied from a Chinese Windows system: GBK file names and contact line.
TEST_F(Explorer, GbkNamesAndContactLineShowDecodedAndDraw)
{
#ifndef _WIN32
    folder.write("CCP/CCD/01 \xD0\xCD\xBA\xC5-24", "24||0||0||0");  // 型号-24
    folder.write("CCP/CCD/02 \xB9\xFA-12", "12||0||0||0");          // 国-12
#else
    // Windows names files in UTF-16: a copied folder's names arrive as the characters they are.
    folder.write("CCP/CCD/01 型号-24", "24||0||0||0");
    folder.write("CCP/CCD/02 国-12", "12||0||0||0");
#endif
    // The contact file ends in CR LF, which the expected contact line no longer has.
    folder.write("CCP/contact",
                 "\xC1\xAA\xCF\xB5\xB5\xE7\xBB\xB0\xA3\xBA"
                 "010-1\r\n");
    openFolder();
    EXPECT_EQ(entries("Combo1"), (std::vector<std::string>{"型号-24", "国-12"}));
    EXPECT_TRUE(dialogs.shown().empty());
    expectShown(kShortSheet);
    EXPECT_EQ(window->sheetInputs().context.modelName, "型号-24");
    EXPECT_EQ(window->sheetInputs().contactLine, "联系电话：010-1");
    select({{"Combo1", 1}});
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(window->sheetInputs().context.totalOutputs, 12);
}

// What the program folder should hold but does not: the window starts and says what is wrong.
TEST_F(Explorer, ADamagedLogoOrContactFileIsNamedAndTheSheetsAreDrawnWithoutIt)
{
    folder.write("CCP/logo.png", "no picture at all");
    // One byte over kShortLineLimit makes the contact's first line too long. It is named in a box
    // and dropped, and the sheet is still drawn with an empty contact line.
    folder.write("CCP/contact", std::string(base::kShortLineLimit + 1, 'x'));
    open({kDmk24});
    const std::string ccp = folder.path() + "/CCP/";
    // The boxes come in order: the logo, then the contact.
    ASSERT_EQ(dialogs.shown().size(), 2U);
    EXPECT_EQ(dialogs.shown()[0].text, "无效的图片文件：" + ccp + "logo.png");
    EXPECT_EQ(dialogs.shown()[1].text, "文件首行过长：" + ccp + "contact");
    EXPECT_EQ(dialogs.shown()[1].title, "系统提示");
    expectShown(kShortSheet);
    EXPECT_EQ(window->sheetInputs().contactLine, "");
}

// A model file may claim 30000 outputs; its sheet would be a picture of gigabytes.
TEST_F(Explorer, AModelTooLargeToDrawShowsTheBoxAndCollapses)
{
    // HUGE is listed first, so the window opens on it; its unit lists start at 0, so it collapses
    // silently before any drawing.
    open({{"HUGE", "30000||1||0||0"}, kDmk24});
    expectCollapsed();
    select({{"Combo11", 4}});  // the loops add up: the drawing is tried
    ASSERT_FALSE(dialogs.shown().empty());
    // rfind at position 0 tests only that the text begins with the phrase.
    EXPECT_EQ(dialogs.shown().back().text.rfind("方案图过大", 0), 0U);
    expectCollapsed();
    select({{"Combo1", 1}});
    // Switching to DMK-24 draws normally afterwards.
    expectShown(kShortSheet);
}

TEST_F(Explorer, StartUpWithAnEmptyOrMissingModelFolder)
{
    // An empty model folder gives no box, no entry and no sheet.
    std::filesystem::create_directories(std::filesystem::u8path(folder.path() + "/CCP/CCD"));
    openFolder();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(combo("Combo1")->count(), 0);
    EXPECT_EQ(combo("Combo1")->currentIndex(), -1);
    expectCollapsed();

    // remove deletes the folder, which is empty. The next window names the missing path in a
    // system box but finishes starting.
    std::filesystem::remove(std::filesystem::u8path(folder.path() + "/CCP/CCD"));
    openFolder();
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].text.rfind("路径未找到", 0), 0U);
    EXPECT_EQ(dialogs.shown()[0].title, "系统提示");
    EXPECT_FALSE(window->initialising());
    expectCollapsed();
}

// Totals beyond what the system's numbers hold show the overflow box; the window collapses, so
// that no sheet stands beside totals that do not belong to it.
TEST_F(Explorer, TotalsBeyondSixteenBitsCollapseWithTheOverflowBox)
{
    open({kDmk48S});
    setTallestSheet();
    select({{"Combo6", 3}});  // 1:2:4:8:8 on 48 loops: 23 + 43 × 8 = 367 units
    // 367 × 89 = 32663 fits a signed 16-bit total; 367 × 90 = 33030 does not.
    slider("Slider1")->setValue(89);
    EXPECT_EQ(text("Label5"), "32663");
    expectShown(kTallSheet);
    EXPECT_TRUE(dialogs.shown().empty());

    slider("Slider1")->setValue(90);
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].text, "溢出");
    EXPECT_EQ(dialogs.shown()[0].title, "系统提示");
    // The slider's label takes the new value, while the common total keeps its last good figure.
    EXPECT_EQ(text("Label1"), "90");
    EXPECT_EQ(text("Label5"), "32663");
    expectCollapsed();
    // A unit change cannot bring back a sheet for these totals.
    select({{"Combo12", 15}, {"Combo12", 16}});
    ASSERT_EQ(dialogs.shown().size(), 2U);
    EXPECT_EQ(dialogs.shown()[1].text, "溢出");
    expectCollapsed();

    // Back at 89 the totals fit, and the sheet returns with no box.
    slider("Slider1")->setValue(89);
    expectShown(kTallSheet);
    EXPECT_EQ(dialogs.shown().size(), 2U);

    // The split group alone: 3 × 111 units × 200 is a total no record holds.
    select({{"Combo8", 0}, {"Combo7", 3}, {"Combo9", 16}});
    slider("Slider2")->setValue(200);
    EXPECT_EQ(text("Label7"), "66600");
    EXPECT_EQ(text("Label3"), "66600");
    ASSERT_EQ(dialogs.shown().size(), 3U);
    EXPECT_EQ(dialogs.shown()[2].text, "溢出");
    expectCollapsed();
}

TEST_F(Explorer, TheWheelScrollsAShownTallSheetOnly)
{
    open({kDmk48S});
    setTallestSheet();
    expectShown(kTallSheet);
    // Six wiring rows under three blocks of the slave layout.
    EXPECT_EQ(window->sheetBottom(), 24610.0f);
    wheelTowardsUser(window->viewport().picture());
    // Each notch moves the scroll bar by 700, whether the wheel turns over the picture or over the
    // scroll bar itself.
    EXPECT_EQ(window->viewport().scrollBar()->value(), 700);
    wheelTowardsUser(window->viewport().scrollBar());
    EXPECT_EQ(window->viewport().scrollBar()->value(), 1400);
    // The picture moves up from its resting y of 7.
    EXPECT_LT(window->viewport().picture()->y(), 7);

    // A redraw shows the sheet from its top; a collapse leaves the wheel idle.
    slider("Slider1")->setValue(5);
    EXPECT_EQ(window->viewport().scrollBar()->value(), 0);
    // 47 common loops still fit the outputs, but the 48 unit loops no longer match them, so the
    // sheet collapses.
    select({{"Combo8", 47}});
    expectCollapsed();
    wheelTowardsUser(window->viewport().picture());
    EXPECT_EQ(window->viewport().scrollBar()->value(), 0);
}

TEST_F(Explorer, SavesAndPrintsTheShownSheet)
{
    open({kDmk48S});
    setTallestSheet();
    const QString path = QString::fromStdString(folder.path() + "/sheet.bmp");
    dialogs.savePaths.push_back(path);
    click("Command1");
    ASSERT_EQ(dialogs.saveRequests.size(), 1U);
    EXPECT_EQ(dialogs.saveRequests[0].fileType, QStringLiteral("24位位图 (*.bmp)"));
    EXPECT_EQ(dialogs.saveRequests[0].proposedName, QStringLiteral("DMK-48S 补偿方案图.bmp"));
    // 24610 / 15 = 1640.7, rounded up to 1641 rows: the whole sheet, not only the part in view.
    EXPECT_TRUE(test::Is24BitBitmapFile(path, window->picture().width(), 1641));
    const QImage saved(path);
    EXPECT_EQ(saved, window->picture().convertToFormat(saved.format()));
    EXPECT_EQ(saved.height(), 1641);  // 24610 twips, all of it

    const QString pdf = QString::fromStdString(folder.path() + "/sheet.pdf");
    std::vector<float> printed;
    // The target records the sheet bottom it is handed and prints to a 300 dpi PDF in place of a
    // printer.
    setPrintTarget([&](const render::SheetDocument& document) {
        printed.push_back(document.sheetBottom);
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        render::PrintSheetPages(document, writer);
    });
    click("Command2");
    EXPECT_EQ(printed, (std::vector<float>{24610.0f}));
    QFile printedFile(pdf);
    ASSERT_TRUE(printedFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = printedFile.readAll();
    // Counting "/Type /Page" only before a newline, CR or space leaves out "/Type /Pages"; the
    // tall sheet prints on two pages.
    EXPECT_EQ(
        bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "),
        2);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Explorer, TheMenuExportsTheShownSheetAndNothingWhileCollapsed)
{
    // Clearing the remembered export folder keeps an earlier test's choice out of this save
    // request.
    setLastExportFolder({});
    open({kDmk24S});  // collapsed until the units add up
    const QString path = QString::fromStdString(folder.path() + "/sheet.pdf");
    dialogs.savePaths.push_back(path);
    window->commands().action("actionExportPdf")->trigger();
    // While the window is collapsed, the export asks for no path at all.
    EXPECT_TRUE(dialogs.saveRequests.empty());

    select({{"Combo11", 4}});
    ASSERT_FALSE(window->collapsed());
    window->commands().action("actionExportPdf")->trigger();
    ASSERT_EQ(dialogs.saveRequests.size(), 1U);
    EXPECT_EQ(dialogs.saveRequests[0].proposedName, QStringLiteral("DMK-24S 补偿方案图.pdf"));
    QFile exported(path);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_TRUE(exported.read(5).startsWith("%PDF"));
    EXPECT_EQ(window->menuBar()->actions().size(), 5);  // 文件, 编辑, 工具, 语言/Language, 帮助
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Explorer, AnOpenReportFollowsTheSheet)
{
    open({kDmk24});
    window->findChild<QAction*>(QStringLiteral("actionSchemeReport"))->trigger();
    auto* report = window->findChild<ReportWindow*>();
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(report->report().has_value());
    EXPECT_EQ(report->report()->groups[0].c1Kvar, 0);
    // Moving a slider redraws the sheet, and the open report changes with it.
    find<QSlider>("Slider1")->setValue(25);
    ASSERT_FALSE(window->collapsed());
    EXPECT_EQ(report->report()->groups[0].c1Kvar, 25) << "the report of the sheet on screen";
    delete report;
}

TEST_F(Explorer, ClosingUnhooksTheWheels)
{
    open({kDmk24});
    window->close();
    EXPECT_FALSE(window->viewport().wheel1()->isHooked());
    EXPECT_FALSE(window->viewport().wheel2()->isHooked());
}

TEST_F(Explorer, OpensInTheMiddleOfTheScreenWithItsTitleOnIt)
{
    open({kDmk24S});  // collapsed: small enough for any screen
    const QRect area = window->screen()->availableGeometry();
    window->centreOnScreen();
    // The position counts the frame, so the outer size adds the frame allowance; the tolerance of
    // 1 absorbs halving odd sizes.
    const int outerWidth = window->width() + px(kFrameWidthTwips);
    const int outerHeight = window->height() + px(kFrameHeightTwips);
    EXPECT_NEAR(window->x() + outerWidth / 2, area.center().x(), 1);
    EXPECT_NEAR(window->y() + outerHeight / 2, area.center().y(), 1);

    select({{"Combo11", 4}});
    window->resize(area.width() + 100, area.height() + 100);
    window->centreOnScreen();
    // A window larger than the available area is placed at that area's top-left corner.
    EXPECT_EQ(window->pos(), area.topLeft());
}

}  // namespace
}  // namespace corvana::ui
