// SPDX-License-Identifier: GPL-3.0-or-later
// What a capacitor delivers at its site, the reactor's tuning, the currents of a step and its
// fuse, on examples computed again by hand, and the site values the rules refuse.
#include "engineering/site_conditions.h"

#include <gtest/gtest.h>

#include <vector>

#include "error_matchers.h"

namespace corvana::engineering {
namespace {

SiteConditions site(double voltage, double rated, double detuning = 0, double frequency = 50,
                    double ratedFrequency = 50)
{
    SiteConditions s;
    s.voltageV = voltage;
    s.ratedVoltageV = rated;
    s.detuningPercent = detuning;
    s.frequencyHz = frequency;
    s.ratedFrequencyHz = ratedFrequency;
    return s;
}

TEST(SiteConditionsTest, DeliveredKvarCapacitorVoltageAndTuning)
{
    struct Case {
        const char* name;
        SiteConditions site;
        double kvarOf30;  // what 30 nameplate kvar deliver
        double capacitorVoltage;
        bool overvoltage;
        double order;  // 0: no reactor
        double tuning;
    };
    const std::vector<Case> cases = {
        {"the defaults: nameplate as is", SiteConditions{}, 30, 400, false, 0, 0},
        // 30 · (400/450)² = 23.70
        {"rated 450 V on 400 V", site(400, 450), 23.7037, 400, false, 0, 0},
        // 30 · 1.2: the reactance falls with the frequency
        {"rated 50 Hz on 60 Hz", site(400, 400, 0, 60, 50), 36, 400, false, 0, 0},
        // 30 · (400/440)² / 0.93 = 26.66; Uc = 430.1 V under 1.1 · 440
        {"7 % reactor, rated 440 V", site(400, 440, 7), 26.6596, 430.1075, false, 3.7796, 188.9822},
        {"5.67 % reactor", site(400, 480, 5.67), 22.0856, 424.0433, false, 4.1996, 209.9803},
        // Uc = 465.1 V above 1.1 · 400 = 440
        {"14 % reactor on 400 V capacitors", site(400, 400, 14), 34.8837, 465.1163, true, 2.6726,
         133.6306},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(30 * c.site.outputFactor(), c.kvarOf30, 1e-4);
        EXPECT_NEAR(c.site.capacitorVoltageV(), c.capacitorVoltage, 1e-4);
        EXPECT_EQ(c.site.overvoltage(), c.overvoltage);
        EXPECT_EQ(c.site.tuningOrder().has_value(), c.order > 0);
        if (c.order > 0) {
            EXPECT_NEAR(*c.site.tuningOrder(), c.order, 1e-4);
            EXPECT_NEAR(*c.site.tuningFrequencyHz(), c.tuning, 1e-4);
        }
    }
}

TEST(SiteConditionsTest, StepCurrentsDesignCurrentAndFuse)
{
    // A 60 kvar three-phase step on 400 V: 60000 / (√3 · 400) = 86.60 A; C/k with 500/5 = 0.866.
    EXPECT_NEAR(ThreePhaseCurrentA(60, 400), 86.6025, 1e-4);
    EXPECT_NEAR(ThreePhaseCurrentA(60, 400) / 100.0, 0.866, 1e-3);
    // A 10 kvar single-phase capacitor on 230.9 V: 43.30 A.
    EXPECT_NEAR(SinglePhaseCurrentA(10, 400), 43.3013, 1e-4);
    EXPECT_NEAR(DesignCurrentA(43.3013), 61.921, 1e-3);
    const struct {
        double current;
        std::optional<int> fuse;
    } fuses[] = {
        {43.3013, 80},  // 1.6 · In = 69.28
        {36.0844, 63},  // a 25 kvar step: 57.74
        {6.25, 10},     // 1.6 · In exactly 10
        {0.5, 2},
        {393.75, 630},
        {394, std::nullopt},  // beyond the largest standard rating
        {0, std::nullopt},    // a step of a C1 of 0 draws nothing
    };
    for (const auto& f : fuses)
        EXPECT_EQ(FuseRatingA(f.current), f.fuse) << f.current;
}

TEST(SiteConditionsTest, SiteValuesOutsideWhatTheyCanBeAreRefused)
{
    SiteConditions ct;
    ct.ctRatio = 0;
    const struct {
        SiteConditions site;
        const char* message;
    } cases[] = {
        {site(400, 0), "电容器额定电压须在 100 V 至 40000 V 之间（给出 0 V）"},
        {site(0, 400), "电网电压须在 100 V 至 40000 V 之间"},
        {site(400, 400, 100), "电抗率须为 0（无电抗器）或在 0.01% 至 20% 之间（给出 100%）"},
        {site(400, 400, -1), "电抗率须为 0（无电抗器）或在"},
        {site(400, 400, 0, 0), "电网频率须在 40 Hz 至 70 Hz 之间"},
        {site(400, 400, 0, 50, 0), "电容器额定频率须在 50 Hz 至 60 Hz 之间"},
        {ct, "电流互感器变比须在 0.2 至 100000 之间"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(
            test::failsWith([&] { c.site.check(); }, base::ErrorKind::InvalidValue, c.message))
            << c.message;
}

}  // namespace
}  // namespace corvana::engineering
