// SPDX-License-Identifier: GPL-3.0-or-later
#include "engineering/site_conditions.h"

#include <cmath>

#include "base/number_text.h"
#include "engineering/value_ranges.h"

namespace corvana::engineering {

namespace {

constexpr int kFuseRatings[] = {2,  4,   6,   10,  16,  20,  25,  32,  40,  50, 63,
                                80, 100, 125, 160, 200, 250, 315, 400, 500, 630};
// Fuses for capacitors are chosen 1.6 times the rated current, above the inrush and the
// harmonic overcurrent.
constexpr double kFuseMargin = 1.6;
constexpr double kDesignMargin = 1.43;
constexpr double kOvervoltageLimit = 1.10;

double sqrt3()
{
    return std::sqrt(3.0);
}

}  // namespace

void SiteConditions::check() const
{
    kNetworkVoltageRange.require(voltageV);
    kNetworkFrequencyRange.require(frequencyHz);
    kRatedVoltageRange.require(ratedVoltageV);
    kRatedFrequencyRange.require(ratedFrequencyHz);
    kDetuningRange.require(detuningPercent);
    if (ctRatio)
        kCtRatioRange.require(*ctRatio);
}

double CtRatio(double primaryA, double secondaryA)
{
    kCtPrimaryRange.require(primaryA);
    kCtSecondaryRange.require(secondaryA);
    return primaryA / secondaryA;
}

std::string CtNameplateText(double primaryA, double secondaryA)
{
    return base::trimmedFixedText(primaryA, 4) + "/" + base::trimmedFixedText(secondaryA, 4) + " A";
}

double SiteConditions::outputFactor() const
{
    const double voltage = voltageV / ratedVoltageV;
    return voltage * voltage * (frequencyHz / ratedFrequencyHz) / (1.0 - detuningPercent / 100.0);
}

double SiteConditions::capacitorVoltageV() const
{
    return voltageV / (1.0 - detuningPercent / 100.0);
}

bool SiteConditions::overvoltage() const
{
    return capacitorVoltageV() > kOvervoltageLimit * ratedVoltageV;
}

std::optional<double> SiteConditions::tuningOrder() const
{
    if (detuningPercent <= 0.0)
        return std::nullopt;
    return 1.0 / std::sqrt(detuningPercent / 100.0);
}

std::optional<double> SiteConditions::tuningFrequencyHz() const
{
    const std::optional<double> order = tuningOrder();
    if (!order)
        return std::nullopt;
    return frequencyHz * *order;
}

double ThreePhaseCurrentA(double kvar, double voltageV)
{
    return kvar * 1000.0 / (sqrt3() * voltageV);
}

double SinglePhaseCurrentA(double kvar, double voltageV)
{
    return kvar * 1000.0 / (voltageV / sqrt3());
}

double DesignCurrentA(double currentA)
{
    return kDesignMargin * currentA;
}

std::optional<int> FuseRatingA(double currentA)
{
    // A step of no capacity (a C1 of 0) needs no fuse.
    if (!(currentA > 0.0))
        return std::nullopt;
    const double needed = kFuseMargin * currentA;
    for (const int rating : kFuseRatings)
        if (rating >= needed - 1e-9)
            return rating;
    return std::nullopt;
}

}  // namespace corvana::engineering
