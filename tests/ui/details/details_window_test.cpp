// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/details/details_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "bitmap_header.h"
#include "render/sheet_document.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"
#include "ui/common/window_placement.h"
#include "ui/engineering/report_window.h"
#include "ui/sheet/sheet_actions.h"
#include "ui/sheet/sheet_commands.h"

namespace corvana::ui {
namespace {

// Both records go through engine::ParseSchemeRecord. The tall one draws a sheet longer than the
// viewport, so scrolling and the wider window come into play.
const char* const kShortRecord = "150|25|8.33|1:1:1:1:1|1:2:2:2:2|4|2||";  // 12 outputs: short
const char* const kTallRecord = "300|20|10|1:2:4:8:8|1:2:2:2:2|10|8||";    // 48 outputs

class Details : public ::testing::Test {
protected:
    Details()
    {
        // The window is given this temporary folder, which holds a contact text and the logo under
        // CCP; the save test below finds the logo's colour in the corner of an empty sheet.
        folder.write("CCP/contact", "联系电话：010-1\r\n");
        QFile::copy(QStringLiteral(CORVANA_SOURCE_DIR "/resources/CCP/logo.png"),
                    QString::fromStdString(folder.path() + "/CCP/logo.png"));
        window = new DetailsWindow(QString::fromStdString(folder.path()));
        // Every test starts with the short scheme handed over.
        handOver(kShortRecord, "DMK-12", 12, false);
    }
    ~Details() override
    {
        // QPointer is null if the window has already deleted itself, and deleting null does
        // nothing.
        delete window.data();
        // Resets the print target so a lambda capturing this test's locals is never called later.
        setPrintTarget({});
    }

    // The scheme the wizard gives the window.
    void handOver(const char* record, const char* model, base::Int16 outputs, bool slaves,
                  base::Int16 master = 0, base::Int16 slave1 = 0, base::Int16 slave2 = 0)
    {
        window->setScheme(
            engine::ParseSchemeRecord(record),
            engine::DrawingContext{model, outputs, slaves, false, master, slave1, slave2});
    }

    // Opens the window and lets its one-shot timer fire at once instead of after a second.
    void openAndDraw()
    {
        window->show();
        ASSERT_TRUE(window->timer()->isActive());
        window->timer()->start(0);
        // QTRY_VERIFY keeps running the event loop until the timer has fired and the drawing has
        // set a sheet bottom.
        QTRY_VERIFY(window->sheetBottom() > 0.0f);
    }

    QPushButton* button(const char* name)
    {
        // Returns null when no button has that name.
        return window->findChild<QPushButton*>(QString::fromUtf8(name));
    }

