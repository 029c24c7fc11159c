// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scheme_params.h"

#include <array>
#include <vector>

#include "base/error.h"
#include "base/number_text.h"
#include "base/text_util.h"
#include "base/translatable.h"

namespace corvana::engine {

using base::Error;
using base::ErrorKind;

namespace {

constexpr std::size_t kRecordFields = 7;

std::array<std::string, kRecordFields> recordFields(std::string_view record)
{
    const std::vector<std::string> pieces =
        base::splitText(base::replaceAll(record, "||", ""), "|");
    if (pieces.size() < kRecordFields)
        throw Error(ErrorKind::SubscriptOutOfRange);
    std::array<std::string, kRecordFields> fields;
    for (std::size_t i = 0; i < kRecordFields; ++i)
        fields[i] = pieces[i];
    return fields;
}

// The fields as the record text writes them; the list entry shows them so too.
std::array<std::string, kRecordFields> fieldTexts(const SchemeParams& params)
{
    return {std::to_string(params.total),
            std::to_string(params.c1Common),
            base::generalText(params.c1Split),
            params.codingCommon,
            params.codingSplit,
            std::to_string(params.loopsCommon),
            std::to_string(params.loopsSplit)};
}

}  // namespace

std::string FormatSchemeRecord(const SchemeParams& params)
{
    std::string record;
    for (const std::string& field : fieldTexts(params))
        record += field + "|";
    return record + "|";
}

SchemeParams RecordedScheme(const SchemeParams& params)
{
    SchemeParams recorded = params;
    recorded.c1Split = base::textToSingle(base::generalText(params.c1Split));
    return recorded;
}

SchemeParams ParseSchemeRecord(std::string_view record)
{
    const std::array<std::string, kRecordFields> fields = recordFields(record);
    SchemeParams params;
    params.total = base::textToInt16(fields[0]);
    params.c1Common = base::textToInt16(fields[1]);
    params.c1Split = base::textToSingle(fields[2]);
    params.codingCommon = fields[3];
    params.codingSplit = fields[4];
    params.loopsCommon = base::textToInt16(fields[5]);
    params.loopsSplit = base::textToInt16(fields[6]);
    return params;
}

base::Message SchemeEntryText(const SchemeParams& scheme)
{
    const std::array<std::string, kRecordFields> f = fieldTexts(scheme);
    return CORVANA_TEXT("Engine",
                        "总容量:%1KVar  C1-共:%2KVar  分:%3KVar  "
                        "编码-共:%4  分:%5  回路-共:%6  分:%7")
        .arg(f[0])
        .arg(f[1])
        .arg(f[2])
        .arg(f[3])
        .arg(f[4])
        .arg(f[5])
        .arg(f[6]);
}

base::Message SchemeFitProblem(const SchemeParams& scheme, const DrawingContext& context)
{
    if (scheme.loopsCommon < 0 || scheme.loopsSplit < 0)
        return CORVANA_TEXT("Engine", "方案记录中的回路数不能为负数");
    // A hand-written record may hold loop counts whose outputs overflow 16 bits: in 32 bits,
    // as UsedOutputs counts them.
    const int used = scheme.loopsCommon + 3 * scheme.loopsSplit;
    if (used > context.totalOutputs)
        return CORVANA_TEXT("Engine",
                            "方案记录使用 %1 路输出（共补回路 + 3 × 分补回路），"
                            "超过型号 %2 的 %3 路输出")
            .arg(std::to_string(used))
            .arg(context.modelName)
            .arg(std::to_string(context.totalOutputs));
    if (context.hasSlaveUnits) {
        const int perUnit = context.totalOutputs / 3;
        for (const Int16 loops : {context.masterLoops, context.slave1Loops, context.slave2Loops})
            if (loops < 0 || loops > perUnit)
                return CORVANA_TEXT("Engine", "主机与副机的回路数须在 0 到 %1 之间")
                    .arg(std::to_string(perUnit));
    }
    return {};
}

}  // namespace corvana::engine
