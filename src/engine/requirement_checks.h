// SPDX-License-Identifier: GPL-3.0-or-later
// The checks the generate button runs on steps 1 to 7 before a search: the first failed check
// ends the click with its message, an allowed error above 20 asks whether to go on, and a click
// that passes leaves in the wizard state exactly the values the search reads.
#pragma once

#include <functional>
#include <string>

#include "base/message.h"
#include "engine/wizard_state.h"

namespace corvana::engine {

enum class Step2Choice { DefaultRatio, CustomRatio, CustomCapacities };  // Opt11, Opt12, Opt13

// What the wizard's controls hold at the moment of the click: texts as typed, selected
// positions, which option of each step is selected, and the facts the checks read beside them.
struct RequirementInputs {
    Step2Choice step2 = Step2Choice::DefaultRatio;
    std::string ratioCommon;  // ratio, common part
    std::string ratioSplit;   // ratio, split part
    std::string commonTotal;  // custom common total
    std::string splitTotal;   // custom split total
    bool requiredTotalEnabled = true;
    std::string requiredTotal;       // required total
    std::string allowedError = "5";  // allowed error, percent

    bool customList = false;  // Opt422; Opt421 (C1 within ranges) otherwise
    std::string commonC1Min = "1";
    std::string commonC1Max = "45";
    std::string splitC1Min = "1";
    std::string splitC1Max = "20";
    int candidateCount = 0;  // entries of the candidate list box

    bool userC1 = false;  // Opt52
    std::string commonC1;
    std::string splitC1;
    bool userCodings = false;  // Opt62
    int commonCodingIndex = 0;
    int splitCodingIndex = 0;
    bool userLoops = true;  // Opt72
    std::string commonLoops;
    std::string splitLoops;
    std::string masterLoops;
    std::string slave1Loops;
    std::string slave2Loops;
};

enum class CheckStatus { Passed, Failed, AnsweredNo };

struct CheckOutcome {
    CheckStatus status = CheckStatus::Passed;
    base::Message message;  // Failed: the text for the "错误提示" box
};

// Reads the model facts, listsSaved and the candidate lists from the state and writes the
// derived values into it as it goes (a failed click leaves the values set before the failure).
// The allowed-error question is put to `confirm` (its text in, Yes out as true). Texts read
// without a check of their own are converted directly: a text that is no number, or a number
// beyond 16 bits, throws base::Error.
using Confirm = std::function<bool(const base::Message& question)>;
CheckOutcome CheckRequirements(const RequirementInputs& inputs, WizardState& state,
                               const Confirm& confirm);

// The question asked for an allowed error above 20.
base::Message AllowedErrorQuestion(base::Int16 allowedError);

}  // namespace corvana::engine
