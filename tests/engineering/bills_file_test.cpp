// SPDX-License-Identifier: GPL-3.0-or-later
// Bills files as spreadsheet programs save them: every layout gives the same months, and every
// refusal names the line and the column a user has to look at.
#include "engineering/bills_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "base/error.h"
#include "engineering/bill_month.h"
#include "engineering/bills_report.h"
#include "error_matchers.h"
#include "temp_folder.h"

namespace corvana::engineering {
namespace {

using base::ErrorKind;
using test::failsWith;

// The two months every layout below holds: the first leaves the optional columns empty.
void expectTheTwoMonths(const std::vector<BilledMonth>& months,
                        const std::string& first = "2026-01")
{
    ASSERT_EQ(months.size(), 2U);
    EXPECT_EQ(months[0].month, first);
    EXPECT_EQ(months[0].energy.kwh, 180000.0);
    EXPECT_EQ(months[0].energy.kvarh, 150000.0);
    EXPECT_EQ(months[0].energy.kvarhExport, 0.0);
    EXPECT_FALSE(months[0].hours.has_value());
    EXPECT_EQ(months[0].feeYuan, 160000.0);
    EXPECT_EQ(months[1].month, "2026-02");
    EXPECT_EQ(months[1].energy.kwh, 200000.0);
    EXPECT_EQ(months[1].energy.kvarh, 120000.5);
    EXPECT_EQ(months[1].energy.kvarhExport, 300.0);
    EXPECT_EQ(months[1].hours, 400.0);
    EXPECT_EQ(months[1].feeYuan, 170000.0);
}

TEST(ReadBills, EveryLayoutASpreadsheetSavesGivesTheSameMonths)
{
    const struct {
        const char* layout;
        std::string bytes;
    } cases[] = {
        {"English header, LF",
         "month,kwh,kvarh,kvarh_export,fee_yuan,hours\n"
         "2026-01,180000,150000,,160000,\n"
         "2026-02,200000,120000.5,300,170000,400\n"},
        {"Chinese header, UTF-8 with a byte-order mark, CRLF",
         "\xEF\xBB\xBF月份,有功电量,无功电量,反向无功电量,电费,运行小时\r\n"
         "2026-01,180000,150000,,160000,\r\n"
         "2026-02,200000,120000.5,300,170000,400\r\n"},
        {"Chinese header in GB18030, as Chinese Windows saves it",
         "\xD4\xC2\xB7\xDD,\xD3\xD0\xB9\xA6\xB5\xE7\xC1\xBF,\xCE\xDE\xB9\xA6\xB5\xE7\xC1\xBF,"
         "\xB7\xB4\xCF\xF2\xCE\xDE\xB9\xA6\xB5\xE7\xC1\xBF,\xB5\xE7\xB7\xD1,"
         "\xD4\xCB\xD0\xD0\xD0\xA1\xCA\xB1\r\n"
         "2026-01,180000,150000,,160000,\r\n"
         "2026-02,200000,120000.5,300,170000,400\r\n"},
        {"tab separated, a comma grouping the thousands unquoted",
         "month\tkwh\tkvarh\tkvarh_export\tfee_yuan\thours\n"
         "2026-01\t180,000\t150000\t\t160000\t\n"
         "2026-02\t200000\t120000.5\t300\t170,000\t400\n"},
        {"quoted fields, thousands separated, a doubled quote in nothing that matters",
         "\"month\",\"kwh\",\"kvarh\",\"kvarh_export\",\"fee_yuan\",\"hours\"\n"
         "\"2026-01\",\"180,000\",\"150,000\",\"\",\"160,000.00\",\"\"\n"
         "\"2026-02\",\" 200000 \",\"120,000.5\",\"300\",\"170000\",\"400\"\n"},
        {"blank lines, blanks around the cells, empty rows and columns a spreadsheet adds",
         "\n  month , KWh,KVARH ,Kvarh_Export,  FEE_yuan,Hours,,\n"
         "\n"
         "  2026-01 ,  180000  ,150000,,160000,,,\n"
         ",,,,,,,\n"
         "2026-02,200000,120000.5,300,170000,400\n"
         "   \n"},
        {"columns in another order, optional columns mixed in, no final line end",
         "fee_yuan,hours,kvarh,month,kvarh_export,kwh\n"
         "160000,,150000,2026-01,,180000\n"
         "170000,400,120000.5,2026-02,300,200000"},
        {"line ends of old Macs",
         "month,kwh,kvarh,kvarh_export,fee_yuan,hours\r"
         "2026-01,180000,150000,,160000,\r"
         "2026-02,200000,120000.5,300,170000,400\r"},
        {"a short row: the optional cells at its end left out",
         "month,kwh,kvarh,fee_yuan,kvarh_export,hours\n"
         "2026-01,180000,150000,160000\n"
         "2026-02,200000,1.200005E+05,170000,300,400\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        expectTheTwoMonths(ReadBills(c.bytes).months);
    }
}

TEST(ReadBills, KeepsTheMonthAsWrittenWithoutTheBlanksAround)
{
    const std::vector<BilledMonth> months = ReadBills(
                                                "month,kwh,kvarh,fee_yuan\n"
                                                "  2026年1月 ,100,50,10\n"
                                                "\"Feb., 2026\",100,50,10\n")
                                                .months;
    ASSERT_EQ(months.size(), 2U);
    EXPECT_EQ(months[0].month, "2026年1月");
    EXPECT_EQ(months[1].month, "Feb., 2026");
    // A file that is no UTF-8 is GB18030 throughout, its months too.
    const std::vector<BilledMonth> gb =
        ReadBills(
            "month,kwh,kvarh,fee_yuan\r\n\x31\xD4\xC2,100,50,10\r\n\x32\xD4\xC2,100,50,10\r\n")
            .months;
    ASSERT_EQ(gb.size(), 2U);
    EXPECT_EQ(gb[0].month, "1月");
    EXPECT_EQ(gb[1].month, "2月");
}

// Each cell text under kvarh, in a comma-separated file (quoted) and a tab-separated one.
TEST(ReadBills, NumbersAreDecimalWithThousandsGroupedByThreesOnly)
{
    const struct {
        const char* cell;
        double value;  // NaN: refused
    } cases[] = {
        {"42", 42.0},
        {" 42.50 ", 42.5},
        {"+7", 7.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1.5E+5", 150000.0},
        {"2e3", 2000.0},
        {"-0", 0.0},
        {"1,234", 1234.0},
        {"1,234,567.25", 1234567.25},
        {"999,999", 999999.0},
        {"1,23", NAN},
        {"12,3456", NAN},
        {"1234,567", NAN},
        {",123", NAN},
        {"1,234e3", NAN},
        {"1.234,5", NAN},
        {"1 234", NAN},
        {"abc", NAN},
        {"0x10", NAN},
        {"inf", NAN},
        {"nan", NAN},
        {"1e", NAN},
        {"1e400", NAN},
        {"-", NAN},
        {".", NAN},
        {"¥100", NAN},
        {"12%", NAN},
    };
    for (const auto& c : cases) {
        for (const char separator : {',', '\t'}) {
            const std::string s(1, separator);
            const std::string bytes = "month" + s + "kwh" + s + "kvarh" + s + "fee_yuan\n" +
                                      "2026-01" + s + "100" + s + "\"" + c.cell + "\"" + s + "10\n";
            SCOPED_TRACE(std::string(c.cell) + (separator == ',' ? " comma" : " tab"));
            if (std::isnan(c.value)) {
                EXPECT_TRUE(failsWith([&] { ReadBills(bytes); }, ErrorKind::InvalidValue,
                                      std::string("第 2 行“kvarh”列：“") + c.cell + "”不是数值"));
                continue;
            }
            const std::vector<BilledMonth> months = ReadBills(bytes).months;
            ASSERT_EQ(months.size(), 1U);
            EXPECT_EQ(months[0].energy.kvarh, c.value);
            EXPECT_FALSE(std::signbit(months[0].energy.kvarh));
        }
    }
}

TEST(ReadBills, ACellThatCannotBeTakenIsRefusedNamingItsLineAndColumn)
{
    const std::string header = "month,kwh,kvarh,kvarh_export,fee_yuan,hours\n";
    const struct {
        std::string bytes;
        std::string refusal;
    } cases[] = {
        {header + "2026-01,0,10,0,10,400\n",
         "数值无效：第 2 行“kwh”列：有功电量须在 0.01 kWh 至 1000000000000 kWh 之间（给出 0 kWh）"},
        {header + "2026-01,-5,10,0,10,400\n", "第 2 行“kwh”列：有功电量须在"},
        {header + "2026-01,100,-1,0,10,400\n", "第 2 行“kvarh”列：无功电量须在"},
        {header + "2026-01,100,10,-0.5,10,400\n", "第 2 行“kvarh_export”列：反向无功电量须在"},
        {header + "2026-01,100,10,0,-10,400\n", "第 2 行“fee_yuan”列：电费须在"},
        {header + "2026-01,100,10,0,10,0\n",
         "第 2 行“hours”列：运行小时须在 1 h 至 744 h 之间（给出 0 h）"},
        {header + "2026-01,100,10,0,10,744.5\n", "第 2 行“hours”列：运行小时须在"},
        {header + "2026-01,100,10,0,10,2e12\n", "第 2 行“hours”列：运行小时须在"},
        {header + "2026-01,100,10,0,10,400\n2026-02,100,10,0,10,-400\n",
         "第 3 行“hours”列：运行小时须在"},
        {header + " ,100,10,0,10,400\n", "第 2 行“month”列：月份为空"},
        {header + "2026-01,100,,0,10,400\n", "第 2 行“kvarh”列：没有数值"},
        {header + "2026-01,100,10,0,\"  \",400\n", "第 2 行“fee_yuan”列：没有数值"},
        {header + "2026-01,100,10,0,10\n2026-02,100,10,0\n", "第 3 行“fee_yuan”列：没有数值"},
        {"月份,有功电量,无功电量,电费\n2026-01,100,十,10\n", "第 2 行“无功电量”列：“十”不是数值"},
        // Blank lines count as an editor counts them; so does a line break inside a quoted cell.
        {"\n" + header + "\n2026-01,100,10,0,10,400\n\n\n2026-02,100,x,0,10,400\n",
         "第 7 行“kvarh”列"},
        {header + "\"2026\n01\",100,10,0,10,400\n2026-02,100,x,0,10,400\n", "第 4 行“kvarh”列"},
        {header + "2026-01\r\n"
                  "2026-02,100,x,0,10,400\r\n",
         "第 2 行“kwh”列：没有数值"},
        // A value beyond the header's columns, or under an empty name, belongs to no column.
        {header + "2026-01,100,10,0,10,400,extra\n", "第 2 行第 7 列：“extra”不在任何列名之下"},
        {"month,,kwh,kvarh,fee_yuan\n2026-01,,100,10,10\n2026-02,9,100,10,10\n",
         "第 3 行第 2 列：“9”不在任何列名之下"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(failsWith([&] { ReadBills(c.bytes); }, ErrorKind::InvalidValue, c.refusal))
            << c.bytes;
}

TEST(ReadBills, AFileThatIsNoBillsTableIsRefusedSayingWhy)
{
    const struct {
        std::string bytes;
        std::string refusal;
    } cases[] = {
        {"", "没有表头行"},
        {"\xEF\xBB\xBF\r\n  \r\n,,,\r\n", "没有表头行"},
        {"month,kwh,kvarh,fee_yuan\n\n", "没有月份：表头之后没有数据行"},
        {"month,kwh,kvarh\n2026-01,100,10\n", "第 1 行：缺少列 “电费”（fee_yuan）"},
        {"\nkwh,hours\n",
         "第 2 行：缺少列 “月份”（month），“无功电量”（kvarh），“电费”（fee_yuan）"},
        {"month,kwh,kvarh,fee_yuan,有功电量\n", "第 1 行：第 2 列“kwh”与第 5 列“有功电量”是同一列"},
        {"month,kwh,kvarh,fee_yuan,KWH\n", "第 1 行：第 2 列“kwh”与第 5 列“KWH”是同一列"},
        {"month,kwh,kvarh,fee_yuan,有功电量(kWh)\n",
         "第 1 行：第 2 列“kwh”与第 5 列“有功电量(kWh)”"},
        // A unit that is not the column's would be read a thousand times wrong.
        {"月份,有功电量(MWh),无功电量,电费\n2026-01,1,1,1\n",
         "第 1 行第 2 列“有功电量(MWh)”：单位“MWh”不是 kWh"},
        {"月份,有功电量,无功电量,电费（万元）\n2026-01,1,1,1\n",
         "第 1 行第 4 列“电费（万元）”：单位“万元”不是 元"},
        // No text: UTF-16 without its mark, or any binary file; its bytes never reach a message.
        {std::string("m\0o\0n\0t\0h\0,\0", 12), "文件不是文本：其中有 NUL 字节"},
        // Quotes out of place are refused where they stand, never read into a value.
        {"month,kwh,kvarh,fee_yuan\n2026-01,100,10,10\n2026-02,1\"00,10,10\n",
         "第 3 行：引号的用法不合 CSV 格式"},
        {"month,kwh,kvarh,fee_yuan\n2026-01,\"100\"0,10,10\n", "第 2 行：引号的用法不合 CSV 格式"},
        {"month,kwh,kvarh,fee_yuan\n2026-01,100,10,10\n\"2026-02,100,10,10\n",
         "第 3 行：引号的用法不合 CSV 格式"},
    };
    // Named as what it is, not as a value.
    for (const auto& c : cases)
        EXPECT_TRUE(failsWith([&] { ReadBills(c.bytes); }, ErrorKind::BadTable, c.refusal))
            << c.bytes;
    EXPECT_TRUE(failsWith([&] { ReadBills("month,kwh,kvarh\n2026-01,100,10\n"); },
                          ErrorKind::BadTable, "表格格式不符：第 1 行：缺少列 “电费”（fee_yuan）"));
}

TEST(ReadBills, HoldsThirtySixMonthsAndRefusesTheThirtySeventh)
{
    std::string bytes = "month,kwh,kvarh,fee_yuan\n";
    for (std::size_t i = 1; i <= kMostBilledMonths; ++i)
        bytes += std::to_string(2023 + (i - 1) / 12) + "-" + std::to_string(1 + (i - 1) % 12) +
                 ",100,10,10\n";
    const std::vector<BilledMonth> months = ReadBills(bytes).months;
    ASSERT_EQ(months.size(), kMostBilledMonths);
    EXPECT_EQ(months.back().month, "2025-12");
    bytes += "\n2026-1,100,10,10\n";
    EXPECT_TRUE(
        failsWith([&] { ReadBills(bytes); }, ErrorKind::BadTable, "第 39 行：账单最多 36 个月"));
}

TEST(ReadBillsFile, ARefusalNamesTheFileBeforeTheLine)
{
    test::TempFolder folder;
    const std::string good = folder.write("账单.csv", "month,kwh,kvarh,fee_yuan\n1,100,10,10\n");
    EXPECT_EQ(ReadBillsFile(good).months.size(), 1U);
    const std::string bad = folder.write("bad.csv", "month,kwh,kvarh,fee_yuan\n1,100,x,10\n");
    EXPECT_TRUE(failsWith([&] { ReadBillsFile(bad); }, ErrorKind::InvalidValue,
                          "数值无效：" + bad + "：第 2 行“kvarh”列：“x”不是数值"));
    const std::string missing = folder.path() + "/missing.csv";
    EXPECT_TRUE(failsWith([&] { ReadBillsFile(missing); }, ErrorKind::FileNotFound,
                          "文件未找到：" + missing));
    const std::string huge = folder.write("huge.csv", std::string(kLargestBillsFile + 1, '\n'));
    EXPECT_TRUE(failsWith([&] { ReadBillsFile(huge); }, ErrorKind::FileTooLarge, huge));
}

std::string joinedNotices(const BillsRead& read)
{
    std::string all;
    for (const base::Message& notice : read.notices)
        all += notice.text() + "\n";
    return all;
}

std::string fileBytes(const std::string& name)
{
    std::ifstream in(std::string(CORVANA_OFFICE_BILLS) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Files a spreadsheet program saved (office_bills/make_office_bills.py): each gives the clean
// file's twelve months and bank, telling what it left out or sorted, or is refused naming the
// line.
TEST(ReadBills, OfficeMadeFilesGiveTheCleanFilesMonthsOrARefusalNamingTheLine)
{
    const std::vector<BilledMonth> clean = ReadBills(fileBytes("clean.csv")).months;
    ASSERT_EQ(clean.size(), 12U);
    BillsInput input;
    input.hoursForAll = 400.0;
    input.months = clean;
    const double cleanNeed = BuildBillsReport(input).need.bankKvar;
    const struct {
        const char* file;
        std::vector<std::string> notices;  // in order
        std::string refusal;               // none: read
    } cases[] = {
        {"clean.csv", {}, {}},
        {"titled-total-gb18030.csv",
         {"第 3 行的列 “功率因数”，“备注” 不是账单的列，未读入",
          "第 16 行“合计”不是月份，未读入；其各列与各月之和相符"},
         {}},
        {"titled-total-utf8-semicolon.csv",
         {"第 3 行的列 “功率因数”，“备注” 不是账单的列，未读入",
          "第 16 行“合计”不是月份，未读入；其各列与各月之和相符"},
         {}},
        {"titled-total-unicode.txt",
         {"第 3 行的列 “功率因数”，“备注” 不是账单的列，未读入",
          "第 16 行“合计”不是月份，未读入；其各列与各月之和相符"},
         {}},
        {"dates-average-gb18030.csv",
         {"第 14 行“平均：”不是月份，未读入；其“电费(元)”列 1 与各月的平均值 652150 不符"},
         {}},
        {"us-dates-unsorted.csv",
         {"各月不是按时间先后排列的（第 8 行“01/01/26”在第 7 行“12/01/26”之后），已按时间排序"},
         {}},
        {"mmm-yy-total-semicolon.csv",
         {"第 14 行“Total:”不是月份，未读入；其各列与各月之和相符"},
         {}},
        {"foo-month-gb18030.csv", {}, "数值无效：第 6 行“月份”列：“foo”不是月份"},
        {"twice-unicode.txt", {}, "数值无效：第 8 行与第 9 行：“2026-07”与“2026-07”是同一个月"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = fileBytes(c.file);
        ASSERT_FALSE(bytes.empty());
        if (!c.refusal.empty()) {
            EXPECT_TRUE(failsWith([&] { ReadBills(bytes); }, ErrorKind::InvalidValue, c.refusal));
            continue;
        }
        const BillsRead read = ReadBills(bytes);
        std::string expected;
        for (const std::string& notice : c.notices)
            expected += notice + "\n";
        EXPECT_EQ(joinedNotices(read), expected);
        ASSERT_EQ(read.months.size(), 12U);
        const DayOrder order = DayOrderOf([&] {
            std::vector<std::string> texts;
            for (const BilledMonth& month : read.months)
                texts.push_back(month.month);
            return texts;
        }());
        for (std::size_t i = 0; i < 12; ++i) {
            EXPECT_EQ(ReadCalendarMonth(read.months[i].month, order).month,
                      (CalendarMonth{2026, static_cast<int>(i) + 1}))
                << read.months[i].month;
            EXPECT_EQ(read.months[i].energy.kwh, clean[i].energy.kwh) << i;
            EXPECT_EQ(read.months[i].energy.kvarh, clean[i].energy.kvarh) << i;
            EXPECT_EQ(read.months[i].feeYuan, clean[i].feeYuan) << i;
        }
        input.months = read.months;
        EXPECT_EQ(BuildBillsReport(input).need.bankKvar, cleanNeed);
    }
}

TEST(ReadBills, SummaryRowsAreLeftOutSayingWhetherTheyAgreeWithTheMonths)
{
    const std::string months =
        "月份,有功电量,无功电量,电费,备注\n"
        "2026-01,100,40,50.5,\n"
        "2026-02,300,60,49.5,\n";
    const struct {
        std::string rows;
        std::string notices;
    } cases[] = {
        {"合计,400,100,100,\n", "第 4 行“合计”不是月份，未读入；其各列与各月之和相符\n"},
        {" 总 计 ：,400,,,\n", "第 4 行“总 计 ：”不是月份，未读入；其各列与各月之和相符\n"},
        {"TOTAL,400,100,101,\n",
         "第 4 行“TOTAL”不是月份，未读入；其“电费”列 101 与各月之和 100 不符\n"},
        {"Average,200,50,50,\n", "第 4 行“Average”不是月份，未读入；其各列与各月的平均值相符\n"},
        {"平均,200.0,50,x,\n",
         "第 4 行“平均”不是月份，未读入；其“电费”列 x 与各月的平均值 50 不符\n"},
        {"小计,,,,备注而已\n", "第 4 行“小计”不是月份，未读入\n"},
        // A subtotal of each year, then the total of all: each checked against its own months.
        {"小计,400,100,100,\n2026-03,50,10,10,\n小计,50,10,10,\n合计,450,110,110,\n",
         "第 4 行“小计”不是月份，未读入；其各列与各月之和相符\n"
         "第 6 行“小计”不是月份，未读入；其各列与各月之和相符\n"
         "第 7 行“合计”不是月份，未读入；其各列与各月之和相符\n"},
    };
    for (const auto& c : cases) {
        const BillsRead read = ReadBills(months + c.rows);
        EXPECT_EQ(joinedNotices(read), "第 1 行的列 “备注” 不是账单的列，未读入\n" + c.notices)
            << c.rows;
        EXPECT_GE(read.months.size(), 2U);
    }
}

TEST(ReadBills, TheHeaderIsTheFirstRowNamingTheBillsColumnsWithOrWithoutUnits)
{
    const struct {
        const char* layout;
        std::string bytes;
    } cases[] = {
        {"titles above, units in brackets of every kind",
         "2026 年电费\n\n户号：123,,\n"
         "月份,有功电量(kWh),无功电量（kvarh）,反向无功电量[kvarh],电费【元】,运行小时 (h)\n"
         "2026-01,180000,150000,,160000,\n2026-02,200000,120000.5,300,170000,400\n"},
        {"the bills table's own captions",
         "月份\t有功电量(kWh)\t无功电量(kvarh)\t反向无功电量(kvarh)\t电费(元)\t运行小时(h)\n"
         "2026-01\t180000\t150000\t\t160000\t\n2026-02\t200000\t120000.5\t300\t170000\t400\n"},
        {"the captions in English, semicolons",
         "Month;Active (kWh);Reactive (kvarh);Exported (kvarh);Fee (yuan);Hours (h)\n"
         "2026-01;180000;150000;;160000;\n2026-02;200000;120000.5;300;170000;400\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const BillsRead read = ReadBills(c.bytes);
        expectTheTwoMonths(read.months);
        EXPECT_TRUE(read.notices.empty()) << joinedNotices(read);
    }
    // The months of the design book's bills table, read back: every column it names is known,
    // and what it lacks is said.
    EXPECT_TRUE(failsWith(
        [&] {
            ReadBills(
                "月份,有功电量(kWh),无功电量(kvarh),运行小时(h),功率因数,调整(%),调整(元),"
                "补偿后功率因数,节省(元)\n2026-01,1,1,400,0.8,1,1,0.95,1\n");
        },
        ErrorKind::BadTable, "第 1 行：缺少列 “电费”（fee_yuan）（"));
}

TEST(ReadBills, MonthsAreRealMonthsEachOnceInTimeOrder)
{
    const std::string header = "month,kwh,kvarh,fee_yuan\n";
    const auto rows = [](std::initializer_list<const char*> months) {
        std::string text;
        for (const char* month : months)
            text += std::string(month) + ",100,10,10\n";
        return text;
    };
    const struct {
        std::string body;
        std::string refusal;
    } refused[] = {
        {rows({"2026-01", "foo"}), "第 3 行“month”列：“foo”不是月份"},
        {rows({"2026-01", "2026-13"}), "第 3 行“month”列：“2026-13”不是月份"},
        {rows({"2026-01", "2026-02-15"}), "“2026-02-15”不是月份：日期须为某月的第一日或最后一日"},
        {rows({"2026-01", "2026/1", "2026-02"}), "第 2 行与第 3 行：“2026-01”与“2026/1”是同一个月"},
        {rows({"2026-01", "1月"}), "第 2 行的“2026-01”与第 3 行的“1月”：一个写了年份，一个没有"},
        // A megabyte of month, or one that would colour a terminal, is quoted short and tame.
        {rows({"2026-01"}) + std::string(1 << 20, '9') + ",1,1,1\n",
         "第 3 行“month”列：“99999999999999999999999999999999…”不是月份"},
        {rows({"2026-01", "\x1B[2J2026-02"}), "“\xEF\xBF\xBD[2J2026-02”不是月份"},
    };
    for (const auto& c : refused)
        EXPECT_TRUE(
            failsWith([&] { ReadBills(header + c.body); }, ErrorKind::InvalidValue, c.refusal))
            << c.refusal;
    // Out of order: sorted, each month with its own figures, and said.
    const BillsRead read =
        ReadBills("month,kwh,kvarh,fee_yuan\n2026-03,3,1,1\n2025-12,12,1,1\n2026-01,1,1,1\n");
    ASSERT_EQ(read.months.size(), 3U);
    EXPECT_EQ(read.months[0].month, "2025-12");
    EXPECT_EQ(read.months[0].energy.kwh, 12.0);
    EXPECT_EQ(read.months[2].month, "2026-03");
    EXPECT_EQ(joinedNotices(read),
              "各月不是按时间先后排列的（第 3 行“2025-12”在第 2 行“2026-03”之后），已按时间排序\n");
}

TEST(BillsWithHours, ARowsOwnHoursWinTheHoursForAllFillTheRest)
{
    const std::vector<BilledMonth> months =
        ReadBills("month,kwh,kvarh,fee_yuan,hours\nJan,100,10,20,300\nFeb,200,30,40,\n").months;
    const std::vector<MonthBill> bills = BillsWithHours(months, 500.0);
    ASSERT_EQ(bills.size(), 2U);
    EXPECT_EQ(bills[0].hours, 300.0);
    EXPECT_EQ(bills[1].hours, 500.0);
    EXPECT_EQ(bills[1].energy.kwh, 200.0);
    EXPECT_EQ(bills[1].energy.kvarh, 30.0);
    EXPECT_EQ(bills[1].feeYuan, 40.0);
    EXPECT_TRUE(failsWith([&] { BillsWithHours(months, std::nullopt); }, ErrorKind::InvalidValue,
                          "月份“Feb”没有运行小时"));
    // The hours for all are checked even where every row has its own.
    const std::vector<BilledMonth> own = {months[0]};
    EXPECT_EQ(BillsWithHours(own, std::nullopt).at(0).hours, 300.0);
    // Months of a project are checked where they are computed.
    std::vector<BilledMonth> twice = {months[0], months[0]};
    twice[1].month = "jan";
    EXPECT_TRUE(failsWith([&] { BillsWithHours(twice, 500.0); }, ErrorKind::InvalidValue,
                          "第 1 个月与第 2 个月：“Jan”与“jan”是同一个月"));
    twice[1].month = "foo";
    EXPECT_TRUE(failsWith([&] { BillsWithHours(twice, 500.0); }, ErrorKind::InvalidValue,
                          "第 2 个月：“foo”不是月份"));
    for (const double hours : {0.0, 744.01, -1.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_TRUE(failsWith([&] { BillsWithHours(own, hours); }, ErrorKind::InvalidValue,
                              "运行小时须在 1 h 至 744 h 之间"))
            << hours;
}

}  // namespace
}  // namespace corvana::engineering
