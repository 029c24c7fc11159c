// SPDX-License-Identifier: GPL-3.0-or-later
// A whole design book's tables as a workbook: ten sheets of a hundred rows each (schemes, steps,
// the bill of materials, bills months), Chinese and Latin texts, numbers and codes, written to
// the disk and put in place as a user's export does. Goal on a two-core machine: under 100 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "project/book_workbook.h"

using namespace corvana;

namespace {

std::vector<project::WorkbookSheet> book()
{
    std::vector<project::WorkbookSheet> sheets;
    for (int s = 0; s < 10; ++s) {
        project::WorkbookSheet sheet;
        sheet.name = "表 " + std::to_string(s + 1) + " 补偿方案";
        sheet.title = "设计书 — 第 " + std::to_string(s + 1) + " 表";
        sheet.header = {"序号", "名称 Item", "容量 kvar", "电流 A", "记录", "备注"};
        for (int r = 0; r < 100; ++r)
            sheet.rows.push_back(
                {std::to_string(r + 1), "电容器 BSMJ0.45-" + std::to_string(r % 30),
                 std::to_string(r * 7 % 400) + ".33", "-0." + std::to_string(r % 9 + 1),
                 "1:2:4:8:8", r % 3 == 0 ? "干式自愈式" : ""});
        sheet.notes = {"注：容量按额定电压 450 V 计。"};
        sheets.push_back(sheet);
    }
    return sheets;
}

void BM_WriteBookWorkbook(benchmark::State& state)
{
    const std::vector<project::WorkbookSheet> sheets = book();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "corvana-workbook-bench";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "设计书.xlsx").u8string();
    for (auto _ : state)
        project::WriteWorkbook(sheets, path);
    state.counters["bytes"] =
        static_cast<double>(std::filesystem::file_size(folder / "设计书.xlsx"));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteBookWorkbook)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
