// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet pane on screens of different device-pixel ratios: at 1 the viewport shows the 96-dpi
// picture exactly; above 1 it draws the sheet at the screen's own resolution, in the same place.
#include "ui/sheet/sheet_pane.h"

#include <gtest/gtest.h>

#include <QFile>

#include "picture_probe.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"
#include "ui/common/client_area_window.h"

namespace corvana::ui {
namespace {

// 2 × 2 blocks of the picture whose pixels are not all alike: a magnified 96-dpi picture has
// none.
int mixedBlocks(const QImage& picture, const QRect& region)
{
    int mixed = 0;
    for (int y = region.top(); y + 1 <= region.bottom(); y += 2)
        for (int x = region.left(); x + 1 <= region.right(); x += 2) {
            const QRgb p = picture.pixel(x, y);
            if (picture.pixel(x + 1, y) != p || picture.pixel(x, y + 1) != p ||
                picture.pixel(x + 1, y + 1) != p)
                ++mixed;
        }
    return mixed;
}

TEST(SheetPaneScreen, AboveRatioOneTheSheetIsDrawnAtTheScreensResolutionInThePicturesPlace)
{
    test::TempFolder folder;
    test::ScriptedDialogs dialogs;
    folder.write("CCP/contact", "联系电话：010-1\r\n");
    QFile::copy(QStringLiteral(CORVANA_SOURCE_DIR "/resources/CCP/logo.png"),
                QString::fromStdString(folder.path() + "/CCP/logo.png"));
    ClientAreaWindow window;
    SheetPane pane(QString::fromStdString(folder.path()), &window, window.clientArea(),
                   QRectF(0, 0, 11895, 9140), 100.0f);
    pane.loadExtras();
    pane.DrawPic(engine::ParseSchemeRecord("150|25|8.33|1:1:1:1:1|1:2:2:2:2|4|2||"),
                 engine::DrawingContext{"DMK-12", 12, false, false, 0, 0, 0},
                 sheet::SheetVariant::Details);
    QWidget* picture = pane.viewport().picture();

    QImage one(picture->size(), QImage::Format_RGB32);
    picture->render(&one);
    EXPECT_EQ(one, pane.picture());

    QImage two(picture->size() * 2, QImage::Format_RGB32);
    two.setDevicePixelRatio(2.0);
    two.fill(Qt::white);
    picture->render(&two);
    two.setDevicePixelRatio(1.0);
    // The title's glyphs have edges finer than a 96-dpi pixel.
    EXPECT_GT(mixedBlocks(two, QRect(460, 0, 640, 80)), 200);
    // The red rule under the title and the logo lie where the picture has them, twice as large.
    const QRgb red = qRgb(255, 0, 0);
    const QRect rule = test::inkOf(one, red).bounds;
    const QRect sharpRule = test::inkOf(two, red).bounds;
    EXPECT_NEAR(sharpRule.top(), 2 * rule.top(), 1);
    EXPECT_NEAR(sharpRule.bottom(), 2 * rule.bottom() + 1, 1);
    EXPECT_NEAR(sharpRule.left(), 2 * rule.left(), 1);
    EXPECT_NEAR(sharpRule.right(), 2 * rule.right() + 1, 1);
    const QRect logo = test::nonWhiteInk(one, QRect(0, 0, 167, 36)).bounds;
    const QRect sharpLogo = test::nonWhiteInk(two, QRect(0, 0, 334, 72)).bounds;
    EXPECT_NEAR(sharpLogo.left(), 2 * logo.left(), 1);
    EXPECT_NEAR(sharpLogo.top(), 2 * logo.top(), 1);
    EXPECT_NEAR(sharpLogo.right(), 2 * logo.right() + 1, 1);
    EXPECT_NEAR(sharpLogo.bottom(), 2 * logo.bottom() + 1, 1);
}

}  // namespace
}  // namespace corvana::ui
