// SPDX-License-Identifier: GPL-3.0-or-later
// corvana-cli generate: a user at the wizard, scripted. The options become picks, option
// buttons and typed keys on the same wizard form the window shows, in the order of the steps;
// then the generate button's checks and search run. Whatever the window's option coupling would
// not let a user do is a bad command line.
#include <algorithm>
#include <optional>
#include <ostream>

#include "apps/cli/cli.h"
#include "apps/cli/cli_options.h"
#include "base/error.h"
#include "base/text_util.h"
#include "base/translatable.h"
#include "engine/coding_table.h"
#include "engine/requirement_checks.h"
#include "engine/scheme_params.h"
#include "engine/scheme_search.h"
#include "forms/numeric_input.h"
#include "forms/wizard_form.h"

namespace corvana::cli {

namespace {

using forms::ComboId;
using forms::OptionId;
using forms::TextId;
using forms::WizardForm;

// The whole UTF-8 character whose first byte is at `at`, for naming it in a message.
std::string characterAt(const std::string& text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0U ? 4 : lead >= 0xE0U ? 3 : lead >= 0xC0U ? 2 : 1;
    return text.substr(at, length);
}

// Where the window's error trap would show a box and let the user carry on, a script has no one
// to read the box: the first run-time error ends the command (exit 4, its description once).
class ScriptedUser {
public:
    explicit ScriptedUser(WizardForm& form) : m_form(form) {}

    void select(OptionId option, const base::Message& why)
    {
        if (!m_form.isEnabled(option))
            throw BadCommandLine{why};
        m_form.select(option);
    }

    // Picks the entry that reads `value`, or types it into the box's field when none does.
    void choose(ComboId id, const std::string& value, const base::Message& what)
    {
        const forms::ComboControl& box = m_form.combo(id);
        if (!box.enabled)
            throw BadCommandLine{CORVANA_TEXT("Cli", "%1 当前不可设置").arg(what)};
        const auto entry = std::find(box.items.begin(), box.items.end(), base::Data(value));
        if (entry == box.items.end()) {
            m_form.typeComboText(id, value);
            return;
        }
        m_form.userPick(id, static_cast<int>(entry - box.items.begin()));
    }

    void pickIndex(ComboId id, int index, const base::Message& what)
    {
        const forms::ComboControl& box = m_form.combo(id);
        if (!box.enabled || index < 0 || index >= static_cast<int>(box.items.size()))
            throw BadCommandLine{CORVANA_TEXT("Cli", "%1 无法选择").arg(what)};
        m_form.userPick(id, index);
    }

    // Selects the box's text and types the keys: each goes through the key filter and is
    // followed by its key release. A person sees the box refuse a key; a script would not, and
    // would plan with another number than it gave (15.0 as 150): a refused key is a bad command
    // line naming the option and the key.
    void type(TextId box, const std::string& keys, const base::Message& what,
              const std::string& option)
    {
        if (!m_form.text(box).enabled)
            throw BadCommandLine{CORVANA_TEXT("Cli", "%1 当前不可输入").arg(what)};
        m_form.setText(box, "");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!m_form.acceptsKey(box, keys[i])) {
                // The allowed-error box refuses a fourth digit for its length, not the digit.
                const std::optional<std::size_t> limit = forms::KeyRuleLength(m_form.keyRule(box));
                if (limit && i >= *limit)
                    throw BadCommandLine{
                        CORVANA_TEXT("Cli", "选项 %1 的值 %2 超出输入框的长度（至多 %3 个字符）")
                            .arg(option)
                            .arg(keys)
                            .arg(std::to_string(*limit))};
                throw BadCommandLine{
                    CORVANA_TEXT("Cli", "选项 %1 的值 %2 含有输入框不接受的字符“%3”")
                        .arg(option)
                        .arg(keys)
                        .arg(characterAt(keys, i))};
            }
            m_form.setText(box, m_form.text(box).text + keys[i]);
            m_form.keyReleased(box);
        }
    }

private:
    WizardForm& m_form;
};

