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
#include "forms/numeric_input.h"
#include "engine/scheme_params.h"
#include "engine/scheme_search.h"

namespace corvana::forms {

using engine::CheckSplitDecimals;
using engine::CodingTable;
using engine::CodingText;
using engine::DrawingContext;
using engine::RequirementInputs;
using engine::SchemeEntryText;
using engine::SplitDecimals;
using engine::Step2Choice;
using engine::WizardState;
using engine::kCodingCount;
using engine::kSchemeListPrompt;

using base::Error;
using base::ErrorKind;
using base::Int16;
using base::textToInt16;
using base::textToSingle;
using data::CapacityList;
using data::LoopKind;

namespace {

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
    if (entry.find("共补") != std::string::npos)
        return EntryKind::Common;
    if (entry.find("分补") != std::string::npos)
        return EntryKind::Split;
    return EntryKind::None;
}

std::string capacityOf(const std::string& entry, EntryKind kind)
{
    return base::replaceAll(entry, kind == EntryKind::Common ? kCommonPrefix : kSplitPrefix, "");
}

bool anyMissing(const CapacityList& purchasable, const CapacityList& candidates)
{
    const std::vector<std::string> entries = purchasable.entries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const std::string& entry) { return !candidates.contains(entry); });
}

// The controls by id, in the order of their id enums: one table each instead of a switch.
using W = WizardControls;
constexpr OptionControl W::*kOptions[] = {
    &W::opt11, &W::opt12, &W::opt13, &W::opt421, &W::opt422, &W::opt41, &W::opt42,
    &W::opt51, &W::opt52, &W::opt61, &W::opt62,  &W::opt71,  &W::opt72,
};
constexpr ComboControl W::*kCombos[] = {
    &W::combo1, &W::combo2, &W::combo3,  &W::combo4,  &W::combo5,  &W::combo6,  &W::combo7,
    &W::combo8, &W::combo9, &W::combo10, &W::combo11, &W::combo12, &W::combo13,
};
constexpr TextControl W::*kTexts[] = {
    &W::text1, &W::text2, &W::text3, &W::text4, &W::text5,
    &W::text6, &W::text7, &W::text8, &W::text9,
};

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

LibraryLoad FolderLibraryStore::load(Library library)
{
    const std::string path = pathOf(library);
    base::removeStaleTemporaries(data::ProgramFolder(m_programFolder).libraryFolder(),
                                 library == Library::Common ? "gc" : "fc");
    LibraryLoad load;
    try {
        load.list = data::LoadCapacityLibrary(path);
    } catch (const Error& error) {
        load.failure = error;
        load.heldBack = base::pathExists(path);
    }
    m_heldBack[static_cast<int>(library)] = load.heldBack;
    m_known[static_cast<int>(library)] = load.list;
    return load;
}

PurchasableLists FolderLibraryStore::save(const CapacityList& common, const CapacityList& split)
{
    PurchasableLists saved{common, split};
    for (const Library library : {Library::Common, Library::Split}) {
        const int at = static_cast<int>(library);
        if (m_heldBack[at])
            continue;
        CapacityList& list = library == Library::Common ? saved.common : saved.split;
        std::vector<std::string> additions;
        for (std::string& entry : list.entries()) {
            if (!m_known[at].contains(entry))
                additions.push_back(std::move(entry));
        }
        list = data::AddToCapacityLibrary(pathOf(library), m_known[at], additions);
        m_known[at] = list;
    }
    return saved;
}

std::string LibraryNotice(Library library, const LibraryLoad& load)
{
    if (!load.failure)
        return {};
    const char* name = library == Library::Common
                           ? QT_TRANSLATE_NOOP("Engine", "共补电容器容量库（gc）")
                           : QT_TRANSLATE_NOOP("Engine", "分补电容器容量库（fc）");
    const char* notice =
        load.heldBack
            ? QT_TRANSLATE_NOOP("Engine", "%1\n%2未载入，本次运行不使用也不改写这个文件。")
            : QT_TRANSLATE_NOOP("Engine",
                                "%1\n%2不存在，可购买列表中暂无这些容量；"
                                "添加容量后保存时将新建这个文件。");
    return base::FillText(notice, {load.failure->description(), name});
}

