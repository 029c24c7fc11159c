// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/arithmetic.h"

#include <cmath>
#include <limits>

#include "base/error.h"

namespace corvana::base {

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    // floor and the difference are exact for doubles, so the tie test is exact too.
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5)
        return lower;
    if (diff > 0.5)
        return lower + 1.0;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

Int16 toInt16(double value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw Error(ErrorKind::Overflow);
    return static_cast<Int16>(rounded);
}

namespace {

Int16 narrow(long wide)
{
    if (wide < -32768 || wide > 32767)
        throw Error(ErrorKind::Overflow);
    return static_cast<Int16>(wide);
}

}  // namespace

Int16 checkedAdd(Int16 a, Int16 b)
{
    return narrow(long{a} + long{b});
}
Int16 checkedSub(Int16 a, Int16 b)
{
    return narrow(long{a} - long{b});
}
Int16 checkedMul(Int16 a, Int16 b)
{
    return narrow(long{a} * long{b});
}

float toSingle(double value)
{
    if (std::isnan(value))
        throw Error(ErrorKind::Overflow);
    const float single = static_cast<float>(value);
    if (std::isinf(single))
        throw Error(ErrorKind::Overflow);
    return single;
}

float singleMul(float a, float b)
{
    const float product = a * b;
    if (!std::isfinite(product))
        throw Error(ErrorKind::Overflow);
    return product;
}

float singleAdd(float a, float b)
{
    const float sum = a + b;
    if (!std::isfinite(sum))
        throw Error(ErrorKind::Overflow);
    return sum;
}

double checkedDiv(double numerator, double denominator)
{
    if (denominator == 0.0)
        throw Error(numerator == 0.0 ? ErrorKind::Overflow : ErrorKind::DivisionByZero);
    const double quotient = numerator / denominator;
    if (!std::isfinite(quotient))
        throw Error(ErrorKind::Overflow);
    return quotient;
}

}  // namespace corvana::base