std::vector<std::string> pair(const Options& options, const std::string& name, char separator,
                              std::size_t count)
{
    std::vector<std::string> parts =
        base::splitText(options.value(name), std::string(1, separator));
    if (parts.size() != count)
        throw BadCommandLine{
            CORVANA_TEXT("Cli", "选项 %1 的格式不正确: %2").arg(name).arg(options.value(name))};
    return parts;
}

int codingIndex(const std::string& text)
{
    const int byText = engine::CodingTable::standard().indexOf(text);
    if (byText >= 0)
        return byText;
    if (!text.empty() && text.size() <= 2 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const int index = std::stoi(text);
        if (index < engine::kCodingCount)
            return index;
    }
    throw BadCommandLine{CORVANA_TEXT("Cli", "未知的输出编码: %1").arg(text)};
}

// The candidate capacities of one side, copied from the purchasable list as a user would: an
// entry the library lacks is first added as a custom capacity.
void buildCandidates(WizardForm& form, ScriptedUser& user, const std::string& list, bool common,
                     const std::string& option)
{
    if (list.empty())
        return;
    for (const std::string& capacity : base::splitText(list, ",")) {
        const base::Message entry = forms::CapacityEntry(common, capacity);
        auto position = [&] {
            const auto& items = form.controls.purchasable.items;
            return std::find(items.begin(), items.end(), entry) - items.begin();
        };
        if (position() == static_cast<long>(form.controls.purchasable.items.size())) {
            user.select(common ? OptionId::AddToCommon : OptionId::AddToSplit,
                        CORVANA_TEXT("Cli", "无法添加自定义容量"));
            user.type(TextId::CustomCapacity, capacity, CORVANA_TEXT("Cli", "电容器容量"), option);
            const std::optional<forms::Refusal> refusal = form.clickAddCustom();
            if (position() == static_cast<long>(form.controls.purchasable.items.size())) {
                // The form's refusal says why, when it gave one.
                if (refusal)
                    throw BadCommandLine{
                        (common ? CORVANA_TEXT("Cli", "无法将 %1 添加到可购买的共补容量中: %2")
                                : CORVANA_TEXT("Cli", "无法将 %1 添加到可购买的分补容量中: %2"))
                            .arg(capacity)
                            .arg(refusal->text)};
                throw BadCommandLine{
                    (common ? CORVANA_TEXT("Cli", "无法将 %1 添加到可购买的共补容量中")
                            : CORVANA_TEXT("Cli", "无法将 %1 添加到可购买的分补容量中"))
                        .arg(capacity)};
            }
        }
        form.selectPurchasable(static_cast<int>(position()));
        form.clickCopySelected();
    }
}

void exclusive(const Options& options, const std::string& a, const std::string& b)
{
    if (options.has(a) && options.has(b))
        throw BadCommandLine{CORVANA_TEXT("Cli", "选项 %1 与 %2 不能同时使用").arg(a).arg(b)};
}

}  // namespace

