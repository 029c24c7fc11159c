// SPDX-License-Identifier: GPL-3.0-or-later
#include "engineering/report_numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace corvana::engineering {
namespace {

constexpr NumberStyle kReport;
constexpr NumberStyle kEngineering{true};

TEST(ReportNumbers, EachQuantityWithItsDecimalsAndGroupedThousands)
{
    struct Case {
        double value;
        Quantity quantity;
        int decimals;
        const char* report;
        const char* engineering;
    };
    const Case cases[] = {
        {236400.0, Quantity::Energy, 2, "236400", "236,400"},
        {1794000.4, Quantity::Energy, 2, "1794000.4", "1,794,000"},
        {142842.915, Quantity::Money, 2, "142842.92", "142,842.92"},
        {88000.0, Quantity::Money, 2, "88000", "88,000.00"},
        {999.999, Quantity::Money, 2, "1000", "1,000.00"},  // the carry reaches the grouping
        {25.0, Quantity::Power, 2, "25", "25.00"},
        {402.0, Quantity::Power, 0, "402", "402.00"},
        {74.6667, Quantity::Percent, 2, "74.67", "74.67"},
        {0.8, Quantity::PowerFactor, 4, "0.8", "0.80"},
        {0.0903, Quantity::Ratio, 3, "0.09", "0.090"},
        {430.08, Quantity::Voltage, 1, "430.1", "430.1"},
        {189.0, Quantity::Frequency, 1, "189", "189.0"},
        {3.6, Quantity::Months, 1, "3.6", "3.6"},
        // A rating is written as given, grouped but never padded.
        {400.0, Quantity::Nominal, 2, "400", "400"},
        {1000.0, Quantity::Nominal, 2, "1000", "1,000"},
        {2.5, Quantity::Nominal, 1, "2.5", "2.5"},
        {-1234567.5, Quantity::Money, 2, "-1234567.5", "\u22121,234,567.50"},
        {-0.001, Quantity::Money, 2, "0", "0.00"},
        {123.0, Quantity::Energy, 2, "123", "123"},
        {std::numeric_limits<double>::infinity(), Quantity::Current, 2, "-", "-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FigureText(c.value, c.quantity, kReport, c.decimals), c.report) << c.value;
        EXPECT_EQ(FigureText(c.value, c.quantity, kEngineering, c.decimals), c.engineering)
            << c.value;
    }
}

TEST(ReportNumbers, ASignOnlyWhereTheValueIsEitherSide)
{
    struct Case {
        double value;
        const char* report;
        const char* engineering;
    };
    const Case cases[] = {
        {3.0, "+3", "+3.00"},
        {-0.75, "-0.75", "\u22120.75"},
        {8540.0, "+8540", "+8,540.00"},
        {0.001, "0", "0.00"},
        {0.0, "0", "0.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SignedFigure(c.value, Quantity::Percent, kReport).text(), c.report) << c.value;
        EXPECT_EQ(SignedFigure(c.value, Quantity::Percent, kEngineering).text(), c.engineering)
            << c.value;
    }
}

}  // namespace
}  // namespace corvana::engineering
