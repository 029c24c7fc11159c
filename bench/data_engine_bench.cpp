// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and hand-over costs: listing and loading a full catalogue of 99 model files, reading
// the scheme records of a large run, and the list editor's operations on a large library.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "data/model_catalogue.h"
#include "engine/scheme_params.h"
#include "forms/wizard_form.h"

namespace fs = std::filesystem;
using namespace corvana;

namespace {

class Catalogue99 {
public:
    Catalogue99()
    {
        m_folder =
            fs::temp_directory_path() / ("corvana-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(m_folder / "CCP/CCD");
        for (int i = 1; i <= 99; ++i) {
            const std::string prefix = (i < 10 ? "0" : "") + std::to_string(i);
            std::ofstream(m_folder / "CCP/CCD" / (prefix + " DMK-" + std::to_string(i)))
                << (i % 4 + 3) * 6 << "||" << i % 2 << "||" << i % 3 / 2 << "||0\r\n";
        }
    }
    ~Catalogue99() { fs::remove_all(m_folder); }
    std::string path() const { return m_folder.generic_string(); }

private:
    fs::path m_folder;
};

void BM_LoadCatalogueOf99Models(benchmark::State& state)
{
    const Catalogue99 folder;
    for (auto _ : state) {
        const data::ModelCatalogue catalogue = data::ListModelFiles(folder.path()).names();
        int outputs = 0;
        for (std::size_t i = 0; i < catalogue.size(); ++i)
            outputs += data::LoadModelSpec(folder.path(), static_cast<base::Int16>(i), catalogue[i])
                           .totalOutputs;
        benchmark::DoNotOptimize(outputs);
    }
}
BENCHMARK(BM_LoadCatalogueOf99Models)->Unit(benchmark::kMillisecond);

std::vector<std::string> records(std::size_t count)
{
    std::mt19937 random(42);
    std::vector<std::string> result;
    for (std::size_t i = 0; i < count; ++i) {
        engine::SchemeParams p;
        p.c1Common = static_cast<base::Int16>(random() % 60);
        p.c1Split = static_cast<float>(random() % 3000) / 100.0f;
        p.codingCommon = "1:2:4:8:8";
        p.codingSplit = "1:1:2:3:6";
        p.loopsCommon = static_cast<base::Int16>(random() % 24);
        p.loopsSplit = static_cast<base::Int16>(random() % 8);
        p.total = static_cast<base::Int16>(random() % 2000);
        result.push_back(engine::FormatSchemeRecord(p));
    }
    return result;
}

void BM_Parse10000Records(benchmark::State& state)
{
    const std::vector<std::string> input = records(10000);
    for (auto _ : state)
        for (const std::string& record : input)
            benchmark::DoNotOptimize(engine::ParseSchemeRecord(record));
}
BENCHMARK(BM_Parse10000Records)->Unit(benchmark::kMillisecond);

void BM_EntryTextOf10000Records(benchmark::State& state)
{
    std::vector<engine::SchemeParams> input;
    for (const std::string& record : records(10000))
        input.push_back(engine::ParseSchemeRecord(record));
    for (auto _ : state)
        for (const engine::SchemeParams& scheme : input)
            benchmark::DoNotOptimize(engine::SchemeEntryText(scheme));
}
BENCHMARK(BM_EntryTextOf10000Records)->Unit(benchmark::kMillisecond);

// A library of n capacities, copied over by ">>" and back by "<" one entry at a time from the
// top: every press also refreshes the buttons and refills the C1 boxes, as in the window.
void BM_ListEditorOnALargeLibrary(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const fs::path folder =
        fs::temp_directory_path() / ("corvana-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder / "CCP/CCD");
    fs::create_directories(folder / "CCP/CCDB");
    std::ofstream(folder / "CCP/CCD/01 DMK-24") << "24||0||0||0\r\n";
    {
        std::ofstream gc(folder / "CCP/CCDB/gc");
        for (std::size_t i = 1; i <= count; ++i)
            gc << (i > 1 ? ";" : "") << i;
    }
    std::ofstream(folder / "CCP/CCDB/fc") << "5\r\n";
    forms::MemoryLibraryStore store(folder.generic_string());
    forms::WizardForm form(folder.generic_string(), store);
    form.InitWizard();
    form.select(forms::OptionId::CustomList);
    for (auto _ : state) {
        form.clickCopyAll();
        form.selectCandidate(0);
        form.clickRemoveSelected();
        benchmark::DoNotOptimize(form.controls.candidates.items.size());
        form.clickRemoveAll();
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_ListEditorOnALargeLibrary)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
