// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scheme_search.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "engine/capacity_arithmetic.h"
#include "engine/coding_table.h"
#include "engine/scheme_params.h"
#include "error_matchers.h"
#include "literal_scheme_search.h"

namespace corvana::engine {
namespace {

using base::ErrorKind;
using test::failsWith;
using Records = std::vector<std::string>;
using Steps = std::vector<Int16>;
using literal::literalOrder;
using literal::RecordsOf;
using literal::runLiteral;
using literal::RunOutcome;

data::CapacityList candidates(const std::vector<std::string>& items)
{
    return data::CapacityList::fromEntries(items);
}

// One common and one split loop of 1:1:1:1:1 chosen by the user, C1 from the candidate lists,
// group totals given directly: 30 kvar common, 15 kvar split, 45 kvar in all.
WizardState givenLoopsState()
{
    WizardState s;
    s.totalOutputs = 12;
    s.ratioMode = false;
    s.totalCapacity = 45;
    s.commonTotal = 30;
    s.splitTotal = 15;
    s.allowedError = 5;
    s.candidateCommon = candidates({"30"});
    s.candidateSplit = candidates({"5"});
    s.c1SystemMode = true;
    s.codingSystemMode = false;
    s.loopSystemMode = false;
    s.commonLoops = 1;
    s.splitLoops = 1;
    return s;
}

RunOutcome runSearch(WizardState state, int cancelAtStep)
{
    RecordingPacing pacing(cancelAtStep);
    state.schemes = {SchemeParams{}};  // left over from the last run
    const SearchResult result = GenerateSchemes(state, pacing);
    RunOutcome outcome;
    outcome.status = result.status;
    outcome.records = RecordsOf(result.schemes);
    if (result.error)
        outcome.error = result.error->kind();
    outcome.steps = pacing.values;
    outcome.runsBegun = pacing.runsBegun;
    literal::TakeRunState(outcome, state);
    return outcome;
}

void expectSameRun(const RunOutcome& actual, const RunOutcome& expected, const std::string& what)
{
    EXPECT_EQ(actual.status, expected.status) << what;
    EXPECT_EQ(actual.error, expected.error) << what;
    EXPECT_EQ(actual.records, expected.records) << what;
    EXPECT_EQ(actual.steps, expected.steps) << what;
    EXPECT_EQ(actual.runsBegun, expected.runsBegun) << what;
    EXPECT_EQ(actual.commonTotal, expected.commonTotal) << what;
    EXPECT_EQ(actual.splitTotal, expected.splitTotal) << what;
    EXPECT_EQ(actual.commonLoops, expected.commonLoops) << what;
    EXPECT_EQ(actual.splitLoops, expected.splitLoops) << what;
    EXPECT_EQ(actual.schemeEntries, expected.schemeEntries) << what;
}

// Small states of every mode, with the odd item that is no number or too large for its type.
WizardState randomState(std::mt19937& random, std::string& description)
{
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const auto chance = [&](int percent) { return pick(1, 100) <= percent; };
    const auto list = [&](const std::vector<std::string>& pool, const std::string& odd) {
        std::vector<std::string> items;
        const int count = pick(0, 5);
        for (int i = 0; i < count; ++i)
            items.push_back(
                chance(4)
                    ? odd
                    : pool[static_cast<std::size_t>(pick(0, static_cast<int>(pool.size()) - 1))]);
        return items;
    };

    WizardState s;
    s.totalOutputs = static_cast<Int16>(pick(0, 15));
    s.ratioMode = chance(60);
    s.ratioCommon = static_cast<Int16>(pick(1, 10));
    s.ratioSplit = static_cast<Int16>(pick(1, 10));
    s.totalCapacity = static_cast<Int16>(pick(0, 200));
    s.commonTotal = static_cast<Int16>(pick(0, 150));
    s.splitTotal = static_cast<Int16>(chance(20) ? 0 : pick(1, 80));
    // With the group totals given the wizard holds their sum as the requirement.
    if (!s.ratioMode && chance(80))
        s.totalCapacity = static_cast<Int16>(s.commonTotal + s.splitTotal);
    s.allowedError = static_cast<Int16>(std::vector<int>{3, 5, 10, 20, 30, 60, 100}[pick(0, 6)]);
    s.candidateCommon =
        candidates(list({"10", "15", "20", "25", "30", "40", "50", "5", "0", " 12 ", "12.5"},
                        chance(50) ? "abc" : "40000"));
    s.candidateSplit =
        candidates(list({"5", "10", "16.67", "20", "33.33", "3.33", "2.5", "0", "6.67"},
                        chance(50) ? "x" : "300000000000000000000000000000000000000"));
    s.loopSystemMode = chance(50);
    s.codingSystemMode = chance(50);
    s.c1SystemMode = chance(70);
    // The wizard never combines the C1 range with enumerated loops, whose checks ignore it.
    s.c1RangeMode = s.c1SystemMode && chance(s.loopSystemMode ? 10 : 40);
    s.commonC1 = static_cast<Int16>(std::vector<int>{0, 5, 10, 20, 30}[pick(0, 4)]);
    s.splitC1 = std::vector<float>{0.0f, 3.33f, 5.0f, 10.0f, 16.67f}[pick(0, 4)];
    s.commonCodingIndex = pick(0, 10);
    s.splitCodingIndex = pick(0, 10);
    s.commonLoops = static_cast<Int16>(pick(0, 7));
    s.splitLoops = static_cast<Int16>(pick(0, 4));
    s.commonC1Min = static_cast<Int16>(pick(0, 20));
    s.commonC1Max = static_cast<Int16>(s.commonC1Min + pick(0, 40));
    s.splitC1Min = std::vector<float>{0.33f, 3.33f, 5.0f, 6.67f}[pick(0, 3)];
    s.splitC1Max = s.splitC1Min + std::vector<float>{0.0f, 10.0f, 30.0f}[pick(0, 2)];

    description = "outputs " + std::to_string(s.totalOutputs) + (s.ratioMode ? " ratio" : "") +
                  " total " + std::to_string(s.totalCapacity) + " (" +
                  std::to_string(s.commonTotal) + "/" + std::to_string(s.splitTotal) + ") ±" +
                  std::to_string(s.allowedError) + "% lists " + s.candidateCommon.listText() + " " +
                  s.candidateSplit.listText() + " modes loops " + std::to_string(s.loopSystemMode) +
                  " codings " + std::to_string(s.codingSystemMode) + " c1 " +
                  std::to_string(s.c1SystemMode) + " range " + std::to_string(s.c1RangeMode) +
                  " user C1 " + std::to_string(s.commonC1) + "/" + base::generalText(s.splitC1) +
                  " codings " + std::to_string(s.commonCodingIndex) + "/" +
                  std::to_string(s.splitCodingIndex) + " loops " + std::to_string(s.commonLoops) +
                  "/" + std::to_string(s.splitLoops) + " C1 range " +
                  std::to_string(s.commonC1Min) + "…" + std::to_string(s.commonC1Max) + ", " +
                  base::generalText(s.splitC1Min) + "…" + base::generalText(s.splitC1Max);
    return s;
}

TEST(GenerateSchemes, MatchesTheStepByStepSearchOnRandomStates)
{
    std::mt19937 random(20240611);
    int completedWithRecords = 0;
    int failed = 0;
    int cancelled = 0;
    for (int run = 0; run < 5000; ++run) {
        std::string description;
        const WizardState state = randomState(random, description);
        const int cancelAt = random() % 4 == 0 ? static_cast<int>(random() % 30) + 1 : 0;
        const RunOutcome expected = runLiteral(state, cancelAt);
        expectSameRun(runSearch(state, cancelAt), expected,
                      "run " + std::to_string(run) + ": " + description + " cancel at " +
                          std::to_string(cancelAt));
        if (HasFailure())
            return;
        completedWithRecords +=
            expected.status == SearchStatus::Completed && !expected.records.empty();
        failed += expected.status == SearchStatus::Failed;
        cancelled += expected.status == SearchStatus::Cancelled;
    }
    // The generator must keep reaching every ending, or the comparison proves little.
    EXPECT_GT(completedWithRecords, 300);
    EXPECT_GT(failed, 100);
    EXPECT_GT(cancelled, 100);
}

// ---------------------------------------------------------------------------------------------

std::vector<SchemeParams> schemesOf(const Records& records)
{
    std::vector<SchemeParams> schemes;
    for (const std::string& record : records)
        schemes.push_back(ParseSchemeRecord(record));
    return schemes;
}

TEST(OrderSchemes, ExactThenBelowFromNearestThenAboveWithinTheBand)
{
    const auto record = [](const char* total, const char* tag) {
        return std::string(total) + "|10|0|1:1:1:1:1|1:1:1:1:1|" + tag + "|0||";
    };
    const Records records = {record("104", "1"), record("99", "1"), record("106", "1"),
                             record("100", "1"), record("95", "1"), record("97", "1"),
                             record("101", "1"), record("99", "2"), record("100", "2")};
    EXPECT_EQ(
        RecordsOf(OrderSchemes(schemesOf(records), 100, 5)),
        (Records{record("100", "1"), record("100", "2"), record("99", "1"), record("99", "2"),
                 record("97", "1"), record("95", "1"), record("101", "1"), record("104", "1")}));

    const struct {
        Records totals;
        Int16 totalCapacity, allowedError;
        Records order;
    } cases[] = {
        // A total below the requirement comes before any above it, however close.
        {{"101", "90"}, 100, 10, {"90", "101"}},
        // Both ends of the band are kept (150 at 5 % gives 142 … 158).
        {{"141", "142", "158", "159"}, 150, 5, {"142", "158"}},
        // A band turned inside out still lets the exact totals through.
        {{"100", "99", "101"}, 100, -5, {"100"}},
        {{}, 100, 5, {}},
    };
    for (const auto& c : cases) {
        Records input;
        for (const std::string& total : c.totals)
            input.push_back(total + "|1|0|1:1:1:1:1|1:1:1:1:1|1|0||");
        Records ordered;
        for (const SchemeParams& placed :
             OrderSchemes(schemesOf(input), c.totalCapacity, c.allowedError))
            ordered.push_back(std::to_string(placed.total));
        EXPECT_EQ(ordered, c.order) << c.totalCapacity << " ±" << c.allowedError;
    }
}

TEST(OrderSchemes, MatchesTheValueByValueWalk)
{
    std::mt19937 random(7);
    for (int run = 0; run < 300; ++run) {
        const auto totalCapacity = static_cast<Int16>(random() % 200);
        const auto allowedError = static_cast<Int16>(random() % 25 + 1);
        Records records;
        for (int i = static_cast<int>(random() % 60); i > 0; --i) {
            const int total = totalCapacity + static_cast<int>(random() % 81) - 40;
            records.push_back(std::to_string(total) + "|" + std::to_string(i) +
                              "|0|1:1:1:1:1|1:1:1:1:1|1|0||");
        }
        EXPECT_EQ(RecordsOf(OrderSchemes(schemesOf(records), totalCapacity, allowedError)),
                  literalOrder(records, totalCapacity, allowedError))
            << totalCapacity << " ±" << allowedError;
    }
}

TEST(OrderSchemes, ABandBeyond16BitsIsAnError)
{
    EXPECT_TRUE(failsWith([] { OrderSchemes(schemesOf({"100|1|0|a|b|1|0||"}), 30000, 20); },
                          ErrorKind::Overflow));
}

// ---------------------------------------------------------------------------------------------

TEST(EnumerationA, StoresTheOneCandidateWhenBothGroupsPass)
{
    // Three common loops of 1:2:4:4:4 at 10 kvar (70) and two split loops of 1:2:2:2:2 at
    // 8.33 kvar (74.97): the user's C1 values against bands of 66 … 74 and 71 … 79.
    WizardState state = givenLoopsState();
    state.c1SystemMode = false;
    state.commonTotal = 70;
    state.splitTotal = 75;
    state.totalCapacity = 145;
    state.commonLoops = 3;
    state.splitLoops = 2;
    state.commonCodingIndex = 2;
    state.splitCodingIndex = 1;
    state.commonC1 = 10;
    state.splitC1 = 8.33f;
    RecordingPacing pacing;
    const SearchResult result = GenerateSchemes(state, pacing);
    EXPECT_EQ(result.status, SearchStatus::Completed);
    EXPECT_EQ(RecordsOf(result.schemes), Records{"145|10|8.33|1:2:4:4:4|1:2:2:2:2|3|2||"});
    EXPECT_EQ(RecordsOf(state.schemes), RecordsOf(result.schemes));
    EXPECT_EQ(pacing.runsBegun, 1);
    EXPECT_TRUE(pacing.values.empty());
}

TEST(EnumerationA, CodingThatCoincidesWithALowerOneGivesNoScheme)
{
    // On three outputs 1:2:4:8:8 is 1:2:4:4:4; the split coding is checked the same way.
    const struct {
        Int16 commonLoops, splitLoops;
        int commonCoding, splitCoding;
    } cases[] = {{3, 1, 3, 0}, {1, 1, 0, 1}, {1, 4, 0, 6}};
    for (const auto& c : cases) {
        WizardState state = givenLoopsState();
        state.c1SystemMode = false;
        state.allowedError = 100;  // bands so wide that both groups would pass
        state.commonC1 = 1;
        state.splitC1 = 1;
        state.commonLoops = c.commonLoops;
        state.splitLoops = c.splitLoops;
        state.commonCodingIndex = c.commonCoding;
        state.splitCodingIndex = c.splitCoding;
        RecordingPacing pacing;
        const SearchResult result = GenerateSchemes(state, pacing);
        EXPECT_EQ(result.status, SearchStatus::Completed);
        EXPECT_TRUE(RecordsOf(result.schemes).empty()) << c.commonCoding << ' ' << c.splitCoding;
        EXPECT_TRUE(pacing.values.empty());
    }
}

TEST(EnumerationB, ProgressCountsTheWholeCodingTable)
{
    const struct {
        Int16 commonLoops;
        Steps steps;
    } cases[] = {
        {3, {45, 91, 136, 182, 227}},
        {0, {45}},
        {2, {45, 91}},
        {5, {45, 91, 136, 182, 227, 273, 318, 364, 409, 455, 500}},
    };
    for (const auto& c : cases) {
        WizardState state = givenLoopsState();
        state.codingSystemMode = true;
        state.commonLoops = c.commonLoops;
        RecordingPacing pacing;
        EXPECT_EQ(GenerateSchemes(state, pacing).status, SearchStatus::Completed);
        EXPECT_EQ(pacing.values, c.steps) << c.commonLoops;
    }
}

TEST(EnumerationC, VisitsEveryLoopPairOnceAndKeepsTheLastTried)
{
    WizardState state = givenLoopsState();
    state.loopSystemMode = true;
    state.codingSystemMode = true;
    RecordingPacing pacing;
    EXPECT_EQ(GenerateSchemes(state, pacing).status, SearchStatus::Completed);
    // 12 outputs: 5 + 4 + 4 + 4 + 3 + 3 + 3 + 2 + 2 + 2 + 1 + 1 + 1 pairs.
    ASSERT_EQ(pacing.values.size(), 35u);
    for (std::size_t k = 1; k <= 35; ++k)
        EXPECT_EQ(pacing.values[k - 1], base::toInt16(500.0 / 35 * static_cast<double>(k))) << k;
    EXPECT_EQ(pacing.values.back(), 500);
    EXPECT_EQ(state.commonLoops, 12);
    EXPECT_EQ(state.splitLoops, 0);

    // Cancel at the first step shows which pair comes first.
    RecordingPacing cancelFirst(1);
    EXPECT_EQ(GenerateSchemes(state, cancelFirst).status, SearchStatus::Cancelled);
    EXPECT_EQ(state.commonLoops, 0);
    EXPECT_EQ(state.splitLoops, 0);
}

// Two common candidates of which 20 fits two common loops and 13 fits three, so the pair (2, 1)
// has two passing coding pairs; the records below are worked out by hand.
WizardState handCheckedLoopState()
{
    WizardState state = givenLoopsState();
    state.totalOutputs = 7;
    state.commonTotal = 40;  // band 36 … 44
    state.splitTotal = 20;   // band 18 … 22
    state.totalCapacity = 59;
    state.allowedError = 10;
    state.candidateCommon = candidates({"20", "13"});
    state.candidateSplit = candidates({"6.67", "3.33"});
    state.loopSystemMode = true;
    return state;
}

TEST(LoopEnumeration, KeepsOneSchemePerLoopPairTheFirstInCodingOrder)
{
    const Steps fifteenPairs = {33,  67,  100, 133, 167, 200, 233, 267,
                                300, 333, 367, 400, 433, 467, 500};
    const struct {
        const char* name;
        bool codingSystemMode;
        int commonCoding;
        Records records;
    } cases[] = {
        // (2, 1): 1:1:1:1:1 at 20 wins over 1:2:2:2:2 at 13; (3, 1): 1:1:1:1:1 at 13 gives 59,
        // which is exact and comes first.
        {"C",
         true,
         0,
         {"59|13|6.67|1:1:1:1:1|1:1:1:1:1|3|1||", "60|20|6.67|1:1:1:1:1|1:1:1:1:1|2|1||"}},
        // The user's 1:2:2:2:2 fits only two loops, at 13.
        {"D", false, 1, {"59|13|6.67|1:2:2:2:2|1:1:1:1:1|2|1||"}},
    };
    for (const auto& c : cases) {
        WizardState state = handCheckedLoopState();
        state.codingSystemMode = c.codingSystemMode;
        state.commonCodingIndex = c.commonCoding;
        RecordingPacing pacing;
        const SearchResult result = GenerateSchemes(state, pacing);
        EXPECT_EQ(result.status, SearchStatus::Completed) << c.name;
        EXPECT_EQ(RecordsOf(result.schemes), c.records) << c.name;
        EXPECT_EQ(pacing.values, fifteenPairs) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------

TEST(SearchGroupChecks, CandidateRuleTakesTheFirstItemThatFitsNotTheClosest)
{
    WizardState state = givenLoopsState();
    state.commonTotal = 35;
    state.totalCapacity = 35;
    state.allowedError = 20;  // common band 28 … 42
    state.splitTotal = 0;
    state.splitLoops = 0;
    state.candidateCommon = candidates({"40", "30"});
    NoPacing pacing;
    EXPECT_EQ(RecordsOf(GenerateSchemes(state, pacing).schemes),
              Records{"40|40|0|1:1:1:1:1|1:1:1:1:1|1|0||"});
}

TEST(SearchGroupChecks, ZeroC1IsRefusedOnlyForAGroupWithLoops)
{
    const struct {
        const char* name;
        std::function<void(WizardState&)> change;
        Records records;
    } cases[] = {
        // No split requirement: the split list is just "0", which fits the band 0 … 0.
        {"split loop without split total",
         [](WizardState& s) {
             s.splitTotal = 0;
             s.totalCapacity = 30;
         },
         {}},
        {"user common C1 of 0 on a common loop",
         [](WizardState& s) {
             s.c1SystemMode = false;
             s.commonTotal = 0;
             s.commonC1 = 0;
             s.splitC1 = 5;
             s.totalCapacity = 15;
         },
         {}},
        {"no common loops keep the C1 of 0",
         [](WizardState& s) {
             s.commonLoops = 0;
             s.commonTotal = 0;
             s.totalCapacity = 15;
         },
         {"15|0|5|1:1:1:1:1|1:1:1:1:1|0|1||"}},
        // A band that reaches down to 0 takes the first item even for a group without loops.
        {"no common loops take the first item when the band holds 0",
         [](WizardState& s) {
             s.commonLoops = 0;
             s.commonTotal = 1;
             s.allowedError = 50;
             s.candidateCommon = candidates({"7", "1"});
             s.totalCapacity = 16;
         },
         {"15|7|5|1:1:1:1:1|1:1:1:1:1|0|1||"}},
    };
    for (const auto& c : cases) {
        WizardState state = givenLoopsState();
        c.change(state);
        NoPacing pacing;
        const SearchResult result = GenerateSchemes(state, pacing);
        EXPECT_EQ(result.status, SearchStatus::Completed) << c.name;
        EXPECT_EQ(RecordsOf(result.schemes), c.records) << c.name;
    }
}

TEST(SearchGroupChecks, C1RangeDerivesC1AndIgnoresTheBands)
{
    // Three common loops, codings enumerated: the derived C1 values 10, 6, 4, 8 and 5 give 30,
    // 30, 28, 32 and 30 kvar. The common band (29 … 31) is not consulted, so 32 passes the check;
    // it is the ordering against 32 ± 3 % (31 … 33) that keeps it and drops the others.
    WizardState state = givenLoopsState();
    state.codingSystemMode = true;
    state.c1RangeMode = true;
    state.commonTotal = 30;
    state.splitTotal = 0;
    state.splitLoops = 0;
    state.commonLoops = 3;
    state.allowedError = 3;
    state.commonC1Min = 1;
    state.commonC1Max = 100;
    state.totalCapacity = 32;
    NoPacing pacing;
    EXPECT_EQ(RecordsOf(GenerateSchemes(state, pacing).schemes),
              Records{"32|8|0|1:1:2:2:2|1:1:1:1:1|3|0||"});

    // The range limits the derived values: 5 … 8 keeps 6, 8 and 5.
    state.commonC1Min = 5;
    state.commonC1Max = 8;
    state.totalCapacity = 30;
    EXPECT_EQ(RecordsOf(GenerateSchemes(state, pacing).schemes),
              (Records{"30|6|0|1:2:2:2:2|1:1:1:1:1|3|0||", "30|5|0|1:2:3:3:3|1:1:1:1:1|3|0||"}));
}

TEST(SearchGroupChecks, C1RangeAcceptsSplitThirdsWithinTheRange)
{
    const struct {
        Int16 splitTotal, splitLoops;
        int splitCoding;
        float low, high;
        Records records;
    } cases[] = {
        {100, 1, 0, 30.0f, 40.0f, {"100|0|33.33|1:1:1:1:1|1:1:1:1:1|0|1||"}},
        {100, 1, 0, 33.33f, 33.33f, {"100|0|33.33|1:1:1:1:1|1:1:1:1:1|0|1||"}},
        {100, 1, 0, 34.0f, 40.0f, {}},
        {100, 2, 1, 1.0f, 100.0f, {}},  // 11.11 is neither whole nor a third
        {150, 2, 1, 1.0f, 100.0f, {"150|0|16.67|1:1:1:1:1|1:2:2:2:2|0|2||"}},
        {90, 2, 1, 10.0f, 10.0f, {"90|0|10|1:1:1:1:1|1:2:2:2:2|0|2||"}},
    };
    for (const auto& c : cases) {
        WizardState state = givenLoopsState();
        state.c1RangeMode = true;
        state.commonLoops = 0;
        state.commonTotal = 0;
        state.splitTotal = c.splitTotal;
        state.totalCapacity = c.splitTotal;
        state.splitLoops = c.splitLoops;
        state.splitCodingIndex = c.splitCoding;
        state.splitC1Min = c.low;
        state.splitC1Max = c.high;
        NoPacing pacing;
        EXPECT_EQ(RecordsOf(GenerateSchemes(state, pacing).schemes), c.records)
            << c.splitTotal << ' ' << c.splitLoops << ' ' << c.low;
    }
}

// ---------------------------------------------------------------------------------------------

TEST(GenerateSchemes, RatioModeWritesTheGroupTotalsFromTheRequirement)
{
    WizardState state = givenLoopsState();
    state.ratioMode = true;
    state.totalCapacity = 100;
    state.ratioCommon = 2;
    state.ratioSplit = 1;
    NoPacing pacing;
    GenerateSchemes(state, pacing);
    EXPECT_EQ(state.commonTotal, 67);
    EXPECT_EQ(state.splitTotal, 33);
}

TEST(GenerateSchemes, CancelEndsTheRunAtThatStepWithNothingListed)
{
    const struct {
        const char* name;
        bool loopSystemMode, codingSystemMode;
        int cancelAt;
        Int16 commonLoops, splitLoops;  // the state's pair afterwards
    } cases[] = {
        {"B", false, true, 2, 1, 1},
        {"C first", true, true, 1, 0, 0},
        {"C last", true, true, 35, 12, 0},
        {"D", true, false, 7, 1, 1},
    };
    for (const auto& c : cases) {
        WizardState state = givenLoopsState();
        state.loopSystemMode = c.loopSystemMode;
        state.codingSystemMode = c.codingSystemMode;
        state.commonLoops = 3;  // B walks the five codings of three loops
        state.splitLoops = 1;
        if (c.loopSystemMode) {
            state.commonLoops = 0;
            state.splitLoops = 0;
        }
        state.schemes = {ParseSchemeRecord("45|30|5|1:1:1:1:1|1:1:1:1:1|1|1||")};
        RecordingPacing pacing(c.cancelAt);
        const SearchResult result = GenerateSchemes(state, pacing);
        EXPECT_EQ(result.status, SearchStatus::Cancelled) << c.name;
        EXPECT_EQ(pacing.values.size(), static_cast<std::size_t>(c.cancelAt)) << c.name;
        EXPECT_TRUE(state.schemes.empty()) << c.name;
        EXPECT_FALSE(result.error) << c.name;
        if (c.loopSystemMode) {
            EXPECT_EQ(state.commonLoops, c.commonLoops) << c.name;
            EXPECT_EQ(state.splitLoops, c.splitLoops) << c.name;
        }
    }

    // The records found before Cancel come back as found, not ordered: 60 at (2, 1) stays ahead
    // of the exact 59 at (3, 1).
    WizardState state = handCheckedLoopState();
    state.codingSystemMode = true;
    RecordingPacing all;
    const Records ordered = RecordsOf(GenerateSchemes(state, all).schemes);
    RecordingPacing atLastStep(static_cast<int>(all.values.size()));
    const Records found = RecordsOf(GenerateSchemes(state, atLastStep).schemes);
    EXPECT_EQ(found, (Records{ordered[1], ordered[0]}));
}

// Every loop pair passes with the first coding pair: C1 of 1 kvar against bands from 0 up.
WizardState everyPairPassesState()
{
    WizardState state = givenLoopsState();
    state.totalOutputs = 99;  // 1717 loop pairs
    state.loopSystemMode = true;
    state.c1SystemMode = false;
    state.commonC1 = 1;
    state.splitC1 = 1;
    state.commonTotal = 100;
    state.splitTotal = 100;
    state.allowedError = 100;
    state.totalCapacity = 50;  // band 0 … 100 keeps every total
    return state;
}

TEST(GenerateSchemes, StoresAtMostAThousandRecords)
{
    WizardState enumerated = everyPairPassesState();
    enumerated.codingSystemMode = true;
    RecordingPacing pacingC;
    EXPECT_EQ(RecordsOf(GenerateSchemes(enumerated, pacingC).schemes).size(), 1000u);
    // Only the split codings stop at the limit: every pair still reports its step.
    EXPECT_EQ(pacingC.values.size(), 1717u);
    EXPECT_EQ(pacingC.values.back(), 500);

    // With the codings given the limit ends the split loop counts of the common count in which
    // it is met and then, at once, of every later one: their steps are skipped, so the 1000
    // pairs stored, the one that met the limit and one pair for each of the 65 later common
    // counts leave the bar at round(500 / 1717 × 1065) = 310.
    WizardState given = everyPairPassesState();
    given.codingSystemMode = false;
    RecordingPacing pacingD;
    EXPECT_EQ(RecordsOf(GenerateSchemes(given, pacingD).schemes).size(), 1000u);
    EXPECT_EQ(pacingD.values.size(), 1065u);
    EXPECT_EQ(pacingD.values.back(), 310);
    EXPECT_EQ(given.commonLoops, 99);
    EXPECT_EQ(given.splitLoops, 0);
}

TEST(GenerateSchemes, AfterTheLimitTheNextCommonCodingIsStillChecked)
{
    // The limit is met at the pair (35, 20). From 36 common loops on, 1:2:4:8:8 provides 271
    // units, beyond the common band 0 … 264, so its walk passes "1" and reaches "abc": the run
    // fails there because the limit only ends the split codings of the common coding in hand.
    WizardState state = everyPairPassesState();
    state.codingSystemMode = true;
    state.c1SystemMode = true;
    state.commonTotal = 132;
    state.candidateCommon = candidates({"1", "abc"});
    state.candidateSplit = candidates({"1"});
    NoPacing pacing;
    const SearchResult result = GenerateSchemes(state, pacing);
    EXPECT_EQ(result.status, SearchStatus::Failed);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->kind(), ErrorKind::TypeMismatch);
    EXPECT_EQ(RecordsOf(result.schemes).size(), 1000u);
    EXPECT_EQ(state.commonLoops, 36);
    EXPECT_EQ(state.splitLoops, 0);
}

TEST(GenerateSchemes, RunErrorsEndItAsFailed)
{
    const std::string huge = "300000000000000000000000000000000000000";  // 3e38, still a single
    const struct {
        const char* name;
        std::function<void(WizardState&)> change;
        std::optional<ErrorKind> error;
        int runsBegun;
    } cases[] = {
        {"common item that is no number, reached",
         [](WizardState& s) {
             s.candidateCommon = candidates({"abc", "30"});
         },
         ErrorKind::TypeMismatch, 1},
        {"item that is no number after the fitting one is never read",
         [](WizardState& s) {
             s.candidateCommon = candidates({"30", "abc"});
         },
         std::nullopt, 1},
        {"split items are not read while the common group fails",
         [](WizardState& s) {
             s.candidateCommon = candidates({"7"});
             s.candidateSplit = candidates({"x"});
         },
         std::nullopt, 1},
        {"items of a group without requirement are never read",
         [](WizardState& s) {
             s.splitTotal = 0;
             s.splitLoops = 0;
             s.candidateSplit = candidates({"x"});
         },
         std::nullopt, 1},
        {"split item that is no number, reached",
         [](WizardState& s) {
             s.candidateSplit = candidates({"2", "5,0"});
         },
         ErrorKind::TypeMismatch, 1},
        {"common item beyond 16 bits",
         [](WizardState& s) { s.candidateCommon = candidates({"40000"}); }, ErrorKind::Overflow, 1},
        {"common product beyond 16 bits",
         [](WizardState& s) {
             s.commonLoops = 2;
             s.candidateCommon = candidates({"20000"});
         },
         ErrorKind::Overflow, 1},
        {"user common product beyond 16 bits",
         [](WizardState& s) {
             s.c1SystemMode = false;
             s.commonLoops = 2;
             s.commonC1 = 20000;
         },
         ErrorKind::Overflow, 1},
        {"split product beyond the single range",
         [&huge](WizardState& s) { s.candidateSplit = candidates({huge}); }, ErrorKind::Overflow,
         1},
        {"ratio 0 : 0, before the first wait",
         [](WizardState& s) {
             s.ratioMode = true;
             s.ratioCommon = 0;
             s.ratioSplit = 0;
         },
         ErrorKind::Overflow, 0},
        {"group band beyond 16 bits, before the first wait",
         [](WizardState& s) {
             s.commonTotal = 30000;
             s.allowedError = 20;
         },
         ErrorKind::Overflow, 0},
    };
    for (const auto& c : cases) {
        WizardState state = givenLoopsState();
        c.change(state);
        state.schemes = {ParseSchemeRecord("45|30|5|1:1:1:1:1|1:1:1:1:1|1|1||")};
        RecordingPacing pacing;
        const SearchResult result = GenerateSchemes(state, pacing);
        EXPECT_EQ(result.status, c.error ? SearchStatus::Failed : SearchStatus::Completed)
            << c.name;
        EXPECT_EQ(result.error ? std::optional<ErrorKind>(result.error->kind()) : std::nullopt,
                  c.error)
            << c.name;
        EXPECT_EQ(pacing.runsBegun, c.runsBegun) << c.name;
        if (c.error) {
            EXPECT_TRUE(state.schemes.empty()) << c.name;
        }
    }

    // An error while ordering leaves the records found, unordered, and lists nothing.
    WizardState state = givenLoopsState();
    state.totalCapacity = 30000;
    state.allowedError = 20;
    state.commonTotal = 30;
    NoPacing pacing;
    const SearchResult result = GenerateSchemes(state, pacing);
    EXPECT_EQ(result.status, SearchStatus::Failed);
    EXPECT_EQ(RecordsOf(result.schemes), Records{"45|30|5|1:1:1:1:1|1:1:1:1:1|1|1||"});
    EXPECT_TRUE(state.schemes.empty());
}

}  // namespace
}  // namespace corvana::engine
