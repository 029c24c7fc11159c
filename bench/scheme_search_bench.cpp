// SPDX-License-Identifier: GPL-3.0-or-later
// The scheme search without its waits on the largest catalogue models, and the ordering of a
// full run's thousand records.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "data/capacity_list.h"
#include "engine/scheme_params.h"
#include "engine/scheme_search.h"
#include "engine/search_pacing.h"
#include "engine/wizard_state.h"

using namespace corvana;

namespace {

// 300 kvar at ±5 %, ratio 2 : 1, C1 from the candidate lists a buyer typically keeps.
engine::WizardState requirement(base::Int16 totalOutputs)
{
    engine::WizardState state;
    state.totalOutputs = totalOutputs;
    state.hasSlaveUnits = true;
    state.ratioMode = true;
    state.ratioCommon = 2;
    state.ratioSplit = 1;
    state.totalCapacity = 300;
    state.allowedError = 5;
    state.candidateCommon =
        data::CapacityList::fromEntries({"10", "15", "20", "25", "30", "40", "50"});
    state.candidateSplit = data::CapacityList::fromEntries({"5", "10", "16.67", "20", "33.33"});
    state.c1SystemMode = true;
    state.codingSystemMode = true;
    state.loopSystemMode = true;
    return state;
}

void runSearch(benchmark::State& bench, const engine::WizardState& start)
{
    engine::NoPacing pacing;
    std::size_t schemes = 0;
    for (auto _ : bench) {
        engine::WizardState state = start;
        const engine::SearchResult result = engine::GenerateSchemes(state, pacing);
        if (result.status != engine::SearchStatus::Completed)
            bench.SkipWithError("the search did not complete");
        schemes = result.schemes.size();
        benchmark::DoNotOptimize(state.schemes.data());
    }
    bench.counters["schemes"] = static_cast<double>(schemes);
}

// Loops and codings enumerated, on a master with two slave units of 16 outputs each.
void BM_LoopsAndCodings48Outputs(benchmark::State& bench)
{
    runSearch(bench, requirement(48));
}
BENCHMARK(BM_LoopsAndCodings48Outputs)->Unit(benchmark::kMicrosecond);

// On 99 outputs 1:2:4:8:8 reaches 775 units, and 775 × 50 kvar leaves the 16-bit range: the
// run would fail with the overflow error at 85 common loops, so the largest item here is 40.
void BM_LoopsAndCodings99Outputs(benchmark::State& bench)
{
    engine::WizardState state = requirement(99);
    state.candidateCommon =
        data::CapacityList::fromEntries({"10", "15", "20", "25", "30", "35", "40"});
    runSearch(bench, state);
}
BENCHMARK(BM_LoopsAndCodings99Outputs)->Unit(benchmark::kMicrosecond);

// Loops enumerated with the user's codings, 1:1:1:1:1 for both groups.
void BM_LoopsGiven99Outputs(benchmark::State& bench)
{
    engine::WizardState state = requirement(99);
    state.candidateCommon =
        data::CapacityList::fromEntries({"10", "15", "20", "25", "30", "35", "40"});
    state.codingSystemMode = false;
    state.commonCodingIndex = 0;
    state.splitCodingIndex = 0;
    runSearch(bench, state);
}
BENCHMARK(BM_LoopsGiven99Outputs)->Unit(benchmark::kMicrosecond);

// The C1 range with the user's loops on 36 outputs (12 common, 8 split), codings enumerated;
// 360 kvar, so that several split codings divide their 120 kvar into whole or third C1 values.
void BM_C1RangeCodings36Outputs(benchmark::State& bench)
{
    engine::WizardState state = requirement(36);
    state.totalCapacity = 360;
    state.loopSystemMode = false;
    state.commonLoops = 12;
    state.splitLoops = 8;
    state.c1RangeMode = true;
    state.commonC1Min = 1;
    state.commonC1Max = 60;
    state.splitC1Min = 0.33f;
    state.splitC1Max = 40.0f;
    runSearch(bench, state);
}
BENCHMARK(BM_C1RangeCodings36Outputs)->Unit(benchmark::kMicrosecond);

// Every loop pair of 99 outputs has a scheme (C1 of 1 kvar against wide bands): the run stores
// the limit of 1000 records and keeps them all through the ordering.
void BM_ThousandSchemes99Outputs(benchmark::State& bench)
{
    engine::WizardState state = requirement(99);
    state.ratioMode = false;
    state.c1SystemMode = false;
    state.commonC1 = 1;
    state.splitC1 = 1.0f;
    state.commonTotal = 100;
    state.splitTotal = 100;
    state.allowedError = 100;
    state.totalCapacity = 50;
    runSearch(bench, state);
}
BENCHMARK(BM_ThousandSchemes99Outputs)->Unit(benchmark::kMicrosecond);

// A thousand records around the requirement, as many as a run may keep.
void BM_OrderThousandRecords(benchmark::State& bench)
{
    std::mt19937 random(42);
    std::vector<engine::SchemeParams> records;
    for (int i = 0; i < engine::kSchemeLimit; ++i) {
        engine::SchemeParams scheme;
        scheme.total = static_cast<base::Int16>(280 + random() % 41);
        scheme.c1Common = static_cast<base::Int16>(10 + random() % 40);
        scheme.c1Split = 16.67f;
        scheme.loopsCommon = static_cast<base::Int16>(random() % 24);
        scheme.loopsSplit = static_cast<base::Int16>(random() % 8);
        records.push_back(scheme);
    }
    for (auto _ : bench)
        benchmark::DoNotOptimize(engine::OrderSchemes(records, 300, 5));
}
BENCHMARK(BM_OrderThousandRecords)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
