// SPDX-License-Identifier: GPL-3.0-or-later
// The design book of the tallest scheme of the catalogue (DMK-48S, 48 common loops over its three
// units) with three years of bills, a load, a transformer and a site with a reactor: made from the
// project and written as its PDF, and as its workbook. Goals on a two-core machine: PDF under
// 200 ms, workbook under 100 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "project/book_workbook.h"
#include "project/design_book.h"
#include "render/design_book.h"
#include "render/sheet_style.h"

using namespace corvana;

namespace {

const std::string kProgramFolder = CORVANA_SOURCE_DIR "/resources";

project::Project tallestProject()
{
    project::Project project;
    project.titleBlock.project = "某厂 1# 配电房无功补偿";
    project.titleBlock.drawingNumber = "CV-2026-001";
    project.titleBlock.designer = "张工";
    project.load = engineering::LoadInput{1239.0, {}, {}, {}, 0.80, 0.92, {}};
    project::Bills bills;
    bills.hours = 400.0;
    bills.pricePerKvar = 150.0;
    for (int m = 0; m < 36; ++m) {
        engineering::BilledMonth month;
        month.month = std::to_string(2023 + m / 12) + "-" + (m % 12 < 9 ? "0" : "") +
                      std::to_string(m % 12 + 1);
        month.energy.kwh = 150000.0 + 1000.0 * m;
        month.energy.kvarh = 130000.0 + 500.0 * m;
        month.feeYuan = 120000.0 + 100.0 * m;
        bills.months.push_back(month);
    }
    project.bills = bills;
    project.transformer = engineering::SupplyTransformer{2000.0, 6.0, 1.5, {}};
    project::Site site;
    site.ratedVoltageV = 480.0;
    site.detuningPercent = 7.0;
    project.site = site;
    project.scheme = project::SchemeChoice{
        "DMK-48S", engine::ParseSchemeRecord("480|10|0|1:1:1:1:1|1:1:1:1:1|48|0||"),
        std::array<base::Int16, 3>{16, 16, 16}};
    return project;
}

void BM_TallestDesignBookToPdf(benchmark::State& state)
{
    const project::Project project = tallestProject();
    const QImage logo =
        render::LoadSheetLogo(QString::fromUtf8(CORVANA_SOURCE_DIR "/resources/CCP/logo.png"))
            .image;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            render::DesignBookPdf(project::BuildDesignBook(project, kProgramFolder), logo));
}
BENCHMARK(BM_TallestDesignBookToPdf)->Unit(benchmark::kMillisecond);

void BM_TallestDesignBookToWorkbook(benchmark::State& state)
{
    const project::Project project = tallestProject();
    const std::string path =
        (std::filesystem::temp_directory_path() / "corvana_design_book_bench.xlsx").string();
    for (auto _ : state)
        project::WriteWorkbook(
            project::BookWorkbookSheets(project::BuildDesignBook(project, kProgramFolder)), path);
    std::filesystem::remove(path);
}
BENCHMARK(BM_TallestDesignBookToWorkbook)->Unit(benchmark::kMillisecond);

}  // namespace
