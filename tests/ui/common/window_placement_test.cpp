// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/window_placement.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "ui/common/client_area_window.h"

namespace corvana::ui {
namespace {

TEST(FitFrameInto, MovesAndCutsAFrameIntoTheArea)
{
    const QRect screen(0, 0, 1366, 728);     // a task bar below
    const QRect belowBar(0, 40, 1366, 728);  // a task bar above
    const struct {
        const char* what;
        QRect frame;
        QRect area;
        QRect fitted;
    } cases[] = {
        {"fits: stays", {100, 50, 800, 600}, screen, {100, 50, 800, 600}},
        {"title bar above the top", {654, -29, 776, 700}, screen, {590, 0, 776, 700}},
        {"under a bar at the top", {10, 0, 400, 300}, belowBar, {10, 40, 400, 300}},
        {"taller than the area", {0, 0, 800, 900}, screen, {0, 0, 800, 728}},
        {"wider and taller", {-50, -50, 2000, 900}, belowBar, {0, 40, 1366, 728}},
        {"off the bottom right", {1000, 600, 500, 300}, screen, {866, 428, 500, 300}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitFrameInto(c.frame, c.area), c.fitted) << c.what;
}

// A designed window taller than the screen: sized to the screen, its client area at its designed
// size in a scroll area, reached by a vertical scroll bar only.
TEST(ClientAreaWindow, TallerThanTheScreenItScrolls)
{
    ClientAreaWindow window;
    window.resizeClientArea(790, 1200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.frameGeometry()));
    EXPECT_LE(window.height() + FrameMarginsOf(window).top() + FrameMarginsOf(window).bottom(),
              area.height());
    EXPECT_EQ(window.clientArea()->size(), QSize(790, 1200));
    auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("clientScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());

    // Made small enough again, it shows whole.
    window.resizeClientArea(790, 500);
    EXPECT_EQ(window.height(), 500 + window.menuBarHeight());
    QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
}

// Sees the close event a window gets: where the unsaved-project question is asked.
class CloseWatcher : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};

TEST(ClientAreaWindow, QuitClosesTheWindowAsItsCloseButtonDoes)
{
    ClientAreaWindow window;
    window.menuBar()->addMenu(QStringLiteral("文件"))->setObjectName(QStringLiteral("menuFile"));
    window.addQuitCommand();
    CloseWatcher watcher;
    window.installEventFilter(&watcher);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(watcher.seen);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace corvana::ui
