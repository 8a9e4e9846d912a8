// A window without a title bar that is dragged ends where the button came up, also when the window manager is
// too busy to take the move in time.

#include "tests/desktop/program_test.h"

namespace {

class DragTest : public ProgramTest, public testing::WithParamInterface<rig::WindowManager> {
protected:
    DragTest() : ProgramTest(GetParam()) {}

    void pointTo(QPoint point, const QStringList& then = {}) const {
        m_desktop.run("xdotool",
                      QStringList{"mousemove", QString::number(point.x()), QString::number(point.y())} +
                          then);
    }
};

TEST_P(DragTest, AReleaseBeforeTheWindowManagerTakesTheMoveEndsTheDragThere) {
    m_program.startUp();
    const QRect icon = m_desktop.geometry(m_program.icon());
    pointTo(icon.center(), {"mousedown", "1"});
    // The window manager holds the press until it has given the icon the keyboard for it.
    m_desktop.waitForFocus(m_program.icon());
    {
        // Then it stops while the drag is handed to it, and goes on after the release.
        m_desktop.pauseWindowManager();
        const auto goOn = qScopeGuard([this] { m_desktop.resumeWindowManager(); });
        pointTo(icon.center() + QPoint(75, -50));
        m_desktop.waitUntilPointerIsFree();
        pointTo(icon.center() + QPoint(150, -100), {"mouseup", "1"});
    }
    const QRect dropped = icon.translated(150, -100);
    EXPECT_TRUE(rig::waitUntil([&] { return m_desktop.geometry(m_program.icon()) == dropped; }))
        << qPrintable(QDebug::toString(m_desktop.geometry(m_program.icon())));
    // The window manager has not kept the move either: the pointer goes on without the icon.
    pointTo({600, 600});
    m_desktop.click({600, 600});
    EXPECT_EQ(m_desktop.geometry(m_program.icon()), dropped);
    EXPECT_EQ(m_program.exitByMenu(), 0);
}

INSTANTIATE_TEST_SUITE_P(UnderEachWindowManager, DragTest,
                         testing::Values(rig::WindowManager::openbox, rig::WindowManager::xfwm4),
                         [](const auto& manager) { return rig::nameOf(manager.param).toStdString(); });

} // namespace
