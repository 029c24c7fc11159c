// SPDX-License-Identifier: GPL-3.0-or-later
// The system's number semantics: 16-bit counts and kvar with overflow errors, rounding half to
// even, single-precision products. Every conversion of a computed number goes through here.
#pragma once

#include <cstdint>

namespace corvana::base {

using Int16 = std::int16_t;

// Nearest integer, exact halves to the even neighbour (2.5 → 2, 157.5 → 158).
double roundHalfEven(double value);

// Rounds half to even and fails with the overflow error outside −32768 … 32767 (NaN included).
Int16 toInt16(double value);

// 16-bit results that leave the range fail with the overflow error, never wrap.
Int16 checkedAdd(Int16 a, Int16 b);
Int16 checkedSub(Int16 a, Int16 b);
Int16 checkedMul(Int16 a, Int16 b);

// A double stored as single precision; a value beyond the single range is the overflow error.
float toSingle(double value);

// A product computed in single precision (rounded to float), overflow checked.
float singleMul(float a, float b);
float singleAdd(float a, float b);

// Division in double precision with the run-time's failures: x / 0 is the division-by-zero
// error, 0 / 0 the overflow error.
double checkedDiv(double numerator, double denominator);

}  // namespace corvana::base
