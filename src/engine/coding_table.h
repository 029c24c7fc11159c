// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven output codings (ratio factors of outputs 1 to 5 of a group) in their fixed order,
// and the units a group of n outputs provides. Indices 0 … 10 are the coding combo boxes'
// positions; any other index is an internal error (subscript), never clamped.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/arithmetic.h"

namespace corvana::engine {

using base::Int16;

inline constexpr int kCodingCount = 11;
inline constexpr int kFactorsPerCoding = 5;
inline constexpr std::string_view kCodingLiteral =
    "1:1:1:1:1|1:2:2:2:2|1:2:4:4:4|1:2:4:8:8|1:1:2:2:2|1:1:2:4:4|1:1:2:4:8|1:2:3:3:3|1:2:3:6:6|"
    "1:1:2:3:3|1:1:2:3:6";

class CodingTable {
public:
    // Built from kCodingLiteral, with the cumulative units beside it.
    CodingTable();

    // The table every part of the program shares; immutable once built.
    static const CodingTable& standard();

    const std::string& text(int coding) const;
    // Factor of output k = 1, 2, …: factor min(k, 5); outputs beyond the fifth repeat it.
    Int16 factor(int coding, int output) const;
    // Units of n outputs: the sum of their factors, 16-bit with overflow.
    Int16 units(int coding, Int16 outputs) const;
    // The index of a text form, or -1 when the text is none of the table's.
    int indexOf(std::string_view text) const;
    // Codings still different from each other on n outputs: the lowest index of each group whose
    // first min(n, 5) factors agree.
    const std::vector<int>& distinct(Int16 outputs) const;

private:
    void checkIndex(int coding) const;

    std::array<std::string, kCodingCount> m_texts;
    std::array<std::array<Int16, kFactorsPerCoding>, kCodingCount> m_factors{};
    std::array<std::array<Int16, kFactorsPerCoding>, kCodingCount> m_cumulative{};
    std::array<std::vector<int>, kFactorsPerCoding + 1> m_distinct;  // by min(n, 5), n ≥ 0
};

// The shared table's operations under the system's names.
const std::string& CodingText(int coding);
Int16 Factor(int coding, int output);
Int16 CodingUnits(int coding, Int16 outputs);
const std::vector<int>& DistinctCodings(Int16 outputs);
bool IsDistinctCoding(Int16 outputs, int coding);

}  // namespace corvana::engine
