// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/project_file.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/error.h"
#include "base/message.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "engine/scheme_search.h"
#include "engineering/value_ranges.h"

namespace corvana::project {

using base::Message;
using engineering::ValueRange;
using Json = nlohmann::ordered_json;

// Equality over the nine title-block texts compared here. A field added to TitleBlock but not
// listed here would let two blocks that differ only in that field compare equal.
bool TitleBlock::operator==(const TitleBlock& o) const
{
    return project == o.project && customer == o.customer && site == o.site &&
           drawingNumber == o.drawingNumber && designer == o.designer && checker == o.checker &&
           approver == o.approver && date == o.date && revision == o.revision;
}

// Equality over the wizard's steps, member by member. The candidate and scheme lists compare
// through their own element equality. `picked` and `runUnits` are equal only when both are empty
// or both hold equal values.
bool WizardSteps::operator==(const WizardSteps& o) const
{
    return model == o.model && ratio == o.ratio && ratioCommon == o.ratioCommon &&
           ratioSplit == o.ratioSplit && commonTotal == o.commonTotal &&
           splitTotal == o.splitTotal && requiredTotal == o.requiredTotal &&
           allowedError == o.allowedError && c1FromList == o.c1FromList &&
           commonC1Min == o.commonC1Min && commonC1Max == o.commonC1Max &&
           splitC1Min == o.splitC1Min && splitC1Max == o.splitC1Max && candidates == o.candidates &&
           userC1 == o.userC1 && commonC1 == o.commonC1 && splitC1 == o.splitC1 &&
           userCodings == o.userCodings && commonCoding == o.commonCoding &&
           splitCoding == o.splitCoding && userLoops == o.userLoops &&
           commonLoops == o.commonLoops && splitLoops == o.splitLoops &&
           masterLoops == o.masterLoops && slave1Loops == o.slave1Loops &&
           slave2Loops == o.slave2Loops && schemes == o.schemes && picked == o.picked &&
           runUnits == o.runUnits;
}

// Copies the site's network and rated figures into the engineering rules' conditions. The CT ratio
// and the CT's nameplate text are filled in only when the site names a current transformer.
engineering::SiteConditions Site::conditions() const
{
    engineering::SiteConditions site;
    site.voltageV = voltageV;
    site.frequencyHz = frequencyHz;
    site.ratedVoltageV = ratedVoltageV;
    site.ratedFrequencyHz = ratedFrequencyHz;
    site.detuningPercent = detuningPercent;
    // Without a CT, ctRatio and ctWritten keep whatever SiteConditions starts with.
    if (ct) {
        site.ctRatio = engineering::CtRatio(ct->primaryA, ct->secondaryA);
        site.ctWritten = engineering::CtNameplateText(ct->primaryA, ct->secondaryA);
    }
    return site;
}

namespace {

// ---------------------------------------------------------------------------------------------
// Reading: every value is taken through a key path, so that a refusal names where it stands.

class Reader {
public:
    // The path is kept only so that every refusal can name the file it was read from.
    explicit Reader(std::string path) : m_path(std::move(path)) {}

    // Throws InvalidValue as "key：why", tagged with the file. Because it never returns, each
    // reader below can go on as if the value were valid once the check is passed.
    [[noreturn]] void fail(const std::string& key, Message why) const
    {
        throw base::Error(base::ErrorKind::InvalidValue,
                          CORVANA_TEXT("Project", "%1：%2").arg(key).arg(std::move(why)))
            .withinFile(m_path);
    }

    // A refusal of the form "key：应为<expected>", for a value of the wrong JSON type.
    [[noreturn]] void failType(const std::string& key, Message expected) const
    {
        fail(key, CORVANA_TEXT("Project", "应为%1").arg(std::move(expected)));
    }

    // A null member counts as an absent one. This is what lets the writer put null for an empty
    // optional (OptionalNumberJson, UnitsJson) and still read the file back the same.
    const Json* member(const Json& object, const std::string& key) const
    {
        const auto found = object.find(key);
        if (found == object.end() || found->is_null())
            return nullptr;
        return &*found;
    }

    // An absent or null section gives nullptr, and the caller skips it. A section present but not
    // an object is refused under its own key.
    const Json* section(const Json& root, const std::string& key) const
    {
        const Json* value = member(root, key);
        if (value && !value->is_object())
            failType(key, CORVANA_TEXT("Project", "对象"));
        return value;
    }

    // Accepts integer and floating JSON numbers alike. A value that is not finite is refused with
    // its own reason, before any range is consulted.
    double number(const Json& value, const std::string& key) const
    {
        if (!value.is_number())
            failType(key, CORVANA_TEXT("Project", "数值"));
        const double number = value.get<double>();
        if (!std::isfinite(number))
            fail(key, CORVANA_TEXT("Project", "数值超出范围"));
        return number;
    }

    // The type is checked first, then the range. The range supplies the wording of its own refusal
    // for the number it was given.
    double ranged(const Json& value, const std::string& key, const ValueRange& range) const
    {
        const double number = this->number(value, key);
        if (!range.holds(number))
            fail(key, range.refusal(number));
        return number;
    }

    // Absent or null gives nullopt. A value that is present but of the wrong type or out of range
    // is refused, never treated as absent. The key path is prefix plus key, such as "load.p_kw".
    std::optional<double> optionalRanged(const Json& object, const std::string& prefix,
                                         const char* key, const ValueRange& range) const
    {
        const Json* value = member(object, key);
        if (!value)
            return std::nullopt;
        return ranged(*value, prefix + key, range);
    }

    // Like optionalRanged, but an absent member is refused as missing ("缺少此项") under the same key
    // path.
    double requiredRanged(const Json& object, const std::string& prefix, const char* key,
                          const ValueRange& range) const
    {
        const Json* value = member(object, key);
        if (!value)
            fail(prefix + key, CORVANA_TEXT("Project", "缺少此项"));
        return ranged(*value, prefix + key, range);
    }

    // Gives the fallback for an absent or null member, and an empty string unless a fallback is
    // passed. A non-string value is refused rather than converted.
    std::string text(const Json& object, const std::string& prefix, const char* key,
                     std::string fallback = {}) const
    {
        const Json* value = member(object, key);
        if (!value)
            return fallback;
        if (!value->is_string())
            failType(prefix + key, CORVANA_TEXT("Project", "文本"));
        return value->get<std::string>();
    }

    // An absent or null flag reads as false. Only JSON true or false is accepted, so 0 or "yes" is
    // refused.
    bool flag(const Json& object, const std::string& prefix, const char* key) const
    {
        const Json* value = member(object, key);
        if (!value)
            return false;
        if (!value->is_boolean())
            failType(prefix + key, CORVANA_TEXT("Project", "true 或 false"));
        return value->get<bool>();
    }

