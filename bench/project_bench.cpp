// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a project in Corvana - 1: the file read and checked, the wizard's steps restored
// through their handlers and a scheme list of 1000 entries shown with its entry picked, ready for
// 查看详情. Goal under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "engine/scheme_params.h"
#include "project/project_file.h"
#include "ui/wizard/wizard_window.h"

using namespace corvana;

namespace {

QString programFolder()
{
    return QString::fromUtf8(CORVANA_SOURCE_DIR "/resources");
}

void BM_OpenProjectWith1000Schemes(benchmark::State& state)
{
    QTemporaryDir temporary;
    // The windows remember the project's inputs: here, not in the user's settings.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, temporary.path());

    project::Project plan;
    project::WizardSteps steps;
    steps.model = "DMK-24";
    steps.requiredTotal = "150";
    steps.userLoops = true;
    steps.commonLoops = "4";
    steps.splitLoops = "2";
    for (int i = 0; i < 1000; ++i)
        steps.schemes.push_back(engine::ParseSchemeRecord(std::to_string(100 + i % 100) + "|" +
                                                          std::to_string(5 + i % 20) +
                                                          "|8.33|1:2:2:2:2|1:1:2:2:2|4|2||"));
    steps.picked = 500;
    plan.wizard = steps;
    plan.titleBlock.project = "基准";
    const std::string path = (temporary.path() + QStringLiteral("/plan.cvproj")).toStdString();
    project::WriteProject(plan, path);

    ui::WizardWindow window(programFolder());
    for (auto _ : state) {
        if (!window.project().open(QString::fromStdString(path))) {
            state.SkipWithError("the project did not open");
            return;
        }
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenProjectWith1000Schemes)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
