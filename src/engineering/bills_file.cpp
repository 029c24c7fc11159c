// SPDX-License-Identifier: GPL-3.0-or-later
#include "engineering/bills_file.h"

#include <csv.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <new>

#include "base/error.h"
#include "base/text_file.h"
#include "base/text_util.h"
#include "engineering/bill_month.h"
#include "engineering/scheme_report.h"
#include "engineering/value_ranges.h"

namespace corvana::engineering {

namespace {

using base::Data;
using base::Message;

// The names a header may give a column: the English ones in any case, the Chinese ones as a
// Chinese spreadsheet heads them, and the captions the program itself writes over these columns
// in either language (the bills table, the report's and the workbook's months), so that whatever
// it writes it reads again. They are the file's keywords, not texts of the program.
struct ColumnName {
    BillsField column;
    const char* english;
    const char* chinese;
    bool required;
    std::vector<const char*> aliases;
    // The units the column may be headed with, in brackets after its name; empty: any.
    std::vector<const char*> units;
};
const std::vector<ColumnName>& columnNames()
{
    static const std::vector<ColumnName> names = {
        {BillsField::Month, "month", "月份", true, {"年月", "月"}, {}},
        {BillsField::Kwh,
         "kwh",
         "有功电量",
         true,
         {"active", "active energy"},
         {"kwh", "kw·h", "kw.h", "千瓦时", "度"}},
        {BillsField::Kvarh,
         "kvarh",
         "无功电量",
         true,
         {"reactive", "reactive energy"},
         {"kvarh", "kvar·h", "kvar.h", "千乏时"}},
        {BillsField::KvarhExport,
         "kvarh_export",
         "反向无功电量",
         false,
         {"exported", "exported reactive energy"},
         {"kvarh", "kvar·h", "kvar.h", "千乏时"}},
        {BillsField::Fee,
         "fee_yuan",
         "电费",
         true,
         {"fee"},
         {"元", "yuan", "cny", "rmb", "¥", "￥"}},
        {BillsField::Hours,
         "hours",
         "运行小时",
         false,
         {"operating hours"},
         {"h", "hours", "小时"}},
    };
    return names;
}

// The unit each column's refusal names.
const char* unitOf(BillsField column)
{
    switch (column) {
        case BillsField::Kwh:
            return "kWh";
        case BillsField::Kvarh:
        case BillsField::KvarhExport:
            return "kvarh";
        case BillsField::Fee:
            return "元";
        case BillsField::Hours:
            return "h";
        case BillsField::Month:
            break;
    }
    return "";
}

const ValueRange& rangeOf(BillsField column)
{
    switch (column) {
        case BillsField::Kwh:
            return kMonthActiveEnergyRange;
        case BillsField::Kvarh:
            return kMonthReactiveEnergyRange;
        case BillsField::KvarhExport:
            return kMonthExportedReactiveEnergyRange;
        case BillsField::Fee:
            return kMonthFeeRange;
        case BillsField::Month:
        case BillsField::Hours:
            break;
    }
    return kOperatingHoursRange;
}

base::Error refused(Message why)
{
    return base::Error(base::ErrorKind::InvalidValue, std::move(why));
}

base::Error badTable(Message why)
{
    return base::Error(base::ErrorKind::BadTable, std::move(why));
}

// A cell or a name as a message quotes it: cut, and without anything a terminal would obey.
Message excerpt(std::string_view text)
{
    return Data(base::shownExcerpt(text));
}

Message whole(std::size_t number)
{
    return Data(std::to_string(number));
}

std::string lowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// One line of the file that holds cells, with the number of the line it starts on (the header
// is line 1; blank lines count, as an editor counts them).
struct Row {
    std::size_t line = 0;
    std::vector<std::string> cells;
};

// What libcsv hands over, field by field and row by row. Its callbacks are C: nothing may be
// thrown through them, so a failure waits in `failure` until the parser has returned.
struct Rows {
    std::vector<Row> rows;
    std::vector<std::string> cells;
    std::size_t lineBreaksInCells = 0;  // quoted cells may hold line breaks
    std::size_t linesEnded = 0;
    std::exception_ptr failure;
};

void onCell(void* bytes, std::size_t size, void* rows) noexcept
{
    Rows& r = *static_cast<Rows*>(rows);
    try {
        std::string cell =
            bytes != nullptr ? std::string(static_cast<const char*>(bytes), size) : std::string();
        r.lineBreaksInCells += static_cast<std::size_t>(std::count(cell.begin(), cell.end(), '\n'));
        r.cells.push_back(std::move(cell));
    } catch (...) {
        r.failure = std::current_exception();
    }
}

void onRowEnd(int terminator, void* rows) noexcept
{
    Rows& r = *static_cast<Rows*>(rows);
    try {
        const std::size_t line = r.linesEnded + 1;
        r.linesEnded += r.lineBreaksInCells + (terminator == '\n' ? 1 : 0);
        // A row of empty cells is a blank line as a spreadsheet saves it (",,,,").
        const bool blank = std::all_of(r.cells.begin(), r.cells.end(), [](const std::string& cell) {
            return base::trimmedBlanks(cell).empty();
        });
        if (!blank)
            r.rows.push_back({line, std::move(r.cells)});
        r.cells.clear();
        r.lineBreaksInCells = 0;
    } catch (...) {
        r.failure = std::current_exception();
    }
}

// The text with every line end a single "\n": CRLF from Windows, a lone CR from old Macs.
std::string withLineFeeds(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
            continue;
        }
        out += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return out;
}

std::vector<Row> csvRows(const std::string& text, unsigned char separator)
{
    csv_parser parser;
    // Strict: a quote out of place is refused, never read into a value; every line end outside
    // a row is reported, so that blank lines count towards the line numbers.
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL) != 0)
        throw std::bad_alloc();
    csv_set_delim(&parser, separator);
    Rows rows;
    const std::size_t parsed =
        csv_parse(&parser, text.data(), text.size(), onCell, onRowEnd, &rows);
    const int status = parsed < text.size() ? csv_error(&parser) : CSV_SUCCESS;
    // An unfinished quote at the end is refused here, in the row that opened it.
    const bool finished = status == CSV_SUCCESS && csv_fini(&parser, onCell, onRowEnd, &rows) == 0;
    csv_free(&parser);
    if (rows.failure)
        std::rethrow_exception(rows.failure);
    if (status == CSV_EPARSE || (status == CSV_SUCCESS && !finished)) {
        const std::size_t line =
            status == CSV_EPARSE
                ? 1 + static_cast<std::size_t>(std::count(
                          text.begin(), text.begin() + static_cast<std::ptrdiff_t>(parsed), '\n'))
                : rows.linesEnded + 1;
        throw badTable(CORVANA_TEXT("Engineering", "第 %1 行：引号的用法不合 CSV 格式，无法读取")
                           .arg(whole(line)));
    }
    if (status != CSV_SUCCESS)
        throw std::bad_alloc();
    return std::move(rows.rows);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "1,234,567.8" as a spreadsheet writes a number with thousands separators: one to three digits,
