// SPDX-License-Identifier: GPL-3.0-or-later
// The month a bill's month cell names, in the forms spreadsheet programs and clerks write it:
// 2026-01, 2026/1, 2026.01, 202601, 2026年1月, Jan 2026, Jan-26, 01/2026, a date on the month's
// first or last day (2026-01-01, 1/31/2026), or a month of no named year (1月, 一月, Jan, 1).
// The text itself stays as written wherever it is shown; this only says which month it is.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/message.h"

namespace corvana::engineering {

struct CalendarMonth {
    int year = 0;   // 0: the text names no year
    int month = 0;  // 1 to 12
};
bool operator==(const CalendarMonth& a, const CalendarMonth& b);
bool operator<(const CalendarMonth& a, const CalendarMonth& b);

// How a numeric date with the year last orders its day and month: 02/01/2026 is 1 February
// month first (as American settings write it) and 2 January day first.
enum class DayOrder { Unknown, MonthFirst, DayFirst };

// The month the text names, or why it names none (the text quoted, cut and without control
// characters). Where `order` is Unknown, a numeric date that reads as a month's first or last
// day either way round is refused as ambiguous.
struct MonthReading {
    std::optional<CalendarMonth> month;
    base::Message refusal;
};
MonthReading ReadCalendarMonth(std::string_view text, DayOrder order = DayOrder::Unknown);

// The order of day and month of the texts' numeric dates: the one under which every one of them
// is a month's first or last day; Unknown where neither or both are.
DayOrder DayOrderOf(const std::vector<std::string>& texts);

// A row of a spreadsheet's bills that sums or averages the months above it (合计, 总计, 小计,
// Total, Sum, Subtotal; 平均, Average), in any case, with blanks or a colon.
enum class SummaryRow { None, Sum, Average };
SummaryRow SummaryRowOf(std::string_view monthText);

// The first month of a list that is no month or a month named before it: the position (from 0),
// the earlier position for a month named twice, and the reason. The months are read with the
// list's own order of day and month (DayOrderOf).
struct MonthsFault {
    std::size_t at = 0;
    std::optional<std::size_t> earlier;
    base::Message refusal;
};
std::optional<MonthsFault> MonthsFaultOf(const std::vector<std::string>& texts);

}  // namespace corvana::engineering
