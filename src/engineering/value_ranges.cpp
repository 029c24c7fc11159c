// SPDX-License-Identifier: GPL-3.0-or-later
#include "engineering/value_ranges.h"

#include <cmath>
#include <cstdio>

#include "base/error.h"
#include "base/number_text.h"

namespace corvana::engineering {

std::string ValueText(double value)
{
    if (!std::isfinite(value))
        return QT_TRANSLATE_NOOP("Engineering", "无效数值");
    // Four decimals for what people type; tiny and huge values in their own magnitude.
    const double magnitude = std::fabs(value);
    if (magnitude != 0.0 && (magnitude < 1e-4 || magnitude >= 1e15)) {
        char text[64];
        std::snprintf(text, sizeof text, "%.4g", value);
        return text;
    }
    return base::trimmedFixedText(value, 4);
}

bool ValueRange::holds(double value) const
{
    // Written so that NaN is held by no range.
    return (value >= minimum && value <= maximum) || (zeroIsNone && value == 0.0);
}

void ValueRange::require(double value) const
{
    if (holds(value))
        return;
    const auto withUnit = [this](double number) {
        // A value of no number has no unit either.
        return std::isfinite(number) ? ValueText(number) + unit : ValueText(number);
    };
    throw base::Error(
        base::ErrorKind::InvalidValue,
        base::FillText(message, {name, withUnit(minimum), withUnit(maximum), withUnit(value)}));
}

}  // namespace corvana::engineering
