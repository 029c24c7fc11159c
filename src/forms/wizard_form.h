// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard's steps 1 to 7 as values: what each control holds (texts, entries, selections,
// enabled states) and the handlers that couple them — start-up, the model pick, the option
// buttons, the value combo boxes, the numeric boxes' key filter and key-release updates, and
// the capacity list editor. The wizard window mirrors these controls; corvana-cli drives the
// same form, so both derive the search's inputs by the same code.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/box_titles.h"
#include "base/error.h"
#include "base/message.h"
#include "base/translatable.h"
#include "data/capacity_list.h"
#include "data/model_catalogue.h"
#include "engine/requirement_checks.h"
#include "engine/scheme_params.h"
#include "engine/scheme_search.h"
#include "engine/wizard_state.h"
#include "forms/numeric_input.h"

namespace corvana::forms {

struct OptionControl {
    bool selected = false;
    bool enabled = true;
};

struct TextControl {
    std::string text;
    bool enabled = true;
};

struct ComboControl {
    std::vector<base::Message> items;
    int index = -1;       // the picked entry, -1 when none (also after typing into the field)
    base::Message field;  // what the field shows: the picked entry, a prompt, or what was typed
    bool enabled = true;

    // The field as the form's rules read it.
    std::string text() const { return field.text(); }
};

struct ListControl {
    std::vector<base::Message> items;
    int index = -1;
    bool enabled = true;
};

struct ButtonControl {
    bool enabled = true;
};

// The controls by what they hold; the comment names each one's object name in the window (what
// tests and screen readers find it by). The order is the object names' order.
// clang-format off
enum class OptionId {
    DefaultRatio, CustomRatio, CustomTotals,  // step 2: Opt11, Opt12, Opt13
    SuggestedC1, CustomList,                  // step 4: Opt421 (C1 within ranges), Opt422
    AddToCommon, AddToSplit,                  // list editor: Opt41, Opt42
    SystemC1, UserC1,                         // step 5: Opt51, Opt52
    SystemCodings, UserCodings,               // step 6: Opt61, Opt62
    SystemLoops, UserLoops,                   // step 7: Opt71, Opt72
};

enum class TextId {
    CommonTotal, SplitTotal,     // step 2, custom capacities: Text1, Text2 (all three phases)
    CustomCapacity,              // list editor: Text3
    RequiredTotal, AllowedError, // step 3: Text4, Text5 (percent)
    CommonC1Min, CommonC1Max,    // step 4, C1 ranges: Text6, Text7
    SplitC1Min, SplitC1Max,      //                    Text8, Text9
};

enum class ComboId {
    Model,                                  // step 1: Combo1
    RatioCommon, RatioSplit,                // step 2: Combo2, Combo3
    CommonC1, SplitC1,                      // step 5: Combo4, Combo5
    CommonCoding, SplitCoding,              // step 6: Combo6, Combo7
    CommonLoops, SplitLoops,                // step 7: Combo8, Combo9
    Schemes,                                // step 9: Combo10
    MasterLoops, Slave1Loops, Slave2Loops,  // step 7, units: Combo11, Combo12, Combo13
};
// clang-format on

inline const base::Message kModelPrompt = CORVANA_TEXT("Engine", "请选择补偿器型号");
inline constexpr const char* kCommonPrefix = "共补-";
inline constexpr const char* kSplitPrefix = "分补-";
// A purchasable capacity's entry in the list boxes: the prefix and the capacity.
inline base::Message CapacityEntry(bool common, std::string capacity)
{
    return (common ? CORVANA_TEXT("Engine", "共补-%1") : CORVANA_TEXT("Engine", "分补-%1"))
        .arg(std::move(capacity));
}
inline constexpr char kBackspace = '\b';

// The controls of steps 1 to 9 that the form's handlers read or change, in their design state
// (before start-up runs).
struct WizardControls {
    ComboControl model{{}, -1, kModelPrompt, true};
    base::Message hardwareWarning;  // the red hardware warning
    bool hardwareWarningVisible = false;
    bool masterArrangement = false;  // step 7 shows the unit loop combo boxes

    OptionControl defaultRatio{true, true};
    OptionControl customRatio;
    OptionControl customTotals;
    ComboControl ratioCommon;
    ComboControl ratioSplit;
    TextControl commonTotal;
    TextControl splitTotal;
    TextControl requiredTotal;
    TextControl allowedError{"5"};

