// SPDX-License-Identifier: GPL-3.0-or-later
// The 方案报告 window: the report of a scheme follows the site conditions, which are remembered
// between runs; CSV and PDF exports and printing go through the dialogs seams; a scheme that
// cannot be reported says why and offers nothing to export.
#include "ui/engineering/report_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

#include "control_lookup.h"
#include "language/language.h"
#include "scripted_dialogs.h"
#include "scripted_print_dialogs.h"
#include "temp_folder.h"
#include "ui/common/settings.h"
#include "ui/common/window_placement.h"
#include "ui/engineering/bills_inputs.h"
#include "ui/engineering/cabinet_items_dialog.h"
#include "ui/engineering/project_inputs.h"

namespace corvana::ui {
namespace {

// Builds the inputs every test reports on by parsing a scheme record with
// engine::ParseSchemeRecord. The default record gives a reportable scheme. The variant that
// changes only its fourth field to 1:3:3:3:3 is the one the report refuses with 下标越界.
sheet::SheetInputs scheme(const char* record = "150|25|8.33|1:1:1:1:1|1:2:2:2:2|4|2||")
{
    // The controller name "DMK-24" is what the checks find in the report heading, the proposed
    // file names and the first row of the bill of materials.
    return {engine::ParseSchemeRecord(record),
            engine::DrawingContext{"DMK-24", 24, false, false, 0, 0, 0},
            {}};
}

// Each test gets a fresh window built on cleared remembered settings, a temporary folder for
// exports, and scripted dialogs. The scripted dialogs answer save and open requests from queued
// paths and record every message box instead of showing it.
class ReportWindowTest : public ::testing::Test {
protected:
    // printDialogs is handed a path inside folder, which works only because folder is declared
    // before printDialogs, and members are initialised in declaration order.
    ReportWindowTest() : printDialogs(QString::fromStdString(folder.path() + "/printed.pdf"))
    {
        // The window reads the remembered site, transformer, tariff and bills when it is built, as
        // the next-window checks show. Clearing first keeps one test's values out of the next.
        RememberedSettings().clear();
        // Created with new and held by a QPointer so a test can delete it early. The pointer then
        // turns null, and the destructor's delete becomes a no-op rather than a second delete.
        window = new ReportWindow;
    }
    // data() is null here if the test already deleted the window, and deleting null does nothing.
    ~ReportWindowTest() override { delete window.data(); }

    QDoubleSpinBox* spin(const char* name) { return test::control<QDoubleSpinBox>(window, name); }
    // Checks look for substrings in the report's plain text, so they hold whatever rich formatting
    // the view uses.
    QString shown() const { return window->view()->toPlainText(); }
    QString inFolder(const char* name) const
    {
        // Full path inside the temporary folder, queued as a save or open answer so files land
        // where folder.read can find them.
        return QString::fromStdString(folder.path() + "/" + name);
    }

    test::TempFolder folder;
    // Queued savePaths and openPaths are consumed one per file dialog, in order. shown() and
    // saveRequests record what the window asked, in the order it asked.
    test::ScriptedDialogs dialogs;
    // Counts print requests and writes each printout to printed.pdf in the temporary folder.
    test::ScriptedPrintDialogs printDialogs;
    QPointer<ReportWindow> window;
};

TEST_F(ReportWindowTest, TheReportFollowsTheSiteConditions)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("方案报告"));
    window->showScheme(scheme());
    ASSERT_TRUE(window->report().has_value());
    // The default site has capacitors rated at the grid's 400 V and 50 Hz with no detuning, so no
    // derating applies.
    EXPECT_EQ(window->report()->totalEffectiveKvar, window->report()->totalKvar)
        << "the default site: effective is nameplate";
    for (const char* text : {"DMK-24 方案报告", "共补（三相）", "G4", "C2", "材料清单", "投切开关"})
        EXPECT_TRUE(shown().contains(QString::fromUtf8(text))) << text;

