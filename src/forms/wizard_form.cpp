// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/wizard_form.h"

#include <algorithm>
#include <unordered_set>

#include "base/error.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "base/text_util.h"
#include "base/translatable.h"
#include "data/model_catalogue.h"
#include "data/program_folder.h"
#include "engine/capacity_arithmetic.h"
#include "engine/coding_table.h"
#include "engine/scheme_params.h"
#include "engine/scheme_search.h"
#include "forms/numeric_input.h"

namespace corvana::forms {

using engine::CheckSplitDecimals;
using engine::CodingTable;
using engine::CodingText;
using engine::DrawingContext;
using engine::kCodingCount;
using engine::kSchemeListPrompt;
using engine::RequirementInputs;
using engine::SchemeEntryText;
using engine::SplitDecimals;
using engine::Step2Choice;
using engine::WizardState;

using base::Error;
using base::ErrorKind;
using base::Int16;
using base::textToInt16;
using base::textToSingle;
using data::CapacityList;
using data::LoopKind;

namespace {

// Each text is wrapped with base::Data, in the order given.
std::vector<base::Message> dataItems(const std::vector<std::string>& texts)
{
    std::vector<base::Message> items;
    items.reserve(texts.size());
    for (const std::string& text : texts)
        items.push_back(base::Data(text));
    return items;
}

// The range is inclusive: (1, 10) gives "1" to "10". A first beyond last gives an empty list.
std::vector<std::string> numberItems(int first, int last)
{
    std::vector<std::string> items;
    for (int n = first; n <= last; ++n)
        items.push_back(std::to_string(n));
    return items;
}

std::vector<std::string> codingItems()
{
    std::vector<std::string> items;
    for (int c = 0; c < kCodingCount; ++c)
        items.push_back(CodingText(c));
    return items;
}

// The integer value of a box that counts as 0 while empty.
Int16 valueOrZero(const std::string& text)
{
    return text.empty() ? 0 : textToInt16(text);
}

enum class EntryKind { None, Common, Split };

// An entry of the list boxes is common when it mentions 共补 anywhere, else split when it
// mentions 分补; its capacity is the text with every prefix removed.
EntryKind kindOf(const std::string& entry)
{
    // 共补 is looked for first, so an entry that mentions both counts as common.
    if (entry.find("共补") != std::string::npos)
        return EntryKind::Common;
    if (entry.find("分补") != std::string::npos)
        return EntryKind::Split;
    return EntryKind::None;
}

std::string capacityOf(const std::string& entry, EntryKind kind)
{
    // Every occurrence of the kind's prefix is removed, not only a leading one.
    return base::replaceAll(entry, kind == EntryKind::Common ? kCommonPrefix : kSplitPrefix, "");
}

// True when some purchasable entry is not yet a candidate, that is, when a copy would add
// something. An empty purchasable list gives false.
bool anyMissing(const CapacityList& purchasable, const CapacityList& candidates)
{
    const std::vector<std::string> entries = purchasable.entries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const std::string& entry) { return !candidates.contains(entry); });
}

// The controls by id, in the order of their id enums: one table each instead of a switch.
using W = WizardControls;
// These tables are indexed by the cast id, so their order must match the declaration order of
// OptionId, ComboId and TextId. A mismatch would quietly read or write another control.
constexpr OptionControl W::*kOptions[] = {
    &W::defaultRatio, &W::customRatio, &W::customTotals, &W::suggestedC1, &W::customList,
    &W::addToCommon,  &W::addToSplit,  &W::systemC1,     &W::userC1,      &W::systemCodings,
    &W::userCodings,  &W::systemLoops, &W::userLoops,
};
constexpr ComboControl W::*kCombos[] = {
    &W::model,        &W::ratioCommon, &W::ratioSplit,  &W::commonC1,   &W::splitC1,
    &W::commonCoding, &W::splitCoding, &W::commonLoops, &W::splitLoops, &W::schemes,
    &W::masterLoops,  &W::slave1Loops, &W::slave2Loops,
};
constexpr TextControl W::*kTexts[] = {
    &W::commonTotal, &W::splitTotal,  &W::customCapacity, &W::requiredTotal, &W::allowedError,
    &W::commonC1Min, &W::commonC1Max, &W::splitC1Min,     &W::splitC1Max,
};

// An index past the table's end throws InvalidArgument rather than reading beyond it.
template <typename Member, std::size_t N>
Member member(Member const (&table)[N], std::size_t index)
{
    if (index >= N)
        throw Error(ErrorKind::InvalidArgument);
    return table[index];
}

}  // namespace

std::string FolderLibraryStore::pathOf(Library library) const
{
    const data::ProgramFolder folder(m_programFolder);
    return library == Library::Common ? folder.commonLibrary() : folder.splitLibrary();
}

// Stale temporaries of this library ("gc" or "fc") are removed before the file is read.
LibraryLoad FolderLibraryStore::load(Library library)
{
    const std::string path = pathOf(library);
    base::removeStaleTemporaries(data::ProgramFolder(m_programFolder).libraryFolder(),
                                 library == Library::Common ? "gc" : "fc");
    LibraryLoad load;
    try {
        load.list = data::LoadCapacityLibrary(path);
    } catch (const Error& error) {
        // On failure the list stays empty. heldBack is set only when the file exists but could not
        // be read, and save then skips that library so the unreadable file is never rewritten. A
        // missing file is not held back, so the first save creates it.
        load.failure = error;
        load.heldBack = base::pathExists(path);
    }
    m_heldBack[static_cast<int>(library)] = load.heldBack;
    // What was loaded becomes the baseline that save compares against, so only entries added since
    // are written.
    m_known[static_cast<int>(library)] = load.list;
    return load;
}

