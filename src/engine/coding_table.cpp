// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/coding_table.h"

#include <algorithm>

#include "base/error.h"
#include "base/number_text.h"
#include "base/text_util.h"

namespace corvana::engine {

using base::Error;
using base::ErrorKind;

CodingTable::CodingTable()
{
    const std::vector<std::string> codings = base::splitText(kCodingLiteral, "|");
    for (int c = 0; c < kCodingCount; ++c) {
        m_texts[c] = codings.at(static_cast<std::size_t>(c));
        const std::vector<std::string> factors = base::splitText(m_texts[c], ":");
        Int16 sum = 0;
        for (int k = 0; k < kFactorsPerCoding; ++k) {
            m_factors[c][k] = base::textToInt16(factors.at(static_cast<std::size_t>(k)));
            sum = base::checkedAdd(sum, m_factors[c][k]);
            m_cumulative[c][k] = sum;
        }
    }
    for (int n = 0; n <= kFactorsPerCoding; ++n) {
        std::vector<int>& kept = m_distinct[static_cast<std::size_t>(n)];
        for (int c = 0; c < kCodingCount; ++c) {
            const bool seen = std::any_of(kept.begin(), kept.end(), [&](int lower) {
                return std::equal(m_factors[lower].begin(), m_factors[lower].begin() + n,
                                  m_factors[c].begin());
            });
            if (!seen)
                kept.push_back(c);
        }
    }
}

const CodingTable& CodingTable::standard()
{
    static const CodingTable table;
    return table;
}

void CodingTable::checkIndex(int coding) const
{
    if (coding < 0 || coding >= kCodingCount)
        throw Error(ErrorKind::SubscriptOutOfRange);
}

const std::string& CodingTable::text(int coding) const
{
    checkIndex(coding);
    return m_texts[coding];
}

Int16 CodingTable::factor(int coding, int output) const
{
    checkIndex(coding);
    if (output < 1)
        throw Error(ErrorKind::SubscriptOutOfRange);
    return m_factors[coding][std::min(output, kFactorsPerCoding) - 1];
}

Int16 CodingTable::units(int coding, Int16 outputs) const
{
    checkIndex(coding);
    if (outputs < 0)
        throw Error(ErrorKind::SubscriptOutOfRange);
    if (outputs == 0)
        return 0;
    if (outputs <= kFactorsPerCoding)
        return m_cumulative[coding][outputs - 1];
    const Int16 beyond = base::checkedMul(base::checkedSub(outputs, kFactorsPerCoding),
                                          m_factors[coding][kFactorsPerCoding - 1]);
    return base::checkedAdd(m_cumulative[coding][kFactorsPerCoding - 1], beyond);
}

int CodingTable::indexOf(std::string_view text) const
{
    for (int c = 0; c < kCodingCount; ++c)
        if (m_texts[c] == text)
            return c;
    return -1;
}

const std::vector<int>& CodingTable::distinct(Int16 outputs) const
{
    const int n = std::clamp<int>(outputs, 0, kFactorsPerCoding);
    return m_distinct[static_cast<std::size_t>(n)];
}

const std::string& CodingText(int coding)
{
    return CodingTable::standard().text(coding);
}

Int16 Factor(int coding, int output)
{
    return CodingTable::standard().factor(coding, output);
}

Int16 CodingUnits(int coding, Int16 outputs)
{
    return CodingTable::standard().units(coding, outputs);
}

const std::vector<int>& DistinctCodings(Int16 outputs)
{
    return CodingTable::standard().distinct(outputs);
}

bool IsDistinctCoding(Int16 outputs, int coding)
{
    const std::vector<int>& kept = DistinctCodings(outputs);
    return std::find(kept.begin(), kept.end(), coding) != kept.end();
}

}  // namespace corvana::engine