    // 450 V capacitors behind 7 % detuning on a 400 V grid derate a 25 kvar step to 25 ·
    // (400/450)² / 0.93 = 21.2399 kvar.
    spin("ratedVoltageSpin")->setValue(450);
    spin("detuningSpin")->setValue(7);
    // 500/5 A gives a ratio of 100. C/k is then the current of the derated step at 400 V divided
    // by 100.
    spin("ctPrimarySpin")->setValue(500);
    EXPECT_NEAR(window->report()->groups[0].c1EffectiveKvar, 21.2399, 1e-4);
    ASSERT_TRUE(window->report()->groups[0].cK.has_value());
    EXPECT_NEAR(*window->report()->groups[0].cK,
                engineering::ThreePhaseCurrentA(21.2399, 400) / 100, 1e-4);
    // The tuning frequency is 50 Hz / √0.07 = 188.98, shown rounded as 189 Hz.
    EXPECT_TRUE(shown().contains(QStringLiteral("调谐频率 189 Hz"))) << shown().toStdString();
    // The transformer as its nameplate reads, beside the ratio C/k is worked out with.
    EXPECT_TRUE(shown().contains(QStringLiteral("电流互感器：500/5 A，变比 100")))
        << shown().toStdString();

    // The next window, as after a restart, plans for the same site.
    ReportWindow next;
    // A second window, built while the first still exists, reads the same values back from the
    // remembered settings.
    EXPECT_EQ(next.site().ratedVoltageV, 450);
    EXPECT_EQ(next.site().detuningPercent, 7);
    ASSERT_TRUE(next.site().ctRatio.has_value());
    EXPECT_EQ(*next.site().ctRatio, 100);
}

TEST_F(ReportWindowTest, NoSiteBoxHoldsAValueTheReportRefuses)
{
    window->showScheme(scheme());
    // A CT is given first so that a ratio exists, and the CT boxes change something when pushed.
    spin("ctPrimarySpin")->setValue(500);
    for (const char* box :
         {"voltageSpin", "frequencySpin", "ratedVoltageSpin", "ratedFrequencySpin", "detuningSpin",
          "ctPrimarySpin", "ctSecondarySpin"}) {
        const double before = spin(box)->value();
        // setValue clamps each tried value into the box's range. The check is that every range
        // limit still yields a site the report accepts.
        for (const double tried : {-1e308, 0.001, 1e308}) {
            spin(box)->setValue(tried);
            EXPECT_TRUE(window->report().has_value())
                << box << " holding " << spin(box)->value() << ": " << shown().toStdString();
        }
        // Restored so the next box is tried against the other boxes' ordinary values, not an
        // extreme left behind.
        spin(box)->setValue(before);
    }
}