    // Takes its key before its prefix, the reverse of the other helpers. A non-array is refused
    // under prefix plus key.
    const Json* array(const Json& object, const std::string& key, const std::string& prefix) const
    {
        const Json* value = member(object, key);
        if (value && !value->is_array())
            failType(prefix + key, CORVANA_TEXT("Project", "数组"));
        return value;
    }

    // Each element must be a string. A bad element is named with its index, such as
    // "wizard.list[2]", and the first bad element stops the read.
    std::vector<std::string> texts(const Json& object, const std::string& prefix,
                                   const char* key) const
    {
        std::vector<std::string> result;
        const Json* values = array(object, key, prefix);
        if (!values)
            return result;
        for (std::size_t i = 0; i < values->size(); ++i) {
            const Json& value = (*values)[i];
            if (!value.is_string())
                failType(prefix + key + "[" + std::to_string(i) + "]",
                         CORVANA_TEXT("Project", "文本"));
            result.push_back(value.get<std::string>());
        }
        return result;
    }

    // A scheme record is stored as text and parsed by the engine. Its failures are turned into
    // refusals that say what is wrong with the text.
    engine::SchemeParams record(const Json& value, const std::string& key) const
    {
        if (!value.is_string())
            failType(key, CORVANA_TEXT("Project", "方案记录文本"));
        // An error kind not singled out below keeps the general reason that the fields should be
        // numbers.
        try {
            return engine::ParseSchemeRecord(value.get<std::string>());
        } catch (const base::Error& error) {
            // The record reader's errors are those of the original program's conversions (下标越界,
            // 溢出), which say nothing to whoever opens the file: said as what is wrong with it.
            Message why = CORVANA_TEXT("Project", "字段应为数值");
            // The two kinds singled out get their own reasons: a wrong field count, or a field
            // outside the 16-bit range.
            if (error.kind() == base::ErrorKind::SubscriptOutOfRange)
                why = CORVANA_TEXT("Project", "应有 7 个以“|”分隔的字段");
            else if (error.kind() == base::ErrorKind::Overflow)
                why = CORVANA_TEXT("Project", "数值超出 -32768 至 32767");
            // fail never returns, so control never runs off the end of this non-void function.
            fail(key, CORVANA_TEXT("Project", "不是有效的方案记录（%1）").arg(std::move(why)));
        }
    }

private:
    // The path is used only to tag refusals.
    std::string m_path;
};

// Walks the table of title-block keys, each giving a JSON key, a member pointer and a maximum
// length. An absent key leaves that field empty.
TitleBlock ReadTitleBlock(const Reader& in, const Json& object)
{
    const std::string p = "title_block.";
    TitleBlock block;
    for (const TitleBlockKey& field : kTitleBlockKeys) {
        std::string text = in.text(object, p, field.key);
        // Length is counted in UTF-16 units, not bytes. For example, "工程" is six UTF-8 bytes but
        // two units against maxLength.
        const std::size_t length = Utf16Length(text);
        if (length > static_cast<std::size_t>(field.maxLength))
            in.fail(p + field.key, CORVANA_TEXT("Project", "至多 %1 个字符（此处 %2 个）")
                                       .arg(std::to_string(field.maxLength))
                                       .arg(std::to_string(length)));
        // Stores the text through the table's member pointer, so this loop needs no per-field
        // code.
        block.*field.field = std::move(text);
    }
    return block;
}

// All four quantities are read and range-checked before they are counted. An out-of-range value is
// therefore reported before the rule that exactly one quantity is given.
engineering::LoadInput ReadLoad(const Reader& in, const Json& object)
{
    using namespace engineering;
    const std::string p = "load.";
    LoadInput load;
    load.activePowerKw = in.optionalRanged(object, p, "p_kw", kActivePowerRange);
    load.apparentPowerKva = in.optionalRanged(object, p, "s_kva", kApparentPowerRange);
    load.voltageV = in.optionalRanged(object, p, "voltage_v", kLoadVoltageRange);
    load.currentA = in.optionalRanged(object, p, "current_a", kLoadCurrentRange);
    // The voltage is not counted. For example, p_kw with voltage_v gives 1 and is accepted, while
    // p_kw with s_kva gives 2 and is refused under "load".
    const int given =
        (load.activePowerKw ? 1 : 0) + (load.apparentPowerKva ? 1 : 0) + (load.currentA ? 1 : 0);
    if (given != 1)
        in.fail("load", CORVANA_TEXT("Project", "须给出 p_kw、s_kva 或 current_a 中的一项"));
    // A current cannot be worked into power without a voltage, so current_a requires voltage_v.
    // With p_kw or s_kva, the voltage stays optional.
    if (load.currentA && !load.voltageV)
        in.fail(p + "voltage_v", CORVANA_TEXT("Project", "缺少此项"));
    // Both power factors are required whichever quantity was given.
    load.powerFactor = in.requiredRanged(object, p, "pf", kPowerFactorRange);
    load.targetPowerFactor = in.requiredRanged(object, p, "target_pf", kTargetPowerFactorRange);
    load.installedKvar = in.optionalRanged(object, p, "installed_kvar", kInstalledKvarRange);
    return load;
}

// Each member is optional here, and anything not given keeps Bills' own default.
Bills ReadBills(const Reader& in, const Json& object)
{
    using namespace engineering;
    const std::string p = "bills.";
    Bills bills;
    if (const Json* standard = in.member(object, "standard")) {
        const double value = in.number(*standard, p + "standard");
        try {
            // The standard is given as a number and mapped by the tariff rules. Their refusal's
            // detail, or else its message, becomes the reason under "bills.standard".
            bills.standard = PowerFactorStandardOf(value);
        } catch (const base::Error& error) {
            // The refusal is 数值无效 already: its reason only, not the kind a second time.
            in.fail(p + "standard", error.hasDetail() ? error.detail() : error.message());
        }
    }
    // Overwrites the default target only when one is given.
    if (const auto target = in.optionalRanged(object, p, "target_pf", kTargetPowerFactorRange))
        bills.targetPowerFactor = *target;
    bills.hours = in.optionalRanged(object, p, "hours", kOperatingHoursRange);
    bills.pricePerKvar = in.optionalRanged(object, p, "price_per_kvar", kBankPriceRange);
    bills.priceYuan = in.optionalRanged(object, p, "price_yuan", kBankPriceRange);
    // The two prices exclude each other: giving both is refused under "bills", while giving
    // neither is allowed.
    if (bills.pricePerKvar && bills.priceYuan)
        in.fail("bills", CORVANA_TEXT("Project", "price_per_kvar 与 price_yuan 只能给出一项"));
    // Without a months array the bills carry no months.
    const Json* months = in.array(object, "months", p);
    if (!months)
        return bills;
    // The count is checked before any entry is read, so an overlong list is refused as a whole.
    if (months->size() > engineering::kMostBilledMonths)
        in.fail(p + "months", CORVANA_TEXT("Project", "至多 %1 个月")
                                  .arg(std::to_string(engineering::kMostBilledMonths)));
    // Each entry is named by its index, such as "bills.months[3].kwh". The month label defaults to
    // empty.
    for (std::size_t i = 0; i < months->size(); ++i) {
        const std::string key = p + "months[" + std::to_string(i) + "]";
        const Json& entry = (*months)[i];
        if (!entry.is_object())
            in.failType(key, CORVANA_TEXT("Project", "对象"));
        const std::string q = key + ".";
        BilledMonth month;
        month.month = in.text(entry, q, "month");
        month.energy.kwh = in.requiredRanged(entry, q, "kwh", kMonthActiveEnergyRange);
        month.energy.kvarh = in.requiredRanged(entry, q, "kvarh", kMonthReactiveEnergyRange);
        // Exported reactive energy and the fee default to 0. The month's own hours stay empty when
        // not given.
        month.energy.kvarhExport =
            in.optionalRanged(entry, q, "kvarh_export", kMonthExportedReactiveEnergyRange)
                .value_or(0.0);
        month.feeYuan = in.optionalRanged(entry, q, "fee_yuan", kMonthFeeRange).value_or(0.0);
        month.hours = in.optionalRanged(entry, q, "hours", kOperatingHoursRange);
        bills.months.push_back(std::move(month));
    }
    return bills;
}

// The rating and uk% are required, while the no-load current and the network short-circuit power
// are optional.
engineering::SupplyTransformer ReadTransformer(const Reader& in, const Json& object)
{
    using namespace engineering;
    const std::string p = "transformer.";
    SupplyTransformer transformer;
    transformer.ratingKva = in.requiredRanged(object, p, "kva", kTransformerRatingRange);
    transformer.shortCircuitVoltagePercent =
        in.requiredRanged(object, p, "uk_percent", kShortCircuitVoltageRange);
    transformer.noLoadCurrentPercent =
        in.optionalRanged(object, p, "i0_percent", kNoLoadCurrentRange);
    transformer.networkShortCircuitMva =
        in.optionalRanged(object, p, "network_mva", kNetworkShortCircuitRange);
    return transformer;
}

// Network voltage and frequency keep Site's defaults when absent.
Site ReadSite(const Reader& in, const Json& object)
{
    using namespace engineering;
    const std::string p = "site.";
    Site site;
    if (const auto v = in.optionalRanged(object, p, "voltage_v", kNetworkVoltageRange))
        site.voltageV = *v;
    if (const auto v = in.optionalRanged(object, p, "frequency_hz", kNetworkFrequencyRange))
        site.frequencyHz = *v;
    // The rated values default to the network values. These are read first, so a file giving only
    // voltage_v gets the same rated voltage.
    site.ratedVoltageV =
        in.optionalRanged(object, p, "rated_voltage_v", kRatedVoltageRange).value_or(site.voltageV);
    site.ratedFrequencyHz = in.optionalRanged(object, p, "rated_frequency_hz", kRatedFrequencyRange)
                                .value_or(site.frequencyHz);
    // The value is checked as a number first, so that a wrong type is reported before the range.
    // An exact 0 means no detuning and is accepted outside kDetuningRange.
    if (const Json* detuning = in.member(object, "detuning_percent")) {
        const double value = in.number(*detuning, p + "detuning_percent");
        site.detuningPercent =
            value == 0.0 ? 0.0 : in.ranged(*detuning, p + "detuning_percent", kDetuningRange);
    }
    // An empty or absent "ct" means no current transformer.
    const std::string ct = in.text(object, p, "ct");
    if (!ct.empty()) {
        const auto slash = ct.find('/');
        // Converts one side of "primary/secondary" and checks it against that side's range. Each
        // refusal is named "site.ct".
        const auto part = [&](const std::string& text, const ValueRange& range) {
            double value = 0.0;
            try {
                value = base::textToDouble(text);
            } catch (const base::Error&) {
                in.fail(p + "ct", CORVANA_TEXT("Project", "应为“一次/二次”，如 500/5"));
            }
            if (!range.holds(value))
                in.fail(p + "ct", range.refusal(value));
            return value;
        };
        // Checked before either side is converted, so text with no slash gets the format refusal.
        if (slash == std::string::npos)
            in.fail(p + "ct", CORVANA_TEXT("Project", "应为“一次/二次”，如 500/5"));
        // Splits at the first slash, so "500/5" gives 500 and 5. A braced list evaluates left to
        // right, so a bad primary is reported before a bad secondary.
        site.ct = CurrentTransformer{part(ct.substr(0, slash), kCtPrimaryRange),
                                     part(ct.substr(slash + 1), kCtSecondaryRange)};
    }
    return site;
}

// Reads a three-element array of loop counts. An absent or null array gives nullopt. `name` lets
// the wizard use "run_units" with the same rules.
std::optional<std::array<base::Int16, 3>> ReadUnits(const Reader& in, const Json& object,
                                                    const std::string& prefix,
                                                    const char* name = "units")
{
    const std::string key = prefix + name;
    const Json* units = in.array(object, name, prefix);
    if (!units)
        return std::nullopt;
    // The length must be exactly 3, in the order given in the message.
    if (units->size() != 3)
        in.fail(key, CORVANA_TEXT("Project", "应为 [主机, 副机1, 副机2] 三个回路数"));
    std::array<base::Int16, 3> loops{};
    for (std::size_t i = 0; i < 3; ++i) {
        const Json& value = (*units)[i];
        // Only JSON integers from 0 to 32767 fit the 16-bit count. A float such as 3.0 is not a
        // JSON integer and is refused.
        if (!value.is_number_integer() || value.get<long long>() < 0 ||
            value.get<long long>() > 32767)
            in.fail(key + "[" + std::to_string(i) + "]",
                    CORVANA_TEXT("Project", "应为 0 至 32767 的整数"));
        loops[i] = static_cast<base::Int16>(value.get<long long>());
    }
    return loops;
}

// `items` is the member already found at the root. Its type and its count limit are checked before
// any item is read.
std::vector<engineering::CabinetItem> ReadCabinetItems(const Reader& in, const Json& items)
{
    const std::string key = "cabinet_items";
    if (!items.is_array())
        in.failType(key, CORVANA_TEXT("Project", "数组"));
    if (items.size() > kMaxCabinetItems)
        in.fail(key, CORVANA_TEXT("Project", "至多 %1 项（此处 %2 项）")
                         .arg(std::to_string(kMaxCabinetItems))
                         .arg(std::to_string(items.size())));
    std::vector<engineering::CabinetItem> result;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string p = key + "[" + std::to_string(i) + "].";
        const Json& object = items[i];
        if (!object.is_object())
            in.failType(key + "[" + std::to_string(i) + "]", CORVANA_TEXT("Project", "对象"));
        engineering::CabinetItem item;
        // Every text member comes from the key table and defaults to empty when absent.
        for (const CabinetItemKey& field : kCabinetItemKeys)
            item.*field.field = in.text(object, p, field.key);
        // The quantity is the one required member and must be a finite number. Its range is
        // checked next, with the other rules.
        const Json* quantity = in.member(object, "quantity");
        if (!quantity)
            in.fail(p + "quantity", CORVANA_TEXT("Project", "缺少此项"));
        item.quantity = in.number(*quantity, p + "quantity");
        // Names, lengths and the quantity are judged by CabinetItemProblem. The fault names the
        // member, so the refusal reads, for example, "cabinet_items[0].name".
        if (const std::optional<CabinetItemFault> fault = CabinetItemProblem(item))
            in.fail(p + fault->key, fault->why);
        result.push_back(std::move(item));
    }
    return result;
}

// Used for both the "scheme" and "explorer" sections. `name` prefixes each key path.
SchemeChoice ReadScheme(const Reader& in, const Json& object, const std::string& name,
                        const ModelCheck& modelKnown)
{
    const std::string p = name + ".";
    SchemeChoice choice;
    choice.model = in.text(object, p, "model");
    // Unlike the wizard's model, a scheme's model is required.
    if (choice.model.empty())
        in.fail(p + "model", CORVANA_TEXT("Project", "缺少此项"));
    // An empty ModelCheck accepts any model. Only a given check can refuse a model name.
    if (modelKnown && !modelKnown(choice.model))
        in.fail(p + "model", CORVANA_TEXT("Project", "没有型号“%1”").arg(choice.model));
    const Json* record = in.member(object, "record");
    if (!record)
        in.fail(p + "record", CORVANA_TEXT("Project", "缺少此项"));
    // The record is required and parsed by the engine. The unit loops are optional.
    choice.scheme = in.record(*record, p + "record");
    choice.units = ReadUnits(in, object, p);
    return choice;
}

// The wizard's fields are kept as the texts the user typed. Only the ratio, the candidates, the
// schemes, `picked` and the units are checked for form here.
WizardSteps ReadWizard(const Reader& in, const Json& object, const ModelCheck& modelKnown)
{
    const std::string p = "wizard.";
    WizardSteps steps;
    // An empty model is allowed. A named model must pass the check when one is given.
    steps.model = in.text(object, p, "model");
    if (!steps.model.empty() && modelKnown && !modelKnown(steps.model))
        in.fail(p + "model", CORVANA_TEXT("Project", "没有型号“%1”").arg(steps.model));
    // Absent means "default". Any other text than the three names is refused.
    const std::string ratio = in.text(object, p, "ratio", "default");
    if (ratio == "default")
        steps.ratio = WizardSteps::Ratio::Default;
    else if (ratio == "custom")
        steps.ratio = WizardSteps::Ratio::Custom;
    else if (ratio == "totals")
        steps.ratio = WizardSteps::Ratio::Totals;
    else
        in.fail(p + "ratio", CORVANA_TEXT("Project", "应为 default、custom 或 totals"));
    steps.ratioCommon = in.text(object, p, "ratio_common");
    steps.ratioSplit = in.text(object, p, "ratio_split");
    steps.commonTotal = in.text(object, p, "common_total");
    steps.splitTotal = in.text(object, p, "split_total");
    steps.requiredTotal = in.text(object, p, "required_total");
    // The allowed error defaults to the text "5".
    steps.allowedError = in.text(object, p, "allowed_error", "5");
    steps.c1FromList = in.flag(object, p, "c1_from_list");
    steps.commonC1Min = in.text(object, p, "common_c1_min");
    steps.commonC1Max = in.text(object, p, "common_c1_max");
    steps.splitC1Min = in.text(object, p, "split_c1_min");
    steps.splitC1Max = in.text(object, p, "split_c1_max");
    // Each candidate needs a group of "common" or "split" and a non-empty kvar text. The kvar is
    // kept as text, not converted.
    if (const Json* candidates = in.array(object, "candidates", p)) {
        for (std::size_t i = 0; i < candidates->size(); ++i) {
            const std::string key = p + "candidates[" + std::to_string(i) + "]";
            const Json& entry = (*candidates)[i];
            if (!entry.is_object())
                in.failType(key, CORVANA_TEXT("Project", "对象"));
            WizardSteps::Candidate candidate;
            const std::string group = in.text(entry, key + ".", "group");
            if (group != "common" && group != "split")
                in.fail(key + ".group", CORVANA_TEXT("Project", "应为 common 或 split"));
            candidate.common = group == "common";
            candidate.capacity = in.text(entry, key + ".", "kvar");
            if (candidate.capacity.empty())
                in.fail(key + ".kvar", CORVANA_TEXT("Project", "缺少此项"));
            steps.candidates.push_back(std::move(candidate));
        }
    }
    steps.userC1 = in.flag(object, p, "user_c1");
    steps.commonC1 = in.text(object, p, "common_c1");
    steps.splitC1 = in.text(object, p, "split_c1");
    steps.userCodings = in.flag(object, p, "user_codings");
    steps.commonCoding = in.text(object, p, "common_coding");
    steps.splitCoding = in.text(object, p, "split_coding");
    steps.userLoops = in.flag(object, p, "user_loops");
    steps.commonLoops = in.text(object, p, "common_loops");
    steps.splitLoops = in.text(object, p, "split_loops");
    steps.masterLoops = in.text(object, p, "master_loops");
    steps.slave1Loops = in.text(object, p, "slave1_loops");
    steps.slave2Loops = in.text(object, p, "slave2_loops");
    // The schemes are read before `picked`, so the index below can be checked against the list as
    // read.
    if (const Json* schemes = in.array(object, "schemes", p)) {
        // A run lists at most the search's limit; a longer list comes from no run.
        if (schemes->size() > static_cast<std::size_t>(engine::kSchemeLimit))
            in.fail(p + "schemes", CORVANA_TEXT("Project", "方案列表至多 %1 个方案（此处 %2 个）")
                                       .arg(std::to_string(engine::kSchemeLimit))
                                       .arg(std::to_string(schemes->size())));
        // Each record is parsed, and a bad one is named by its index, such as "wizard.schemes[1]".
        steps.schemes.reserve(schemes->size());
        for (std::size_t i = 0; i < schemes->size(); ++i)
            steps.schemes.push_back(
                in.record((*schemes)[i], p + "schemes[" + std::to_string(i) + "]"));
    }
    // Must be an integer index into the schemes just read. For example, 3 schemes allow 0 to 2.
    // With no schemes, any `picked` is refused, and the message's range reads 0 to -1.
    if (const Json* picked = in.member(object, "picked")) {
        if (!picked->is_number_integer() || picked->get<long long>() < 0 ||
            picked->get<long long>() >= static_cast<long long>(steps.schemes.size()))
            in.fail(p + "picked",
                    CORVANA_TEXT("Project", "应为方案列表中的序号（0 至 %1）")
                        .arg(std::to_string(static_cast<long long>(steps.schemes.size()) - 1)));
        steps.picked = static_cast<int>(picked->get<long long>());
    }
    // Read under "run_units" with the same three-count rules as a scheme's units.
    steps.runUnits = ReadUnits(in, object, p, "run_units");
    return steps;
}

// ---------------------------------------------------------------------------------------------
// Writing: whole numbers as integers, as a person writes them in the file.

Json NumberJson(double value)
{
    // Below 2^53 a double holds every whole number exactly and the cast to long long cannot
    // overflow. So 5.0 is written as 5, while 0.95 or 1e20 stays a double.
    if (std::nearbyint(value) == value && std::fabs(value) < 9007199254740992.0)
        return Json(static_cast<long long>(value));
    return Json(value);
}

Json OptionalNumberJson(const std::optional<double>& value)
{
    // An empty optional is written as null, which the reader takes as absent.
    return value ? NumberJson(*value) : Json(nullptr);
}

std::string NumberText(double value)
{
    // The number's JSON text, such as "500" or "0.5". It is used where a number is part of a
    // string, as in the CT's "500/5".
    return NumberJson(value).dump();
}

// Sets the keys this program writes over the object as it was read: its other keys stay where
// they were, the new ones follow.
void Overlay(Json& target, const Json& known)
{
    // A target that is not an object, such as a missing member just created as null, becomes an
    // empty object first.
    if (!target.is_object())
        target = Json::object();
    // Each known key replaces its value whole, so a nested object is not merged. In the ordered
    // JSON type, an existing key keeps its place and a new one is appended.
    for (const auto& [key, value] : known.items())
        target[key] = value;
}

Json TitleBlockJson(const TitleBlock& block)
{
    // All nine keys are written even when empty.
    return Json{{"project", block.project},   {"customer", block.customer},
                {"site", block.site},         {"drawing_number", block.drawingNumber},
                {"designer", block.designer}, {"checker", block.checker},
                {"approver", block.approver}, {"date", block.date},
                {"revision", block.revision}};
}

Json LoadJson(const engineering::LoadInput& load)
{
    // Optional quantities are written only when present, not as null.
    Json json = Json::object();
    if (load.activePowerKw)
        json["p_kw"] = NumberJson(*load.activePowerKw);
    if (load.apparentPowerKva)
        json["s_kva"] = NumberJson(*load.apparentPowerKva);
    if (load.voltageV)
        json["voltage_v"] = NumberJson(*load.voltageV);
    if (load.currentA)
        json["current_a"] = NumberJson(*load.currentA);
    json["pf"] = NumberJson(load.powerFactor);
    json["target_pf"] = NumberJson(load.targetPowerFactor);
    if (load.installedKvar)
        json["installed_kvar"] = NumberJson(*load.installedKvar);
    return json;
}

Json MonthJson(const engineering::BilledMonth& month)
{
    // kvarh_export and fee_yuan are always written, with their read defaults of 0. The month's
    // hours are written only when set.
    Json json{{"month", month.month},
              {"kwh", NumberJson(month.energy.kwh)},
              {"kvarh", NumberJson(month.energy.kvarh)},
              {"kvarh_export", NumberJson(month.energy.kvarhExport)},
              {"fee_yuan", NumberJson(month.feeYuan)}};
    if (month.hours)
        json["hours"] = NumberJson(*month.hours);
    return json;
}

Json BillsJson(const Bills& bills, const Json* read)
{
    // The standard is written as its enum's integer value over 100, as a JSON number. The target
    // and the hours are always present, the hours as null when empty.
    Json json{{"standard", Json::parse(NumberText(static_cast<int>(bills.standard) / 100.0))},
              {"target_pf", NumberJson(bills.targetPowerFactor)},
              {"hours", OptionalNumberJson(bills.hours)}};
    // At most one price is written: price_yuan when set, otherwise price_per_kvar, as null when
    // absent.
    if (bills.priceYuan)
        json["price_yuan"] = NumberJson(*bills.priceYuan);
    else
        json["price_per_kvar"] = OptionalNumberJson(bills.pricePerKvar);
    Json months = Json::array();
    // The months as read are used only when the read section is an object holding a months array.
    const Json* readMonths =
        read && read->is_object() && read->contains("months") && (*read)["months"].is_array()
            ? &(*read)["months"]
            : nullptr;
    // Months are matched to the read ones by position, so keys another program stored in month i
    // stay with month i. Months beyond the read list start from an empty object.
    for (std::size_t i = 0; i < bills.months.size(); ++i) {
        Json month = readMonths && i < readMonths->size() ? (*readMonths)[i] : Json::object();
        Overlay(month, MonthJson(bills.months[i]));
        months.push_back(std::move(month));
    }
    json["months"] = std::move(months);
    return json;
}

Json TransformerJson(const engineering::SupplyTransformer& transformer)
{
    // The two optional figures are written as null when empty.
    return Json{{"kva", NumberJson(transformer.ratingKva)},
                {"uk_percent", NumberJson(transformer.shortCircuitVoltagePercent)},
                {"i0_percent", OptionalNumberJson(transformer.noLoadCurrentPercent)},
                {"network_mva", OptionalNumberJson(transformer.networkShortCircuitMva)}};
}

Json SiteJson(const Site& site)
{
    // Every site number is written, defaults included.
    Json json{{"voltage_v", NumberJson(site.voltageV)},
              {"frequency_hz", NumberJson(site.frequencyHz)},
              {"rated_voltage_v", NumberJson(site.ratedVoltageV)},
              {"rated_frequency_hz", NumberJson(site.ratedFrequencyHz)},
              {"detuning_percent", NumberJson(site.detuningPercent)}};
    // The CT is written in the "primary/secondary" form ReadSite parses, such as 500 and 5 giving
    // "500/5". It is null without a CT.
    json["ct"] = site.ct
                     ? Json(NumberText(site.ct->primaryA) + "/" + NumberText(site.ct->secondaryA))
                     : Json(nullptr);
    return json;
}

Json UnitsJson(const std::optional<std::array<base::Int16, 3>>& units)
{
    // No units is written as null, which the reader takes as absent.
    if (!units)
        return nullptr;
    return Json::array({(*units)[0], (*units)[1], (*units)[2]});
}

Json CabinetItemsJson(const std::vector<engineering::CabinetItem>& items)
{
    // Each item is written with fixed keys. The array is assigned at the root, not overlaid, so
    // keys inside items that this program does not write are not kept.
    Json json = Json::array();
    for (const engineering::CabinetItem& item : items)
        json.push_back(Json{{"name", item.name},
                            {"type_rating", item.typeRating},
                            {"unit", item.unit},
                            {"quantity", NumberJson(item.quantity)},
                            {"remarks", item.remarks}});
    return json;
}

Json SchemeJson(const SchemeChoice& choice)
{
    // The record is written as text by FormatSchemeRecord. WriteProject reads the saved text back
    // through ParseSchemeRecord before writing it.
    return Json{{"model", choice.model},
                {"record", engine::FormatSchemeRecord(choice.scheme)},
                {"units", UnitsJson(choice.units)}};
}

Json CandidatesJson(const std::vector<WizardSteps::Candidate>& candidates)
{
    // The group is written back as the two words ReadWizard accepts.
    Json json = Json::array();
    for (const WizardSteps::Candidate& candidate : candidates)
        json.push_back(
            Json{{"group", candidate.common ? "common" : "split"}, {"kvar", candidate.capacity}});
    return json;
}

const char* RatioName(WizardSteps::Ratio ratio)
{
    // Default, and any value not listed, falls through to "default". The names match those
    // ReadWizard accepts.
    switch (ratio) {
        case WizardSteps::Ratio::Custom:
            return "custom";
        case WizardSteps::Ratio::Totals:
            return "totals";
        case WizardSteps::Ratio::Default:
            break;
    }
    return "default";
}

Json WizardJson(const WizardSteps& steps)
{
    // Every text and flag is written, even when empty or false.
    Json json{{"model", steps.model},
              {"ratio", RatioName(steps.ratio)},
              {"ratio_common", steps.ratioCommon},
              {"ratio_split", steps.ratioSplit},
              {"common_total", steps.commonTotal},
              {"split_total", steps.splitTotal},
              {"required_total", steps.requiredTotal},
              {"allowed_error", steps.allowedError},
              {"c1_from_list", steps.c1FromList},
              {"common_c1_min", steps.commonC1Min},
              {"common_c1_max", steps.commonC1Max},
              {"split_c1_min", steps.splitC1Min},
              {"split_c1_max", steps.splitC1Max},
              {"candidates", CandidatesJson(steps.candidates)},
              {"user_c1", steps.userC1},
              {"common_c1", steps.commonC1},
              {"split_c1", steps.splitC1},
              {"user_codings", steps.userCodings},
              {"common_coding", steps.commonCoding},
              {"split_coding", steps.splitCoding},
              {"user_loops", steps.userLoops},
              {"common_loops", steps.commonLoops},
              {"split_loops", steps.splitLoops},
              {"master_loops", steps.masterLoops},
              {"slave1_loops", steps.slave1Loops},
              {"slave2_loops", steps.slave2Loops}};
    // The scheme list is always written, as an empty array when there are none.
    Json schemes = Json::array();
    for (const engine::SchemeParams& scheme : steps.schemes)
        schemes.push_back(engine::FormatSchemeRecord(scheme));
    json["schemes"] = std::move(schemes);
    // No pick is written as null.
    json["picked"] = steps.picked ? Json(*steps.picked) : Json(nullptr);
    json["run_units"] = UnitsJson(steps.runUnits);
    return json;
}

// A section this program holds goes over the section as read; one it does not hold is left out
// (the user removed it), with whatever a newer program kept inside it.
template <typename Value, typename Write>
void PutSection(Json& root, const char* key, const std::optional<Value>& value, Write write)
{
    // Erasing a missing key is harmless, so a section that was never there stays absent.
    if (!value) {
        root.erase(key);
        return;
    }
    // root[key] creates the section at the end when it was not in the file.
    Overlay(root[key], write(*value));
}

// The nesting and the objects' sizes, checked on the text before the library builds a tree of
// it: refused at the bracket or comma that goes beyond, by its line and column (in characters),
// which is where a text editor finds it. Strings are skipped, brackets in them being text.
// Brackets that do not match are left to the parser, which says so.
void CheckShape(std::string_view text, const std::string& path)
{
    // One entry per open bracket: whether it is an object, and how many members it has counted so
    // far.
    struct Level {
        bool object;
        std::size_t members;
    };
    std::vector<Level> levels;
    // Counts values as they open. The root counts as 1, and each opening bracket or comma adds 1.
    // For example, {"a":1,"b":[2,3]} counts 5: the object, 1, the array, 2 and 3.
    std::size_t values = 1;
    bool inString = false;
    bool escaped = false;
    std::size_t line = 1;
    std::size_t column = 0;
    // Each refusal carries the line and the column, counted from 1, where the scan stopped.
    const auto refuse = [&](Message why) {
        throw base::Error(base::ErrorKind::InvalidValue,
                          CORVANA_TEXT("Project", "%1（第 %2 行第 %3 列）")
                              .arg(std::move(why))
                              .arg(std::to_string(line))
                              .arg(std::to_string(column)))
            .withinFile(path);
    };
    // The column grows by one for each byte that is not a UTF-8 continuation byte (10xxxxxx), so a
    // Chinese character moves it by one, not three.
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++column;
        // Inside a string only the quote that ends it matters. An escaped quote, as in \", does
        // not end it.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '\n':
                ++line;
                column = 0;
                break;
            case '[':
            case '{':
                // Depth is checked before the push, so at most kMaxProjectDepth levels can be open
                // at once.
                if (levels.size() == kMaxProjectDepth)
                    refuse(CORVANA_TEXT("Project", "嵌套超过 %1 层")
                               .arg(std::to_string(kMaxProjectDepth)));
                levels.push_back({c == '{', 1});
                // An opening bracket also counts a value for its first element, then shares the
                // comma's checks.
                [[fallthrough]];
            case ',':
                if (++values > kMaxProjectValues)
                    refuse(CORVANA_TEXT("Project", "JSON 值超过 %1 个")
                               .arg(std::to_string(kMaxProjectValues)));
                // Only commas directly inside an object add members, and its first member counts
                // without a comma. So {"a":1,"b":2} counts 2.
                if (c == ',' && !levels.empty() && levels.back().object &&
                    ++levels.back().members > kMaxObjectMembers)
                    refuse(CORVANA_TEXT("Project", "对象的键超过 %1 个")
                               .arg(std::to_string(kMaxObjectMembers)));
                break;
            case ']':
            case '}':
                // A surplus closing bracket is ignored here. The parser reports it.
                if (!levels.empty())
                    levels.pop_back();
                break;
            default:
                break;
        }
    }
}