PurchasableLists FolderLibraryStore::save(const CapacityList& common, const CapacityList& split)
{
    PurchasableLists saved{common, split};
    for (const Library library : {Library::Common, Library::Split}) {
        const int at = static_cast<int>(library);
        // A held-back library returns the list it was given and touches no file.
        if (m_heldBack[at])
            continue;
        CapacityList& list = library == Library::Common ? saved.common : saved.split;
        std::vector<std::string> additions;
        for (std::string& entry : list.entries()) {
            if (!m_known[at].contains(entry))
                additions.push_back(std::move(entry));
        }
        // The list AddToCapacityLibrary returns is what the file holds now, entries added by
        // another window included. It replaces both the returned list and the baseline.
        list = data::AddToCapacityLibrary(pathOf(library), m_known[at], additions);
        m_known[at] = list;
    }
    return saved;
}

base::Message LibraryNotice(Library library, const LibraryLoad& load)
{
    // Without a failure the notice is an empty message. Otherwise %1 is the error's message and %2
    // the library's name.
    if (!load.failure)
        return {};
    const base::Message name = library == Library::Common
                                   ? CORVANA_TEXT("Engine", "共补电容器容量库（gc）")
                                   : CORVANA_TEXT("Engine", "分补电容器容量库（fc）");
    const base::Message notice =
        load.heldBack ? CORVANA_TEXT("Engine", "%1\n%2未载入，本次运行不使用也不改写这个文件。")
                      : CORVANA_TEXT("Engine",
                                     "%1\n%2不存在，可购买列表中暂无这些容量；"
                                     "添加容量后保存时将新建这个文件。");
    return notice.arg(load.failure->message()).arg(name);
}

WizardForm::WizardForm(std::string programFolder, LibraryStore& libraries)
    : m_programFolder(std::move(programFolder)), m_libraries(libraries)
{
    // The ratio lists run from 1 to 10, so a ratio n sits at index n - 1.
    controls.ratioCommon.items = dataItems(numberItems(1, 10));
    controls.ratioSplit.items = dataItems(numberItems(1, 10));
    controls.commonCoding.items = dataItems(codingItems());
    controls.splitCoding.items = dataItems(codingItems());
}

// ---- start-up and model pick ----------------------------------------------------------------

base::Message WizardForm::InitWizard()
{
    WizardControls& c = controls;
    state.totalOutputs = 0;
    c.hardwareWarningVisible = false;
    state.commonTotal = 0;
    state.splitTotal = 0;
    // The default ratio is 2 to 1, common to split, and the allowed error starts at 5.
    state.ratioCommon = 2;
    state.ratioSplit = 1;
    state.ratioMode = true;
    c.ratioCommon.enabled = c.ratioSplit.enabled = c.commonTotal.enabled = c.splitTotal.enabled =
        false;
    state.commonOutputsFirst = false;
    state.hasSlaveUnits = false;
    c.masterArrangement = false;
    state.allowedError = 5;

    c.purchasable.items.clear();
    c.purchasable.index = -1;
    c.candidates.items.clear();
    c.candidates.index = -1;
    state.purchasableCommon = state.purchasableSplit = CapacityList();
    state.candidateCommon = state.candidateSplit = CapacityList();

    c.model.items.clear();
    c.model.index = -1;
    c.model.field = kModelPrompt;
    // The list is cleared first, so that if ListModelFiles throws, no earlier list remains beside
    // the emptied model box.
    m_models = {};
    m_models = data::ListModelFiles(m_programFolder);
    c.model.items = dataItems(m_models.names());

    // Each library on its own: one that cannot be read leaves the other in use.
    std::vector<base::Message> notices;
    if (base::Message folder = data::ModelFolderNotice(m_models); !folder.empty())
        notices.push_back(std::move(folder));
    // Common entries enter the purchasable box first, then split ones. A library that fails still
    // adds its notice, and the other is loaded and used.
    for (const Library library : {Library::Common, Library::Split}) {
        const bool common = library == Library::Common;
        LibraryLoad load = m_libraries.load(library);
        for (const std::string& entry : load.list.entries())
            c.purchasable.items.push_back(CapacityEntry(common, entry));
        (common ? state.purchasableCommon : state.purchasableSplit) = std::move(load.list);
        if (load.failure)
            notices.push_back(LibraryNotice(library, load));
    }
    // The lists match the files just read, so nothing needs saving yet.
    state.listsSaved = true;

    switchEditor(false);
    c.userC1.enabled = c.commonC1.enabled = c.splitC1.enabled = false;
    c.systemLoops.enabled = false;
    c.userLoops.enabled = true;
    // select returns at once when UserLoops is already selected, so on a repeated start-up its
    // handler does not run again.
    select(OptionId::UserLoops);
    c.commonLoops.enabled = c.splitLoops.enabled = false;
    c.masterLoops.enabled = c.slave1Loops.enabled = c.slave2Loops.enabled = false;

    c.commonC1Min.text = "1";
    c.commonC1Max.text = "45";
    c.splitC1Min.text = "1";
    c.splitC1Max.text = "20";

    // pick runs the combo handler, which already writes index 0 into the coding indexes; the two
    // lines below set the same value.
    pick(ComboId::CommonCoding, 0);
    pick(ComboId::SplitCoding, 0);
    state.commonCodingIndex = 0;
    state.splitCodingIndex = 0;
    CodingTable::standard();
    return base::Message::Joined(std::move(notices), "\n\n");
}