// then groups of exactly three, then the decimals. Chinese spreadsheets group by threes and write
// the decimals after a point, so a comma is never read as a decimal comma ("1,234" is 1234); a
// comma anywhere else ("1,23", "12,3456") leaves the cell unread rather than guessed at.
bool groupedByThrees(const std::string& text)
{
    std::size_t i = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    const std::size_t leadStart = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    if (i == leadStart || i - leadStart > 3)
        return false;
    std::size_t groups = 0;
    while (i < text.size() && text[i] == ',') {
        for (std::size_t k = 1; k <= 3; ++k)
            if (i + k >= text.size() || !isDigit(text[i + k]))
                return false;
        i += 4;
        ++groups;
    }
    if (groups == 0)
        return false;
    if (i == text.size())
        return true;
    return text[i] == '.' &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i) + 1, text.end(), isDigit);
}

// A decimal number as a spreadsheet writes it: a sign, digits with a point, an exponent for the
// largest values ("1.5E+11"); nothing else, no infinities, no hexadecimal.
std::optional<double> decimalNumber(std::string text)
{
    if (text.find(',') != std::string::npos) {
        if (!groupedByThrees(text))
            return std::nullopt;
        text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    }
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t numberStart = i;
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            ++digits;
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        const std::size_t exponentStart = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        if (i == exponentStart)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    // from_chars takes no "+" and reads in no locale: "1.5" is 1.5 whatever the user's settings.
    double magnitude = 0.0;
    const char* begin = text.data() + numberStart;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(magnitude))
        return std::nullopt;
    // -0 is 0: a month of no energy shows as 0, never as "-0".
    return (text[0] == '-' ? -magnitude : magnitude) + 0.0;
}

