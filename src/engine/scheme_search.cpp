// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scheme_search.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/arithmetic.h"
#include "base/error.h"
#include "base/number_text.h"
#include "engine/capacity_arithmetic.h"
#include "engine/coding_table.h"
#include "engine/scheme_params.h"

namespace corvana::engine {

using base::Error;

namespace {

// How a group's C1 is found. The range rule only applies while the loops are the user's.
enum class C1Rule { Range, User, CandidateList };

// A candidate capacity read ahead of the walks. An item that is no number (or too large) keeps
// its error, raised only when a walk reaches the item, exactly where reading it would fail.
template <typename Value>
struct CandidateItem {
    Value value{};
    std::optional<Error> error;
};

template <typename Value, typename Read>
std::vector<CandidateItem<Value>> readCandidates(const data::CapacityList& list, Int16 groupTotal,
                                                 Read read)
{
    std::vector<CandidateItem<Value>> items;
    if (!list.empty() && groupTotal >= 1) {
        for (const std::string& text : list.entries()) {
            CandidateItem<Value> item;
            try {
                item.value = read(text);
            } catch (const Error& error) {
                item.error = error;
            }
            items.push_back(std::move(item));
        }
    }
    items.push_back(CandidateItem<Value>{});  // the trailing "0", always the last item tried
    return items;
}

enum class Check : std::uint8_t { Unknown, Passes, Fails };

// The result of checking one group for one (coding, loops): it depends on nothing else during a
// run, so it is worked out once and looked up by every later candidate that repeats it.
template <typename Value>
struct GroupOutcome {
    Check check = Check::Unknown;
    Int16 units = 0;
    Value c1{};
};

using CommonOutcome = GroupOutcome<Int16>;
using SplitOutcome = GroupOutcome<float>;

// Outcomes by (coding, loops) for the loop counts one enumeration can reach.
template <typename Value>
class OutcomeTable {
public:
    void reset(int firstLoops, int loopCounts)
    {
        m_firstLoops = firstLoops;
        m_outcomes.assign(static_cast<std::size_t>(std::max(loopCounts, 0)) * kCodingCount, {});
    }
    GroupOutcome<Value>& at(int coding, int loops)
    {
        return m_outcomes[static_cast<std::size_t>(loops - m_firstLoops) * kCodingCount +
                          static_cast<std::size_t>(coding)];
    }

private:
    int m_firstLoops = 0;
    std::vector<GroupOutcome<Value>> m_outcomes;
};

enum class Offer { Stored, NotStored, LimitReached };

class SchemeSearch {
public:
    SchemeSearch(WizardState& state, SearchPacing& pacing) : m_state(state), m_pacing(pacing) {}

    // Shares, bands and candidate lists; its errors end the run before the first wait.
    void prepare();
    // The enumeration the modes choose; false when Cancel ended it.
    bool enumerate();

    std::vector<SchemeParams>& schemes() { return m_schemes; }

private:
    bool enumerateGiven();
    bool enumerateCodings();
    bool enumerateLoops(bool codingsEnumerated);
    void searchPairCodings(Int16 commonLoops, Int16 splitLoops);
    Offer searchPairGiven(Int16 commonLoops, Int16 splitLoops);

    const CommonOutcome& commonOutcome(int coding, Int16 loops);
    const SplitOutcome& splitOutcome(int coding, Int16 loops);
    CommonOutcome checkCommon(int coding, Int16 loops) const;
    SplitOutcome checkSplit(int coding, Int16 loops) const;

    Offer offer(int commonCoding, const CommonOutcome& common, int splitCoding,
                const SplitOutcome& split, Int16 commonLoops, Int16 splitLoops);

