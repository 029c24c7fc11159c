// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard under a long seeded run of random user actions: models, every box typed into and
// pasted into (also what the filters refuse), every option button, every combo box, the list
// editor, generation runs with and without Cancel, schemes, the details window, saving and
// printing. After each action the window must still stand, no box may have blocked, the capacity
// libraries on disk must parse and match the lists the form holds as saved, the scheme list must
// show the records of the last run and step 9 must follow its state table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <iostream>
#include <map>
#include <memory>

#include "base/error.h"
#include "data/capacity_list.h"
#include "data/program_folder.h"
#include "engine/scheme_params.h"
#include "soak_fixture.h"
#include "soak_run.h"
#include "ui/controls/cool_progress_bar.h"
#include "ui/wizard/wizard_window.h"

namespace corvana::ui {
namespace {

using forms::TextId;

const char* const kOptions[] = {"Opt11", "Opt12", "Opt13", "Opt421", "Opt422", "Opt41", "Opt42",
                                "Opt51", "Opt52", "Opt61", "Opt62",  "Opt71",  "Opt72"};
const char* const kBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5",
                              "Text6", "Text7", "Text8", "Text9"};
const char* const kValueCombos[] = {"Combo2", "Combo3", "Combo4",  "Combo5",  "Combo6", "Combo7",
                                    "Combo8", "Combo9", "Combo11", "Combo12", "Combo13"};
// The combo boxes with a field to type into (the coding lists have none).
const char* const kEditableCombos[] = {"Combo1",  "Combo2",  "Combo3", "Combo4",
                                       "Combo5",  "Combo8",  "Combo9", "Combo10",
                                       "Combo11", "Combo12", "Combo13"};
const char* const kListButtons[] = {"ROne_Btn", "RAll_Btn", "LOne_Btn", "LAll_Btn"};

std::string utf8(const QString& text)
{
    return text.toStdString();
}

class WizardSoak : public test::SoakFixture<WizardWindow> {
public:
    WizardSoak() { window->setPacingIntervals(0, 0); }
    ~WizardSoak() override
    {
        delete window->detailsWindow();
        window.reset();
    }

    static void click(QAbstractButton* target)
    {
        // An option button takes clicks on its circle and caption only; its circle is at the left.
        const QPoint at = qobject_cast<QRadioButton*>(target) != nullptr
                              ? QPoint(6, target->height() / 2)
                              : target->rect().center();
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    }
    // Types the text key by key; a character without a key of its own arrives as a key carrying
    // that text, as a keyboard layout without an input method sends it.
    static void typeKeys(QWidget* target, const QString& text)
    {
        for (const QChar character : text) {
            if (character.unicode() < 128)
                QTest::keyClick(target, static_cast<char>(character.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(character),
                                    Qt::NoModifier);
        }
    }

    // ---- the actions; each returns what it did, for the log ------------------------------------

    std::string pickModel()
    {
        QComboBox* models = combo("Combo1");
        if (models->count() == 0 || !models->isEnabled())
            return "Combo1: nothing to pick";
        const int index = dice.below(models->count());
        pick(models, index);
        return "Combo1 pick " + utf8(models->itemText(index));
    }

    std::string typeIntoBox()
    {
        const char* name = kBoxes[dice.below(9)];
        QLineEdit* edit = find<QLineEdit>(name);
        if (!edit->isEnabled())
            return std::string(name) + " disabled: no typing";
        std::string done = std::string(name) + " keys";
        if (dice.chance(30)) {
            edit->selectAll();
            done += " [select all]";
        }
        static const QString refused = QStringLiteral("aZx+,; 容量");
        const int keys = dice.between(1, 6);
        for (int i = 0; i < keys; ++i) {
            const int kind = dice.below(100);
            QString typed;
            if (kind < 50) {
                typed = QChar(u'0' + dice.below(10));
            } else if (kind < 60) {
                QTest::keyClick(edit, Qt::Key_Backspace);
                done += " <BS>";
            } else if (kind < 68) {
                typed = QStringLiteral(".");
            } else if (kind < 74) {
                typed = QStringLiteral("-");
            } else if (kind < 90) {
                typed = refused.at(dice.below(static_cast<int>(refused.size())));
            } else {
                const Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
                                         Qt::Key_Delete};
                QTest::keyClick(edit, moves[dice.below(5)]);
                done += " <move>";
            }
            if (!typed.isEmpty()) {
                typeKeys(edit, typed);
                done += " " + utf8(typed);
            }
        }
        return done + " -> \"" + utf8(edit->text()) + "\"";
    }

