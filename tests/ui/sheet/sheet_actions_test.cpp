// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_actions.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPrinterInfo>

#include "error_matchers.h"

namespace corvana::ui {
namespace {

TEST(PrintSheet, NoPrinterInstalledIsTheErrorNoPrinter)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer is installed here; the tests print on no real printer";
    setPrintTarget({});
    render::SheetDocument document;
    document.sheetBottom = 8790.0f;
    EXPECT_TRUE(
        test::failsWith([&] { PrintSheet(document); }, base::ErrorKind::NoPrinter, "未安装打印机"));
}

}  // namespace
}  // namespace corvana::ui
