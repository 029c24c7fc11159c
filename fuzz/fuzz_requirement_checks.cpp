// SPDX-License-Identifier: GPL-3.0-or-later
// The generate button's checks over random control texts and model facts: they pass, fail
// with a message, stop at the question, or raise the system's error — never anything else.
#include "engine/requirement_checks.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvana;
    if (size < 4)
        return 0;
    std::vector<std::string> texts = fuzz::pieces(data + 4, size - 4);
    texts.resize(20);
    engine::RequirementInputs in;
    const std::uint8_t flags = data[0];
    in.step2 = static_cast<engine::Step2Choice>(flags % 3);
    in.requiredTotalEnabled = (flags & 4U) != 0;
    in.customList = (flags & 8U) != 0;
    in.userC1 = (flags & 16U) != 0;
    in.userCodings = (flags & 32U) != 0;
    in.userLoops = (flags & 64U) != 0;
    in.ratioCommon = texts[0];
    in.ratioSplit = texts[1];
    in.commonTotal = texts[2];
    in.splitTotal = texts[3];
    in.requiredTotal = texts[4];
    in.allowedError = texts[5];
    in.commonC1Min = texts[6];
    in.commonC1Max = texts[7];
    in.splitC1Min = texts[8];
    in.splitC1Max = texts[9];
    in.commonC1 = texts[10];
    in.splitC1 = texts[11];
    in.commonLoops = texts[12];
    in.splitLoops = texts[13];
    in.masterLoops = texts[14];
    in.slave1Loops = texts[15];
    in.slave2Loops = texts[16];
    in.candidateCount = data[1] % 4;
    in.commonCodingIndex = data[2] % 12 - 1;
    in.splitCodingIndex = data[3] % 12 - 1;

    engine::WizardState state;
    state.totalOutputs = static_cast<base::Int16>((data[1] >> 2) * 3);
    state.hasSlaveUnits = (flags & 128U) != 0;
    state.commonOnly = (data[2] & 128U) != 0;
    state.listsSaved = (data[3] & 128U) != 0;
    fuzz::expectOnlySystemErrors([&] {
        state.candidateCommon = data::CapacityList::fromLibraryLine(texts[17]);
        state.candidateSplit = data::CapacityList::fromLibraryLine(texts[18]);
    });
    const bool answer = (data[1] & 1U) != 0;
    fuzz::expectOnlySystemErrors([&] {
        const engine::CheckOutcome outcome =
            engine::CheckRequirements(in, state, [answer](const base::Message&) { return answer; });
        fuzz::require((outcome.status == engine::CheckStatus::Failed) == !outcome.message.empty());
    });
    return 0;
}