    OptionControl suggestedC1{true, true};
    OptionControl customList;
    TextControl commonC1Min;
    TextControl commonC1Max;
    TextControl splitC1Min;
    TextControl splitC1Max;
    ListControl purchasable;
    ListControl candidates;
    ButtonControl copySelected;
    ButtonControl copyAll;
    ButtonControl removeSelected;
    ButtonControl removeAll;
    TextControl customCapacity;
    OptionControl addToCommon{true, true};
    OptionControl addToSplit;
    ButtonControl addCustom;

    OptionControl systemC1{true, true};
    OptionControl userC1;
    ComboControl commonC1{{}, -1, {}, false};
    ComboControl splitC1{{}, -1, {}, false};
    OptionControl systemCodings{true, true};
    OptionControl userCodings;
    ComboControl commonCoding{{}, -1, {}, false};
    ComboControl splitCoding{{}, -1, {}, false};
    OptionControl systemLoops{true, false};
    OptionControl userLoops{false, false};
    ComboControl commonLoops{{}, -1, {}, false};
    ComboControl splitLoops{{}, -1, {}, false};
    ComboControl masterLoops{{}, -1, {}, false};
    ComboControl slave1Loops{{}, -1, {}, false};
    ComboControl slave2Loops{{}, -1, {}, false};

    ComboControl schemes{{}, -1, {}, false};
    ButtonControl viewDetails{false};
    ButtonControl savePicture{false};
    ButtonControl printScheme{false};
    ButtonControl download{false};
};

enum class Library { Common, Split };  // CCP/CCDB/gc, CCP/CCDB/fc

// One library as start-up found it.
struct LibraryLoad {
    data::CapacityList list;             // empty when it could not be read
    std::optional<base::Error> failure;  // why it could not be read
    // The file exists but could not be read: it is not in use and no save writes it, since
    // replacing a file nobody has read would lose what it holds.
    bool heldBack = false;
};

struct PurchasableLists {
    data::CapacityList common;
    data::CapacityList split;
};

// Where the wizard's purchasable lists come from at start-up and go after every change.
class LibraryStore {
public:
    virtual ~LibraryStore() = default;
    virtual LibraryLoad load(Library library) = 0;
    // Saves gc, then fc, and returns what they hold afterwards: another program on the same
    // folder may have added entries since. A library held back at load is left as it is.
    virtual PurchasableLists save(const data::CapacityList& common,
                                  const data::CapacityList& split) = 0;
};

// The library files CCP/CCDB/gc and fc of a program folder.
class FolderLibraryStore : public LibraryStore {
public:
    explicit FolderLibraryStore(std::string programFolder)
        : m_programFolder(std::move(programFolder))
    {
    }
    // Also removes the temporary files a killed save left beside the library.
    LibraryLoad load(Library library) override;
    // Two windows on one folder each add to the files, never write their whole lists over
    // them: what a window holds beyond what it last read or wrote is its addition, applied to
    // the file as it is now (data::AddToCapacityLibrary).
    PurchasableLists save(const data::CapacityList& common,
                          const data::CapacityList& split) override;

private:
    std::string pathOf(Library library) const;

    std::string m_programFolder;
    bool m_heldBack[2] = {false, false};
    data::CapacityList m_known[2];  // each file as this program last read or wrote it
};

// Reads the program folder's libraries but keeps every change in memory: corvana-cli plans with
// candidate lists it is given and never rewrites the user's libraries.
class MemoryLibraryStore : public FolderLibraryStore {
public:
    using FolderLibraryStore::FolderLibraryStore;
    PurchasableLists save(const data::CapacityList& common,
                          const data::CapacityList& split) override
    {
        return {common, split};
    }
};

// The notice start-up shows for a library that could not be read: the error, which library is
// not in use, and what a save will do with its file.
base::Message LibraryNotice(Library library, const LibraryLoad& load);

// A click the form refused, as the box the window shows for it.
struct Refusal {
    base::Message text;
    base::Message title;
};

// How a press of the generate button ended.
struct GenerateOutcome {
    enum class Status {
        CheckFailed,  // a requirement check failed: `message` says why
        AnsweredNo,   // the allowed-error question was answered No
        Abandoned,    // the window gave the run up while it waited (a model pick, closing)
        Cancelled,    // the progress panel's cancel
        Failed,       // the search's run-time error: `error`
        NoScheme,     // no scheme meets the requirement
        Listed,       // the schemes are listed in step 9
    };
    Status status = Status::Listed;
    base::Message message;
    std::optional<base::Error> error;
};

// Every handler throws base::Error where the window's error trap would step in; what it changed
// before the error stays changed.
class WizardForm {
public:
    WizardForm(std::string programFolder, LibraryStore& libraries);