int RunGenerate(const Options& options, const std::string& programFolder, std::ostream& out,
                std::ostream& err)
{
    if (!options.has("--model"))
        throw BadCommandLine{CORVANA_TEXT("Cli", "缺少选项 --model")};
    exclusive(options, "--ratio", "--capacities");
    exclusive(options, "--capacities", "--total");
    const bool customList = options.has("--common-list") || options.has("--split-list");
    if (customList && options.has("--c1-range"))
        throw BadCommandLine{CORVANA_TEXT(
            "Cli", "选项 --c1-range 只用于系统推荐的C1容量区间，不能与自定义列表同时使用")};
    if (!customList && options.has("--c1"))
        throw BadCommandLine{CORVANA_TEXT(
            "Cli", "选项 --c1 只能与自定义列表（--common-list / --split-list）同时使用")};
    if (!customList && options.has("--system-loops"))
        throw BadCommandLine{CORVANA_TEXT(
            "Cli", "选项 --system-loops 只能与自定义列表（--common-list / --split-list）同时使用")};
    exclusive(options, "--system-loops", "--loops");
    exclusive(options, "--system-loops", "--units");

    forms::MemoryLibraryStore libraries(programFolder);
    WizardForm form(programFolder, libraries);
    // A library that could not be read is a notice, as in the window: the run goes on without it.
    if (const base::Message notices = form.InitWizard(); !notices.empty())
        err << options.shown(notices) << '\n';
    ScriptedUser user(form);

    // Step 1.
    const auto& models = form.controls.model.items;
    const auto model =
        std::find(models.begin(), models.end(), base::Data(options.value("--model")));
    if (model == models.end())
        throw BadCommandLine{
            CORVANA_TEXT("Cli", "型号目录中没有该型号: %1").arg(options.value("--model"))};
    form.userPick(ComboId::Model, static_cast<int>(model - models.begin()));
    const bool commonOnly = form.state.commonOnly;

    // Step 2.
    if (options.has("--ratio")) {
        user.select(OptionId::CustomRatio,
                    CORVANA_TEXT("Cli", "该型号仅支持共补，不能设置共补与分补的比例"));
        const std::vector<std::string> parts = pair(options, "--ratio", ':', 2);
        const std::vector<base::Message>& items = form.controls.ratioCommon.items;
        for (std::size_t side = 0; side < 2; ++side) {
            const auto at = std::find(items.begin(), items.end(), base::Data(parts[side]));
            if (at == items.end())
                throw BadCommandLine{CORVANA_TEXT("Cli", "比例的两部分都必须为 1 到 10: %1")
                                         .arg(options.value("--ratio"))};
            user.pickIndex(side == 0 ? ComboId::RatioCommon : ComboId::RatioSplit,
                           static_cast<int>(at - items.begin()), CORVANA_TEXT("Cli", "比例"));
        }
    }
    if (options.has("--capacities")) {
        const std::vector<std::string> parts = pair(options, "--capacities", ',', 2);
        user.select(OptionId::CustomTotals, CORVANA_TEXT("Cli", "无法选择自定义容量"));
        user.type(TextId::CommonTotal, parts[0], CORVANA_TEXT("Cli", "共补总容量"), "--capacities");
        if (!commonOnly)
            user.type(TextId::SplitTotal, parts[1], CORVANA_TEXT("Cli", "分补总容量"),
                      "--capacities");
    }

    // Step 3.
    if (options.has("--total"))
        user.type(TextId::RequiredTotal, options.value("--total"),
                  CORVANA_TEXT("Cli", "补偿总容量（该型号仅支持共补，请用 --capacities）"),
                  "--total");
    if (options.has("--error"))
        user.type(TextId::AllowedError, options.value("--error"),
                  CORVANA_TEXT("Cli", "方案允许误差"), "--error");

    // Step 4.
    if (customList) {
        user.select(OptionId::CustomList, CORVANA_TEXT("Cli", "无法选择自定义列表"));
        if (options.has("--common-list"))
            buildCandidates(form, user, options.value("--common-list"), true, "--common-list");
        if (options.has("--split-list"))
            buildCandidates(form, user, options.value("--split-list"), false, "--split-list");
        // Every list operation saves; with no operation at all the user presses one that does.
        if (!form.state.listsSaved)
            form.clickCopySelected();
    } else if (options.has("--c1-range")) {
        const std::vector<std::string> ranges = pair(options, "--c1-range", ',', 2);
        const TextId boxes[] = {TextId::CommonC1Min, TextId::CommonC1Max, TextId::SplitC1Min,
                                TextId::SplitC1Max};
        for (std::size_t side = 0; side < 2; ++side) {
            const std::vector<std::string> bounds = base::splitText(ranges[side], "-");
            if (bounds.size() != 2)
                throw BadCommandLine{
                    CORVANA_TEXT("Cli", "C1容量区间的格式应为 最小-最大: %1").arg(ranges[side])};
            if (side == 1 && commonOnly)
                break;
            const base::Message what = CORVANA_TEXT("Cli", "C1容量区间");
            user.type(boxes[side * 2], bounds[0], what, "--c1-range");
            user.type(boxes[side * 2 + 1], bounds[1], what, "--c1-range");
        }
    }

    // Step 5.
    if (options.has("--c1")) {
        const std::vector<std::string> parts = pair(options, "--c1", ',', 2);
        user.select(OptionId::UserC1, CORVANA_TEXT("Cli", "无法选择用户自定义C1容量"));
        user.choose(ComboId::CommonC1, parts[0], CORVANA_TEXT("Cli", "共补C1容量"));
        if (!commonOnly)
            user.choose(ComboId::SplitC1, parts[1], CORVANA_TEXT("Cli", "分补C1容量"));
    }

    // Step 6.
    if (options.has("--coding")) {
        const std::vector<std::string> parts = pair(options, "--coding", ',', 2);
        const int common = codingIndex(parts[0]);
        const int split = codingIndex(parts[1]);
        user.select(OptionId::UserCodings, CORVANA_TEXT("Cli", "无法选择用户自定义输出编码"));
        user.pickIndex(ComboId::CommonCoding, common, CORVANA_TEXT("Cli", "共补输出编码"));
        if (!commonOnly)
            user.pickIndex(ComboId::SplitCoding, split, CORVANA_TEXT("Cli", "分补输出编码"));
    }

    // Step 7.
    if (options.has("--system-loops"))
        user.select(OptionId::SystemLoops, CORVANA_TEXT("Cli", "无法选择系统推荐回路"));
    if (options.has("--loops")) {
        const std::vector<std::string> parts = pair(options, "--loops", ',', 2);
        user.choose(ComboId::CommonLoops, parts[0], CORVANA_TEXT("Cli", "共补输出回路"));
        if (!commonOnly)
            user.choose(ComboId::SplitLoops, parts[1], CORVANA_TEXT("Cli", "分补输出回路"));
    }
    if (options.has("--units")) {
        if (!form.controls.masterArrangement)
            throw BadCommandLine{CORVANA_TEXT("Cli", "该型号没有副机，不能设置主副机回路")};
        const std::vector<std::string> parts = pair(options, "--units", ',', 3);
        user.choose(ComboId::MasterLoops, parts[0], CORVANA_TEXT("Cli", "主机回路"));
        user.choose(ComboId::Slave1Loops, parts[1], CORVANA_TEXT("Cli", "副机1回路"));
        user.choose(ComboId::Slave2Loops, parts[2], CORVANA_TEXT("Cli", "副机2回路"));
    }

    // Step 8: the generate button.
    engine::NoPacing pacing;
    // The allowed-error question is answered by --yes.
    const bool yes = options.has("--yes");
    const forms::GenerateOutcome outcome =
        form.generate(pacing, [yes](const base::Message&) { return yes; });
    switch (outcome.status) {
        case forms::GenerateOutcome::Status::CheckFailed:
            err << options.shown(outcome.message) << '\n';
            return kCheckFailed;
        case forms::GenerateOutcome::Status::AnsweredNo:
            err << options.shown(engine::AllowedErrorQuestion(form.state.allowedError)) << '\n';
            return kAnsweredNo;
        case forms::GenerateOutcome::Status::Failed:
            err << options.shown(outcome.error->message()) << '\n';
            return kRuntimeError;
        case forms::GenerateOutcome::Status::NoScheme:
            err << options.shown(engine::kNoSchemeMessage) << '\n';
            return kNoScheme;
        case forms::GenerateOutcome::Status::Abandoned:
        case forms::GenerateOutcome::Status::Cancelled:
        case forms::GenerateOutcome::Status::Listed:
            break;
    }
    // Step 9's list: the schemes' records, or the entries as the list shows them.
    if (options.has("--records")) {
        for (const engine::SchemeParams& scheme : form.state.schemes)
            out << engine::FormatSchemeRecord(scheme) << '\n';
    } else {
        for (const base::Message& entry : form.controls.schemes.items)
            out << options.shown(entry) << '\n';
    }
    return kSuccess;
}

}  // namespace corvana::cli