void WizardForm::ApplyModel(int position)
{
    WizardControls& c = controls;
    // A position outside the model list throws InvalidArgument before anything changes.
    if (position < 0 || position >= static_cast<int>(c.model.items.size()))
        throw Error(ErrorKind::InvalidArgument);
    c.model.index = position;
    c.model.field = c.model.items[static_cast<std::size_t>(position)];

    // The model line is read before any state is written, so a read that throws leaves state as it
    // was.
    const data::ModelLine model = data::ModelLine::read(
        m_programFolder, m_models, static_cast<Int16>(position), c.model.text());

    state.totalOutputs = model.totalOutputs();
    c.hardwareWarning = data::ModelWarningText(state.totalOutputs);
    c.hardwareWarningVisible = true;
    state.commonOnly = model.commonOnly();

    if (model.hasSlaveUnits()) {
        state.hasSlaveUnits = true;
        c.masterArrangement = true;
        // Each unit box is filled from the master loop choices for this model's outputs, and its
        // first entry is picked. Those picks change no state: the values are read when the
        // generate button builds its inputs.
        for (ComboId unit : {ComboId::MasterLoops, ComboId::Slave1Loops, ComboId::Slave2Loops}) {
            fillCombo(unit, data::LoopChoices(LoopKind::Master, state.totalOutputs));
            pick(unit, 0);
        }
    } else {
        state.hasSlaveUnits = false;
        c.masterArrangement = false;
    }

    // With suggested C1 only user loops can be chosen. With a custom list both loop options are
    // offered.
    if (c.suggestedC1.selected) {
        c.systemLoops.enabled = false;
        c.userLoops.enabled = true;
        select(OptionId::UserLoops);
    } else if (c.customList.selected) {
        c.systemLoops.enabled = c.userLoops.enabled = true;
    }
    const bool userLoops = c.userLoops.selected;
    // The loop boxes follow the loop option only when one of the two is selected.
    if (userLoops || c.systemLoops.selected) {
        c.commonLoops.enabled = c.splitLoops.enabled = userLoops;
        c.masterLoops.enabled = c.slave1Loops.enabled = c.slave2Loops.enabled = userLoops;
    }

    // Refilling and picking the first entry updates state.commonLoops and state.splitLoops through
    // the combo handler, for the new model's outputs.
    fillCombo(ComboId::CommonLoops, data::LoopChoices(LoopKind::Common, state.totalOutputs));
    pick(ComboId::CommonLoops, 0);
    fillCombo(ComboId::SplitLoops, data::LoopChoices(LoopKind::Split, state.totalOutputs));
    pick(ComboId::SplitLoops, 0);

    state.commonOutputsFirst = model.commonOutputsFirst();

    // Schemes listed for the previous model are cleared, along with their buttons.
    clearSchemeList();

    if (state.commonOnly) {
        c.defaultRatio.enabled = c.customRatio.enabled = false;
        c.customTotals.enabled = true;
        // If CustomTotals was already selected, select skips its handler, which is why the split
        // total box is disabled explicitly on the next line.
        select(OptionId::CustomTotals);
        c.splitTotal.enabled = false;
        if (c.suggestedC1.selected) {
            c.splitC1Min.enabled = c.splitC1Max.enabled = false;
            // A common-only model resets the split C1 range to 1–25, where start-up set 1–20.
            c.splitC1Min.text = "1";
            c.splitC1Max.text = "25";
        }
        if (c.userC1.selected)
            c.splitC1.enabled = false;
        if (c.userCodings.selected)
            c.splitCoding.enabled = false;
        if (c.userLoops.selected)
            c.splitLoops.enabled = false;
    } else {
        c.defaultRatio.enabled = c.customRatio.enabled = c.customTotals.enabled = true;
        if (c.customTotals.selected)
            c.splitTotal.enabled = true;
        if (c.suggestedC1.selected)
            c.splitC1Min.enabled = c.splitC1Max.enabled = true;
        if (c.userC1.selected)
            c.splitC1.enabled = true;
        if (c.userCodings.selected)
            c.splitCoding.enabled = true;
        if (c.userLoops.selected)
            c.splitLoops.enabled = true;
    }

    // closeDetails is called only when it has been set.
    if (closeDetails)
        closeDetails();
}

// ---- option buttons -------------------------------------------------------------------------

OptionControl& WizardForm::option(OptionId id)
{
    // The const overload does the lookup. Casting the constness away is sound because controls
    // belongs to this non-const form.
    return const_cast<OptionControl&>(static_cast<const WizardForm*>(this)->option(id));
}

const OptionControl& WizardForm::option(OptionId id) const
{
    return controls.*member(kOptions, static_cast<std::size_t>(id));
}

bool WizardForm::isSelected(OptionId id) const
{
    return option(id).selected;
}
bool WizardForm::isEnabled(OptionId id) const
{
    return option(id).enabled;
}

namespace {

// The options that share a frame: selecting one clears the others.
std::vector<OptionId> groupOf(OptionId id)
{
    switch (id) {
        case OptionId::DefaultRatio:
        case OptionId::CustomRatio:
        case OptionId::CustomTotals:
            return {OptionId::DefaultRatio, OptionId::CustomRatio, OptionId::CustomTotals};
        case OptionId::SuggestedC1:
        case OptionId::CustomList:
            return {OptionId::SuggestedC1, OptionId::CustomList};
        case OptionId::AddToCommon:
        case OptionId::AddToSplit:
            return {OptionId::AddToCommon, OptionId::AddToSplit};
        case OptionId::SystemC1:
        case OptionId::UserC1:
            return {OptionId::SystemC1, OptionId::UserC1};
        case OptionId::SystemCodings:
        case OptionId::UserCodings:
            return {OptionId::SystemCodings, OptionId::UserCodings};
        case OptionId::SystemLoops:
        case OptionId::UserLoops:
            return {OptionId::SystemLoops, OptionId::UserLoops};
    }
    return {};
}

}  // namespace

