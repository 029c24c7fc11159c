// SPDX-License-Identifier: GPL-3.0-or-later
// What the soak tests of both windows share: the seed and the number of actions (from
// CORVANA_SOAK_SEED and CORVANA_SOAK_ACTIONS), a seeded source of random choices, the log of the
// last actions printed with a failure, and the checks that hold for any window after any action.
#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

class QWidget;

namespace corvana::test {

class TempFolder;

struct SoakSettings {
    std::uint32_t seed = 0;
    int actions = 0;
    bool trace = false;  // CORVANA_SOAK_TRACE set: every action is printed as it is done
};

// The settings of this run; prints them once so that a failure can be replayed.
SoakSettings soakSettings();

// A seeded random source with the few kinds of choice the actions make.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_engine(seed) {}

    // 0 … count − 1; count must be positive.
    int below(int count);
    // lo … hi, both included.
    int between(int lo, int hi);
    bool chance(int percent) { return below(100) < percent; }
    // Text a user might type or paste into a numeric box: mostly digits, also the characters the
    // filters refuse (letters, '.', '-', blanks, Chinese characters).
    QString text(int maxLength);

private:
    std::mt19937 m_engine;
};

// The last actions of a run, printed when a check fails (all of them as they happen when traced).
class ActionLog {
public:
    explicit ActionLog(bool trace) : m_trace(trace) {}
    void add(int number, const std::string& action);
    std::string text() const;

private:
    static constexpr std::size_t kKept = 20;
    bool m_trace;
    std::deque<std::string> m_last;
};

// One kind of user action of a soak: drawn with a chance in proportion to its weight; it says
// what it did (the log shows it).
struct WeightedAction {
    const char* name;
    int weight;
    std::function<std::string()> run;
};

// Runs settings.actions actions drawn by weight. After each, `check` may add to the text of
// what was done and says what is broken (empty when nothing is); the first fault ends the run
// and comes back with the seed, the action's number and the log of the last actions. Empty when
// the whole run held.
std::string RunWeightedActions(const std::vector<WeightedAction>& actions, Dice& dice,
                               const SoakSettings& settings,
                               const std::function<std::string(std::string& done)>& check);

// Gives the folder a program folder's data: a copy of the shipped resources/CCP.
void copyShippedProgramData(const TempFolder& folder);

// Empty when no modal box or dialog is open; else what is open.
std::string openDialogs();

// One step of the mouse wheel (towards the user when `down`) over the widget.
void wheel(QWidget* target, bool down);

// Runs deleteLater()s due now: a closed window with WA_DeleteOnClose goes at once.
void deleteClosedWindows();

}  // namespace corvana::test
