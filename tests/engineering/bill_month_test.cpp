// SPDX-License-Identifier: GPL-3.0-or-later
// The month a bill's month cell names, as clerks and spreadsheet programs write it: every form
// gives its calendar month, a day only where it begins or ends its month, and anything else is
// refused saying what a month looks like.
#include "engineering/bill_month.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvana::engineering {
namespace {

TEST(ReadCalendarMonth, EveryFormAClerkOrASpreadsheetWritesNamesItsMonth)
{
    const struct {
        const char* text;
        int year;  // 0: a month of no named year
        int month;
    } cases[] = {
        {"2026-01", 2026, 1},
        {"2026-1", 2026, 1},
        {"2026/01", 2026, 1},
        {"2026.12", 2026, 12},
        {"202601", 2026, 1},
        {"2026年1月", 2026, 1},
        {"2026 年 01 月份", 2026, 1},
        {"2026年十一月", 2026, 11},
        {"Jan 2024", 2024, 1},
        {"January 2024", 2024, 1},
        {"jan-24", 2024, 1},
        {"Sept. 2025", 2025, 9},
        {"2025 Dec", 2025, 12},
        {"01/2026", 2026, 1},
        {"1-2026", 2026, 1},
        {"2026-01-01", 2026, 1},
        {"2026/2/28", 2026, 2},
        {"2024-02-29", 2024, 2},
        {"20260331", 2026, 3},
        {"2026-01-01 00:00:00", 2026, 1},
        {"2026年1月1日", 2026, 1},
        {"12/31/26", 2026, 12},
        {"31/01/2026", 2026, 1},
        {"1/31/2026", 2026, 1},
        {"01.02.2026", 2026, 2},
        {"1-Jan-26", 2026, 1},
        {"January 31, 2026", 2026, 1},
        {"1月", 0, 1},
        {"十二月", 0, 12},
        {"正月", 0, 1},
        {"Feb", 0, 2},
        {" 7 ", 0, 7},
    };
    for (const auto& c : cases) {
        const MonthReading reading = ReadCalendarMonth(c.text);
        ASSERT_TRUE(reading.month.has_value()) << c.text << ": " << reading.refusal.text();
        EXPECT_EQ(reading.month->year, c.year) << c.text;
        EXPECT_EQ(reading.month->month, c.month) << c.text;
    }
}

TEST(ReadCalendarMonth, WhatNamesNoMonthIsRefusedSayingWhy)
{
    const struct {
        std::string text;
        std::string refusal;
    } cases[] = {
        {"foo", "“foo”不是月份（可写作 2026-01、2026年1月 或 Jan 2026）"},
        {"2026-13", "“2026-13”不是月份"},
        {"2026-00", "“2026-00”不是月份"},
        {"13", "“13”不是月份"},
        {"1800-01", "“1800-01”不是月份"},
        {"Janvier 2026", "“Janvier 2026”不是月份"},
        {"", "“”不是月份"},
        {"2026-01-15", "“2026-01-15”不是月份：日期须为某月的第一日或最后一日"},
        {"2025-02-29", "“2025-02-29”不是月份：日期须为某月的第一日或最后一日"},
        {"2026-06-31", "“2026-06-31”不是月份：日期须为某月的第一日或最后一日"},
        {"01/12/2026", "“01/12/2026”的日与月次序不明：可读作 1 月或 12 月"},
        {"12/15/2026", "“12/15/2026”不是月份：日期须为某月的第一日或最后一日"},
        {std::string(100, '1'), "“11111111111111111111111111111111…”不是月份"},
    };
    for (const auto& c : cases) {
        const MonthReading reading = ReadCalendarMonth(c.text);
        EXPECT_FALSE(reading.month.has_value()) << c.text;
        EXPECT_NE(reading.refusal.text().find(c.refusal), std::string::npos)
            << reading.refusal.text();
    }
}

// "01/12/2026" alone could be either; the list says which way: the first of December day first,
// nothing month first (12 January ends and begins no month).
TEST(DayOrderOf, TheWholeListDecidesWhetherTheDayOrTheMonthComesFirst)
{
    const struct {
        std::vector<std::string> texts;
        DayOrder order;
    } cases[] = {
        {{"01/01/26", "02/01/26", "12/01/26"}, DayOrder::MonthFirst},
        {{"01/01/2026", "01/02/2026", "01/12/2026"}, DayOrder::DayFirst},
        {{"1/31/2026", "2/28/2026"}, DayOrder::MonthFirst},
        {{"01/01/2026"}, DayOrder::Unknown},                  // the same either way
        {{"02/01/2026", "01/03/2026"}, DayOrder::Unknown},    // mixed
        {{"2026-01", "Jan 2026", "1月"}, DayOrder::Unknown},  // no such dates
    };
    for (const auto& c : cases)
        EXPECT_EQ(DayOrderOf(c.texts), c.order) << c.texts.front();
    EXPECT_EQ(ReadCalendarMonth("01/12/2026", DayOrder::DayFirst).month, (CalendarMonth{2026, 12}));
    EXPECT_EQ(ReadCalendarMonth("01/12/2026", DayOrder::MonthFirst).month, std::nullopt);
}

TEST(SummaryRowOf, TotalsAndAveragesInEitherLanguageWithBlanksOrAColon)
{
    const struct {
        const char* text;
        SummaryRow kind;
    } cases[] = {
        {"合计", SummaryRow::Sum},          {"合　计：", SummaryRow::Sum},
        {"总计:", SummaryRow::Sum},         {"小 计", SummaryRow::Sum},
        {"TOTAL", SummaryRow::Sum},         {"Sum:", SummaryRow::Sum},
        {"SubTotal", SummaryRow::Sum},      {"平均", SummaryRow::Average},
        {"average：", SummaryRow::Average}, {"平均值", SummaryRow::Average},
        {"2026-01", SummaryRow::None},      {"合计金额", SummaryRow::None},
        {"totals", SummaryRow::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SummaryRowOf(c.text), c.kind) << c.text;
}

}  // namespace
}  // namespace corvana::engineering
