// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wizard/wizard_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <filesystem>

#include "box_edits.h"
#include "control_lookup.h"
#include "scripted_dialogs.h"
#include "spoken_caption.h"
#include "temp_folder.h"

namespace corvana::ui {
namespace {

// The real window on a program folder of its own: five models and both libraries.
class Wizard : public ::testing::Test {
protected:
    // Each test gets its own program folder with its own model list and capacity libraries, and
    // the window is shown before the test body runs.
    Wizard()
    {
        // "Short" has two '||' fields where the others have four; PickingModels picks it to reach
        // the out-of-range message.
        folder.models({{"Single-16", "16||0||0||0"},
                       {"Master-12", "12||1||0||0"},
                       {"Common-12", "12||0||0||1"},
                       {"Short", "24||1"}});
        // The first list holds the common capacities and the second the split ones; ListL shows
        // them as "共补-10" … "分补-16.67", and the files are gc and fc.
        folder.libraries("10;15;20", "5;16.67");
        window = std::make_unique<WizardWindow>(QString::fromStdString(folder.path()));
        window->show();
    }

    template <typename T>
    T* find(const char* name)
    {
        return test::control<T>(window.get(), name);
    }
    QComboBox* combo(const char* name) { return find<QComboBox>(name); }
    QRadioButton* option(const char* name) { return find<QRadioButton>(name); }
    QLineEdit* box(const char* name) { return find<QLineEdit>(name); }
    QPushButton* button(const char* name) { return find<QPushButton>(name); }
    QListWidget* list(const char* name) { return find<QListWidget>(name); }

    // The entries in display order, for comparing whole lists at once.
    QStringList items(QComboBox* box)
    {
        QStringList all;
        for (int i = 0; i < box->count(); ++i)
            all << box->itemText(i);
        return all;
    }
    QStringList items(QListWidget* box)
    {
        QStringList all;
        for (int i = 0; i < box->count(); ++i)
            all << box->item(i)->text();
        return all;
    }

    // Chooses by index, as a user picking from the drop-down would.
    void pickModel(int index) { test::chooseEntry(combo("Combo1"), index); }
    void click(QAbstractButton* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // As a user empties a box: select everything and press Backspace.
    static void clearBox(QLineEdit* edit)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    // The library files live under CCP/CCDB; the tests read "gc" for common and "fc" for split
    // capacities.
    std::string library(const char* name) { return folder.read(std::string("CCP/CCDB/") + name); }

    test::ProgramFolderFixture folder;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<WizardWindow> window;
};

// Fixed geometry, the model prompt, library contents, default options, and which controls start
// disabled or hidden, with no message shown.
TEST_F(Wizard, StartsAsDesigned)
{
    EXPECT_EQ(window->objectName(), QStringLiteral("frmCompensatorCal"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corvana"));
    EXPECT_EQ(window->clientArea()->size(), QSize(646, 608));
    EXPECT_GT(window->menuBarHeight(), 10) << "the menu bar lies above the designed client area";
    // The window is the designed client area plus the menu bar: 646 by 608 plus its height.
    EXPECT_EQ(window->size(), QSize(646, 608 + window->menuBarHeight()));
    EXPECT_EQ(combo("Combo1")->currentText(), QStringLiteral("请选择补偿器型号"));
    EXPECT_EQ(items(combo("Combo1")).size(), 4);
    EXPECT_EQ(items(list("ListL")),
              (QStringList{QStringLiteral("共补-10"), QStringLiteral("共补-15"),
                           QStringLiteral("共补-20"), QStringLiteral("分补-5"),
                           QStringLiteral("分补-16.67")}));
    EXPECT_TRUE(option("Opt11")->isChecked());
    EXPECT_TRUE(option("Opt421")->isChecked());
    EXPECT_TRUE(option("Opt72")->isChecked());
    EXPECT_FALSE(option("Opt71")->isEnabled());
    EXPECT_EQ(box("Text5")->text(), QStringLiteral("5"));
    EXPECT_EQ(box("Text7")->text(), QStringLiteral("45"));
    EXPECT_FALSE(combo("Combo8")->isEnabled());
    EXPECT_FALSE(list("ListL")->isEnabled());
    EXPECT_TRUE(button("Command3")->isEnabled());
    EXPECT_FALSE(button("Command7")->isEnabled());
    EXPECT_FALSE(combo("Combo10")->isEnabled());
    EXPECT_FALSE(find<QFrame>("Frame14")->isVisible());
    EXPECT_FALSE(find<QLabel>("Label1")->isVisible());
    EXPECT_TRUE(dialogs.shown().empty());
}

// Without the model folder the window still constructs, shows exactly one message opening with
// "路径未找到", and loads no capacities into ListL.
TEST_F(Wizard, AMissingModelFolderEndsStartUpWithTheBox)
{
    std::filesystem::remove_all(std::filesystem::u8path(folder.path() + "/CCP/CCD"));
    WizardWindow broken(QString::fromStdString(folder.path()));
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].title, "系统提示");
    // rfind with position 0 tests for a prefix.
    EXPECT_EQ(dialogs.shown()[0].text.rfind("路径未找到", 0), 0U);
    EXPECT_EQ(broken.findChild<QListWidget*>(QStringLiteral("ListL"))->count(), 0);
}

TEST_F(Wizard, PickingModels)
{
    pickModel(1);  // master unit with slave units, 12 outputs
    EXPECT_TRUE(find<QLabel>("Label1")->isVisible());
    // 13 entries, one more than the model's 12 outputs.
    EXPECT_EQ(items(combo("Combo8")).size(), 13);
    // Each of the four unit combos offers 0 to 4 and is shown for this model.
    for (const char* unit : {"Combo9", "Combo11", "Combo12", "Combo13"}) {
        EXPECT_EQ(items(combo(unit)),
                  (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                               QStringLiteral("3"), QStringLiteral("4")}))
            << unit;
        EXPECT_TRUE(combo(unit)->isVisible());
    }
    // Combo8 is 40 wide here and 145 for a single-unit model, and its caption's text must end at
    // or before the box's left edge.
    EXPECT_EQ(combo("Combo8")->width(), 40);  // the master-unit arrangement
    // Its caption ends before the box begins.
    EXPECT_LE(
        find<QLabel>("Label27")->x() + find<QLabel>("Label27")->fontMetrics().horizontalAdvance(
                                           find<QLabel>("Label27")->text()),
        combo("Combo8")->x());