    WizardState& m_state;
    SearchPacing& m_pacing;
    C1Rule m_rule = C1Rule::CandidateList;
    Band m_commonBand;
    Band m_splitBand;
    std::vector<CandidateItem<Int16>> m_commonItems;
    std::vector<CandidateItem<float>> m_splitItems;
    OutcomeTable<Int16> m_commonOutcomes;
    OutcomeTable<float> m_splitOutcomes;
    std::vector<SchemeParams> m_schemes;
};

void SchemeSearch::prepare()
{
    if (m_state.ratioMode) {
        const GroupTotals totals =
            ShareOfTotal(m_state.totalCapacity, m_state.ratioCommon, m_state.ratioSplit);
        m_state.commonTotal = totals.common;
        m_state.splitTotal = totals.split;
    }
    m_commonBand = ToleranceBand(m_state.commonTotal, m_state.allowedError);
    m_splitBand = ToleranceBand(m_state.splitTotal, m_state.allowedError);
    m_commonItems =
        readCandidates<Int16>(m_state.candidateCommon, m_state.commonTotal,
                              [](const std::string& t) { return base::textToInt16(t); });
    m_splitItems =
        readCandidates<float>(m_state.candidateSplit, m_state.splitTotal,
                              [](const std::string& t) { return base::textToSingle(t); });
}

bool SchemeSearch::enumerate()
{
    if (!m_state.loopSystemMode) {
        m_rule = m_state.c1RangeMode    ? C1Rule::Range
                 : m_state.c1SystemMode ? C1Rule::CandidateList
                                        : C1Rule::User;
        m_commonOutcomes.reset(m_state.commonLoops, 1);
        m_splitOutcomes.reset(m_state.splitLoops, 1);
        return m_state.codingSystemMode ? enumerateCodings() : enumerateGiven();
    }
    m_rule = m_state.c1SystemMode ? C1Rule::CandidateList : C1Rule::User;
    return enumerateLoops(m_state.codingSystemMode);
}

// One candidate, no progress steps. With no record stored yet neither the duplicate test nor
// the limit can apply.
bool SchemeSearch::enumerateGiven()
{
    const Int16 commonLoops = m_state.commonLoops;
    const Int16 splitLoops = m_state.splitLoops;
    const int commonCoding = m_state.commonCodingIndex;
    const int splitCoding = m_state.splitCodingIndex;
    // A coding that coincides with a lower-numbered one on these few outputs is not offered.
    if (!IsDistinctCoding(commonLoops, commonCoding) || !IsDistinctCoding(splitLoops, splitCoding))
        return true;
    const CommonOutcome& common = commonOutcome(commonCoding, commonLoops);
    if (common.check != Check::Passes)
        return true;
    const SplitOutcome& split = splitOutcome(splitCoding, splitLoops);
    if (split.check != Check::Passes)
        return true;
    offer(commonCoding, common, splitCoding, split, commonLoops, splitLoops);
    return true;
}

// The duplicate key of these candidates holds both coding texts, and each coding pair is met
// once per run, so no candidate can repeat a stored record: the test is left out.
bool SchemeSearch::enumerateCodings()
{
    const Int16 commonLoops = m_state.commonLoops;
    const Int16 splitLoops = m_state.splitLoops;
    int step = 0;
    for (const int commonCoding : DistinctCodings(commonLoops)) {
        ++step;
        // The scale counts the whole coding table, so the bar never reaches its end here.
        if (m_pacing.progressStep(
                base::toInt16(kProgressScale / static_cast<double>(kCodingCount) * step)))
            return false;
        const CommonOutcome& common = commonOutcome(commonCoding, commonLoops);
        if (common.check != Check::Passes)
            continue;
        for (const int splitCoding : DistinctCodings(splitLoops)) {
            const SplitOutcome& split = splitOutcome(splitCoding, splitLoops);
            if (split.check != Check::Passes)
                continue;
            if (offer(commonCoding, common, splitCoding, split, commonLoops, splitLoops) ==
                Offer::LimitReached)
                break;
        }
    }
    return true;
}

bool SchemeSearch::enumerateLoops(bool codingsEnumerated)
{
    const Int16 outputs = m_state.totalOutputs;
    Int16 pairs = 0;
    for (int common = 0; common <= outputs; ++common)
        pairs = base::checkedAdd(pairs, static_cast<Int16>((outputs - common) / 3 + 1));
    m_commonOutcomes.reset(0, outputs + 1);
    m_splitOutcomes.reset(0, outputs < 0 ? 0 : outputs / 3 + 1);

    int step = 0;
    for (int common = 0; common <= outputs; ++common) {
        const int splitMax = (outputs - common) / 3;
        for (int split = 0; split <= splitMax; ++split) {
            // The wizard keeps the pair under test; after the run it holds the last one tried.
            m_state.commonLoops = static_cast<Int16>(common);
            m_state.splitLoops = static_cast<Int16>(split);
            ++step;
            if (m_pacing.progressStep(
                    base::toInt16(kProgressScale / static_cast<double>(pairs) * step)))
                return false;
            if (codingsEnumerated) {
                searchPairCodings(m_state.commonLoops, m_state.splitLoops);
            } else if (searchPairGiven(m_state.commonLoops, m_state.splitLoops) ==
                       Offer::LimitReached) {
                // With the codings given the limit ends the split loop counts of this common
                // count, their progress steps included.
                break;
            }
        }
    }
    return true;
}

// The duplicate key "|commonLoops|splitLoops||" can only match a record's end, where the loop
// counts stand, and records are stored only for the pair under test: a candidate repeats a
// stored record exactly when this pair already has one. The later candidates of the pair are
// still checked, since their candidate walks may fail the run.
void SchemeSearch::searchPairCodings(Int16 commonLoops, Int16 splitLoops)
{
    bool pairStored = false;
    for (const int commonCoding : DistinctCodings(commonLoops)) {
        const CommonOutcome& common = commonOutcome(commonCoding, commonLoops);
        if (common.check != Check::Passes)
            continue;
        for (const int splitCoding : DistinctCodings(splitLoops)) {
            const SplitOutcome& split = splitOutcome(splitCoding, splitLoops);
            if (split.check != Check::Passes || pairStored)
                continue;
            const Offer result =
                offer(commonCoding, common, splitCoding, split, commonLoops, splitLoops);
            if (result == Offer::LimitReached)
                break;
            pairStored = result == Offer::Stored;
        }
    }
}

// One candidate per pair, so nothing stored can carry this pair's key yet.
Offer SchemeSearch::searchPairGiven(Int16 commonLoops, Int16 splitLoops)
{
    const int commonCoding = m_state.commonCodingIndex;
    const int splitCoding = m_state.splitCodingIndex;
    if (!IsDistinctCoding(commonLoops, commonCoding) || !IsDistinctCoding(splitLoops, splitCoding))
        return Offer::NotStored;
    const CommonOutcome& common = commonOutcome(commonCoding, commonLoops);
    if (common.check != Check::Passes)
        return Offer::NotStored;
    const SplitOutcome& split = splitOutcome(splitCoding, splitLoops);
    if (split.check != Check::Passes)
        return Offer::NotStored;
    return offer(commonCoding, common, splitCoding, split, commonLoops, splitLoops);
}

// A check that fails the run throws before anything is remembered, and the run ends with it, so
// a remembered outcome never hides an error.
const CommonOutcome& SchemeSearch::commonOutcome(int coding, Int16 loops)
{
    CommonOutcome& outcome = m_commonOutcomes.at(coding, loops);
    if (outcome.check == Check::Unknown)
        outcome = checkCommon(coding, loops);
    return outcome;
}

const SplitOutcome& SchemeSearch::splitOutcome(int coding, Int16 loops)
{
    SplitOutcome& outcome = m_splitOutcomes.at(coding, loops);
    if (outcome.check == Check::Unknown)
        outcome = checkSplit(coding, loops);
    return outcome;
}

CommonOutcome SchemeSearch::checkCommon(int coding, Int16 loops) const
{
    CommonOutcome outcome;
    outcome.units = CodingUnits(coding, loops);
    bool passes = false;
    switch (m_rule) {
        case C1Rule::Range:
            // The derived C1 meets the total by construction; only the user's range limits it.
            if (outcome.units == 0) {
                passes = true;
            } else {
                outcome.c1 =
                    base::toInt16(static_cast<double>(m_state.commonTotal) / outcome.units);
                passes = m_state.commonC1Min <= outcome.c1 && outcome.c1 <= m_state.commonC1Max;
            }
            break;
        case C1Rule::User:
            outcome.c1 = m_state.commonC1;
            passes = m_commonBand.contains(base::checkedMul(outcome.units, outcome.c1));
            break;
        case C1Rule::CandidateList:
            // The first item that fits is taken, not the closest one.
            for (const CandidateItem<Int16>& item : m_commonItems) {
                if (item.error)
                    throw *item.error;
                if (m_commonBand.contains(base::checkedMul(outcome.units, item.value))) {
                    outcome.c1 = item.value;
                    passes = true;
                    break;
                }
            }
            break;
    }
    outcome.check = passes ? Check::Passes : Check::Fails;
    return outcome;
}

SplitOutcome SchemeSearch::checkSplit(int coding, Int16 loops) const
{
    SplitOutcome outcome;
    outcome.units = SplitUnits(coding, loops);
    const auto units = static_cast<float>(outcome.units);
    bool passes = false;
    switch (m_rule) {
        case C1Rule::Range:
            if (outcome.units == 0) {
                passes = true;
            } else {
                const SplitC1 derived = SplitC1FromTotal(m_state.splitTotal, outcome.units);
                outcome.c1 = derived.c1;
                passes = derived.acceptable && m_state.splitC1Min <= derived.c1 &&
                         derived.c1 <= m_state.splitC1Max;
            }
            break;
        case C1Rule::User:
            outcome.c1 = m_state.splitC1;
            passes = m_splitBand.contains(base::singleMul(units, outcome.c1));
            break;
        case C1Rule::CandidateList:
            for (const CandidateItem<float>& item : m_splitItems) {
                if (item.error)
                    throw *item.error;
                if (m_splitBand.contains(base::singleMul(units, item.value))) {
                    outcome.c1 = item.value;
                    passes = true;
                    break;
                }
            }
            break;
    }
    outcome.check = passes ? Check::Passes : Check::Fails;
    return outcome;
}

// The acceptance after the duplicate test, which each enumeration settles for itself.
Offer SchemeSearch::offer(int commonCoding, const CommonOutcome& common, int splitCoding,
                          const SplitOutcome& split, Int16 commonLoops, Int16 splitLoops)
{
    if (m_schemes.size() >= static_cast<std::size_t>(kSchemeLimit))
        return Offer::LimitReached;
    // A group with loops needs a real C1; this drops the trailing "0" item among others.
    if ((split.units > 0 && split.c1 == 0.0f) || (common.units > 0 && common.c1 == 0))
        return Offer::NotStored;
    SchemeParams scheme;
    scheme.total = SchemeTotal(common.units, common.c1, split.units, split.c1);
    scheme.c1Common = common.c1;
    scheme.c1Split = split.c1;
    scheme.codingCommon = CodingText(commonCoding);
    scheme.codingSplit = CodingText(splitCoding);
    scheme.loopsCommon = commonLoops;
    scheme.loopsSplit = splitLoops;
    m_schemes.push_back(RecordedScheme(scheme));
    return Offer::Stored;
}

}  // namespace

SearchResult GenerateSchemes(WizardState& state, SearchPacing& pacing)
{
    SearchResult result;
    state.schemes.clear();
    SchemeSearch search(state, pacing);
    try {
        search.prepare();
        pacing.beginRun();
        if (!search.enumerate()) {
            result.status = SearchStatus::Cancelled;
            result.schemes = std::move(search.schemes());
            return result;
        }
        result.schemes = OrderSchemes(search.schemes(), state.totalCapacity, state.allowedError);
        state.schemes = result.schemes;
    } catch (const Error& error) {
        result.status = SearchStatus::Failed;
        result.error = error;
        result.schemes = std::move(search.schemes());
    }
    return result;
}

// Equivalent to placing the exact totals, then each total from totalCapacity − 1 down to the
// band's low end, then from totalCapacity + 1 up to its high end, each in storage order: a
// stable sort by (which of the three, distance from the requirement).
std::vector<SchemeParams> OrderSchemes(const std::vector<SchemeParams>& schemes,
                                       base::Int16 totalCapacity, base::Int16 allowedError)
{
    const Band band = ToleranceBand(totalCapacity, allowedError);
    struct Placement {
        int group;  // 0: exact, 1: below, 2: above
        int distance;
        std::size_t index;
    };
    std::vector<Placement> placements;
    placements.reserve(schemes.size());
    for (std::size_t index = 0; index < schemes.size(); ++index) {
        const int total = schemes[index].total;
        // Exact ones are placed even when the band is empty.
        if (total == totalCapacity)
            placements.push_back({0, 0, index});
        else if (total < totalCapacity && total >= band.low)
            placements.push_back({1, totalCapacity - total, index});
        else if (total > totalCapacity && total <= band.high)
            placements.push_back({2, total - totalCapacity, index});
    }
    std::stable_sort(placements.begin(), placements.end(),
                     [](const Placement& a, const Placement& b) {
                         return a.group != b.group ? a.group < b.group : a.distance < b.distance;
                     });
    std::vector<SchemeParams> ordered;
    ordered.reserve(placements.size());
    for (const Placement& placement : placements)
        ordered.push_back(schemes[placement.index]);
    return ordered;
}

}  // namespace corvana::engine