    test::TempFolder folder;
    test::ScriptedDialogs dialogs;
    QPointer<DetailsWindow> window;
};

TEST_F(Details, OpensNarrowAndDrawsAfterItsTimer)
{
    EXPECT_EQ(window->objectName(), QStringLiteral("frmCompensatorPic"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("方案详情"));
    EXPECT_EQ(button("Command1")->text(), QStringLiteral("保存图片"));
    EXPECT_EQ(button("Command2")->text(), QStringLiteral("打印方案"));
    EXPECT_EQ(button("Command1")->geometry(), QRect(488, 608, 89, 28));
    window->show();
    EXPECT_EQ(window->width(), 768);                 // 11640 twips outside
    EXPECT_EQ(window->clientArea()->height(), 648);  // the menu bar lies above it
    EXPECT_GT(window->menuBarHeight(), 10);
    EXPECT_EQ(window->height(), 648 + window->menuBarHeight());
    EXPECT_EQ(window->timer()->interval(), 1000);
    EXPECT_TRUE(window->timer()->isSingleShot());
    EXPECT_TRUE(window->timer()->isActive());
    EXPECT_EQ(window->sheetBottom(), 0.0f);
    // The wheel controls are hooked as soon as the window is shown, before any drawing.
    EXPECT_TRUE(window->viewport().wheel1()->isHooked());
    EXPECT_TRUE(window->viewport().wheel2()->isHooked());

    window->timer()->start(0);
    QTRY_VERIFY(window->sheetBottom() > 0.0f);
    EXPECT_EQ(window->sheetBottom(), 8790.0f);
    // Once drawn, the width is fitted to the sheet, so it differs from the designed 768.
    EXPECT_EQ(window->width(), 772);  // fits: 11700 twips
    EXPECT_FALSE(window->timer()->isActive());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Details, TheWheelWaitsForTheFirstDrawing)
{
    handOver(kTallRecord, "DMK-48S", 48, true, 16, 16, 2);
    window->show();
    QWheelEvent towards(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    // A wheel sent before the first drawing leaves the scroll bar at 0.
    QApplication::sendEvent(window->viewport().picture(), &towards);
    EXPECT_EQ(window->viewport().scrollBar()->value(), 0);
    window->timer()->start(0);
    QTRY_VERIFY(window->sheetBottom() > 0.0f);
    EXPECT_EQ(window->width(), 790);
    QApplication::sendEvent(window->viewport().scrollBar(), &towards);
    // After the tall sheet is drawn, one notch towards the user moves the scroll bar one step of
    // 700 down.
    EXPECT_EQ(window->viewport().scrollBar()->value(), 700);
}

TEST_F(Details, ALaterHandOverRedrawsInPlaceFromTheTop)
{
    openAndDraw();
    handOver(kTallRecord, "DMK-48S", 48, true, 16, 16, 2);
    window->DrawPic();
    EXPECT_GT(window->sheetBottom(), 9000.0f);
    window->viewport().scrollBar()->setValue(32767);
    // Scrolling to the end moves the picture up above the viewport.
    EXPECT_LT(window->viewport().picture()->y(), 0);
    handOver(kShortRecord, "DMK-12", 12, false);
    window->DrawPic();
    EXPECT_EQ(window->sheetBottom(), 8790.0f);
    EXPECT_EQ(window->viewport().scrollBar()->value(), 0);
    // A new hand-over resets the scroll position, so the picture is back at its top offset of 7.
    EXPECT_EQ(window->viewport().picture()->y(), 7);
    EXPECT_EQ(window->width(), 772);
}

TEST_F(Details, SavesTheWholePictureAsA24BitBitmap)
{
    handOver(kTallRecord, "DMK-48S", 48, true, 16, 16, 2);
    openAndDraw();
    // Scrolled halfway first, to show that the saved image is the whole picture and not just the
    // visible part.
    window->viewport().scrollBar()->setValue(16000);
    const QString path = QString::fromStdString(folder.path() + "/sheet.bmp");
    dialogs.savePaths.push_back(path);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    ASSERT_EQ(dialogs.saveRequests.size(), 1U);
    EXPECT_EQ(dialogs.saveRequests[0].fileType, QStringLiteral("24位位图 (*.bmp)"));
    EXPECT_EQ(dialogs.saveRequests[0].proposedName, QStringLiteral("DMK-48S 补偿方案图.bmp"));

    EXPECT_TRUE(test::Is24BitBitmapFile(path, 769, window->picture().height()));
    const QImage saved(path);
    EXPECT_EQ(saved.width(), 769);
    EXPECT_EQ(saved.height(), window->picture().height());
    // The red bar above the footer lies far below the visible part.
    const int footer = static_cast<int>((window->sheetBottom() - 900 + 300) / 15 + 0.5);
    EXPECT_EQ(saved.pixelColor(400, footer), QColor(255, 0, 0));
    EXPECT_EQ(saved, window->picture().convertToFormat(saved.format()));
}

TEST_F(Details, SaveBeforeTheFirstDrawingAndCancelledSaves)
{
    // An empty model name, so the proposed file name starts with a space.
    handOver(kShortRecord, "", 12, false);
    window->show();
    const QString path = QString::fromStdString(folder.path() + "/empty.bmp");
    dialogs.savePaths.push_back(path);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    // In the folder an earlier export went to, under the model's (here empty) name.
    EXPECT_EQ(QFileInfo(dialogs.saveRequests.back().proposedName).fileName(),
              QStringLiteral(" 补偿方案图.bmp"));
    const QImage empty(path);
    // Saving before any drawing still writes a white sheet of 769 × 600.
    EXPECT_EQ(empty.size(), QSize(769, 600));
    EXPECT_EQ(empty.pixelColor(700, 300), QColor(Qt::white));
    EXPECT_EQ(empty.pixelColor(5, 5), QColor(0, 69, 143));  // only the logo

    // No scripted path is queued, so this save dialog is cancelled.
    QTest::mouseClick(button("Command1"), Qt::LeftButton);  // cancelled: nothing written
    EXPECT_EQ(dialogs.saveRequests.size(), 2U);
    EXPECT_EQ(folder.listing(""), "CCP empty.bmp");

    // A path into a folder that does not exist, so writing fails and a box is shown.
    dialogs.savePaths.push_back(QString::fromStdString(folder.path() + "/none/sheet.bmp"));
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].title, "系统提示");
    // rfind with position 0 is a prefix check: the box text must begin with this message.
    EXPECT_EQ(dialogs.shown()[0].text.rfind("路径未找到", 0), 0U);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Details, PrintsTheSheetOnTheTarget)
{
    openAndDraw();
    std::vector<float> printed;
    // The print target replaces the real printer and records each document it receives.
    setPrintTarget([&](const render::SheetDocument& document) {
        EXPECT_EQ(&document, &window->document());
        EXPECT_FALSE(document.drawing.empty());
        EXPECT_EQ(document.modelName, "DMK-12");
        printed.push_back(document.sheetBottom);
    });
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    EXPECT_EQ(printed, (std::vector<float>{8790.0f}));
}

TEST_F(Details, TheMenuExportsTheDrawnSheetUnderTheModelsName)
{
    // Clears the remembered export folder so that the proposed name is the bare file name compared
    // below.
    setLastExportFolder({});
    openAndDraw();
    EXPECT_EQ(window->menuBar()->actions().size(), 3);  // 文件, 编辑, 工具
    const QString path = QString::fromStdString(folder.path() + "/sheet.svg");
    dialogs.savePaths.push_back(path);
    window->commands().action("actionExportSvg")->trigger();
    ASSERT_EQ(dialogs.saveRequests.size(), 1U);
    EXPECT_EQ(dialogs.saveRequests[0].proposedName, QStringLiteral("DMK-12 补偿方案图.svg"));
    QFile exported(path);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_TRUE(exported.readAll().contains(">DMK-12</text>"));
}

TEST_F(Details, TheToolsMenuReportsTheHandedOverScheme)
{
    QAction* report = window->findChild<QAction*>(QStringLiteral("actionSchemeReport"));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    // Before any sheet has been drawn the action opens nothing.
    report->trigger();  // no sheet yet: nothing opens
    EXPECT_EQ(window->findChild<ReportWindow*>(), nullptr);

    openAndDraw();
    report->trigger();
    auto* shown = window->findChild<ReportWindow*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    ASSERT_TRUE(shown->report().has_value());
    EXPECT_TRUE(shown->view()->toPlainText().contains(QString::fromUtf8(kShortRecord)));
    // Triggering again must bring the same report window forward, not open a second one.
    report->trigger();  // again: the same window, brought forward
    EXPECT_EQ(window->findChildren<ReportWindow*>().size(), 1);
    delete shown;
}

TEST_F(Details, PrintingIntoAPdfGivesEveryPageTheSheetNeeds)
{
    openAndDraw();
    const struct {
        float sheetBottom;
        int pages;
    } cases[] = {{16200, 1}, {16200.5f, 2}, {40000, 3}, {60000, 4}};
    for (const auto& c : cases) {
        const QString path = QString::fromStdString(folder.path() + "/print.pdf");
        setPrintTarget([&](const render::SheetDocument& document) {
            QPdfWriter writer(path);
            writer.setResolution(300);
            render::PrintSheetPages(document, writer);
        });
        // A copy of the window's document with only its bottom changed, so the window itself is
        // unaffected.
        render::SheetDocument document = window->document();
        document.sheetBottom = c.sheetBottom;
        PrintSheet(document, QStringLiteral("DMK"));
        QFile pdf(path);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        // "/Type /Page" followed by a newline, carriage return or space counts pages without
        // counting "/Type /Pages".
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                      bytes.count("/Type /Page "),
                  c.pages)
            << c.sheetBottom;
    }
}

TEST_F(Details, WithoutAPrinterTheBoxSaysSo)
{
    setPrintTarget({});
    window->show();
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    // A real printer prints instead of showing a box, and then there is nothing to check.
    if (dialogs.shown().empty())
        GTEST_SKIP() << "a printer is installed on this machine";
    EXPECT_EQ(dialogs.shown()[0].text, "未安装打印机");
    EXPECT_EQ(dialogs.shown()[0].title, "系统提示");
}

TEST_F(Details, AFailedDrawingShowsItsErrorAndKeepsTheWindow)
{
    // A model without outputs: the terminal table divides by its block width, 0.
    handOver("150|25|5|1:1:1:1:1|1:1:1:1:1|3|1||", "DMK-0", 0, false);
    window->show();
    window->timer()->start(0);
    QTRY_VERIFY(!dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown()[0].text, "除数为零");
    EXPECT_EQ(dialogs.shown()[0].title, "系统提示");
    EXPECT_TRUE(window->isVisible());
    // The failed drawing leaves the window at its designed width, not fitted.
    EXPECT_EQ(window->width(), 768);  // not fitted
}

TEST_F(Details, ClosingBeforeTheTimerNeverDraws)
{
    window->show();
    QSignalSpy closed(window.data(), &DetailsWindow::closed);
    DetailsWindow* closing = window.data();
    // Delete-on-close is turned off so the object survives the close and can be inspected.
    closing->setAttribute(Qt::WA_DeleteOnClose, false);
    closing->close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(closing->timer()->isActive());
    EXPECT_FALSE(closing->viewport().wheel1()->isHooked());
    EXPECT_FALSE(closing->viewport().wheel2()->isHooked());
    // Lets any pending events run; the timer stopped at close, so no drawing happens.
    QTest::qWait(0);
    EXPECT_EQ(closing->sheetBottom(), 0.0f);

    // With the usual delete-on-close the window goes away; nothing fires later.
    DetailsWindow* other = new DetailsWindow(QString::fromStdString(folder.path()));
    QPointer<DetailsWindow> watch(other);
    other->show();
    other->close();
    // Under the default delete-on-close, the QPointer goes null once the deferred deletion runs.
    QTRY_VERIFY(watch.isNull());
}

}  // namespace
}  // namespace corvana::ui

namespace corvana::ui {
namespace {

// On the smallest screen the windows are made for, the window opens whole, title bar included
// (its designed place is beyond the right edge and up against the top), and stays whole as the
// sheet widens it.
TEST_F(Details, OpensAndStaysWholeOnASmallScreen)
{
    const auto whole = [&] {
        const QRect area = window->screen()->availableGeometry();
        // Both the client geometry widened by the frame margins and the frame geometry must lie
        // inside the screen's available area.
        return area.contains(window->geometry().marginsAdded(FrameMarginsOf(*window))) &&
               area.contains(window->frameGeometry());
    };
    window->show();
    EXPECT_TRUE(whole()) << window->geometry().x() << "," << window->geometry().y();
    openAndDraw();
    EXPECT_TRUE(whole()) << window->geometry().x() << "," << window->geometry().y();
    // The designed client size fits, so nothing scrolls.
    EXPECT_EQ(window->clientArea()->size(), window->clientAreaSize());
}

}  // namespace
}  // namespace corvana::ui