void WizardForm::select(OptionId id)
{
    // Selecting the option already selected changes nothing and does not rerun its handler.
    if (option(id).selected)
        return;
    // Every option in the frame is set, the chosen one true and the others false, before the
    // handler runs.
    for (OptionId other : groupOf(id))
        option(other).selected = other == id;
    runOptionHandler(id);
}

bool WizardForm::userSelect(OptionId id)
{
    // A disabled option is refused with false, as a click on a disabled button would be.
    if (!option(id).enabled)
        return false;
    select(id);
    return true;
}

void WizardForm::applyTotal4Rule()
{
    // A non-empty box becomes the required total. An empty box is shown as "0" while totalCapacity
    // keeps its value.
    if (!controls.requiredTotal.text.empty())
        state.totalCapacity = textToInt16(controls.requiredTotal.text);
    else
        controls.requiredTotal.text = "0";
}

void WizardForm::runOptionHandler(OptionId id)
{
    WizardControls& c = controls;
    switch (id) {
        case OptionId::DefaultRatio:
            state.ratioCommon = 2;
            state.ratioSplit = 1;
            state.totalCapacity = 0;
            c.ratioCommon.enabled = c.ratioSplit.enabled = c.commonTotal.enabled =
                c.splitTotal.enabled = false;
            c.requiredTotal.enabled = true;
            applyTotal4Rule();
            state.ratioMode = true;
            break;
        case OptionId::CustomRatio:
            state.totalCapacity = 0;
            // The ratio is picked at index ratio - 1, so ratio 2 picks "2" at index 1. The combo
            // handler then writes the ratio back from that text.
            pick(ComboId::RatioCommon, state.ratioCommon - 1);
            pick(ComboId::RatioSplit, state.ratioSplit - 1);
            c.ratioCommon.enabled = c.ratioSplit.enabled = true;
            c.commonTotal.enabled = c.splitTotal.enabled = false;
            c.requiredTotal.enabled = true;
            applyTotal4Rule();
            state.ratioMode = true;
            break;
        case OptionId::CustomTotals: {
            c.ratioCommon.enabled = c.ratioSplit.enabled = false;
            c.commonTotal.enabled = true;
            if (state.commonOnly) {
                c.splitTotal.enabled = false;
                state.splitTotal = 0;
            } else {
                c.splitTotal.enabled = true;
            }
            // The required total becomes common plus split, summed through base::checkedAdd, and
            // is shown in the disabled required-total box.
            state.totalCapacity = base::checkedAdd(state.commonTotal, state.splitTotal);
            c.commonTotal.text = std::to_string(state.commonTotal);
            c.splitTotal.text = std::to_string(state.splitTotal);
            c.requiredTotal.enabled = false;
            c.requiredTotal.text = std::to_string(state.totalCapacity);
            state.ratioMode = false;
            break;
        }
        case OptionId::SuggestedC1:
            c.commonC1Min.enabled = c.commonC1Max.enabled = true;
            if (state.commonOnly) {
                c.splitC1Min.enabled = c.splitC1Max.enabled = false;
                c.splitC1Min.text = "1";
                c.splitC1Max.text = "25";
            } else {
                c.splitC1Min.enabled = c.splitC1Max.enabled = true;
            }
            switchEditor(false);
            c.systemC1.enabled = true;
            // Suggested C1 leaves only the system C1 option, so select runs its handler, which
            // disables both C1 boxes.
            select(OptionId::SystemC1);
            c.userC1.enabled = false;
            c.commonC1.enabled = c.splitC1.enabled = false;
            c.systemLoops.enabled = false;
            c.userLoops.enabled = true;
            select(OptionId::UserLoops);
            // The loop boxes open only once a model is chosen; the split loops box then follows
            // whether the model has split outputs.
            c.commonLoops.enabled = c.splitLoops.enabled = modelChosen();
            c.masterLoops.enabled = c.slave1Loops.enabled = c.slave2Loops.enabled = modelChosen();
            c.splitLoops.enabled = !state.commonOnly;
            break;
        case OptionId::CustomList:
            c.commonC1Min.enabled = c.commonC1Max.enabled = c.splitC1Min.enabled =
                c.splitC1Max.enabled = false;
            switchEditor(true);
            c.userC1.enabled = true;
            c.systemLoops.enabled = true;
            break;
        case OptionId::AddToCommon: {
            // Whole numbers only for a common capacity: round what the box holds.
            const Int16 whole = base::toInt16(base::leadingNumber(c.customCapacity.text));
            c.customCapacity.text = std::to_string(whole);
            break;
        }
        case OptionId::AddToSplit:
            break;
        case OptionId::SystemC1:
            c.commonC1.enabled = c.splitC1.enabled = false;
            break;
        case OptionId::UserC1:
            c.commonC1.enabled = true;
            c.splitC1.enabled = !state.commonOnly;
            // A C1 box is picked only when its candidate list is non-empty, since an empty box
            // would make pick throw. Otherwise the C1 in state keeps its value.
            if (!state.candidateCommon.empty()) {
                pick(ComboId::CommonC1, 0);
                state.commonC1 = textToInt16(c.commonC1.text());
            }
            if (!state.candidateSplit.empty()) {
                pick(ComboId::SplitC1, 0);
                state.splitC1 = textToSingle(c.splitC1.text());
            }
            break;
        case OptionId::SystemCodings:
            c.commonCoding.enabled = c.splitCoding.enabled = false;
            break;
        case OptionId::UserCodings:
            c.commonCoding.enabled = true;
            c.splitCoding.enabled = !state.commonOnly;
            // Choosing user codings resets both codings to the first entry.
            pick(ComboId::CommonCoding, 0);
            pick(ComboId::SplitCoding, 0);
            state.commonCodingIndex = 0;
            state.splitCodingIndex = 0;
            break;
        case OptionId::SystemLoops:
            c.commonLoops.enabled = c.splitLoops.enabled = false;
            c.masterLoops.enabled = c.slave1Loops.enabled = c.slave2Loops.enabled = false;
            break;
        case OptionId::UserLoops:
            // Without a model the loop boxes are empty and a pick would throw, so nothing changes.
            if (!modelChosen())
                break;
            c.commonLoops.enabled = true;
            c.splitLoops.enabled = !state.commonOnly;
            pick(ComboId::CommonLoops, 0);
            pick(ComboId::SplitLoops, 0);
            state.commonLoops = textToInt16(c.commonLoops.text());
            state.splitLoops = textToInt16(c.splitLoops.text());
            // The master and slave unit boxes are picked and read only for a model with slave
            // units.
            if (state.hasSlaveUnits) {
                c.masterLoops.enabled = c.slave1Loops.enabled = c.slave2Loops.enabled = true;
                pick(ComboId::MasterLoops, 0);
                pick(ComboId::Slave1Loops, 0);
                pick(ComboId::Slave2Loops, 0);
                state.masterLoops = textToInt16(c.masterLoops.text());
                state.slave1Loops = textToInt16(c.slave1Loops.text());
                state.slave2Loops = textToInt16(c.slave2Loops.text());
            }
            break;
    }
}

