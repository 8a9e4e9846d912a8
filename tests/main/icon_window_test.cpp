/*
 * Sends right clicks and right drags to the icon window and counts the signals that come of them.
 */
#include "main/ui/icon_window.h"
#include "tests/rig/services_test.h"

#include <QSignalSpy>
#include <QWindow>

namespace tkramain {
namespace {

using IconWindowTest = rig::ServicesTest;

TEST_F(IconWindowTest, TheRightButtonOpensTheMenuOrDragsANoteOut) {
    IconWindow icon;
    icon.setGeometry(100, 100, icon.width(), icon.height());
    icon.show();
    const QSignalSpy menus(&icon, &IconWindow::menuRequested);
    const QSignalSpy notes(&icon, &IconWindow::noteDropped);
    QWindow* window = icon.windowHandle();

    QTest::mouseClick(window, Qt::RightButton, {}, {24, 24});
    // The first drag is called off by Escape before the release and must send nothing; the second
    // drops a note.
    for (const bool isCalledOff : {true, false}) {
        QTest::mousePress(window, Qt::RightButton, {}, {24, 24});
        QTest::mouseMove(window, {300, 400});
        if (isCalledOff)
            QTest::keyClick(window, Qt::Key_Escape);
        QTest::mouseRelease(window, Qt::RightButton, {}, {300, 400});
    }
    EXPECT_EQ(menus.size(), 1);
    ASSERT_EQ(notes.size(), 1);
    // The signal carries a screen position: the window stands at 100, 100 and the release is at
    // 300, 400 within it.
    EXPECT_EQ(notes[0][0].toPoint(), QPoint(400, 500));
}

} // namespace
} // namespace tkramain