// FNV-1a: enough to tell a file another program saved from the one this window knows.
std::uint64_t HashOf(std::string_view bytes)
{
    // Each byte is XORed into the hash and then multiplied by the prime. Unsigned arithmetic wraps
    // modulo 2^64, so this cannot overflow.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

}  // namespace

// The checks run in a fixed order: the byte-order mark, the shape, the parse, the root type, the
// format, the version, then each section. The first refusal stops the read.
Project ParseProject(const std::string& bytes, const std::string& path,
                     const ModelCheck& modelKnown)
{
    const Reader in(path);
    std::string_view text = bytes;
    // A leading UTF-8 byte-order mark is dropped, so the shape check and the parser see the same
    // text.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    // A shape refusal comes with a line and a column. The parser's errors give only a byte offset.
    CheckShape(text, path);
    Json root;
    try {
        root = Json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The library's byte offset is where a text editor finds the fault; its words are its own.
        throw base::Error(base::ErrorKind::InvalidValue,
                          CORVANA_TEXT("Project", "不是 JSON 文件（第 %1 字节处出错）")
                              .arg(std::to_string(error.byte)))
            .withinFile(path);
    } catch (const nlohmann::json::exception&) {
        // A number beyond any double, say: JSON the library cannot hold is no project either.
        throw base::Error(base::ErrorKind::InvalidValue,
                          CORVANA_TEXT("Project", "不是 JSON 文件（数值超出范围）"))
            .withinFile(path);
    }
    // Valid JSON such as an array or a number is refused as no project file.
    if (!root.is_object())
        throw base::Error(base::ErrorKind::InvalidValue,
                          CORVANA_TEXT("Project", "不是 Corvana 工程文件（应为 JSON 对象）"))
            .withinFile(path);
    // An absent format reads as empty and is refused like a wrong one. A non-string format is
    // refused as the wrong type.
    if (in.text(root, "", "format") != kProjectFormat)
        in.fail("format", CORVANA_TEXT("Project", "不是 Corvana 工程文件（format 应为 \"%1\"）")
                              .arg(std::string(kProjectFormat)));
    const Json* version = in.member(root, "version");
    // `!version` is tested first. fail never returns, so the dereference below is always of a
    // present integer of at least 1.
    if (!version || !version->is_number_integer() || version->get<long long>() < 1)
        in.fail("version", CORVANA_TEXT("Project", "应为正整数"));
    // A version above this program's is refused. Lower versions are read by the same code.
    if (version->get<long long>() > kProjectVersion)
        in.fail("version",
                CORVANA_TEXT("Project",
                             "此文件由较新版本的 Corvana 写成（版本 %1），本程序只能读取版本 %2")
                    .arg(std::to_string(version->get<long long>()))
                    .arg(std::to_string(kProjectVersion)));

    Project project;
    // Each section is read only when present. An absent section leaves the Project's default, such
    // as an empty title block or no load.
    if (const Json* block = in.section(root, "title_block"))
        project.titleBlock = ReadTitleBlock(in, *block);
    if (const Json* load = in.section(root, "load"))
        project.load = ReadLoad(in, *load);
    if (const Json* bills = in.section(root, "bills"))
        project.bills = ReadBills(in, *bills);
    if (const Json* transformer = in.section(root, "transformer"))
        project.transformer = ReadTransformer(in, *transformer);
    if (const Json* site = in.section(root, "site"))
        project.site = ReadSite(in, *site);
    if (const Json* wizard = in.section(root, "wizard"))
        project.wizard = ReadWizard(in, *wizard, modelKnown);
    if (const Json* scheme = in.section(root, "scheme"))
        project.scheme = ReadScheme(in, *scheme, "scheme", modelKnown);
    if (const Json* explorer = in.section(root, "explorer"))
        project.explorer = ReadScheme(in, *explorer, "explorer", modelKnown);
    // Looked up with member, not section, so ReadCabinetItems reports a non-array itself.
    if (const Json* items = in.member(root, "cabinet_items"))
        project.cabinetItems = ReadCabinetItems(in, *items);
    // Keeps the whole text, with the byte-order mark stripped. ProjectJsonWithin parses it again
    // and writes the known keys over it, so keys this program does not know survive a save.
    project.unknownKeysSource = std::string(text);
    return project;
}

