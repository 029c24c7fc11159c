// SPDX-License-Identifier: GPL-3.0-or-later
// The wheel capture control on a sheet window's picture and scroll bar: while hooked every
// vertical wheel event becomes one WheelScroll and never reaches the widget, everything else
// does; unhooking gives the widget back untouched; two controls never mix their widgets.
#include "ui/controls/mwheel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <string>
#include <vector>

namespace corvana::ui {
namespace {

// The picture box of a sheet window, counting what reaches it.
class CountingWidget : public QWidget {
public:
    using QWidget::QWidget;
    // Counts of events that actually reach the widget; a captured wheel must leave `wheels` at 0.
    int wheels = 0;
    int presses = 0;
    int keys = 0;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        ++wheels;
        // Accepted so that a wheel reaching the picture stops here instead of travelling on to the
        // window.
        event->accept();
    }
    void mousePressEvent(QMouseEvent* /*event*/) override { ++presses; }
    void keyPressEvent(QKeyEvent* /*event*/) override { ++keys; }
};

struct Wheel {
    // The angle delta is in eighths of a degree (120 per notch); the pixel delta is what a
    // touchpad reports; the position is global.
    QPoint angle;
    QPoint pixels;
    QPointF global;
    Qt::MouseButtons buttons = Qt::NoButton;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Wheel notchAway()
{
    // A positive vertical angle of 120 is one notch away from the user, at global (300, 200).
    return {{0, 120}, {}, {300.0, 200.0}};
}

void send(QWidget& target, const Wheel& wheel)
{
    // The local position is derived from the global one so that both describe the same point for
    // the target.
    const QPointF local = target.mapFromGlobal(wheel.global);
    QWheelEvent event(local, wheel.global, wheel.pixels, wheel.angle, wheel.buttons,
                      wheel.modifiers, Qt::NoScrollPhase, false);
    // Sent straight to the target rather than dispatched by position, so the event reaches exactly
    // this widget and whatever filters it.
    QApplication::sendEvent(&target, &event);
}

// A sheet window's viewport: the picture and the vertical scroll bar, each with its own wheel
// capture control, found by their names as the window's handlers find them.
class MWheelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        auto* picture = new CountingWidget(&window);
        picture->setObjectName(QStringLiteral("picBase"));
        picture->setGeometry(0, 0, 360, 300);
        auto* scrollBar = new QScrollBar(Qt::Vertical, &window);
        scrollBar->setObjectName(QStringLiteral("VScroll1"));
        scrollBar->setGeometry(360, 0, 20, 300);
        // The value starts mid-range, so a wheel in either direction would visibly move it. Steps
        // of 700 make PageDown move by exactly 700.
        scrollBar->setRange(0, 32767);
        scrollBar->setSingleStep(700);
        scrollBar->setPageStep(700);
        scrollBar->setValue(16000);
        // Both capture controls start with no captured widget; each test wires them up itself.
        auto* first = new MWheel(&window);
        first->setObjectName(QStringLiteral("MWheel1"));
        auto* second = new MWheel(&window);
        second->setObjectName(QStringLiteral("MWheel2"));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    CountingWidget& picBase() { return *find<CountingWidget>("picBase"); }
    QScrollBar& VScroll1() { return *find<QScrollBar>("VScroll1"); }
    MWheel& MWheel1() { return *find<MWheel>("MWheel1"); }
    MWheel& MWheel2() { return *find<MWheel>("MWheel2"); }

    // The scroll bar handles a wheel by itself: its value moves.
    bool scrollBarTakesWheel()
    {
        const int before = VScroll1().value();
        send(VScroll1(), notchAway());
        const bool moved = VScroll1().value() != before;
        // The value is restored so that repeated probes start from the same place; a captured
        // scroll bar keeps its value, and the probe then returns false.
        VScroll1().setValue(before);
        return moved;
    }

