// SPDX-License-Identifier: GPL-3.0-or-later
// The gradient progress bar as the wizard shows it: which part of the control is painted from
// the gradient, the gradient's colours, when the gradient is rebuilt, the write rules of the
// limits with their "Error" boxes, and the mouse events it forwards.
#include "ui/controls/cool_progress_bar.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "base/box_titles.h"
#include "scripted_dialogs.h"

namespace corvana::ui {
namespace {

// Colour numbers: red is the lowest byte.
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kGreen = 0x00FF00;
constexpr quint32 kBlue = 0xFF0000;
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kWhite = 0xFFFFFF;

// Orientation codes as the control's Orientation property stores them; the orientation test shows
// that any other written value reads back as 0.
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;

// Rebuilds the pixel with qRgb, which sets alpha to 255, so a grabbed pixel compares equal to a
// qRgb expectation whatever alpha the grab carried.
QRgb opaque(QRgb pixel)
{
    return qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// Prints a pixel as "(r, g, b)" so that a failed EXPECT_EQ shows readable channels instead of one
// packed number; alpha is left out on purpose.
std::string describe(QRgb pixel)
{
    return "(" + std::to_string(qRed(pixel)) + ", " + std::to_string(qGreen(pixel)) + ", " +
           std::to_string(qBlue(pixel)) + ")";
}

QImage grabbed(QWidget& widget)
{
    // Grabbing forces a paint, which the rebuild-counting tests rely on. The size check catches a
    // scaled grab, under which the pixel coordinates used by every test would miss the control's
    // own pixels.
    QImage image = widget.grab().toImage();
    EXPECT_EQ(image.size(), widget.size()) << "the control is grabbed pixel for pixel";
    return image;
}

// The pixels that are not `expected` inside `bar` and not `background` outside it; a short
// list, so that a wrong extent shows where it goes wrong.
std::vector<std::string> wrongPixels(const QImage& image, const QRect& bar, QRgb expected,
                                     QRgb background)
{
    // At most five entries are kept, but every pixel is still visited. A null QRect contains no
    // point, so a null `bar` expects the background everywhere.
    std::vector<std::string> wrong;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb want = bar.contains(x, y) ? expected : background;
            const QRgb got = opaque(image.pixel(x, y));
            if (got != want && wrong.size() < 5) {
                wrong.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                                describe(got) + ", not " + describe(want));
            }
        }
    }
    return wrong;
}

// A small window holding one bar, shown on the offscreen platform like the wizard's panel.
struct BarWindow {
    explicit BarWindow(QSize size, qint16 orientation = kHorizontal)
    {
        // The window is 40 pixels larger each way and the bar sits at (20, 20), leaving a 20-pixel
        // margin around the bar on all sides.
        window.resize(size + QSize(40, 40));
        auto* created = new CoolProgressBar(&window);
        created->setObjectName(QStringLiteral("CoolProgressBar1"));
        created->setGeometry(QRect(QPoint(20, 20), size));
        // Orientation is written only for vertical bars, so horizontal cases keep the control's
        // own default.
        if (orientation != kHorizontal)
            created->setOrientation(orientation);
        window.show();
        // The bar must be on an exposed window before a grab paints it as the wizard would.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    CoolProgressBar& bar()
    {
        // The bar is found by its object name, as the wizard's code finds it, rather than through
        // a kept pointer.
        auto* found = window.findChild<CoolProgressBar*>(QStringLiteral("CoolProgressBar1"));
        EXPECT_NE(found, nullptr);
        return *found;
    }

    QWidget window;
};

// Every write of Min or Max may show a box: scripted boxes are installed for each test.
class CoolProgressBarTest : public ::testing::Test {
protected:
    const std::vector<test::ScriptedDialogs::Shown>& shown() const { return dialogs.shown(); }