Project ReadProject(const std::string& path, const ModelCheck& modelKnown,
                    std::optional<FileStamp>* stamp)
{
    // The file is read with the project size limit. A larger file is refused by the reader before
    // any parsing.
    const std::string bytes = base::readSmallFile(path, kMaxProjectBytes);
    // The stamp is taken from the same bytes before parsing, so it is set even when ParseProject
    // then throws. A null `stamp` skips it.
    if (stamp)
        *stamp = StampOf(path, bytes);
    return ParseProject(bytes, path, modelKnown);
}

std::optional<FileStamp> StampOf(const std::string& path, const std::string& bytes)
{
    namespace fs = std::filesystem;
    // Any filesystem failure gives no stamp rather than an error.
    std::error_code error;
    // The path is taken as UTF-8, as the program's paths are.
    const fs::path file = fs::u8path(path);
    const auto modified = fs::last_write_time(file, error);
    if (error)
        return std::nullopt;
    const auto size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    // Size, modification tick count and content hash together. The tick count has the file clock's
    // unit, so it is only compared with stamps taken the same way.
    return FileStamp{size, static_cast<long long>(modified.time_since_epoch().count()),
                     HashOf(bytes)};
}

std::optional<FileStamp> CurrentStamp(const std::string& path)
{
    std::string bytes;
    try {
        bytes = base::readSmallFile(path, kMaxProjectBytes);
    } catch (const base::Error& error) {
        // Any read failure except too-large gives no stamp.
        if (error.kind() != base::ErrorKind::FileTooLarge)
            return std::nullopt;
        // Larger than any project this program writes: not the file it knows, whatever it is.
    }
    // A too-large file is stamped with no bytes. Its real size, above the limit, differs from that
    // of any file read within it.
    return StampOf(path, bytes);
}

