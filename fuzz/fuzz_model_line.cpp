// SPDX-License-Identifier: GPL-3.0-or-later
// The first line of a model file: any bytes parse into a model or fail with the system's error.
#include "base/text_util.h"
#include "data/model_catalogue.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvana;
    const std::string line(reinterpret_cast<const char*>(data), size);
    fuzz::expectOnlySystemErrors([&] {
        const std::vector<std::string> fields = base::splitText(line, "||");
        fuzz::require(!fields.empty());
        const data::ModelSpec model = data::ParseModelLine("M", line);
        fuzz::require(model.hasSlaveUnits == (fields[1] == "1"));
        // A negative output count is refused, never taken for a model.
        fuzz::require(model.totalOutputs >= 0);
        fuzz::require(
            data::LoopChoices(data::LoopKind::Common, model.totalOutputs).size() ==
            (model.totalOutputs < 0 ? 0U : static_cast<std::size_t>(model.totalOutputs) + 1));
    });
    return 0;
}