// ---- combo boxes ----------------------------------------------------------------------------

ComboControl& WizardForm::comboRef(ComboId id)
{
    return const_cast<ComboControl&>(combo(id));
}

const ComboControl& WizardForm::combo(ComboId id) const
{
    return controls.*member(kCombos, static_cast<std::size_t>(id));
}

// Filling resets the selection and clears the field but runs no handler, so state keeps the value
// of the previous entry until something is picked.
void WizardForm::fillCombo(ComboId id, const std::vector<std::string>& items)
{
    ComboControl& box = comboRef(id);
    box.items = dataItems(items);
    box.index = -1;
    box.field = {};
}

void WizardForm::pick(ComboId id, int index)
{
    // A model pick goes through ApplyModel, which checks the position itself.
    if (id == ComboId::Model) {
        ApplyModel(index);
        return;
    }
    ComboControl& box = comboRef(id);
    // Like the toolkit, a position that is no entry is an invalid value, not a silent no-op.
    if (index < 0 || index >= static_cast<int>(box.items.size()))
        throw Error(ErrorKind::InvalidArgument);
    box.index = index;
    box.field = box.items[static_cast<std::size_t>(index)];
    runComboHandler(id);
}

bool WizardForm::userPick(ComboId id, int index)
{
    const ComboControl& box = combo(id);
    // A disabled box or a position out of range is refused with false instead of throwing.
    if (!box.enabled || index < 0 || index >= static_cast<int>(box.items.size()))
        return false;
    pick(id, index);
    return true;
}

void WizardForm::typeComboText(ComboId id, const std::string& text)
{
    ComboControl& box = comboRef(id);
    // Typed text clears the selection and runs no handler, so state is unchanged;
    // requirementInputs reads the typed text.
    box.field = base::Data(text);
    box.index = -1;
}

void WizardForm::runComboHandler(ComboId id)
{
    const WizardControls& c = controls;
    switch (id) {
        case ComboId::RatioCommon:
            state.ratioCommon = textToInt16(c.ratioCommon.text());
            break;
        case ComboId::RatioSplit:
            state.ratioSplit = textToInt16(c.ratioSplit.text());
            break;
        case ComboId::CommonC1:
            state.commonC1 = textToInt16(c.commonC1.text());
            break;
        case ComboId::SplitC1:
            state.splitC1 = textToSingle(c.splitC1.text());
            break;
        case ComboId::CommonCoding:
            state.commonCodingIndex = c.commonCoding.index;
            break;
        case ComboId::SplitCoding:
            state.splitCodingIndex = c.splitCoding.index;
            break;
        case ComboId::CommonLoops:
            state.commonLoops = textToInt16(c.commonLoops.text());
            break;
        case ComboId::SplitLoops:
            state.splitLoops = textToInt16(c.splitLoops.text());
            break;
        default:
            break;  // Combo11 … Combo13 are read by the generate button only
    }
}

// ---- numeric boxes --------------------------------------------------------------------------

TextControl& WizardForm::textRef(TextId id)
{
    return const_cast<TextControl&>(text(id));
}

const TextControl& WizardForm::text(TextId id) const
{
    return controls.*member(kTexts, static_cast<std::size_t>(id));
}

bool WizardForm::acceptsKey(TextId box, char key) const
{
    return acceptsKey(box, text(box).text, key);
}

bool WizardForm::acceptsKey(TextId box, const std::string& held, char key) const
{
    return KeyAccepted(keyRule(box), held, key);
}

KeyRule WizardForm::keyRule(TextId box) const
{
    KeyRule rule = KeyRule::Digits;
    switch (box) {
        case TextId::CommonTotal:
        case TextId::SplitTotal:
        case TextId::RequiredTotal:
        case TextId::CommonC1Min:
        case TextId::CommonC1Max:
            rule = KeyRule::Digits;
            break;
        case TextId::SplitC1Min:
        case TextId::SplitC1Max:
            rule = KeyRule::DigitsAndPoint;
            break;
        case TextId::CustomCapacity:
            // The custom capacity box takes whole numbers while adding to common, a decimal point
            // too while adding to split, and no keys when neither is selected.
            rule = controls.addToCommon.selected  ? KeyRule::Digits
                   : controls.addToSplit.selected ? KeyRule::DigitsAndPoint
                                                  : KeyRule::NoKeys;
            break;
        case TextId::AllowedError:
            rule = KeyRule::AtMostThreeDigits;
            break;
    }
    return rule;
}

