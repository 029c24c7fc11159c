// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak_run.h"

#include <QApplication>
#include <QDialog>
#include <QWheelEvent>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "temp_folder.h"

namespace corvana::test {

namespace {

constexpr std::uint32_t kDefaultSeed = 20240611;
constexpr int kDefaultActions = 5000;

template <typename Number>
Number fromEnvironment(const char* name, Number fallback)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return fallback;
    std::istringstream in(value);
    Number number{};
    if (!(in >> number)) {
        std::cerr << "ignoring " << name << "=" << value << ": not a number\n";
        return fallback;
    }
    return number;
}

}  // namespace

SoakSettings soakSettings()
{
    static const SoakSettings settings = [] {
        SoakSettings s;
        s.seed = fromEnvironment<std::uint32_t>("CORVANA_SOAK_SEED", kDefaultSeed);
        s.actions = fromEnvironment<int>("CORVANA_SOAK_ACTIONS", kDefaultActions);
        s.trace = !qEnvironmentVariableIsEmpty("CORVANA_SOAK_TRACE");
        std::cout << "soak: seed " << s.seed << ", " << s.actions
                  << " actions per window (replay with CORVANA_SOAK_SEED=" << s.seed
                  << " CORVANA_SOAK_ACTIONS=" << s.actions << ")" << std::endl;
        return s;
    }();
    return settings;
}

int Dice::below(int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(m_engine);
}

int Dice::between(int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(m_engine);
}

QString Dice::text(int maxLength)
{
    static const QString others = QStringLiteral("..--  aZxe+,;容量共补分");
    QString result;
    const int length = below(maxLength + 1);
    for (int i = 0; i < length; ++i) {
        if (chance(75))
            result += QChar(u'0' + below(10));
        else
            result += others.at(below(static_cast<int>(others.size())));
    }
    return result;
}

void ActionLog::add(int number, const std::string& action)
{
    m_last.push_back(std::to_string(number) + ": " + action);
    if (m_trace)
        std::cout << m_last.back() << "\n";
    if (m_last.size() > kKept)
        m_last.pop_front();
}

std::string ActionLog::text() const
{
    std::string all = "last actions, oldest first:\n";
    for (const std::string& line : m_last)
        all += "  " + line + "\n";
    return all;
}

void copyShippedProgramData(const TempFolder& folder)
{
    namespace fs = std::filesystem;
    fs::copy(fs::u8path(CORVANA_SOURCE_DIR "/resources/CCP"), fs::u8path(folder.path() + "/CCP"),
             fs::copy_options::recursive);
}

std::string openDialogs()
{
    std::string open;
    if (QWidget* modal = QApplication::activeModalWidget())
        open += std::string("modal ") + modal->metaObject()->className() + " ";
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && qobject_cast<QDialog*>(top) != nullptr)
            open += std::string("dialog ") + top->metaObject()->className() + " ";
    return open;
}

void wheel(QWidget* target, bool down)
{
    const QPointF inside(5, 5);
    QWheelEvent event(inside, target->mapToGlobal(inside), QPoint(), QPoint(0, down ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string RunWeightedActions(const std::vector<WeightedAction>& actions, Dice& dice,
                               const SoakSettings& settings,
                               const std::function<std::string(std::string& done)>& check)
{
    int totalWeight = 0;
    for (const WeightedAction& action : actions)
        totalWeight += action.weight;
    ActionLog log(settings.trace);
    for (int number = 1; number <= settings.actions; ++number) {
        int roll = dice.below(totalWeight);
        auto action = actions.begin();
        while (roll >= action->weight)
            roll -= (action++)->weight;
        std::string done = action->run();
        const std::string broken = check(done);
        log.add(number, done);
        if (!broken.empty())
            return "seed " + std::to_string(settings.seed) + ", action " + std::to_string(number) +
                   ": " + broken + "\n" + log.text();
    }
    return {};
}

}  // namespace corvana::test