WizardForm::WizardForm(std::string programFolder, base::Dialogs& dialogs, LibraryStore& libraries)
    : m_programFolder(std::move(programFolder)), m_dialogs(dialogs), m_libraries(libraries)
{
    controls.combo2.items = numberItems(1, 10);
    controls.combo3.items = numberItems(1, 10);
    controls.combo6.items = codingItems();
    controls.combo7.items = codingItems();
}

// ---- start-up and model pick ----------------------------------------------------------------

void WizardForm::InitWizard()
{
    WizardControls& c = controls;
    state.totalOutputs = 0;
    c.label1Visible = false;
    state.commonTotal = 0;
    state.splitTotal = 0;
    state.ratioCommon = 2;
    state.ratioSplit = 1;
    state.ratioMode = true;
    c.combo2.enabled = c.combo3.enabled = c.text1.enabled = c.text2.enabled = false;
    state.commonOutputsFirst = false;
    state.hasSlaveUnits = false;
    c.masterArrangement = false;
    state.allowedError = 5;

    c.listL.items.clear();
    c.listL.index = -1;
    c.listR.items.clear();
    c.listR.index = -1;
    state.purchasableCommon = state.purchasableSplit = CapacityList();
    state.candidateCommon = state.candidateSplit = CapacityList();

    c.combo1.items.clear();
    c.combo1.index = -1;
    c.combo1.text = kModelPrompt;
    m_models = {};
    m_models = data::ListModelFiles(m_programFolder);
    c.combo1.items = m_models.names();

    // Each library on its own: one that cannot be read leaves the other in use.
    std::string notices = data::ModelFolderNotice(m_models);
    for (const Library library : {Library::Common, Library::Split}) {
        const bool common = library == Library::Common;
        LibraryLoad load = m_libraries.load(library);
        for (const std::string& entry : load.list.entries())
            c.listL.items.push_back(base::FillText(common ? kCommonEntry : kSplitEntry, {entry}));
        (common ? state.purchasableCommon : state.purchasableSplit) = std::move(load.list);
        if (load.failure)
            notices += (notices.empty() ? "" : "\n\n") + LibraryNotice(library, load);
    }
    state.listsSaved = true;
    if (!notices.empty())
        m_dialogs.message(notices, base::kSystemTitle);

    switchEditor(false);
    c.opt52.enabled = c.combo4.enabled = c.combo5.enabled = false;
    c.opt71.enabled = false;
    c.opt72.enabled = true;
    select(OptionId::Opt72);
    c.combo8.enabled = c.combo9.enabled = false;
    c.combo11.enabled = c.combo12.enabled = c.combo13.enabled = false;

    c.text6.text = "1";
    c.text7.text = "45";
    c.text8.text = "1";
    c.text9.text = "20";

    pick(ComboId::Combo6, 0);
    pick(ComboId::Combo7, 0);
    state.commonCodingIndex = 0;
    state.splitCodingIndex = 0;
    CodingTable::standard();
}