// Where each column stands in the header, and which positions hold no name.
struct Header {
    std::size_t row = 0;  // its place among the rows
    std::vector<std::optional<BillsField>>
        columns;                     // by position; none for a position without a known name
    std::vector<std::string> names;  // as written, trimmed
    std::vector<bool> named;         // whether the position has a name at all
};

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A header's name without its unit: "有功电量(kWh)", "无功电量（kvarh）", "电费[元]", "Fee (yuan)".
struct NameAndUnit {
    std::string name;
    std::optional<std::string> unit;
};
NameAndUnit splitUnit(const std::string& written)
{
    static const std::pair<const char*, const char*> brackets[] = {
        {"(", ")"}, {"（", "）"}, {"[", "]"}, {"【", "】"}};
    for (const auto& [open, close] : brackets) {
        if (!endsWith(written, close))
            continue;
        const std::size_t at = written.rfind(open);
        if (at == std::string::npos || at == 0)
            continue;
        const std::size_t inside = at + std::string(open).size();
        return {base::trimmedBlanks(written.substr(0, at)),
                base::trimmedBlanks(
                    written.substr(inside, written.size() - std::string(close).size() - inside))};
    }
    return {written, std::nullopt};
}

const ColumnName* columnNamed(const std::string& written)
{
    const std::string name = lowerAscii(splitUnit(written).name);
    for (const ColumnName& known : columnNames()) {
        if (name == known.english || name == known.chinese)
            return &known;
        for (const char* alias : known.aliases)
            if (name == alias)
                return &known;
    }
    return nullptr;
}

// A header names the month and at least one more column of the bills; a title above it names
// none or one.
bool isHeader(const Row& row)
{
    bool month = false;
    std::size_t others = 0;
    for (const std::string& cell : row.cells) {
        const ColumnName* known = columnNamed(base::trimmedBlanks(cell));
        if (known == nullptr)
            continue;
        if (known->column == BillsField::Month)
            month = true;
        else
            ++others;
    }
    return month && others > 0;
}

Message joined(const std::vector<Message>& items)
{
    Message list = items.front();
    for (std::size_t i = 1; i < items.size(); ++i)
        list = CORVANA_TEXT("Engineering", "%1，%2").arg(std::move(list)).arg(items[i]);
    return list;
}