void WizardForm::keyReleased(TextId box)
{
    WizardControls& c = controls;
    switch (box) {
        case TextId::CommonTotal:
            // An empty total box counts as 0. The required total is recomputed and mirrored into
            // its box on each key release.
            state.commonTotal = valueOrZero(c.commonTotal.text);
            state.totalCapacity = base::checkedAdd(state.commonTotal, state.splitTotal);
            c.requiredTotal.text = std::to_string(state.totalCapacity);
            break;
        case TextId::SplitTotal:
            state.splitTotal = valueOrZero(c.splitTotal.text);
            state.totalCapacity = base::checkedAdd(state.commonTotal, state.splitTotal);
            c.requiredTotal.text = std::to_string(state.totalCapacity);
            break;
        case TextId::RequiredTotal:
            state.totalCapacity = valueOrZero(c.requiredTotal.text);
            break;
        case TextId::AllowedError:
            state.allowedError = valueOrZero(c.allowedError.text);
            break;
        default:
            break;
    }
}

void WizardForm::setText(TextId box, const std::string& value)
{
    // Only the text changes; state follows on the next keyRelease for that box.
    textRef(box).text = value;
}

// ---- capacity list editor -------------------------------------------------------------------

void WizardForm::switchEditor(bool on)
{
    WizardControls& c = controls;
    c.purchasable.enabled = c.candidates.enabled = on;
    c.copySelected.enabled = c.copyAll.enabled = c.removeSelected.enabled = c.removeAll.enabled =
        on;
    c.customCapacity.enabled = c.addToCommon.enabled = c.addToSplit.enabled = c.addCustom.enabled =
        on;
    // Turning the editor on sets the transfer buttons from the lists, which also marks the lists
    // unsaved. Turning it off disables them all.
    if (on)
        refreshTransferButtons();
}

void WizardForm::selectPurchasable(int index)
{
    // -1 means that no entry is selected.
    if (index < -1 || index >= static_cast<int>(controls.purchasable.items.size()))
        throw Error(ErrorKind::InvalidArgument);
    controls.purchasable.index = index;
}

void WizardForm::selectCandidate(int index)
{
    if (index < -1 || index >= static_cast<int>(controls.candidates.items.size()))
        throw Error(ErrorKind::InvalidArgument);
    controls.candidates.index = index;
}

void WizardForm::copyEntry(const base::Message& entry)
{
    const EntryKind kind = kindOf(entry.text());
    // An entry that names neither kind is ignored, and so is a capacity already among the
    // candidates. The candidate box gets the entry as it was shown, prefix and all.
    if (kind == EntryKind::None)
        return;
    const std::string capacity = capacityOf(entry.text(), kind);
    CapacityList& candidates =
        kind == EntryKind::Common ? state.candidateCommon : state.candidateSplit;
    if (candidates.contains(capacity))
        return;
    candidates.append(capacity);
    controls.candidates.items.push_back(entry);
}

void WizardForm::clickCopySelected()
{
    const ListControl& list = controls.purchasable;
    if (!list.items.empty() && list.index >= 0)
        copyEntry(list.items[static_cast<std::size_t>(list.index)]);
    refreshTransferButtons();
    saveCapacityLists();
}

void WizardForm::clickCopyAll()
{
    ListControl& list = controls.purchasable;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        // The selection moves to each entry in turn and ends on the last one.
        list.index = static_cast<int>(i);
        copyEntry(list.items[i]);
    }
    refreshTransferButtons();
    saveCapacityLists();
}

void WizardForm::clickRemoveSelected()
{
    ListControl& list = controls.candidates;
    const int index = list.index;
    if (!list.items.empty() && index >= 0) {
        const std::string entry = list.items[static_cast<std::size_t>(index)].text();
        const EntryKind kind = kindOf(entry);
        if (kind != EntryKind::None)
            (kind == EntryKind::Common ? state.candidateCommon : state.candidateSplit)
                .remove(capacityOf(entry, kind));
        list.items.erase(list.items.begin() + index);
        // The selection stays at the same position, or moves to the new last entry. For example,
        // removing index 2 of 3 entries leaves index min(2, 1) = 1.
        list.index =
            list.items.empty() ? -1 : std::min(index, static_cast<int>(list.items.size()) - 1);
    }
    refreshTransferButtons();
    saveCapacityLists();
}

void WizardForm::clickRemoveAll()
{
    controls.candidates.items.clear();
    controls.candidates.index = -1;
    state.candidateCommon = CapacityList();
    state.candidateSplit = CapacityList();
    refreshTransferButtons();
    saveCapacityLists();
}

