// SPDX-License-Identifier: GPL-3.0-or-later
#include "literal_scheme_search.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <random>

#include "base/number_text.h"
#include "engine/capacity_arithmetic.h"
#include "engine/coding_table.h"
#include "engine/scheme_params.h"

namespace corvana::engine::literal {

using base::ErrorKind;

namespace {

// ---------------------------------------------------------------------------------------------
// The search as written out step by step, kept deliberately plain: records as texts in their
// slots, duplicate tests by substring search over every stored record, every candidate item read
// when its walk reaches it, the ordering one total value at a time.

std::vector<std::string> splitText(const std::string& text, char separator)
{
    // Every separator ends a piece, so empty pieces are kept and the result always has at least
    // one piece: "a;;b;" gives a, empty, b, empty.
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        if (c == separator) {
            pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    pieces.push_back(piece);
    return pieces;
}

// Every "||" pair is dropped, and then the first '|' field is read as a number. "540|30|…|4|3||"
// yields 540. at(0) always finds a piece.
double literalTotal(const std::string& record)
{
    std::string joined;
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (record.compare(i, 2, "||") == 0)
            ++i;
        else
            joined += record[i];
    }
    return base::textToDouble(splitText(joined, '|').at(0));
}

}  // namespace

// The order is records at exactly totalCapacity, then each whole value downward to band.low, then
// upward to band.high. Within one value, stored order is kept. Records whose total is outside the
// band never match and drop out. For 150 at 5, the values go 150, 149 … 142, 151 … 158.
Records literalOrder(const Records& records, Int16 totalCapacity, Int16 allowedError)
{
    const Band band = ToleranceBand(totalCapacity, allowedError);
    std::vector<double> totals;
    for (const std::string& record : records)
        totals.push_back(literalTotal(record));
    std::vector<bool> placed(records.size(), false);
    Records ordered;
    const auto place = [&](double v) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (!placed[i] && totals[i] == v) {
                placed[i] = true;
                ordered.push_back(records[i]);
            }
        }
    };
    place(totalCapacity);
    for (int v = totalCapacity - 1; v >= band.low; --v)
        place(v);
    for (int v = totalCapacity + 1; v <= band.high; ++v)
        place(v);
    return ordered;
}

namespace {

// Runs one search over the caller's WizardState and writes into it: it clears schemes, may
// overwrite the group totals, and in loop-system mode leaves the last loop pair tried. Found
// records collect in m_entries, and progress values collect in m_steps.
class LiteralSearch {
public:
    LiteralSearch(WizardState& state, int cancelAtStep) : s(state), m_cancelAtStep(cancelAtStep) {}

    RunOutcome run()
    {
        RunOutcome outcome;
        // Any base::Error from the arithmetic ends the run as Failed with its kind. What was
        // collected so far is still returned.
        try {
            if (!search())
                outcome.status = SearchStatus::Cancelled;
            else
                m_ordered = literalOrder(m_entries, s.totalCapacity, s.allowedError);
        } catch (const base::Error& error) {
            outcome.status = SearchStatus::Failed;
            outcome.error = error.kind();
        }
        // Only a completed run returns the band-ordered list. Otherwise the records come back in
        // the order they were found.
        outcome.records = outcome.status == SearchStatus::Completed ? m_ordered : m_entries;
        outcome.schemeEntries = m_ordered;
        outcome.steps = m_steps;
        outcome.runsBegun = m_runsBegun;
        return outcome;
    }

private:
    static std::vector<std::string> list(const data::CapacityList& list, Int16 groupTotal)
    {
        // A list of just ";" or a group total below 1 leaves only "0". Otherwise the first and
        // last characters are dropped, the rest is split on ';', and "0" is appended: ";10;20;"
        // gives 10, 20, 0.
        if (list.listText() == ";" || groupTotal < 1)
            return {"0"};
        const std::string& text = list.listText();
        std::vector<std::string> items = splitText(text.substr(1, text.size() - 2), ';');
        items.push_back("0");
        return items;
    }