void WizardForm::ApplyModel(int position)
{
    WizardControls& c = controls;
    if (position < 0 || position >= static_cast<int>(c.combo1.items.size()))
        throw Error(ErrorKind::InvalidArgument);
    c.combo1.index = position;
    c.combo1.text = c.combo1.items[static_cast<std::size_t>(position)];

    const data::ModelLine model = data::ModelLine::read(
        m_programFolder, m_models, static_cast<Int16>(position), c.combo1.text);

    state.totalOutputs = model.totalOutputs();
    c.label1 = data::ModelWarningText(state.totalOutputs);
    c.label1Visible = true;
    state.commonOnly = model.commonOnly();

    if (model.hasSlaveUnits()) {
        state.hasSlaveUnits = true;
        c.masterArrangement = true;
        for (ComboId unit : {ComboId::Combo11, ComboId::Combo12, ComboId::Combo13}) {
            fillCombo(unit, data::LoopChoices(LoopKind::Master, state.totalOutputs));
            pick(unit, 0);
        }
    } else {
        state.hasSlaveUnits = false;
        c.masterArrangement = false;
    }

    if (c.opt421.selected) {
        c.opt71.enabled = false;
        c.opt72.enabled = true;
        select(OptionId::Opt72);
    } else if (c.opt422.selected) {
        c.opt71.enabled = c.opt72.enabled = true;
    }
    const bool userLoops = c.opt72.selected;
    if (userLoops || c.opt71.selected) {
        c.combo8.enabled = c.combo9.enabled = userLoops;
        c.combo11.enabled = c.combo12.enabled = c.combo13.enabled = userLoops;
    }

    fillCombo(ComboId::Combo8, data::LoopChoices(LoopKind::Common, state.totalOutputs));
    pick(ComboId::Combo8, 0);
    fillCombo(ComboId::Combo9, data::LoopChoices(LoopKind::Split, state.totalOutputs));
    pick(ComboId::Combo9, 0);

    state.commonOutputsFirst = model.commonOutputsFirst();

    clearSchemeList();

    if (state.commonOnly) {
        c.opt11.enabled = c.opt12.enabled = false;
        c.opt13.enabled = true;
        select(OptionId::Opt13);
        c.text2.enabled = false;
        if (c.opt421.selected) {
            c.text8.enabled = c.text9.enabled = false;
            c.text8.text = "1";
            c.text9.text = "25";
        }
        if (c.opt52.selected)
            c.combo5.enabled = false;
        if (c.opt62.selected)
            c.combo7.enabled = false;
        if (c.opt72.selected)
            c.combo9.enabled = false;
    } else {
        c.opt11.enabled = c.opt12.enabled = c.opt13.enabled = true;
        if (c.opt13.selected)
            c.text2.enabled = true;
        if (c.opt421.selected)
            c.text8.enabled = c.text9.enabled = true;
        if (c.opt52.selected)
            c.combo5.enabled = true;
        if (c.opt62.selected)
            c.combo7.enabled = true;
        if (c.opt72.selected)
            c.combo9.enabled = true;
    }

    if (closeDetails)
        closeDetails();
}

// ---- option buttons -------------------------------------------------------------------------

OptionControl& WizardForm::option(OptionId id)
{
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
        case OptionId::Opt11:
        case OptionId::Opt12:
        case OptionId::Opt13:
            return {OptionId::Opt11, OptionId::Opt12, OptionId::Opt13};
        case OptionId::Opt421:
        case OptionId::Opt422:
            return {OptionId::Opt421, OptionId::Opt422};
        case OptionId::Opt41:
        case OptionId::Opt42:
            return {OptionId::Opt41, OptionId::Opt42};
        case OptionId::Opt51:
        case OptionId::Opt52:
            return {OptionId::Opt51, OptionId::Opt52};
        case OptionId::Opt61:
        case OptionId::Opt62:
            return {OptionId::Opt61, OptionId::Opt62};
        case OptionId::Opt71:
        case OptionId::Opt72:
            return {OptionId::Opt71, OptionId::Opt72};
    }
    return {};
}

}  // namespace

void WizardForm::select(OptionId id)
{
    if (option(id).selected)
        return;
    for (OptionId other : groupOf(id))
        option(other).selected = other == id;
    runOptionHandler(id);
}

bool WizardForm::userSelect(OptionId id)
{
    if (!option(id).enabled)
        return false;
    select(id);
    return true;
}

void WizardForm::applyTotal4Rule()
{
    if (!controls.text4.text.empty())
        state.totalCapacity = textToInt16(controls.text4.text);
    else
        controls.text4.text = "0";
}