std::optional<CabinetItemFault> CabinetItemProblem(const engineering::CabinetItem& item)
{
    // The checks run in this order, and only the first fault is returned. An empty name comes
    // before any length.
    if (item.name.empty())
        return CabinetItemFault{"name", CORVANA_TEXT("Project", "名称不能为空")};
    for (const CabinetItemKey& field : kCabinetItemKeys) {
        // Lengths are in UTF-16 units, as for the title block.
        const std::size_t length = Utf16Length(item.*field.field);
        if (length > static_cast<std::size_t>(field.maxLength))
            return CabinetItemFault{field.key,
                                    CORVANA_TEXT("Project", "至多 %1 个字符（此处 %2 个）")
                                        .arg(std::to_string(field.maxLength))
                                        .arg(std::to_string(length))};
    }
    // The quantity range names its own refusal, and the fault's key is "quantity".
    if (!engineering::kCabinetQuantityRange.holds(item.quantity))
        return CabinetItemFault{"quantity",
                                engineering::kCabinetQuantityRange.refusal(item.quantity)};
    return std::nullopt;
}

int TitleBlockMaxLength(std::string TitleBlock::*field)
{
    // Looks the member up by pointer in the key table. A member not listed there gives 0.
    for (const TitleBlockKey& key : kTitleBlockKeys)
        if (key.field == field)
            return key.maxLength;
    return 0;
}