TEST_F(ReportWindowTest, ExportsAndPrintingGoThroughTheirDialogs)
{
    // With no remembered export folder, the first proposal is a bare file name. After the CSV is
    // saved, the PDF proposal is prefixed with that folder, so the folder of the last export is
    // remembered.
    setLastExportFolder({});
    window->showScheme(scheme());
    dialogs.savePaths.push_back(inFolder("bom.csv"));
    QTest::mouseClick(test::control<QPushButton>(window, "exportCsvButton"), Qt::LeftButton);
    ASSERT_EQ(dialogs.saveRequests.size(), 1U);
    EXPECT_EQ(dialogs.saveRequests[0].proposedName, QStringLiteral("DMK-24 材料清单.csv"));
    // rfind(..., 0) == 0 means the file begins with this text: a UTF-8 byte order mark, then
    // CRLF-ended rows starting with the controller.
    EXPECT_EQ(
        folder.read("bom.csv").rfind(
            "\xEF\xBB\xBF序号,名称,型号规格,单位,数量,备注\r\n1,无功补偿控制器,DMK-24,台,1,\r\n",
            0),
        0U);

    dialogs.savePaths.push_back(inFolder("report.pdf"));
    QTest::mouseClick(test::control<QPushButton>(window, "exportPdfButton"), Qt::LeftButton);
    ASSERT_EQ(dialogs.saveRequests.size(), 2U);
    EXPECT_EQ(dialogs.saveRequests[1].proposedName,
              QString::fromStdString(folder.path()) + QStringLiteral("/DMK-24 方案报告.pdf"));
    // Every PDF starts with the %PDF signature.
    EXPECT_EQ(folder.read("report.pdf").rfind("%PDF", 0), 0U);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // pdftotext is optional on the machine; without it only the signature is checked.
    if (!pdftotext.isEmpty()) {
        // Vector text a reader can search: the headings and the bill of materials.
        QProcess extract;
        extract.start(pdftotext, {inFolder("report.pdf"), QStringLiteral("-")});
        // pdftotext writes the extracted text to standard output because of the "-" argument.
        ASSERT_TRUE(extract.waitForFinished(60000));
        const QString text = QString::fromUtf8(extract.readAllStandardOutput());
        for (const char* part : {"DMK-24 方案报告", "现场条件", "材料清单", "投切开关", "熔断器"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n"
                                                                << text.toStdString();
    }

    QTest::mouseClick(test::control<QPushButton>(window, "printButton"), Qt::LeftButton);
    EXPECT_EQ(printDialogs.printRequests, 1);
    // The print path produces a PDF through the scripted print dialog, and no message box appears
    // along the way.
    EXPECT_EQ(folder.read("printed.pdf").rfind("%PDF", 0), 0U);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ReportWindowTest, TheSupplyTransformerAddsTheResonanceCheckAndIsRemembered)
{
    window->showScheme(scheme());
    auto* box = test::control<QGroupBox>(window, "transformerBox");
    // The transformer group stays unchecked, and the report has no resonance section, until the
    // user turns it on.
    EXPECT_FALSE(box->isChecked()) << "none until the user gives one";
    EXPECT_FALSE(shown().contains(QStringLiteral("谐振校验")));

    // 1,000 kVA at 5.3 %: 100 kvar (the common group's 4 × 25) resonates at 13.74.
    box->setChecked(true);
    spin("transformerKvaSpin")->setValue(1000);
    // Ssc = 1000 kVA / 0.053 = 18868 kVA. With 100 kvar in, the resonance order is √(18868 / 100)
    // = 13.74. At 124.99 kvar it is √(18868 / 124.99) = 12.29. The no-load current gives 1.5 % of
    // 1000 kVA = 15 kvar.
    spin("ukSpin")->setValue(5.3);
    spin("i0Spin")->setValue(1.5);
    ASSERT_TRUE(window->transformer().has_value());
    // The network box's 0 leaves the optional empty rather than holding zero MVA.
    EXPECT_FALSE(window->transformer()->networkShortCircuitMva) << "0 stands for none given";
    for (const char* part : {"谐振校验", "补偿处短路容量 Ssc：18868 kVA", "：15 kvar",
                             "投入 99.97 至 124.99 kvar 时谐振次数 12.29 至 13.74，接近 13 次谐波",
                             "建议加装串联电抗器"})
        EXPECT_TRUE(shown().contains(QString::fromUtf8(part))) << part;
    // The chart is an image the view's document holds.
    const QVariant chart = window->view()->document()->resource(
        QTextDocument::ImageResource, QUrl(QStringLiteral("corvana-plot:6")));
    EXPECT_TRUE(chart.isValid() && !chart.value<QImage>().isNull());

    // The next window starts where this one was left.
    delete window.data();
    ReportWindow next;
    next.showScheme(scheme());
    ASSERT_TRUE(next.transformer().has_value());
    EXPECT_EQ(next.transformer()->ratingKva, 1000);
    EXPECT_EQ(next.transformer()->shortCircuitVoltagePercent, 5.3);
    EXPECT_EQ(next.transformer()->noLoadCurrentPercent, 1.5);
    EXPECT_TRUE(next.view()->toPlainText().contains(QStringLiteral("谐振校验")));

    // Clearing the transformer through the API removes the resonance section as unchecking the box
    // does.
    next.setTransformer(std::nullopt);
    EXPECT_FALSE(next.view()->toPlainText().contains(QStringLiteral("谐振校验")));
}

TEST_F(ReportWindowTest, TheBoxesHoldNoTransformerTheReportRefuses)
{
    const struct {
        const char* name;
        double below;
    } boxes[] = {
        {"transformerKvaSpin", 10}, {"ukSpin", 0.01}, {"i0Spin", 0}, {"networkMvaSpin", 0}};
    // Each box's minimum is the lowest value the transformer check accepts. For the network box, 0
    // means no network figure is given.
    for (const auto& box : boxes)
        EXPECT_EQ(spin(box.name)->minimum(), box.below) << box.name;
    EXPECT_EQ(spin("ukSpin")->maximum(), 30);
}

TEST_F(ReportWindowTest, ASchemeThatCannotBeReportedSaysWhyAndExportsNothing)
{
    // Only the fourth field differs from the default record, and that alone makes the scheme
    // unreportable.
    window->showScheme(scheme("150|25|8.33|1:3:3:3:3|1:2:2:2:2|4|2||"));
    EXPECT_FALSE(window->report().has_value());
    EXPECT_TRUE(shown().contains(QStringLiteral("下标越界")));
    // With no report there is nothing to export or print, so all three buttons are disabled.
    for (const char* name : {"exportCsvButton", "exportPdfButton", "printButton"})
        EXPECT_FALSE(test::control<QPushButton>(window, name)->isEnabled()) << name;
}

// One month of a site at cos φ 0.78 (100,000 kWh, 80,000 kvarh in 400 h, a fee of 100,000 yuan):
// +6 % at the standard 0.90. The scheme's 174.97 kvar leave 80,000 − 174.97 × 400 = 10,012 kvarh,
// cos φ 0.995 billed 1.00: −0.75 %. A saving of 6,750 yuan, 81,000 in a year of such months; at
// 100 yuan a kvar the bank costs 17,497 yuan and has paid in 17,497 / 6,750 = 2.6 months.
forms::BillsRow poorMonth()
{
    // Fields used here are month, kWh (index 1), kvarh (index 2), fee and hours. The tests vary
    // only index 1 and index 2.
    return {"2025-01", "100000", "80000", "", "100000", "400"};
}

TEST_F(ReportWindowTest, TheSitesBillsAddWhatTheSchemesBankSavesAndWhenItHasPaid)
{
    // The fourth argument gives the hours for all months. Here the row carries its own 400 h.
    RememberBills({{poorMonth()}, 90, 0.95, 720});
    ReportWindow report;
    report.showScheme(scheme());
    auto* box = test::control<QGroupBox>(&report, "tariffBox");
    // Remembered bills alone do not turn the savings on, and bills() stays empty until the box is
    // checked.
    EXPECT_FALSE(box->isChecked()) << "no savings until the user asks for them";
    EXPECT_FALSE(report.bills().has_value());
    EXPECT_FALSE(report.view()->toPlainText().contains(QStringLiteral("节省与回收")));
    // The bills line reports the months it found even while savings are off.
    EXPECT_TRUE(test::control<QLabel>(&report, "billsLine")
                    ->text()
                    .contains(QStringLiteral("账单 1 个月：2025-01 至 2025-01")));

    box->setChecked(true);
    test::control<QDoubleSpinBox>(&report, "pricePerKvarSpin")->setValue(100);
    ASSERT_TRUE(report.bills().has_value());
    EXPECT_EQ(report.bills()->bankKvar, report.report()->totalEffectiveKvar);
    // Adjustments are in hundredths of a percent: +6 % is 600, and −0.75 % is −75. The saving is
    // (600 + 75) / 10000 × 100000 = 6750 yuan.
    EXPECT_EQ(report.bills()->months[0].saving.adjustmentBefore, 600);
    EXPECT_EQ(report.bills()->months[0].saving.adjustmentAfter, -75);
    EXPECT_NEAR(report.bills()->annualSavingYuan, 81000, 1e-6);
    ASSERT_TRUE(report.bills()->paybackMonths.has_value());
    // The price is 100 yuan × 174.97 kvar = 17497 yuan, and 17497 / 6750 = 2.59, shown as 2.6
    // months.
    EXPECT_NEAR(*report.bills()->paybackMonths, 17497.0 / 6750.0, 1e-9);
    const QString text = report.view()->toPlainText();
    for (const char* part : {"功率因数考核", "各月电费", "补偿后按方案的实际容量 174.97 kvar 计算",
                             "年节省电费 81000 元（由 1 个月的账单折算为 12 个月）",
                             "补偿装置价格 17497 元，回收期 2.6 个月"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();

    // The standard is the site's: 补偿容量计算 starts with it next time, and so does this window.
    SelectStandard(test::control<QComboBox>(&report, "standardCombo"), 85);
    EXPECT_EQ(LoadRememberedBills().standard, 85);
    EXPECT_EQ(report.bills()->standard, engineering::PowerFactorStandard::P85);
    ReportWindow next;
    next.showScheme(scheme());
    ASSERT_TRUE(next.bills().has_value());
    EXPECT_EQ(next.bills()->standard, engineering::PowerFactorStandard::P85);
    // The price per kvar is remembered too, so the next window starts from 100.
    EXPECT_EQ(test::control<QDoubleSpinBox>(&next, "pricePerKvarSpin")->value(), 100);
}

TEST_F(ReportWindowTest, ABankThatDeliversLessThanTheBillsNeedIsNamedAndPricedByItsNameplate)
{
    // 120,000 kvarh in 400 h need (120000 − 100000 · 0.328684) / 400 = 217.83 kvar; the scheme's
    // 174.97 kvar of 480 V capacitors behind 7 % deliver 174.97 · (400/480)² / 0.93 = 130.65.
    forms::BillsRow month = poorMonth();
    // Raising kvarh to 120000 makes the bills need 217.83 kvar, more than the derated bank
    // delivers.
    month[2] = "120000";
    // No all-months hours are given. The row's own 400 h still apply.
    RememberBills({{month}, 90, 0.95, std::nullopt});
    QEvent activated(QEvent::WindowActivate);
    // The window read its bills when the fixture built it, before these were remembered.
    // Activation makes it read them again.
    QCoreApplication::sendEvent(window, &activated);
    window->showScheme(scheme());
    spin("ratedVoltageSpin")->setValue(480);
    spin("detuningSpin")->setValue(7);
    test::control<QGroupBox>(window, "tariffBox")->setChecked(true);
    spin("pricePerKvarSpin")->setValue(100);
    ASSERT_TRUE(window->bills().has_value());
    EXPECT_NEAR(window->bills()->bankKvar, 130.65, 0.005);
    // The shortfall is judged on the derated 130.65 kvar, while the cost is priced on the 174.97
    // kvar nameplate.
    EXPECT_EQ(window->bills()->bankNameplateKvar, window->report()->totalKvar);
    ASSERT_TRUE(window->bills()->shortfallKvar.has_value());
    EXPECT_NEAR(*window->bills()->shortfallKvar, 217.83 - 130.65, 0.01);
    EXPECT_NEAR(*window->bills()->bankCostYuan, 17497.0, 1e-6) << "the capacitors bought";
    for (const char* part :
         {"所购电容器铭牌容量 174.97 kvar，在现场的实际容量 130.65 kvar",
          "补偿容量不足：实际容量 130.65 kvar，电费所需 217.83 kvar，尚缺 87.18 kvar",
          "价格按所购电容器的铭牌容量 174.97 kvar 计"})
        EXPECT_TRUE(shown().contains(QString::fromUtf8(part))) << part << "\n"
                                                               << shown().toStdString();
}

TEST_F(ReportWindowTest, BackInTheWindowTheBillsAreAsTheCompensationDialogLeftThem)
{
    window->showScheme(scheme());
    test::control<QGroupBox>(window, "tariffBox")->setChecked(true);
    // Settings were cleared, so checking the box finds no months and no savings.
    EXPECT_FALSE(window->bills().has_value()) << "no bills yet";

    // Meanwhile the user typed a month into 补偿容量计算's table, under the 0.85 standard.
    RememberBills({{poorMonth()}, 85, 0.95, 720});
    QEvent activated(QEvent::WindowActivate);
    // Activation is what picks up bills changed elsewhere; without it the window would still hold
    // none.
    QCoreApplication::sendEvent(window, &activated);
    ASSERT_TRUE(window->bills().has_value());
    EXPECT_EQ(window->bills()->standard, engineering::PowerFactorStandard::P85);
    // The combo follows the reloaded standard as well as the computed bills.
    EXPECT_EQ(test::control<QComboBox>(window, "standardCombo")->currentData().toInt(), 85);
    EXPECT_TRUE(shown().contains(QStringLiteral("节省与回收")));
}

TEST_F(ReportWindowTest, ImportedBillsBecomeTheSitesAndARefusedFileChangesNothing)
{
    // The CSV fixtures live in the source tree, located through the build's CORVANA_SOURCE_DIR.
    const QString bills = QStringLiteral(CORVANA_SOURCE_DIR "/tests/ui/engineering/bills/");
    window->showScheme(scheme());
    test::control<QGroupBox>(window, "tariffBox")->setChecked(true);
    // The queued path answers the open dialog that the import button raises.
    dialogs.openPaths.push_back(bills + QStringLiteral("three-months.csv"));
    QTest::mouseClick(test::control<QPushButton>(window, "importBillsButton"), Qt::LeftButton);
    // The file's third month gives no hours, and none are given for all: no saving is guessed,
    // the bills line and the hours box ask for them.
    auto* hours = test::control<QDoubleSpinBox>(window, "hoursSpin");
    auto* line = test::control<QLabel>(window, "billsLine");
    EXPECT_FALSE(window->bills().has_value());
    // While hours are missing, the hours box is marked asking and shows 未给出 instead of a number.
    EXPECT_TRUE(hours->property("asking").toBool());
    EXPECT_EQ(hours->text(), QStringLiteral("未给出"));
    EXPECT_TRUE(line->text().contains(QStringLiteral("缺少运行小时：“2025-03”没有运行小时")))
        << line->text().toStdString();
    EXPECT_FALSE(shown().contains(QStringLiteral("节省与回收")));
    // A value for all months fills only the month without hours. The other two keep their own, as
    // the bills line says.
    hours->setValue(500);
    EXPECT_FALSE(hours->property("asking").toBool());
    EXPECT_TRUE(
        line->text().contains(QStringLiteral("2 个月按表中的运行小时计，其余按每月 500 h 计")))
        << line->text().toStdString();
    ASSERT_TRUE(window->bills().has_value());
    EXPECT_EQ(window->bills()->months[2].bill.hours, 500.0);
    EXPECT_EQ(window->bills()->months.size(), 3U);
    // Imported rows become the remembered bills the compensation dialog shows next time.
    EXPECT_EQ(LoadRememberedBills().rows.size(), 3U) << "补偿容量计算 shows them next time";
    EXPECT_TRUE(dialogs.shown().empty());

    // A refused import reports one message box and leaves both the window's bills and the
    // remembered rows at three months.
    window->importBills(bills + QStringLiteral("refused-row.csv"));
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(window->bills()->months.size(), 3U);
    EXPECT_EQ(LoadRememberedBills().rows.size(), 3U);
}

TEST_F(ReportWindowTest, BillsThatCannotBeReadAreSaidOnTheirLineAndTheReportGoesOn)
{
    forms::BillsRow typo = poorMonth();
    // The letter O in place of zeros makes the kWh unreadable. The error names row 1, and the
    // scheme's report is still produced.
    typo[1] = "1OOOOO";
    RememberBills({{typo}, 90, 0.95, 720});
    ReportWindow report;
    report.showScheme(scheme());
    test::control<QGroupBox>(&report, "tariffBox")->setChecked(true);
    EXPECT_FALSE(report.bills().has_value());
    EXPECT_TRUE(report.report().has_value());
    EXPECT_TRUE(test::control<QLabel>(&report, "billsLine")
                    ->text()
                    .contains(QStringLiteral("账单：数值无效：表中第 1 行")))
        << test::control<QLabel>(&report, "billsLine")->text().toStdString();
}

// 柜内附件 edits the cabinet's items in a table: accepted, they end the bill of materials on
// screen and are remembered for the project; a row that cannot be one is refused in a box naming
// it, and the dialog stays open with the user's rows.
TEST_F(ReportWindowTest, TheCabinetItemsDialogAddsRowsToTheBillAndRefusesBadOnes)
{
    window->showScheme(scheme());
    // The window is shown so the dialog's visibility can be checked.
    window->show();
    QTest::mouseClick(test::control<QPushButton>(window, "cabinetItemsButton"), Qt::LeftButton);
    // The dialog is found by object name among the window's children and held by a QPointer in
    // case it is deleted on close.
    QPointer<CabinetItemsDialog> dialog =
        window->findChild<CabinetItemsDialog*>(QStringLiteral("CabinetItemsDialog"));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    auto* table = test::control<QTableWidget>(dialog, "cabinetItemsTable");
    EXPECT_EQ(table->rowCount(), 0);
    // Writes texts into consecutive columns from 0: name, type, unit, quantity, remarks. The cells
    // must already have items, which adding a row creates.
    const auto fill = [&](int row, std::initializer_list<const char*> texts) {
        int column = 0;
        for (const char* text : texts)
            table->item(row, column++)->setText(QString::fromUtf8(text));
    };
    QTest::mouseClick(test::control<QPushButton>(dialog, "addItemButton"), Qt::LeftButton);
    QTest::mouseClick(test::control<QPushButton>(dialog, "addItemButton"), Qt::LeftButton);
    QTest::mouseClick(test::control<QPushButton>(dialog, "addItemButton"), Qt::LeftButton);
    ASSERT_EQ(table->rowCount(), 3);
    fill(0, {"柜体", "800×600×2200", "面", "1", "含底座"});
    fill(1, {"接线端子", "UK 6N", "只", "两个", ""});
    // A row with nothing but a quantity counts as empty and is dropped, so only two items are
    // expected.
    fill(2, {"", "", "", "1", ""});  // left empty: no row

    QTest::mouseClick(test::control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(dialogs.shown().size(), 1U);
    // Rows are numbered from 1 in the message. The refused row also becomes current, at index 1.
    EXPECT_EQ(dialogs.shown()[0].text, "第 2 行“数量”：应为数值");
    EXPECT_EQ(table->currentRow(), 1);

    // A 41-character type exceeds the 40-character limit, even with the quantity now valid.
    fill(1, {"接线端子", std::string(41, 'x').c_str(), "只", "24", ""});
    QTest::mouseClick(test::control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 2U);
    EXPECT_EQ(dialogs.shown()[1].text, "第 2 行“型号规格”：至多 40 个字符（此处 41 个）");

    fill(1, {"接线端子", "UK 6N", "只", "24", ""});
    QTest::mouseClick(test::control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    // Accepted, the dialog either closes or is deleted, and the QPointer covers both cases.
    EXPECT_TRUE(!dialog || !dialog->isVisible());
    EXPECT_EQ(dialogs.shown().size(), 2U);
    const std::vector<engineering::CabinetItem> expected = {
        {"柜体", "800×600×2200", "面", 1, "含底座"}, {"接线端子", "UK 6N", "只", 24, ""}};
    // The accepted items are remembered for the project and also appended to the live report.
    EXPECT_EQ(RememberedCabinetItems(), expected);
    ASSERT_TRUE(window->report());
    EXPECT_EQ(window->report()->cabinetItems, expected);
    EXPECT_TRUE(shown().contains(QStringLiteral("接线端子"))) << shown().toStdString();

    // Opened again it shows them; a row removed and cancelled changes nothing.
    dialog = qobject_cast<CabinetItemsDialog*>(window->editCabinetItems());
    ASSERT_TRUE(dialog);
    table = test::control<QTableWidget>(dialog, "cabinetItemsTable");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(1, 3)->text(), QStringLiteral("24"));
    table->setCurrentCell(0, 0);
    QTest::mouseClick(test::control<QPushButton>(dialog, "removeItemButton"), Qt::LeftButton);
    EXPECT_EQ(table->rowCount(), 1);
    // Cancelling discards the removal, so the remembered items are unchanged.
    QTest::mouseClick(test::control<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
    EXPECT_EQ(RememberedCabinetItems(), expected);
}

// The load's Qc that 补偿容量计算 or a project left is what the bank is measured against.
TEST_F(ReportWindowTest, ABankShortOfTheLoadsNeedIsSaidWithBothFigures)
{
    // 200 − 174.97 = 25.03 kvar short. At 150 kvar the bank suffices and the line is gone.
    RememberLoadNeedKvar(200.0);
    window->showScheme(scheme());
    EXPECT_TRUE(shown().contains(
        QStringLiteral("补偿容量不足：实际容量 174.97 kvar，负荷所需 200 kvar，尚缺 25.03 kvar")))
        << shown().toStdString();
    RememberLoadNeedKvar(150.0);
    // The need is read again each time a scheme is shown.
    window->showScheme(scheme());
    EXPECT_FALSE(shown().contains(QStringLiteral("补偿容量不足"))) << shown().toStdString();
}

// Started in English, the report reads in English: each line as the catalogue words it, the
// switching levels in English punctuation, the exported bill of materials with English heads,
// and a scheme that cannot be reported says why in English too.
TEST_F(ReportWindowTest, InEnglishTheReportAndItsExportReadInEnglish)
{
    // The destructor restores Chinese when the test ends, whatever its checks did, so later tests
    // keep their Chinese texts.
    struct English {
        English() { language::InstallLanguage(language::Language::English); }
        ~English() { language::InstallLanguage(language::Language::Chinese); }
    } english;
    // The report is built after English is installed, so its texts come from the English
    // catalogue.
    ReportWindow report;
    report.showScheme(scheme());
    const QString text = report.view()->toPlainText();
    // The total current is 174970 / (√3 · 400) = 252.55 A.
    for (const char* line :
         {"Grid: 400 V, 50 Hz; capacitor rating: 400 V, 50 Hz",
          "Switching levels 5 (C1 × 0, 1, 2, 3, 4), resolution 25%",
          "Switching levels 4 (C1 × 0, 1, 2, 3, per phase), resolution 11.11%",
          "Total capacity 174.97 kvar, actual 174.97 kvar; total current 252.55 A"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();

    dialogs.savePaths.push_back(inFolder("bom.csv"));
    QTest::mouseClick(test::control<QPushButton>(&report, "exportCsvButton"), Qt::LeftButton);
    const std::string csv = folder.read("bom.csv");
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBFNo.,Item,Type/rating,Unit,Quantity,Remarks\r\n"
                        "1,Power factor controller,DMK-24,pc.,1,\r\n"
                        "2,Capacitor,Three-phase 25 kvar 400 V 50 Hz,pc.,4,\r\n",
                        0),
              0U)
        << csv;

    // The refusal reads in English as well, because the language was installed before this report
    // was built.
    report.showScheme(scheme("150|25|8.33|1:3:3:3:3|1:2:2:2:2|4|2||"));
    EXPECT_TRUE(report.view()->toPlainText().contains(QStringLiteral("Subscript out of range")));
}

}  // namespace
}  // namespace corvana::ui

namespace corvana::ui {
namespace {

TEST_F(ReportWindowTest, OpensWholeOnTheScreenAtTheReportsFirstLine)
{
    window->showScheme(scheme());
    window->show();

    // Geometry and scroll position are only meaningful once the window manager has exposed the
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->view()->verticalScrollBar()->value(), 0);
    // Both the scroll bar and the cursor start at the report's first line.
    EXPECT_EQ(window->view()->textCursor().position(), 0);
    const QRect area = window->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window->frameGeometry()));
    // The frame margins are added because height() excludes the title bar and borders.
    EXPECT_LE(window->height() + FrameMarginsOf(*window).top() + FrameMarginsOf(*window).bottom(),
              area.height());
}

TEST_F(ReportWindowTest, MaximisedTheInputsStandBesideTheReportAtTheirOwnWidth)
{
    window->showScheme(scheme());
    auto* inputs = test::control<QWidget>(window, "inputsColumn");
    // At the designed 820 × 720 size, the inputs sit above the report.
    window->resize(820, 720);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The designed window keeps the inputs above the report, across its width.
    EXPECT_LT(inputs->geometry().bottom(), window->view()->geometry().top());
    window->showMaximized();
    // Maximising is carried out by the window manager, so QTRY_VERIFY waits for the new width and
    // layout.
    QTRY_VERIFY(window->width() > 1200);
    QTRY_VERIFY(inputs->geometry().right() < window->view()->geometry().left());
    // Beside the report, the inputs take no more than their size hint, leaving the rest to the
    // view.
    EXPECT_LE(inputs->width(), inputs->sizeHint().width());
    EXPECT_GE(window->view()->width(), 560);
}

}  // namespace
}  // namespace corvana::ui
