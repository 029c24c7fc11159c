#include "engineering/compensation_need.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/error.h"
#include "base/translatable.h"
#include "engineering/site_conditions.h"

namespace corvana::engineering {

namespace {

// tan φ of a power factor cos φ in (0, 1].
double tanOf(double powerFactor)
{
    return std::sqrt(1.0 - powerFactor * powerFactor) / powerFactor;
}

void checkPowerFactor(double value, const char* name)
{
    if (!(value > 0.0 && value <= 1.0))
        throw base::Error(
            base::ErrorKind::InvalidValue,
            base::FillText(QT_TRANSLATE_NOOP("Engineering", "%1须大于 0 且不大于 1（给出 %2）"),
                           {name, ValueText(value)}));
    // So close to 0 that tan φ is beyond any number: nothing can be computed from it.
    if (!std::isfinite(tanOf(value)))
        throw base::Error(base::ErrorKind::InvalidValue,
                          base::FillText(QT_TRANSLATE_NOOP("Engineering", "%1过小（给出 %2）"),
                                         {name, ValueText(value)}));
}

}  // namespace

double PowerFactorWith(double activePowerKw, double reactivePowerKvar, double installedKvar,
                       bool& leading)
{
    // cos φ' = cos(arctan((P · tan φ1 − Q) / P)): the reactive power left over the active power.
    const double tanAfter = (reactivePowerKvar - installedKvar) / activePowerKw;
    leading = tanAfter < 0.0;
    return 1.0 / std::sqrt(1.0 + tanAfter * tanAfter);
}

CompensationNeed ComputeCompensationNeed(const LoadInput& load)
{
    const int given = (load.activePowerKw ? 1 : 0) + (load.apparentPowerKva ? 1 : 0) +
                      (load.voltageV || load.currentA ? 1 : 0);
    if (given != 1 || (load.voltageV.has_value() != load.currentA.has_value()))
        throw base::Error(
            base::ErrorKind::InvalidValue,
            QT_TRANSLATE_NOOP("Engineering", "请给出有功功率、视在功率、或电压与电流三者之一"));
    checkPowerFactor(load.powerFactor, QT_TRANSLATE_NOOP("Engineering", "补偿前功率因数"));
    checkPowerFactor(load.targetPowerFactor, QT_TRANSLATE_NOOP("Engineering", "目标功率因数"));
    if (load.installedKvar)
        RequireAtLeast(*load.installedKvar, 0.0, QT_TRANSLATE_NOOP("Engineering", "已装补偿容量"));

    CompensationNeed need;
    if (load.activePowerKw) {
        RequireAbove(*load.activePowerKw, 0.0, QT_TRANSLATE_NOOP("Engineering", "有功功率"));
        need.activePowerKw = *load.activePowerKw;
        need.apparentPowerKva = need.activePowerKw / load.powerFactor;
    } else {
        if (load.apparentPowerKva) {
            RequireAbove(*load.apparentPowerKva, 0.0, QT_TRANSLATE_NOOP("Engineering", "视在功率"));
            need.apparentPowerKva = *load.apparentPowerKva;
        } else {
            RequireAbove(*load.voltageV, 0.0, QT_TRANSLATE_NOOP("Engineering", "电压"));
            RequireAbove(*load.currentA, 0.0, QT_TRANSLATE_NOOP("Engineering", "电流"));
            // S = √3 · U · I of a balanced three-phase load.
            need.apparentPowerKva = std::sqrt(3.0) * *load.voltageV * *load.currentA / 1000.0;
            RequireAbove(need.apparentPowerKva, 0.0,
                         QT_TRANSLATE_NOOP("Engineering", "由电压与电流得出的视在功率"));
        }
        need.activePowerKw = need.apparentPowerKva * load.powerFactor;
        RequireAbove(need.activePowerKw, 0.0,
                     QT_TRANSLATE_NOOP("Engineering", "由视在功率与功率因数得出的有功功率"));
    }
    const double tanBefore = tanOf(load.powerFactor);
    need.reactivePowerKvar = need.activePowerKw * tanBefore;

    // Qc = P · (tan φ1 − tan φ2).
    const double required = need.activePowerKw * (tanBefore - tanOf(load.targetPowerFactor));
    // Enormous loads at vanishing power factors leave the range of numbers altogether.
    if (!std::isfinite(need.reactivePowerKvar) || !std::isfinite(required))
        throw base::Error(
            base::ErrorKind::InvalidValue,
            QT_TRANSLATE_NOOP("Engineering", "负荷过大或功率因数过小，无功功率超出可计算的范围"));
    need.targetAlreadyMet = load.powerFactor >= load.targetPowerFactor;
    need.requiredKvar = need.targetAlreadyMet ? 0.0 : std::max(required, 0.0);
    // A whole bank: the result may land a hair above a whole number through rounding alone.
    need.requiredRoundedKvar = std::max(0.0, std::ceil(need.requiredKvar - 1e-9));

    const double installed = load.installedKvar ? *load.installedKvar : need.requiredKvar;
    need.powerFactorAfter =
        PowerFactorWith(need.activePowerKw, need.reactivePowerKvar, installed, need.leading);
    if (load.voltageV) {
        // I' = P · 1000 / (√3 · U · cos φ').
        need.currentAfterA =
            need.activePowerKw * 1000.0 / (std::sqrt(3.0) * *load.voltageV * need.powerFactorAfter);
    }
    return need;
}

}  // namespace corvana::engineering