    // A common-only model selects Opt13, disables the default ratio, and fixes Text2 at 0, Text8
    // at 1 and Text9 at 25.
    pickModel(2);  // common only
    EXPECT_TRUE(option("Opt13")->isChecked());
    EXPECT_FALSE(option("Opt11")->isEnabled());
    EXPECT_FALSE(box("Text2")->isEnabled());
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("0"));
    EXPECT_EQ(box("Text8")->text(), QStringLiteral("1"));
    EXPECT_EQ(box("Text9")->text(), QStringLiteral("25"));
    EXPECT_FALSE(combo("Combo11")->isVisible());
    EXPECT_EQ(combo("Combo8")->width(), 145);  // the single-unit arrangement

    pickModel(3);  // too short a line: the total is applied, the box shows the error
    ASSERT_EQ(dialogs.shown().size(), 1U);
    // The message names the fourth model's file, "04 Short", by its full path.
    EXPECT_EQ(dialogs.shown()[0].text, "下标越界：" + folder.path() + "/CCP/CCD/04 Short");
    // The short line still supplies the model's total of 24 outputs.
    EXPECT_EQ(window->form().state.totalOutputs, 24);
}

// A screen reader finds every input by the caption beside it and hears option buttons as radio
// buttons, whatever the form does with their exclusivity.
TEST_F(Wizard, TheAccessibilityTreeNamesEveryInput)
{
    using test::spokenCaption;
    // Every line edit, combo box and list widget must have a spoken caption; the line edit inside
    // an editable combo box is skipped.
    for (QWidget* input : window->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(input) == nullptr &&
            qobject_cast<QComboBox*>(input) == nullptr &&
            qobject_cast<QListWidget*>(input) == nullptr)
            continue;
        if (qobject_cast<QComboBox*>(input->parentWidget()) != nullptr)
            continue;  // a combo box's own line edit
        EXPECT_FALSE(spokenCaption(input).isEmpty()) << input->objectName().toStdString();
    }
    EXPECT_EQ(spokenCaption(box("Text4")), QStringLiteral("补偿总容量："));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box("Text7"))->text(QAccessible::Name),
              QStringLiteral("共补C1容量上限"));
    EXPECT_EQ(spokenCaption(combo("Combo4")), QStringLiteral("共补C1容量："));
    EXPECT_EQ(spokenCaption(combo("Combo1")), QStringLiteral("补偿器型号"));
    EXPECT_EQ(spokenCaption(list("ListL")), QStringLiteral("用户可购买到的电容器容量列表"));
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(find<QFrame>("Frame5"))->text(QAccessible::Name),
        QStringLiteral("步骤3 补偿总容量"));
    // The two-line captions of the list editor are read out whole.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(find<QLabel>("Label5"))->text(QAccessible::Name),
        QStringLiteral("用户可购买到的电容器容量列表："));

    // Opt11 is announced as a radio button and checked; pressing Opt12 through accessibility
    // checks it, unchecks Opt11 and enables Combo2, as a click does.
    QAccessibleInterface* opt11 = QAccessible::queryAccessibleInterface(option("Opt11"));
    EXPECT_EQ(opt11->role(), QAccessible::RadioButton);
    EXPECT_EQ(opt11->text(QAccessible::Name), QStringLiteral("默认比例（共补:分补 = 2:1）"));
    EXPECT_TRUE(opt11->state().checked);
    QAccessibleInterface* opt12 = QAccessible::queryAccessibleInterface(option("Opt12"));
    EXPECT_FALSE(opt12->state().checked);
    opt12->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(option("Opt12")->isChecked());
    EXPECT_FALSE(option("Opt11")->isChecked());
    EXPECT_TRUE(combo("Combo2")->isEnabled());
}

