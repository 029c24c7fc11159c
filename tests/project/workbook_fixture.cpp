// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the workbook read_workbook.py reads back: Chinese and English texts, numbers as the
// system shows them and texts that only look like numbers, and tab names Excel would refuse.
// Takes the user's locale first, as the windows' Qt does, so that a decimal comma shows.
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "base/error.h"
#include "project/book_workbook.h"

using corvana::project::WorkbookSheet;

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: workbook_fixture OUT.xlsx\n";
        return 2;
    }
    std::setlocale(LC_ALL, "");
    const std::string minus = "\xE2\x88\x92";  // U+2212, as the book writes a minus
    std::string longName;
    for (int i = 0; i < 40; ++i)
        longName += "补";
    const std::vector<WorkbookSheet> sheets = {
        {"补偿方案 Scheme",
         "方案报告 — DMK-24",
         {"项目 Item", "容量 kvar", "电流", "Record"},
         {{"共补 C1", "174.97", "-0.75", "2025-01"},
          {"分补 C2", "12", ".5", "1:2:2"},
          {"Total", "6.2E+5", "0012", "12.50"},
          {"", "", "电容器组合计（三相）", "0"}},
         {"注：容量按 450 V 计。", "Prices in CNY."}},
        {"A sheet name far longer than thirty-one", "", {"A"}, {{"1"}}, {}},
        {"Bills [2025/01]: *?", "", {}, {{"x", "2"}}, {}},
        {"补偿方案 SCHEME", "", {}, {}, {}},
        {longName, "", {}, {}, {}},
        {longName, "", {}, {}, {}},
        {"  ", "", {}, {}, {}},
        {"History", "", {}, {}, {}},
        // The bills as the book shows them: grouped and signed numbers, percents, a 合计 row
        // with sums and a total the cells miss by a rounding; eight columns print landscape.
        {"各月电费",
         "电费分析 - 各月电费",
         {"月份", "有功电量(kWh)", "调整(%)", "调整(元)", "节省(元)", "功率因数", "接近谐波",
          "增幅（%）"},
         {{"2025-01", "236,400", "+3.00", "+1,234.50", "142,842.92", "0.90", "-", minus + "0.75"},
          {"2025-02", "1,000", minus + "0.75", minus + "120.00", "7,157.08", "0.95", "", "0"},
          {"合计", "237,400", "", "+1,114.50", "150,000.01", "", "", ""}},
         {"运行小时按每月 400 h 计"}},
        // Three columns too wide for a portrait page.
        {"Wide",
         "",
         {std::string(40, 'a'), std::string(40, 'b'), std::string(40, 'c')},
         {{"1", "2", "3"}},
         {}},
    };
    try {
        corvana::project::WriteWorkbook(sheets, argv[1]);
    } catch (const corvana::base::Error& error) {
        std::cerr << error.description() << '\n';
        return 1;
    }
    return 0;
}
