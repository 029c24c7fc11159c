// SPDX-License-Identifier: GPL-3.0-or-later
// The site a bank works at and what it makes of the capacitors: the network's voltage and
// frequency, the capacitors' rated voltage and frequency, the detuning reactor in front of them,
// the current transformer the controller measures through; the kvar a capacitor delivers there,
// its terminal voltage, the reactor's tuning, the currents of a step and the fuse that protects
// it.
#pragma once

#include <optional>
#include <string>

namespace corvana::engineering {

struct SiteConditions {
    double voltageV = 400.0;  // network, line to line
    double frequencyHz = 50.0;
    double ratedVoltageV = 400.0;  // the capacitors' nameplate, line to line
    double ratedFrequencyHz = 50.0;
    double detuningPercent = 0.0;   // the reactor's relative impedance p; 0: none
    std::optional<double> ctRatio;  // primary / secondary, e.g. 500/5 → 100
    // The current transformer as the user wrote it (500/5, 500/5 A); empty where only its ratio
    // is known. The controller's C/k uses the ratio; a reader checks the nameplate.
    std::string ctWritten;

    // Throws base::Error (数值无效) for a value outside its range (engineering/value_ranges.h).
    void check() const;

    // Q / Qn = (U/Un)² · (f/fn) / (1 − p): what a capacitor delivers here per nameplate kvar.
    double outputFactor() const;
    // Uc = U / (1 − p): the voltage across the capacitor, raised by the reactor.
    double capacitorVoltageV() const;
    // Uc above 1.10 · Un: beyond the capacitor's continuous overvoltage.
    bool overvoltage() const;
    // With a reactor: n = 1/√p and the tuning frequency f · n; none without.
    std::optional<double> tuningOrder() const;
    std::optional<double> tuningFrequencyHz() const;
};

// The current of a three-phase capacitor (a common step) of Q kvar: Q · 1000 / (√3 · U).
double ThreePhaseCurrentA(double kvar, double voltageV);
// The current of a single-phase capacitor (a split step) between a phase and neutral:
// Q · 1000 / (U / √3).
double SinglePhaseCurrentA(double kvar, double voltageV);
// The current switching devices and cables are chosen for: 1.43 · In (1.3 for the continuous
// overcurrent harmonics cause, times 1.1 for the capacitance tolerance).
double DesignCurrentA(double currentA);
// The smallest standard gG fuse rating not below 1.6 · In; none above 630 A, and none for a
// step that draws no current.
std::optional<int> FuseRatingA(double currentA);

// The ratio of a current transformer of `primaryA` / `secondaryA`; throws base::Error (数值无效)
// for either current outside its range.
double CtRatio(double primaryA, double secondaryA);
// A current transformer of `primaryA` / `secondaryA` as its nameplate writes it: "1000/5 A".
std::string CtNameplateText(double primaryA, double secondaryA);

}  // namespace corvana::engineering
