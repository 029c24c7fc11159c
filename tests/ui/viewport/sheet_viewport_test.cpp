// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/viewport/sheet_viewport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWheelEvent>

#include "scripted_dialogs.h"

namespace corvana::ui {
namespace {

// A sheet window's viewport as the details window holds it: the frame from −120, the picture
// at 100, the window 11640 twips wide until the first sheet.
class Viewport : public ::testing::Test {
protected:
    Viewport()
    {
        window.resize(768, 648);
        QImage tall(769, 1300, QImage::Format_RGB32);
        tall.fill(Qt::white);
        viewport.showPicture(tall);
        viewport.collapse();
    }

    int scrollValue() const { return viewport.scrollBar()->value(); }

    test::ScriptedDialogs dialogs;
    QWidget window;
    SheetViewport viewport{&window, &window, QRectF(0, -120, 11895, 9140),
                           SheetViewport::kPictureTop};
};

TEST_F(Viewport, ControlsAreNamedAndPlaced)
{
    EXPECT_EQ(window.findChild<QFrame*>(QStringLiteral("Frame1")), viewport.frame());
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("picBase")), viewport.picture());
    EXPECT_EQ(window.findChild<QScrollBar*>(QStringLiteral("VScroll1")), viewport.scrollBar());
    EXPECT_EQ(viewport.frame()->geometry(), QRect(0, -8, 793, 609));
    EXPECT_EQ(viewport.scrollBar()->geometry(), QRect(772, 8, 17, 600));
    EXPECT_EQ(viewport.scrollBar()->minimum(), 0);
    EXPECT_EQ(viewport.scrollBar()->maximum(), 32767);
    EXPECT_EQ(viewport.scrollBar()->singleStep(), 1);
    EXPECT_EQ(viewport.scrollBar()->pageStep(), 1);
    EXPECT_EQ(viewport.picture()->pos(), QPoint(1, 7));
}

TEST_F(Viewport, FittingSetsTheWidthAndShowsTheTop)
{
    const struct {
        float sheetBottom;
        int widthTwips;
        int clientPixels;
    } cases[] = {
        {8790, 11700, 772}, {8999.5f, 11700, 772}, {9000, 11970, 790}, {18000, 11970, 790}};
    for (const auto& c : cases) {
        viewport.scrollBar()->setValue(5000);
        viewport.FitViewport(c.sheetBottom);
        EXPECT_EQ(viewport.windowWidthTwips(), c.widthTwips) << c.sheetBottom;
        EXPECT_EQ(window.width(), c.clientPixels) << c.sheetBottom;
        EXPECT_EQ(scrollValue(), 0);
        EXPECT_EQ(viewport.pictureTop(), 100.0f);
        EXPECT_TRUE(viewport.sheetShown());
    }
}

TEST_F(Viewport, TheScrollValueIsAFractionOfTheOverflow)
{
    const struct {
        float sheetBottom;
        int value;
        float top;
    } cases[] = {
        {18000, 32767, -8900}, {18000, 0, 100},    {18000, 16384, 100 - 9000.0f * 16384 / 32767},
        {9000, 32767, 100},    {8000, 20000, 100}, {18000, 1, 100 - 9000.0f / 32767},
    };
    for (const auto& c : cases) {
        viewport.FitViewport(c.sheetBottom);
        viewport.scrollBar()->setValue(c.value);  // the scroll bar runs ScrollSheet
        EXPECT_FLOAT_EQ(viewport.pictureTop(), c.top) << c.sheetBottom << ' ' << c.value;
    }
    viewport.FitViewport(18000);
    viewport.scrollBar()->setValue(32767);
    EXPECT_EQ(viewport.picture()->y(), -593);
    // A short sheet after a scrolled tall one starts at the top.
    viewport.FitViewport(8000);
    EXPECT_EQ(scrollValue(), 0);
    EXPECT_EQ(viewport.picture()->y(), 7);
}

TEST_F(Viewport, WheelStepsAtTheBoundaries)
{
    viewport.FitViewport(18000);
    const struct {
        int value;
        int zDelta;
        int expected;
    } cases[] = {
        {32050, -120, 32750}, {32051, -120, 32767}, {32767, -120, 32767}, {0, -120, 700},
        {699, 120, 0},        {700, 120, 0},        {701, 120, 1},        {5000, 0, 4300},
        {5000, -1, 5700},     {5000, 960, 4300},
    };
    for (const auto& c : cases) {
        viewport.scrollBar()->setValue(c.value);
        viewport.WheelStepSheet(c.zDelta);
        EXPECT_EQ(scrollValue(), c.expected) << c.value << ' ' << c.zDelta;
    }
}

TEST_F(Viewport, TheWheelIsIdleWhileNoSheetIsShown)
{
    viewport.hookWheels();
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport.picture(), &wheel);
    EXPECT_EQ(scrollValue(), 0);
    EXPECT_FALSE(viewport.sheetShown());

    viewport.FitViewport(18000);
    QApplication::sendEvent(viewport.picture(), &wheel);
    EXPECT_EQ(scrollValue(), 700);
    QApplication::sendEvent(viewport.scrollBar(), &wheel);
    EXPECT_EQ(scrollValue(), 1400);  // the scroll bar's own wheel handling never runs

    viewport.collapse();
    QApplication::sendEvent(viewport.scrollBar(), &wheel);
    EXPECT_EQ(scrollValue(), 1400);
    viewport.unhookWheels();
}

TEST_F(Viewport, ScrollingMovesThePictureWithoutRedrawingIt)
{
    viewport.FitViewport(18000);
    const qint64 before = viewport.picture()->picture().cacheKey();
    viewport.scrollBar()->setValue(12345);
    viewport.WheelStepSheet(-120);
    EXPECT_EQ(viewport.picture()->picture().cacheKey(), before);
    EXPECT_LT(viewport.picture()->y(), 7);
}

}  // namespace
}  // namespace corvana::ui