    QWidget window;

private:
    template <typename T>
    T* find(const char* name)
    {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

struct WheelCase {
    const char* name;
    Wheel wheel;
    // Shift combines mouse buttons and keys as OR-ed bits: left 1 and Ctrl 8, while the third case
    // adds right 2 with middle and Shift as 16 and 4. zDelta keeps the angle: ±120 per notch, or
    // −40 for a fine wheel. A touchpad's pixel delta with no angle counts by its sign only, so −7
    // becomes −120 and 3 becomes 120. X and y stay global and may be negative.
    QVariantList arguments;  // Shift, zDelta, X, y
};

TEST_F(MWheelTest, HookedWheelRaisesOneWheelScrollWithItsArgumentsAndNeverReachesTheWidget)
{
    const std::vector<WheelCase> cases = {
        {"one notch away from the user", notchAway(), {qint16(0), qint16(120), 300.0f, 200.0f}},
        {"one notch towards the user with left button and Ctrl",
         {{0, -120}, {}, {10.0, 20.0}, Qt::LeftButton, Qt::ControlModifier},
         {qint16(1 | 8), qint16(-120), 10.0f, 20.0f}},
        {"right and middle buttons with Shift",
         {{0, 240}, {}, {5.0, 6.0}, Qt::RightButton | Qt::MiddleButton, Qt::ShiftModifier},
         {qint16(2 | 16 | 4), qint16(240), 5.0f, 6.0f}},
        {"a fine wheel's part of a notch",
         {{0, -40}, {}, {1.0, 2.0}},
         {qint16(0), qint16(-40), 1.0f, 2.0f}},
        {"left of and above the primary screen",
         {{0, 120}, {}, {-150.0, -20.0}},
         {qint16(0), qint16(120), -150.0f, -20.0f}},
        {"touchpad pixels down are one step towards the user",
         {{0, 0}, {0, -7}, {50.0, 60.0}},
         {qint16(0), qint16(-120), 50.0f, 60.0f}},
        {"touchpad pixels up are one step away",
         {{0, 0}, {0, 3}, {50.0, 60.0}},
         {qint16(0), qint16(120), 50.0f, 60.0f}},
    };
    VScroll1().setValue(16000);
    MWheel2().setCaptured(&VScroll1());
    MWheel2().EnableWheel();
    MWheel1().setCaptured(&picBase());
    MWheel1().EnableWheel();
    QSignalSpy scrollBarSpy(&MWheel2(), &MWheel::WheelScroll);
    QSignalSpy pictureSpy(&MWheel1(), &MWheel::WheelScroll);

    for (const WheelCase& c : cases) {
        SCOPED_TRACE(c.name);
        scrollBarSpy.clear();
        pictureSpy.clear();

        send(VScroll1(), c.wheel);
        ASSERT_EQ(scrollBarSpy.count(), 1);
        EXPECT_EQ(scrollBarSpy.at(0), c.arguments);
        // An unchanged value proves that the captured scroll bar never handled the wheel.
        EXPECT_EQ(VScroll1().value(), 16000) << "the scroll bar never saw the wheel";

        send(picBase(), c.wheel);
        ASSERT_EQ(pictureSpy.count(), 1);
        EXPECT_EQ(pictureSpy.at(0), c.arguments);
        EXPECT_EQ(picBase().wheels, 0);
        EXPECT_EQ(scrollBarSpy.count(), 1) << "the picture's wheel is not the scroll bar's";
    }
}

TEST_F(MWheelTest, WheelWithoutVerticalDistanceIsSwallowedWithoutAStep)
{
    // A tilted wheel or the begin/end mark of a touchpad gesture: a zDelta of 0 would count as
    // a step up the sheet.
    MWheel1().setCaptured(&picBase());
    MWheel1().EnableWheel();
    QSignalSpy spy(&MWheel1(), &MWheel::WheelScroll);
    // A purely horizontal angle, then an event with no distance at all.
    send(picBase(), {{120, 0}, {}, {1.0, 1.0}});
    send(picBase(), {{0, 0}, {0, 0}, {1.0, 1.0}});
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(picBase().wheels, 0);
}

TEST_F(MWheelTest, OtherEventsStillReachTheCapturedWidgets)
{
    MWheel1().setCaptured(&picBase());
    MWheel1().EnableWheel();
    MWheel2().setCaptured(&VScroll1());
    MWheel2().EnableWheel();
    QSignalSpy spy(&MWheel2(), &MWheel::WheelScroll);

    // A click and a key press both still reach the captured picture.
    QTest::mouseClick(&picBase(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::keyClick(&picBase(), Qt::Key_A);
    EXPECT_EQ(picBase().presses, 1);
    EXPECT_EQ(picBase().keys, 1);

    const int before = VScroll1().value();
    QTest::keyClick(&VScroll1(), Qt::Key_PageDown);
    // PageDown moves the value by the page step of 700.
    EXPECT_EQ(VScroll1().value(), before + 700);
    // A click into the groove below the handle pages down.
    QTest::mouseClick(&VScroll1(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 250));
    // With the value near mid-range the handle sits near the middle, so y 250 lies in the groove
    // below it.
    EXPECT_GT(VScroll1().value(), before + 700);
    // No non-wheel event raises WheelScroll.
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(MWheelTest, SecondEnableHooksOnceAndOneDisableRestoresTheWidget)
{
    MWheel2().setCaptured(&VScroll1());
    MWheel2().EnableWheel();
    // A second enable must not hook twice; otherwise one disable would leave a hook in place, as
    // the checks below show.
    MWheel2().EnableWheel();
    EXPECT_TRUE(MWheel2().isHooked());
    QSignalSpy spy(&MWheel2(), &MWheel::WheelScroll);

    send(VScroll1(), notchAway());
    EXPECT_EQ(spy.count(), 1);

    MWheel2().DisableWheel();
    EXPECT_FALSE(MWheel2().isHooked());
    EXPECT_TRUE(scrollBarTakesWheel());
    EXPECT_EQ(spy.count(), 1);

    MWheel2().DisableWheel();  // idle: nothing happens
    EXPECT_TRUE(scrollBarTakesWheel());

    MWheel2().EnableWheel();  // and it can capture again
    EXPECT_FALSE(scrollBarTakesWheel());
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(MWheelTest, ControlThatIsNotHookedLeavesTheWheelToTheWidget)
{
    QSignalSpy spy(&MWheel2(), &MWheel::WheelScroll);
    // Before anything is recorded, the scroll bar handles wheels by itself.
    EXPECT_TRUE(scrollBarTakesWheel()) << "no widget recorded";

    MWheel2().EnableWheel();  // without a captured widget
    EXPECT_FALSE(MWheel2().isHooked());
    EXPECT_TRUE(scrollBarTakesWheel());

    MWheel2().setCaptured(&VScroll1());  // recorded, not yet enabled
    EXPECT_TRUE(scrollBarTakesWheel());
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(MWheelTest, TwoControlsOnTwoWidgetsOfOneWindowWorkIndependently)
{
    MWheel1().setCaptured(&picBase());
    MWheel1().EnableWheel();
    MWheel2().setCaptured(&VScroll1());
    MWheel2().EnableWheel();
    QSignalSpy pictureSpy(&MWheel1(), &MWheel::WheelScroll);
    QSignalSpy scrollBarSpy(&MWheel2(), &MWheel::WheelScroll);

    // Only the picture is released; the scroll bar's control must keep its hook.
    MWheel1().DisableWheel();
    send(picBase(), notchAway());
    EXPECT_EQ(picBase().wheels, 1) << "the picture is released";
    EXPECT_EQ(pictureSpy.count(), 0);
    EXPECT_FALSE(scrollBarTakesWheel()) << "the scroll bar is still captured";
    EXPECT_EQ(scrollBarSpy.count(), 1);

    MWheel1().EnableWheel();
    MWheel2().DisableWheel();
    send(picBase(), notchAway());
    EXPECT_EQ(picBase().wheels, 1);
    EXPECT_EQ(pictureSpy.count(), 1);
    EXPECT_TRUE(scrollBarTakesWheel());
    EXPECT_EQ(scrollBarSpy.count(), 1);
}

TEST_F(MWheelTest, CapturedWidgetDestroyedWhileHookedLeavesAHarmlessControl)
{
    auto* doomed = new QScrollBar(Qt::Vertical, &window);
    MWheel2().setCaptured(doomed);
    MWheel2().EnableWheel();
    // The captured widget is destroyed while still hooked; the control must notice and drop its
    // pointer.
    delete doomed;

    EXPECT_EQ(MWheel2().captured(), nullptr);
    MWheel2().DisableWheel();
    EXPECT_FALSE(MWheel2().isHooked());

    // The same control can then capture a new widget.
    MWheel2().setCaptured(&VScroll1());
    MWheel2().EnableWheel();
    EXPECT_FALSE(scrollBarTakesWheel());
}

}  // namespace
}  // namespace corvana::ui
