// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/terminal_allocation.h"

#include <algorithm>

#include "base/error.h"
#include "base/number_text.h"
#include "base/text_util.h"
#include "engine/coding_table.h"
#include "engine/loop_checks.h"

namespace corvana::sheet {

using base::checkedAdd;
using base::checkedMul;
using base::checkedSub;
using base::Error;
using base::ErrorKind;

namespace {

// Integer division with the run-time's failure for a zero divisor.
Int16 divide(Int16 a, Int16 b)
{
    if (b == 0)
        throw Error(ErrorKind::DivisionByZero);
    // The run-time's integer division: the quotient truncated.
    return base::toInt16(static_cast<double>(a / b));  // NOLINT(bugprone-integer-division)
}

Int16 ceilDivide(Int16 a, Int16 b)
{
    const Int16 quotient = divide(a, b);
    return a % b != 0 ? checkedAdd(quotient, 1) : quotient;
}

std::string code(const char* letter, Int16 number)
{
    return letter + std::to_string(number);
}

}  // namespace

std::string GetFunctionCode(Int16 n, Int16 c, Int16 s, bool commonOutputsFirst)
{
    if (!commonOutputsFirst) {
        if (n <= s)
            return code("A", n);
        if (n <= checkedMul(2, s))
            return code("B", checkedSub(n, s));
        if (n <= checkedMul(3, s))
            return code("C", checkedSub(n, checkedMul(2, s)));
        return code("G", checkedSub(n, checkedMul(3, s)));
    }
    if (n <= c)
        return code("G", n);
    if (n <= checkedAdd(c, s))
        return code("A", checkedSub(n, c));
    if (n <= checkedAdd(c, checkedMul(2, s)))
        return code("B", checkedSub(checkedSub(n, c), s));
    return code("C", checkedSub(checkedSub(n, c), checkedMul(2, s)));
}

std::vector<Int16> GetCodingNumbers(Int16 c, Int16 s, const std::string& codingCommon,
                                    const std::string& codingSplit, bool commonOutputsFirst)
{
    const Int16 used = engine::UsedOutputs(c, s);
    if (used <= 0)
        throw Error(ErrorKind::SubscriptOutOfRange);
    const std::vector<std::string> common = base::splitText(codingCommon, ":");
    const std::vector<std::string> split = base::splitText(codingSplit, ":");
    auto factor = [](const std::vector<std::string>& factors, int number) {
        if (number >= static_cast<int>(factors.size()))
            throw Error(ErrorKind::SubscriptOutOfRange);
        return base::textToInt16(factors[static_cast<std::size_t>(number)]);
    };

    std::vector<Int16> numbers;
    numbers.reserve(static_cast<std::size_t>(used));
    for (int i = 0; i < used; ++i) {
        const bool splitOutput = commonOutputsFirst ? i >= c : i < 3 * s;
        if (splitOutput) {
            const int within = commonOutputsFirst ? (i - c) % s : i % s;
            numbers.push_back(factor(split, std::min(within, 4)));
        } else {
            const int within = commonOutputsFirst ? i : i - 3 * s;
            numbers.push_back(factor(common, std::min(within, 4)));
        }
    }
    return numbers;
}

std::string CapacityText(float value)
{
    if (base::generalText(value).find('.') == std::string::npos)
        return std::to_string(base::toInt16(value));
    const float tenths = base::singleMul(value, 100.0f) / 10.0f;
    const float rounded = static_cast<float>(base::toInt16(tenths)) / 10.0f;
    if (base::generalText(rounded).find('.') != std::string::npos)
        return base::formatHash0(rounded);
    return std::to_string(base::toInt16(value));
}

int CodingIndexOf(const std::string& codingText)
{
    return std::max(engine::CodingTable::standard().indexOf(codingText), 0);
}

base::Message SlaveLayoutCaption(Int16 u)
{
    return CORVANA_TEXT("Sheet",
                        "原主副机端子编号（依次为：主机编号 1-%1；副机1编号 1-%1；副机2编号 1-%1）")
        .arg(std::to_string(u));
}

TerminalLayout LayoutTerminals(const engine::SchemeParams& scheme,
                               const engine::DrawingContext& context)
{
    TerminalLayout layout;
    const Int16 total = context.totalOutputs;
    layout.blocks = ceilDivide(total, 18);
    layout.columnsPerBlock = ceilDivide(total, layout.blocks);
    layout.usedOutputs = engine::UsedOutputs(scheme.loopsCommon, scheme.loopsSplit);
    layout.unitOutputs = divide(total, 3);
    layout.slaveLayout = context.hasSlaveUnits;
    layout.slaveNumbering =
        context.hasSlaveUnits &&
        (context.masterLoops != 0 || context.slave1Loops != 0 || context.slave2Loops != 0);

    const Int16 u = layout.unitOutputs;
    const Int16 count = checkedMul(layout.blocks, layout.columnsPerBlock);
    Int16 output = 0;
    layout.columns.reserve(static_cast<std::size_t>(std::max<int>(count, 0)));
    for (int position = 1; position <= count; ++position) {
        const auto t = static_cast<Int16>(position);
        TerminalColumn column;
        column.position = t;
        if (layout.slaveLayout)
            column.unitNumber = static_cast<Int16>(t <= u ? t : (t <= 2 * u ? t - u : t - 2 * u));
        if (layout.slaveNumbering) {
            const bool used = (t >= 1 && t <= context.masterLoops) ||
                              (t > u && t <= u + context.slave1Loops) ||
                              (t > 2 * u && t <= 2 * u + context.slave2Loops);
            if (used) {
                output = checkedAdd(output, 1);
                column.kind = ColumnKind::Used;
                column.output = output;
                column.shown = output;
            } else {
                column.kind = ColumnKind::Empty;
                column.shown = t;
            }
        } else if (t > total) {
            column.kind = ColumnKind::Blank;
        } else if (t <= layout.usedOutputs) {
            column.kind = ColumnKind::Used;
            column.output = t;
            column.shown = t;
        } else {
            column.kind = ColumnKind::Empty;
            column.shown = t;
        }
        layout.columns.push_back(column);
    }
    return layout;
}

std::string DriveCapacityText(bool common, Int16 codingNumber, const engine::SchemeParams& scheme)
{
    if (common)
        return std::to_string(checkedMul(codingNumber, scheme.c1Common));
    return CapacityText(base::singleMul(static_cast<float>(codingNumber), scheme.c1Split));
}

namespace {

template <typename T, typename Compute>
Computed<T> compute(Compute&& function)
{
    Computed<T> result;
    try {
        result.value = function();
    } catch (const Error& error) {
        result.error = error;
    }
    return result;
}

}  // namespace

const OutputAssignment& TerminalAllocation::output(int n) const
{
    if (n < 1 || n > static_cast<int>(outputs.size()))
        throw Error(ErrorKind::SubscriptOutOfRange);
    return outputs[static_cast<std::size_t>(n - 1)];
}

TerminalAllocation AllocateTerminals(const engine::SchemeParams& scheme,
                                     const engine::DrawingContext& context,
                                     const std::function<void(const Error&)>& reportCodingNumbers)
{
    TerminalAllocation allocation;
    allocation.commonCodingIndex = CodingIndexOf(scheme.codingCommon);
    allocation.splitCodingIndex = CodingIndexOf(scheme.codingSplit);
    std::vector<Int16> numbers;
    try {
        numbers = GetCodingNumbers(scheme.loopsCommon, scheme.loopsSplit, scheme.codingCommon,
                                   scheme.codingSplit, context.commonOutputsFirst);
    } catch (const Error& error) {
        allocation.codingNumbersError = error;
        if (reportCodingNumbers)
            reportCodingNumbers(error);
    }
    allocation.layout = LayoutTerminals(scheme, context);
    if (allocation.layout.slaveLayout)
        allocation.caption = SlaveLayoutCaption(allocation.layout.unitOutputs);

    int last = allocation.layout.usedOutputs + 2;
    for (const TerminalColumn& column : allocation.layout.columns)
        last = std::max<int>(last, column.output);
    allocation.outputs.reserve(static_cast<std::size_t>(std::max(last, 0)));
    for (int number = 1; number <= last; ++number) {
        const auto k = static_cast<Int16>(number);
        OutputAssignment output;
        output.output = k;
        output.functionCode = compute<std::string>([&] {
            return GetFunctionCode(k, scheme.loopsCommon, scheme.loopsSplit,
                                   context.commonOutputsFirst);
        });
        output.common = output.functionCode.value && output.functionCode.value->rfind('G', 0) == 0;
        if (number <= static_cast<int>(numbers.size())) {
            const Int16 codingNumber = numbers[static_cast<std::size_t>(number - 1)];
            output.codingNumber = codingNumber;
            output.capacityText = compute<std::string>(
                [&] { return DriveCapacityText(output.common, codingNumber, scheme); });
        }
        allocation.outputs.push_back(std::move(output));
    }
    return allocation;
}

}  // namespace corvana::sheet