    // Replaces a box's text with a value a user planning a bank would enter: random keys alone
    // soon leave every box overflowing, and runs would never find a scheme.
    std::string fillBox(const char* name)
    {
        QLineEdit* edit = find<QLineEdit>(name);
        if (!edit->isEnabled())
            return std::string(name) + " disabled: no value";
        const std::string box = name;
        int value = dice.between(0, 200);  // Text1, Text2
        if (box == "Text3")
            value = dice.between(5, 50);
        else if (box == "Text4")
            value = dice.between(30, 400);
        else if (box == "Text5")
            value = dice.between(1, 25);
        else if (box == "Text6" || box == "Text8")
            value = dice.between(1, 10);
        else if (box == "Text7" || box == "Text9")
            value = dice.between(10, 50);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        typeKeys(edit, QString::number(value));
        return std::string(name) + " value " + std::to_string(value) + " -> \"" +
               utf8(edit->text()) + "\"";
    }

    std::string fillAnyBox() { return fillBox(kBoxes[dice.below(9)]); }

    // What a user does before generating: a total and an allowed error that fit, the default
    // ratio, C1 ranges or the whole list as candidates, the system's C1 and codings, and a few
    // loops when the loops are the user's. Half the time the run follows at once.
    std::string prepareRun()
    {
        std::string done = "prepare: " + fillBox("Text4");
        QLineEdit* error = find<QLineEdit>("Text5");
        if (error->isEnabled()) {
            error->selectAll();
            QTest::keyClick(error, Qt::Key_Backspace);
            typeKeys(error, QString::number(dice.between(3, 20)));
        }
        click(find<QRadioButton>("Opt11"));
        if (dice.chance(50)) {
            click(find<QRadioButton>("Opt421"));
            for (const char* name : {"Text6", "Text7", "Text8", "Text9"})
                done += "; " + fillBox(name);
        } else {
            click(find<QRadioButton>("Opt422"));
            if (!button("RAll_Btn")->isEnabled())
                click(button("LAll_Btn"));  // all are candidates already: save them anew
            click(button("RAll_Btn"));
            done += "; all candidates";
        }
        click(find<QRadioButton>("Opt51"));
        click(find<QRadioButton>("Opt61"));
        int outputs = 0;
        for (const char* name : {"Combo8", "Combo9"}) {
            QComboBox* loops = combo(name);
            if (loops->isEnabled() && loops->count() > 1) {
                const int index = dice.between(1, std::min(loops->count() - 1, 4));
                pick(loops, index);
                outputs += (std::string(name) == "Combo8" ? 1 : 3) * index;
                done += std::string("; ") + name + " " + std::to_string(index);
            }
        }
        // The master and slave units share the outputs the group loops use.
        for (const char* name : {"Combo11", "Combo12", "Combo13"}) {
            QComboBox* unit = combo(name);
            if (!unit->isVisible() || !unit->isEnabled() || unit->count() == 0)
                continue;
            const int index = std::min(outputs, unit->count() - 1);
            pick(unit, index);
            outputs -= index;
            done += std::string("; ") + name + " " + std::to_string(index);
        }
        if (dice.chance(50))
            done += "; " + generate();
        return done;
    }

    std::string pasteIntoBox()
    {
        const char* name = kBoxes[dice.below(9)];
        QLineEdit* edit = find<QLineEdit>(name);
        if (!edit->isEnabled())
            return std::string(name) + " disabled: no paste";
        const QString text = dice.text(10);
        QApplication::clipboard()->setText(text);
        if (dice.chance(50))
            edit->selectAll();
        edit->paste();  // as the context menu does
        return std::string(name) + " paste \"" + utf8(text) + "\" -> \"" + utf8(edit->text()) +
               "\"";
    }

    std::string clickOption()
    {
        const char* name = kOptions[dice.below(13)];
        QRadioButton* option = find<QRadioButton>(name);
        const bool enabled = option->isEnabled();
        click(option);
        return std::string("click ") + name + (enabled ? "" : " (disabled)");
    }

    std::string pickValue()
    {
        const char* name = kValueCombos[dice.below(11)];
        QComboBox* box = combo(name);
        if (!box->isEnabled() || !box->isVisible() || box->count() == 0)
            return std::string(name) + ": nothing to pick";
        const int index = dice.below(box->count());
        pick(box, index);
        return std::string(name) + " pick " + utf8(box->itemText(index));
    }

    std::string typeIntoCombo()
    {
        const char* name = kEditableCombos[dice.below(11)];
        QComboBox* box = combo(name);
        if (!box->isEnabled() || !box->isVisible())
            return std::string(name) + ": no typing";
        if (dice.chance(50))
            box->lineEdit()->selectAll();
        const QString text = dice.text(4);
        typeKeys(box->lineEdit(), text);
        return std::string(name) + " type \"" + utf8(text) + "\"";
    }

