// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#include "base/error.h"

namespace corvana::base {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

double textToDouble(std::string_view text)
{
    std::string_view body = trimBlanks(text);
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // Validate the whole shape first: from_chars alone would stop at "12a" and accept "inf".
    std::size_t digits = 0;
    std::size_t points = 0;
    bool integerPartNonZero = false;
    for (char c : body) {
        if (isDigit(c)) {
            ++digits;
            if (points == 0 && c != '0')
                integerPartNonZero = true;
        } else if (c == '.') {
            ++points;
        } else {
            throw Error(ErrorKind::TypeMismatch);
        }
    }
    if (digits == 0 || points > 1)
        throw Error(ErrorKind::TypeMismatch);

    double value = 0.0;
    const auto result =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        if (integerPartNonZero)
            throw Error(ErrorKind::Overflow);
        value = 0.0;  // a fraction too small for a double
    } else if (result.ec != std::errc() || result.ptr != body.data() + body.size()) {
        throw Error(ErrorKind::TypeMismatch);
    }
    return negative ? -value : value;
}

double leadingNumber(std::string_view text)
{
    std::size_t end = 0;
    bool point = false;
    bool digit = false;
    for (; end < text.size(); ++end) {
        if (isDigit(text[end])) {
            digit = true;
        } else if (text[end] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    return digit ? textToDouble(text.substr(0, end)) : 0.0;
}

Int16 textToInt16(std::string_view text)
{
    return toInt16(textToDouble(text));
}

float textToSingle(std::string_view text)
{
    return toSingle(textToDouble(text));
}

std::string generalText(float value)
{
    if (!std::isfinite(value))
        throw Error(ErrorKind::Overflow);
    if (value == 0.0f)
        return "0";

    // Seven significant digits, correctly rounded: d.dddddde±XX.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::scientific, 6);
    const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::string_view mantissa = sci.substr(0, sci.find('e'));
    const int exponent = std::atoi(std::string(sci.substr(sci.find('e') + 1)).c_str());

    std::string text;
    if (mantissa.front() == '-') {
        text = "-";
        mantissa.remove_prefix(1);
    }
    std::string digits;
    for (char c : mantissa)
        if (c != '.')
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // The decimal point stands after digit number exponent + 1.
    if (exponent < 0) {
        text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
        text += digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        const auto pointAt = static_cast<std::size_t>(exponent) + 1;
        text += digits.substr(0, pointAt) + "." + digits.substr(pointAt);
    }
    return text;
}

namespace {

// True when the exact binary value lies exactly halfway between two multiples of 10^-decimals:
// with value = M·2^E (M odd), value·10^d·2 = M·5^d·2^(E+1+d) is an odd integer iff E = −(d+1).
bool isExactHalf(double value, int decimals)
{
    if (value == 0.0)
        return false;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    while ((mantissa & 1U) == 0U) {
        mantissa >>= 1U;
        ++exponent;
    }
    return exponent == -(decimals + 1);
}

}  // namespace

std::string trimmedFixedText(double value, int decimals)
{
    char buffer[400];  // the longest double in fixed notation, with room for the decimals
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string formatHashDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        throw Error(ErrorKind::Overflow);
    if (decimals < 0 || decimals > 15)
        throw Error(ErrorKind::InvalidArgument);

    std::string digits;  // the rounded magnitude with its point
    const double magnitude = std::fabs(value);
    if (isExactHalf(magnitude, decimals)) {
        // Only values with few fraction bits are exact halves, so the scaled value is exact.
        const double scaled = std::floor(magnitude * std::pow(10.0, decimals)) + 1.0;
        char buffer[400];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, scaled, std::chars_format::fixed, 0);
        std::string whole(buffer, result.ptr);
        if (whole.size() <= static_cast<std::size_t>(decimals))
            whole.insert(0, static_cast<std::size_t>(decimals) + 1 - whole.size(), '0');
        digits = whole.substr(0, whole.size() - static_cast<std::size_t>(decimals));
        if (decimals > 0)
            digits += "." + whole.substr(whole.size() - static_cast<std::size_t>(decimals));
    } else {
        char buffer[400];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                          std::chars_format::fixed, decimals);
        digits.assign(buffer, result.ptr);
    }

    // "#" before the point: no digit there when the rounded value is below 1.
    if (digits.size() >= 2 && digits[0] == '0' && digits[1] == '.')
        digits.erase(0, 1);
    else if (digits == "0")
        digits.clear();

    const bool roundedToZero = digits.find_first_not_of("0.") == std::string::npos;
    return (value < 0 && !roundedToZero) ? "-" + digits : digits;
}

}  // namespace corvana::base
