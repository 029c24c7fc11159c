// SPDX-License-Identifier: GPL-3.0-or-later
// The 补偿容量计算 dialog's bills way: months typed, pasted or imported give each month's billed
// power factor and fee adjustment and the bank the bills need, following every change; a refused
// value says why and fills nothing; 填入 hands over the whole bank; the inputs are remembered; and
// the load's way opens and comes back exactly as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include "control_lookup.h"
#include "language/language.h"
#include "scripted_dialogs.h"
#include "ui/common/settings.h"
#include "ui/engineering/bills_inputs.h"
#include "ui/engineering/compensation_dialog.h"
#include "visible_texts.h"

namespace corvana::ui {
namespace {

using Given = CompensationDialog::Given;

QString fixture(const char* name)
{
    return QStringLiteral(CORVANA_SOURCE_DIR "/tests/ui/engineering/bills/") +
           QString::fromUtf8(name);
}

// The three months most cases use, as the user types them: standard 0.90, target 0.95.
//   1月 100,000 kWh, 59,000 kvarh over 400 h: cos φ = 100000 / √(100000² + 59000²) = 0.8613
//       → 0.86, 4 hundredths below 0.90 at 0.5 % each: +2 %, +1600 of 80,000 yuan;
//       Qc = (59000 − 100000 · tan φ2 0.328684) / 400 = 65.33 kvar.
//   2月 70,000 kWh, 70,000 kvarh over 350 h: cos φ = 1/√2 → 0.71, 19 below: +9.5 %, +4750 of
//       50,000; Qc = 70000 · (1 − 0.328684) / 350 = 134.26 kvar, the largest month.
//   3月 100,000 kWh, 50,000 kvarh, no hours of its own (the box's 500 h): cos φ 0.8944 → 0.89,
//       +0.5 %, +300 of 60,000; Qc = (50000 − 32868.4) / 500 = 34.26 kvar, the smallest.
// The bank: 134.26 kvar = 34.26 fixed + 100 switched, 135 kvar whole. With 135 kvar each month
// reaches 1.00, 0.95 (70000 − 135 · 350 = 22750 kvarh left: 0.951) and 1.00, all −0.75 %:
// savings 2.75 % of 80,000 = 2200, 10.25 % of 50,000 = 5125, 1.25 % of 60,000 = 750; 8075 in
// three months, 32300 in twelve.
const QStringList kThreeMonths[] = {
    {QStringLiteral("1月"), QStringLiteral("100000"), QStringLiteral("59000"), QString(),
     QStringLiteral("80000"), QStringLiteral("400")},
    {QStringLiteral("2月"), QStringLiteral("70000"), QStringLiteral("70000"), QString(),
     QStringLiteral("50000"), QStringLiteral("350")},
    {QStringLiteral("3月"), QStringLiteral("100000"), QStringLiteral("50000"), QString(),
     QStringLiteral("60000"), QString()},
};
// Each month's power factor, adjustment in percent and in yuan, and Qc.
const QStringList kThreeMonthsResults[] = {
    {QStringLiteral("0.86"), QStringLiteral("+2"), QStringLiteral("+1600"),
     QStringLiteral("65.33")},
    {QStringLiteral("0.71"), QStringLiteral("+9.5"), QStringLiteral("+4750"),
     QStringLiteral("134.26")},
    {QStringLiteral("0.89"), QStringLiteral("+0.5"), QStringLiteral("+300"),
     QStringLiteral("34.26")},
};

class BillsWay : public ::testing::Test {
protected:
    BillsWay()
        : dialog([this](int kvar) {
              filled.push_back(kvar);
              return true;
          })
    {
        dialog.setGiven(Given::Bills);
    }

    QTableWidget* table() { return test::control<QTableWidget>(&dialog, "billsTable"); }
    QString result() { return test::control<QLabel>(&dialog, "billsResultLabel")->text(); }
    QPushButton* button(const char* name) { return test::control<QPushButton>(&dialog, name); }
    QDoubleSpinBox* spin(const char* name) { return test::control<QDoubleSpinBox>(&dialog, name); }