    WizardControls controls;
    engine::WizardState state;
    // Called when picking a model closes the details window.
    std::function<void()> closeDetails;

    // Start-up: lists the models, loads both libraries, sets the steps' start states. A library
    // that cannot be read ends nothing: the wizard starts without it. Returns the notices of
    // what start-up left out (model files that are no models, libraries not in use), one box's
    // text; empty when there are none.
    base::Message InitWizard();
    // A model picked in Combo1 (by its catalogue position).
    void ApplyModel(int position);

    // Selecting an option that is not yet selected runs its handler, from code as from the user;
    // selecting a selected one runs nothing. userSelect refuses a disabled option.
    void select(OptionId id);
    bool userSelect(OptionId id);
    bool isSelected(OptionId id) const;
    bool isEnabled(OptionId id) const;

    // Giving a combo box an entry runs its click handler; userPick refuses a disabled box or a
    // position that is no entry. Typing into a box's field leaves no entry picked.
    void pick(ComboId id, int index);
    bool userPick(ComboId id, int index);
    void typeComboText(ComboId id, const std::string& text);
    const ComboControl& combo(ComboId id) const;

    // The key filter of the numeric boxes: whether the box takes the character in its present
    // state, or once it holds `held` (what stays of it when a selection is typed over). A refused
    // character is dropped and the box stays as editable as before: Delete, cut and paste keep
    // working after a stray key.
    bool acceptsKey(TextId box, char key) const;
    bool acceptsKey(TextId box, const std::string& held, char key) const;
    // The rule the key filter applies to the box in its present state.
    KeyRule keyRule(TextId box) const;
    // The key-release update of Text1, Text2, Text4 and Text5 (nothing for the others).
    void keyReleased(TextId box);
    void setText(TextId box, const std::string& value);
    const TextControl& text(TextId id) const;

    // The list editor's buttons.
    void selectPurchasable(int index);
    void selectCandidate(int index);
    void clickCopySelected();    // ">"
    void clickCopyAll();         // ">>"
    void clickRemoveSelected();  // "<"
    void clickRemoveAll();       // "<<"
    // "添加": why it refused the capacity in the box, if it did.
    std::optional<Refusal> clickAddCustom();

    // Step 8, the generate button: the requirement checks (their question goes to `confirm`),
    // the search on a copy of the state, then what the run set taken back and the
    // schemes listed. The copy keeps what the search reads fixed while handlers run during its
    // waits (a model pick, a loop combo box); `abandoned` says after the search whether the
    // window gave the run up meanwhile, and then nothing of it is taken.
    GenerateOutcome generate(engine::SearchPacing& pacing, const engine::Confirm& confirm,
                             const std::function<bool()>& abandoned = {});

    // Steps 8 and 9. A run begins: the previous run's schemes can no longer be opened. The
    // search works on a copy of the state; when it ends, the form takes back what it set (the
    // totals it derived, the loops it chose, the schemes) and lists one entry per scheme.
    void beginRun();
    void takeRunState(const engine::WizardState& run);
    void listSchemes(const std::vector<engine::SchemeParams>& schemes);
    // A scheme entry picked in Combo10 ("查看详情" on, "下载方案" off).
    void pickScheme(int index);
    // The scheme of the picked entry; none when the list's field holds typed text.
    std::optional<engine::SchemeParams> pickedScheme() const;
    // What the sheet of a scheme of this run is drawn with besides the scheme.
    engine::DrawingContext drawingContext(const std::string& modelName) const;
    // The details window opened ("保存图片", "打印方案" on) or closed (off).
    void detailsShown();
    void detailsClosed();

    // What the generate button reads from the controls.
    engine::RequirementInputs requirementInputs() const;
    bool modelChosen() const { return controls.model.index >= 0; }

private:
    OptionControl& option(OptionId id);
    const OptionControl& option(OptionId id) const;
    ComboControl& comboRef(ComboId id);
    TextControl& textRef(TextId id);
    void runOptionHandler(OptionId id);
    void runComboHandler(ComboId id);
    void fillCombo(ComboId id, const std::vector<std::string>& items);
    void applyTotal4Rule();
    void switchEditor(bool on);
    void copyEntry(const base::Message& entry);
    bool anyCopyable() const;
    void refreshTransferButtons();
    void saveCapacityLists();
    void adoptLibraries(const PurchasableLists& saved);
    void clearSchemeList();

    std::string m_programFolder;
    LibraryStore& m_libraries;
    data::ModelFolderListing m_models;  // the files Combo1's entries were listed from
};

}  // namespace corvana::forms