Header headerOf(const std::vector<Row>& rows, std::size_t at, std::vector<Message>& notices)
{
    const Row& row = rows[at];
    Header header;
    header.row = at;
    std::vector<Message> unknown;
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const std::string name = base::trimmedBlanks(row.cells[i]);
        header.names.push_back(name);
        header.named.push_back(!name.empty());
        const ColumnName* known = name.empty() ? nullptr : columnNamed(name);
        if (known == nullptr) {
            if (!name.empty())
                unknown.push_back(CORVANA_TEXT("Engineering", "“%1”").arg(excerpt(name)));
            header.columns.emplace_back();
            continue;
        }
        const std::optional<std::string> unit = splitUnit(name).unit;
        if (unit && !known->units.empty() &&
            std::none_of(known->units.begin(), known->units.end(),
                         [&](const char* allowed) { return lowerAscii(*unit) == allowed; }))
            throw badTable(CORVANA_TEXT("Engineering", "第 %1 行第 %2 列“%3”：单位“%4”不是 %5")
                               .arg(whole(row.line))
                               .arg(whole(i + 1))
                               .arg(excerpt(name))
                               .arg(excerpt(*unit))
                               .arg(std::string(unitOf(known->column))));
        for (std::size_t k = 0; k < i; ++k)
            if (header.columns[k] == known->column)
                throw badTable(
                    CORVANA_TEXT("Engineering", "第 %1 行：第 %2 列“%3”与第 %4 列“%5”是同一列")
                        .arg(whole(row.line))
                        .arg(whole(k + 1))
                        .arg(excerpt(header.names[k]))
                        .arg(whole(i + 1))
                        .arg(excerpt(name)));
        header.columns.push_back(known->column);
    }
    std::vector<Message> missing;
    for (const ColumnName& known : columnNames())
        if (known.required && std::find(header.columns.begin(), header.columns.end(),
                                        known.column) == header.columns.end())
            missing.push_back(CORVANA_TEXT("Engineering", "“%1”（%2）")
                                  .arg(std::string(known.chinese))
                                  .arg(std::string(known.english)));
    if (!missing.empty())
        throw badTable(CORVANA_TEXT("Engineering",
                                    "第 %1 行：缺少列 %2（列名为 month、kwh、kvarh、kvarh_export、"
                                    "fee_yuan、hours，或 月份、有功电量、无功电量、反向无功电量、"
                                    "电费、运行小时，可带单位）")
                           .arg(whole(row.line))
                           .arg(joined(missing)));
    if (!unknown.empty())
        notices.push_back(CORVANA_TEXT("Engineering", "第 %1 行的列 %2 不是账单的列，未读入")
                              .arg(whole(row.line))
                              .arg(joined(unknown)));
    return header;
}

// The cells of a row by the column they stand in; a value under no column name is refused.
std::vector<std::pair<BillsField, std::string>> cellsOf(const Row& row, const Header& header)
{
    std::vector<std::pair<BillsField, std::string>> cells;
    const std::size_t width = std::max(row.cells.size(), header.columns.size());
    for (std::size_t i = 0; i < width; ++i) {
        const std::string cell =
            i < row.cells.size() ? base::trimmedBlanks(row.cells[i]) : std::string();
        if (i >= header.columns.size() || !header.named[i]) {
            // Spreadsheets save empty columns beyond the table; a value there belongs to none.
            if (!cell.empty())
                throw refused(CORVANA_TEXT("Engineering", "第 %1 行第 %2 列：“%3”不在任何列名之下")
                                  .arg(whole(row.line))
                                  .arg(whole(i + 1))
                                  .arg(excerpt(cell)));
            continue;
        }
        if (header.columns[i])
            cells.emplace_back(*header.columns[i], cell);
    }
    return cells;
}

std::string nameOf(const Header& header, BillsField column)
{
    for (std::size_t i = 0; i < header.columns.size(); ++i)
        if (header.columns[i] == column)
            return header.names[i];
    return {};
}

BilledMonth monthOf(const Row& row, const Header& header)
{
    BilledMonth month;
    for (const auto& [column, cell] : cellsOf(row, header))
        if (std::optional<Message> why = SetBilledField(month, column, cell))
            throw refused(CORVANA_TEXT("Engineering", "第 %1 行“%2”列：%3")
                              .arg(whole(row.line))
                              .arg(excerpt(nameOf(header, column)))
                              .arg(std::move(*why)));
    return month;
}

double fieldOf(const BilledMonth& month, BillsField column)
{
    switch (column) {
        case BillsField::Kwh:
            return month.energy.kwh;
        case BillsField::Kvarh:
            return month.energy.kvarh;
        case BillsField::KvarhExport:
            return month.energy.kvarhExport;
        case BillsField::Fee:
            return month.feeYuan;
        case BillsField::Hours:
            return month.hours.value_or(0.0);
        case BillsField::Month:
            break;
    }
    return 0.0;
}

