// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/wizard_steps.h"

#include <algorithm>

#include "base/error.h"

namespace corvana::project {

using forms::ComboId;
using forms::OptionId;
using forms::TextId;
using forms::WizardForm;

namespace {

// Returns the index of the first item whose text equals the given text, or -1 when no item
// matches; with duplicate texts the earliest one wins.
int EntryOf(const std::vector<base::Message>& items, const std::string& text)
{
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const base::Message& item) { return item.text() == text; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// The entry with the text picked, else the text typed into the field; an empty text leaves the
// box as the handlers before left it.
void PickText(WizardForm& form, ComboId id, const std::string& text)
{
    // Nothing runs when the box already shows the text, so its change handlers fire only for a
    // real change.
    if (text.empty() || form.combo(id).text() == text)
        return;
    // An entry's index is used to pick it; a text with no matching entry is typed into the field
    // instead.
    const int entry = EntryOf(form.combo(id).items, text);
    if (entry >= 0)
        form.pick(id, entry);
    else
        form.typeComboText(id, text);
}

// Typed, so that the box's key-release update runs.
void TypeText(WizardForm& form, TextId id, const std::string& text)
{
    form.setText(id, text);
    form.keyReleased(id);
}

// Empties the candidate lists and copies each saved candidate back, in saved order, from the
// purchasable list. A capacity missing from that list is first added through the custom-capacity
// editor.
void RestoreCandidates(WizardForm& form, const WizardSteps& steps)
{
    form.clickRemoveAll();
    const auto add = [&](bool common, const std::string& capacity) {
        // The entry is looked up by the same text the purchasable list shows for this side and
        // capacity.
        const std::string entry = forms::CapacityEntry(common, capacity).text();
        int at = EntryOf(form.controls.purchasable.items, entry);
        if (at < 0) {
            // The side option is chosen before adding, so the custom capacity goes to the same
            // library it came from.
            form.select(common ? OptionId::AddToCommon : OptionId::AddToSplit);
            form.setText(TextId::CustomCapacity, capacity);
            if (form.clickAddCustom())
                return;  // a capacity the editor refuses stays out, as it would by hand
            // The index is looked up again after the add. If the entry is still missing, nothing
            // is copied for this candidate.
            at = EntryOf(form.controls.purchasable.items, entry);
            if (at < 0)
                return;
        }
        form.selectPurchasable(at);
        form.clickCopySelected();
    };
    for (const WizardSteps::Candidate& candidate : steps.candidates)
        add(candidate.common, candidate.capacity);
    // The custom field is emptied so the last capacity typed for an add does not stay in it.
    form.setText(TextId::CustomCapacity, "");
}

}  // namespace

// Reads every step's controls into a WizardSteps; the form itself is left unchanged.
WizardSteps CaptureWizard(const WizardForm& form)
{
    const forms::WizardControls& c = form.controls;
    WizardSteps steps;
    // The model is stored only when an entry is picked. An empty model makes RestoreWizard leave
    // the box alone.
    if (c.model.index >= 0)
        steps.model = c.model.text();
    // Custom totals is checked before custom ratio; when neither is selected the ratio counts as
    // the default.
    steps.ratio = c.customTotals.selected  ? WizardSteps::Ratio::Totals
                  : c.customRatio.selected ? WizardSteps::Ratio::Custom
                                           : WizardSteps::Ratio::Default;
    steps.ratioCommon = c.ratioCommon.text();
    steps.ratioSplit = c.ratioSplit.text();
    steps.commonTotal = c.commonTotal.text;
    steps.splitTotal = c.splitTotal.text;
    steps.requiredTotal = c.requiredTotal.text;
    steps.allowedError = c.allowedError.text;
    steps.c1FromList = c.customList.selected;
    steps.commonC1Min = c.commonC1Min.text;
    steps.commonC1Max = c.commonC1Max.text;
    steps.splitC1Min = c.splitC1Min.text;
    steps.splitC1Max = c.splitC1Max.text;
    for (const base::Message& item : c.candidates.items) {
        const std::string entry = item.text();
        // Each candidate entry is matched against both side prefixes, and the prefix is stripped
        // to leave the capacity. An entry with neither prefix is not kept.
        for (const bool common : {true, false}) {
            const std::string prefix = common ? forms::kCommonPrefix : forms::kSplitPrefix;
            if (entry.rfind(prefix, 0) == 0)
                steps.candidates.push_back({common, entry.substr(prefix.size())});
        }
    }
    steps.userC1 = c.userC1.selected;
    steps.commonC1 = c.commonC1.text();
    steps.splitC1 = c.splitC1.text();
    steps.userCodings = c.userCodings.selected;
    steps.commonCoding = c.commonCoding.text();
    steps.splitCoding = c.splitCoding.text();
    steps.userLoops = c.userLoops.selected;
    steps.commonLoops = c.commonLoops.text();
    steps.splitLoops = c.splitLoops.text();
    steps.masterLoops = c.masterLoops.text();
    steps.slave1Loops = c.slave1Loops.text();
    steps.slave2Loops = c.slave2Loops.text();
    // The schemes while the list shows them: a run begun since has none to keep.
    if (!c.schemes.items.empty()) {
        steps.schemes = form.state.schemes;
        // An index outside the stored schemes leaves nothing picked.
        if (c.schemes.index >= 0 && c.schemes.index < static_cast<int>(steps.schemes.size()))
            steps.picked = c.schemes.index;
        // Units' loops are kept only when the state reports slave units, so runUnits stays empty
        // otherwise.
        if (form.state.hasSlaveUnits)
            steps.runUnits = {form.state.masterLoops, form.state.slave1Loops,
                              form.state.slave2Loops};
    }
    return steps;
}

void RestoreWizard(WizardForm& form, const WizardSteps& steps)
{
    forms::WizardControls& c = form.controls;
    if (!steps.model.empty()) {
        const int model = EntryOf(c.model.items, steps.model);
        // The model check comes before any other step, so an unknown model throws while the form
        // is still untouched.
        if (model < 0)
            throw base::Error(base::ErrorKind::InvalidValue,
                              CORVANA_TEXT("Project", "%1：%2")
                                  .arg(std::string("wizard.model"))
                                  .arg(CORVANA_TEXT("Project", "没有型号“%1”").arg(steps.model)));
        form.pick(ComboId::Model, model);
    }

    // Step 2 and 3. The totals' boxes are read by the option's handler, so they follow it.
    switch (steps.ratio) {
        case WizardSteps::Ratio::Default:
            form.select(OptionId::DefaultRatio);
            break;
        case WizardSteps::Ratio::Custom:
            form.select(OptionId::CustomRatio);
            PickText(form, ComboId::RatioCommon, steps.ratioCommon);
            PickText(form, ComboId::RatioSplit, steps.ratioSplit);
            break;
        case WizardSteps::Ratio::Totals:
            // The option is selected only while enabled. The totals are typed either way, and the
            // split total only when its box is enabled.
            if (c.customTotals.enabled)
                form.select(OptionId::CustomTotals);
            TypeText(form, TextId::CommonTotal, steps.commonTotal);
            if (c.splitTotal.enabled)
                TypeText(form, TextId::SplitTotal, steps.splitTotal);
            break;
    }
    // The required total is typed only when its box is enabled; the allowed error is always typed.
    if (c.requiredTotal.enabled)
        TypeText(form, TextId::RequiredTotal, steps.requiredTotal);
    TypeText(form, TextId::AllowedError, steps.allowedError);

    // Step 4.
    if (steps.c1FromList) {
        form.select(OptionId::CustomList);
        // The list option is selected first, then the candidate lists are rebuilt.
        RestoreCandidates(form, steps);
    } else {
        form.select(OptionId::SuggestedC1);
        for (const auto& [id, text] : {std::pair{TextId::CommonC1Min, &steps.commonC1Min},
                                       std::pair{TextId::CommonC1Max, &steps.commonC1Max},
                                       std::pair{TextId::SplitC1Min, &steps.splitC1Min},
                                       std::pair{TextId::SplitC1Max, &steps.splitC1Max}}) {
            // Bounds whose boxes are disabled after the option is chosen keep what the form shows.
            if (form.text(id).enabled)
                form.setText(id, *text);
        }
    }

    // Steps 5 to 7: an option the step offers, then its lists.
    const auto choose = [&](bool user, OptionId system, OptionId userOption) {
        // Selects the wanted option when it is enabled, then reports whether the user option is
        // actually selected. The user lists are filled only then, whatever was saved.
        const OptionId id = user ? userOption : system;
        if (form.isEnabled(id))
            form.select(id);
        return form.isSelected(userOption);
    };
    if (choose(steps.userC1, OptionId::SystemC1, OptionId::UserC1)) {
        PickText(form, ComboId::CommonC1, steps.commonC1);
        PickText(form, ComboId::SplitC1, steps.splitC1);
    }
    if (choose(steps.userCodings, OptionId::SystemCodings, OptionId::UserCodings)) {
        PickText(form, ComboId::CommonCoding, steps.commonCoding);
        PickText(form, ComboId::SplitCoding, steps.splitCoding);
    }
    if (choose(steps.userLoops, OptionId::SystemLoops, OptionId::UserLoops)) {
        PickText(form, ComboId::CommonLoops, steps.commonLoops);
        PickText(form, ComboId::SplitLoops, steps.splitLoops);
    }
    // The units' boxes are read by the generate button and the sheet, whatever the option.
    if (c.masterArrangement) {
        PickText(form, ComboId::MasterLoops, steps.masterLoops);
        PickText(form, ComboId::Slave1Loops, steps.slave1Loops);
        PickText(form, ComboId::Slave2Loops, steps.slave2Loops);
    }

    // Step 9: the last run's list, as a run leaves it.
    if (!steps.schemes.empty()) {
        // The run is begun before the schemes are put back, and the list is then shown from the
        // same saved schemes.
        form.beginRun();
        form.state.schemes = steps.schemes;
        form.listSchemes(steps.schemes);
        // The sheet takes the units' loops the run was given, not what the boxes show since.
        if (steps.runUnits) {
            form.state.masterLoops = (*steps.runUnits)[0];
            form.state.slave1Loops = (*steps.runUnits)[1];
            form.state.slave2Loops = (*steps.runUnits)[2];
        }
        // The saved scheme is picked last, after the list and the run's loops are in place.
        if (steps.picked)
            form.pickScheme(*steps.picked);
    }
}

}  // namespace corvana::project
