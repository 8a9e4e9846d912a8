#include "platform/ui/event_hook.h"
#include "platform/ui/windows.h"
#include "tests/rig/wait.h"

#include <QWindow>

#include <gtest/gtest.h>

#include <list>

namespace {

// Qt's off-screen platform puts a window on the screen at the next turn of the event loop, as a window
// manager would, so windows that are shown together come up one after another afterwards.
TEST(Stacking, EachOfManyWindowsThatComeUpTogetherIsRaisedAFewTimesAtMost) {
    for (const int count : {10, 300}) {
        std::list<QWidget> windows(count);
        std::vector<int> raises(count);
        int index = 0;
        for (QWidget& window : windows) {
            hookEvent(&window, QEvent::ZOrderChange, [&raises, index](QEvent*) {
                ++raises[index];
                return false;
            });
            window.setGeometry(index % 20 * 50, index / 20 * 40, 200, 150);
            showWithoutFocus(window);
            ++index;
        }
        ASSERT_TRUE(rig::waitUntil([&windows] {
            return std::ranges::all_of(windows, [](const QWidget& window) {
                return window.windowHandle() && window.windowHandle()->isExposed();
            });
        }));
        rig::settle();
        // Once as it is shown, and once again when it is there.
        EXPECT_LE(std::ranges::max(raises), 2) << count << " windows";
    }
}

} // namespace