    std::string selectListRow()
    {
        const char* name = dice.chance(50) ? "ListL" : "ListR";
        QListWidget* list = find<QListWidget>(name);
        if (!list->isEnabled() || list->count() == 0)
            return std::string(name) + ": nothing to select";
        const int row = dice.below(list->count());
        list->setCurrentRow(row);
        return std::string(name) + " row " + std::to_string(row);
    }

    std::string clickListButton()
    {
        const char* name = kListButtons[dice.below(4)];
        click(button(name));
        return std::string("click ") + name;
    }

    std::string addCapacity()
    {
        QLineEdit* capacity = find<QLineEdit>("Text3");
        if (!capacity->isEnabled())
            return "Text3 disabled: no adding";
        capacity->selectAll();
        QTest::keyClick(capacity, Qt::Key_Backspace);
        const QString text = dice.text(5);
        typeKeys(capacity, text);
        click(button("Command1"));
        return "add \"" + utf8(capacity->text()) + "\" (typed \"" + utf8(text) + "\")";
    }

    std::string generate()
    {
        const bool yes = dice.chance(50);
        dialogs.answers().push_back(yes);
        // During the run: a Cancel, or a model pick, after a few progress steps.
        const int during = dice.below(10);
        const int atStep = dice.between(1, 30);
        QComboBox* models = combo("Combo1");
        const int model = models->count() > 0 ? dice.below(models->count()) : -1;
        auto* bar = find<CoolProgressBar>("CoolProgressBar1");
        QTimer watcher;
        int steps = 0;
        std::string done = std::string("Command3 (answer ") + (yes ? "Yes" : "No") + ")";
        if (during >= 6) {
            const bool cancel = during < 9 || model < 0;
            done += cancel ? " cancel" : " model " + std::to_string(model);
            done += " at step " + std::to_string(atStep);
            QObject::connect(&watcher, &QTimer::timeout, [&, cancel] {
                if (bar->Value() > 0 && ++steps == atStep) {
                    watcher.stop();
                    if (cancel)
                        click(button("Command8"));
                    else
                        pick(models, model);
                }
            });
            watcher.start(0);
        }
        click(button("Command3"));
        dialogs.answers().clear();
        ++runs;
        done += " -> " + std::to_string(combo("Combo10")->count()) + " schemes";
        // A user who got schemes mostly looks at one.
        if (combo("Combo10")->count() > 0 && dice.chance(60)) {
            done += "; " + pickScheme() + "; " + showDetails();
            if (dice.chance(60))
                done += "; " + drawDetails();
        }
        return done;
    }

    std::string pickScheme()
    {
        QComboBox* list = combo("Combo10");
        if (!list->isEnabled() || list->count() == 0)
            return "Combo10: nothing to pick";
        const int index = dice.below(list->count());
        pick(list, index);
        return "Combo10 pick " + std::to_string(index);
    }

    std::string showDetails()
    {
        click(button("Command4"));
        return "click Command4";
    }

    std::string drawDetails()
    {
        DetailsWindow* details = window->detailsWindow();
        if (details == nullptr || !details->timer()->isActive())
            return "no drawing pending";
        // The first drawing waits a second after opening; it is the wait that is shortened here.
        details->timer()->start(0);
        for (int i = 0; i < 100 && details->timer()->isActive(); ++i)
            QCoreApplication::processEvents();
        return "details drawn";
    }

    std::string closeDetails()
    {
        DetailsWindow* details = window->detailsWindow();
        if (details == nullptr)
            return "no details to close";
        details->close();
        return "details closed";
    }

    std::string wheelDetails()
    {
        DetailsWindow* details = window->detailsWindow();
        if (details == nullptr)
            return "no details to scroll";
        const bool onPicture = dice.chance(50);
        const bool down = dice.chance(70);
        test::wheel(onPicture ? static_cast<QWidget*>(details->viewport().picture())
                              : details->viewport().scrollBar(),
                    down);
        return std::string("wheel ") + (down ? "down" : "up") + " on " +
               (onPicture ? "picBase" : "VScroll1");
    }

    // A save or print button of the wizard or of the details window.
    QPushButton* sheetButton(const char* wizardName, const char* detailsName, std::string& which)
    {
        DetailsWindow* details = window->detailsWindow();
        if (details != nullptr && dice.chance(50)) {
            which = std::string("details ") + detailsName;
            return details->findChild<QPushButton*>(QString::fromUtf8(detailsName));
        }
        which = wizardName;
        return button(wizardName);
    }

    std::string save()
    {
        std::string which;
        QPushButton* target = sheetButton("Command5", "Command1", which);
        return "save via " + which + saveWith(target);
    }

    std::string print()
    {
        std::string which;
        QPushButton* target = sheetButton("Command6", "Command2", which);
        return "print via " + which + printWith(target);
    }

    // ---- the invariants ------------------------------------------------------------------------

