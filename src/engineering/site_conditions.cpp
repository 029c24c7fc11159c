#include "engineering/site_conditions.h"

#include <cmath>
#include <cstdio>

#include "base/error.h"
#include "base/number_text.h"
#include "base/translatable.h"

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

void RequireAbove(double value, double bound, const char* name)
{
    if (!(value > bound) || !std::isfinite(value))
        throw base::Error(base::ErrorKind::InvalidValue,
                          base::FillText(QT_TRANSLATE_NOOP("Engineering", "%1须大于 %2（给出 %3）"),
                                         {name, ValueText(bound), ValueText(value)}));
}

void RequireAtLeast(double value, double bound, const char* name)
{
    if (!(value >= bound) || !std::isfinite(value))
        throw base::Error(
            base::ErrorKind::InvalidValue,
            base::FillText(QT_TRANSLATE_NOOP("Engineering", "%1不能小于 %2（给出 %3）"),
                           {name, ValueText(bound), ValueText(value)}));
}

void SiteConditions::check() const
{
    RequireAbove(voltageV, 0.0, QT_TRANSLATE_NOOP("Engineering", "电网电压"));
    RequireAbove(frequencyHz, 0.0, QT_TRANSLATE_NOOP("Engineering", "电网频率"));
    RequireAbove(ratedVoltageV, 0.0, QT_TRANSLATE_NOOP("Engineering", "电容器额定电压"));
    RequireAbove(ratedFrequencyHz, 0.0, QT_TRANSLATE_NOOP("Engineering", "电容器额定频率"));
    if (!(detuningPercent >= 0.0 && detuningPercent < 100.0))
        throw base::Error(
            base::ErrorKind::InvalidValue,
            base::FillText(
                QT_TRANSLATE_NOOP("Engineering", "电抗率须不小于 0 且小于 100%（给出 %1%）"),
                {ValueText(detuningPercent)}));
    for (const double value : {voltageV, frequencyHz, ratedVoltageV, ratedFrequencyHz})
        if (!std::isfinite(value))
            throw base::Error(base::ErrorKind::InvalidValue,
                              QT_TRANSLATE_NOOP("Engineering", "电压与频率须为有限的数"));
    if (ctRatio)
        RequireAbove(*ctRatio, 0.0, QT_TRANSLATE_NOOP("Engineering", "电流互感器变比"));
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