    QString cell(int row, int column)
    {
        const QTableWidgetItem* item = table()->item(row, column);
        return item != nullptr ? item->text() : QString();
    }
    QStringList inputs(int row)
    {
        QStringList cells;
        for (int column = 0; column < 6; ++column)
            cells << cell(row, column);
        return cells;
    }
    QStringList results(int row)
    {
        QStringList cells;
        for (int column = 6; column < 10; ++column)
            cells << cell(row, column);
        return cells;
    }
    // A cell as the user leaves it after typing: the table's item takes the text.
    void type(int row, int column, const QString& text)
    {
        while (table()->rowCount() <= row)
            QTest::mouseClick(button("addMonthButton"), Qt::LeftButton);
        table()->setItem(row, column, new QTableWidgetItem(text));
    }
    void typeThreeMonths()
    {
        spin("hoursSpin")->setValue(500);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 6; ++column)
                type(row, column, kThreeMonths[row][column]);
    }
    void expectThreeMonths()
    {
        ASSERT_EQ(table()->rowCount(), 3);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(results(row), kThreeMonthsResults[row]) << "row " << row + 1;
        }
        EXPECT_TRUE(result().contains(QStringLiteral(
            "电费所需补偿容量：固定 34.26 kvar + 投切 100 kvar = <b>134.26 kvar</b>，取整 <b>135 "
            "kvar</b>")))
            << result().toStdString();
        EXPECT_TRUE(result().contains(
            QStringLiteral("各月所需最小 34.26 kvar（%1），最大 134.26 kvar（%2），相差 100 kvar")
                .arg(inputs(2)[0], inputs(1)[0])))
            << result().toStdString();
        EXPECT_TRUE(result().contains(QStringLiteral(
            "装设 135 kvar 后年节省力调电费 <b>32300 元</b>（由 3 个月的账单折算为 12 个月）")))
            << result().toStdString();
        EXPECT_TRUE(button("fillButton")->isEnabled());
    }
    void pasteWithKeys(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    }

    // What the windows remember lives in the test's own folder; no case sees another's months.
    struct Forget {
        Forget() { RememberedSettings().remove(QStringLiteral("bills")); }
    } forget;
    test::ScriptedDialogs dialogs;
    std::vector<int> filled;
    CompensationDialog dialog;
};

TEST_F(BillsWay, TypedMonthsGiveEachMonthsFactorAdjustmentAndTheBank)
{
    EXPECT_TRUE(result().contains(QStringLiteral("填入各月的电费账单"))) << "an empty table asks";
    EXPECT_FALSE(button("fillButton")->isEnabled());
    typeThreeMonths();
    expectThreeMonths();

    // An empty row in between is a month not yet typed: nothing else changes.
    table()->insertRow(1);
    EXPECT_EQ(results(1), (QStringList{QString(), QString(), QString(), QString()}));
    EXPECT_EQ(results(3), kThreeMonthsResults[2]);
    EXPECT_TRUE(result().contains(QStringLiteral("取整 <b>135 kvar</b>")));
}