// The hardware warning is read out as its text, labelled by the title of step 1, and follows
// the model.
TEST_F(Wizard, TheWarningIsReadOutAsItsTextWithTheStepsTitle)
{
    // The node is taken once before any model is picked; later reads must follow the label's
    // changing text.
    QLabel* warning = find<QLabel>("Label1");
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(warning);
    pickModel(1);
    const QString twelve = warning->text();
    EXPECT_TRUE(twelve.contains(QStringLiteral("不得大于12"))) << twelve.toStdString();
    EXPECT_EQ(node->text(QAccessible::Name), twelve);
    pickModel(0);
    EXPECT_TRUE(warning->text().contains(QStringLiteral("不得大于16")));
    EXPECT_EQ(node->text(QAccessible::Name), warning->text());

    // Exactly one Label relation, to step 1's title, and that title's Labelled relation points
    // back to this same node.
    const auto labels = node->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->object(), find<QLabel>("Frame1Caption"));
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), QStringLiteral("步骤1 型号选择"));
    const auto labelled = labels[0].first->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled[0].first, node);
    // The other steps' titles label nothing.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(find<QLabel>("Frame5Caption"))
                    ->relations(QAccessible::Labelled)
                    .isEmpty());
}

TEST_F(Wizard, OptionButtons)
{
    click(option("Opt72"));  // no model yet: nothing changes, the option stays selected
    EXPECT_TRUE(option("Opt72")->isChecked());
    EXPECT_FALSE(combo("Combo8")->isEnabled());

    // The ratio is set directly in the state; selecting Opt12 then shows it in Combo2 and Combo3.
    window->form().state.ratioCommon = 3;
    window->form().state.ratioSplit = 2;
    click(option("Opt12"));
    EXPECT_EQ(combo("Combo2")->currentText(), QStringLiteral("3"));
    EXPECT_EQ(combo("Combo3")->currentText(), QStringLiteral("2"));
    EXPECT_TRUE(option("Opt12")->isChecked());
    EXPECT_FALSE(option("Opt11")->isChecked());
    click(option("Opt12"));  // clicking the selected one keeps it selected
    EXPECT_TRUE(option("Opt12")->isChecked());

    // Opt422 enables the capacity list editor and Opt52 and disables Text6.
    click(option("Opt422"));
    EXPECT_TRUE(list("ListL")->isEnabled());
    EXPECT_TRUE(option("Opt52")->isEnabled());
    EXPECT_FALSE(box("Text6")->isEnabled());
}

