// SPDX-License-Identifier: GPL-3.0-or-later
#include "engineering/report_numbers.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"

namespace corvana::engineering {

namespace {

int fixedDecimals(Quantity quantity, int reportDecimals)
{
    switch (quantity) {
        case Quantity::Energy:
            return 0;
        case Quantity::Power:
        case Quantity::Percent:
        case Quantity::Money:
        case Quantity::PowerFactor:
        case Quantity::Current:
        case Quantity::Order:
            return 2;
        case Quantity::Voltage:
        case Quantity::Frequency:
        case Quantity::Months:
            return 1;
        case Quantity::Ratio:
            return 3;
        case Quantity::Nominal:
            break;
    }
    return reportDecimals;
}

// "-1234567.5" → "−1,234,567.5": the digits before the point in threes.
std::string engineeringText(const std::string& plain)
{
    const bool negative = !plain.empty() && plain.front() == '-';
    const std::string digits = negative ? plain.substr(1) : plain;
    const std::size_t point = std::min(digits.find('.'), digits.size());
    std::string grouped;
    for (std::size_t i = 0; i < point; ++i) {
        if (i > 0 && (point - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    grouped += digits.substr(point);
    return negative ? "\u2212" + grouped : grouped;
}

}  // namespace

std::string FigureText(double value, Quantity quantity, const NumberStyle& style, int decimals)
{
    if (!std::isfinite(value))
        return "-";
    if (!style.engineering)
        return base::trimmedFixedText(value, decimals);
    const int fixed = fixedDecimals(quantity, decimals);
    std::string text = base::trimmedFixedText(value, fixed);
    if (quantity != Quantity::Nominal && fixed > 0) {
        std::size_t point = text.find('.');
        if (point == std::string::npos) {
            point = text.size();
            text += '.';
        }
        text.append(static_cast<std::size_t>(fixed) - (text.size() - point - 1), '0');
    }
    return engineeringText(text);
}

base::Message Figure(double value, Quantity quantity, const NumberStyle& style, int decimals)
{
    return base::Data(FigureText(value, quantity, style, decimals));
}

base::Message SignedFigure(double value, Quantity quantity, const NumberStyle& style, int decimals)
{
    const std::string text = FigureText(value, quantity, style, decimals);
    // A value that rounds to zero is written without a sign, as is "-" for no number.
    const bool zero = text.find_first_of("123456789") == std::string::npos;
    return base::Data(value > 0.0 && !zero ? "+" + text : text);
}

}  // namespace corvana::engineering