TEST_F(BillsWay, TheResultFollowsTheHoursTheStandardAndTheTarget)
{
    typeThreeMonths();
    const struct {
        const char* change;
        std::function<void()> make;
        int row;
        QStringList results;
        const char* bank;
    } steps[] = {
        // 3月 over 100 h: (50000 − 32868.4) / 100 = 171.32, now the largest month.
        {"hours for all 100 h",
         [this] { spin("hoursSpin")->setValue(100); },
         2,
         {QStringLiteral("0.89"), QStringLiteral("+0.5"), QStringLiteral("+300"),
          QStringLiteral("171.32")},
         "= <b>171.32 kvar</b>，取整 <b>172 kvar</b>"},
        // Under 0.85 the 0.71 of 2月 is 14 hundredths below at 0.5 %: +7 %, +3500.
        {"standard 0.85",
         [this] { test::control<QComboBox>(&dialog, "standardCombo")->setCurrentIndex(1); },
         1,
         {QStringLiteral("0.71"), QStringLiteral("+7"), QStringLiteral("+3500"),
          QStringLiteral("134.26")},
         "取整 <b>172 kvar</b>"},
        // ... and 0.89 is 4 above at 0.10 %: a rebate of 0.4 %, 240 of 60,000.
        {"standard 0.85, 3月",
         [] {},
         2,
         {QStringLiteral("0.89"), QStringLiteral("-0.4"), QStringLiteral("-240"),
          QStringLiteral("171.32")},
         "取整 <b>172 kvar</b>"},
        // To 0.90 (tan φ2 0.484322): 2月 70000 · 0.515678 / 350 = 103.14; 3月 1567.8 / 100.
        {"target 0.90",
         [this] { spin("billsTargetSpin")->setValue(0.90); },
         1,
         {QStringLiteral("0.71"), QStringLiteral("+7"), QStringLiteral("+3500"),
          QStringLiteral("103.14")},
         "= <b>103.14 kvar</b>，取整 <b>104 kvar</b>"},
        // A month's own hours win over the box's: 1月 over 200 h, (59000 − 48432.2) / 200.
        {"1月's own 200 h",
         [this] { type(0, 5, QStringLiteral("200")); },
         0,
         {QStringLiteral("0.86"), QStringLiteral("-0.1"), QStringLiteral("-80"),
          QStringLiteral("52.84")},
         "取整 <b>104 kvar</b>"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.make();
        EXPECT_EQ(results(step.row), step.results);
        EXPECT_TRUE(result().contains(QString::fromUtf8(step.bank))) << result().toStdString();
    }
}

TEST_F(BillsWay, PastedRowsWithOrWithoutAHeaderFillTheTable)
{
    // Bare cells as a spreadsheet copies them, thousands grouped, into the empty table.
    pasteWithKeys(
        QStringLiteral("1月\t100,000\t59,000\t\t80,000\t400\n"
                       "2月\t70000\t70000\t\t50000\t350\n"
                       "3月\t100000\t50000\t\t60000\t\n"));
    spin("hoursSpin")->setValue(500);
    EXPECT_EQ(inputs(0)[1], QStringLiteral("100,000")) << "the cell as pasted";
    expectThreeMonths();

    // A header names the columns in its own order: its months replace the table's.
    pasteWithKeys(
        QStringLiteral("电费\t月份\t无功电量\t有功电量\t运行小时\r\n"
                       "90000\t4月\t30000\t100000\t600\r\n"));
    ASSERT_EQ(table()->rowCount(), 1);
    EXPECT_EQ(inputs(0),
              (QStringList{QStringLiteral("4月"), QStringLiteral("100000"), QStringLiteral("30000"),
                           QString(), QStringLiteral("90000"), QStringLiteral("600")}));
    // 100000 / √(100000² + 30000²) = 0.958 → 0.96: the full rebate of 0.75 %, 675 of 90,000.
    EXPECT_EQ(results(0), (QStringList{QStringLiteral("0.96"), QStringLiteral("-0.75"),
                                       QStringLiteral("-675"), QStringLiteral("0")}));
    EXPECT_TRUE(result().contains(QStringLiteral("无需补偿"))) << result().toStdString();
    EXPECT_FALSE(button("fillButton")->isEnabled()) << "no bank to fill";

    // Bare cells go from the current cell on, over what stood there: a spreadsheet's paste.
    table()->setCurrentCell(0, 2);
    pasteWithKeys(QStringLiteral("80000\n"));
    EXPECT_EQ(inputs(0)[2], QStringLiteral("80000"));
    EXPECT_EQ(results(0)[0], QStringLiteral("0.78"));

    // The 粘贴 button does what Ctrl+V does.
    table()->setCurrentCell(0, 0);
    QApplication::clipboard()->setText(QStringLiteral("5月\n"));
    QTest::mouseClick(button("pasteBillsButton"), Qt::LeftButton);
    EXPECT_EQ(inputs(0)[0], QStringLiteral("5月"));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(BillsWay, ImportReadsTheBillsFileChosenInTheOpenDialog)
{
    const struct {
        const char* file;
        const char* firstMonth;
    } files[] = {
        {"three-months.csv", "2025-01"},      // UTF-8, English names, commas, CRLF, quotes
        {"three-months-gb18030.csv", "1月"},  // Chinese Windows: GB18030, Chinese names, tabs
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.file);
        dialogs.openPaths.push_back(fixture(file.file));
        QTest::mouseClick(button("importBillsButton"), Qt::LeftButton);
        spin("hoursSpin")->setValue(500);
        EXPECT_EQ(inputs(0)[0], QString::fromUtf8(file.firstMonth));
        EXPECT_EQ(inputs(1),
                  (QStringList{inputs(1)[0], QStringLiteral("70000"), QStringLiteral("70000"),
                               QString(), QStringLiteral("50000"), QStringLiteral("350")}));
        EXPECT_EQ(inputs(2)[5], QString()) << "no hours of its own";
        expectThreeMonths();
    }
    ASSERT_EQ(dialogs.openRequests.size(), 2U);
    EXPECT_TRUE(dialogs.openRequests[0].fileType.contains(QStringLiteral("*.csv")));
    // As the system writes the folder (on Windows with its drive).
    EXPECT_EQ(dialogs.openRequests[1].folder, QFileInfo(fixture("").chopped(1)).absoluteFilePath())
        << "the next import starts where the last one was read";

    // Cancelled: nothing changes.
    spin("hoursSpin")->setValue(100);
    QTest::mouseClick(button("importBillsButton"), Qt::LeftButton);
    EXPECT_EQ(inputs(0)[0], QStringLiteral("1月"));
    EXPECT_TRUE(dialogs.shown().empty());
}

// An office program's file: the months fill the table, and what was left out is said in one box.
TEST_F(BillsWay, ImportAndPasteWithAHeaderSayInOneBoxWhatTheyLeftOut)
{
    dialogs.openPaths.push_back(QStringLiteral(CORVANA_SOURCE_DIR "/tests/engineering/office_bills/"
                                                                  "titled-total-unicode.txt"));
    QTest::mouseClick(button("importBillsButton"), Qt::LeftButton);
    EXPECT_EQ(table()->rowCount(), 12);
    EXPECT_EQ(inputs(0)[0], QStringLiteral("2026年1月"));
    EXPECT_EQ(inputs(11)[4], QStringLiteral("660700"));
    const std::string notices =
        "第 3 行的列 “功率因数”，“备注” 不是账单的列，未读入\n"
        "第 16 行“合计”不是月份，未读入；其各列与各月之和相符";
    EXPECT_EQ(dialogs.shown(),
              (std::vector<test::ScriptedDialogs::Shown>{{notices, "系统提示", false}}));

    QApplication::clipboard()->setText(
        QStringLiteral("月份\t有功电量\t无功电量\t电费\n2026-02\t1\t1\t1\n2026-01\t1\t1\t1\n"));
    QTest::mouseClick(button("pasteBillsButton"), Qt::LeftButton);
    EXPECT_EQ(inputs(0)[0], QStringLiteral("2026-01"));
    ASSERT_EQ(dialogs.shown().size(), 2U);
    EXPECT_EQ(dialogs.shown()[1].text,
              "各月不是按时间先后排列的（第 3 行“2026-01”在第 2 行“2026-02”之后），已按时间排序");
}

TEST_F(BillsWay, ARefusedValueSaysWhyAndFillsNothing)
{
    typeThreeMonths();
    type(1, 2, QStringLiteral("7O000"));
    EXPECT_EQ(result(),
              QStringLiteral("<span style=\"color:#c00000\">数值无效：表中第 2 行“无功电量(kvarh)”"
                             "列：“7O000”不是数值</span>"));
    EXPECT_EQ(results(0), (QStringList{QString(), QString(), QString(), QString()}))
        << "no month's figures beside a refusal";
    EXPECT_FALSE(button("fillButton")->isEnabled());
    QTest::mouseClick(button("fillButton"), Qt::LeftButton);
    EXPECT_TRUE(filled.empty());
    type(1, 2, QStringLiteral("70000"));
    expectThreeMonths();

    // A file, a header or cells that cannot be read: the box says why, the table stays.
    const struct {
        const char* what;
        std::function<void()> make;
        std::string says;
    } refusals[] = {
        {"a refused row of a file",
         [this] {
             dialogs.openPaths.push_back(fixture("refused-row.csv"));
             QTest::mouseClick(button("importBillsButton"), Qt::LeftButton);
         },
         "数值无效：" + fixture("refused-row.csv").toStdString() +
             "：第 3 行“kvarh”列：“7O000”不是数值"},
        {"a missing file",
         [this] {
             dialogs.openPaths.push_back(fixture("missing.csv"));
             QTest::mouseClick(button("importBillsButton"), Qt::LeftButton);
         },
         "文件未找到：" + fixture("missing.csv").toStdString()},
        {"a header naming too few columns",
         [this] { pasteWithKeys(QStringLiteral("月份\t有功\n1月\t1\n")); },
         "表格格式不符：第 1 行：缺少列 "
         "“有功电量”（kwh），“无功电量”（kvarh），“电费”（fee_yuan）"},
        {"cells beyond the last column",
         [this] {
             table()->setCurrentCell(0, 4);
             pasteWithKeys(QStringLiteral("1\t2\t3\n"));
         },
         "数值无效：粘贴的第 1 行有 3 个单元格，从“电费(元)”列起表中只有 2 列"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        const std::size_t before = dialogs.shown().size();
        refusal.make();
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().back().text.substr(0, refusal.says.size()), refusal.says)
            << dialogs.shown().back().text;
        EXPECT_EQ(dialogs.shown().back().title, "系统提示");
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(inputs(row), kThreeMonths[row]);
        expectThreeMonths();
    }
}

TEST_F(BillsWay, WithoutHoursTheBankWaitsForThemAndTheResultSaysWhichWereUsed)
{
    // 3月 gives no hours and none are given for all: no bank is guessed from a month of 720 h.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 6; ++column)
            type(row, column, kThreeMonths[row][column]);
    QDoubleSpinBox* hours = spin("hoursSpin");
    EXPECT_EQ(hours->text(), QStringLiteral("未给出"));
    EXPECT_TRUE(hours->property("asking").toBool());
    EXPECT_TRUE(result().contains(QStringLiteral("缺少运行小时：“3月”没有运行小时")))
        << result().toStdString();
    EXPECT_EQ(results(2), (QStringList{QString(), QString(), QString(), QString()}));
    EXPECT_FALSE(button("fillButton")->isEnabled());
    EXPECT_FALSE(LoadRememberedBills().hours.has_value());

    hours->setValue(500);
    expectThreeMonths();
    EXPECT_FALSE(hours->property("asking").toBool());
    EXPECT_TRUE(result().contains(
        QStringLiteral("运行小时：2 个月按表中的运行小时计，其余按每月 500 h 计")))
        << result().toStdString();
    EXPECT_EQ(LoadRememberedBills().hours, 500.0);
    type(0, 5, QString());
    type(1, 5, QString());
    EXPECT_TRUE(result().contains(QStringLiteral("运行小时：按每月 500 h 计")))
        << result().toStdString();

    // Every month with its own: the box may stay empty.
    hours->setValue(0);
    type(0, 5, QStringLiteral("400"));
    type(1, 5, QStringLiteral("350"));
    EXPECT_TRUE(result().contains(QStringLiteral("缺少运行小时：“3月”没有运行小时")));
    type(2, 5, QStringLiteral("500"));
    expectThreeMonths();
    EXPECT_TRUE(result().contains(QStringLiteral("运行小时：按表中各月的运行小时计")));
}

// An earlier build kept 720 h whenever the user gave none: that 720 is nobody's choice.
TEST(RememberedHours, AnEarlierBuildsDefaultIsNotTakenForTheUsersHours)
{
    const struct {
        const char* key;
        QVariant value;
        std::optional<double> hours;
    } cases[] = {
        {"bills/hours", 720.0, std::nullopt},
        {"bills/hours", 400.0, 400.0},
        {"bills/hours", QStringLiteral("abc"), std::nullopt},
        {"bills/hours", 9999.0, std::nullopt},
        {"bills/hoursForAll", 720.0, 720.0},
    };
    for (const auto& c : cases) {
        RememberedSettings().remove(QStringLiteral("bills"));
        RememberedSettings().setValue(QString::fromUtf8(c.key), c.value);
        EXPECT_EQ(LoadRememberedBills().hours, c.hours)
            << c.key << " " << c.value.toString().toStdString();
    }
    // Written again, the hours are this build's: none is none, not 720 by another name.
    RememberedSettings().setValue(QStringLiteral("bills/hours"), 400.0);
    RememberBills({{}, 90, 0.95, std::nullopt});
    EXPECT_FALSE(LoadRememberedBills().hours.has_value());
    EXPECT_FALSE(RememberedSettings().contains(QStringLiteral("bills/hours")));
}

TEST_F(BillsWay, ACellHoldsAFewDozenCharactersWhereverItComesFrom)
{
    typeThreeMonths();
    // A 10 MB cell pasted: refused naming it, the table as it was.
    pasteWithKeys(QStringLiteral("4月\t") + QString(10 << 20, QLatin1Char('1')) +
                  QStringLiteral("\n"));
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_NE(dialogs.shown().back().text.find(
                  "粘贴的第 1 行第 2 个单元格有 10485760 个字符，一个单元格至多 40 个"),
              std::string::npos)
        << dialogs.shown().back().text;
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(inputs(row), kThreeMonths[row]);

    // Typed: the editor stops at the limit.
    table()->editItem(table()->item(0, 0));
    auto* editor = table()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->maxLength(), 40);

    // Remembered by a build without the limit: cut on reading, and kept cut.
    QVariantList months;
    months << QStringList{QString(1 << 20, QLatin1Char('x')),
                          QStringLiteral("1"),
                          QStringLiteral("1"),
                          QString(),
                          QStringLiteral("1"),
                          QStringLiteral("1")};
    RememberedSettings().setValue(QStringLiteral("bills/months"), months);
    dialog.takeRememberedBills();
    EXPECT_EQ(inputs(0)[0], QString(39, QLatin1Char('x')) + QStringLiteral("…"));
    EXPECT_EQ(RememberedSettings()
                  .value(QStringLiteral("bills/months"))
                  .toList()[0]
                  .toStringList()[0]
                  .size(),
              40);

    // The longest month a cell holds keeps the dialog within the screen.
    dialog.show();
    type(0, 0, QString(40, QLatin1Char('W')));
    const QSize screen = dialog.screen()->availableGeometry().size();
    EXPECT_LE(dialog.width(), screen.width());
    EXPECT_LE(dialog.height(), screen.height());
    EXPECT_TRUE(button("fillButton")->isVisible());
}

