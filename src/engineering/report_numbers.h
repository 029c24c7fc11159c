// SPDX-License-Identifier: GPL-3.0-or-later
// How the report's sections write their figures. The report window and the command line write
// them as they always have (at most a figure's decimals, trailing zeros dropped); a document
// handed to a customer writes them as an engineer does on paper: thousands grouped, each quantity
// with its own fixed number of decimals, a sign only where a value can be either.
#pragma once

#include <string>

#include "base/message.h"

namespace corvana::engineering {

// What a figure measures, which fixes its decimals where they are fixed.
enum class Quantity {
    Energy,       // kWh, kvarh: whole
    Power,        // kW, kVA, kvar, MVA: two decimals
    Percent,      // two
    Money,        // 元: two
    PowerFactor,  // two, as the bills write the billed factor
    Current,      // A: two
    Voltage,      // V at the capacitor's terminals: one
    Frequency,    // Hz of a tuning or a resonance: one
    Order,        // a harmonic or tuning order: two
    Months,       // a payback: one
    Ratio,        // the controller's C/k: three
    // A rating or size as the user or the catalogue gives it (400 V, 50 Hz, 1000 kVA, 6 mm²):
    // never padded with zeros that would claim a precision it does not have.
    Nominal,
};

struct NumberStyle {
    // Grouped thousands ("236,400"), the quantity's fixed decimals ("25.00") and U+2212 for a
    // minus; false: the report's own figures ("236400", "25", "-0.75").
    bool engineering = false;
};

// The value as the style writes it; `decimals` are those of the report's own style (at most so
// many), and those of a Nominal figure in both. "-" for a value beyond any number.
std::string FigureText(double value, Quantity quantity, const NumberStyle& style, int decimals = 2);
base::Message Figure(double value, Quantity quantity, const NumberStyle& style, int decimals = 2);
// A figure that may be either side of zero, with its sign either way: "+3.00" beside "−0.75";
// zero as it is written without a sign.
base::Message SignedFigure(double value, Quantity quantity, const NumberStyle& style,
                           int decimals = 2);

}  // namespace corvana::engineering
