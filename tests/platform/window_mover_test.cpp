/*
 * Drags a frameless window with simulated mouse events and compares its geometry with the expected
 * one. Where the press lands decides between moving and sizing, and short ways must change
 * nothing.
 */
#include "platform/ui/window_mover.h"
#include "platform/ui/window_sizer.h"
#include "tests/rig/qt_values.h"
#include "tests/rig/wait.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

struct Drag {
    const char* what;
    /// Within the window, and the pointer's way from there, which it goes in two steps.
    QPoint press;
    QPoint by;
    // The geometry in screen coordinates, expected both before and after the button is released.
    QRect after;
};

// Qt's off-screen platform has no window manager to take the drag, so the window does all itself.
TEST(WindowMover, WhereNoWindowManagerTakesTheDragTheWindowFollowsTheLeftButton) {
    const QRect before(100, 100, 200, 150);
    const Drag drags[] = {
        {"a press that does not move is a click", {100, 5}, {}, before},
        {"nothing moves within the drag distance", {100, 5}, {2, 1}, before},
        {"past it the window keeps its hold on the pointer", {100, 5}, {60, -40}, {160, 60, 200, 150}},
        {"by the right edge it is sized", {199, 60}, {-40, 30}, {100, 100, 160, 150}},
        {"by the lower left corner", {1, 148}, {20, -20}, {120, 100, 180, 130}},
    };
    for (const Drag& drag : drags) {
        QWidget widget(nullptr, Qt::FramelessWindowHint);
        moveWindowByDragging(&widget);
        sizeWindowByEdges(&widget);
        widget.setGeometry(before);
        widget.show();
        QWindow* window = widget.windowHandle();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

        // Where the pointer ends on the screen. For the third drag this is (100,100) + (100,5) +
        // (60,-40) = (260,65).
        const QPoint pointer = before.topLeft() + drag.press + drag.by;
        QTest::mousePress(window, Qt::LeftButton, {}, drag.press);
        // Mouse positions are relative to the window, which may itself have moved since the last
        // event, so its current position is subtracted anew for each one.
        QTest::mouseMove(window, pointer - drag.by / 2 - widget.pos());
        QTest::mouseMove(window, pointer - widget.pos());
        EXPECT_TRUE(rig::waitUntil([&] { return widget.geometry() == drag.after; }))
            << drag.what << ": " << qPrintable(QDebug::toString(widget.geometry()));
        QTest::mouseRelease(window, Qt::LeftButton, {}, pointer - widget.pos());
        EXPECT_EQ(widget.geometry(), drag.after) << drag.what;
    }
}

} // namespace