TEST_F(BillsWay, MonthsAreAddedAndRemovedUpToThirtySix)
{
    typeThreeMonths();
    table()->selectRow(1);
    QTest::mouseClick(button("removeMonthButton"), Qt::LeftButton);
    ASSERT_EQ(table()->rowCount(), 2);
    EXPECT_EQ(inputs(1), kThreeMonths[2]);
    // Without 2月 the largest month is 1月: 65.33 kvar, 66 whole.
    EXPECT_TRUE(result().contains(QStringLiteral("取整 <b>66 kvar</b>"))) << result().toStdString();
    EXPECT_TRUE(result().contains(QStringLiteral("由 2 个月的账单折算")));

    // Delete empties the chosen cells as a spreadsheet does; an empty row is no month.
    table()->selectRow(1);
    QTest::keyClick(table(), Qt::Key_Delete);
    EXPECT_EQ(inputs(1),
              (QStringList{QString(), QString(), QString(), QString(), QString(), QString()}));
    EXPECT_TRUE(result().contains(QStringLiteral("取整 <b>66 kvar</b>")));
    EXPECT_TRUE(result().contains(QStringLiteral("由 1 个月的账单折算"))) << result().toStdString();

    while (button("addMonthButton")->isEnabled())
        QTest::mouseClick(button("addMonthButton"), Qt::LeftButton);
    EXPECT_EQ(table()->rowCount(), 36);
}