    // Each TEST_F gets a fresh fixture, so the list of shown boxes starts empty in every test.
    test::ScriptedDialogs dialogs;
};

// BackColor packs a colour as red + green × 256 + blue × 65536, the same layout as the colour
// constants, so the expected value is rebuilt from the palette's button face. By that layout
// Color1 16711680 is pure blue and Color2 16777215 is white. Value starts equal to Max, so a new
// control is drawn full.
TEST_F(CoolProgressBarTest, NewControlHasTheDefaultsWithTheButtonFaceBehindABlueToWhiteBar)
{
    CoolProgressBar bar;
    const QColor face = bar.palette().color(QPalette::Button);
    EXPECT_EQ(bar.BackColor(), static_cast<quint32>(face.red()) +
                                   static_cast<quint32>(face.green()) * 256u +
                                   static_cast<quint32>(face.blue()) * 65536u);
    EXPECT_TRUE(bar.Enabled());
    EXPECT_EQ(bar.BorderStyle(), 0);
    EXPECT_EQ(bar.Color2(), 16777215u);
    EXPECT_EQ(bar.Color1(), 16711680u);
    EXPECT_EQ(bar.Min(), 0);
    EXPECT_EQ(bar.Max(), 100);
    EXPECT_EQ(bar.Orientation(), 0);
    EXPECT_EQ(bar.Value(), 100);
}

struct ExtentCase {
    const char* name;
    qint16 orientation;
    QSize size;
    qint16 min;
    qint16 max;
    qint16 value;
    // Horizontally the filled width in pixels; vertically the row where the fill begins, counted
    // from the top. A quarter of 100 rows therefore gives 75, full gives 0 and empty gives 100.
    qint16 barExtent;
    QRect painted;  // in the control's pixels; null when nothing is painted
};

TEST_F(CoolProgressBarTest, PaintsOnlyTheFilledPartFromTheBufferAndTheRestInBackColor)
{
    // Extents round half to even. A width of 10 with range 0 to 4 and value 1 gives 10 × 1 / 4 =
    // 2.5, which becomes 2, while value 3 gives 7.5, which becomes 8. Vertically, value 3 of 4
    // leaves an empty top of 10 − 7.5 = 2.5 rows; that rounds to 2, so rows 2 to 9 are painted.
    // Shifted ranges scale the same way: (70 − 20) / (120 − 20) = 0.5 gives 150 of 300.
    const std::vector<ExtentCase> cases = {
        {"half", kHorizontal, {300, 20}, 0, 100, 50, 150, QRect(0, 0, 150, 20)},
        {"20 to 120 half", kHorizontal, {300, 20}, 20, 120, 70, 150, QRect(0, 0, 150, 20)},
        {"across zero", kHorizontal, {300, 20}, -50, 50, 0, 150, QRect(0, 0, 150, 20)},
        {"full", kHorizontal, {300, 20}, 0, 100, 100, 300, QRect(0, 0, 300, 20)},
        {"empty", kHorizontal, {300, 20}, 0, 100, 0, 0, QRect()},
        {"2.5 pixels to 2", kHorizontal, {10, 4}, 0, 4, 1, 2, QRect(0, 0, 2, 4)},
        {"7.5 pixels to 8", kHorizontal, {10, 4}, 0, 4, 3, 8, QRect(0, 0, 8, 4)},
        {"vertical quarter", kVertical, {20, 100}, 0, 100, 25, 75, QRect(0, 75, 20, 25)},
        {"vertical full", kVertical, {20, 100}, 0, 100, 100, 0, QRect(0, 0, 20, 100)},
        {"vertical empty", kVertical, {20, 100}, 0, 100, 0, 100, QRect()},
        {"vertical 2.5 rows to 2", kVertical, {4, 10}, 0, 4, 3, 2, QRect(0, 2, 4, 8)},
    };
    for (const ExtentCase& c : cases) {
        SCOPED_TRACE(c.name);
        BarWindow shownBar(c.size, c.orientation);
        CoolProgressBar& bar = shownBar.bar();
        // One colour for the whole gradient, so that every pixel tells bar from background.
        bar.setBackColor(kGreen);
        bar.setColor1(kRed);
        bar.setColor2(kRed);
        // Max is written before Min, and in every case neither write crosses the other limit, so
        // no box appears, as the last check of the test requires.
        bar.setMax(c.max);
        bar.setMin(c.min);
        bar.setValue(c.value);
        // These assertions prove that the limits were stored unchanged, so the extent is checked
        // against the intended range.
        ASSERT_EQ(bar.Min(), c.min);
        ASSERT_EQ(bar.Max(), c.max);

        const QImage image = grabbed(bar);
        EXPECT_EQ(bar.barExtent(), c.barExtent);
        // Red inside the painted rectangle and green everywhere else; kRed, with red as the lowest
        // byte, is qRgb(255, 0, 0).
        EXPECT_EQ(wrongPixels(image, c.painted, qRgb(255, 0, 0), qRgb(0, 255, 0)),
                  std::vector<std::string>{});
    }
    EXPECT_TRUE(shown().empty()) << "limits in order show no box";
}

TEST_F(CoolProgressBarTest, LowerValueUncoversThePartOfTheSameGradientRatherThanSqueezingIt)
{
    for (const qint16 orientation : {qint16(kHorizontal), qint16(kVertical)}) {
        SCOPED_TRACE(orientation);
        const QSize size = orientation == kHorizontal ? QSize(300, 20) : QSize(20, 300);
        BarWindow shownBar(size, orientation);
        CoolProgressBar& bar = shownBar.bar();
        // The default Value equals Max, so this first image is the full bar.
        const QImage full = grabbed(bar);
        bar.setValue(50);
        const QImage half = grabbed(bar);

        // Vertical bars fill from the bottom, so half a vertical bar is its lower rows 150 to 299.
        // Identical pixels there show that the gradient keeps its full length and is only cut off,
        // not rescaled to the filled part.
        const QRect uncovered =
            orientation == kHorizontal ? QRect(0, 0, 150, 20) : QRect(0, 150, 20, 150);
        EXPECT_EQ(half.copy(uncovered), full.copy(uncovered));
    }
}

struct ColourCase {
    const char* name;
    qint16 orientation;
    QSize size;
    quint32 color1;
    quint32 color2;
    QPoint pixel;
    QRgb expected;
};

TEST_F(CoolProgressBarTest, GradientRunsFromColor1ToAlmostColor2WithHalfToEvenChannels)
{
    // A full bar shows the whole buffer. A width or height of 255 shows the 255 source
    // positions one to one; other sizes take position floor(pixel × 255 / size).
    const std::vector<ColourCase> cases = {
        // Blue to white across 300 pixels: pure blue on the left, position 254 on the right.
        {"left end", kHorizontal, {300, 20}, kBlue, kWhite, {0, 10}, qRgb(0, 0, 255)},
        {"column 1 is 0", kHorizontal, {300, 20}, kBlue, kWhite, {1, 10}, qRgb(0, 0, 255)},
        {"column 2 is 1", kHorizontal, {300, 20}, kBlue, kWhite, {2, 10}, qRgb(1, 1, 255)},
        {"right end", kHorizontal, {300, 20}, kBlue, kWhite, {299, 10}, qRgb(253, 253, 255)},
        // Channels round half to even, rising and falling.
        {"127.5 to 128", kHorizontal, {255, 4}, kBlack, kWhite, {128, 0}, qRgb(128, 128, 128)},
        {"0.996 to 1", kHorizontal, {255, 4}, kBlack, kWhite, {1, 0}, qRgb(1, 1, 1)},
        {"rising 2.5 to 2", kHorizontal, {255, 4}, kBlack, 5, {128, 0}, qRgb(2, 0, 0)},
        {"falling 2.5 to 2", kHorizontal, {255, 4}, 5, kBlack, {128, 0}, qRgb(2, 0, 0)},
        // The stretch never reaches position 255.
        {"last of 510", kHorizontal, {510, 4}, kBlack, kWhite, {509, 0}, qRgb(253, 253, 253)},
        // Vertically Color2 is at the top: row i shows position 255 - i.
        {"top row", kVertical, {4, 255}, kBlack, kWhite, {0, 0}, qRgb(254, 254, 254)},
        {"middle row", kVertical, {4, 255}, kBlack, kWhite, {3, 127}, qRgb(128, 128, 128)},
        {"bottom row", kVertical, {4, 255}, kBlack, kWhite, {0, 254}, qRgb(1, 1, 1)},
        {"blue top", kVertical, {20, 100}, kBlue, kWhite, {0, 0}, qRgb(254, 254, 255)},
        {"blue bottom", kVertical, {20, 100}, kBlue, kWhite, {19, 99}, qRgb(3, 3, 255)},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        BarWindow shownBar(c.size, c.orientation);
        CoolProgressBar& bar = shownBar.bar();
        bar.setColor1(c.color1);
        bar.setColor2(c.color2);
        const QImage image = grabbed(bar);
        EXPECT_EQ(describe(opaque(image.pixel(c.pixel))), describe(c.expected));
    }
}

TEST_F(CoolProgressBarTest, EqualColoursGiveABarOfOneColour)
{
    // The bar covers the whole control at its default full value, so the background argument of
    // wrongPixels is never consulted.
    const quint32 slate = 0x336699;  // red 0x99, green 0x66, blue 0x33
    for (const qint16 orientation : {qint16(kHorizontal), qint16(kVertical)}) {
        SCOPED_TRACE(orientation);
        BarWindow shownBar({120, 60}, orientation);
        CoolProgressBar& bar = shownBar.bar();
        bar.setColor1(slate);
        bar.setColor2(slate);
        EXPECT_EQ(wrongPixels(grabbed(bar), QRect(0, 0, 120, 60), qRgb(0x99, 0x66, 0x33), 0),
                  std::vector<std::string>{});
    }
}

struct ChangeCase {
    const char* name;
    // How many more gradient builds the change must cause, measured across one repaint.
    std::function<void(CoolProgressBar&)> change;
    int rebuilds;
};

TEST_F(CoolProgressBarTest, OnlyAChangeOfLookOrSizeRebuildsTheGradientNeverAChangeOfValue)
{
    const std::vector<ChangeCase> cases = {
        {"Value", [](CoolProgressBar& bar) { bar.setValue(30); }, 0},
        {"Value beyond Max", [](CoolProgressBar& bar) { bar.setValue(500); }, 0},
        {"Refresh", [](CoolProgressBar& bar) { bar.Refresh(); }, 0},
        {"Color1", [](CoolProgressBar& bar) { bar.setColor1(kRed); }, 1},
        {"Color2", [](CoolProgressBar& bar) { bar.setColor2(kRed); }, 1},
        {"BackColor", [](CoolProgressBar& bar) { bar.setBackColor(kGreen); }, 1},
        {"Min", [](CoolProgressBar& bar) { bar.setMin(10); }, 1},
        {"Max", [](CoolProgressBar& bar) { bar.setMax(500); }, 1},
        {"Orientation", [](CoolProgressBar& bar) { bar.setOrientation(1); }, 1},
        {"size", [](CoolProgressBar& bar) { bar.resize(200, 20); }, 1},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window per case, grabbed once first, so the count starts from a control that has
        // already built its gradient.
        BarWindow shownBar({300, 20});
        CoolProgressBar& bar = shownBar.bar();
        grabbed(bar);
        const int before = bar.gradientBuilds();
        c.change(bar);
        grabbed(bar);
        EXPECT_EQ(bar.gradientBuilds() - before, c.rebuilds);
    }
}

TEST_F(CoolProgressBarTest, FirstPaintBuildsTheGradientOnceAndAResizeBuildsItForTheNewSize)
{
    BarWindow shownBar({300, 20});
    CoolProgressBar& shown = shownBar.bar();
    grabbed(shown);
    grabbed(shown);
    // Two paints but one build: the gradient buffer is kept between paints until something
    // invalidates it.
    EXPECT_EQ(shown.gradientBuilds(), 1);

    shown.resize(200, 20);
    const QImage image = grabbed(shown);
    // The last of 200 columns is position 253, not column 199 of the old 300-pixel gradient.
    EXPECT_EQ(describe(opaque(image.pixel(199, 10))), describe(qRgb(252, 252, 255)));
}

TEST_F(CoolProgressBarTest, SingleLineBorderFramesTheControlAndShrinksTheBarInside)
{
    // 302 × 22 with a one-pixel border leaves an inner area of exactly 300 × 20, so the 300-pixel
    // expectations of the other tests still hold inside the frame.
    BarWindow shownBar({302, 22});
    CoolProgressBar& bar = shownBar.bar();
    bar.setBackColor(kGreen);
    grabbed(bar);
    const int before = bar.gradientBuilds();

    bar.setBorderStyle(1);
    const QImage full = grabbed(bar);
    EXPECT_EQ(bar.BorderStyle(), 1);
    EXPECT_EQ(bar.gradientBuilds() - before, 1) << "the inner area changed size";
    // The border is black on column 0, column 301 and row 0; the first inner column, 1, is pure
    // Color1.
    EXPECT_EQ(describe(opaque(full.pixel(0, 10))), describe(qRgb(0, 0, 0)));
    EXPECT_EQ(describe(opaque(full.pixel(301, 10))), describe(qRgb(0, 0, 0)));
    EXPECT_EQ(describe(opaque(full.pixel(150, 0))), describe(qRgb(0, 0, 0)));
    EXPECT_EQ(describe(opaque(full.pixel(1, 10))), describe(qRgb(0, 0, 255)));
    // The inner 300 pixels hold the whole gradient: its last column is position 254.
    EXPECT_EQ(describe(opaque(full.pixel(300, 10))), describe(qRgb(253, 253, 255)));

    bar.setValue(50);
    const QImage half = grabbed(bar);
    // barExtent counts inner pixels: 150 filled pixels occupy control columns 1 to 150, so column
    // 151 is the first background column.
    EXPECT_EQ(bar.barExtent(), 150);
    EXPECT_NE(opaque(half.pixel(150, 10)), qRgb(0, 255, 0));
    EXPECT_EQ(describe(opaque(half.pixel(151, 10))), describe(qRgb(0, 255, 0)));
}

struct ValueCase {
    qint16 min;
    qint16 max;
    qint16 written;
    qint16 stored;
};

TEST_F(CoolProgressBarTest, ValueOutsideTheLimitsIsClampedSilently)
{
    // Writes are clamped into Min to Max with no box, including the qint16 extremes −32768 and
    // 32767.
    const std::vector<ValueCase> cases = {
        {0, 100, 500, 100}, {0, 100, -5, 0},        {20, 120, 10, 20},
        {0, 100, 37, 37},   {-50, 50, -32768, -50}, {-50, 50, 32767, 50},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.written) + " in " + std::to_string(c.min) + " to " +
                     std::to_string(c.max));
        CoolProgressBar bar;
        // Max is written before Min so that neither limit crosses the other, which would otherwise
        // show a box.
        bar.setMax(c.max);
        bar.setMin(c.min);
        bar.setValue(c.written);
        EXPECT_EQ(bar.Value(), c.stored);
    }
    EXPECT_TRUE(shown().empty());
}

