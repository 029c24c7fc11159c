// SPDX-License-Identifier: GPL-3.0-or-later
// Scheme records: a record that parses formats back to an equivalent record, its list entry never
// fails, and the scheme as its record keeps it writes the same record and entry.
#include "engine/scheme_params.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvana;
    const std::string record(reinterpret_cast<const char*>(data), size);
    fuzz::expectOnlySystemErrors([&] {
        const engine::SchemeParams params = engine::ParseSchemeRecord(record);
        (void)engine::SchemeEntryText(params);
        const engine::SchemeParams recorded = engine::RecordedScheme(params);
        fuzz::require(engine::FormatSchemeRecord(recorded) == engine::FormatSchemeRecord(params));
        fuzz::require(engine::SchemeEntryText(recorded) == engine::SchemeEntryText(params));
        fuzz::require(engine::RecordedScheme(recorded) == recorded);
        if (params.codingCommon.find('|') != std::string::npos ||
            params.codingSplit.find('|') != std::string::npos)
            return;
        const engine::SchemeParams again =
            engine::ParseSchemeRecord(engine::FormatSchemeRecord(params));
        fuzz::require(again.total == params.total && again.c1Common == params.c1Common);
        fuzz::require(again.loopsCommon == params.loopsCommon &&
                      again.loopsSplit == params.loopsSplit);
        fuzz::require(again.codingCommon == params.codingCommon &&
                      again.codingSplit == params.codingSplit);
        // Seven significant digits: the single comes back within its own rounding.
        const float diff = again.c1Split - params.c1Split;
        const float scale = params.c1Split < 0 ? -params.c1Split : params.c1Split;
        fuzz::require(diff <= scale * 1e-6f && -diff <= scale * 1e-6f);
    });
    return 0;
}
