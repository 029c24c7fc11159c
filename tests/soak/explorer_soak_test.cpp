// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer under a long seeded run of random user actions: models, both sliders dragged and
// stepped with keys, codings, loops and unit loops, the redraw button, saving, printing, the
// wheel and the scroll bar. After each action the window must still stand, no box may have
// blocked, save and print must be on exactly while a sheet is shown, the totals beside the
// sliders must be what the shown settings give, and a shown sheet must be the shown settings'.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <iostream>

#include "base/error.h"
#include "engine/capacity_arithmetic.h"
#include "engine/coding_table.h"
#include "engine/scheme_params.h"
#include "forms/explorer_rules.h"
#include "soak_fixture.h"
#include "soak_run.h"
#include "ui/explorer/explorer_window.h"

namespace corvana::ui {
namespace {

const char* const kCombos[] = {"Combo1", "Combo6",  "Combo7",  "Combo8",
                               "Combo9", "Combo11", "Combo12", "Combo13"};

std::string utf8(const QString& text)
{
    return text.toStdString();
}

class ExplorerSoak : public test::SoakFixture<ExplorerWindow> {
public:
    QSlider* slider(const char* name) const { return find<QSlider>(name); }
    std::string text(const char* name) const { return utf8(find<QLabel>(name)->text()); }

    static void click(QPushButton* target) { QTest::mouseClick(target, Qt::LeftButton); }
    static bool usable(const QWidget* widget) { return widget->isVisible() && widget->isEnabled(); }

    // ---- the actions; each returns what it did, for the log ------------------------------------

    std::string pickEntry()
    {
        const char* name = kCombos[dice.below(8)];
        QComboBox* box = combo(name);
        if (!usable(box) || box->count() == 0)
            return std::string(name) + ": nothing to pick";
        // Loop lists are long; settings that pass the checks need few loops.
        const int index =
            dice.chance(60) ? dice.below(std::min(box->count(), 6)) : dice.below(box->count());
        pick(box, index);
        return std::string(name) + " pick " + utf8(box->itemText(index));
    }

    std::string stepEntry()
    {
        const char* name = kCombos[dice.below(8)];
        QComboBox* box = combo(name);
        if (!usable(box))
            return std::string(name) + ": no keys";
        const bool down = dice.chance(50);
        QTest::keyClick(box, down ? Qt::Key_Down : Qt::Key_Up);
        return std::string(name) + (down ? " <down>" : " <up>");
    }

    // Loops that pass the checks, as a user who knows the model would set them: the unit lists
    // first, then the group loops whose outputs they add up to.
    std::string passingLoops()
    {
        QComboBox* common = combo("Combo8");
        QComboBox* split = combo("Combo9");
        if (common->count() == 0 || split->count() == 0)
            return "no loop lists";
        const int outputs = common->count() - 1;
        int commonLoops = 0;
        int splitLoops = 0;
        for (int attempt = 0; attempt < 20; ++attempt) {
            commonLoops = dice.below(common->count());
            splitLoops = dice.below(split->count());
            if (commonLoops + 3 * splitLoops <= outputs && commonLoops + splitLoops > 0)
                break;
        }
        std::string done =
            "loops " + std::to_string(commonLoops) + "/" + std::to_string(splitLoops);
        if (combo("Combo11")->isVisible()) {
            int left = commonLoops + 3 * splitLoops;
            done += " units";
            for (const char* name : {"Combo11", "Combo12", "Combo13"}) {
                QComboBox* unit = combo(name);
                const int loops = std::min(left, unit->count() - 1);
                if (loops >= 0)
                    pick(unit, loops);
                left -= std::max(loops, 0);
                done += " " + std::to_string(loops);
            }
        }
        pick(common, commonLoops);
        pick(split, splitLoops);
        return done;
    }

    std::string dragSlider()
    {
        const char* name = dice.chance(50) ? "Slider1" : "Slider2";
        const int value = dice.chance(70) ? dice.between(0, 30) : dice.between(0, 200);
        slider(name)->setValue(value);
        return std::string(name) + " to " + std::to_string(value);
    }

    std::string stepSlider()
    {
        const char* name = dice.chance(50) ? "Slider1" : "Slider2";
        const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        const int presses = dice.between(1, 3);
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(slider(name), keys[dice.below(8)]);
        return std::string(name) + " keys -> " + std::to_string(slider(name)->value());
    }

    std::string redraw()
    {
        click(button("Command4"));
        return "click Command4";
    }

    std::string save() { return "save" + saveWith(button("Command1")); }

    std::string print() { return "print" + printWith(button("Command2")); }

    std::string wheel()
    {
        const bool onPicture = dice.chance(50);
        const bool down = dice.chance(70);
        test::wheel(onPicture ? static_cast<QWidget*>(window->viewport().picture())
                              : window->viewport().scrollBar(),
                    down);
        return std::string("wheel ") + (down ? "down" : "up") + " on " +
               (onPicture ? "picBase" : "VScroll1");
    }

