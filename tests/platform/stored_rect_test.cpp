#include "platform/core/stored_rect.h"
#include "tests/rig/qt_values.h"

#include <gtest/gtest.h>

namespace {

TEST(StoredRect, CountsFromTheBottomLeft) {
    const QRect screen(0, 0, 1000, 800);
    const StoredRect stored{10, 20, 200, 150};
    EXPECT_EQ(fromStored(stored, screen), QRect(10, 630, 200, 150));
    EXPECT_EQ(toStored(fromStored(stored, screen), screen), stored);
}

TEST(StoredRect, OnlyAWindowThatIsOutOfReachIsMoved) {
    // A panel along the bottom of the first screen, and a second screen to its right.
    const QList<ScreenArea> screens = {{{0, 0, 1000, 800}, {0, 0, 1000, 760}},
                                       {{1000, 0, 800, 600}, {1000, 0, 800, 600}}};
    const struct {
        const char* what;
        QRect window;
        bool hasTitleBar;
        QRect expected;
    } cases[] = {
        {"on the second screen", {1200, 100, 200, 150}, true, {1200, 100, 200, 150}},
        {"across both", {900, 100, 200, 150}, false, {900, 100, 200, 150}},
        {"half off the left", {-100, 100, 200, 150}, false, {-100, 100, 200, 150}},
        {"under the panel", {0, 752, 48, 48}, false, {0, 712, 48, 48}},
        {"off every screen", {5000, -900, 200, 150}, false, {800, 0, 200, 150}},
        {"its title bar off the top", {50, 0, 200, 150}, true, {50, 40, 200, 150}},
        {"absurdly large", {0, 0, 30000, 100}, false, {0, 0, 1000, 100}},
        {"wider than its screen", {0, 100, 1500, 300}, false, {0, 100, 1000, 300}},
    };
    for (const auto& [what, window, hasTitleBar, expected] : cases)
        EXPECT_EQ(broughtIntoView(window, hasTitleBar, screens), expected) << what;
}

TEST(StoredRect, AWindowStoredOnALargerScreenComesUpWhollyOnASmallOne) {
    // 640 x 512 with a panel of 24 along the bottom, as 1280 x 1024 at twice the scale.
    const QRect whole(0, 0, 640, 512);
    const QList<ScreenArea> screen = {{whole, {0, 0, 640, 488}}};
    const struct {
        const char* what;
        StoredRect stored;
        bool hasTitleBar;
        QRect expected;
    } cases[] = {
        // Room is left above for a tall title bar.
        {"too wide and too tall", {100, 20, 900, 700}, true, {0, 40, 640, 448}},
        {"too tall", {10, 0, 300, 600}, true, {10, 40, 300, 448}},
        {"too wide, its title bar in view", {-50, 200, 700, 200}, true, {0, 112, 640, 200}},
        {"too large, without a frame", {0, 0, 900, 700}, false, {0, 0, 640, 488}},
        {"as large as the room", {0, 24, 640, 448}, true, {0, 40, 640, 448}},
    };
    for (const auto& [what, stored, hasTitleBar, expected] : cases) {
        const QRect shown = broughtIntoView(fromStored(stored, whole), hasTitleBar, screen);
        EXPECT_EQ(shown, expected) << what;
        EXPECT_TRUE(QRect(0, 0, 640, 488).contains(shown)) << what;
    }
}

} // namespace
