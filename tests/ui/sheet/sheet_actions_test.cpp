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
    QImage picture(769, 600, QImage::Format_RGB32);
    picture.fill(Qt::white);
    EXPECT_TRUE(test::failsWith([&] { PrintSheet(picture, 8790.0f); }, base::ErrorKind::NoPrinter,
                                "未安装打印机"));
}

}  // namespace
}  // namespace corvana::ui