std::size_t Utf16Length(const std::string& text)
{
    // Counts every byte that starts a UTF-8 character. The text is not validated, so stray
    // continuation bytes count for nothing.
    std::size_t length = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            ++length;  // a character begins
        // A lead byte of 0xF0 or above starts a four-byte character, which takes two UTF-16 units.
        // For example, "a工😀" counts 1 + 1 + 2 = 4.
        if (byte >= 0xF0)
            ++length;  // one beyond the basic plane: a surrogate pair
    }
    return length;
}

namespace {

// Thrown from inside the serializer to stop it at the limit, and caught only in ProjectJsonWithin.
struct BeyondLimit {};

// The text of a tree, given up as soon as it passes the limit: the file's two-space indents
// repeat at every level, so a compact file of many nested lists writes out to many times its
// size, and only a save that fits is ever written.
class BoundedOutput : public nlohmann::detail::output_adapter_protocol<char> {
public:
    // Appends to the caller's string, which the caller reads after the dump.
    BoundedOutput(std::string& text, std::size_t limit) : m_text(text), m_limit(limit) {}
    void write_character(char c) override
    {
        // Refuses once the text has reached the limit, so the text never grows beyond it.
        if (m_text.size() >= m_limit)
            throw BeyondLimit{};
        m_text.push_back(c);
    }
    void write_characters(const char* s, std::size_t length) override
    {
        // The text never exceeds the limit, so the subtraction cannot wrap. A chunk that would
        // pass the limit is refused whole, not cut.
        if (length > m_limit - m_text.size())
            throw BeyondLimit{};
        m_text.append(s, length);
    }

private:
    std::string& m_text;
    std::size_t m_limit;
};

// The file's text, none when it would be longer than `limit` bytes.
std::optional<std::string> ProjectJsonWithin(const Project& project, std::size_t limit)
{
    // Starts from the text as read, when there is one, so unknown keys and their order carry over.
    Json root = Json::object();
    if (!project.unknownKeysSource.empty()) {
        // Only a file this program read comes here, so it parses; a source that no longer does
        // (a caller changed it) is no reason to lose the project itself.
        root = Json::parse(project.unknownKeysSource, nullptr, false);
        if (!root.is_object())
            root = Json::object();
    }
    // The months as read carry a newer program's keys of each month: taken before the section
    // is written over, and without a copy of the whole tree (a large file's tree is large).
    std::optional<Json> bills;
    // The bills are built from the read section before Overlay or PutSection can replace it.
    if (project.bills) {
        const auto read = root.find("bills");
        bills = BillsJson(*project.bills, read != root.end() ? &*read : nullptr);
    }
    // Format and version are always set, so a file of a lower version is saved as this program's
    // version.
    Json known{{"format", kProjectFormat}, {"version", kProjectVersion}};
    Overlay(root, known);
    // The title block is always written, unlike the optional sections.
    Overlay(root["title_block"], TitleBlockJson(project.titleBlock));
    PutSection(root, "load", project.load, LoadJson);
    // The bills are already JSON, so the writer passes them through unchanged.
    PutSection(root, "bills", bills, [](const Json& json) { return json; });
    PutSection(root, "transformer", project.transformer, TransformerJson);
    PutSection(root, "site", project.site, SiteJson);
    PutSection(root, "wizard", project.wizard, WizardJson);
    PutSection(root, "scheme", project.scheme, SchemeJson);
    PutSection(root, "explorer", project.explorer, SchemeJson);
    // Written only where there are items: a project without them reads and saves as it always has.
    if (project.cabinetItems.empty())
        root.erase("cabinet_items");
    else
        root["cabinet_items"] = CabinetItemsJson(project.cabinetItems);
    std::string text;
    try {
        // The replace handler writes invalid UTF-8 in a string as U+FFFD instead of throwing.
        // Non-ASCII is written as is, and the indent is two spaces.
        nlohmann::detail::serializer<Json> serializer(std::make_shared<BoundedOutput>(text, limit),
                                                      ' ', Json::error_handler_t::replace);
        serializer.dump(root, true, false, 2);
        // A dump of exactly `limit` bytes is refused too, because the newline added next would
        // take the file past the limit.
        if (text.size() >= limit)
            return std::nullopt;
    } catch (const BeyondLimit&) {
        return std::nullopt;
    }
    text += '\n';
    return text;
}

}  // namespace