TEST_F(BillsWay, FillHandsOverTheWholeBankAndEnterInACellDoesNot)
{
    dialog.show();
    typeThreeMonths();
    QTest::mouseClick(button("fillButton"), Qt::LeftButton);
    EXPECT_EQ(filled, std::vector<int>{135});

    // Typing a cell ends with Enter, as in a spreadsheet: the cell takes it, step 3 does not.
    ASSERT_TRUE(button("fillButton")->isDefault()) << "Enter would press it";
    table()->setCurrentCell(1, 2);
    table()->editItem(table()->item(1, 2));
    auto* editor = table()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("80000"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(cell(1, 2), QStringLiteral("80000"));
    // 70000 kWh with 80000 kvarh: (80000 − 23007.9) / 350 = 162.83 kvar.
    EXPECT_TRUE(result().contains(QStringLiteral("取整 <b>163 kvar</b>")))
        << result().toStdString();
    QTest::keyClick(table(), Qt::Key_Return);
    EXPECT_EQ(filled, std::vector<int>{135}) << "Enter filled step 3";
    EXPECT_EQ(table()->currentRow(), 2) << "Enter goes down to the next month";

    // All months at the target: nothing to fill.
    for (int row = 0; row < 3; ++row)
        type(row, 2, QStringLiteral("1000"));
    EXPECT_TRUE(result().contains(QStringLiteral("无需补偿")));
    EXPECT_FALSE(button("fillButton")->isEnabled());
}

TEST_F(BillsWay, TheMonthsAndInputsAreRememberedAndTheDialogStillOpensOnTheLoad)
{
    typeThreeMonths();
    test::control<QComboBox>(&dialog, "standardCombo")->setCurrentIndex(2);
    spin("billsTargetSpin")->setValue(0.92);

    CompensationDialog again([](int) { return true; });
    EXPECT_EQ(test::control<QComboBox>(&again, "givenCombo")->currentIndex(), 0)
        << "the load's way is what opens";
    again.setGiven(Given::Bills);
    auto* table = test::control<QTableWidget>(&again, "billsTable");
    ASSERT_EQ(table->rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 6; ++column) {
            const QTableWidgetItem* item = table->item(row, column);
            EXPECT_EQ(item != nullptr ? item->text() : QString(), kThreeMonths[row][column]);
        }
    EXPECT_EQ(test::control<QComboBox>(&again, "standardCombo")->currentText(),
              QStringLiteral("0.80"));
    EXPECT_EQ(test::control<QDoubleSpinBox>(&again, "billsTargetSpin")->value(), 0.92);
    EXPECT_EQ(test::control<QDoubleSpinBox>(&again, "hoursSpin")->value(), 500.0);
    EXPECT_TRUE(test::control<QPushButton>(&again, "fillButton")->isEnabled());
}

// The load's way opens with nothing of the bills in it, and comes back from the bills at the
// size, with the result and the 填入 it had.
TEST(LoadWay, OpensAsItWasAndComesBackFromTheBillsAsItWas)
{
    test::ScriptedDialogs dialogs;
    RememberedSettings().remove(QStringLiteral("bills"));
    std::vector<int> filled;
    CompensationDialog dialog([&](int kvar) {
        filled.push_back(kvar);
        return true;
    });
    EXPECT_EQ(dialog.findChild<QTableWidget*>(), nullptr) << "no bills until chosen";
    auto* given = test::control<QComboBox>(&dialog, "givenCombo");
    EXPECT_EQ(given->currentIndex(), 0);
    EXPECT_EQ(given->count(), 4);
    dialog.show();
    const QSize opened = dialog.size();
    test::control<QDoubleSpinBox>(&dialog, "powerSpin")->setValue(355);  // 149.57 kvar

    test::chooseEntry(given, 3);
    auto* table = test::control<QTableWidget>(&dialog, "billsTable");
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_FALSE(test::control<QDoubleSpinBox>(&dialog, "powerSpin")->isVisible());
    EXPECT_FALSE(test::control<QLabel>(&dialog, "resultLabel")->isVisible());
    EXPECT_GT(dialog.width(), opened.width()) << "room for every column of the months";
    table->setRowCount(1);
    for (int column = 0; column < 6; ++column)
        table->setItem(0, column, new QTableWidgetItem(kThreeMonths[1][column]));

    test::chooseEntry(given, 0);
    EXPECT_FALSE(table->isVisible());
    EXPECT_TRUE(test::control<QDoubleSpinBox>(&dialog, "powerSpin")->isVisible());
    EXPECT_EQ(dialog.size(), opened);
    EXPECT_TRUE(test::control<QLabel>(&dialog, "resultLabel")
                    ->text()
                    .contains(QStringLiteral("所需补偿容量 <b>149.57 kvar</b>")));
    QTest::mouseClick(test::control<QPushButton>(&dialog, "fillButton"), Qt::LeftButton);
    EXPECT_EQ(filled, std::vector<int>{150}) << "the load's kvar, not the bills'";
}

// Started in English, the bills way speaks English: its heads, buttons, result and refusals.
TEST(BillsWayInEnglish, EveryTextIsEnglish)
{
    struct English {
        English() { language::InstallLanguage(language::Language::English); }
        ~English() { language::InstallLanguage(language::Language::Chinese); }
    } english;
    test::ScriptedDialogs dialogs;
    RememberedSettings().remove(QStringLiteral("bills"));
    CompensationDialog dialog([](int) { return true; });
    dialog.setGiven(Given::Bills);
    auto* table = test::control<QTableWidget>(&dialog, "billsTable");
    auto* result = test::control<QLabel>(&dialog, "billsResultLabel");
    QStringList texts = test::VisibleTexts(&dialog);
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->horizontalHeaderItem(column)->text()
              << table->horizontalHeaderItem(column)->toolTip();
    const QString empty = result->text();

    table->setRowCount(2);
    const QStringList months[] = {
        {QStringLiteral("2025-01"), QStringLiteral("100000"), QStringLiteral("59000"), QString(),
         QStringLiteral("80000"), QStringLiteral("400")},
        {QStringLiteral("2025-02"), QStringLiteral("70000"), QStringLiteral("70000"), QString(),
         QStringLiteral("50000"), QStringLiteral("350")}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 6; ++column)
            table->setItem(row, column, new QTableWidgetItem(months[row][column]));
    const QString computed = result->text();
    table->setItem(1, 1, new QTableWidgetItem(QStringLiteral("x")));
    const QString refused = result->text();
    texts << empty << computed << refused;

    EXPECT_EQ(test::WithChinese(texts), QStringList())
        << test::WithChinese(texts).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(test::control<QComboBox>(&dialog, "givenCombo")->currentText(),
              QStringLiteral("Electricity bills"));
    EXPECT_TRUE(computed.contains(QStringLiteral("134.26 kvar"))) << computed.toStdString();
    EXPECT_TRUE(
        refused.contains(QStringLiteral("Invalid value: row 2 of the table, column "
                                        "“Active (kWh)”: “x” is not a number")))
        << refused.toStdString();
}

}  // namespace
}  // namespace corvana::ui

namespace corvana::ui {
namespace {

TEST_F(BillsWay, TheMonthColumnShowsAWholeMonthInEitherLanguage)
{
    const QFontMetrics metrics = table()->fontMetrics();
    for (const char* month : {"2026年12月", "Sep 2026", "2026-12"})
        EXPECT_GE(table()->columnWidth(0), metrics.horizontalAdvance(QString::fromUtf8(month)) + 8)
            << month;
}

}  // namespace
}  // namespace corvana::ui