// Text4 takes digits only: "1a2" becomes "12", and the state follows each key.
TEST_F(Wizard, NumericBoxesFilterWhatIsTyped)
{
    QLineEdit* total = box("Text4");
    clearBox(total);
    QTest::keyClicks(total, QStringLiteral("1a2"));
    EXPECT_EQ(total->text(), QStringLiteral("12"));
    EXPECT_EQ(window->form().state.totalCapacity, 12);

    // A refused key is dropped and nothing else: Delete works at once.
    QTest::keyClicks(total, QStringLiteral("x"));
    EXPECT_FALSE(total->isReadOnly());
    QTest::keyClick(total, Qt::Key_Home);
    QTest::keyClick(total, Qt::Key_Delete);
    EXPECT_EQ(total->text(), QStringLiteral("2"));
    EXPECT_EQ(window->form().state.totalCapacity, 2);

    // The fourth key of "1000" is refused, giving "100", yet "105" is accepted after a Backspace,
    // so the refusal is not a cap at the value 100.
    QLineEdit* error = box("Text5");
    clearBox(error);
    QTest::keyClicks(error, QStringLiteral("1000"));
    EXPECT_EQ(error->text(), QStringLiteral("100"));
    QTest::keyClick(error, Qt::Key_Backspace);
    QTest::keyClicks(error, QStringLiteral("5"));
    EXPECT_EQ(error->text(), QStringLiteral("105"));
    EXPECT_EQ(window->form().state.allowedError, 105);

    // Text8 does not refuse extra points; "1.2.3" stays as typed.
    QLineEdit* bound = box("Text8");
    clearBox(bound);
    QTest::keyClicks(bound, QStringLiteral("1.2.3"));
    EXPECT_EQ(bound->text(), QStringLiteral("1.2.3"));
}

// With custom capacities, Text4 shows Text2 + Text1: 10 + 25 = 35, and 10 once Text1 is emptied.
TEST_F(Wizard, CustomCapacitiesShowTheirSum)
{
    pickModel(0);
    click(option("Opt13"));
    clearBox(box("Text2"));
    QTest::keyClicks(box("Text2"), QStringLiteral("10"));
    clearBox(box("Text1"));
    QTest::keyClicks(box("Text1"), QStringLiteral("25"));
    EXPECT_EQ(box("Text4")->text(), QStringLiteral("35"));
    QTest::keyClick(box("Text1"), Qt::Key_Backspace);
    QTest::keyClick(box("Text1"), Qt::Key_Backspace);
    EXPECT_EQ(box("Text4")->text(), QStringLiteral("10"));
    clearBox(box("Text1"));
    // The state fields are 16-bit: "4000" gives 4010, and the fifth key would make 40000, past
    // 32767, so "溢出" is shown and the sum stays 4010.
    QTest::keyClicks(box("Text1"), QStringLiteral("40000"));
    EXPECT_EQ(dialogs.shown().back().text, "溢出");
    EXPECT_EQ(box("Text4")->text(), QStringLiteral("4010"));

    // Edits from the context menu have no key release; the sum follows them all the same.
    const std::size_t shownBefore = dialogs.shown().size();
    box("Text1")->selectAll();
    box("Text1")->cut();
    EXPECT_EQ(box("Text4")->text(), QStringLiteral("10"));
    QApplication::clipboard()->setText(QStringLiteral("40000"));
    box("Text1")->paste();
    ASSERT_EQ(dialogs.shown().size(), shownBefore + 1) << "one edit, one message";
    EXPECT_EQ(dialogs.shown().back().text, "溢出");
    EXPECT_EQ(box("Text4")->text(), QStringLiteral("10"));
    box("Text1")->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("7"));
    box("Text1")->paste();
    EXPECT_EQ(box("Text4")->text(), QStringLiteral("17"));
    EXPECT_EQ(window->form().state.totalCapacity, 17);
}

