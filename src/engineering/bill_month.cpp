// SPDX-License-Identifier: GPL-3.0-or-later
#include "engineering/bill_month.h"

#include <array>
#include <regex>
#include <tuple>

#include "base/text_util.h"

namespace corvana::engineering {

namespace {

using base::Message;

// No month is written in more bytes than this; a longer cell is not looked at any further.
constexpr std::size_t kLongestMonthText = 64;

// Years a bill can be of; two digits are this century's.
constexpr int kEarliestYear = 1900;
constexpr int kLatestYear = 2199;

Message excerpt(std::string_view text)
{
    return base::Data(base::shownExcerpt(text));
}

Message notAMonth(std::string_view text)
{
    return CORVANA_TEXT("Engineering", "“%1”不是月份（可写作 2026-01、2026年1月 或 Jan 2026）")
        .arg(excerpt(text));
}

std::string lowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

int number(const std::string& digits)
{
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

int yearOf(const std::string& digits)
{
    const int year = number(digits);
    return digits.size() == 2 ? 2000 + year : year;
}

bool isLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int lastDay(int year, int month)
{
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

bool validYear(int year)
{
    return year >= kEarliestYear && year <= kLatestYear;
}

std::optional<CalendarMonth> yearMonth(int year, int month)
{
    if ((year != 0 && !validYear(year)) || month < 1 || month > 12)
        return std::nullopt;
    return CalendarMonth{year, month};
}

// A day stands for its month only where it begins or ends it: the first of the month as a
// spreadsheet writes a month typed as a date, the last as a billing period ends.
bool boundaryDay(int year, int month, int day)
{
    return validYear(year) && month >= 1 && month <= 12 &&
           (day == 1 || day == lastDay(year, month));
}

int englishMonth(const std::string& name)
{
    static const std::array<const char*, 12> names = {
        "january", "february", "march",     "april",   "may",      "june",
        "july",    "august",   "september", "october", "november", "december"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string full = names[i];
        if (name == full || name == full.substr(0, 3) || (i == 8 && name == "sept"))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

int chineseMonth(const std::string& numeral)
{
    static const std::array<const char*, 12> numerals = {"一", "二", "三", "四", "五",   "六",
                                                         "七", "八", "九", "十", "十一", "十二"};
    for (std::size_t i = 0; i < numerals.size(); ++i)
        if (numeral == numerals[i])
            return static_cast<int>(i) + 1;
    if (numeral == "正")
        return 1;
    return 0;
}

const std::regex& pattern(const char* expression)
{
    // Each form is compiled once; the texts are short, so matching costs nothing worth noting.
    thread_local std::vector<std::pair<const char*, std::regex>> compiled;
    for (const auto& [source, regex] : compiled)
        if (source == expression)
            return regex;
    compiled.emplace_back(expression, std::regex(expression, std::regex::ECMAScript));
    return compiled.back().second;
}

bool matches(const std::string& text, const char* expression, std::smatch& parts)
{
    return std::regex_match(text, parts, pattern(expression));
}

}  // namespace

bool operator==(const CalendarMonth& a, const CalendarMonth& b)
{
    return a.year == b.year && a.month == b.month;
}

bool operator<(const CalendarMonth& a, const CalendarMonth& b)
{
    return std::tie(a.year, a.month) < std::tie(b.year, b.month);
}

MonthReading ReadCalendarMonth(std::string_view written, DayOrder order)
{
    const std::string text = lowerAscii(
        base::trimmedBlanks(written.substr(0, std::min(written.size(), kLongestMonthText + 1))));
    if (written.size() > kLongestMonthText || text.empty())
        return {std::nullopt, notAMonth(written)};
    const auto month = [&](std::optional<CalendarMonth> read) {
        return read ? MonthReading{read, {}} : MonthReading{std::nullopt, notAMonth(written)};
    };
    const auto day = [&](int year, int monthNumber, int dayNumber) {
        if (boundaryDay(year, monthNumber, dayNumber))
            return MonthReading{CalendarMonth{year, monthNumber}, {}};
        return MonthReading{
            std::nullopt,
            CORVANA_TEXT("Engineering", "“%1”不是月份：日期须为某月的第一日或最后一日")
                .arg(excerpt(written))};
    };
    std::smatch p;
    // 2026年1月, 2026 年 01 月份, 2026年1月1日; 1月, 一月, 十二月份.
    if (matches(text, R"((\d{4}) *年 *(\d{1,2}) *月(?:份)?)", p))
        return month(yearMonth(number(p[1]), number(p[2])));
    if (matches(text, R"((\d{4}) *年 *(\d{1,2}) *月 *(\d{1,2}) *日)", p))
        return day(number(p[1]), number(p[2]), number(p[3]));
    if (matches(text, R"((\d{1,2}) *月(?:份)?)", p))
        return month(yearMonth(0, number(p[1])));
    if (matches(text, R"(((?:\d{4}) *年 *)?((?:一|二|三|四|五|六|七|八|九|十|正)+)月(?:份)?)", p)) {
        const int year = p[1].matched ? number(p[1].str().substr(0, 4)) : 0;
        return month(chineseMonth(p[2]) != 0 ? yearMonth(year, chineseMonth(p[2])) : std::nullopt);
    }
    // 2026-01, 2026/1, 2026.01, 202601; 2026-01-01, 20260131, with a midnight time after it.
    if (matches(text, R"((\d{4})[-/.](\d{1,2}))", p))
        return month(yearMonth(number(p[1]), number(p[2])));
    if (matches(text, R"((\d{4})(\d{2}))", p))
        return month(yearMonth(number(p[1]), number(p[2])));
    if (matches(text, R"((\d{4})([-/.])(\d{1,2})\2(\d{1,2})(?:[ t]0?0:00(?::00)?)?)", p) ||
        matches(text, R"((\d{4})()(\d{2})(\d{2}))", p))
        return day(number(p[1]), number(p[3]), number(p[4]));
    // 01/2026, 1-2026.
    if (matches(text, R"((\d{1,2})[-/.](\d{4}))", p))
        return month(yearMonth(number(p[2]), number(p[1])));
    // 02/01/2026, 1.2.26: day and month in either order, the year last.
    if (matches(text, R"((\d{1,2})([-/.])(\d{1,2})\2(\d{4}|\d{2})(?:[ t]0?0:00(?::00)?)?)", p)) {
        const int first = number(p[1]);
        const int second = number(p[3]);
        const int year = yearOf(p[4]);
        // Points are Europe's, always the day first.
        if (p[2] == "." && order == DayOrder::Unknown)
            order = DayOrder::DayFirst;
        if (order == DayOrder::MonthFirst)
            return day(year, first, second);
        if (order == DayOrder::DayFirst)
            return day(year, second, first);
        // Alone, a date whose day and month could change places is read neither way: 01/12/2026
        // is 1 December or 12 January depending on who wrote it.
        if (first != second && first <= 12 && second <= 12)
            return {std::nullopt,
                    CORVANA_TEXT("Engineering",
                                 "“%1”的日与月次序不明：可读作 %2 月或 %3 月；请写作 2026-01 或 "
                                 "2026年1月")
                        .arg(excerpt(written))
                        .arg(base::Data(std::to_string(first)))
                        .arg(base::Data(std::to_string(second)))};
        return first > 12 ? day(year, second, first) : day(year, first, second);
    }
    // Jan 2026, January 2026, Jan-26, Jan. 2026, 2026 Jan, 1-Jan-26, January 1, 2026; Jan.
    if (matches(text, R"(([a-z]+)\.?[ ,\-/']*(\d{4}|\d{2}))", p) && englishMonth(p[1]) != 0)
        return month(yearMonth(yearOf(p[2]), englishMonth(p[1])));
    if (matches(text, R"((\d{4})[ \-/]*([a-z]+)\.?)", p) && englishMonth(p[2]) != 0)
        return month(yearMonth(number(p[1]), englishMonth(p[2])));
    if (matches(text, R"((\d{1,2})[ \-/]([a-z]+)\.?[ \-/,]*(\d{4}|\d{2}))", p) &&
        englishMonth(p[2]) != 0)
        return day(yearOf(p[3]), englishMonth(p[2]), number(p[1]));
    if (matches(text, R"(([a-z]+)\.? +(\d{1,2}),? +(\d{4}))", p) && englishMonth(p[1]) != 0)
        return day(number(p[3]), englishMonth(p[1]), number(p[2]));
    if (matches(text, R"(([a-z]+)\.?)", p) && englishMonth(p[1]) != 0)
        return month(yearMonth(0, englishMonth(p[1])));
    // 1 to 12 under a month column: the months of a year that goes without saying.
    if (matches(text, R"((\d{1,2}))", p))
        return month(yearMonth(0, number(p[1])));
    return month(std::nullopt);
}

DayOrder DayOrderOf(const std::vector<std::string>& texts)
{
    bool monthFirst = true;
    bool dayFirst = true;
    bool any = false;
    for (const std::string& written : texts) {
        if (written.size() > kLongestMonthText)
            continue;
        const std::string text = base::trimmedBlanks(written);
        std::smatch p;
        if (!matches(text, R"((\d{1,2})([-/])(\d{1,2})\2(\d{4}|\d{2})(?:[ tT]0?0:00(?::00)?)?)", p))
            continue;
        any = true;
        const int year = yearOf(p[4]);
        monthFirst = monthFirst && boundaryDay(year, number(p[1]), number(p[3]));
        dayFirst = dayFirst && boundaryDay(year, number(p[3]), number(p[1]));
    }
    if (!any || monthFirst == dayFirst)
        return DayOrder::Unknown;
    return monthFirst ? DayOrder::MonthFirst : DayOrder::DayFirst;
}

SummaryRow SummaryRowOf(std::string_view monthText)
{
    if (monthText.size() > kLongestMonthText)
        return SummaryRow::None;
    std::string text = lowerAscii(monthText);
    for (const char* blank : {" ", "\t", "\xE3\x80\x80"})  // the last: a full-width blank
        text = base::replaceAll(text, blank, "");
    for (const char* colon : {":", "："})
        if (text.size() >= std::string(colon).size() &&
            text.compare(text.size() - std::string(colon).size(), std::string::npos, colon) == 0)
            text.erase(text.size() - std::string(colon).size());
    for (const char* sum : {"合计", "总计", "小计", "total", "sum", "subtotal"})
        if (text == sum)
            return SummaryRow::Sum;
    for (const char* average : {"平均", "平均值", "average"})
        if (text == average)
            return SummaryRow::Average;
    return SummaryRow::None;
}

std::optional<MonthsFault> MonthsFaultOf(const std::vector<std::string>& texts)
{
    const DayOrder order = DayOrderOf(texts);
    std::vector<CalendarMonth> months;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        MonthReading reading = ReadCalendarMonth(texts[i], order);
        if (!reading.month)
            return MonthsFault{i, std::nullopt, std::move(reading.refusal)};
        for (std::size_t k = 0; k < months.size(); ++k)
            if (months[k] == *reading.month)
                return MonthsFault{i, k,
                                   CORVANA_TEXT("Engineering", "“%1”与“%2”是同一个月")
                                       .arg(excerpt(texts[k]))
                                       .arg(excerpt(texts[i]))};
        months.push_back(*reading.month);
    }
    return std::nullopt;
}

}  // namespace corvana::engineering