// Whether a figure as a spreadsheet shows it is the value to the decimals it is written with:
// a sum rounded to whole yuan agrees with the sum of the months' fees in fen.
bool agrees(const std::string& written, double shown, double value)
{
    const std::size_t point = written.find('.');
    const bool exponent = written.find_first_of("eE") != std::string::npos;
    int decimals = 0;
    if (point != std::string::npos && !exponent)
        decimals = static_cast<int>(written.size() - point - 1);
    const double tolerance = exponent ? 1e-6 * std::fabs(value)
                                      : 0.5 * std::pow(10.0, -decimals) + 1e-9 * std::fabs(value);
    return std::fabs(shown - value) <= tolerance;
}

// What a summary row's figures say against the months it sums or averages: those since the
// previous summary row (a subtotal of a year), or all months above it (a total of subtotals).
Message summaryNotice(const Row& row, const std::string& month, const Header& header,
                      SummaryRow kind, const std::vector<BilledMonth>& above,
                      std::size_t sinceLastSummary)
{
    const Message skipped = CORVANA_TEXT("Engineering", "第 %1 行“%2”不是月份，未读入")
                                .arg(whole(row.line))
                                .arg(excerpt(month));
    const auto figureOf = [&](BillsField column, std::size_t from) {
        double total = 0.0;
        for (std::size_t i = from; i < above.size(); ++i)
            total += fieldOf(above[i], column);
        const auto count = static_cast<double>(above.size() - from);
        return kind == SummaryRow::Average ? total / count : total;
    };
    bool filled = false;
    for (const auto& [column, cell] : cellsOf(row, header)) {
        if (column == BillsField::Month || cell.empty())
            continue;
        filled = true;
        const std::optional<double> shown = decimalNumber(cell);
        bool agreed = false;
        for (const std::size_t from : {sinceLastSummary, std::size_t{0}})
            if (from < above.size() && shown && agrees(cell, *shown, figureOf(column, from)))
                agreed = true;
        if (agreed)
            continue;
        const Message expected =
            above.empty()
                ? Message(Data("—"))
                : Data(ReportNumber(
                      figureOf(column, sinceLastSummary < above.size() ? sinceLastSummary : 0), 2));
        return (kind == SummaryRow::Average
                    ? CORVANA_TEXT("Engineering", "%1；其“%2”列 %3 与各月的平均值 %4 不符")
                    : CORVANA_TEXT("Engineering", "%1；其“%2”列 %3 与各月之和 %4 不符"))
            .arg(skipped)
            .arg(excerpt(nameOf(header, column)))
            .arg(excerpt(cell))
            .arg(expected);
    }
    if (!filled)
        return skipped;
    return kind == SummaryRow::Average
               ? CORVANA_TEXT("Engineering", "%1；其各列与各月的平均值相符").arg(skipped)
               : CORVANA_TEXT("Engineering", "%1；其各列与各月之和相符").arg(skipped);
}

// The rows of the text under the separator that gives a header (the first row naming the bills'
// columns), comma before semicolon before tab where more than one does; without any, the rows
// under the separator the first line holds most of, whose first row is then refused as a header.
std::pair<std::vector<Row>, std::size_t> tableOf(const std::string& text)
{
    std::optional<std::pair<std::vector<Row>, std::size_t>> best;
    for (const unsigned char separator : {',', ';', '\t'}) {
        std::vector<Row> rows;
        try {
            rows = csvRows(text, separator);
        } catch (const base::Error&) {
            continue;  // quotes that only this separator puts out of place
        }
        const auto header = std::find_if(rows.begin(), rows.end(), isHeader);
        if (header == rows.end())
            continue;
        const auto at = static_cast<std::size_t>(header - rows.begin());
        if (!best || at < best->second)
            best.emplace(std::move(rows), at);
    }
    if (best)
        return std::move(*best);
    std::size_t begin = 0;
    std::string firstLine;
    while (begin < text.size() && base::trimmedBlanks(firstLine).empty()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        firstLine = text.substr(begin, end - begin);
        begin = end + 1;
    }
    unsigned char separator = CSV_COMMA;
    auto most = std::count(firstLine.begin(), firstLine.end(), ',');
    for (const char other : {';', '\t'}) {
        const auto count = std::count(firstLine.begin(), firstLine.end(), other);
        if (count > most) {
            most = count;
            separator = static_cast<unsigned char>(other);
        }
    }
    return {csvRows(text, separator), 0};
}