    std::string scroll()
    {
        QScrollBar* bar = window->viewport().scrollBar();
        if (!usable(bar))
            return "no scroll bar to move";
        if (dice.chance(50)) {
            const int value = dice.between(0, bar->maximum());
            bar->setValue(value);
            return "VScroll1 to " + std::to_string(value);
        }
        const Qt::Key keys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        QTest::keyClick(bar, keys[dice.below(6)]);
        return "VScroll1 key -> " + std::to_string(bar->value());
    }

    // ---- the invariants ------------------------------------------------------------------------

    static base::Int16 position(const QComboBox* box)
    {
        return static_cast<base::Int16>(std::max(box->currentIndex(), 0));
    }

    std::string fault(bool boxShown) const
    {
        if (!m_actionFault.empty())
            return m_actionFault;
        if (!window->isVisible())
            return "the explorer is no longer shown";
        if (const std::string open = test::openDialogs(); !open.empty())
            return "a dialog is open: " + open;

        const bool shown = !window->collapsed();
        if (button("Command1")->isEnabled() != shown || button("Command2")->isEnabled() != shown)
            return std::string("save and print are not ") + (shown ? "on" : "off") +
                   " with the sheet " + (shown ? "shown" : "collapsed");

        const int common = slider("Slider1")->value();
        const int split = slider("Slider2")->value();
        if (text("Label1") != std::to_string(common) ||
            text("Label2") != forms::ShortestDecimalText(static_cast<float>(split)))
            return "the C1 labels do not show the sliders";

        engine::CapacityTotals totals;
        try {
            totals = engine::ComputeCapacityTotals(
                engine::CodingUnits(position(combo("Combo6")), position(combo("Combo8"))),
                static_cast<base::Int16>(common),
                engine::SplitUnits(position(combo("Combo7")), position(combo("Combo9"))),
                static_cast<float>(split));
        } catch (const base::Error& error) {
            if (shown)
                return "a sheet is shown for totals that fail: " + error.description();
            return {};
        }
        if (boxShown)
            return {};
        const std::string expected[] = {forms::ShortestDecimalText(totals.total),
                                        std::to_string(totals.common),
                                        forms::ShortestDecimalText(totals.split)};
        const char* labels[] = {"Label3", "Label5", "Label7"};
        for (int i = 0; i < 3; ++i)
            if (text(labels[i]) != expected[i])
                return std::string(labels[i]) + " shows " + text(labels[i]) +
                       ", the settings give " + expected[i];

        if (shown) {
            // The scheme the window shows: its labels and lists read as a record is read.
            const std::string record = engine::FormatSchemeRecord(engine::ParseSchemeRecord(
                text("Label3") + "|" + text("Label1") + "|" + text("Label2") + "|" +
                utf8(combo("Combo6")->currentText()) + "|" + utf8(combo("Combo7")->currentText()) +
                "|" + utf8(combo("Combo8")->currentText()) + "|" +
                utf8(combo("Combo9")->currentText()) + "||"));
            const std::string drawn = engine::FormatSchemeRecord(window->sheetInputs().scheme);
            if (drawn != record)
                return "the sheet shows " + drawn + ", the settings are " + record;
            if (window->sheetInputs().context.modelName != utf8(combo("Combo1")->currentText()))
                return "the sheet is of model " + window->sheetInputs().context.modelName;
        }
        return {};
    }
};

TEST_F(ExplorerSoak, RandomUseKeepsTheWindowItsTotalsAndItsSheetSound)
{
    auto act = [this](std::string (ExplorerSoak::*run)()) {
        return [this, run] { return (this->*run)(); };
    };
    const std::vector<test::WeightedAction> actions = {
        {"pick", 20, act(&ExplorerSoak::pickEntry)},
        {"combo keys", 6, act(&ExplorerSoak::stepEntry)},
        {"passing loops", 10, act(&ExplorerSoak::passingLoops)},
        {"drag", 12, act(&ExplorerSoak::dragSlider)},
        {"slider keys", 12, act(&ExplorerSoak::stepSlider)},
        {"redraw", 5, act(&ExplorerSoak::redraw)},
        {"save", 1, act(&ExplorerSoak::save)},
        {"print", 1, act(&ExplorerSoak::print)},
        {"wheel", 6, act(&ExplorerSoak::wheel)},
        {"scroll", 4, act(&ExplorerSoak::scroll)},
    };
    const test::SoakSettings settings = test::soakSettings();
    int shownAfter = 0;
    std::size_t boxes = 0;
    const std::string failure =
        test::RunWeightedActions(actions, dice, settings, [&](std::string& done) {
            for (std::size_t i = boxes; i < dialogs.shown().size(); ++i)
                done += " [box: " + dialogs.shown()[i].text + "]";
            const std::string broken = fault(dialogs.shown().size() != boxes);
            boxes = dialogs.shown().size();
            shownAfter += window->collapsed() ? 0 : 1;
            return broken;
        });
    if (!failure.empty())
        FAIL() << failure;
    std::cout << "explorer soak: " << settings.actions << " actions, a sheet shown after "
              << shownAfter << " of them, " << dialogs.shown().size() << " boxes" << std::endl;
}

}  // namespace
}  // namespace corvana::ui