struct LimitCase {
    const char* name;
    bool writesMin;
    qint16 written;
    qint16 valueBefore;
    qint16 min;
    qint16 max;
    qint16 value;
};

TEST_F(CoolProgressBarTest, LimitThatCrossesTheOtherShowsTheErrorBoxOnceAndIsCorrected)
{
    const std::string minText = "\"Min\" must be smaller than \"Max\".";
    const std::string maxText = "\"Max\" must be greater than \"Min\".";
    // Limits start at 0 and 100.
    const std::vector<LimitCase> cases = {
        {"Min equal to Max", true, 100, 100, 99, 100, 100},
        {"Min above Max raises Value", true, 150, 50, 99, 100, 99},
        {"Max equal to Min lowers Value", false, 0, 100, 0, 1, 1},
        {"Max below Min", false, -10, 0, 0, 1, 0},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        CoolProgressBar bar;
        bar.setValue(c.valueBefore);
        // Counted after the Value write, so only boxes caused by the limit write are measured.
        const size_t before = shown().size();
        if (c.writesMin)
            bar.setMin(c.written);
        else
            bar.setMax(c.written);

        ASSERT_EQ(shown().size(), before + 1);
        EXPECT_EQ(shown().back().text, c.writesMin ? minText : maxText);
        EXPECT_EQ(shown().back().title, "Error");
        EXPECT_FALSE(shown().back().isQuestion);
        EXPECT_EQ(bar.Min(), c.min);
        EXPECT_EQ(bar.Max(), c.max);
        EXPECT_EQ(bar.Value(), c.value);
    }
}

