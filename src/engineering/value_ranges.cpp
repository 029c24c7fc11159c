// SPDX-License-Identifier: GPL-3.0-or-later
#include "engineering/value_ranges.h"

#include <charconv>
#include <cmath>

#include "base/error.h"
#include "base/number_text.h"

namespace corvana::engineering {

namespace {

// A finite value in figures.
std::string figures(double value)
{
    // Four decimals for what people type; tiny and huge values in their own magnitude.
    const double magnitude = std::fabs(value);
    if (magnitude != 0.0 && (magnitude < 1e-4 || magnitude >= 1e15)) {
        // to_chars, not printf: the same figures under a decimal comma.
        char text[64];
        const auto written =
            std::to_chars(text, text + sizeof text, value, std::chars_format::general, 4);
        return std::string(text, written.ptr);
    }
    return base::trimmedFixedText(value, 4);
}

}  // namespace

base::Message ValueText(double value)
{
    if (!std::isfinite(value))
        return CORVANA_TEXT("Engineering", "无效数值");
    return base::Data(figures(value));
}

bool ValueRange::holds(double value) const
{
    // Written so that NaN is held by no range.
    return (value >= minimum && value <= maximum) || (zeroIsNone && value == 0.0);
}

base::Message ValueRange::refusal(double value) const
{
    const auto withUnit = [this](double number) {
        // A value of no number has no unit either.
        return std::isfinite(number) ? base::Data(figures(number) + unit) : ValueText(number);
    };
    return base::Message("Engineering", message)
        .arg(base::Message("Engineering", name))
        .arg(withUnit(minimum))
        .arg(withUnit(maximum))
        .arg(withUnit(value));
}

void ValueRange::require(double value) const
{
    if (!holds(value))
        throw base::Error(base::ErrorKind::InvalidValue, refusal(value));
}

}  // namespace corvana::engineering
