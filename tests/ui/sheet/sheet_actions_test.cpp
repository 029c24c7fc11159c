// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_actions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPrinterInfo>

#include "base/error.h"
#include "error_matchers.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"

namespace corvana::ui {
namespace {

render::SheetDocument OnePageSheet()
{
    render::SheetDocument document;
    document.sheetBottom = 8790.0f;
    return document;
}

class NoPrinter : public ::testing::Test {
protected:
    void SetUp() override
    {
        setPrintTarget(
            [](const render::SheetDocument&) { throw base::Error(base::ErrorKind::NoPrinter); });
    }
    void TearDown() override { setPrintTarget({}); }

    test::TempFolder folder;
    test::ScriptedDialogs dialogs;
};

TEST_F(NoPrinter, TheBoxSaysSoAndOffersThePdfExport)
{
    PrintSheet(OnePageSheet(), QStringLiteral("DMK-48S"));
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].text, "未安装打印机");
    EXPECT_EQ(dialogs.shown()[0].title, "系统提示");
    EXPECT_EQ(dialogs.offered, std::vector<std::string>{"导出 PDF…"});
    // Declined: no save dialog, nothing written.
    EXPECT_TRUE(dialogs.saveRequests.empty());
}

TEST_F(NoPrinter, ChosenThePdfIsWrittenWhereTheUserSays)
{
    const QString path = QString::fromStdString(folder.path() + "/sheet.pdf");
    dialogs.offerChoices = {true};
    dialogs.savePaths = {path};
    PrintSheet(OnePageSheet(), QStringLiteral("DMK-48S"));
    ASSERT_EQ(dialogs.saveRequests.size(), 1U);
    EXPECT_EQ(dialogs.saveRequests[0].fileType, QString::fromUtf8("PDF 文档 (*.pdf)"));
    EXPECT_TRUE(
        dialogs.saveRequests[0].proposedName.endsWith(QString::fromUtf8("DMK-48S 补偿方案图.pdf")));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");
}

TEST_F(NoPrinter, AnotherPrinterErrorIsNotTurnedIntoTheOffer)
{
    setPrintTarget([](const render::SheetDocument&) {
        throw base::Error(base::ErrorKind::DeviceIoError, std::string("HP"));
    });
    EXPECT_TRUE(test::failsWith([&] { PrintSheet(OnePageSheet(), QStringLiteral("DMK")); },
                                base::ErrorKind::DeviceIoError));
    EXPECT_TRUE(dialogs.offered.empty());
}

TEST(PrintSheet, WithNoPrinterInstalledTheBoxOffersThePdf)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer is installed here; the tests print on no real printer";
    setPrintTarget({});
    test::ScriptedDialogs dialogs;
    PrintSheet(OnePageSheet(), QStringLiteral("DMK"));
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].text, "未安装打印机");
    EXPECT_EQ(dialogs.offered.size(), 1U);
}

}  // namespace
}  // namespace corvana::ui
