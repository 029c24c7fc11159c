// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/cli/cli_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace corvana::cli {
namespace {

struct NumberCase {
    double value;
    const char* text;
};

TEST(CliJson, NumbersAreWholeAsIntegersShortestOtherwiseAndNullBeyondAnyNumber)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const NumberCase cases[] = {
        {150.0, "150"},
        {-1500.0, "-1500"},
        // Large whole amounts (a year's kWh, a fee in yuan) keep all their digits.
        {100000.0, "100000"},
        {620000.0, "620000"},
        // A product of 0 and a rebate is -0: no sign on nothing.
        {-0.0, "0"},
        {0.5, "0.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {337.14285714285717, "337.14285714285717"},
        {3.3306690738754695e-18, "3.3306690738754695e-18"},
        {1e-05, "1e-05"},
        // The largest whole numbers a double holds exactly are still integers; beyond, the
        // integer would make up digits.
        {9007199254740992.0, "9007199254740992"},
        {18014398509481984.0, "1.8014398509481984e+16"},
        {std::nan(""), "null"},
        {infinity, "null"},
        {-infinity, "null"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JsonNumber(c.value).dump(), c.text);
    }
    EXPECT_EQ(JsonNumber(std::optional<double>()).dump(), "null");
    EXPECT_EQ(JsonNumber(std::optional<double>(25.0)).dump(), "25");
}

TEST(CliJson, ALineKeepsTheKeyOrderAndTheTextsInUtf8)
{
    Json json;
    json["month"] = "1月";
    json["kwh"] = JsonNumber(412000.0);
    json["note"] = "a \"quoted\" C:\\path\nnext";
    json["levels"] = {0, 1, 2};
    json["after"] = nullptr;
    EXPECT_EQ(JsonLine(json),
              "{\"month\":\"1月\",\"kwh\":412000,\"note\":\"a \\\"quoted\\\" C:\\\\path\\nnext\","
              "\"levels\":[0,1,2],\"after\":null}\n");
}

TEST(CliJson, ABytePastUtf8ShowsAsAReplacementCharacterInsteadOfStoppingTheOutput)
{
    Json json;
    json["month"] = std::string("1\xD4\xC2");  // 1月 in GB18030, not converted
    EXPECT_EQ(JsonLine(json), "{\"month\":\"1\xEF\xBF\xBD\xEF\xBF\xBD\"}\n");
}

}  // namespace
}  // namespace corvana::cli
