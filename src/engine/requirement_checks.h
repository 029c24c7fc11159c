// The checks the generate button runs on steps 1 to 7 before a search: the first failed check
// ends the click with its message, an allowed error above 20 asks whether to go on, and a click
// that passes leaves in the wizard state exactly the values the search reads.
#pragma once

#include <string>

#include "base/dialogs.h"
#include "engine/wizard_state.h"

namespace corvana::engine {

enum class Step2Choice { DefaultRatio, CustomRatio, CustomCapacities };  // Opt11, Opt12, Opt13

// What the wizard's controls hold at the moment of the click: texts as typed, selected
// positions, which option of each step is selected, and the facts the checks read beside them.
struct RequirementInputs {
    Step2Choice step2 = Step2Choice::DefaultRatio;
    std::string combo2;  // ratio, common part
    std::string combo3;  // ratio, split part
    std::string text1;   // custom common total
    std::string text2;   // custom split total
    bool text4Enabled = true;
    std::string text4;        // required total
    std::string text5 = "5";  // allowed error, percent

    bool customList = false;  // Opt422; Opt421 (C1 within ranges) otherwise
    std::string text6 = "1";
    std::string text7 = "45";
    std::string text8 = "1";
    std::string text9 = "20";
    int listRCount = 0;  // entries of the candidate list box

    bool userC1 = false;  // Opt52
    std::string combo4;
    std::string combo5;
    bool userCodings = false;  // Opt62
    int combo6Index = 0;
    int combo7Index = 0;
    bool userLoops = true;  // Opt72
    std::string combo8;
    std::string combo9;
    std::string combo11;
    std::string combo12;
    std::string combo13;
};

enum class CheckStatus { Passed, Failed, AnsweredNo };

struct CheckOutcome {
    CheckStatus status = CheckStatus::Passed;
    std::string message;  // Failed: the text for the "错误提示" box
};

// Reads the model facts, listsSaved and the candidate lists from the state and writes the
// derived values into it as it goes (a failed click leaves the values set before the failure).
// The allowed-error question goes through dialogs. Texts read without a check of their own are
// converted directly: a text that is no number, or a number beyond 16 bits, throws base::Error.
CheckOutcome CheckRequirements(const RequirementInputs& inputs, WizardState& state,
                               base::Dialogs& dialogs);

// The question asked for an allowed error above 20.
std::string AllowedErrorQuestion(base::Int16 allowedError);

}  // namespace corvana::engine