std::string ProjectJson(const Project& project)
{
    // With max_size as the limit, no string can reach the bound, so the optional holds the text.
    return *ProjectJsonWithin(project, std::string().max_size());
}

std::string WriteProject(const Project& project, const std::string& path)
{
    // What this program could not open again is not written: the old file stays, and the user
    // hears why while the work is still in the window.
    std::optional<std::string> written = ProjectJsonWithin(project, kMaxProjectBytes);
    if (!written)
        throw base::Error(base::ErrorKind::FileTooLarge,
                          CORVANA_TEXT("Project",
                                       "工程将超过工程文件的上限 %1 字节（4 MiB），"
                                       "未保存，原文件未改动")
                              .arg(std::to_string(kMaxProjectBytes)))
            .withinFile(path);
    std::string json = std::move(*written);
    try {
        // Read back under the target path. A refusal keeps its kind, and its reason is wrapped to
        // say nothing was saved.
        ParseProject(json, path);
    } catch (const base::Error& refusal) {
        throw base::Error(refusal.kind(),
                          CORVANA_TEXT("Project", "%1；工程未保存，原文件未改动")
                              .arg(refusal.hasDetail() ? refusal.detail() : refusal.message()));
    }
    // Written atomically only once the text has been read back. The exact text written is
    // returned.
    base::writeFileAtomically(path, json);
    return json;
}

std::string ProjectDisplayName(const Project& project, const std::string& path)
{
    // The title block's project name wins whenever it is not empty.
    if (!project.titleBlock.project.empty())
        return project.titleBlock.project;
    // Otherwise the file name is used, after the last '/' or '\', with the project extension
    // removed. For example, "a/b/plant" plus the extension gives "plant", and a name that is only
    // the extension keeps it.
    std::string name = path;
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const std::string extension = kProjectExtension;
    if (name.size() > extension.size() &&
        name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
        name.erase(name.size() - extension.size());
    return name;
}

}  // namespace corvana::project