TEST_F(CoolProgressBarTest, OrientationOtherThanHorizontalOrVerticalBecomesHorizontal)
{
    CoolProgressBar bar;
    // The same control is reused, so every write is checked against what was stored before it; 2
    // and −1 both read back as 0.
    for (const qint16 written : {qint16(1), qint16(2), qint16(-1), qint16(0)}) {
        bar.setOrientation(written);
        EXPECT_EQ(bar.Orientation(), written == 1 ? 1 : 0) << written;
    }
}

TEST_F(CoolProgressBarTest, ForwardsMouseEventsWithButtonShiftAndPixelPosition)
{
    BarWindow shownBar({300, 20});
    CoolProgressBar& bar = shownBar.bar();
    QSignalSpy down(&bar, &CoolProgressBar::MouseDown);
    QSignalSpy move(&bar, &CoolProgressBar::MouseMove);
    QSignalSpy up(&bar, &CoolProgressBar::MouseUp);
    QSignalSpy click(&bar, &CoolProgressBar::Click);
    QSignalSpy doubleClick(&bar, &CoolProgressBar::DblClick);

    QTest::mousePress(&bar, Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier, QPoint(10, 5));
    QTest::mouseRelease(&bar, Qt::RightButton, Qt::ControlModifier, QPoint(12, 6));
    ASSERT_EQ(down.count(), 1);
    // Arguments are Button, Shift, X and Y. Right is 2, and Shift with Alt gives 5, from Shift 1
    // and Alt 4. Positions are the control's own pixels as floats.
    EXPECT_EQ(down.at(0), (QVariantList{qint16(2), qint16(5), 10.0f, 5.0f}));
    ASSERT_EQ(up.count(), 1);
    // MouseUp reports the modifiers held at the release (Ctrl, 2), not those held at the press.
    EXPECT_EQ(up.at(0), (QVariantList{qint16(2), qint16(2), 12.0f, 6.0f}));
    EXPECT_EQ(click.count(), 1);

    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(30, 8));
    QTest::mouseMove(&bar, QPoint(40, 9));
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(40, 9));
    ASSERT_GE(move.count(), 1);
    // A move made while the left button is held reports button 1 and no modifiers.
    EXPECT_EQ(move.last(), (QVariantList{qint16(1), qint16(0), 40.0f, 9.0f}));
    EXPECT_EQ(click.count(), 2);

    QTest::mouseDClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    EXPECT_EQ(doubleClick.count(), 1);
    EXPECT_EQ(click.count(), 2) << "the release that ends a double click is no second Click";

    click.clear();
    down.clear();
    // The control's own Enabled property is written here; the checks below show that mouse events
    // are then no longer forwarded.
    bar.setEnabledProperty(false);
    EXPECT_FALSE(bar.Enabled());
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    EXPECT_EQ(down.count(), 0) << "a disabled control does not react to the mouse";
    EXPECT_EQ(click.count(), 0);
}

}  // namespace
}  // namespace corvana::ui