    bool search()
    {
        s.schemes.clear();
        m_ordered.clear();
        // The totals must be set before the bands and lists below, which read them.
        if (s.ratioMode) {
            const GroupTotals totals = ShareOfTotal(s.totalCapacity, s.ratioCommon, s.ratioSplit);
            s.commonTotal = totals.common;
            s.splitTotal = totals.split;
        }
        m_commonBand = ToleranceBand(s.commonTotal, s.allowedError);
        m_splitBand = ToleranceBand(s.splitTotal, s.allowedError);
        m_commonList = list(s.candidateCommon, s.commonTotal);
        m_splitList = list(s.candidateSplit, s.splitTotal);
        // Counted only after setup succeeds, so a setup error leaves the count unchanged.
        ++m_runsBegun;

        // Fixed loops and codings: a coding that is not the lowest of its group yields nothing,
        // and one candidate is tried, with the c1 range allowed.
        if (!s.loopSystemMode && !s.codingSystemMode) {
            if (!IsDistinctCoding(s.commonLoops, s.commonCodingIndex) ||
                !IsDistinctCoding(s.splitLoops, s.splitCodingIndex))
                return true;
            tryCandidate(s.commonCodingIndex, s.splitCodingIndex, true, false);
            return true;
        }
        if (!s.loopSystemMode) {
            int k = 0;
            for (int cC : DistinctCodings(s.commonLoops)) {
                ++k;
                if (step(base::toInt16(500.0 / 11 * k)))
                    return false;
                Int16 c1C = 0;
                if (!checkCommon(cC, s.c1RangeMode, c1C))
                    continue;
                for (int cS : DistinctCodings(s.splitLoops)) {
                    float c1S = 0;
                    if (!checkSplit(cS, s.c1RangeMode, c1S))
                        continue;
                    // Hitting the record limit ends only the split loop, and the next common
                    // coding is still tried.
                    if (!accept(cC, c1C, cS, c1S, false))
                        break;
                }
            }
            return true;
        }
        // pairs counts every (nC, nS) with nC + 3 × nS ≤ totalOutputs, so progress reaches 500 at
        // the last pair. With 3 outputs there are 5 pairs: (0,0), (0,1), (1,0), (2,0), (3,0).
        Int16 pairs = 0;
        for (int i = 0; i <= s.totalOutputs; ++i)
            pairs = base::checkedAdd(pairs, static_cast<Int16>((s.totalOutputs - i) / 3 + 1));
        int k = 0;
        for (int nC = 0; nC <= s.totalOutputs; ++nC) {
            for (int nS = 0; nS <= (s.totalOutputs - nC) / 3; ++nS) {
                // The loop counts are written into the state, because CodingUnits and accept read
                // them from there.
                s.commonLoops = static_cast<Int16>(nC);
                s.splitLoops = static_cast<Int16>(nS);
                ++k;
                if (step(base::toInt16(500.0 / pairs * k)))
                    return false;
                if (s.codingSystemMode) {
                    for (int cC : DistinctCodings(s.commonLoops)) {
                        Int16 c1C = 0;
                        if (!checkCommon(cC, false, c1C))
                            continue;
                        for (int cS : DistinctCodings(s.splitLoops)) {
                            float c1S = 0;
                            if (!checkSplit(cS, false, c1S))
                                continue;
                            if (!accept(cC, c1C, cS, c1S, true))
                                break;
                        }
                    }
                } else {
                    if (!IsDistinctCoding(s.commonLoops, s.commonCodingIndex) ||
                        !IsDistinctCoding(s.splitLoops, s.splitCodingIndex))
                        continue;
                    if (!tryCandidate(s.commonCodingIndex, s.splitCodingIndex, false, true))
                        break;
                }
            }
        }
        return true;
    }

    // A cancel step of 0 or less never cancels. The step that does cancel is still recorded.
    bool step(Int16 value)
    {
        m_steps.push_back(value);
        return m_cancelAtStep > 0 && static_cast<int>(m_steps.size()) == m_cancelAtStep;
    }

    // False when the limit ends the enclosing enumeration.
    bool tryCandidate(int cC, int cS, bool rangeAllowed, bool loopKey)
    {
        Int16 c1C = 0;
        float c1S = 0;
        if (!checkCommon(cC, rangeAllowed && s.c1RangeMode, c1C))
            return true;
        if (!checkSplit(cS, rangeAllowed && s.c1RangeMode, c1S))
            return true;
        return accept(cC, c1C, cS, c1S, loopKey);
    }

    // In range mode, c1 is commonTotal / units rounded and must lie in the min … max range, and
    // zero units pass with c1 0. Otherwise units × c1 must fall in the band, using either the
    // fixed c1 or the first list item that fits. For example, 15 units at total 450 and error 5
    // give band 428 … 472, which item 30 (450) meets.
    bool checkCommon(int cC, bool range, Int16& c1)
    {
        const Int16 uC = CodingUnits(cC, s.commonLoops);
        if (range) {
            if (uC == 0) {
                c1 = 0;
                return true;
            }
            c1 = base::toInt16(static_cast<double>(s.commonTotal) / uC);
            return s.commonC1Min <= c1 && c1 <= s.commonC1Max;
        }
        if (!s.c1SystemMode) {
            c1 = s.commonC1;
            return m_commonBand.contains(base::checkedMul(uC, c1));
        }
        for (const std::string& item : m_commonList) {
            c1 = base::textToInt16(item);
            if (m_commonBand.contains(base::checkedMul(uC, c1)))
                return true;
        }
        return false;
    }