// The standard editing keys and the context menu's commands in the numeric boxes: the filter
// judges what a paste or a typed key would leave, a refused paste changes nothing, and every
// edit, with a key or without one, leaves the wizard's state as the box shows it.
TEST_F(Wizard, EveryBoxEditsAsBoxesDo)
{
    using test::overAll;
    using test::pasteByKeys;
    using test::pasteFromMenu;
    using test::typing;
    using Field = base::Int16 engine::WizardState::*;
    // Builds an edit that presses the given keys with their modifiers, in order.
    const auto keys = [](std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> presses) {
        return [presses](QWidget* box) {
            for (const auto& [key, modifiers] : presses)
                QTest::keyClick(box, key, modifiers);
        };
    };
    // Chains two edits into one, the first applied before the second.
    const auto then = [](test::BoxEdit first, test::BoxEdit second) {
        return [first, second](QWidget* box) {
            first(box);
            second(box);
        };
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

    // One row per edit: the box, the options to click first, the text typed before the edit, a
    // description, the edit itself, the text expected after it, and the state field with its
    // expected value.
    const struct {
        const char* box;
        const char* options;  // what makes the box editable and sets its rule
        const char* start;
        const char* what;
        test::BoxEdit edit;
        const char* shown;
        Field field;  // the state the box updates, if any
        // Expected value of field; ignored when field is null.
        int value;
    } cases[] = {
        {"Text5", "Opt11", "5", "Ctrl+A, 6", overAll(typing("6")), "6",
         &engine::WizardState::allowedError, 6},
        {"Text5", "Opt11", "100", "Ctrl+A over three digits, 5", overAll(typing("5")), "5",
         &engine::WizardState::allowedError, 5},
        {"Text5", "Opt11", "10", "Shift+Left, 5",
         then(keys({{Qt::Key_End, none}, {Qt::Key_Left, shift}}), typing("5")), "15",
         &engine::WizardState::allowedError, 15},
        {"Text5", "Opt11", "5", "Ctrl+V of too many digits", pasteByKeys("12345"), "5",
         &engine::WizardState::allowedError, 5},
        {"Text4", "Opt11", "", "Ctrl+V of 12", pasteByKeys("12"), "12",
         &engine::WizardState::totalCapacity, 12},
        {"Text4", "Opt11", "7", "Ctrl+A, Ctrl+V of 1a", overAll(pasteByKeys("1a")), "7",
         &engine::WizardState::totalCapacity, 7},
        {"Text4", "Opt11", "", "Ctrl+V of 12.5", pasteByKeys("12.5"), "",
         &engine::WizardState::totalCapacity, 0},
        {"Text4", "Opt11", "", "menu paste of a spreadsheet cell", pasteFromMenu(" 35\r\n"), "35",
         &engine::WizardState::totalCapacity, 35},
        {"Text4", "Opt11", "12", "Ctrl+A, Ctrl+C, End, Ctrl+V",
         keys({{Qt::Key_A, ctrl}, {Qt::Key_C, ctrl}, {Qt::Key_End, none}, {Qt::Key_V, ctrl}}),
         "1212", &engine::WizardState::totalCapacity, 1212},
        {"Text4", "Opt11", "123", "Shift+Home, Delete", test::deleteToStart(), "",
         &engine::WizardState::totalCapacity, 0},
        {"Text4", "Opt11", "12", "Backspace, then undo from the menu",
         then(keys({{Qt::Key_End, none}, {Qt::Key_Backspace, none}}),
              [](QWidget* box) { test::lineEditOf(box)->undo(); }),
         "12", &engine::WizardState::totalCapacity, 12},
        {"Text1", "Opt13", "25", "Ctrl+A, Ctrl+X", overAll(keys({{Qt::Key_X, ctrl}})), "",
         &engine::WizardState::commonTotal, 0},
        {"Text1", "Opt13", "25", "menu cut of everything",
         overAll([](QWidget* box) { test::lineEditOf(box)->cut(); }), "",
         &engine::WizardState::commonTotal, 0},
        {"Text2", "Opt13", "10", "Shift+Insert of 4 at the end",
         then(keys({{Qt::Key_End, none}}),
              [](QWidget* box) {
                  // Shift+Insert pastes the clipboard; after End, "4" is appended to "10", giving
                  // "104".
                  QApplication::clipboard()->setText(QStringLiteral("4"));
                  QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
              }),
         "104", &engine::WizardState::splitTotal, 104},
        {"Text8", "Opt11", "", "menu paste of a split capacity", pasteFromMenu("16.67"), "16.67",
         nullptr, 0},
        {"Text8", "Opt11", "16", "menu paste of a comma", pasteFromMenu(",67"), "16", nullptr, 0},
        {"Text6", "Opt11", "10", "Ctrl+A, Ctrl+V of a minus", overAll(pasteByKeys("-5")), "10",
         nullptr, 0},
        // The capacity box's rule follows its options: a point only for a split capacity.
        {"Text3", "Opt422 Opt41", "", "menu paste of a split capacity", pasteFromMenu("16.67"), "",
         nullptr, 0},
        {"Text3", "Opt422 Opt42", "", "menu paste of a split capacity", pasteFromMenu("16.67"),
         "16.67", nullptr, 0},
    };
    // A model is picked once, so the options clicked by each row take effect.
    pickModel(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " holding " + c.start + ": " + c.what);
        // Options are space-separated and clicked left to right, e.g. Opt422 before Opt42.
        for (const QString& name : QString::fromUtf8(c.options).split(QLatin1Char(' ')))
            click(option(name.toUtf8().constData()));
        QLineEdit* edit = box(c.box);
        ASSERT_TRUE(edit->isEnabled());
        // The start text goes through the filter too, as typed keys.
        clearBox(edit);
        QTest::keyClicks(edit, QString::fromUtf8(c.start));
        c.edit(edit);
        EXPECT_EQ(edit->text().toStdString(), c.shown);
        // The digit after "Text" minus '1' gives the id: "Text5" is '5' - '1' = 4. Only one-digit
        // names fit.
        const auto id = static_cast<forms::TextId>(c.box[4] - '1');  // Text1 … Text9 in order
        // The form's own copy of the text must match what the box shows.
        EXPECT_EQ(window->form().text(id).text, c.shown);
        if (c.field != nullptr) {
            // Applies the member pointer to the live state.
            EXPECT_EQ(window->form().state.*c.field, c.value);
        }
    }
    // None of the rows above raised a message.
    EXPECT_TRUE(dialogs.shown().empty());

    // A refused paste over a selection leaves it selected, as it was.
    QLineEdit* total = box("Text4");
    click(option("Opt11"));
    clearBox(total);
    QTest::keyClicks(total, QStringLiteral("123"));
    // Selects the "2" in "123"; a refused paste must keep the text and the selection.
    total->setSelection(1, 1);
    pasteByKeys("x")(total);
    EXPECT_EQ(total->text(), QStringLiteral("123"));
    EXPECT_EQ(total->selectedText(), QStringLiteral("2"));

    // The editable combo boxes have no filter and the same keys.
    click(option("Opt12"));
    QComboBox* ratio = combo("Combo2");
    // The combo's text reaches the form's RatioCommon entry.
    overAll(typing("4"))(ratio);
    EXPECT_EQ(ratio->currentText(), QStringLiteral("4"));
    EXPECT_EQ(window->form().combo(forms::ComboId::RatioCommon).text(), "4");
}