std::optional<Refusal> WizardForm::clickAddCustom()
{
    WizardControls& c = controls;
    const std::string x = c.customCapacity.text;
    // An empty box is refused, and the lists are saved as after any other click.
    std::optional<Refusal> refusal;
    // An empty box is refused, yet the lists are still saved below. The two split refusals return
    // before saving, so nothing is added or saved.
    if (x.empty()) {
        refusal =
            Refusal{CORVANA_TEXT("Engine", "要添加的自定义容量不能为空！"), base::kSystemTitle};
    } else if (c.addToCommon.selected) {
        // A capacity already purchasable is not added twice. With neither add option selected
        // nothing is added, but the lists are still saved.
        if (!state.purchasableCommon.contains(x)) {
            state.purchasableCommon.append(x);
            c.purchasable.items.push_back(CapacityEntry(true, x));
        }
    } else if (c.addToSplit.selected) {
        const SplitDecimals decimals = CheckSplitDecimals(x);
        if (decimals == SplitDecimals::TooManyPoints)
            return Refusal{CORVANA_TEXT("Engine", "请不要输入过多的小数点！"), base::kErrorTitle};
        if (decimals == SplitDecimals::NotAThird)
            return Refusal{
                CORVANA_TEXT("Engine",
                             "分补C1容量可以为带小数部分，但是小数部分必须为 33 或 67 ！"),
                base::kErrorTitle};
        if (!state.purchasableSplit.contains(x)) {
            state.purchasableSplit.append(x);
            c.purchasable.items.push_back(CapacityEntry(false, x));
        }
    }
    refreshTransferButtons();
    saveCapacityLists();
    return refusal;
}

bool WizardForm::anyCopyable() const
{
    return anyMissing(state.purchasableCommon, state.candidateCommon) ||
           anyMissing(state.purchasableSplit, state.candidateSplit);
}

void WizardForm::refreshTransferButtons()
{
    WizardControls& c = controls;
    // Marks the lists unsaved until saveCapacityLists has written them.
    state.listsSaved = false;
    c.copySelected.enabled = c.copyAll.enabled = anyCopyable();
    c.removeSelected.enabled = c.removeAll.enabled = !c.candidates.items.empty();
}

// The purchasable lists become what the files hold: entries another window added join the end
// of the list box, and an entry gone from a file (edited by hand) leaves it, so that no later
// save takes it for this window's addition and brings it back.
void WizardForm::adoptLibraries(const PurchasableLists& saved)
{
    // When the saved lists equal the shown ones, the box and its selection stay as they are.
    if (saved.common == state.purchasableCommon && saved.split == state.purchasableSplit)
        return;
    // The list box entries of the capacities of `from` that `in` lacks.
    const auto missing = [](const CapacityList& from, const CapacityList& in, bool common) {
        std::vector<base::Message> items;
        for (const std::string& capacity : from.entries()) {
            if (!in.contains(capacity))
                items.push_back(CapacityEntry(common, capacity));
        }
        return items;
    };
    ListControl& purchasable = controls.purchasable;
    // Box entries whose capacity a file no longer holds are dropped. Kept entries keep their
    // order, and the selection follows its entry. For example, with entries for common 10, split 5
    // and common 20, the third selected, and a file that no longer holds common 10, the box keeps
    // split 5 and common 20 with selection 1; a selected entry that is dropped leaves no
    // selection.
    std::unordered_set<std::string> gone;
    for (const base::Message& item : missing(state.purchasableCommon, saved.common, true))
        gone.insert(item.text());
    for (const base::Message& item : missing(state.purchasableSplit, saved.split, false))
        gone.insert(item.text());
    std::vector<base::Message> items;
    int index = -1;
    for (std::size_t i = 0; i < purchasable.items.size(); ++i) {
        if (gone.count(purchasable.items[i].text()) != 0)
            continue;
        if (static_cast<int>(i) == purchasable.index)
            index = static_cast<int>(items.size());
        items.push_back(std::move(purchasable.items[i]));
    }
    // Capacities the files gained are added at the end, common ones first.
    for (base::Message& item : missing(saved.common, state.purchasableCommon, true))
        items.push_back(std::move(item));
    for (base::Message& item : missing(saved.split, state.purchasableSplit, false))
        items.push_back(std::move(item));
    purchasable.items = std::move(items);
    purchasable.index = index;
    state.purchasableCommon = saved.common;
    state.purchasableSplit = saved.split;
    controls.copySelected.enabled = controls.copyAll.enabled = anyCopyable();
}

void WizardForm::saveCapacityLists()
{
    // The files are written first and the box adopts what they hold. Only then are the C1 boxes
    // rebuilt from the candidates.
    adoptLibraries(m_libraries.save(state.purchasableCommon, state.purchasableSplit));
    // Both C1 boxes are emptied first, so an emptied candidate list leaves an empty box. Each
    // non-empty list is refilled and its first entry picked, and that pick updates the C1 in state
    // through the combo handler.
    fillCombo(ComboId::CommonC1, {});
    fillCombo(ComboId::SplitC1, {});
    if (!state.candidateCommon.empty()) {
        fillCombo(ComboId::CommonC1, state.candidateCommon.entries());
        pick(ComboId::CommonC1, 0);
        if (controls.userC1.selected)
            state.commonC1 = textToInt16(controls.commonC1.text());
    }
    if (!state.candidateSplit.empty()) {
        fillCombo(ComboId::SplitC1, state.candidateSplit.entries());
        pick(ComboId::SplitC1, 0);
        if (controls.userC1.selected)
            state.splitC1 = textToSingle(controls.splitC1.text());
    }
    state.listsSaved = true;
}

// ---- steps 8 and 9 --------------------------------------------------------------------------

void WizardForm::clearSchemeList()
{
    WizardControls& c = controls;
    c.schemes.items.clear();
    c.schemes.index = -1;
    c.schemes.field = {};
    c.schemes.enabled = false;
    // Without a scheme list, none of the scheme buttons can act.
    c.viewDetails.enabled = c.savePicture.enabled = c.printScheme.enabled = c.download.enabled =
        false;
}

