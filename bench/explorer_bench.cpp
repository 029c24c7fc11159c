// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's cost per accepted change on the tallest sheet of the catalogue (DMK-48S, 48
// common loops over the master and both slaves: three blocks in the slave layout and six wiring
// rows). A slider drag redraws on every value, so one redraw must stay well under a frame of a
// fluid drag: goal under 30 ms on a two-core machine. And the sheet's first paint on a screen of
// device-pixel ratio 2.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QSlider>

#include "ui/engineering/report_window.h"
#include "ui/explorer/explorer_window.h"

using namespace corvana;

namespace {

QString programFolder()
{
    return QString::fromUtf8(CORVANA_SOURCE_DIR "/resources");
}

QComboBox* combo(ui::ExplorerWindow& window, const char* name)
{
    return window.findChild<QComboBox*>(QString::fromUtf8(name));
}

// DMK-48S with all 48 outputs on common loops, 16 on each unit, both C1 non-zero.
bool setTallestSheet(ui::ExplorerWindow& window, benchmark::State& state)
{
    QComboBox* models = combo(window, "Combo1");
    const int position = models->findText(QStringLiteral("DMK-48S"));
    if (position < 0) {
        state.SkipWithError("DMK-48S is not in the catalogue");
        return false;
    }
    models->setCurrentIndex(position);
    combo(window, "Combo6")->setCurrentIndex(3);
    combo(window, "Combo9")->setCurrentIndex(0);
    combo(window, "Combo8")->setCurrentIndex(48);
    combo(window, "Combo13")->setCurrentIndex(16);
    combo(window, "Combo11")->setCurrentIndex(16);
    combo(window, "Combo12")->setCurrentIndex(16);
    window.findChild<QSlider*>(QStringLiteral("Slider1"))->setValue(20);
    if (window.collapsed()) {
        state.SkipWithError("the tallest sheet was not drawn");
        return false;
    }
    return true;
}

// RefreshSheet alone: the checks, the record, the drawing into the picture and the viewport.
void BM_RefreshSheetTallestSheet(benchmark::State& state)
{
    ui::ExplorerWindow window(programFolder());
    if (!setTallestSheet(window, state))
        return;
    for (auto _ : state)
        window.RefreshSheet();
    state.counters["sheetBottom"] = window.sheetBottom();
}
BENCHMARK(BM_RefreshSheetTallestSheet)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

// One step of a slider drag as the user sees it: the value, the labels and totals, the redraw,
// and the window painting the new picture.
void BM_SliderStepTallestSheet(benchmark::State& state)
{
    ui::ExplorerWindow window(programFolder());
    window.show();
    if (!setTallestSheet(window, state))
        return;
    QSlider* slider = window.findChild<QSlider*>(QStringLiteral("Slider1"));
    int value = 20;
    for (auto _ : state) {
        value = value == 20 ? 21 : 20;
        slider->setValue(value);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SliderStepTallestSheet)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

// The first paint of the visible sheet (769 × 600 pixels) on a screen of device-pixel ratio 2:
// the sheet pane the details window holds as well draws it as vectors at the screen's
// resolution. Goal under 30 ms.
void BM_FirstPaintAtRatio2TallestSheet(benchmark::State& state)
{
    ui::ExplorerWindow window(programFolder());
    if (!setTallestSheet(window, state))
        return;
    QWidget* picture = window.viewport().picture();
    const QRegion visible(0, 0, 769, 600);
    for (auto _ : state) {
        QImage screen(QSize(769, 600) * 2, QImage::Format_ARGB32_Premultiplied);
        screen.setDevicePixelRatio(2.0);
        picture->render(&screen, QPoint(), visible);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_FirstPaintAtRatio2TallestSheet)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

// 工具 → 方案报告… on the tallest sheet: the window made, its report laid out and shown.
// Goal under 100 ms.
void BM_OpenReportWindowTallestSheet(benchmark::State& state)
{
    ui::ExplorerWindow window(programFolder());
    if (!setTallestSheet(window, state))
        return;
    for (auto _ : state) {
        auto* report = new ui::ReportWindow;
        report->showScheme(window.sheetInputs());
        report->show();
        QApplication::processEvents();
        state.PauseTiming();
        delete report;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenReportWindowTallestSheet)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