void WizardForm::runOptionHandler(OptionId id)
{
    WizardControls& c = controls;
    switch (id) {
        case OptionId::Opt11:
            state.ratioCommon = 2;
            state.ratioSplit = 1;
            state.totalCapacity = 0;
            c.combo2.enabled = c.combo3.enabled = c.text1.enabled = c.text2.enabled = false;
            c.text4.enabled = true;
            applyTotal4Rule();
            state.ratioMode = true;
            break;
        case OptionId::Opt12:
            state.totalCapacity = 0;
            pick(ComboId::Combo2, state.ratioCommon - 1);
            pick(ComboId::Combo3, state.ratioSplit - 1);
            c.combo2.enabled = c.combo3.enabled = true;
            c.text1.enabled = c.text2.enabled = false;
            c.text4.enabled = true;
            applyTotal4Rule();
            state.ratioMode = true;
            break;
        case OptionId::Opt13: {
            c.combo2.enabled = c.combo3.enabled = false;
            c.text1.enabled = true;
            if (state.commonOnly) {
                c.text2.enabled = false;
                state.splitTotal = 0;
            } else {
                c.text2.enabled = true;
            }
            state.totalCapacity = base::checkedAdd(state.commonTotal, state.splitTotal);
            c.text1.text = std::to_string(state.commonTotal);
            c.text2.text = std::to_string(state.splitTotal);
            c.text4.enabled = false;
            c.text4.text = std::to_string(state.totalCapacity);
            state.ratioMode = false;
            break;
        }
        case OptionId::Opt421:
            c.text6.enabled = c.text7.enabled = true;
            if (state.commonOnly) {
                c.text8.enabled = c.text9.enabled = false;
                c.text8.text = "1";
                c.text9.text = "25";
            } else {
                c.text8.enabled = c.text9.enabled = true;
            }
            switchEditor(false);
            c.opt51.enabled = true;
            select(OptionId::Opt51);
            c.opt52.enabled = false;
            c.combo4.enabled = c.combo5.enabled = false;
            c.opt71.enabled = false;
            c.opt72.enabled = true;
            select(OptionId::Opt72);
            c.combo8.enabled = c.combo9.enabled = modelChosen();
            c.combo11.enabled = c.combo12.enabled = c.combo13.enabled = modelChosen();
            c.combo9.enabled = !state.commonOnly;
            break;
        case OptionId::Opt422:
            c.text6.enabled = c.text7.enabled = c.text8.enabled = c.text9.enabled = false;
            switchEditor(true);
            c.opt52.enabled = true;
            c.opt71.enabled = true;
            break;
        case OptionId::Opt41: {
            // Whole numbers only for a common capacity: round what the box holds.
            const Int16 whole = base::toInt16(base::leadingNumber(c.text3.text));
            c.text3.text = std::to_string(whole);
            break;
        }
        case OptionId::Opt42:
            break;
        case OptionId::Opt51:
            c.combo4.enabled = c.combo5.enabled = false;
            break;
        case OptionId::Opt52:
            c.combo4.enabled = true;
            c.combo5.enabled = !state.commonOnly;
            if (!state.candidateCommon.empty()) {
                pick(ComboId::Combo4, 0);
                state.commonC1 = textToInt16(c.combo4.text);
            }
            if (!state.candidateSplit.empty()) {
                pick(ComboId::Combo5, 0);
                state.splitC1 = textToSingle(c.combo5.text);
            }
            break;
        case OptionId::Opt61:
            c.combo6.enabled = c.combo7.enabled = false;
            break;
        case OptionId::Opt62:
            c.combo6.enabled = true;
            c.combo7.enabled = !state.commonOnly;
            pick(ComboId::Combo6, 0);
            pick(ComboId::Combo7, 0);
            state.commonCodingIndex = 0;
            state.splitCodingIndex = 0;
            break;
        case OptionId::Opt71:
            c.combo8.enabled = c.combo9.enabled = false;
            c.combo11.enabled = c.combo12.enabled = c.combo13.enabled = false;
            break;
        case OptionId::Opt72:
            if (!modelChosen())
                break;
            c.combo8.enabled = true;
            c.combo9.enabled = !state.commonOnly;
            pick(ComboId::Combo8, 0);
            pick(ComboId::Combo9, 0);
            state.commonLoops = textToInt16(c.combo8.text);
            state.splitLoops = textToInt16(c.combo9.text);
            if (state.hasSlaveUnits) {
                c.combo11.enabled = c.combo12.enabled = c.combo13.enabled = true;
                pick(ComboId::Combo11, 0);
                pick(ComboId::Combo12, 0);
                pick(ComboId::Combo13, 0);
                state.masterLoops = textToInt16(c.combo11.text);
                state.slave1Loops = textToInt16(c.combo12.text);
                state.slave2Loops = textToInt16(c.combo13.text);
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

void WizardForm::fillCombo(ComboId id, const std::vector<std::string>& items)
{
    ComboControl& box = comboRef(id);
    box.items = items;
    box.index = -1;
    box.text.clear();
}

void WizardForm::pick(ComboId id, int index)
{
    if (id == ComboId::Combo1) {
        ApplyModel(index);
        return;
    }
    ComboControl& box = comboRef(id);
    // Like the toolkit, a position that is no entry is an invalid value, not a silent no-op.
    if (index < 0 || index >= static_cast<int>(box.items.size()))
        throw Error(ErrorKind::InvalidArgument);
    box.index = index;
    box.text = box.items[static_cast<std::size_t>(index)];
    runComboHandler(id);
}

bool WizardForm::userPick(ComboId id, int index)
{
    const ComboControl& box = combo(id);
    if (!box.enabled || index < 0 || index >= static_cast<int>(box.items.size()))
        return false;
    pick(id, index);
    return true;
}

void WizardForm::typeComboText(ComboId id, const std::string& text)
{
    ComboControl& box = comboRef(id);
    box.text = text;
    box.index = -1;
}

void WizardForm::runComboHandler(ComboId id)
{
    const WizardControls& c = controls;
    switch (id) {
        case ComboId::Combo2:
            state.ratioCommon = textToInt16(c.combo2.text);
            break;
        case ComboId::Combo3:
            state.ratioSplit = textToInt16(c.combo3.text);
            break;
        case ComboId::Combo4:
            state.commonC1 = textToInt16(c.combo4.text);
            break;
        case ComboId::Combo5:
            state.splitC1 = textToSingle(c.combo5.text);
            break;
        case ComboId::Combo6:
            state.commonCodingIndex = c.combo6.index;
            break;
        case ComboId::Combo7:
            state.splitCodingIndex = c.combo7.index;
            break;
        case ComboId::Combo8:
            state.commonLoops = textToInt16(c.combo8.text);
            break;
        case ComboId::Combo9:
            state.splitLoops = textToInt16(c.combo9.text);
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
    return KeyAccepted(keyRule(box), text(box).text, key);
}

KeyRule WizardForm::keyRule(TextId box) const
{
    KeyRule rule = KeyRule::Digits;
    switch (box) {
        case TextId::Text1:
        case TextId::Text2:
        case TextId::Text4:
        case TextId::Text6:
        case TextId::Text7:
            rule = KeyRule::Digits;
            break;
        case TextId::Text8:
        case TextId::Text9:
            rule = KeyRule::DigitsAndPoint;
            break;
        case TextId::Text3:
            rule = controls.opt41.selected   ? KeyRule::Digits
                   : controls.opt42.selected ? KeyRule::DigitsAndPoint
                                             : KeyRule::NoKeys;
            break;
        case TextId::Text5:
            rule = KeyRule::AtMostThreeDigits;
            break;
    }
    return rule;
}

bool WizardForm::keyPressed(TextId box, char key)
{
    // Read-only first, editable again only for an accepted key: a rejected key leaves the box
    // read-only until the next accepted one.
    TextControl& target = textRef(box);
    target.readOnly = true;
    const bool accepted = acceptsKey(box, key);
    if (accepted)
        target.readOnly = false;
    return accepted;
}

void WizardForm::keyReleased(TextId box)
{
    WizardControls& c = controls;
    switch (box) {
        case TextId::Text1:
            state.commonTotal = valueOrZero(c.text1.text);
            state.totalCapacity = base::checkedAdd(state.commonTotal, state.splitTotal);
            c.text4.text = std::to_string(state.totalCapacity);
            break;
        case TextId::Text2:
            state.splitTotal = valueOrZero(c.text2.text);
            state.totalCapacity = base::checkedAdd(state.commonTotal, state.splitTotal);
            c.text4.text = std::to_string(state.totalCapacity);
            break;
        case TextId::Text4:
            state.totalCapacity = valueOrZero(c.text4.text);
            break;
        case TextId::Text5:
            state.allowedError = valueOrZero(c.text5.text);
            break;
        default:
            break;
    }
}

void WizardForm::setText(TextId box, const std::string& value)
{
    textRef(box).text = value;
}

// ---- capacity list editor -------------------------------------------------------------------

void WizardForm::switchEditor(bool on)
{
    WizardControls& c = controls;
    c.listL.enabled = c.listR.enabled = on;
    c.rOneBtn.enabled = c.rAllBtn.enabled = c.lOneBtn.enabled = c.lAllBtn.enabled = on;
    c.text3.enabled = c.opt41.enabled = c.opt42.enabled = c.command1.enabled = on;
    if (on)
        refreshTransferButtons();
}

void WizardForm::selectPurchasable(int index)
{
    if (index < -1 || index >= static_cast<int>(controls.listL.items.size()))
        throw Error(ErrorKind::InvalidArgument);
    controls.listL.index = index;
}

void WizardForm::selectCandidate(int index)
{
    if (index < -1 || index >= static_cast<int>(controls.listR.items.size()))
        throw Error(ErrorKind::InvalidArgument);
    controls.listR.index = index;
}

void WizardForm::copyEntry(const std::string& entry)
{
    const EntryKind kind = kindOf(entry);
    if (kind == EntryKind::None)
        return;
    const std::string capacity = capacityOf(entry, kind);
    CapacityList& candidates =
        kind == EntryKind::Common ? state.candidateCommon : state.candidateSplit;
    if (candidates.contains(capacity))
        return;
    candidates.append(capacity);
    controls.listR.items.push_back(entry);
}

void WizardForm::clickCopySelected()
{
    const ListControl& list = controls.listL;
    if (!list.items.empty() && list.index >= 0)
        copyEntry(list.items[static_cast<std::size_t>(list.index)]);
    refreshTransferButtons();
    saveCapacityLists();
}

void WizardForm::clickCopyAll()
{
    ListControl& list = controls.listL;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        list.index = static_cast<int>(i);
        copyEntry(list.items[i]);
    }
    refreshTransferButtons();
    saveCapacityLists();
}

void WizardForm::clickRemoveSelected()
{
    ListControl& list = controls.listR;
    const int index = list.index;
    if (!list.items.empty() && index >= 0) {
        const std::string entry = list.items[static_cast<std::size_t>(index)];
        const EntryKind kind = kindOf(entry);
        if (kind != EntryKind::None)
            (kind == EntryKind::Common ? state.candidateCommon : state.candidateSplit)
                .remove(capacityOf(entry, kind));
        list.items.erase(list.items.begin() + index);
        list.index =
            list.items.empty() ? -1 : std::min(index, static_cast<int>(list.items.size()) - 1);
    }
    refreshTransferButtons();
    saveCapacityLists();
}

void WizardForm::clickRemoveAll()
{
    controls.listR.items.clear();
    controls.listR.index = -1;
    state.candidateCommon = CapacityList();
    state.candidateSplit = CapacityList();
    refreshTransferButtons();
    saveCapacityLists();
}

void WizardForm::clickAddCustom()
{
    WizardControls& c = controls;
    const std::string x = c.text3.text;
    if (x.empty()) {
        m_dialogs.message(QT_TRANSLATE_NOOP("Engine", "要添加的自定义容量不能为空！"),
                          base::kSystemTitle);
    } else if (c.opt41.selected) {
        if (!state.purchasableCommon.contains(x)) {
            state.purchasableCommon.append(x);
            c.listL.items.push_back(base::FillText(kCommonEntry, {x}));
        }
    } else if (c.opt42.selected) {
        const SplitDecimals decimals = CheckSplitDecimals(x);
        if (decimals == SplitDecimals::TooManyPoints) {
            m_dialogs.message(QT_TRANSLATE_NOOP("Engine", "请不要输入过多的小数点！"),
                              base::kErrorTitle);
            return;
        }
        if (decimals == SplitDecimals::NotAThird) {
            m_dialogs.message(
                QT_TRANSLATE_NOOP("Engine",
                                  "分补C1容量可以为带小数部分，但是小数部分必须为 33 或 67 ！"),
                base::kErrorTitle);
            return;
        }
        if (!state.purchasableSplit.contains(x)) {
            state.purchasableSplit.append(x);
            c.listL.items.push_back(base::FillText(kSplitEntry, {x}));
        }
    }
    refreshTransferButtons();
    saveCapacityLists();
}

bool WizardForm::anyCopyable() const
{
    return anyMissing(state.purchasableCommon, state.candidateCommon) ||
           anyMissing(state.purchasableSplit, state.candidateSplit);
}

void WizardForm::refreshTransferButtons()
{
    WizardControls& c = controls;
    state.listsSaved = false;
    c.rOneBtn.enabled = c.rAllBtn.enabled = anyCopyable();
    c.lOneBtn.enabled = c.lAllBtn.enabled = !c.listR.items.empty();
}

// The purchasable lists become what the files hold: entries another window added join the end
// of the list box, and an entry gone from a file (edited by hand) leaves it, so that no later
// save takes it for this window's addition and brings it back.
void WizardForm::adoptLibraries(const PurchasableLists& saved)
{
    if (saved.common == state.purchasableCommon && saved.split == state.purchasableSplit)
        return;
    // The list box entries of the capacities of `from` that `in` lacks.
    const auto missing = [](const CapacityList& from, const CapacityList& in, const char* entry) {
        std::vector<std::string> items;
        for (const std::string& capacity : from.entries()) {
            if (!in.contains(capacity))
                items.push_back(base::FillText(entry, {capacity}));
        }
        return items;
    };
    ListControl& listL = controls.listL;
    std::unordered_set<std::string> gone;
    for (std::string& item : missing(state.purchasableCommon, saved.common, kCommonEntry))
        gone.insert(std::move(item));
    for (std::string& item : missing(state.purchasableSplit, saved.split, kSplitEntry))
        gone.insert(std::move(item));
    std::vector<std::string> items;
    int index = -1;
    for (std::size_t i = 0; i < listL.items.size(); ++i) {
        if (gone.count(listL.items[i]) != 0)
            continue;
        if (static_cast<int>(i) == listL.index)
            index = static_cast<int>(items.size());
        items.push_back(std::move(listL.items[i]));
    }
    for (std::string& item : missing(saved.common, state.purchasableCommon, kCommonEntry))
        items.push_back(std::move(item));
    for (std::string& item : missing(saved.split, state.purchasableSplit, kSplitEntry))
        items.push_back(std::move(item));
    listL.items = std::move(items);
    listL.index = index;
    state.purchasableCommon = saved.common;
    state.purchasableSplit = saved.split;
    controls.rOneBtn.enabled = controls.rAllBtn.enabled = anyCopyable();
}

void WizardForm::saveCapacityLists()
{
    adoptLibraries(m_libraries.save(state.purchasableCommon, state.purchasableSplit));
    fillCombo(ComboId::Combo4, {});
    fillCombo(ComboId::Combo5, {});
    if (!state.candidateCommon.empty()) {
        fillCombo(ComboId::Combo4, state.candidateCommon.entries());
        pick(ComboId::Combo4, 0);
        if (controls.opt52.selected)
            state.commonC1 = textToInt16(controls.combo4.text);
    }
    if (!state.candidateSplit.empty()) {
        fillCombo(ComboId::Combo5, state.candidateSplit.entries());
        pick(ComboId::Combo5, 0);
        if (controls.opt52.selected)
            state.splitC1 = textToSingle(controls.combo5.text);
    }
    state.listsSaved = true;
}

// ---- steps 8 and 9 --------------------------------------------------------------------------

void WizardForm::clearSchemeList()
{
    WizardControls& c = controls;
    c.combo10.items.clear();
    c.combo10.index = -1;
    c.combo10.text.clear();
    c.combo10.enabled = false;
    c.command4.enabled = c.command5.enabled = c.command6.enabled = c.command7.enabled = false;
}

void WizardForm::beginRun()
{
    clearSchemeList();
}

void WizardForm::takeRunState(const WizardState& run)
{
    state.commonTotal = run.commonTotal;
    state.splitTotal = run.splitTotal;
    state.commonLoops = run.commonLoops;
    state.splitLoops = run.splitLoops;
    state.schemeEntries = run.schemeEntries;
}

void WizardForm::listSchemes(const std::vector<std::string>& records)
{
    ComboControl& list = controls.combo10;
    list.items.clear();
    for (const std::string& record : records)
        list.items.push_back(SchemeEntryText(record));
    list.index = -1;
    list.text = kSchemeListPrompt;
    list.enabled = true;
}

void WizardForm::pickScheme(int index)
{
    ComboControl& list = controls.combo10;
    list.index = index;
    list.text = index >= 0 && index < static_cast<int>(list.items.size())
                    ? list.items[static_cast<std::size_t>(index)]
                    : std::string();
    controls.command4.enabled = true;
    controls.command7.enabled = false;
}

std::optional<std::string> WizardForm::pickedRecord() const
{
    const int index = controls.combo10.index;
    if (index < 0 || index >= static_cast<int>(state.schemeEntries.size()))
        return std::nullopt;
    return state.schemeEntries[static_cast<std::size_t>(index)];
}

DrawingContext WizardForm::drawingContext(const std::string& modelName) const
{
    return {modelName,         state.totalOutputs, state.hasSlaveUnits, state.commonOutputsFirst,
            state.masterLoops, state.slave1Loops,  state.slave2Loops};
}

void WizardForm::detailsShown()
{
    controls.command5.enabled = controls.command6.enabled = true;
    controls.command7.enabled = false;
}

void WizardForm::detailsClosed()
{
    controls.command5.enabled = controls.command6.enabled = false;
}

// ---- generate button ------------------------------------------------------------------------

RequirementInputs WizardForm::requirementInputs() const
{
    const WizardControls& c = controls;
    RequirementInputs in;
    in.step2 = c.opt13.selected   ? Step2Choice::CustomCapacities
               : c.opt12.selected ? Step2Choice::CustomRatio
                                  : Step2Choice::DefaultRatio;
    in.combo2 = c.combo2.text;
    in.combo3 = c.combo3.text;
    in.text1 = c.text1.text;
    in.text2 = c.text2.text;
    in.text4Enabled = c.text4.enabled;
    in.text4 = c.text4.text;
    in.text5 = c.text5.text;
    in.customList = c.opt422.selected;
    in.text6 = c.text6.text;
    in.text7 = c.text7.text;
    in.text8 = c.text8.text;
    in.text9 = c.text9.text;
    in.listRCount = static_cast<int>(c.listR.items.size());
    in.userC1 = !c.opt51.selected;
    in.combo4 = c.combo4.text;
    in.combo5 = c.combo5.text;
    in.userCodings = !c.opt61.selected;
    in.combo6Index = c.combo6.index;
    in.combo7Index = c.combo7.index;
    in.userLoops = !c.opt71.selected;
    in.combo8 = c.combo8.text;
    in.combo9 = c.combo9.text;
    in.combo11 = c.combo11.text;
    in.combo12 = c.combo12.text;
    in.combo13 = c.combo13.text;
    return in;
}

}  // namespace corvana::forms