// Text3 takes a point only with Opt42: with Opt41 "16.67" typed gives "1667"; switching to Opt41
// turns 16.67 into 17 and 16.5 into 16, so a half is not rounded up.
TEST_F(Wizard, TheCapacityBoxTakesAPointOnlyForSplit)
{
    click(option("Opt422"));
    QLineEdit* capacity = box("Text3");
    QTest::keyClicks(capacity, QStringLiteral("16.67"));
    EXPECT_EQ(capacity->text(), QStringLiteral("1667"));
    clearBox(capacity);
    click(option("Opt42"));
    QTest::keyClicks(capacity, QStringLiteral("16.67"));
    EXPECT_EQ(capacity->text(), QStringLiteral("16.67"));
    click(option("Opt41"));
    EXPECT_EQ(capacity->text(), QStringLiteral("17"));
    click(option("Opt42"));
    clearBox(capacity);
    QTest::keyClicks(capacity, QStringLiteral("16.5"));
    click(option("Opt41"));
    EXPECT_EQ(capacity->text(), QStringLiteral("16"));
}

// Opt422 opens the list editor with the lists unsaved; each move between ListL and ListR, even one
// that copies nothing, saves them.
TEST_F(Wizard, TheListEditorSavesAfterEveryChange)
{
    click(option("Opt422"));
    EXPECT_FALSE(window->form().state.listsSaved);
    click(button("ROne_Btn"));  // nothing selected: no copy, still saved
    EXPECT_EQ(list("ListR")->count(), 0);
    EXPECT_TRUE(window->form().state.listsSaved);

    click(button("RAll_Btn"));
    // All five capacities move to ListR, disabling both right-moving buttons; Combo4 then offers
    // the three common ones.
    EXPECT_EQ(list("ListR")->count(), 5);
    EXPECT_FALSE(button("ROne_Btn")->isEnabled());
    EXPECT_FALSE(button("RAll_Btn")->isEnabled());
    EXPECT_EQ(items(combo("Combo4")).size(), 3);

    list("ListR")->setCurrentRow(4);
    // Removing the selected last row moves the selection to the row above.
    click(button("LOne_Btn"));
    EXPECT_EQ(list("ListR")->currentRow(), 3);
    click(button("LAll_Btn"));
    EXPECT_EQ(list("ListR")->count(), 0);
    EXPECT_EQ(combo("Combo4")->count(), 0);
    EXPECT_EQ(combo("Combo5")->count(), 0);
    EXPECT_FALSE(button("LAll_Btn")->isEnabled());

    click(option("Opt42"));
    const struct {
        const char* text;
        const char* message;
    } additions[] = {
        {"16.5", "分补C1容量可以为带小数部分，但是小数部分必须为 33 或 67 ！"},
        {"1.2.3", "请不要输入过多的小数点！"},
        {".33", nullptr},
        {"33.33", nullptr},
    };
    // Each addition via Command1: rejected ones show one "错误提示" message, accepted ones append
    // "分补-" and the text to ListL.
    for (const auto& a : additions) {
        clearBox(box("Text3"));
        QTest::keyClicks(box("Text3"), QString::fromUtf8(a.text));
        const std::size_t before = dialogs.shown().size();
        click(button("Command1"));
        if (a.message != nullptr) {
            ASSERT_EQ(dialogs.shown().size(), before + 1);
            EXPECT_EQ(dialogs.shown().back().text, a.message);
            EXPECT_EQ(dialogs.shown().back().title, "错误提示");
        } else {
            EXPECT_EQ(dialogs.shown().size(), before);
            EXPECT_EQ(list("ListL")->item(list("ListL")->count() - 1)->text(),
                      QStringLiteral("分补-") + QString::fromUtf8(a.text));
        }
    }
    // Only the split file gains the two accepted capacities; the common one keeps its three.
    EXPECT_EQ(library("fc"), test::AsSaved("5;16.67;.33;33.33\n"));
    EXPECT_EQ(library("gc"), test::AsSaved("10;15;20\n"));
}