    std::string libraryFault(const std::string& path, const data::CapacityList& held) const
    {
        data::CapacityList onDisk;
        try {
            onDisk = data::LoadCapacityList(path);
        } catch (const base::Error& error) {
            return path + " does not load: " + error.description();
        }
        if (window->form().state.listsSaved && onDisk.entries() != held.entries())
            return path + " holds " + onDisk.listText() + " but the form saved " + held.listText();
        return {};
    }

    std::string fault() const
    {
        if (!m_actionFault.empty())
            return m_actionFault;
        if (!window->isVisible())
            return "the wizard is no longer shown";
        if (const std::string open = test::openDialogs(); !open.empty())
            return "a dialog is open: " + open;
        if (window->running() || !button("Command3")->isEnabled() ||
            find<QFrame>("Frame14")->isVisible())
            return "a run outlived its button";

        const engine::WizardState& state = window->form().state;
        for (const auto& [path, held] :
             {std::pair{data::ProgramFolder(folder.path()).commonLibrary(),
                        &state.purchasableCommon},
              std::pair{data::ProgramFolder(folder.path()).splitLibrary(),
                        &state.purchasableSplit}})
            if (std::string broken = libraryFault(path, *held); !broken.empty())
                return broken;

        QComboBox* schemes = combo("Combo10");
        if (schemes->isEnabled()) {
            QStringList expected;
            for (const engine::SchemeParams& scheme : state.schemes)
                expected << QString::fromStdString(engine::SchemeEntryText(scheme).text());
            QStringList shown;
            for (int i = 0; i < schemes->count(); ++i)
                shown << schemes->itemText(i);
            if (shown != expected)
                return "Combo10 shows " + std::to_string(shown.size()) + " entries for " +
                       std::to_string(expected.size()) + " records, or other texts";
        }

        if (button("Command7")->isEnabled())
            return "Command7 is enabled";
        const DetailsWindow* details = window->detailsWindow();
        const bool detailsOpen = details != nullptr && details->isVisible();
        for (const char* name : {"Command5", "Command6"})
            if (button(name)->isEnabled() && !detailsOpen)
                return std::string(name) + " is enabled without a details window";

        for (int i = 0; i < 9; ++i) {
            const std::string held = window->form().text(static_cast<TextId>(i)).text;
            const std::string shown = utf8(find<QLineEdit>(kBoxes[i])->text());
            if (shown != held)
                return std::string(kBoxes[i]) + " shows \"" + shown + "\" but the form holds \"" +
                       held + "\"";
        }
        return {};
    }

    int runs = 0;
};

TEST_F(WizardSoak, RandomUseKeepsTheWindowTheLibrariesAndTheSchemeListSound)
{
    auto act = [this](std::string (WizardSoak::*run)()) {
        return [this, run] { return (this->*run)(); };
    };
    const std::vector<test::WeightedAction> actions = {
        {"model", 4, act(&WizardSoak::pickModel)},
        {"type", 18, act(&WizardSoak::typeIntoBox)},
        {"paste", 5, act(&WizardSoak::pasteIntoBox)},
        {"value", 8, act(&WizardSoak::fillAnyBox)},
        {"prepare", 4, act(&WizardSoak::prepareRun)},
        {"option", 14, act(&WizardSoak::clickOption)},
        {"pick", 12, act(&WizardSoak::pickValue)},
        {"type combo", 4, act(&WizardSoak::typeIntoCombo)},
        {"list row", 5, act(&WizardSoak::selectListRow)},
        {"list button", 5, act(&WizardSoak::clickListButton)},
        {"add", 3, act(&WizardSoak::addCapacity)},
        {"generate", 5, act(&WizardSoak::generate)},
        {"scheme", 5, act(&WizardSoak::pickScheme)},
        {"details", 3, act(&WizardSoak::showDetails)},
        {"draw", 2, act(&WizardSoak::drawDetails)},
        {"close", 1, act(&WizardSoak::closeDetails)},
        {"wheel", 3, act(&WizardSoak::wheelDetails)},
        {"save", 1, act(&WizardSoak::save)},
        {"print", 1, act(&WizardSoak::print)},
    };
    const test::SoakSettings settings = test::soakSettings();
    std::size_t boxes = 0;
    const std::string failure =
        test::RunWeightedActions(actions, dice, settings, [&](std::string& done) {
            test::deleteClosedWindows();
            for (std::size_t i = boxes; i < dialogs.shown().size(); ++i)
                done += " [box: " + dialogs.shown()[i].text + "]";
            boxes = dialogs.shown().size();
            return fault();
        });
    if (!failure.empty())
        FAIL() << failure;
    std::cout << "wizard soak: " << settings.actions << " actions, " << runs << " generate clicks, "
              << dialogs.shown().size() << " boxes" << std::endl;
}

}  // namespace
}  // namespace corvana::ui