// The months in time order, each once: a cell that names no month and a month named twice are
// refused naming the lines; months listed out of order are sorted with a notice.
void checkMonths(std::vector<BilledMonth>& months, const std::vector<std::size_t>& lines,
                 const std::string& columnName, std::vector<Message>& notices)
{
    std::vector<std::string> texts;
    for (const BilledMonth& month : months)
        texts.push_back(month.month);
    if (const std::optional<MonthsFault> fault = MonthsFaultOf(texts)) {
        if (fault->earlier)
            throw refused(CORVANA_TEXT("Engineering", "第 %1 行与第 %2 行：%3")
                              .arg(whole(lines[*fault->earlier]))
                              .arg(whole(lines[fault->at]))
                              .arg(fault->refusal));
        throw refused(CORVANA_TEXT("Engineering", "第 %1 行“%2”列：%3")
                          .arg(whole(lines[fault->at]))
                          .arg(excerpt(columnName))
                          .arg(fault->refusal));
    }
    const DayOrder order = DayOrderOf(texts);
    std::vector<std::pair<CalendarMonth, std::size_t>> calendar;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        calendar.emplace_back(*ReadCalendarMonth(texts[i], order).month, i);
        // Months of a named year and months of none cannot be put in one order.
        if ((calendar[i].first.year == 0) != (calendar[0].first.year == 0))
            throw refused(CORVANA_TEXT("Engineering",
                                       "第 %1 行的“%2”与第 %3 行的“%4”：一个写了年份，一个没有")
                              .arg(whole(lines[0]))
                              .arg(excerpt(texts[0]))
                              .arg(whole(lines[i]))
                              .arg(excerpt(texts[i])));
    }
    for (std::size_t i = 1; i < calendar.size(); ++i) {
        if (calendar[i - 1].first < calendar[i].first)
            continue;
        notices.push_back(
            CORVANA_TEXT("Engineering",
                         "各月不是按时间先后排列的（第 %1 行“%2”在第 %3 行“%4”之后），"
                         "已按时间排序")
                .arg(whole(lines[i]))
                .arg(excerpt(texts[i]))
                .arg(whole(lines[i - 1]))
                .arg(excerpt(texts[i - 1])));
        std::stable_sort(calendar.begin(), calendar.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<BilledMonth> sorted;
        for (const auto& [month, at] : calendar)
            sorted.push_back(std::move(months[at]));
        months = std::move(sorted);
        break;
    }
}

}  // namespace

std::optional<Message> SetBilledField(BilledMonth& month, BillsField field, const std::string& cell)
{
    const std::string text = base::trimmedBlanks(cell);
    if (field == BillsField::Month) {
        if (text.empty())
            return CORVANA_TEXT("Engineering", "月份为空");
        month.month = text;
        return std::nullopt;
    }
    if (text.empty()) {
        // An optional column may leave a month out: no export, or the hours given for all.
        if (field == BillsField::KvarhExport || field == BillsField::Hours)
            return std::nullopt;
        return CORVANA_TEXT("Engineering", "没有数值");
    }
    const std::optional<double> value = decimalNumber(text);
    if (!value)
        return CORVANA_TEXT("Engineering", "“%1”不是数值").arg(excerpt(text));
    const ValueRange& range = rangeOf(field);
    if (!range.holds(*value))
        return range.refusal(*value);
    switch (field) {
        case BillsField::Kwh:
            month.energy.kwh = *value;
            break;
        case BillsField::Kvarh:
            month.energy.kvarh = *value;
            break;
        case BillsField::KvarhExport:
            month.energy.kvarhExport = *value;
            break;
        case BillsField::Fee:
            month.feeYuan = *value;
            break;
        case BillsField::Hours:
            month.hours = *value;
            break;
        case BillsField::Month:
            break;
    }
    return std::nullopt;
}