GenerateOutcome WizardForm::generate(engine::SearchPacing& pacing, const engine::Confirm& confirm,
                                     const std::function<bool()>& abandoned)
{
    using Status = GenerateOutcome::Status;
    // The requirement check runs first. A failure returns its message and a "no" answer returns
    // nothing; neither starts a search.
    const engine::CheckOutcome outcome =
        engine::CheckRequirements(requirementInputs(), state, confirm);
    if (outcome.status == engine::CheckStatus::Failed)
        return {Status::CheckFailed, outcome.message, std::nullopt};
    if (outcome.status == engine::CheckStatus::AnsweredNo)
        return {Status::AnsweredNo, {}, std::nullopt};
    // The search runs on a copy, so a run abandoned while it worked leaves the form's state
    // untouched.
    WizardState run = state;
    engine::SearchResult result = engine::GenerateSchemes(run, pacing);
    if (abandoned && abandoned())
        return {Status::Abandoned, {}, std::nullopt};
    // The run's totals, loops and schemes are taken back even when the search then failed or was
    // cancelled.
    takeRunState(run);
    switch (result.status) {
        case engine::SearchStatus::Failed:
            return {Status::Failed, {}, std::move(result.error)};
        case engine::SearchStatus::Cancelled:
            return {Status::Cancelled, {}, std::nullopt};
        case engine::SearchStatus::Completed:
            break;
    }
    if (result.schemes.empty())
        return {Status::NoScheme, {}, std::nullopt};
    listSchemes(result.schemes);
    return {Status::Listed, {}, std::nullopt};
}

void WizardForm::beginRun()
{
    clearSchemeList();
}

void WizardForm::takeRunState(const WizardState& run)
{
    // Only these five fields are copied from the run; every other field of state keeps the form's
    // value.
    state.commonTotal = run.commonTotal;
    state.splitTotal = run.splitTotal;
    state.commonLoops = run.commonLoops;
    state.splitLoops = run.splitLoops;
    state.schemes = run.schemes;
}

void WizardForm::listSchemes(const std::vector<engine::SchemeParams>& schemes)
{
    ComboControl& list = controls.schemes;
    list.items.clear();
    // The entries follow the order of the schemes, which pickedScheme relies on when it indexes
    // state.schemes by the box's position.
    for (const engine::SchemeParams& scheme : schemes)
        list.items.push_back(SchemeEntryText(scheme));
    list.index = -1;
    list.field = kSchemeListPrompt;
    list.enabled = true;
}

void WizardForm::pickScheme(int index)
{
    ComboControl& list = controls.schemes;
    list.index = index;
    // A position that is no entry leaves an empty field. View details is still enabled and
    // download is disabled.
    list.field = index >= 0 && index < static_cast<int>(list.items.size())
                     ? list.items[static_cast<std::size_t>(index)]
                     : base::Message();
    controls.viewDetails.enabled = true;
    controls.download.enabled = false;
}

std::optional<engine::SchemeParams> WizardForm::pickedScheme() const
{
    const int index = controls.schemes.index;
    // No scheme is answered when nothing is picked or the position lies past the stored schemes.
    if (index < 0 || index >= static_cast<int>(state.schemes.size()))
        return std::nullopt;
    return state.schemes[static_cast<std::size_t>(index)];
}

DrawingContext WizardForm::drawingContext(const std::string& modelName) const
{
    return {modelName,         state.totalOutputs, state.hasSlaveUnits, state.commonOutputsFirst,
            state.masterLoops, state.slave1Loops,  state.slave2Loops};
}

void WizardForm::detailsShown()
{
    // Saving and printing open only while the details are shown.
    controls.savePicture.enabled = controls.printScheme.enabled = true;
    controls.download.enabled = false;
}

void WizardForm::detailsClosed()
{
    controls.savePicture.enabled = controls.printScheme.enabled = false;
}

// ---- generate button ------------------------------------------------------------------------

RequirementInputs WizardForm::requirementInputs() const
{
    const WizardControls& c = controls;
    RequirementInputs in;
    // Custom totals wins over custom ratio, which wins over the default ratio.
    in.step2 = c.customTotals.selected  ? Step2Choice::CustomCapacities
               : c.customRatio.selected ? Step2Choice::CustomRatio
                                        : Step2Choice::DefaultRatio;
    // The inputs are the controls' texts rather than state, so text typed into a combo box is what
    // gets checked.
    in.ratioCommon = c.ratioCommon.text();
    in.ratioSplit = c.ratioSplit.text();
    in.commonTotal = c.commonTotal.text;
    in.splitTotal = c.splitTotal.text;
    in.requiredTotalEnabled = c.requiredTotal.enabled;
    in.requiredTotal = c.requiredTotal.text;
    in.allowedError = c.allowedError.text;
    in.customList = c.customList.selected;
    in.commonC1Min = c.commonC1Min.text;
    in.commonC1Max = c.commonC1Max.text;
    in.splitC1Min = c.splitC1Min.text;
    in.splitC1Max = c.splitC1Max.text;
    in.candidateCount = static_cast<int>(c.candidates.items.size());
    // User C1, codings and loops count as chosen whenever the system option is not selected,
    // including when neither option is.
    in.userC1 = !c.systemC1.selected;
    in.commonC1 = c.commonC1.text();
    in.splitC1 = c.splitC1.text();
    in.userCodings = !c.systemCodings.selected;
    in.commonCodingIndex = c.commonCoding.index;
    in.splitCodingIndex = c.splitCoding.index;
    in.userLoops = !c.systemLoops.selected;
    in.commonLoops = c.commonLoops.text();
    in.splitLoops = c.splitLoops.text();
    in.masterLoops = c.masterLoops.text();
    in.slave1Loops = c.slave1Loops.text();
    in.slave2Loops = c.slave2Loops.text();
    return in;
}

}  // namespace corvana::forms
