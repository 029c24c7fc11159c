// SPDX-License-Identifier: GPL-3.0-or-later
// A bills file: one month a row of CSV, as a spreadsheet program writes it (UTF-8 with or without
// a byte-order mark, GB18030 from Chinese Windows, or UTF-16 behind its mark as Excel saves
// "Unicode text"; comma, semicolon or tab between the fields), under a header row that names the
// columns in English or in Chinese, with or without their units, below any title rows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/message.h"
#include "engineering/tariff.h"

namespace corvana::engineering {

// The most months a bills file holds: three years of bills.
inline constexpr std::size_t kMostBilledMonths = 36;
// The largest bills file read: thirty-six months take a few kilobytes even with every column a
// spreadsheet may add.
inline constexpr std::size_t kLargestBillsFile = std::size_t{1} << 20;  // 1 MiB

// One row of the file: the month as it names it, its energies, its operating hours where the row
// gives them, and the fee subject to adjustment.
struct BilledMonth {
    std::string month;
    MonthEnergy energy;
    std::optional<double> hours;
    double feeYuan = 0.0;
};

// The columns of a month of bills, in a bills file's usual order.
enum class BillsField { Month, Kwh, Kvarh, KvarhExport, Fee, Hours };

// Sets the field of the month from a cell as a spreadsheet writes it, trimmed: the month's name,
// or a number with a point for its decimals (thousands grouped by threes or not) within the
// field's range. An empty cell of a field a month may leave out (exported kvarh, hours) leaves the
// month as it is. Gives the reason a cell is refused ("“4O000”不是数值", "没有数值", the range's
// refusal), for the caller to say where the cell stands; the month is then unchanged.
std::optional<base::Message> SetBilledField(BilledMonth& month, BillsField field,
                                            const std::string& cell);

// Whether a cell reads as a number of a bills file.
bool IsBillsNumber(const std::string& cell);

// The months of a bills file and what the user should know about how it was read: rows and
// columns left out, months sorted into time order.
struct BillsRead {
    std::vector<BilledMonth> months;
    std::vector<base::Message> notices;
};

// The months of a bills file's bytes, in time order. The header is the first row that names the
// month column and another column of the bills; rows above it are titles. Columns the bills do
// not use are left out with a notice naming them, and so is a row that sums or averages the
// months (合计, 平均, Total …), saying whether its figures agree with them. The refusals name the
// line: a header that names no bills table (缺少列, a column named twice, a unit that is not the
// column's) is base::Error 表格格式不符, as are a file that is no text, quotes out of place, no
// month and more than kMostBilledMonths; a cell that cannot be taken, a month cell that names no
// month (bill_month.h) and a month named twice are 数值无效.
BillsRead ReadBills(std::string_view bytes);

// ReadBills of the file at the UTF-8 path: a file that cannot be read is the base layer's file
// error naming it, a refusal of its content names the file before the line.
BillsRead ReadBillsFile(const std::string& path);

// The months as the tariff's rules take them: a row's own hours where it has them, else
// `hoursForAll`; a month with neither is base::Error naming it, and so are a month's text that
// names no month and a month named twice (the months of a project or a typed table).
std::vector<MonthBill> BillsWithHours(const std::vector<BilledMonth>& months,
                                      std::optional<double> hoursForAll);

}  // namespace corvana::engineering
