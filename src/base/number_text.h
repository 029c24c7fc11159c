// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between numbers and their texts as the system writes and reads them: the decimal
// text a user types, the general text of a single and the fixed patterns "#.00" and "#.0".
#pragma once

#include <string>
#include <string_view>

#include "base/arithmetic.h"

namespace corvana::base {

// A decimal number with optional sign, blanks (space, tab) around it allowed: "24", " 24 ",
// "-3", "16.67", ".5", "5.". Anything else — "", "abc", "12a", "1e3", "1,000" — is the
// type-mismatch error; a magnitude beyond the double range is the overflow error.
double textToDouble(std::string_view text);

// The text as a 16-bit integer: rounded half to even, overflow outside −32768 … 32767.
Int16 textToInt16(std::string_view text);

// The text read as single precision.
float textToSingle(std::string_view text);

// The number a text begins with, as the wizard reads a capacity box when it rounds it: the
// leading digits with at most one point ("16.67" → 16.67, "1.2.3" → 1.2, "12a" → 12); a text
// that does not begin with a number gives 0.
double leadingNumber(std::string_view text);

// The general text of a single: up to seven significant digits, "." as the point, no trailing
// zeros, no trailing point, no exponent, a "0" before the point below 1 (0.33, 16.67, 5, 0).
std::string generalText(float value);

// The number patterns "#.00" (decimals = 2) and "#.0" (decimals = 1): the value's exact binary
// value rounded half away from zero to that many decimals, no digit before the point below 1
// (0.5 → ".50" or ".5", 16.675f → "16.67" since its binary value lies below the half).
std::string formatHashDecimals(double value, int decimals);

// A finite number rounded to at most `decimals` decimals (its exact binary value, ties to even),
// trailing zeros and a trailing point removed, "-0" written "0": 2563.89, 200, 0.5. How the
// sheet's operations and the engineering report write their figures.
std::string trimmedFixedText(double value, int decimals);

inline std::string formatHash00(double value)
{
    return formatHashDecimals(value, 2);
}
inline std::string formatHash0(double value)
{
    return formatHashDecimals(value, 1);
}

}  // namespace corvana::base
