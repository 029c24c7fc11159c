// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/capacity_arithmetic.h"

#include <string>

#include "base/number_text.h"
#include "engine/coding_table.h"

namespace corvana::engine {

GroupTotals ShareOfTotal(Int16 total, Int16 partCommon, Int16 partSplit)
{
    const Int16 parts = base::checkedAdd(partCommon, partSplit);
    GroupTotals totals;
    totals.common = base::toInt16(base::checkedDiv(partCommon, parts) * total);
    totals.split = base::toInt16(base::checkedDiv(partSplit, parts) * total);
    return totals;
}

Band ToleranceBand(Int16 value, Int16 errorPercent)
{
    const double share = errorPercent / 100.0;
    Band band;
    band.low = base::toInt16((1.0 - share) * value);
    band.high = base::toInt16((1.0 + share) * value);
    return band;
}

SplitC1 SplitC1FromTotal(Int16 splitTotal, Int16 splitUnits)
{
    SplitC1 result;
    if (splitUnits == 0) {
        result.acceptable = true;
        return result;
    }
    result.c1 = base::toSingle(static_cast<double>(splitTotal) / splitUnits);
    if (result.c1 - base::roundHalfEven(result.c1) == 0.0) {
        result.acceptable = true;
        return result;
    }
    const std::string text = base::formatHash00(result.c1);
    result.c1 = base::textToSingle(text);
    const std::string decimals = text.substr(text.find('.') + 1);
    result.acceptable = decimals == "33" || decimals == "67";
    return result;
}

SplitDecimals CheckSplitDecimals(const std::string& text)
{
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return SplitDecimals::Allowed;
    if (text.find('.', point + 1) != std::string::npos)
        return SplitDecimals::TooManyPoints;
    const std::string decimals = text.substr(point + 1);
    return decimals == "33" || decimals == "67" ? SplitDecimals::Allowed : SplitDecimals::NotAThird;
}

Int16 SplitUnits(int coding, Int16 loops)
{
    return base::checkedMul(3, CodingUnits(coding, loops));
}

CapacityTotals ComputeCapacityTotals(Int16 commonUnits, Int16 c1Common, Int16 splitUnits,
                                     float c1Split)
{
    CapacityTotals totals;
    totals.common = base::checkedMul(commonUnits, c1Common);
    totals.split = base::singleMul(static_cast<float>(splitUnits), c1Split);
    totals.total = base::singleAdd(static_cast<float>(totals.common), totals.split);
    return totals;
}

Int16 SchemeTotal(Int16 commonUnits, Int16 c1Common, Int16 splitUnits, float c1Split)
{
    return base::toInt16(ComputeCapacityTotals(commonUnits, c1Common, splitUnits, c1Split).total);
}

}  // namespace corvana::engine