// With fc read-only, the item still moves to ListR, but the save fails with a message opening with
// "权限被拒绝" and listsSaved stays false.
TEST_F(Wizard, AReadOnlyLibraryLeavesTheListsUnsaved)
{
    std::filesystem::permissions(std::filesystem::u8path(folder.path() + "/CCP/CCDB/fc"),
                                 std::filesystem::perms::owner_read);
    click(option("Opt422"));
    list("ListL")->setCurrentRow(0);
    click(button("ROne_Btn"));
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().text.rfind("权限被拒绝", 0), 0U);
    EXPECT_EQ(list("ListR")->count(), 1);
    EXPECT_FALSE(window->form().state.listsSaved);
    // The file keeps its bytes, including the line ending it was written with.
    EXPECT_EQ(library("fc"), "5;16.67\r\n");
}

// A second wizard on the same program folder: each window's addition survives the other's, and
// the list box of the window that saved last shows both.
TEST_F(Wizard, ASecondWindowOnTheFolderKeepsTheFirstOnesAdditions)
{
    WizardWindow other(QString::fromStdString(folder.path()));
    other.show();
    // Adds a capacity through the list editor of the given window: Opt422, the value in Text3,
    // then Command1.
    const auto add = [this](QWidget* wizard, const char* capacity) {
        QTest::mouseClick(test::control<QRadioButton>(wizard, "Opt422"), Qt::LeftButton);
        QLineEdit* text3 = test::control<QLineEdit>(wizard, "Text3");
        clearBox(text3);
        QTest::keyClicks(text3, QString::fromUtf8(capacity));
        QTest::mouseClick(test::control<QPushButton>(wizard, "Command1"), Qt::LeftButton);
    };
    add(window.get(), "77");
    add(&other, "88");
    // The file holds both additions in the order they were made, though the window that added 88
    // last lists its own 88 before 77 after the five it started with.
    EXPECT_EQ(library("gc"), test::AsSaved("10;15;20;77;88\n"));
    EXPECT_EQ(items(test::control<QListWidget>(&other, "ListL")),
              (QStringList{QStringLiteral("共补-10"), QStringLiteral("共补-15"),
                           QStringLiteral("共补-20"), QStringLiteral("分补-5"),
                           QStringLiteral("分补-16.67"), QStringLiteral("共补-88"),
                           QStringLiteral("共补-77")}));
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace corvana::ui