bool IsBillsNumber(const std::string& cell)
{
    const std::string text = base::trimmedBlanks(cell);
    return !text.empty() && decimalNumber(text).has_value();
}

BillsRead ReadBills(std::string_view bytes)
{
    std::string text = base::decodeDataText(bytes);
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    // Text holds no NUL: UTF-16 without its mark, a workbook or a picture is no bills file, and
    // its bytes must never reach a message.
    if (text.find('\0') != std::string::npos)
        throw badTable(CORVANA_TEXT("Engineering",
                                    "文件不是文本：其中有 NUL 字节（可读 UTF-8、GB18030 或带字节"
                                    "顺序标记的 UTF-16 文本，如电子表格另存的 CSV 或 Unicode "
                                    "文本）"));
    const auto [rows, headerAt] = tableOf(withLineFeeds(text));
    if (rows.empty())
        throw badTable(CORVANA_TEXT("Engineering", "没有表头行：文件中没有内容"));
    BillsRead read;
    const Header header = headerOf(rows, headerAt, read.notices);
    std::vector<std::size_t> lines;
    std::size_t sinceLastSummary = 0;
    const std::string monthColumn = nameOf(header, BillsField::Month);
    const std::size_t monthAt = static_cast<std::size_t>(
        std::find(header.columns.begin(), header.columns.end(), BillsField::Month) -
        header.columns.begin());
    for (std::size_t i = headerAt + 1; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const std::string month =
            monthAt < row.cells.size() ? base::trimmedBlanks(row.cells[monthAt]) : std::string();
        if (const SummaryRow kind = SummaryRowOf(month); kind != SummaryRow::None) {
            read.notices.push_back(
                summaryNotice(row, month, header, kind, read.months, sinceLastSummary));
            sinceLastSummary = read.months.size();
            continue;
        }
        if (read.months.size() == kMostBilledMonths)
            throw badTable(CORVANA_TEXT("Engineering", "第 %1 行：账单最多 %2 个月")
                               .arg(whole(row.line))
                               .arg(whole(kMostBilledMonths)));
        read.months.push_back(monthOf(row, header));
        lines.push_back(row.line);
    }
    if (read.months.empty())
        throw badTable(CORVANA_TEXT("Engineering", "没有月份：表头之后没有数据行"));
    checkMonths(read.months, lines, monthColumn, read.notices);
    return read;
}

BillsRead ReadBillsFile(const std::string& path)
{
    const std::string bytes = base::readSmallFile(path, kLargestBillsFile);
    try {
        return ReadBills(bytes);
    } catch (const base::Error& error) {
        throw error.withinFile(path);
    }
}

std::vector<MonthBill> BillsWithHours(const std::vector<BilledMonth>& months,
                                      std::optional<double> hoursForAll)
{
    if (hoursForAll)
        kOperatingHoursRange.require(*hoursForAll);
    // A project's or a typed table's months are checked where they are computed: a project
    // written before months were checked still opens, and shows which month to mend.
    std::vector<std::string> texts;
    for (const BilledMonth& month : months)
        texts.push_back(month.month);
    if (const std::optional<MonthsFault> fault = MonthsFaultOf(texts))
        throw refused(fault->earlier ? CORVANA_TEXT("Engineering", "第 %1 个月与第 %2 个月：%3")
                                           .arg(whole(*fault->earlier + 1))
                                           .arg(whole(fault->at + 1))
                                           .arg(fault->refusal)
                                     : CORVANA_TEXT("Engineering", "第 %1 个月：%2")
                                           .arg(whole(fault->at + 1))
                                           .arg(fault->refusal));
    std::vector<MonthBill> bills;
    for (const BilledMonth& month : months) {
        const std::optional<double> hours = month.hours ? month.hours : hoursForAll;
        if (!hours)
            throw refused(CORVANA_TEXT("Engineering",
                                       "月份“%1”没有运行小时：文件中没有给出，也没有给出各月共用的"
                                       "运行小时")
                              .arg(month.month));
        bills.push_back({month.energy, *hours, month.feeYuan});
    }
    return bills;
}

}  // namespace corvana::engineering
