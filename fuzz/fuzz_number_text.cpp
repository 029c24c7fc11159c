// SPDX-License-Identifier: GPL-3.0-or-later
// Text to number and number to text: conversions accept decimal texts only and fail with the
// system's errors; the formats never fail for finite numbers and read back as numbers.
#include <cmath>
#include <cstring>

#include "base/number_text.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvana;
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::expectOnlySystemErrors([&] { (void)base::textToInt16(text); });
    fuzz::expectOnlySystemErrors([&] { (void)base::textToSingle(text); });
    fuzz::expectOnlySystemErrors([&] { (void)base::leadingNumber(text); });
    if (size >= sizeof(float)) {
        float value = 0.0f;
        std::memcpy(&value, data, sizeof value);
        if (std::isfinite(value)) {
            const std::string general = base::generalText(value);
            fuzz::require(general.find('e') == std::string::npos);
            fuzz::expectOnlySystemErrors([&] { (void)base::textToDouble(general); });
            for (int decimals : {1, 2}) {
                const std::string fixed = base::formatHashDecimals(value, decimals);
                const std::string digits =
                    fixed.empty() || fixed[0] != '-' ? fixed : fixed.substr(1);
                fuzz::require(digits.size() > static_cast<std::size_t>(decimals));
                fuzz::require(digits[digits.size() - 1 - static_cast<std::size_t>(decimals)] ==
                              '.');
            }
        }
    }
    return 0;
}