    bool checkSplit(int cS, bool range, float& c1)
    {
        // The split units are tripled, and the products are taken in single precision.
        const Int16 uS = base::checkedMul(3, CodingUnits(cS, s.splitLoops));
        if (range) {
            if (uS == 0) {
                c1 = 0;
                return true;
            }
            const SplitC1 derived = SplitC1FromTotal(s.splitTotal, uS);
            c1 = derived.c1;
            return derived.acceptable && s.splitC1Min <= c1 && c1 <= s.splitC1Max;
        }
        if (!s.c1SystemMode) {
            c1 = s.splitC1;
            return m_splitBand.contains(base::singleMul(uS, c1));
        }
        for (const std::string& item : m_splitList) {
            c1 = base::textToSingle(item);
            if (m_splitBand.contains(base::singleMul(uS, c1)))
                return true;
        }
        return false;
    }

    bool accept(int cC, Int16 c1C, int cS, float c1S, bool loopKey)
    {
        const std::string loops =
            std::to_string(s.commonLoops) + "|" + std::to_string(s.splitLoops) + "||";
        // With the loop key, only the first scheme per loop pair is kept. The leading '|' makes
        // the key match right after a record's total.
        const std::string key = loopKey
                                    ? "|" + loops
                                    : "|" + std::to_string(c1C) + "|" + base::generalText(c1S) +
                                          "|" + CodingText(cC) + "|" + CodingText(cS) + "|" + loops;
        for (const std::string& record : m_entries)
            if (record.find(key) != std::string::npos)
                return true;
        // The limit is checked only for a new key and before the zero-c1 skip. At 1000 records,
        // any new candidate ends the enumeration.
        if (m_entries.size() == 1000)
            return false;
        const Int16 uC = CodingUnits(cC, s.commonLoops);
        const Int16 uS = base::checkedMul(3, CodingUnits(cS, s.splitLoops));
        if ((uS > 0 && c1S == 0) || (uC > 0 && c1C == 0))
            return true;
        // The common product is an integer and the split product is single precision. Their sum is
        // rounded to Int16, so 15 × 30 + 9 × 10 gives 540.
        const Int16 total =
            base::toInt16(static_cast<float>(base::checkedMul(uC, c1C)) + base::singleMul(uS, c1S));
        m_entries.push_back(std::to_string(total) + "|" + std::to_string(c1C) + "|" +
                            base::generalText(c1S) + "|" + CodingText(cC) + "|" + CodingText(cS) +
                            "|" + loops);
        return true;
    }

    WizardState& s;
    int m_cancelAtStep;
    Steps m_steps;
    int m_runsBegun = 0;
    Band m_commonBand;
    Band m_splitBand;
    std::vector<std::string> m_commonList;
    std::vector<std::string> m_splitList;
    // Records in found order, at most 1000.
    Records m_entries;
    Records m_ordered;  // the list of a completed run
};

}  // namespace

// The state is taken by value, so the search changes only this copy. TakeRunState overwrites
// schemeEntries, so the search's ordered list is saved first and put back after.
RunOutcome runLiteral(WizardState state, int cancelAtStep)
{
    RunOutcome outcome = LiteralSearch(state, cancelAtStep).run();
    const Records list = outcome.schemeEntries;
    TakeRunState(outcome, state);
    outcome.schemeEntries = list;
    return outcome;
}

// Copies the totals and loop counts, and formats the state's schemes as the scheme entries.
void TakeRunState(RunOutcome& outcome, const WizardState& state)
{
    outcome.commonTotal = state.commonTotal;
    outcome.splitTotal = state.splitTotal;
    outcome.commonLoops = state.commonLoops;
    outcome.splitLoops = state.splitLoops;
    outcome.schemeEntries = RecordsOf(state.schemes);
}

// One formatted record per scheme, in the same order.
Records RecordsOf(const std::vector<SchemeParams>& schemes)
{
    Records records;
    for (const SchemeParams& scheme : schemes)
        records.push_back(FormatSchemeRecord(scheme));
    return records;
}

}  // namespace corvana::engine::literal
